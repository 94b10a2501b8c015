/*
** Image core library stand-in: the image view record (64 bytes) and the
** window record (56 bytes) in their untyped and typed forms, and the image
** core operations over them: construction, copy, assignment, destruction,
** whole-image windows, the binding test and window-record filling.
**
** A view shares a root pixel block (which starts with int32 width and
** height) and a transform through two shared handles. Statuses are 0 or a
** negative CIMG_STATUS_ code (or a failure passed on from the system and
** math stand-ins).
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

/* Views of every type share one layout, window records another: a record
** may be read and written through a pointer to any record type of its layout
** (typed, untyped, read-only or writable), so converting such pointers is no
** breach of the aliasing rules. */
#if defined(__GNUC__)
#define CIMG_MAY_ALIAS __attribute__((__may_alias__))
#else
#define CIMG_MAY_ALIAS
#endif

#define CIMG_STATUS_BAD_ARGUMENT (-4001)
#define CIMG_STATUS_NO_MEMORY (-4002)
#define CIMG_STATUS_UNBOUND (-4003)

/* Fields of every image view record. The last field is the image core's. */
#define CIMG_VIEW_FIELDS                  \
    int32_t width;                        \
    int32_t height;                       \
    int32_t x0;                           \
    int32_t y0;                           \
    int32_t rootX;                        \
    int32_t rootY;                        \
    cstd_ptrhConst root;                  \
    cmath_xformPtrhConst imageFromClient; \
    int64_t coreTag_;

/* Fields of every window record; PIXEL is void or const void. */
#define CIMG_WINDOW_FIELDS(PIXEL) \
    int32_t width;                \
    int32_t height;               \
    int32_t x0;                   \
    int32_t y0;                   \
    int32_t rootX;                \
    int32_t rootY;                \
    int32_t rootWidth;            \
    int32_t rootHeight;           \
    int32_t pitchPixels;          \
    PIXEL* firstPixel;            \
    int32_t pixelSize;

/* The pixel types of typed views and window records. */
#define CIMG_PIXEL_TYPES(X) X(8) X(16) X(16s) X(32) X(32s) X(D)

typedef struct CIMG_MAY_ALIAS cimg_imageConst {
    CIMG_VIEW_FIELDS
} cimg_imageConst;
typedef struct CIMG_MAY_ALIAS cimg_image {
    CIMG_VIEW_FIELDS
} cimg_image;
typedef struct CIMG_MAY_ALIAS cimg_windowConst {
    CIMG_WINDOW_FIELDS(const void)
} cimg_windowConst;
typedef struct CIMG_MAY_ALIAS cimg_window {
    CIMG_WINDOW_FIELDS(void)
} cimg_window;

#define CIMG_DECLARE_TYPED_RECORDS(T)                     \
    typedef struct CIMG_MAY_ALIAS cimg_image##T##Const {  \
        CIMG_VIEW_FIELDS                                  \
    } cimg_image##T##Const;                               \
    typedef struct CIMG_MAY_ALIAS cimg_image##T {         \
        CIMG_VIEW_FIELDS                                  \
    } cimg_image##T;                                      \
    typedef struct CIMG_MAY_ALIAS cimg_window##T##Const { \
        CIMG_WINDOW_FIELDS(const void)                    \
    } cimg_window##T##Const;                              \
    typedef struct CIMG_MAY_ALIAS cimg_window##T {        \
        CIMG_WINDOW_FIELDS(void)                          \
    } cimg_window##T;
CIMG_PIXEL_TYPES(CIMG_DECLARE_TYPED_RECORDS)
#undef CIMG_DECLARE_TYPED_RECORDS

/* ---- untyped operations ---- */

CIMG_API int32_t cimg_imageConst_constructUnbound(cimg_imageConst* view);
/* A copy with the source's window, root pixel block and transform (shared). */
CIMG_API int32_t cimg_imageConst_constructCopy(cimg_imageConst* view, const cimg_imageConst* source);
CIMG_API int32_t cimg_imageConst_assign(cimg_imageConst* view, const cimg_imageConst* source);
CIMG_API int32_t cimg_imageConst_destruct(cimg_imageConst* view);
/* Window := {x0 - rootX, y0 - rootY, block width, block height}, rootX = rootY = 0.
** Fails with CIMG_STATUS_UNBOUND on an unbound view. */
CIMG_API int32_t cimg_imageConst_setEntire(cimg_imageConst* view);
CIMG_API int32_t cimg_imageConst_getIsBound(const cimg_imageConst* view, int32_t* flag);
/* Fills all eleven fields from the view's window; firstPixel at the window's
** first pixel. Fails with CIMG_STATUS_UNBOUND on an unbound view. */
CIMG_API int32_t cimg_windowConst_init(cimg_windowConst* window, const cimg_imageConst* view);

/* A new zero-filled root pixel block owned by the view's handle; window =
** the whole block at image (0, 0); identity transform. Fails with
** CIMG_STATUS_BAD_ARGUMENT on a null view (or null pixels), a negative width
** or height, pitchPixels below width, pixelSize not positive or a block
** beyond PTRDIFF_MAX bytes, with CIMG_STATUS_NO_MEMORY (or a system stand-in
** status) when memory can't be had; the view is untouched then. */
CIMG_API int32_t cimg_image_constructAlloc(cimg_image* view, int32_t width, int32_t height, int32_t pitchPixels,
                                           int32_t pixelSize);
/* The same over the caller's pixels, which are not released. */
CIMG_API int32_t cimg_image_constructWrap(cimg_image* view, void* pixels, int32_t width, int32_t height,
                                          int32_t pitchPixels, int32_t pixelSize);

/* ---- typed operations: 8, 16 and 32 bits, both flavours ---- */

#define CIMG_DECLARE_TYPED_OPS(V)                                 \
    CIMG_API int32_t V##_constructUnbound(V* view);               \
    CIMG_API int32_t V##_constructCopy(V* view, const V* source); \
    CIMG_API int32_t V##_assign(V* view, const V* source);        \
    CIMG_API int32_t V##_destruct(V* view);
#define CIMG_DECLARE_WINDOW_OPS(W) CIMG_API int32_t W##_initUnbound(W* window);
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

#ifdef __cplusplus
}
#endif

#endif
