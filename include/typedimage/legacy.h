/**
 * @file
 * @brief The legacy image API: self-contained image records for seven pixel
 * types, their operations, the generic handle ::csVImage and the exported
 * constant records.
 *
 * Generated from include/typedimage/legacy.def by module/headers/write_headers.cmake
 * (template module/headers/legacy.h.in); rewrite it with
 * `cmake --build <build> --target regen_headers`, never by hand.
 *
 * Record types and pixels: ::csImage uint8_t, ::csSImage int16_t, ::csLImage
 * int32_t, ::csFImage float, ::csUSImage uint16_t, ::csULImage uint32_t (one
 * layout, 48 bytes) and ::csBImage, one bit per pixel (56 bytes, with
 * `originBit`). ::csVImage is the leading part of all of them: any record may
 * be passed as a `csVImage*` (the records are declared `may_alias`, so the
 * conversion is legal) and the csVImage operations reach the record's own
 * type through its descriptor.
 *
 * Addressing: pixel (x, y) of a byte-addressed record lies at
 * originAddr + y * pitch + x * sizeof(pixel), pitch in bytes, in 64-bit
 * arithmetic. Outside `region`: the operations on a whole record (Set,
 * SetOutsideReg, Copy, csVImageSet) touch only pixels inside it and ZGet and ZPut refuse other coordinates; CGet, CPut, FGet, FPut,
 * PixAddr, FPixAddr and csVImageCGet apply the rule to any coordinates, and
 * a pixel outside the region may be read or written through them exactly
 * where its address lies in memory the program owns (the rest of a buffer
 * that a Make, Clone, Window or bridged record covers part of; nothing for
 * a record made by Create). Binary records: see ::csBImage.
 *
 * Results: operations return the record, a pointer, a pixel value or a
 * number, never a status. Creating operations return null when memory can't
 * be had. No operation checks its arguments: record pointers must be valid,
 * and of the operations on pixels only ZGet and ZPut check coordinates
 * against the region (CGet, CPut, FGet, FPut, PixAddr and FPixAddr read and
 * write wherever the coordinates point).
 *
 * Ownership: records made by Create, CreateReg and SetSize own their pixels
 * (one block: record, client data, pixel rows); records that Make, Clone and
 * Window allocate (null target) borrow the pixels of the caller or of the
 * source, which must outlive them. Release a record the module allocated
 * with the Free of its type (or csVImageFree, or replace it with Assign or
 * SetSize). Never free a record the caller passed as the target of Make,
 * Clone or Window, nor a null record constant, nor a record filled by a
 * bridge (typedimage/bridges.h). New pixels are not initialised.
 */
#ifndef TYPEDIMAGE_LEGACY_H
#define TYPEDIMAGE_LEGACY_H

#include <stddef.h>
#include <stdint.h>

#include "cmath/cmath.h"
#include "cstd/cstd.h"
#include "typedimage/api.h"
#include "typedimage/status.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @brief Client coordinates of a legacy record: the transform from client to
 * image coordinates and the Z scale.
 */
typedef struct csClientData {
    /** Transform from client to image coordinates: translation x, y, then the four matrix elements. */
    csFXform coords;
    /** The Z scale; 1 means none. */
    float zScale;
} csClientData;

/**
 * @brief Address of one pixel of a binary record: a byte and a bit in it.
 */
typedef struct csBitAddr {
    /** The byte that holds the pixel. */
    uint8_t* byteAddr;
    /** The bit of that byte: 0 is the least significant. */
    int32_t bit;
} csBitAddr;

struct csImageTypeDesc;

/**
 * @brief The generic handle: the leading part of every legacy record.
 *
 * A record of any of the seven types may be passed as a `csVImage*`. There is
 * no csVImage record of its own: no Create, Make or null record.
 */
typedef struct TI_MAY_ALIAS csVImage {
    /** The descriptor of the record's pixel type. */
    const struct csImageTypeDesc* typeDesc;
    /** The rectangle of valid pixel coordinates, in image coordinates. */
    csIRegion region;
    /** Bytes from the start of one row to the start of the next. */
    int32_t pitch;
    /** The record's client data, or null for none (then ::csClientDataDefault is read). */
    csClientData* clientData;
    /** Address of the pixel at image coordinates (0, 0), which need not lie in the region. */
    uint8_t* originAddr;
} csVImage;

/**
 * @brief Legacy record of uint8_t pixels (type code 0); 48 bytes.
 *
 * A copy of ::csImageNull is a valid record without pixels.
 */
typedef struct TI_MAY_ALIAS csImage {
    /** The descriptor of the type, shared by every csImage. */
    const struct csImageTypeDesc* typeDesc;
    /** The rectangle of valid pixel coordinates, in image coordinates. */
    csIRegion region;
    /** Bytes from the start of one row to the start of the next. */
    int32_t pitch;
    /** The record's client data, or null for none (then ::csClientDataDefault is read). */
    csClientData* clientData;
    /** Address of the pixel at image coordinates (0, 0), which need not lie in the region. */
    uint8_t* originAddr;
} csImage;

/**
 * @brief Legacy record of int16_t pixels (type code 1); 48 bytes.
 *
 * A copy of ::csSImageNull is a valid record without pixels.
 */
typedef struct TI_MAY_ALIAS csSImage {
    /** The descriptor of the type, shared by every csSImage. */
    const struct csImageTypeDesc* typeDesc;
    /** The rectangle of valid pixel coordinates, in image coordinates. */
    csIRegion region;
    /** Bytes from the start of one row to the start of the next. */
    int32_t pitch;
    /** The record's client data, or null for none (then ::csClientDataDefault is read). */
    csClientData* clientData;
    /** Address of the pixel at image coordinates (0, 0), which need not lie in the region. */
    uint8_t* originAddr;
} csSImage;

/**
 * @brief Legacy record of int32_t pixels (type code 2); 48 bytes.
 *
 * A copy of ::csLImageNull is a valid record without pixels.
 */
typedef struct TI_MAY_ALIAS csLImage {
    /** The descriptor of the type, shared by every csLImage. */
    const struct csImageTypeDesc* typeDesc;
    /** The rectangle of valid pixel coordinates, in image coordinates. */
    csIRegion region;
    /** Bytes from the start of one row to the start of the next. */
    int32_t pitch;
    /** The record's client data, or null for none (then ::csClientDataDefault is read). */
    csClientData* clientData;
    /** Address of the pixel at image coordinates (0, 0), which need not lie in the region. */
    uint8_t* originAddr;
} csLImage;

/**
 * @brief Legacy record of float pixels (type code 3); 48 bytes.
 *
 * A copy of ::csFImageNull is a valid record without pixels.
 */
typedef struct TI_MAY_ALIAS csFImage {
    /** The descriptor of the type, shared by every csFImage. */
    const struct csImageTypeDesc* typeDesc;
    /** The rectangle of valid pixel coordinates, in image coordinates. */
    csIRegion region;
    /** Bytes from the start of one row to the start of the next. */
    int32_t pitch;
    /** The record's client data, or null for none (then ::csClientDataDefault is read). */
    csClientData* clientData;
    /** Address of the pixel at image coordinates (0, 0), which need not lie in the region. */
    uint8_t* originAddr;
} csFImage;

/**
 * @brief Legacy record of uint16_t pixels (type code 8); 48 bytes.
 *
 * A copy of ::csUSImageNull is a valid record without pixels.
 */
typedef struct TI_MAY_ALIAS csUSImage {
    /** The descriptor of the type, shared by every csUSImage. */
    const struct csImageTypeDesc* typeDesc;
    /** The rectangle of valid pixel coordinates, in image coordinates. */
    csIRegion region;
    /** Bytes from the start of one row to the start of the next. */
    int32_t pitch;
    /** The record's client data, or null for none (then ::csClientDataDefault is read). */
    csClientData* clientData;
    /** Address of the pixel at image coordinates (0, 0), which need not lie in the region. */
    uint8_t* originAddr;
} csUSImage;

/**
 * @brief Legacy record of uint32_t pixels (type code 9); 48 bytes.
 *
 * A copy of ::csULImageNull is a valid record without pixels.
 */
typedef struct TI_MAY_ALIAS csULImage {
    /** The descriptor of the type, shared by every csULImage. */
    const struct csImageTypeDesc* typeDesc;
    /** The rectangle of valid pixel coordinates, in image coordinates. */
    csIRegion region;
    /** Bytes from the start of one row to the start of the next. */
    int32_t pitch;
    /** The record's client data, or null for none (then ::csClientDataDefault is read). */
    csClientData* clientData;
    /** Address of the pixel at image coordinates (0, 0), which need not lie in the region. */
    uint8_t* originAddr;
} csULImage;

/**
 * @brief Binary legacy record, one bit per pixel (type code 4); 56 bytes.
 *
 * Bit order: the leftmost of the eight pixels of a byte is bit 0, the least
 * significant. With b = originBit + x, pixel (x, y) is bit b mod 8 of the byte
 * at originAddr + y * pitch + floor(b / 8). Rows made by Create are
 * (width + 7) / 8 bytes, not padded further, and start at bit 0; the bits of a
 * row's last byte beyond the width belong to no pixel. A pixel is 0 or 1.
 * A copy of ::csBImageNull is a valid record without pixels.
 */
typedef struct TI_MAY_ALIAS csBImage {
    /** The descriptor of the type, shared by every csBImage. */
    const struct csImageTypeDesc* typeDesc;
    /** The rectangle of valid pixel coordinates, in image coordinates. */
    csIRegion region;
    /** Bytes from the start of one row to the start of the next. */
    int32_t pitch;
    /** The record's client data, or null for none (then ::csClientDataDefault is read). */
    csClientData* clientData;
    /** The byte of the pixel at image coordinates (0, 0), which need not lie in the region. */
    uint8_t* originAddr;
    /** The bit of that pixel in its byte; 0 to 7 after every operation but Make. */
    int32_t originBit;
} csBImage;

/**
 * @brief One read-only descriptor per pixel type; records reach it through
 * `typeDesc`. The slots are the type's own operations, used by the
 * csVImage operations.
 */
typedef struct csImageTypeDesc {
    /** 0 csImage, 1 csSImage, 2 csLImage, 3 csFImage, 4 csBImage, 8 csUSImage, 9 csULImage. */
    int32_t typeCode;
    /** The type's Window. */
    csVImage* (*window)(const csVImage* source, csVImage* target, const csIRegion* region);
    /** The type's MoveTo. */
    csVImage* (*moveTo)(csVImage* image, int x, int y);
    /** The type's Free. */
    int (*free)(csVImage* image);
    /** The type's CreateReg. */
    csVImage* (*createReg)(const csIRegion* region);
    /** The type's Set, the value converted to the pixel type. */
    csVImage* (*set)(csVImage* image, int value);
    /** The type's CGet, the pixel converted to int. */
    int (*cget)(const csVImage* image, int x, int y);
    /** The type's Copy. */
    csVImage* (*copy)(const csVImage* source, csVImage* target);
    /** The type's Clone. */
    csVImage* (*clone)(const csVImage* source, csVImage* target, csClientData* clientData);
} csImageTypeDesc;

/* Layouts the interface fixes. */
TI_STATIC_ASSERT(sizeof(csClientData) == 28, csClientData_size);
TI_STATIC_ASSERT(sizeof(csBitAddr) == 16 && offsetof(csBitAddr, bit) == 8, csBitAddr_layout);
TI_STATIC_ASSERT(sizeof(csImageTypeDesc) == 72, csImageTypeDesc_size);
TI_STATIC_ASSERT(sizeof(csVImage) == 48, csVImage_size);
TI_STATIC_ASSERT(offsetof(csVImage, typeDesc) == 0 && offsetof(csVImage, region) == 8 &&
                     offsetof(csVImage, pitch) == 24 && offsetof(csVImage, clientData) == 32 &&
                     offsetof(csVImage, originAddr) == 40,
                 csVImage_fields);
TI_STATIC_ASSERT(sizeof(csImage) == 48, csImage_size);
TI_STATIC_ASSERT(offsetof(csImage, typeDesc) == 0 && offsetof(csImage, region) == 8 && offsetof(csImage, pitch) == 24 &&
                     offsetof(csImage, clientData) == 32 && offsetof(csImage, originAddr) == 40,
                 csImage_fields);
TI_STATIC_ASSERT(sizeof(csSImage) == 48, csSImage_size);
TI_STATIC_ASSERT(offsetof(csSImage, typeDesc) == 0 && offsetof(csSImage, region) == 8 && offsetof(csSImage, pitch) == 24 &&
                     offsetof(csSImage, clientData) == 32 && offsetof(csSImage, originAddr) == 40,
                 csSImage_fields);
TI_STATIC_ASSERT(sizeof(csLImage) == 48, csLImage_size);
TI_STATIC_ASSERT(offsetof(csLImage, typeDesc) == 0 && offsetof(csLImage, region) == 8 && offsetof(csLImage, pitch) == 24 &&
                     offsetof(csLImage, clientData) == 32 && offsetof(csLImage, originAddr) == 40,
                 csLImage_fields);
TI_STATIC_ASSERT(sizeof(csFImage) == 48, csFImage_size);
TI_STATIC_ASSERT(offsetof(csFImage, typeDesc) == 0 && offsetof(csFImage, region) == 8 && offsetof(csFImage, pitch) == 24 &&
                     offsetof(csFImage, clientData) == 32 && offsetof(csFImage, originAddr) == 40,
                 csFImage_fields);
TI_STATIC_ASSERT(sizeof(csUSImage) == 48, csUSImage_size);
TI_STATIC_ASSERT(offsetof(csUSImage, typeDesc) == 0 && offsetof(csUSImage, region) == 8 && offsetof(csUSImage, pitch) == 24 &&
                     offsetof(csUSImage, clientData) == 32 && offsetof(csUSImage, originAddr) == 40,
                 csUSImage_fields);
TI_STATIC_ASSERT(sizeof(csULImage) == 48, csULImage_size);
TI_STATIC_ASSERT(offsetof(csULImage, typeDesc) == 0 && offsetof(csULImage, region) == 8 && offsetof(csULImage, pitch) == 24 &&
                     offsetof(csULImage, clientData) == 32 && offsetof(csULImage, originAddr) == 40,
                 csULImage_fields);
TI_STATIC_ASSERT(sizeof(csBImage) == 56, csBImage_size);
TI_STATIC_ASSERT(offsetof(csBImage, typeDesc) == 0 && offsetof(csBImage, region) == 8 && offsetof(csBImage, pitch) == 24 &&
                     offsetof(csBImage, clientData) == 32 && offsetof(csBImage, originAddr) == 40 &&
                     offsetof(csBImage, originBit) == 48,
                 csBImage_fields);

/**
 * @brief The identity transform and a Z scale of 1: what the operations read
 * for a record without client data, and what new records start with.
 */
TI_API extern const csClientData csClientDataDefault;

/* ======== csImage: uint8_t pixels ======== */

/**
 * @name csImage: uint8_t pixels
 * @{
 */
/**
 * @brief The null csImage: the type's descriptor, every other field zero. Copy it
 * into a record of your own for a valid record without pixels; never free it.
 */
TI_API extern const csImage csImageNull;

/**
 * @brief Replaces the record held in a slot, releasing the old one.
 *
 * If the record in the slot is not @p value, it is released as by csImageFree (null included);
 * then the slot receives @p value. Assigning the record the slot holds releases nothing.
 * @param slot the slot; must not be null.
 * @param value the new record, or null. The slot owns it afterwards.
 * @return @p value.
 */
TI_API csImage* csImageAssign(csImage** slot, csImage* value);

/**
 * @brief Reads the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API uint8_t csImageCGet(const csImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y). No check of the coordinates: outside the region (or a window) it writes outside it.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API uint8_t csImageCPut(csImage* image, int x, int y, uint8_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csImage* csImageCVirt(csImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csImage* csImageCleanPixels(csImage* image);

/**
 * @brief The transform from client to image coordinates of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the `coords` of the record's client data, or of ::csClientDataDefault when it has
 * none; read-only, not to be freed.
 */
TI_API const csFXform* csImageClientCoords(const csImage* image);

/**
 * @brief The client data of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none; read-only,
 * not to be freed.
 */
TI_API const csClientData* csImageClientData(const csImage* image);

/**
 * @brief The Z scale of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's Z scale, or 1 when it has no client data.
 */
TI_API float csImageClientZScale(const csImage* image);

/**
 * @brief Makes a second record for the same pixels, with a copy of the client data.
 *
 * The pixels are shared, never copied: the source (or its owner) must outlive the clone.
 * With a null target, a block is allocated: the record alone when @p clientData is given,
 * else the record followed by its own client data. The client data pointed to (given or
 * embedded) receives a copy of the source's (or of ::csClientDataDefault).
 * @param source the record cloned; must not be null.
 * @param target may be null (a new record is allocated; release it with csImageFree); else the
 * caller's record that is filled in (never free it).
 * @param clientData may be null; else the client data the clone uses, which must outlive
 * it. With a target and no client data, the clone has none.
 * @return the clone, or null when memory can't be had.
 */
TI_API csImage* csImageClone(const csImage* source, csImage* target, csClientData* clientData);

/**
 * @brief Composes a transform into a record's client transform, in place: @p xform applied first.
 *
 * Records that share the client data (a window and its source) all see the change.
 * @param image the record; must not be null.
 * @param xform the transform applied before the record's; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is changed).
 */
TI_API const csFXform* csImageComposeClientCoords(csImage* image, const csFXform* xform);

/**
 * @brief Multiplies a record's Z scale by @p z.
 *
 * @param image the record; must not be null.
 * @param z the factor.
 * @return the new Z scale, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csImageComposeClientZScale(csImage* image, float z);

/**
 * @brief Copies the pixels two records have in common, by coordinates, and the client data.
 *
 * Pixel (x, y) of the target receives pixel (x, y) of the source, for every (x, y) in both
 * regions; nothing is shifted to line the regions up. Target pixels outside the common
 * region keep their values, and the target's fields are unchanged. If the target has
 * client data, it receives a copy of the source's (or of ::csClientDataDefault), also
 * when the regions do not meet.
 * @param source the record read; must not be null.
 * @param target may be null: a new record of the source's region with its own pixels is
 * made as by csImageCreateReg (release it with csImageFree).
 * @return the target.
 */
TI_API csImage* csImageCopy(const csImage* source, csImage* target);

/**
 * @brief Creates a record of width x height pixels with its own pixels, at image coordinates (0, 0).
 *
 * One block holds the record, its client data (a copy of ::csClientDataDefault) and the
 * pixel rows; the first row starts on a 16-byte boundary, rows are padded to a multiple of
 * 8 bytes. The pixels are not initialised.
 * @param width width in pixels, 0 or more (not checked).
 * @param height height in pixels, 0 or more (not checked).
 * @return the new record, released with csImageFree; null when memory can't be had.
 */
TI_API csImage* csImageCreate(int width, int height);

/**
 * @brief Creates a record with its own pixels for a region: csImageCreate with the region's size, then csImageMoveTo its corner.
 *
 * The pixels are not initialised.
 * @param region the region of the new record; must not be null.
 * @return the new record, released with csImageFree; null when memory can't be had.
 */
TI_API csImage* csImageCreateReg(const csIRegion* region);

/**
 * @brief Reads the pixel at (x, y): the same operation as csImageCGet. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API uint8_t csImageFGet(const csImage* image, int x, int y);

/**
 * @brief The address of the pixel at (x, y): the same operation as csImagePixAddr. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API uint8_t* csImageFPixAddr(const csImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y): the same operation as csImageCPut. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API uint8_t csImageFPut(csImage* image, int x, int y, uint8_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csImage* csImageFlush(csImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csImage* csImageFlushPixels(csImage* image);

/**
 * @brief Releases a record the module allocated, with what its block holds.
 *
 * For a record made by Create, CreateReg or SetSize that includes its client data and
 * pixels; for one allocated by Make, Clone or Window only the record (and its embedded
 * client data). Never pass a record that was the caller's target of Make, Clone or Window,
 * a record filled by a bridge, or a null record constant.
 * @param image the record, or null (nothing is released).
 * @return the system library's result of the release.
 */
TI_API int csImageFree(csImage* image);

/**
 * @brief The x of the region's centre: x0 + width / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre x.
 */
TI_API int csImageGetCenterX(const csImage* image);

/**
 * @brief The y of the region's centre: y0 + height / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre y.
 */
TI_API int csImageGetCenterY(const csImage* image);

/**
 * @brief The height of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's height.
 */
TI_API int csImageHeight(const csImage* image);

/**
 * @brief The address of the first pixel of the region, at (x0, y0).
 *
 * @param image the record; must not be null.
 * @return originAddr + y0 * pitch + x0 * sizeof(pixel).
 */
TI_API uint8_t* csImageLowAddr(const csImage* image);

/**
 * @brief Makes a record over pixel memory of the caller's. The pixels are not released by the module.
 *
 * Pixel (0, 0) is the first pixel of the memory; the region is (0, 0, width, height).
 * @param width width in pixels (not checked).
 * @param height height in pixels (not checked).
 * @param pitch bytes from one row to the next, used as it is.
 * @param pixels the first pixel; the memory must outlive the record.
 * @param target may be null: a record with its own client data (a copy of
 * ::csClientDataDefault) is allocated, released with csImageFree (which leaves the pixels).
 * Else the caller's record, filled in with no client data; never free it.
 * @return the record, or null when memory can't be had.
 */
TI_API csImage* csImageMake(int width, int height, int pitch, uint8_t* pixels, csImage* target);

/**
 * @brief Shifts the region by (dx, dy) without moving the pixels in memory.
 *
 * Every pixel keeps its address and gets coordinates (x + dx, y + dy); the client data is not
 * touched.
 * @param image the record; must not be null.
 * @param dx the shift in x.
 * @param dy the shift in y.
 * @return @p image.
 */
TI_API csImage* csImageMoveBy(csImage* image, int dx, int dy);

/**
 * @brief Gives the region's first pixel the coordinates (x, y) without moving the pixels in memory.
 *
 * The region keeps its size; the client data is not touched, so the pixels move in client
 * coordinates (see csImageSetOrigin for the other way).
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csImage* csImageMoveTo(csImage* image, int x, int y);

/**
 * @brief Puts the region's centre at (cx, cy): csImageMoveTo (cx - width / 2, cy - height / 2).
 *
 * @param image the record; must not be null.
 * @param cx the new centre x.
 * @param cy the new centre y.
 * @return @p image.
 */
TI_API csImage* csImageMoveToCenter(csImage* image, int cx, int cy);

/**
 * @brief Puts the region's first pixel (not its centre) at the centre of @p roi.
 *
 * csImageMoveTo (roi x0 + roi width / 2, roi y0 + roi height / 2); the record's own size plays no part.
 * @param image the record; must not be null.
 * @param roi the rectangle whose centre is used; must not be null.
 * @return @p image.
 */
TI_API csImage* csImageMoveToRoi(csImage* image, const csIRegion* roi);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csImage* csImagePVirt(csImage* image);

/**
 * @brief The pitch of a record, in bytes.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return bytes from the start of one row to the start of the next.
 */
TI_API int csImagePitch(const csImage* image);

/**
 * @brief The address of the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API uint8_t* csImagePixAddr(const csImage* image, int x, int y);

/**
 * @brief The record's own region.
 *
 * @param image the record; must not be null.
 * @return the address of the record's `region` field (changing it changes the record).
 */
TI_API csIRegion* csImageRegion(csImage* image);

/**
 * @brief Sets every pixel of the region to @p value. Pixels outside the region and row padding are not written.
 *
 * @param image the record; must not be null.
 * @param value the value.
 * @return @p image.
 */
TI_API csImage* csImageSet(csImage* image, uint8_t value);

/**
 * @brief Replaces the client transform of a record; the Z scale stays.
 *
 * @param image the record; must not be null.
 * @param coords the six floats copied in; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is stored).
 */
TI_API const csFXform* csImageSetClientCoords(csImage* image, const csFXform* coords);

/**
 * @brief Replaces the client data of a record (all seven floats).
 *
 * @param image the record; must not be null.
 * @param data the client data copied in; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none (then nothing
 * is stored).
 */
TI_API const csClientData* csImageSetClientData(csImage* image, const csClientData* data);

/**
 * @brief Replaces the Z scale of a record.
 *
 * @param image the record; must not be null.
 * @param z the new Z scale.
 * @return @p z, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csImageSetClientZScale(csImage* image, float z);

/**
 * @brief Gives the region's first pixel the coordinates (x, y), like csImageMoveTo, keeping every pixel's client coordinates.
 *
 * The translation is composed into the record's client transform (shared with its windows
 * and its source); a record without client data only moves.
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csImage* csImageSetOrigin(csImage* image, int x, int y);

/**
 * @brief Makes image coordinates (0, 0) the region's centre: csImageSetOrigin (-(width / 2), -(height / 2)).
 *
 * @param image the record; must not be null.
 * @return @p image.
 */
TI_API csImage* csImageSetOriginCenter(csImage* image);

/**
 * @brief Sets every pixel of the region that lies outside the rectangle @p inside to @p value.
 *
 * Pixels inside the rectangle and outside the region are not written; the record's fields
 * are unchanged. The rectangle may reach beyond the region or miss it; one with a negative
 * width or height holds no pixel, so the whole region is set.
 * @param image the record; must not be null.
 * @param inside the rectangle left unchanged, in image coordinates; must not be null.
 * @param value the value, stored as its bits (no conversion).
 * @return @p image.
 */
TI_API csImage* csImageSetOutsideReg(csImage* image, const csIRegion* inside, uint8_t value);

/**
 * @brief Makes the record in a slot width x height pixels.
 *
 * If the slot's record already has that size it is returned unchanged (pixels and position
 * too). Otherwise the slot's record is released as by csImageFree and replaced by a new record of
 * csImageCreate (width, height); pixel values are never carried over.
 * @param slot the slot; must not be null. It may hold null.
 * @param width width in pixels.
 * @param height height in pixels.
 * @return the slot's record; null when memory can't be had (the slot holds null then).
 */
TI_API csImage* csImageSetSize(csImage** slot, int width, int height);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csImage* csImageVirt(csImage* image);

/**
 * @brief The width of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's width.
 */
TI_API int csImageWidth(const csImage* image);

/**
 * @brief Makes a record for the part of a source's pixels under a region.
 *
 * The window's region is the source's intersected with @p region (it may be empty); the
 * window shares the source's pixels and its client data itself (a change through either is
 * seen by both). The source must outlive the window.
 * @param source the record; must not be null.
 * @param target may be null: a record is allocated, released with csImageFree (which leaves the
 * pixels). Else the caller's record, filled in; never free it.
 * @param region the region wanted, in image coordinates; must not be null.
 * @return the window, or null when memory can't be had.
 */
TI_API csImage* csImageWindow(const csImage* source, csImage* target, const csIRegion* region);

/**
 * @brief Tells whether (x, y) lies in the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @param x image x.
 * @param y image y.
 * @return non-zero when (x, y) lies in the region, else 0.
 */
TI_API int csImageWithin(const csImage* image, int x, int y);

/**
 * @brief The x of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's x0.
 */
TI_API int csImageX0(const csImage* image);

/**
 * @brief The y of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's y0.
 */
TI_API int csImageY0(const csImage* image);

/**
 * @brief Reads the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @return the pixel value, or 0 (no memory read) when (x, y) lies outside the region.
 */
TI_API uint8_t csImageZGet(const csImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @param value the value stored as it is.
 * @return @p value, also when nothing was written.
 */
TI_API uint8_t csImageZPut(csImage* image, int x, int y, uint8_t value);

/** @} */

/* ======== csSImage: int16_t pixels ======== */

/**
 * @name csSImage: int16_t pixels
 * @{
 */
/**
 * @brief The null csSImage: the type's descriptor, every other field zero. Copy it
 * into a record of your own for a valid record without pixels; never free it.
 */
TI_API extern const csSImage csSImageNull;

/**
 * @brief Replaces the record held in a slot, releasing the old one.
 *
 * If the record in the slot is not @p value, it is released as by csSImageFree (null included);
 * then the slot receives @p value. Assigning the record the slot holds releases nothing.
 * @param slot the slot; must not be null.
 * @param value the new record, or null. The slot owns it afterwards.
 * @return @p value.
 */
TI_API csSImage* csSImageAssign(csSImage** slot, csSImage* value);

/**
 * @brief Reads the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API int16_t csSImageCGet(const csSImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y). No check of the coordinates: outside the region (or a window) it writes outside it.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API int16_t csSImageCPut(csSImage* image, int x, int y, int16_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csSImage* csSImageCVirt(csSImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csSImage* csSImageCleanPixels(csSImage* image);

/**
 * @brief The transform from client to image coordinates of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the `coords` of the record's client data, or of ::csClientDataDefault when it has
 * none; read-only, not to be freed.
 */
TI_API const csFXform* csSImageClientCoords(const csSImage* image);

/**
 * @brief The client data of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none; read-only,
 * not to be freed.
 */
TI_API const csClientData* csSImageClientData(const csSImage* image);

/**
 * @brief The Z scale of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's Z scale, or 1 when it has no client data.
 */
TI_API float csSImageClientZScale(const csSImage* image);

/**
 * @brief Makes a second record for the same pixels, with a copy of the client data.
 *
 * The pixels are shared, never copied: the source (or its owner) must outlive the clone.
 * With a null target, a block is allocated: the record alone when @p clientData is given,
 * else the record followed by its own client data. The client data pointed to (given or
 * embedded) receives a copy of the source's (or of ::csClientDataDefault).
 * @param source the record cloned; must not be null.
 * @param target may be null (a new record is allocated; release it with csSImageFree); else the
 * caller's record that is filled in (never free it).
 * @param clientData may be null; else the client data the clone uses, which must outlive
 * it. With a target and no client data, the clone has none.
 * @return the clone, or null when memory can't be had.
 */
TI_API csSImage* csSImageClone(const csSImage* source, csSImage* target, csClientData* clientData);

/**
 * @brief Composes a transform into a record's client transform, in place: @p xform applied first.
 *
 * Records that share the client data (a window and its source) all see the change.
 * @param image the record; must not be null.
 * @param xform the transform applied before the record's; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is changed).
 */
TI_API const csFXform* csSImageComposeClientCoords(csSImage* image, const csFXform* xform);

/**
 * @brief Multiplies a record's Z scale by @p z.
 *
 * @param image the record; must not be null.
 * @param z the factor.
 * @return the new Z scale, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csSImageComposeClientZScale(csSImage* image, float z);

/**
 * @brief Copies the pixels two records have in common, by coordinates, and the client data.
 *
 * Pixel (x, y) of the target receives pixel (x, y) of the source, for every (x, y) in both
 * regions; nothing is shifted to line the regions up. Target pixels outside the common
 * region keep their values, and the target's fields are unchanged. If the target has
 * client data, it receives a copy of the source's (or of ::csClientDataDefault), also
 * when the regions do not meet.
 * @param source the record read; must not be null.
 * @param target may be null: a new record of the source's region with its own pixels is
 * made as by csSImageCreateReg (release it with csSImageFree).
 * @return the target.
 */
TI_API csSImage* csSImageCopy(const csSImage* source, csSImage* target);

/**
 * @brief Creates a record of width x height pixels with its own pixels, at image coordinates (0, 0).
 *
 * One block holds the record, its client data (a copy of ::csClientDataDefault) and the
 * pixel rows; the first row starts on a 16-byte boundary, rows are padded to a multiple of
 * 8 bytes. The pixels are not initialised.
 * @param width width in pixels, 0 or more (not checked).
 * @param height height in pixels, 0 or more (not checked).
 * @return the new record, released with csSImageFree; null when memory can't be had.
 */
TI_API csSImage* csSImageCreate(int width, int height);

/**
 * @brief Creates a record with its own pixels for a region: csSImageCreate with the region's size, then csSImageMoveTo its corner.
 *
 * The pixels are not initialised.
 * @param region the region of the new record; must not be null.
 * @return the new record, released with csSImageFree; null when memory can't be had.
 */
TI_API csSImage* csSImageCreateReg(const csIRegion* region);

/**
 * @brief Reads the pixel at (x, y): the same operation as csSImageCGet. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API int16_t csSImageFGet(const csSImage* image, int x, int y);

/**
 * @brief The address of the pixel at (x, y): the same operation as csSImagePixAddr. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API int16_t* csSImageFPixAddr(const csSImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y): the same operation as csSImageCPut. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API int16_t csSImageFPut(csSImage* image, int x, int y, int16_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csSImage* csSImageFlush(csSImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csSImage* csSImageFlushPixels(csSImage* image);

/**
 * @brief Releases a record the module allocated, with what its block holds.
 *
 * For a record made by Create, CreateReg or SetSize that includes its client data and
 * pixels; for one allocated by Make, Clone or Window only the record (and its embedded
 * client data). Never pass a record that was the caller's target of Make, Clone or Window,
 * a record filled by a bridge, or a null record constant.
 * @param image the record, or null (nothing is released).
 * @return the system library's result of the release.
 */
TI_API int csSImageFree(csSImage* image);

/**
 * @brief The x of the region's centre: x0 + width / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre x.
 */
TI_API int csSImageGetCenterX(const csSImage* image);

/**
 * @brief The y of the region's centre: y0 + height / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre y.
 */
TI_API int csSImageGetCenterY(const csSImage* image);

/**
 * @brief The height of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's height.
 */
TI_API int csSImageHeight(const csSImage* image);

/**
 * @brief The address of the first pixel of the region, at (x0, y0).
 *
 * @param image the record; must not be null.
 * @return originAddr + y0 * pitch + x0 * sizeof(pixel).
 */
TI_API int16_t* csSImageLowAddr(const csSImage* image);

/**
 * @brief Makes a record over pixel memory of the caller's. The pixels are not released by the module.
 *
 * Pixel (0, 0) is the first pixel of the memory; the region is (0, 0, width, height).
 * @param width width in pixels (not checked).
 * @param height height in pixels (not checked).
 * @param pitch bytes from one row to the next, used as it is.
 * @param pixels the first pixel; the memory must outlive the record.
 * @param target may be null: a record with its own client data (a copy of
 * ::csClientDataDefault) is allocated, released with csSImageFree (which leaves the pixels).
 * Else the caller's record, filled in with no client data; never free it.
 * @return the record, or null when memory can't be had.
 */
TI_API csSImage* csSImageMake(int width, int height, int pitch, int16_t* pixels, csSImage* target);

/**
 * @brief Shifts the region by (dx, dy) without moving the pixels in memory.
 *
 * Every pixel keeps its address and gets coordinates (x + dx, y + dy); the client data is not
 * touched.
 * @param image the record; must not be null.
 * @param dx the shift in x.
 * @param dy the shift in y.
 * @return @p image.
 */
TI_API csSImage* csSImageMoveBy(csSImage* image, int dx, int dy);

/**
 * @brief Gives the region's first pixel the coordinates (x, y) without moving the pixels in memory.
 *
 * The region keeps its size; the client data is not touched, so the pixels move in client
 * coordinates (see csSImageSetOrigin for the other way).
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csSImage* csSImageMoveTo(csSImage* image, int x, int y);

/**
 * @brief Puts the region's centre at (cx, cy): csSImageMoveTo (cx - width / 2, cy - height / 2).
 *
 * @param image the record; must not be null.
 * @param cx the new centre x.
 * @param cy the new centre y.
 * @return @p image.
 */
TI_API csSImage* csSImageMoveToCenter(csSImage* image, int cx, int cy);

/**
 * @brief Puts the region's first pixel (not its centre) at the centre of @p roi.
 *
 * csSImageMoveTo (roi x0 + roi width / 2, roi y0 + roi height / 2); the record's own size plays no part.
 * @param image the record; must not be null.
 * @param roi the rectangle whose centre is used; must not be null.
 * @return @p image.
 */
TI_API csSImage* csSImageMoveToRoi(csSImage* image, const csIRegion* roi);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csSImage* csSImagePVirt(csSImage* image);

/**
 * @brief The pitch of a record, in bytes.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return bytes from the start of one row to the start of the next.
 */
TI_API int csSImagePitch(const csSImage* image);

/**
 * @brief The address of the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API int16_t* csSImagePixAddr(const csSImage* image, int x, int y);

/**
 * @brief The record's own region.
 *
 * @param image the record; must not be null.
 * @return the address of the record's `region` field (changing it changes the record).
 */
TI_API csIRegion* csSImageRegion(csSImage* image);

/**
 * @brief Sets every pixel of the region to @p value. Pixels outside the region and row padding are not written.
 *
 * @param image the record; must not be null.
 * @param value the value.
 * @return @p image.
 */
TI_API csSImage* csSImageSet(csSImage* image, int16_t value);

/**
 * @brief Replaces the client transform of a record; the Z scale stays.
 *
 * @param image the record; must not be null.
 * @param coords the six floats copied in; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is stored).
 */
TI_API const csFXform* csSImageSetClientCoords(csSImage* image, const csFXform* coords);

/**
 * @brief Replaces the client data of a record (all seven floats).
 *
 * @param image the record; must not be null.
 * @param data the client data copied in; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none (then nothing
 * is stored).
 */
TI_API const csClientData* csSImageSetClientData(csSImage* image, const csClientData* data);

/**
 * @brief Replaces the Z scale of a record.
 *
 * @param image the record; must not be null.
 * @param z the new Z scale.
 * @return @p z, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csSImageSetClientZScale(csSImage* image, float z);

/**
 * @brief Gives the region's first pixel the coordinates (x, y), like csSImageMoveTo, keeping every pixel's client coordinates.
 *
 * The translation is composed into the record's client transform (shared with its windows
 * and its source); a record without client data only moves.
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csSImage* csSImageSetOrigin(csSImage* image, int x, int y);

/**
 * @brief Makes image coordinates (0, 0) the region's centre: csSImageSetOrigin (-(width / 2), -(height / 2)).
 *
 * @param image the record; must not be null.
 * @return @p image.
 */
TI_API csSImage* csSImageSetOriginCenter(csSImage* image);

/**
 * @brief Sets every pixel of the region that lies outside the rectangle @p inside to @p value.
 *
 * Pixels inside the rectangle and outside the region are not written; the record's fields
 * are unchanged. The rectangle may reach beyond the region or miss it; one with a negative
 * width or height holds no pixel, so the whole region is set.
 * @param image the record; must not be null.
 * @param inside the rectangle left unchanged, in image coordinates; must not be null.
 * @param value the value, stored as its bits (no conversion).
 * @return @p image.
 */
TI_API csSImage* csSImageSetOutsideReg(csSImage* image, const csIRegion* inside, int16_t value);

/**
 * @brief Makes the record in a slot width x height pixels.
 *
 * If the slot's record already has that size it is returned unchanged (pixels and position
 * too). Otherwise the slot's record is released as by csSImageFree and replaced by a new record of
 * csSImageCreate (width, height); pixel values are never carried over.
 * @param slot the slot; must not be null. It may hold null.
 * @param width width in pixels.
 * @param height height in pixels.
 * @return the slot's record; null when memory can't be had (the slot holds null then).
 */
TI_API csSImage* csSImageSetSize(csSImage** slot, int width, int height);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csSImage* csSImageVirt(csSImage* image);

/**
 * @brief The width of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's width.
 */
TI_API int csSImageWidth(const csSImage* image);

/**
 * @brief Makes a record for the part of a source's pixels under a region.
 *
 * The window's region is the source's intersected with @p region (it may be empty); the
 * window shares the source's pixels and its client data itself (a change through either is
 * seen by both). The source must outlive the window.
 * @param source the record; must not be null.
 * @param target may be null: a record is allocated, released with csSImageFree (which leaves the
 * pixels). Else the caller's record, filled in; never free it.
 * @param region the region wanted, in image coordinates; must not be null.
 * @return the window, or null when memory can't be had.
 */
TI_API csSImage* csSImageWindow(const csSImage* source, csSImage* target, const csIRegion* region);

/**
 * @brief Tells whether (x, y) lies in the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @param x image x.
 * @param y image y.
 * @return non-zero when (x, y) lies in the region, else 0.
 */
TI_API int csSImageWithin(const csSImage* image, int x, int y);

/**
 * @brief The x of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's x0.
 */
TI_API int csSImageX0(const csSImage* image);

/**
 * @brief The y of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's y0.
 */
TI_API int csSImageY0(const csSImage* image);

/**
 * @brief Reads the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @return the pixel value, or 0 (no memory read) when (x, y) lies outside the region.
 */
TI_API int16_t csSImageZGet(const csSImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @param value the value stored as it is.
 * @return @p value, also when nothing was written.
 */
TI_API int16_t csSImageZPut(csSImage* image, int x, int y, int16_t value);

/** @} */

/* ======== csLImage: int32_t pixels ======== */

/**
 * @name csLImage: int32_t pixels
 * @{
 */
/**
 * @brief The null csLImage: the type's descriptor, every other field zero. Copy it
 * into a record of your own for a valid record without pixels; never free it.
 */
TI_API extern const csLImage csLImageNull;

/**
 * @brief Replaces the record held in a slot, releasing the old one.
 *
 * If the record in the slot is not @p value, it is released as by csLImageFree (null included);
 * then the slot receives @p value. Assigning the record the slot holds releases nothing.
 * @param slot the slot; must not be null.
 * @param value the new record, or null. The slot owns it afterwards.
 * @return @p value.
 */
TI_API csLImage* csLImageAssign(csLImage** slot, csLImage* value);

/**
 * @brief Reads the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API int32_t csLImageCGet(const csLImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y). No check of the coordinates: outside the region (or a window) it writes outside it.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API int32_t csLImageCPut(csLImage* image, int x, int y, int32_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csLImage* csLImageCVirt(csLImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csLImage* csLImageCleanPixels(csLImage* image);

/**
 * @brief The transform from client to image coordinates of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the `coords` of the record's client data, or of ::csClientDataDefault when it has
 * none; read-only, not to be freed.
 */
TI_API const csFXform* csLImageClientCoords(const csLImage* image);

/**
 * @brief The client data of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none; read-only,
 * not to be freed.
 */
TI_API const csClientData* csLImageClientData(const csLImage* image);

/**
 * @brief The Z scale of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's Z scale, or 1 when it has no client data.
 */
TI_API float csLImageClientZScale(const csLImage* image);

/**
 * @brief Makes a second record for the same pixels, with a copy of the client data.
 *
 * The pixels are shared, never copied: the source (or its owner) must outlive the clone.
 * With a null target, a block is allocated: the record alone when @p clientData is given,
 * else the record followed by its own client data. The client data pointed to (given or
 * embedded) receives a copy of the source's (or of ::csClientDataDefault).
 * @param source the record cloned; must not be null.
 * @param target may be null (a new record is allocated; release it with csLImageFree); else the
 * caller's record that is filled in (never free it).
 * @param clientData may be null; else the client data the clone uses, which must outlive
 * it. With a target and no client data, the clone has none.
 * @return the clone, or null when memory can't be had.
 */
TI_API csLImage* csLImageClone(const csLImage* source, csLImage* target, csClientData* clientData);

/**
 * @brief Composes a transform into a record's client transform, in place: @p xform applied first.
 *
 * Records that share the client data (a window and its source) all see the change.
 * @param image the record; must not be null.
 * @param xform the transform applied before the record's; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is changed).
 */
TI_API const csFXform* csLImageComposeClientCoords(csLImage* image, const csFXform* xform);

/**
 * @brief Multiplies a record's Z scale by @p z.
 *
 * @param image the record; must not be null.
 * @param z the factor.
 * @return the new Z scale, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csLImageComposeClientZScale(csLImage* image, float z);

/**
 * @brief Copies the pixels two records have in common, by coordinates, and the client data.
 *
 * Pixel (x, y) of the target receives pixel (x, y) of the source, for every (x, y) in both
 * regions; nothing is shifted to line the regions up. Target pixels outside the common
 * region keep their values, and the target's fields are unchanged. If the target has
 * client data, it receives a copy of the source's (or of ::csClientDataDefault), also
 * when the regions do not meet.
 * @param source the record read; must not be null.
 * @param target may be null: a new record of the source's region with its own pixels is
 * made as by csLImageCreateReg (release it with csLImageFree).
 * @return the target.
 */
TI_API csLImage* csLImageCopy(const csLImage* source, csLImage* target);

/**
 * @brief Creates a record of width x height pixels with its own pixels, at image coordinates (0, 0).
 *
 * One block holds the record, its client data (a copy of ::csClientDataDefault) and the
 * pixel rows; the first row starts on a 16-byte boundary, rows are padded to a multiple of
 * 8 bytes. The pixels are not initialised.
 * @param width width in pixels, 0 or more (not checked).
 * @param height height in pixels, 0 or more (not checked).
 * @return the new record, released with csLImageFree; null when memory can't be had.
 */
TI_API csLImage* csLImageCreate(int width, int height);

/**
 * @brief Creates a record with its own pixels for a region: csLImageCreate with the region's size, then csLImageMoveTo its corner.
 *
 * The pixels are not initialised.
 * @param region the region of the new record; must not be null.
 * @return the new record, released with csLImageFree; null when memory can't be had.
 */
TI_API csLImage* csLImageCreateReg(const csIRegion* region);

/**
 * @brief Reads the pixel at (x, y): the same operation as csLImageCGet. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API int32_t csLImageFGet(const csLImage* image, int x, int y);

/**
 * @brief The address of the pixel at (x, y): the same operation as csLImagePixAddr. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API int32_t* csLImageFPixAddr(const csLImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y): the same operation as csLImageCPut. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API int32_t csLImageFPut(csLImage* image, int x, int y, int32_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csLImage* csLImageFlush(csLImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csLImage* csLImageFlushPixels(csLImage* image);

/**
 * @brief Releases a record the module allocated, with what its block holds.
 *
 * For a record made by Create, CreateReg or SetSize that includes its client data and
 * pixels; for one allocated by Make, Clone or Window only the record (and its embedded
 * client data). Never pass a record that was the caller's target of Make, Clone or Window,
 * a record filled by a bridge, or a null record constant.
 * @param image the record, or null (nothing is released).
 * @return the system library's result of the release.
 */
TI_API int csLImageFree(csLImage* image);

/**
 * @brief The x of the region's centre: x0 + width / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre x.
 */
TI_API int csLImageGetCenterX(const csLImage* image);

/**
 * @brief The y of the region's centre: y0 + height / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre y.
 */
TI_API int csLImageGetCenterY(const csLImage* image);

/**
 * @brief The height of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's height.
 */
TI_API int csLImageHeight(const csLImage* image);

/**
 * @brief The address of the first pixel of the region, at (x0, y0).
 *
 * @param image the record; must not be null.
 * @return originAddr + y0 * pitch + x0 * sizeof(pixel).
 */
TI_API int32_t* csLImageLowAddr(const csLImage* image);

/**
 * @brief Makes a record over pixel memory of the caller's. The pixels are not released by the module.
 *
 * Pixel (0, 0) is the first pixel of the memory; the region is (0, 0, width, height).
 * @param width width in pixels (not checked).
 * @param height height in pixels (not checked).
 * @param pitch bytes from one row to the next, used as it is.
 * @param pixels the first pixel; the memory must outlive the record.
 * @param target may be null: a record with its own client data (a copy of
 * ::csClientDataDefault) is allocated, released with csLImageFree (which leaves the pixels).
 * Else the caller's record, filled in with no client data; never free it.
 * @return the record, or null when memory can't be had.
 */
TI_API csLImage* csLImageMake(int width, int height, int pitch, int32_t* pixels, csLImage* target);

/**
 * @brief Shifts the region by (dx, dy) without moving the pixels in memory.
 *
 * Every pixel keeps its address and gets coordinates (x + dx, y + dy); the client data is not
 * touched.
 * @param image the record; must not be null.
 * @param dx the shift in x.
 * @param dy the shift in y.
 * @return @p image.
 */
TI_API csLImage* csLImageMoveBy(csLImage* image, int dx, int dy);

/**
 * @brief Gives the region's first pixel the coordinates (x, y) without moving the pixels in memory.
 *
 * The region keeps its size; the client data is not touched, so the pixels move in client
 * coordinates (see csLImageSetOrigin for the other way).
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csLImage* csLImageMoveTo(csLImage* image, int x, int y);

/**
 * @brief Puts the region's centre at (cx, cy): csLImageMoveTo (cx - width / 2, cy - height / 2).
 *
 * @param image the record; must not be null.
 * @param cx the new centre x.
 * @param cy the new centre y.
 * @return @p image.
 */
TI_API csLImage* csLImageMoveToCenter(csLImage* image, int cx, int cy);

/**
 * @brief Puts the region's first pixel (not its centre) at the centre of @p roi.
 *
 * csLImageMoveTo (roi x0 + roi width / 2, roi y0 + roi height / 2); the record's own size plays no part.
 * @param image the record; must not be null.
 * @param roi the rectangle whose centre is used; must not be null.
 * @return @p image.
 */
TI_API csLImage* csLImageMoveToRoi(csLImage* image, const csIRegion* roi);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csLImage* csLImagePVirt(csLImage* image);

/**
 * @brief The pitch of a record, in bytes.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return bytes from the start of one row to the start of the next.
 */
TI_API int csLImagePitch(const csLImage* image);

/**
 * @brief The address of the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API int32_t* csLImagePixAddr(const csLImage* image, int x, int y);

/**
 * @brief The record's own region.
 *
 * @param image the record; must not be null.
 * @return the address of the record's `region` field (changing it changes the record).
 */
TI_API csIRegion* csLImageRegion(csLImage* image);

/**
 * @brief Sets every pixel of the region to @p value. Pixels outside the region and row padding are not written.
 *
 * @param image the record; must not be null.
 * @param value the value.
 * @return @p image.
 */
TI_API csLImage* csLImageSet(csLImage* image, int32_t value);

/**
 * @brief Replaces the client transform of a record; the Z scale stays.
 *
 * @param image the record; must not be null.
 * @param coords the six floats copied in; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is stored).
 */
TI_API const csFXform* csLImageSetClientCoords(csLImage* image, const csFXform* coords);

/**
 * @brief Replaces the client data of a record (all seven floats).
 *
 * @param image the record; must not be null.
 * @param data the client data copied in; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none (then nothing
 * is stored).
 */
TI_API const csClientData* csLImageSetClientData(csLImage* image, const csClientData* data);

/**
 * @brief Replaces the Z scale of a record.
 *
 * @param image the record; must not be null.
 * @param z the new Z scale.
 * @return @p z, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csLImageSetClientZScale(csLImage* image, float z);

/**
 * @brief Gives the region's first pixel the coordinates (x, y), like csLImageMoveTo, keeping every pixel's client coordinates.
 *
 * The translation is composed into the record's client transform (shared with its windows
 * and its source); a record without client data only moves.
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csLImage* csLImageSetOrigin(csLImage* image, int x, int y);

/**
 * @brief Makes image coordinates (0, 0) the region's centre: csLImageSetOrigin (-(width / 2), -(height / 2)).
 *
 * @param image the record; must not be null.
 * @return @p image.
 */
TI_API csLImage* csLImageSetOriginCenter(csLImage* image);

/**
 * @brief Sets every pixel of the region that lies outside the rectangle @p inside to @p value.
 *
 * Pixels inside the rectangle and outside the region are not written; the record's fields
 * are unchanged. The rectangle may reach beyond the region or miss it; one with a negative
 * width or height holds no pixel, so the whole region is set.
 * @param image the record; must not be null.
 * @param inside the rectangle left unchanged, in image coordinates; must not be null.
 * @param value the value, stored as its bits (no conversion).
 * @return @p image.
 */
TI_API csLImage* csLImageSetOutsideReg(csLImage* image, const csIRegion* inside, int32_t value);

/**
 * @brief Makes the record in a slot width x height pixels.
 *
 * If the slot's record already has that size it is returned unchanged (pixels and position
 * too). Otherwise the slot's record is released as by csLImageFree and replaced by a new record of
 * csLImageCreate (width, height); pixel values are never carried over.
 * @param slot the slot; must not be null. It may hold null.
 * @param width width in pixels.
 * @param height height in pixels.
 * @return the slot's record; null when memory can't be had (the slot holds null then).
 */
TI_API csLImage* csLImageSetSize(csLImage** slot, int width, int height);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csLImage* csLImageVirt(csLImage* image);

/**
 * @brief The width of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's width.
 */
TI_API int csLImageWidth(const csLImage* image);

/**
 * @brief Makes a record for the part of a source's pixels under a region.
 *
 * The window's region is the source's intersected with @p region (it may be empty); the
 * window shares the source's pixels and its client data itself (a change through either is
 * seen by both). The source must outlive the window.
 * @param source the record; must not be null.
 * @param target may be null: a record is allocated, released with csLImageFree (which leaves the
 * pixels). Else the caller's record, filled in; never free it.
 * @param region the region wanted, in image coordinates; must not be null.
 * @return the window, or null when memory can't be had.
 */
TI_API csLImage* csLImageWindow(const csLImage* source, csLImage* target, const csIRegion* region);

/**
 * @brief Tells whether (x, y) lies in the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @param x image x.
 * @param y image y.
 * @return non-zero when (x, y) lies in the region, else 0.
 */
TI_API int csLImageWithin(const csLImage* image, int x, int y);

/**
 * @brief The x of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's x0.
 */
TI_API int csLImageX0(const csLImage* image);

/**
 * @brief The y of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's y0.
 */
TI_API int csLImageY0(const csLImage* image);

/**
 * @brief Reads the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @return the pixel value, or 0 (no memory read) when (x, y) lies outside the region.
 */
TI_API int32_t csLImageZGet(const csLImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @param value the value stored as it is.
 * @return @p value, also when nothing was written.
 */
TI_API int32_t csLImageZPut(csLImage* image, int x, int y, int32_t value);

/** @} */

/* ======== csFImage: float pixels ======== */

/**
 * @name csFImage: float pixels
 * @{
 */
/**
 * @brief The null csFImage: the type's descriptor, every other field zero. Copy it
 * into a record of your own for a valid record without pixels; never free it.
 */
TI_API extern const csFImage csFImageNull;

/**
 * @brief Replaces the record held in a slot, releasing the old one.
 *
 * If the record in the slot is not @p value, it is released as by csFImageFree (null included);
 * then the slot receives @p value. Assigning the record the slot holds releases nothing.
 * @param slot the slot; must not be null.
 * @param value the new record, or null. The slot owns it afterwards.
 * @return @p value.
 */
TI_API csFImage* csFImageAssign(csFImage** slot, csFImage* value);

/**
 * @brief Reads the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API float csFImageCGet(const csFImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y). No check of the coordinates: outside the region (or a window) it writes outside it.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API float csFImageCPut(csFImage* image, int x, int y, float value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csFImage* csFImageCVirt(csFImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csFImage* csFImageCleanPixels(csFImage* image);

/**
 * @brief The transform from client to image coordinates of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the `coords` of the record's client data, or of ::csClientDataDefault when it has
 * none; read-only, not to be freed.
 */
TI_API const csFXform* csFImageClientCoords(const csFImage* image);

/**
 * @brief The client data of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none; read-only,
 * not to be freed.
 */
TI_API const csClientData* csFImageClientData(const csFImage* image);

/**
 * @brief The Z scale of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's Z scale, or 1 when it has no client data.
 */
TI_API float csFImageClientZScale(const csFImage* image);

/**
 * @brief Makes a second record for the same pixels, with a copy of the client data.
 *
 * The pixels are shared, never copied: the source (or its owner) must outlive the clone.
 * With a null target, a block is allocated: the record alone when @p clientData is given,
 * else the record followed by its own client data. The client data pointed to (given or
 * embedded) receives a copy of the source's (or of ::csClientDataDefault).
 * @param source the record cloned; must not be null.
 * @param target may be null (a new record is allocated; release it with csFImageFree); else the
 * caller's record that is filled in (never free it).
 * @param clientData may be null; else the client data the clone uses, which must outlive
 * it. With a target and no client data, the clone has none.
 * @return the clone, or null when memory can't be had.
 */
TI_API csFImage* csFImageClone(const csFImage* source, csFImage* target, csClientData* clientData);

/**
 * @brief Composes a transform into a record's client transform, in place: @p xform applied first.
 *
 * Records that share the client data (a window and its source) all see the change.
 * @param image the record; must not be null.
 * @param xform the transform applied before the record's; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is changed).
 */
TI_API const csFXform* csFImageComposeClientCoords(csFImage* image, const csFXform* xform);

/**
 * @brief Multiplies a record's Z scale by @p z.
 *
 * @param image the record; must not be null.
 * @param z the factor.
 * @return the new Z scale, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csFImageComposeClientZScale(csFImage* image, float z);

/**
 * @brief Copies the pixels two records have in common, by coordinates, and the client data.
 *
 * Pixel (x, y) of the target receives pixel (x, y) of the source, for every (x, y) in both
 * regions; nothing is shifted to line the regions up. Target pixels outside the common
 * region keep their values, and the target's fields are unchanged. If the target has
 * client data, it receives a copy of the source's (or of ::csClientDataDefault), also
 * when the regions do not meet.
 * @param source the record read; must not be null.
 * @param target may be null: a new record of the source's region with its own pixels is
 * made as by csFImageCreateReg (release it with csFImageFree).
 * @return the target.
 */
TI_API csFImage* csFImageCopy(const csFImage* source, csFImage* target);

/**
 * @brief Creates a record of width x height pixels with its own pixels, at image coordinates (0, 0).
 *
 * One block holds the record, its client data (a copy of ::csClientDataDefault) and the
 * pixel rows; the first row starts on a 16-byte boundary, rows are padded to a multiple of
 * 8 bytes. The pixels are not initialised.
 * @param width width in pixels, 0 or more (not checked).
 * @param height height in pixels, 0 or more (not checked).
 * @return the new record, released with csFImageFree; null when memory can't be had.
 */
TI_API csFImage* csFImageCreate(int width, int height);

/**
 * @brief Creates a record with its own pixels for a region: csFImageCreate with the region's size, then csFImageMoveTo its corner.
 *
 * The pixels are not initialised.
 * @param region the region of the new record; must not be null.
 * @return the new record, released with csFImageFree; null when memory can't be had.
 */
TI_API csFImage* csFImageCreateReg(const csIRegion* region);

/**
 * @brief Reads the pixel at (x, y): the same operation as csFImageCGet. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API float csFImageFGet(const csFImage* image, int x, int y);

/**
 * @brief The address of the pixel at (x, y): the same operation as csFImagePixAddr. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API float* csFImageFPixAddr(const csFImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y): the same operation as csFImageCPut. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API float csFImageFPut(csFImage* image, int x, int y, float value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csFImage* csFImageFlush(csFImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csFImage* csFImageFlushPixels(csFImage* image);

/**
 * @brief Releases a record the module allocated, with what its block holds.
 *
 * For a record made by Create, CreateReg or SetSize that includes its client data and
 * pixels; for one allocated by Make, Clone or Window only the record (and its embedded
 * client data). Never pass a record that was the caller's target of Make, Clone or Window,
 * a record filled by a bridge, or a null record constant.
 * @param image the record, or null (nothing is released).
 * @return the system library's result of the release.
 */
TI_API int csFImageFree(csFImage* image);

/**
 * @brief The x of the region's centre: x0 + width / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre x.
 */
TI_API int csFImageGetCenterX(const csFImage* image);

/**
 * @brief The y of the region's centre: y0 + height / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre y.
 */
TI_API int csFImageGetCenterY(const csFImage* image);

/**
 * @brief The height of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's height.
 */
TI_API int csFImageHeight(const csFImage* image);

/**
 * @brief The address of the first pixel of the region, at (x0, y0).
 *
 * @param image the record; must not be null.
 * @return originAddr + y0 * pitch + x0 * sizeof(pixel).
 */
TI_API float* csFImageLowAddr(const csFImage* image);

/**
 * @brief Makes a record over pixel memory of the caller's. The pixels are not released by the module.
 *
 * Pixel (0, 0) is the first pixel of the memory; the region is (0, 0, width, height).
 * @param width width in pixels (not checked).
 * @param height height in pixels (not checked).
 * @param pitch bytes from one row to the next, used as it is.
 * @param pixels the first pixel; the memory must outlive the record.
 * @param target may be null: a record with its own client data (a copy of
 * ::csClientDataDefault) is allocated, released with csFImageFree (which leaves the pixels).
 * Else the caller's record, filled in with no client data; never free it.
 * @return the record, or null when memory can't be had.
 */
TI_API csFImage* csFImageMake(int width, int height, int pitch, float* pixels, csFImage* target);

/**
 * @brief Shifts the region by (dx, dy) without moving the pixels in memory.
 *
 * Every pixel keeps its address and gets coordinates (x + dx, y + dy); the client data is not
 * touched.
 * @param image the record; must not be null.
 * @param dx the shift in x.
 * @param dy the shift in y.
 * @return @p image.
 */
TI_API csFImage* csFImageMoveBy(csFImage* image, int dx, int dy);

/**
 * @brief Gives the region's first pixel the coordinates (x, y) without moving the pixels in memory.
 *
 * The region keeps its size; the client data is not touched, so the pixels move in client
 * coordinates (see csFImageSetOrigin for the other way).
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csFImage* csFImageMoveTo(csFImage* image, int x, int y);

/**
 * @brief Puts the region's centre at (cx, cy): csFImageMoveTo (cx - width / 2, cy - height / 2).
 *
 * @param image the record; must not be null.
 * @param cx the new centre x.
 * @param cy the new centre y.
 * @return @p image.
 */
TI_API csFImage* csFImageMoveToCenter(csFImage* image, int cx, int cy);

/**
 * @brief Puts the region's first pixel (not its centre) at the centre of @p roi.
 *
 * csFImageMoveTo (roi x0 + roi width / 2, roi y0 + roi height / 2); the record's own size plays no part.
 * @param image the record; must not be null.
 * @param roi the rectangle whose centre is used; must not be null.
 * @return @p image.
 */
TI_API csFImage* csFImageMoveToRoi(csFImage* image, const csIRegion* roi);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csFImage* csFImagePVirt(csFImage* image);

/**
 * @brief The pitch of a record, in bytes.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return bytes from the start of one row to the start of the next.
 */
TI_API int csFImagePitch(const csFImage* image);

/**
 * @brief The address of the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API float* csFImagePixAddr(const csFImage* image, int x, int y);

/**
 * @brief The record's own region.
 *
 * @param image the record; must not be null.
 * @return the address of the record's `region` field (changing it changes the record).
 */
TI_API csIRegion* csFImageRegion(csFImage* image);

/**
 * @brief Sets every pixel of the region to @p value. Pixels outside the region and row padding are not written.
 *
 * @param image the record; must not be null.
 * @param value the value.
 * @return @p image.
 */
TI_API csFImage* csFImageSet(csFImage* image, float value);

/**
 * @brief Replaces the client transform of a record; the Z scale stays.
 *
 * @param image the record; must not be null.
 * @param coords the six floats copied in; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is stored).
 */
TI_API const csFXform* csFImageSetClientCoords(csFImage* image, const csFXform* coords);

/**
 * @brief Replaces the client data of a record (all seven floats).
 *
 * @param image the record; must not be null.
 * @param data the client data copied in; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none (then nothing
 * is stored).
 */
TI_API const csClientData* csFImageSetClientData(csFImage* image, const csClientData* data);

/**
 * @brief Replaces the Z scale of a record.
 *
 * @param image the record; must not be null.
 * @param z the new Z scale.
 * @return @p z, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csFImageSetClientZScale(csFImage* image, float z);

/**
 * @brief Gives the region's first pixel the coordinates (x, y), like csFImageMoveTo, keeping every pixel's client coordinates.
 *
 * The translation is composed into the record's client transform (shared with its windows
 * and its source); a record without client data only moves.
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csFImage* csFImageSetOrigin(csFImage* image, int x, int y);

/**
 * @brief Makes image coordinates (0, 0) the region's centre: csFImageSetOrigin (-(width / 2), -(height / 2)).
 *
 * @param image the record; must not be null.
 * @return @p image.
 */
TI_API csFImage* csFImageSetOriginCenter(csFImage* image);

/**
 * @brief Sets every pixel of the region that lies outside the rectangle @p inside to @p value.
 *
 * Pixels inside the rectangle and outside the region are not written; the record's fields
 * are unchanged. The rectangle may reach beyond the region or miss it; one with a negative
 * width or height holds no pixel, so the whole region is set.
 * @param image the record; must not be null.
 * @param inside the rectangle left unchanged, in image coordinates; must not be null.
 * @param value the value, stored as its bits (no conversion).
 * @return @p image.
 */
TI_API csFImage* csFImageSetOutsideReg(csFImage* image, const csIRegion* inside, float value);

/**
 * @brief Makes the record in a slot width x height pixels.
 *
 * If the slot's record already has that size it is returned unchanged (pixels and position
 * too). Otherwise the slot's record is released as by csFImageFree and replaced by a new record of
 * csFImageCreate (width, height); pixel values are never carried over.
 * @param slot the slot; must not be null. It may hold null.
 * @param width width in pixels.
 * @param height height in pixels.
 * @return the slot's record; null when memory can't be had (the slot holds null then).
 */
TI_API csFImage* csFImageSetSize(csFImage** slot, int width, int height);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csFImage* csFImageVirt(csFImage* image);

/**
 * @brief The width of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's width.
 */
TI_API int csFImageWidth(const csFImage* image);

/**
 * @brief Makes a record for the part of a source's pixels under a region.
 *
 * The window's region is the source's intersected with @p region (it may be empty); the
 * window shares the source's pixels and its client data itself (a change through either is
 * seen by both). The source must outlive the window.
 * @param source the record; must not be null.
 * @param target may be null: a record is allocated, released with csFImageFree (which leaves the
 * pixels). Else the caller's record, filled in; never free it.
 * @param region the region wanted, in image coordinates; must not be null.
 * @return the window, or null when memory can't be had.
 */
TI_API csFImage* csFImageWindow(const csFImage* source, csFImage* target, const csIRegion* region);

/**
 * @brief Tells whether (x, y) lies in the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @param x image x.
 * @param y image y.
 * @return non-zero when (x, y) lies in the region, else 0.
 */
TI_API int csFImageWithin(const csFImage* image, int x, int y);

/**
 * @brief The x of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's x0.
 */
TI_API int csFImageX0(const csFImage* image);

/**
 * @brief The y of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's y0.
 */
TI_API int csFImageY0(const csFImage* image);

/**
 * @brief Reads the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @return the pixel value, or 0 (no memory read) when (x, y) lies outside the region.
 */
TI_API float csFImageZGet(const csFImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @param value the value stored as it is.
 * @return @p value, also when nothing was written.
 */
TI_API float csFImageZPut(csFImage* image, int x, int y, float value);

/** @} */

/* ======== csUSImage: uint16_t pixels ======== */

/**
 * @name csUSImage: uint16_t pixels
 * @{
 */
/**
 * @brief The null csUSImage: the type's descriptor, every other field zero. Copy it
 * into a record of your own for a valid record without pixels; never free it.
 */
TI_API extern const csUSImage csUSImageNull;

/**
 * @brief Replaces the record held in a slot, releasing the old one.
 *
 * If the record in the slot is not @p value, it is released as by csUSImageFree (null included);
 * then the slot receives @p value. Assigning the record the slot holds releases nothing.
 * @param slot the slot; must not be null.
 * @param value the new record, or null. The slot owns it afterwards.
 * @return @p value.
 */
TI_API csUSImage* csUSImageAssign(csUSImage** slot, csUSImage* value);

/**
 * @brief Reads the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API uint16_t csUSImageCGet(const csUSImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y). No check of the coordinates: outside the region (or a window) it writes outside it.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API uint16_t csUSImageCPut(csUSImage* image, int x, int y, uint16_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csUSImage* csUSImageCVirt(csUSImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csUSImage* csUSImageCleanPixels(csUSImage* image);

/**
 * @brief The transform from client to image coordinates of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the `coords` of the record's client data, or of ::csClientDataDefault when it has
 * none; read-only, not to be freed.
 */
TI_API const csFXform* csUSImageClientCoords(const csUSImage* image);

/**
 * @brief The client data of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none; read-only,
 * not to be freed.
 */
TI_API const csClientData* csUSImageClientData(const csUSImage* image);

/**
 * @brief The Z scale of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's Z scale, or 1 when it has no client data.
 */
TI_API float csUSImageClientZScale(const csUSImage* image);

/**
 * @brief Makes a second record for the same pixels, with a copy of the client data.
 *
 * The pixels are shared, never copied: the source (or its owner) must outlive the clone.
 * With a null target, a block is allocated: the record alone when @p clientData is given,
 * else the record followed by its own client data. The client data pointed to (given or
 * embedded) receives a copy of the source's (or of ::csClientDataDefault).
 * @param source the record cloned; must not be null.
 * @param target may be null (a new record is allocated; release it with csUSImageFree); else the
 * caller's record that is filled in (never free it).
 * @param clientData may be null; else the client data the clone uses, which must outlive
 * it. With a target and no client data, the clone has none.
 * @return the clone, or null when memory can't be had.
 */
TI_API csUSImage* csUSImageClone(const csUSImage* source, csUSImage* target, csClientData* clientData);

/**
 * @brief Composes a transform into a record's client transform, in place: @p xform applied first.
 *
 * Records that share the client data (a window and its source) all see the change.
 * @param image the record; must not be null.
 * @param xform the transform applied before the record's; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is changed).
 */
TI_API const csFXform* csUSImageComposeClientCoords(csUSImage* image, const csFXform* xform);

/**
 * @brief Multiplies a record's Z scale by @p z.
 *
 * @param image the record; must not be null.
 * @param z the factor.
 * @return the new Z scale, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csUSImageComposeClientZScale(csUSImage* image, float z);

/**
 * @brief Copies the pixels two records have in common, by coordinates, and the client data.
 *
 * Pixel (x, y) of the target receives pixel (x, y) of the source, for every (x, y) in both
 * regions; nothing is shifted to line the regions up. Target pixels outside the common
 * region keep their values, and the target's fields are unchanged. If the target has
 * client data, it receives a copy of the source's (or of ::csClientDataDefault), also
 * when the regions do not meet.
 * @param source the record read; must not be null.
 * @param target may be null: a new record of the source's region with its own pixels is
 * made as by csUSImageCreateReg (release it with csUSImageFree).
 * @return the target.
 */
TI_API csUSImage* csUSImageCopy(const csUSImage* source, csUSImage* target);

/**
 * @brief Creates a record of width x height pixels with its own pixels, at image coordinates (0, 0).
 *
 * One block holds the record, its client data (a copy of ::csClientDataDefault) and the
 * pixel rows; the first row starts on a 16-byte boundary, rows are padded to a multiple of
 * 8 bytes. The pixels are not initialised.
 * @param width width in pixels, 0 or more (not checked).
 * @param height height in pixels, 0 or more (not checked).
 * @return the new record, released with csUSImageFree; null when memory can't be had.
 */
TI_API csUSImage* csUSImageCreate(int width, int height);

/**
 * @brief Creates a record with its own pixels for a region: csUSImageCreate with the region's size, then csUSImageMoveTo its corner.
 *
 * The pixels are not initialised.
 * @param region the region of the new record; must not be null.
 * @return the new record, released with csUSImageFree; null when memory can't be had.
 */
TI_API csUSImage* csUSImageCreateReg(const csIRegion* region);

/**
 * @brief Reads the pixel at (x, y): the same operation as csUSImageCGet. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API uint16_t csUSImageFGet(const csUSImage* image, int x, int y);

/**
 * @brief The address of the pixel at (x, y): the same operation as csUSImagePixAddr. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API uint16_t* csUSImageFPixAddr(const csUSImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y): the same operation as csUSImageCPut. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API uint16_t csUSImageFPut(csUSImage* image, int x, int y, uint16_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csUSImage* csUSImageFlush(csUSImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csUSImage* csUSImageFlushPixels(csUSImage* image);

/**
 * @brief Releases a record the module allocated, with what its block holds.
 *
 * For a record made by Create, CreateReg or SetSize that includes its client data and
 * pixels; for one allocated by Make, Clone or Window only the record (and its embedded
 * client data). Never pass a record that was the caller's target of Make, Clone or Window,
 * a record filled by a bridge, or a null record constant.
 * @param image the record, or null (nothing is released).
 * @return the system library's result of the release.
 */
TI_API int csUSImageFree(csUSImage* image);

/**
 * @brief The x of the region's centre: x0 + width / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre x.
 */
TI_API int csUSImageGetCenterX(const csUSImage* image);

/**
 * @brief The y of the region's centre: y0 + height / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre y.
 */
TI_API int csUSImageGetCenterY(const csUSImage* image);

/**
 * @brief The height of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's height.
 */
TI_API int csUSImageHeight(const csUSImage* image);

/**
 * @brief The address of the first pixel of the region, at (x0, y0).
 *
 * @param image the record; must not be null.
 * @return originAddr + y0 * pitch + x0 * sizeof(pixel).
 */
TI_API uint16_t* csUSImageLowAddr(const csUSImage* image);

/**
 * @brief Makes a record over pixel memory of the caller's. The pixels are not released by the module.
 *
 * Pixel (0, 0) is the first pixel of the memory; the region is (0, 0, width, height).
 * @param width width in pixels (not checked).
 * @param height height in pixels (not checked).
 * @param pitch bytes from one row to the next, used as it is.
 * @param pixels the first pixel; the memory must outlive the record.
 * @param target may be null: a record with its own client data (a copy of
 * ::csClientDataDefault) is allocated, released with csUSImageFree (which leaves the pixels).
 * Else the caller's record, filled in with no client data; never free it.
 * @return the record, or null when memory can't be had.
 */
TI_API csUSImage* csUSImageMake(int width, int height, int pitch, uint16_t* pixels, csUSImage* target);

/**
 * @brief Shifts the region by (dx, dy) without moving the pixels in memory.
 *
 * Every pixel keeps its address and gets coordinates (x + dx, y + dy); the client data is not
 * touched.
 * @param image the record; must not be null.
 * @param dx the shift in x.
 * @param dy the shift in y.
 * @return @p image.
 */
TI_API csUSImage* csUSImageMoveBy(csUSImage* image, int dx, int dy);

/**
 * @brief Gives the region's first pixel the coordinates (x, y) without moving the pixels in memory.
 *
 * The region keeps its size; the client data is not touched, so the pixels move in client
 * coordinates (see csUSImageSetOrigin for the other way).
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csUSImage* csUSImageMoveTo(csUSImage* image, int x, int y);

/**
 * @brief Puts the region's centre at (cx, cy): csUSImageMoveTo (cx - width / 2, cy - height / 2).
 *
 * @param image the record; must not be null.
 * @param cx the new centre x.
 * @param cy the new centre y.
 * @return @p image.
 */
TI_API csUSImage* csUSImageMoveToCenter(csUSImage* image, int cx, int cy);

/**
 * @brief Puts the region's first pixel (not its centre) at the centre of @p roi.
 *
 * csUSImageMoveTo (roi x0 + roi width / 2, roi y0 + roi height / 2); the record's own size plays no part.
 * @param image the record; must not be null.
 * @param roi the rectangle whose centre is used; must not be null.
 * @return @p image.
 */
TI_API csUSImage* csUSImageMoveToRoi(csUSImage* image, const csIRegion* roi);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csUSImage* csUSImagePVirt(csUSImage* image);

/**
 * @brief The pitch of a record, in bytes.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return bytes from the start of one row to the start of the next.
 */
TI_API int csUSImagePitch(const csUSImage* image);

/**
 * @brief The address of the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API uint16_t* csUSImagePixAddr(const csUSImage* image, int x, int y);

/**
 * @brief The record's own region.
 *
 * @param image the record; must not be null.
 * @return the address of the record's `region` field (changing it changes the record).
 */
TI_API csIRegion* csUSImageRegion(csUSImage* image);

/**
 * @brief Sets every pixel of the region to @p value. Pixels outside the region and row padding are not written.
 *
 * @param image the record; must not be null.
 * @param value the value.
 * @return @p image.
 */
TI_API csUSImage* csUSImageSet(csUSImage* image, uint16_t value);

/**
 * @brief Replaces the client transform of a record; the Z scale stays.
 *
 * @param image the record; must not be null.
 * @param coords the six floats copied in; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is stored).
 */
TI_API const csFXform* csUSImageSetClientCoords(csUSImage* image, const csFXform* coords);

/**
 * @brief Replaces the client data of a record (all seven floats).
 *
 * @param image the record; must not be null.
 * @param data the client data copied in; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none (then nothing
 * is stored).
 */
TI_API const csClientData* csUSImageSetClientData(csUSImage* image, const csClientData* data);

/**
 * @brief Replaces the Z scale of a record.
 *
 * @param image the record; must not be null.
 * @param z the new Z scale.
 * @return @p z, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csUSImageSetClientZScale(csUSImage* image, float z);

/**
 * @brief Gives the region's first pixel the coordinates (x, y), like csUSImageMoveTo, keeping every pixel's client coordinates.
 *
 * The translation is composed into the record's client transform (shared with its windows
 * and its source); a record without client data only moves.
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csUSImage* csUSImageSetOrigin(csUSImage* image, int x, int y);

/**
 * @brief Makes image coordinates (0, 0) the region's centre: csUSImageSetOrigin (-(width / 2), -(height / 2)).
 *
 * @param image the record; must not be null.
 * @return @p image.
 */
TI_API csUSImage* csUSImageSetOriginCenter(csUSImage* image);

/**
 * @brief Sets every pixel of the region that lies outside the rectangle @p inside to @p value.
 *
 * Pixels inside the rectangle and outside the region are not written; the record's fields
 * are unchanged. The rectangle may reach beyond the region or miss it; one with a negative
 * width or height holds no pixel, so the whole region is set.
 * @param image the record; must not be null.
 * @param inside the rectangle left unchanged, in image coordinates; must not be null.
 * @param value the value, stored as its bits (no conversion).
 * @return @p image.
 */
TI_API csUSImage* csUSImageSetOutsideReg(csUSImage* image, const csIRegion* inside, uint16_t value);

/**
 * @brief Makes the record in a slot width x height pixels.
 *
 * If the slot's record already has that size it is returned unchanged (pixels and position
 * too). Otherwise the slot's record is released as by csUSImageFree and replaced by a new record of
 * csUSImageCreate (width, height); pixel values are never carried over.
 * @param slot the slot; must not be null. It may hold null.
 * @param width width in pixels.
 * @param height height in pixels.
 * @return the slot's record; null when memory can't be had (the slot holds null then).
 */
TI_API csUSImage* csUSImageSetSize(csUSImage** slot, int width, int height);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csUSImage* csUSImageVirt(csUSImage* image);

/**
 * @brief The width of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's width.
 */
TI_API int csUSImageWidth(const csUSImage* image);

/**
 * @brief Makes a record for the part of a source's pixels under a region.
 *
 * The window's region is the source's intersected with @p region (it may be empty); the
 * window shares the source's pixels and its client data itself (a change through either is
 * seen by both). The source must outlive the window.
 * @param source the record; must not be null.
 * @param target may be null: a record is allocated, released with csUSImageFree (which leaves the
 * pixels). Else the caller's record, filled in; never free it.
 * @param region the region wanted, in image coordinates; must not be null.
 * @return the window, or null when memory can't be had.
 */
TI_API csUSImage* csUSImageWindow(const csUSImage* source, csUSImage* target, const csIRegion* region);

/**
 * @brief Tells whether (x, y) lies in the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @param x image x.
 * @param y image y.
 * @return non-zero when (x, y) lies in the region, else 0.
 */
TI_API int csUSImageWithin(const csUSImage* image, int x, int y);

/**
 * @brief The x of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's x0.
 */
TI_API int csUSImageX0(const csUSImage* image);

/**
 * @brief The y of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's y0.
 */
TI_API int csUSImageY0(const csUSImage* image);

/**
 * @brief Reads the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @return the pixel value, or 0 (no memory read) when (x, y) lies outside the region.
 */
TI_API uint16_t csUSImageZGet(const csUSImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @param value the value stored as it is.
 * @return @p value, also when nothing was written.
 */
TI_API uint16_t csUSImageZPut(csUSImage* image, int x, int y, uint16_t value);

/** @} */

/* ======== csULImage: uint32_t pixels ======== */

/**
 * @name csULImage: uint32_t pixels
 * @{
 */
/**
 * @brief The null csULImage: the type's descriptor, every other field zero. Copy it
 * into a record of your own for a valid record without pixels; never free it.
 */
TI_API extern const csULImage csULImageNull;

/**
 * @brief Replaces the record held in a slot, releasing the old one.
 *
 * If the record in the slot is not @p value, it is released as by csULImageFree (null included);
 * then the slot receives @p value. Assigning the record the slot holds releases nothing.
 * @param slot the slot; must not be null.
 * @param value the new record, or null. The slot owns it afterwards.
 * @return @p value.
 */
TI_API csULImage* csULImageAssign(csULImage** slot, csULImage* value);

/**
 * @brief Reads the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API uint32_t csULImageCGet(const csULImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y). No check of the coordinates: outside the region (or a window) it writes outside it.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API uint32_t csULImageCPut(csULImage* image, int x, int y, uint32_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csULImage* csULImageCVirt(csULImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csULImage* csULImageCleanPixels(csULImage* image);

/**
 * @brief The transform from client to image coordinates of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the `coords` of the record's client data, or of ::csClientDataDefault when it has
 * none; read-only, not to be freed.
 */
TI_API const csFXform* csULImageClientCoords(const csULImage* image);

/**
 * @brief The client data of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none; read-only,
 * not to be freed.
 */
TI_API const csClientData* csULImageClientData(const csULImage* image);

/**
 * @brief The Z scale of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's Z scale, or 1 when it has no client data.
 */
TI_API float csULImageClientZScale(const csULImage* image);

/**
 * @brief Makes a second record for the same pixels, with a copy of the client data.
 *
 * The pixels are shared, never copied: the source (or its owner) must outlive the clone.
 * With a null target, a block is allocated: the record alone when @p clientData is given,
 * else the record followed by its own client data. The client data pointed to (given or
 * embedded) receives a copy of the source's (or of ::csClientDataDefault).
 * @param source the record cloned; must not be null.
 * @param target may be null (a new record is allocated; release it with csULImageFree); else the
 * caller's record that is filled in (never free it).
 * @param clientData may be null; else the client data the clone uses, which must outlive
 * it. With a target and no client data, the clone has none.
 * @return the clone, or null when memory can't be had.
 */
TI_API csULImage* csULImageClone(const csULImage* source, csULImage* target, csClientData* clientData);

/**
 * @brief Composes a transform into a record's client transform, in place: @p xform applied first.
 *
 * Records that share the client data (a window and its source) all see the change.
 * @param image the record; must not be null.
 * @param xform the transform applied before the record's; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is changed).
 */
TI_API const csFXform* csULImageComposeClientCoords(csULImage* image, const csFXform* xform);

/**
 * @brief Multiplies a record's Z scale by @p z.
 *
 * @param image the record; must not be null.
 * @param z the factor.
 * @return the new Z scale, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csULImageComposeClientZScale(csULImage* image, float z);

/**
 * @brief Copies the pixels two records have in common, by coordinates, and the client data.
 *
 * Pixel (x, y) of the target receives pixel (x, y) of the source, for every (x, y) in both
 * regions; nothing is shifted to line the regions up. Target pixels outside the common
 * region keep their values, and the target's fields are unchanged. If the target has
 * client data, it receives a copy of the source's (or of ::csClientDataDefault), also
 * when the regions do not meet.
 * @param source the record read; must not be null.
 * @param target may be null: a new record of the source's region with its own pixels is
 * made as by csULImageCreateReg (release it with csULImageFree).
 * @return the target.
 */
TI_API csULImage* csULImageCopy(const csULImage* source, csULImage* target);

/**
 * @brief Creates a record of width x height pixels with its own pixels, at image coordinates (0, 0).
 *
 * One block holds the record, its client data (a copy of ::csClientDataDefault) and the
 * pixel rows; the first row starts on a 16-byte boundary, rows are padded to a multiple of
 * 8 bytes. The pixels are not initialised.
 * @param width width in pixels, 0 or more (not checked).
 * @param height height in pixels, 0 or more (not checked).
 * @return the new record, released with csULImageFree; null when memory can't be had.
 */
TI_API csULImage* csULImageCreate(int width, int height);

/**
 * @brief Creates a record with its own pixels for a region: csULImageCreate with the region's size, then csULImageMoveTo its corner.
 *
 * The pixels are not initialised.
 * @param region the region of the new record; must not be null.
 * @return the new record, released with csULImageFree; null when memory can't be had.
 */
TI_API csULImage* csULImageCreateReg(const csIRegion* region);

/**
 * @brief Reads the pixel at (x, y): the same operation as csULImageCGet. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel value.
 */
TI_API uint32_t csULImageFGet(const csULImage* image, int x, int y);

/**
 * @brief The address of the pixel at (x, y): the same operation as csULImagePixAddr. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API uint32_t* csULImageFPixAddr(const csULImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y): the same operation as csULImageCPut. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value the value stored as it is.
 * @return @p value.
 */
TI_API uint32_t csULImageFPut(csULImage* image, int x, int y, uint32_t value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csULImage* csULImageFlush(csULImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csULImage* csULImageFlushPixels(csULImage* image);

/**
 * @brief Releases a record the module allocated, with what its block holds.
 *
 * For a record made by Create, CreateReg or SetSize that includes its client data and
 * pixels; for one allocated by Make, Clone or Window only the record (and its embedded
 * client data). Never pass a record that was the caller's target of Make, Clone or Window,
 * a record filled by a bridge, or a null record constant.
 * @param image the record, or null (nothing is released).
 * @return the system library's result of the release.
 */
TI_API int csULImageFree(csULImage* image);

/**
 * @brief The x of the region's centre: x0 + width / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre x.
 */
TI_API int csULImageGetCenterX(const csULImage* image);

/**
 * @brief The y of the region's centre: y0 + height / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre y.
 */
TI_API int csULImageGetCenterY(const csULImage* image);

/**
 * @brief The height of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's height.
 */
TI_API int csULImageHeight(const csULImage* image);

/**
 * @brief The address of the first pixel of the region, at (x0, y0).
 *
 * @param image the record; must not be null.
 * @return originAddr + y0 * pitch + x0 * sizeof(pixel).
 */
TI_API uint32_t* csULImageLowAddr(const csULImage* image);

/**
 * @brief Makes a record over pixel memory of the caller's. The pixels are not released by the module.
 *
 * Pixel (0, 0) is the first pixel of the memory; the region is (0, 0, width, height).
 * @param width width in pixels (not checked).
 * @param height height in pixels (not checked).
 * @param pitch bytes from one row to the next, used as it is.
 * @param pixels the first pixel; the memory must outlive the record.
 * @param target may be null: a record with its own client data (a copy of
 * ::csClientDataDefault) is allocated, released with csULImageFree (which leaves the pixels).
 * Else the caller's record, filled in with no client data; never free it.
 * @return the record, or null when memory can't be had.
 */
TI_API csULImage* csULImageMake(int width, int height, int pitch, uint32_t* pixels, csULImage* target);

/**
 * @brief Shifts the region by (dx, dy) without moving the pixels in memory.
 *
 * Every pixel keeps its address and gets coordinates (x + dx, y + dy); the client data is not
 * touched.
 * @param image the record; must not be null.
 * @param dx the shift in x.
 * @param dy the shift in y.
 * @return @p image.
 */
TI_API csULImage* csULImageMoveBy(csULImage* image, int dx, int dy);

/**
 * @brief Gives the region's first pixel the coordinates (x, y) without moving the pixels in memory.
 *
 * The region keeps its size; the client data is not touched, so the pixels move in client
 * coordinates (see csULImageSetOrigin for the other way).
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csULImage* csULImageMoveTo(csULImage* image, int x, int y);

/**
 * @brief Puts the region's centre at (cx, cy): csULImageMoveTo (cx - width / 2, cy - height / 2).
 *
 * @param image the record; must not be null.
 * @param cx the new centre x.
 * @param cy the new centre y.
 * @return @p image.
 */
TI_API csULImage* csULImageMoveToCenter(csULImage* image, int cx, int cy);

/**
 * @brief Puts the region's first pixel (not its centre) at the centre of @p roi.
 *
 * csULImageMoveTo (roi x0 + roi width / 2, roi y0 + roi height / 2); the record's own size plays no part.
 * @param image the record; must not be null.
 * @param roi the rectangle whose centre is used; must not be null.
 * @return @p image.
 */
TI_API csULImage* csULImageMoveToRoi(csULImage* image, const csIRegion* roi);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csULImage* csULImagePVirt(csULImage* image);

/**
 * @brief The pitch of a record, in bytes.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return bytes from the start of one row to the start of the next.
 */
TI_API int csULImagePitch(const csULImage* image);

/**
 * @brief The address of the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return originAddr + y * pitch + x * sizeof(pixel).
 */
TI_API uint32_t* csULImagePixAddr(const csULImage* image, int x, int y);

/**
 * @brief The record's own region.
 *
 * @param image the record; must not be null.
 * @return the address of the record's `region` field (changing it changes the record).
 */
TI_API csIRegion* csULImageRegion(csULImage* image);

/**
 * @brief Sets every pixel of the region to @p value. Pixels outside the region and row padding are not written.
 *
 * @param image the record; must not be null.
 * @param value the value.
 * @return @p image.
 */
TI_API csULImage* csULImageSet(csULImage* image, uint32_t value);

/**
 * @brief Replaces the client transform of a record; the Z scale stays.
 *
 * @param image the record; must not be null.
 * @param coords the six floats copied in; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is stored).
 */
TI_API const csFXform* csULImageSetClientCoords(csULImage* image, const csFXform* coords);

/**
 * @brief Replaces the client data of a record (all seven floats).
 *
 * @param image the record; must not be null.
 * @param data the client data copied in; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none (then nothing
 * is stored).
 */
TI_API const csClientData* csULImageSetClientData(csULImage* image, const csClientData* data);

/**
 * @brief Replaces the Z scale of a record.
 *
 * @param image the record; must not be null.
 * @param z the new Z scale.
 * @return @p z, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csULImageSetClientZScale(csULImage* image, float z);

/**
 * @brief Gives the region's first pixel the coordinates (x, y), like csULImageMoveTo, keeping every pixel's client coordinates.
 *
 * The translation is composed into the record's client transform (shared with its windows
 * and its source); a record without client data only moves.
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csULImage* csULImageSetOrigin(csULImage* image, int x, int y);

/**
 * @brief Makes image coordinates (0, 0) the region's centre: csULImageSetOrigin (-(width / 2), -(height / 2)).
 *
 * @param image the record; must not be null.
 * @return @p image.
 */
TI_API csULImage* csULImageSetOriginCenter(csULImage* image);

/**
 * @brief Sets every pixel of the region that lies outside the rectangle @p inside to @p value.
 *
 * Pixels inside the rectangle and outside the region are not written; the record's fields
 * are unchanged. The rectangle may reach beyond the region or miss it; one with a negative
 * width or height holds no pixel, so the whole region is set.
 * @param image the record; must not be null.
 * @param inside the rectangle left unchanged, in image coordinates; must not be null.
 * @param value the value, stored as its bits (no conversion).
 * @return @p image.
 */
TI_API csULImage* csULImageSetOutsideReg(csULImage* image, const csIRegion* inside, uint32_t value);

/**
 * @brief Makes the record in a slot width x height pixels.
 *
 * If the slot's record already has that size it is returned unchanged (pixels and position
 * too). Otherwise the slot's record is released as by csULImageFree and replaced by a new record of
 * csULImageCreate (width, height); pixel values are never carried over.
 * @param slot the slot; must not be null. It may hold null.
 * @param width width in pixels.
 * @param height height in pixels.
 * @return the slot's record; null when memory can't be had (the slot holds null then).
 */
TI_API csULImage* csULImageSetSize(csULImage** slot, int width, int height);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csULImage* csULImageVirt(csULImage* image);

/**
 * @brief The width of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's width.
 */
TI_API int csULImageWidth(const csULImage* image);

/**
 * @brief Makes a record for the part of a source's pixels under a region.
 *
 * The window's region is the source's intersected with @p region (it may be empty); the
 * window shares the source's pixels and its client data itself (a change through either is
 * seen by both). The source must outlive the window.
 * @param source the record; must not be null.
 * @param target may be null: a record is allocated, released with csULImageFree (which leaves the
 * pixels). Else the caller's record, filled in; never free it.
 * @param region the region wanted, in image coordinates; must not be null.
 * @return the window, or null when memory can't be had.
 */
TI_API csULImage* csULImageWindow(const csULImage* source, csULImage* target, const csIRegion* region);

/**
 * @brief Tells whether (x, y) lies in the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @param x image x.
 * @param y image y.
 * @return non-zero when (x, y) lies in the region, else 0.
 */
TI_API int csULImageWithin(const csULImage* image, int x, int y);

/**
 * @brief The x of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's x0.
 */
TI_API int csULImageX0(const csULImage* image);

/**
 * @brief The y of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's y0.
 */
TI_API int csULImageY0(const csULImage* image);

/**
 * @brief Reads the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @return the pixel value, or 0 (no memory read) when (x, y) lies outside the region.
 */
TI_API uint32_t csULImageZGet(const csULImage* image, int x, int y);

/**
 * @brief Writes the pixel at (x, y) when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @param value the value stored as it is.
 * @return @p value, also when nothing was written.
 */
TI_API uint32_t csULImageZPut(csULImage* image, int x, int y, uint32_t value);

/** @} */

/* ======== csBImage: binary pixels ======== */

/**
 * @name csBImage: binary pixels
 * @{
 */
/**
 * @brief The null csBImage: the type's descriptor, every other field zero
 * (originBit 0). Copy it into a record of your own for a valid record without
 * pixels; never free it.
 */
TI_API extern const csBImage csBImageNull;

/**
 * @brief Replaces the record held in a slot, releasing the old one.
 *
 * If the record in the slot is not @p value, it is released as by csBImageFree (null included);
 * then the slot receives @p value. Assigning the record the slot holds releases nothing.
 * @param slot the slot; must not be null.
 * @param value the new record, or null. The slot owns it afterwards.
 * @return @p value.
 */
TI_API csBImage* csBImageAssign(csBImage** slot, csBImage* value);

/**
 * @brief Reads the pixel at (x, y), 0 or 1. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel, 0 or 1.
 */
TI_API int csBImageCGet(const csBImage* image, int x, int y);

/**
 * @brief Sets the pixel at (x, y) to 1 when value is not 0, else to 0. No check of the coordinates: outside the region it writes outside it.
 *
 * The byte is read and written back with its other seven bits unchanged, so threads
 * writing pixels of one byte must be serialised by the caller.
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value 0 clears the pixel, any other value sets it.
 * @return @p value as passed (not reduced to 0 or 1).
 */
TI_API int csBImageCPut(csBImage* image, int x, int y, int value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csBImage* csBImageCVirt(csBImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csBImage* csBImageCleanPixels(csBImage* image);

/**
 * @brief The transform from client to image coordinates of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the `coords` of the record's client data, or of ::csClientDataDefault when it has
 * none; read-only, not to be freed.
 */
TI_API const csFXform* csBImageClientCoords(const csBImage* image);

/**
 * @brief The client data of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none; read-only,
 * not to be freed.
 */
TI_API const csClientData* csBImageClientData(const csBImage* image);

/**
 * @brief The Z scale of a record.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the record's Z scale, or 1 when it has no client data.
 */
TI_API float csBImageClientZScale(const csBImage* image);

/**
 * @brief Makes a second record for the same pixels, with a copy of the client data.
 *
 * The pixels are shared, never copied: the source (or its owner) must outlive the clone.
 * With a null target, a block is allocated: the record alone when @p clientData is given,
 * else the record followed by its own client data. The client data pointed to (given or
 * embedded) receives a copy of the source's (or of ::csClientDataDefault).
 * @param source the record cloned; must not be null.
 * @param target may be null (a new record is allocated; release it with csBImageFree); else the
 * caller's record that is filled in (never free it).
 * @param clientData may be null; else the client data the clone uses, which must outlive
 * it. With a target and no client data, the clone has none.
 * @return the clone, or null when memory can't be had.
 */
TI_API csBImage* csBImageClone(const csBImage* source, csBImage* target, csClientData* clientData);

/**
 * @brief Composes a transform into a record's client transform, in place: @p xform applied first.
 *
 * Records that share the client data (a window and its source) all see the change.
 * @param image the record; must not be null.
 * @param xform the transform applied before the record's; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is changed).
 */
TI_API const csFXform* csBImageComposeClientCoords(csBImage* image, const csFXform* xform);

/**
 * @brief Multiplies a record's Z scale by @p z.
 *
 * @param image the record; must not be null.
 * @param z the factor.
 * @return the new Z scale, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csBImageComposeClientZScale(csBImage* image, float z);

/**
 * @brief Copies the pixels two records have in common, by coordinates, and the client data.
 *
 * Pixel (x, y) of the target receives pixel (x, y) of the source, for every (x, y) in both
 * regions; nothing is shifted to line the regions up. Target pixels outside the common
 * region keep their values, and the target's fields are unchanged. If the target has
 * client data, it receives a copy of the source's (or of ::csClientDataDefault), also
 * when the regions do not meet.
 * @param source the record read; must not be null.
 * @param target may be null: a new record of the source's region with its own pixels is
 * made as by csBImageCreateReg (release it with csBImageFree).
 * @return the target.
 */
TI_API csBImage* csBImageCopy(const csBImage* source, csBImage* target);

/**
 * @brief Creates a binary record of width x height pixels with its own pixels, at image coordinates (0, 0).
 *
 * One block holds the record, its client data (a copy of ::csClientDataDefault) and the
 * pixel rows, which start 120 bytes after the record. pitch is (width + 7) / 8 bytes;
 * originBit is 0. The pixels are not initialised.
 * @param width width in pixels, 0 or more (not checked).
 * @param height height in pixels, 0 or more (not checked).
 * @return the new record, released with csBImageFree; null when memory can't be had.
 */
TI_API csBImage* csBImageCreate(int width, int height);

/**
 * @brief Creates a record with its own pixels for a region: csBImageCreate with the region's size, then csBImageMoveTo its corner.
 *
 * The pixels are not initialised.
 * @param region the region of the new record; must not be null.
 * @return the new record, released with csBImageFree; null when memory can't be had.
 */
TI_API csBImage* csBImageCreateReg(const csIRegion* region);

/**
 * @brief Reads the pixel at (x, y), 0 or 1: the same operation as csBImageCGet. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel, 0 or 1.
 */
TI_API int csBImageFGet(const csBImage* image, int x, int y);

/**
 * @brief The bit address of the pixel at (x, y): the same operation as csBImagePixAddr. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return with b = originBit + x: the byte originAddr + y * pitch + floor(b / 8) and the bit b mod 8.
 */
TI_API csBitAddr csBImageFPixAddr(const csBImage* image, int x, int y);

/**
 * @brief Sets the pixel at (x, y) to 1 when value is not 0, else to 0: the same operation as csBImageCPut. No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @param value 0 clears the pixel, any other value sets it.
 * @return @p value as passed.
 */
TI_API int csBImageFPut(csBImage* image, int x, int y, int value);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csBImage* csBImageFlush(csBImage* image);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csBImage* csBImageFlushPixels(csBImage* image);

/**
 * @brief Releases a record the module allocated, with what its block holds.
 *
 * For a record made by Create, CreateReg or SetSize that includes its client data and
 * pixels; for one allocated by Make, Clone or Window only the record (and its embedded
 * client data). Never pass a record that was the caller's target of Make, Clone or Window,
 * a record filled by a bridge, or a null record constant.
 * @param image the record, or null (nothing is released).
 * @return the system library's result of the release.
 */
TI_API int csBImageFree(csBImage* image);

/**
 * @brief The x of the region's centre: x0 + width / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre x.
 */
TI_API int csBImageGetCenterX(const csBImage* image);

/**
 * @brief The y of the region's centre: y0 + height / 2, the division truncated.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the centre y.
 */
TI_API int csBImageGetCenterY(const csBImage* image);

/**
 * @brief The height of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's height.
 */
TI_API int csBImageHeight(const csBImage* image);

/**
 * @brief The bit address of the first pixel of the region, at (x0, y0).
 *
 * @param image the record; must not be null.
 * @return the bit address of (x0, y0) as csBImagePixAddr gives it.
 */
TI_API csBitAddr csBImageLowAddr(const csBImage* image);

/**
 * @brief Makes a binary record over pixel memory of the caller's. The pixels are not released by the module.
 *
 * Pixel (0, 0) is the given bit of the given byte; the bit number is stored as it is (any
 * value works in the addressing rule). The region is (0, 0, width, height).
 * @param width width in pixels (not checked).
 * @param height height in pixels (not checked).
 * @param pitch bytes from one row to the next, used as it is.
 * @param pixels the bit address of the first pixel; the memory must outlive the record.
 * @param target may be null: a record with its own client data (a copy of
 * ::csClientDataDefault) is allocated, released with csBImageFree (which leaves the pixels).
 * Else the caller's record, filled in with no client data; never free it.
 * @return the record, or null when memory can't be had.
 */
TI_API csBImage* csBImageMake(int width, int height, int pitch, csBitAddr pixels, csBImage* target);

/**
 * @brief Shifts the region by (dx, dy) without moving the pixels in memory.
 *
 * Every pixel keeps its address and gets coordinates (x + dx, y + dy); the client data is not
 * touched.
 * @param image the record; must not be null.
 * @param dx the shift in x.
 * @param dy the shift in y.
 * @return @p image.
 */
TI_API csBImage* csBImageMoveBy(csBImage* image, int dx, int dy);

/**
 * @brief Gives the region's first pixel the coordinates (x, y) without moving the pixels in memory.
 *
 * The region keeps its size; the client data is not touched, so the pixels move in client
 * coordinates (see csBImageSetOrigin for the other way).
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csBImage* csBImageMoveTo(csBImage* image, int x, int y);

/**
 * @brief Puts the region's centre at (cx, cy): csBImageMoveTo (cx - width / 2, cy - height / 2).
 *
 * @param image the record; must not be null.
 * @param cx the new centre x.
 * @param cy the new centre y.
 * @return @p image.
 */
TI_API csBImage* csBImageMoveToCenter(csBImage* image, int cx, int cy);

/**
 * @brief Puts the region's first pixel (not its centre) at the centre of @p roi.
 *
 * csBImageMoveTo (roi x0 + roi width / 2, roi y0 + roi height / 2); the record's own size plays no part.
 * @param image the record; must not be null.
 * @param roi the rectangle whose centre is used; must not be null.
 * @return @p image.
 */
TI_API csBImage* csBImageMoveToRoi(csBImage* image, const csIRegion* roi);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csBImage* csBImagePVirt(csBImage* image);

/**
 * @brief The pitch of a record, in bytes.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return bytes from the start of one row to the start of the next.
 */
TI_API int csBImagePitch(const csBImage* image);

/**
 * @brief The bit address of the pixel at (x, y). No check of the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return with b = originBit + x: the byte originAddr + y * pitch + floor(b / 8) and the bit b mod 8.
 */
TI_API csBitAddr csBImagePixAddr(const csBImage* image, int x, int y);

/**
 * @brief The record's own region.
 *
 * @param image the record; must not be null.
 * @return the address of the record's `region` field (changing it changes the record).
 */
TI_API csIRegion* csBImageRegion(csBImage* image);

/**
 * @brief Sets every pixel of the region to 1 when @p value is not 0, else to 0. No bit outside the region changes.
 *
 * @param image the record; must not be null.
 * @param value 0 clears the pixels, any other value sets them.
 * @return @p image.
 */
TI_API csBImage* csBImageSet(csBImage* image, int value);

/**
 * @brief Replaces the client transform of a record; the Z scale stays.
 *
 * @param image the record; must not be null.
 * @param coords the six floats copied in; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data (then
 * nothing is stored).
 */
TI_API const csFXform* csBImageSetClientCoords(csBImage* image, const csFXform* coords);

/**
 * @brief Replaces the client data of a record (all seven floats).
 *
 * @param image the record; must not be null.
 * @param data the client data copied in; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none (then nothing
 * is stored).
 */
TI_API const csClientData* csBImageSetClientData(csBImage* image, const csClientData* data);

/**
 * @brief Replaces the Z scale of a record.
 *
 * @param image the record; must not be null.
 * @param z the new Z scale.
 * @return @p z, or 1 when the record has no client data (then nothing is stored).
 */
TI_API float csBImageSetClientZScale(csBImage* image, float z);

/**
 * @brief Gives the region's first pixel the coordinates (x, y), like csBImageMoveTo, keeping every pixel's client coordinates.
 *
 * The translation is composed into the record's client transform (shared with its windows
 * and its source); a record without client data only moves.
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csBImage* csBImageSetOrigin(csBImage* image, int x, int y);

/**
 * @brief Makes image coordinates (0, 0) the region's centre: csBImageSetOrigin (-(width / 2), -(height / 2)).
 *
 * @param image the record; must not be null.
 * @return @p image.
 */
TI_API csBImage* csBImageSetOriginCenter(csBImage* image);

/**
 * @brief Makes the record in a slot width x height pixels.
 *
 * If the slot's record already has that size it is returned unchanged (pixels and position
 * too). Otherwise the slot's record is released as by csBImageFree and replaced by a new record of
 * csBImageCreate (width, height); pixel values are never carried over.
 * @param slot the slot; must not be null. It may hold null.
 * @param width width in pixels.
 * @param height height in pixels.
 * @return the slot's record; null when memory can't be had (the slot holds null then).
 */
TI_API csBImage* csBImageSetSize(csBImage** slot, int width, int height);

/**
 * @brief Does nothing.
 *
 * @param image the record.
 * @return @p image.
 */
TI_API csBImage* csBImageVirt(csBImage* image);

/**
 * @brief The width of the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's width.
 */
TI_API int csBImageWidth(const csBImage* image);

/**
 * @brief Makes a record for the part of a source's pixels under a region.
 *
 * The window's region is the source's intersected with @p region (it may be empty); the
 * window shares the source's pixels and its client data itself (a change through either is
 * seen by both). The source must outlive the window.
 * @param source the record; must not be null.
 * @param target may be null: a record is allocated, released with csBImageFree (which leaves the
 * pixels). Else the caller's record, filled in; never free it.
 * @param region the region wanted, in image coordinates; must not be null.
 * @return the window, or null when memory can't be had.
 */
TI_API csBImage* csBImageWindow(const csBImage* source, csBImage* target, const csIRegion* region);

/**
 * @brief Tells whether (x, y) lies in the region.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @param x image x.
 * @param y image y.
 * @return non-zero when (x, y) lies in the region, else 0.
 */
TI_API int csBImageWithin(const csBImage* image, int x, int y);

/**
 * @brief The x of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's x0.
 */
TI_API int csBImageX0(const csBImage* image);

/**
 * @brief The y of the region's first pixel.
 *
 * @param image the record (a null record constant works too); must not be null.
 * @return the region's y0.
 */
TI_API int csBImageY0(const csBImage* image);

/**
 * @brief Reads the pixel at (x, y), 0 or 1, when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @return the pixel, or 0 (no memory read) when (x, y) lies outside the region.
 */
TI_API int csBImageZGet(const csBImage* image, int x, int y);

/**
 * @brief Sets the pixel at (x, y) to 1 when value is not 0, else to 0, when it lies in the region. Checks the coordinates.
 *
 * @param image the record; must not be null.
 * @param x image x, any value.
 * @param y image y, any value.
 * @param value 0 clears the pixel, any other value sets it.
 * @return @p value as passed, also when nothing was written.
 */
TI_API int csBImageZPut(csBImage* image, int x, int y, int value);

/** @} */

/* ======== csVImage: the generic handle over a record of any type ======== */

/**
 * @name csVImage: the generic handle over a record of any type
 * @{
 */

/**
 * @brief Replaces the record held in a slot, releasing the old one through its own type.
 *
 * If the record in the slot is neither @p value nor null, it is released through the
 * `free` slot of its descriptor; then the slot receives @p value.
 * @param slot the slot; must not be null.
 * @param value the new record, or null. The slot owns it afterwards.
 * @return @p value.
 */
TI_API csVImage* csVImageAssign(csVImage** slot, csVImage* value);

/**
 * @brief Reads the pixel at (x, y) as an int, through the record's type. No check of the coordinates.
 *
 * Conversions: 8 and 16-bit unsigned zero-extended, 16-bit signed sign-extended, 32-bit
 * unsigned as its bit pattern, float truncated toward zero, binary 0 or 1. A float outside
 * the int range saturates: INT_MAX from 2^31 up (+infinity included), INT_MIN below -2^31
 * (-infinity included), 0 for NaN.
 * @param image the record; must not be null.
 * @param x image x, which must lie in the region (not checked).
 * @param y image y, which must lie in the region (not checked).
 * @return the pixel converted to int.
 */
TI_API int csVImageCGet(const csVImage* image, int x, int y);

/**
 * @brief The transform from client to image coordinates of a record of any type.
 *
 * @param image the record; must not be null.
 * @return the `coords` of the record's client data, or of ::csClientDataDefault; read-only.
 */
TI_API const csFXform* csVImageClientCoords(const csVImage* image);

/**
 * @brief The client data of a record of any type.
 *
 * @param image the record; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none; read-only.
 */
TI_API const csClientData* csVImageClientData(const csVImage* image);

/**
 * @brief The Z scale of a record of any type.
 *
 * @param image the record; must not be null.
 * @return the record's Z scale, or 1 when it has no client data.
 */
TI_API float csVImageClientZScale(const csVImage* image);

/**
 * @brief The Clone of the source's type: a record of that type for the source's pixels.
 *
 * @param source the record cloned; must not be null.
 * @param target may be null (a new record, released with csVImageFree); else a caller's record of
 * the source's type (a binary record is longer), never freed.
 * @param clientData may be null; else the client data the clone uses.
 * @return the clone, or null when memory can't be had.
 */
TI_API csVImage* csVImageClone(const csVImage* source, csVImage* target, csClientData* clientData);

/**
 * @brief Composes a transform into a record's client transform, in place: @p xform applied first.
 *
 * @param image the record; must not be null.
 * @param xform the transform applied before the record's; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data.
 */
TI_API const csFXform* csVImageComposeClientCoords(csVImage* image, const csFXform* xform);

/**
 * @brief Multiplies a record's Z scale by @p z.
 *
 * @param image the record; must not be null.
 * @param z the factor.
 * @return the new Z scale, or 1 when the record has no client data.
 */
TI_API float csVImageComposeClientZScale(csVImage* image, float z);

/**
 * @brief The Copy of the source's type: copies the common pixels by coordinates, and the client data.
 *
 * @param source the record read; must not be null.
 * @param target may be null (a new record of the source's type and region, released with
 * csVImageFree); else a record of the source's type.
 * @return the target.
 */
TI_API csVImage* csVImageCopy(const csVImage* source, csVImage* target);

/**
 * @brief Creates a record of the model's type with its own pixels for a region.
 *
 * Only the model's descriptor is read: any record of the wanted type works, a null record
 * constant included. The pixels are not initialised.
 * @param model a record of the wanted type; must not be null.
 * @param region the region of the new record; must not be null.
 * @return the new record, released with csVImageFree; null when memory can't be had.
 */
TI_API csVImage* csVImageCreateReg(const csVImage* model, const csIRegion* region);

/**
 * @brief Releases a record the module allocated, through its own type's Free.
 *
 * The rules of the typed Free hold: never pass a caller's target record, a bridged record or
 * a null record constant.
 * @param image the record, or null (nothing is released).
 * @return 0, always.
 */
TI_API int csVImageFree(csVImage* image);

/**
 * @brief The x of the region's centre: x0 + width / 2, the division truncated.
 *
 * @param image the record; must not be null.
 * @return the centre x.
 */
TI_API int csVImageGetCenterX(const csVImage* image);

/**
 * @brief The y of the region's centre: y0 + height / 2, the division truncated.
 *
 * @param image the record; must not be null.
 * @return the centre y.
 */
TI_API int csVImageGetCenterY(const csVImage* image);

/**
 * @brief The height of the region.
 *
 * @param image the record; must not be null.
 * @return the region's height.
 */
TI_API int csVImageHeight(const csVImage* image);

/**
 * @brief The MoveTo of the record's type: gives the region's first pixel the coordinates (x, y) without moving the pixels.
 *
 * @param image the record; must not be null.
 * @param x the new x0.
 * @param y the new y0.
 * @return @p image.
 */
TI_API csVImage* csVImageMoveTo(csVImage* image, int x, int y);

/**
 * @brief The pitch of a record of any type, in bytes.
 *
 * @param image the record; must not be null.
 * @return bytes from the start of one row to the start of the next.
 */
TI_API int csVImagePitch(const csVImage* image);

/**
 * @brief The record's own region.
 *
 * @param image the record; must not be null.
 * @return the address of the record's `region` field.
 */
TI_API csIRegion* csVImageRegion(csVImage* image);

/**
 * @brief The Set of the record's type: sets every pixel of the region to @p value converted to the pixel type.
 *
 * Conversions: the low 8 or 16 bits for the 8 and 16-bit types, the value as it is for the
 * 32-bit types, the nearest float, and for binary records any non-zero value sets the pixels.
 * @param image the record; must not be null.
 * @param value the value.
 * @return @p image.
 */
TI_API csVImage* csVImageSet(csVImage* image, int value);

/**
 * @brief Replaces the client transform of a record of any type; the Z scale stays.
 *
 * @param image the record; must not be null.
 * @param coords the six floats copied in; must not be null.
 * @return the record's `coords`, or ::csClientDataDefault's when it has no client data.
 */
TI_API const csFXform* csVImageSetClientCoords(csVImage* image, const csFXform* coords);

/**
 * @brief Replaces the client data of a record of any type (all seven floats).
 *
 * @param image the record; must not be null.
 * @param data the client data copied in; must not be null.
 * @return the record's client data, or ::csClientDataDefault when it has none.
 */
TI_API const csClientData* csVImageSetClientData(csVImage* image, const csClientData* data);

/**
 * @brief Replaces the Z scale of a record of any type.
 *
 * @param image the record; must not be null.
 * @param z the new Z scale.
 * @return @p z, or 1 when the record has no client data.
 */
TI_API float csVImageSetClientZScale(csVImage* image, float z);

/**
 * @brief The type code of a record.
 *
 * @param image the record; must not be null.
 * @return 0 csImage, 1 csSImage, 2 csLImage, 3 csFImage, 4 csBImage, 8 csUSImage, 9 csULImage.
 */
TI_API int csVImageType(const csVImage* image);

/**
 * @brief The width of the region.
 *
 * @param image the record; must not be null.
 * @return the region's width.
 */
TI_API int csVImageWidth(const csVImage* image);

/**
 * @brief The Window of the source's type: a record of that type sharing the source's pixels and client data.
 *
 * @param source the record; must not be null.
 * @param target may be null (a new record, released with csVImageFree); else a caller's record of
 * the source's type, never freed.
 * @param region the region wanted; must not be null.
 * @return the window, or null when memory can't be had.
 */
TI_API csVImage* csVImageWindow(const csVImage* source, csVImage* target, const csIRegion* region);

/**
 * @brief Tells whether (x, y) lies in the region.
 *
 * @param image the record; must not be null.
 * @param x image x.
 * @param y image y.
 * @return non-zero when (x, y) lies in the region, else 0.
 */
TI_API int csVImageWithin(const csVImage* image, int x, int y);

/**
 * @brief The x of the region's first pixel.
 *
 * @param image the record; must not be null.
 * @return the region's x0.
 */
TI_API int csVImageX0(const csVImage* image);

/**
 * @brief The y of the region's first pixel.
 *
 * @param image the record; must not be null.
 * @return the region's y0.
 */
TI_API int csVImageY0(const csVImage* image);

/** @} */


#ifdef __cplusplus
}
#endif

#endif
