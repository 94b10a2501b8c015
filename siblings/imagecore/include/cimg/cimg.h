/**
 * @file
 * @brief Image core library stand-in: the image view record (64 bytes) and the
 * window record (56 bytes) in their untyped and typed forms, and the image
 * core operations over them: construction, copy, assignment, destruction,
 * whole-image windows, the binding test and window-record filling.
 *
 * A view shares a root pixel block (which starts with int32 width and
 * height) and a transform through two shared handles. Statuses are 0 or a
 * negative CIMG_STATUS_ code (or a failure passed on from the system and
 * math stand-ins).
 *
 * Views are made with cimg_image_constructWrap (over your pixels) or
 * cimg_image_constructAlloc (over a new block), copied with the
 * constructCopy and assign operations and ended with the destruct
 * operations; the window and transform operations are the module's
 * (typedimage/views.h). Typed records (`cimg_image8Const`, ...) have the
 * layout of the untyped ones; convert a pointer with a plain cast.
 */
#ifndef CIMG_CIMG_H
#define CIMG_CIMG_H

#include <stdint.h>

#include "cimg/export.h"
#include "cmath/cmath.h"
#include "csys/csys.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup siblings_cimg Image core library: cimg/cimg.h
 * @ingroup siblings
 * @brief View and window records, their construction, copy, assignment and
 * destruction, whole-image windows and window-record filling.
 * @{
 */

/**
 * @brief Declares a record type `may_alias` (gcc and clang).
 *
 * Views of every type share one layout, window records another: a record
 * may be read and written through a pointer to any record type of its layout
 * (typed, untyped, read-only or writable), so converting such pointers is no
 * breach of the aliasing rules.
 */
#if defined(__GNUC__)
#define CIMG_MAY_ALIAS __attribute__((__may_alias__))
#else
#define CIMG_MAY_ALIAS
#endif

#define CIMG_STATUS_BAD_ARGUMENT (-4001) /**< a null view or pixels, or a bad size, pitch or pixel size */
#define CIMG_STATUS_NO_MEMORY (-4002)    /**< an allocation failed */
#define CIMG_STATUS_UNBOUND (-4003)      /**< a view without a root pixel block */

/** @brief Fields of every image view record. The last field is the image core's. */
#define CIMG_VIEW_FIELDS                                                          \
    /** Window width in pixels. */                                                \
    int32_t width;                                                                \
    /** Window height in pixels. */                                               \
    int32_t height;                                                               \
    /** Image x of the window's first (upper-left) pixel. */                      \
    int32_t x0;                                                                   \
    /** Image y of the window's first pixel. */                                   \
    int32_t y0;                                                                   \
    /** Column of the window's first pixel in the root pixel block. */            \
    int32_t rootX;                                                                \
    /** Row of the window's first pixel in the root pixel block. */               \
    int32_t rootY;                                                                \
    /** Shared handle to the root pixel block; empty when the view is unbound. */ \
    cstd_ptrhConst root;                                                          \
    /** Shared handle to the transform from client to image coordinates. */       \
    cmath_xformPtrhConst imageFromClient;                                         \
    /** The image core's own; copied only by its constructCopy and assign. */     \
    int64_t coreTag_;

/** @brief Fields of every window record; PIXEL is void or const void. */
#define CIMG_WINDOW_FIELDS(PIXEL)                                                                 \
    /** Window width in pixels. */                                                                \
    int32_t width;                                                                                \
    /** Window height in pixels. */                                                               \
    int32_t height;                                                                               \
    /** Image x of the window's first pixel. */                                                   \
    int32_t x0;                                                                                   \
    /** Image y of the window's first pixel. */                                                   \
    int32_t y0;                                                                                   \
    /** Column of the window's first pixel in the root pixel block. */                            \
    int32_t rootX;                                                                                \
    /** Row of the window's first pixel in the root pixel block. */                               \
    int32_t rootY;                                                                                \
    /** Width of the root pixel block in pixels. */                                               \
    int32_t rootWidth;                                                                            \
    /** Height of the root pixel block in pixels. */                                              \
    int32_t rootHeight;                                                                           \
    /** Distance between the starts of two rows, in pixels. */                                    \
    int32_t pitchPixels;                                                                          \
    /** Address of the window's first pixel, image (x0, y0); null for a record without pixels. */ \
    PIXEL* firstPixel;                                                                            \
    /** Bytes per pixel. */                                                                       \
    int32_t pixelSize;

/** @brief The pixel types of typed views and window records: X(8) X(16) X(16s) X(32) X(32s) X(D). */
#define CIMG_PIXEL_TYPES(X) X(8) X(16) X(16s) X(32) X(32s) X(D)

/**
 * @brief Read-only image view, untyped: a window of a shared root pixel block
 * and the transform from client to image coordinates; 64 bytes.
 *
 * Pixel (x, y) of the window, in image coordinates, is root pixel
 * (x - x0 + rootX, y - y0 + rootY). Read the first six fields freely; change
 * views only through the operations.
 */
typedef struct CIMG_MAY_ALIAS cimg_imageConst {
    CIMG_VIEW_FIELDS
} cimg_imageConst;
/** @brief Writable image view, untyped: the layout of ::cimg_imageConst. */
typedef struct CIMG_MAY_ALIAS cimg_image {
    CIMG_VIEW_FIELDS
} cimg_image;
/**
 * @brief Read-only window record, untyped: the flat form of a view's window; 56 bytes.
 *
 * Pixel (x, y) in image coordinates lies at
 * firstPixel + ((y - y0) * pitchPixels + (x - x0)) * pixelSize bytes. The
 * record holds no reference to the pixels and needs no destruction.
 */
typedef struct CIMG_MAY_ALIAS cimg_windowConst {
    CIMG_WINDOW_FIELDS(const void)
} cimg_windowConst;
/** @brief Writable window record, untyped: the layout of ::cimg_windowConst. */
typedef struct CIMG_MAY_ALIAS cimg_window {
    CIMG_WINDOW_FIELDS(void)
} cimg_window;

#define CIMG_DECLARE_TYPED_RECORDS(T)                                                             \
    /** @brief Read-only typed view (pixel type in the name): the layout of ::cimg_imageConst. */ \
    typedef struct CIMG_MAY_ALIAS cimg_image##T##Const {                                          \
        CIMG_VIEW_FIELDS                                                                          \
    } cimg_image##T##Const;                                                                       \
    /** @brief Writable typed view (pixel type in the name): the layout of ::cimg_imageConst. */  \
    typedef struct CIMG_MAY_ALIAS cimg_image##T {                                                 \
        CIMG_VIEW_FIELDS                                                                          \
    } cimg_image##T;                                                                              \
    /** @brief Read-only typed window record: the layout of ::cimg_windowConst. */                \
    typedef struct CIMG_MAY_ALIAS cimg_window##T##Const {                                         \
        CIMG_WINDOW_FIELDS(const void)                                                            \
    } cimg_window##T##Const;                                                                      \
    /** @brief Writable typed window record: the layout of ::cimg_windowConst. */                 \
    typedef struct CIMG_MAY_ALIAS cimg_window##T {                                                \
        CIMG_WINDOW_FIELDS(void)                                                                  \
    } cimg_window##T;
CIMG_PIXEL_TYPES(CIMG_DECLARE_TYPED_RECORDS)
#undef CIMG_DECLARE_TYPED_RECORDS

/* ---- untyped operations ---- */

/** @brief Makes an unbound view (no root pixel block, identity transform) in raw storage. */
CIMG_API int32_t cimg_imageConst_constructUnbound(cimg_imageConst* view);
/** @brief A copy with the source's window, root pixel block and transform (shared), in raw storage. */
CIMG_API int32_t cimg_imageConst_constructCopy(cimg_imageConst* view, const cimg_imageConst* source);
/** @brief Gives a live view the source's window, root pixel block and transform (shared). */
CIMG_API int32_t cimg_imageConst_assign(cimg_imageConst* view, const cimg_imageConst* source);
/** @brief Ends a view: lets go of its root pixel block and transform; the storage is raw again. */
CIMG_API int32_t cimg_imageConst_destruct(cimg_imageConst* view);
/**
 * @brief Window := {x0 - rootX, y0 - rootY, block width, block height}, rootX = rootY = 0.
 *
 * Fails with ::CIMG_STATUS_UNBOUND on an unbound view.
 */
CIMG_API int32_t cimg_imageConst_setEntire(cimg_imageConst* view);
/** @brief *flag := 1 when the view has a root pixel block, else 0. */
CIMG_API int32_t cimg_imageConst_getIsBound(const cimg_imageConst* view, int32_t* flag);
/**
 * @brief Fills all eleven fields from the view's window; firstPixel at the window's first pixel.
 *
 * Fails with ::CIMG_STATUS_UNBOUND on an unbound view.
 */
CIMG_API int32_t cimg_windowConst_init(cimg_windowConst* window, const cimg_imageConst* view);

/**
 * @brief A view over a new zero-filled root pixel block owned by the view's handle.
 *
 * The window is the whole block at image (0, 0); the transform the identity.
 * Fails with ::CIMG_STATUS_BAD_ARGUMENT on a null view (or null pixels), a
 * negative width or height, pitchPixels below width, pixelSize not positive
 * or a block beyond PTRDIFF_MAX bytes, with ::CIMG_STATUS_NO_MEMORY (or a
 * system stand-in status) when memory can't be had; the view is untouched
 * then. End the view with cimg_imageConst_destruct (after a cast).
 */
CIMG_API int32_t cimg_image_constructAlloc(cimg_image* view, int32_t width, int32_t height, int32_t pitchPixels,
                                           int32_t pixelSize);
/**
 * @brief The same as cimg_image_constructAlloc over the caller's pixels, which are not released.
 *
 * `pixels` holds height rows of pitchPixels pixels of pixelSize bytes; the
 * pitch is given in pixels. The pixels must outlive the view and every record
 * made from it.
 */
CIMG_API int32_t cimg_image_constructWrap(cimg_image* view, void* pixels, int32_t width, int32_t height,
                                          int32_t pitchPixels, int32_t pixelSize);

/* ---- typed operations: 8, 16 and 32 bits, both flavours ---- */

#define CIMG_DECLARE_TYPED_OPS(V)                                                   \
    /** @brief Makes an unbound view in raw storage (typed: 8, 16, 32 only). */     \
    CIMG_API int32_t V##_constructUnbound(V* view);                                 \
    /** @brief A copy sharing the source's pixels and transform, in raw storage. */ \
    CIMG_API int32_t V##_constructCopy(V* view, const V* source);                   \
    /** @brief Gives a live view the source's window, pixels and transform. */      \
    CIMG_API int32_t V##_assign(V* view, const V* source);                          \
    /** @brief Ends a view; the storage is raw again. */                            \
    CIMG_API int32_t V##_destruct(V* view);
#define CIMG_DECLARE_WINDOW_OPS(W)                                                                     \
    /** @brief Fills a window record without pixels: every field 0, firstPixel null, pixelSize set. */ \
    CIMG_API int32_t W##_initUnbound(W* window);
/** @brief The pixel sizes with typed image core operations: X(8) X(16) X(32). */
#define CIMG_CORE_TYPES(X) X(8) X(16) X(32)
#define CIMG_DECLARE_CORE_TYPE(N)                \
    CIMG_DECLARE_TYPED_OPS(cimg_image##N)        \
    CIMG_DECLARE_TYPED_OPS(cimg_image##N##Const) \
    CIMG_DECLARE_WINDOW_OPS(cimg_window##N)      \
    CIMG_DECLARE_WINDOW_OPS(cimg_window##N##Const)
CIMG_CORE_TYPES(CIMG_DECLARE_CORE_TYPE)
#undef CIMG_DECLARE_CORE_TYPE
#undef CIMG_DECLARE_WINDOW_OPS
#undef CIMG_DECLARE_TYPED_OPS

/** @} */

#ifdef __cplusplus
}
#endif

#endif
