/*
** typedimage: the legacy image API. Self-contained image records for seven
** pixel types (six byte-addressed, one bit-packed), their operations, the
** generic handle csVImage and the exported constant records.
**
** Pixel (x, y) of a byte-addressed record lies at
** originAddr + y * pitch + x * sizeof(pixel), pitch in bytes. Operations
** return the record, a pointer, a value or a number; creating operations
** return null when memory can't be had. No operation checks its arguments.
*/
#ifndef TYPEDIMAGE_LEGACY_H
#define TYPEDIMAGE_LEGACY_H

#include <stddef.h>
#include <stdint.h>

#include "cmath/cmath.h"
#include "cstd/cstd.h"
#include "typedimage/status.h"
#include "typedimage/legacy.def"

#ifdef __cplusplus
#define TI_STATIC_ASSERT_L static_assert
#else
#define TI_STATIC_ASSERT_L _Static_assert
#endif

TI_EXTERN_C_BEGIN

/* Client coordinates: the transform from client to image coordinates and
** the Z scale (1: none). */
typedef struct csClientData {
    csFXform coords;
    float zScale;
} csClientData;

/* Address of one pixel of a binary image: bit 0 is the least significant. */
typedef struct csBitAddr {
    uint8_t* byteAddr;
    int32_t bit;
} csBitAddr;

struct csImageTypeDesc;

/* Fields shared by every legacy record. */
#define TI_LEGACY_RECORD_FIELDS                \
    const struct csImageTypeDesc* typeDesc;    \
    csIRegion region;                          \
    int32_t pitch;                             \
    csClientData* clientData;                  \
    uint8_t* originAddr;

/* The generic handle: the leading part of any legacy record. */
typedef struct csVImage { TI_LEGACY_RECORD_FIELDS } csVImage;

#define TI_DECLARE_LEGACY_RECORD(R, P, CODE) typedef struct R { TI_LEGACY_RECORD_FIELDS } R;
#define TI_DECLARE_BINARY_RECORD(R, P, CODE) typedef struct R { TI_LEGACY_RECORD_FIELDS int32_t originBit; } R;
TI_LEGACY_TYPES(TI_DECLARE_LEGACY_RECORD)
TI_BINARY_TYPES(TI_DECLARE_BINARY_RECORD)
#undef TI_DECLARE_BINARY_RECORD
#undef TI_DECLARE_LEGACY_RECORD

/* One read-only descriptor per pixel type; records reach it through
** typeDesc. The slots are the type's own operations. */
typedef struct csImageTypeDesc {
    int32_t typeCode;
    csVImage* (*window)(const csVImage* source, csVImage* target, const csIRegion* region);
    csVImage* (*moveTo)(csVImage* image, int x, int y);
    int (*free)(csVImage* image);
    csVImage* (*createReg)(const csIRegion* region);
    csVImage* (*set)(csVImage* image, int value);
    int (*cget)(const csVImage* image, int x, int y);
    csVImage* (*copy)(const csVImage* source, csVImage* target);
    csVImage* (*clone)(const csVImage* source, csVImage* target, csClientData* clientData);
} csImageTypeDesc;

TI_STATIC_ASSERT_L(sizeof(csClientData) == 28, "csClientData is seven floats");
TI_STATIC_ASSERT_L(sizeof(csBitAddr) == 16 && offsetof(csBitAddr, bit) == 8, "csBitAddr");
TI_STATIC_ASSERT_L(sizeof(csImageTypeDesc) == 72, "csImageTypeDesc");
#define TI_CHECK_LEGACY_LAYOUT(R, P, CODE)                                                            \
    TI_STATIC_ASSERT_L(sizeof(R) == 48, #R " is 48 bytes");                                           \
    TI_STATIC_ASSERT_L(offsetof(R, typeDesc) == 0 && offsetof(R, region) == 8 && offsetof(R, pitch) == 24 && \
                           offsetof(R, clientData) == 32 && offsetof(R, originAddr) == 40,            \
                       #R " fields");
#define TI_CHECK_BINARY_LAYOUT(R, P, CODE)                                                            \
    TI_STATIC_ASSERT_L(sizeof(R) == 56, #R " is 56 bytes");                                           \
    TI_STATIC_ASSERT_L(offsetof(R, typeDesc) == 0 && offsetof(R, region) == 8 && offsetof(R, pitch) == 24 && \
                           offsetof(R, clientData) == 32 && offsetof(R, originAddr) == 40 &&          \
                           offsetof(R, originBit) == 48,                                              \
                       #R " fields");
TI_CHECK_LEGACY_LAYOUT(csVImage, int, -1)
TI_LEGACY_TYPES(TI_CHECK_LEGACY_LAYOUT)
TI_BINARY_TYPES(TI_CHECK_BINARY_LAYOUT)
#undef TI_CHECK_BINARY_LAYOUT
#undef TI_CHECK_LEGACY_LAYOUT

/* Identity transform and a Z scale of 1. */
TI_API extern const csClientData csClientDataDefault;

#define TI_DECLARE_LEGACY_OP_BYTES(WHICH, ret, R, Name, params, args) \
    TI_FOR_BYTES_##WHICH(TI_API ret R##Name params;)
#define TI_DECLARE_LEGACY_OP_BINARY(WHICH, ret, R, Name, params, args) \
    TI_FOR_BINARY_##WHICH(TI_API ret R##Name params;)
#define TI_DECLARE_LEGACY_TYPE(R, P, CODE)  \
    TI_API extern const R R##Null;          \
    TI_LEGACY_OPS(TI_DECLARE_LEGACY_OP_BYTES, R, P, P*)
#define TI_DECLARE_BINARY_TYPE(R, P, CODE)  \
    TI_API extern const R R##Null;          \
    TI_LEGACY_OPS(TI_DECLARE_LEGACY_OP_BINARY, R, P, csBitAddr)
#define TI_DECLARE_VIMAGE_OP(ret, Name, params, args) TI_API ret csVImage##Name params;

TI_LEGACY_TYPES(TI_DECLARE_LEGACY_TYPE)
TI_BINARY_TYPES(TI_DECLARE_BINARY_TYPE)
TI_VIMAGE_OPS(TI_DECLARE_VIMAGE_OP)

#undef TI_DECLARE_VIMAGE_OP
#undef TI_DECLARE_BINARY_TYPE
#undef TI_DECLARE_LEGACY_TYPE
#undef TI_DECLARE_LEGACY_OP_BINARY
#undef TI_DECLARE_LEGACY_OP_BYTES

TI_EXTERN_C_END

#endif
