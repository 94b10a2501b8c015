/*
** typedimage: image views and window records, untyped and for every pixel
** type, read-only and writable. Every operation returns a ti_status.
**
** The records themselves are the image core's (cimg/cimg.h); their layouts
** are checked below.
*/
#ifndef TYPEDIMAGE_VIEWS_H
#define TYPEDIMAGE_VIEWS_H

#include <stddef.h>
#include <stdint.h>

#include "cimg/cimg.h"
#include "cmath/cmath.h"
#include "cstd/cstd.h"
#include "csys/csys.h"
#include "typedimage/status.h"
#include "typedimage/views.def"

#ifdef __cplusplus
#define TI_STATIC_ASSERT static_assert
#else
#define TI_STATIC_ASSERT _Static_assert
#endif

TI_STATIC_ASSERT(sizeof(cstd_ptrhConst) == 16, "cstd_ptrhConst is 16 bytes");
TI_STATIC_ASSERT(sizeof(cmath_xformPtrhConst) == 16, "cmath_xformPtrhConst is 16 bytes");
TI_STATIC_ASSERT(sizeof(cstd_rect32) == 16 && offsetof(cstd_rect32, height) == 12, "cstd_rect32");
TI_STATIC_ASSERT(sizeof(csIRegion) == 16 && offsetof(csIRegion, height) == 12, "csIRegion");
TI_STATIC_ASSERT(sizeof(cmath_xformLinear) == 48, "cmath_xformLinear is six doubles");
TI_STATIC_ASSERT(sizeof(csFXform) == 24, "csFXform is six floats");

#define TI_CHECK_VIEW_LAYOUT(V)                                                                         \
    TI_STATIC_ASSERT(sizeof(V) == 64, #V " is 64 bytes");                                               \
    TI_STATIC_ASSERT(offsetof(V, width) == 0 && offsetof(V, height) == 4 && offsetof(V, x0) == 8 &&     \
                         offsetof(V, y0) == 12 && offsetof(V, rootX) == 16 && offsetof(V, rootY) == 20, \
                     #V " window fields");                                                              \
    TI_STATIC_ASSERT(offsetof(V, root) == 24 && offsetof(V, imageFromClient) == 40, #V " handles");
#define TI_CHECK_WINDOW_LAYOUT(W)                                                                       \
    TI_STATIC_ASSERT(sizeof(W) == 56, #W " is 56 bytes");                                               \
    TI_STATIC_ASSERT(offsetof(W, width) == 0 && offsetof(W, height) == 4 && offsetof(W, x0) == 8 &&     \
                         offsetof(W, y0) == 12 && offsetof(W, rootX) == 16 && offsetof(W, rootY) == 20, \
                     #W " window fields");                                                              \
    TI_STATIC_ASSERT(offsetof(W, rootWidth) == 24 && offsetof(W, rootHeight) == 28 &&                   \
                         offsetof(W, pitchPixels) == 32 && offsetof(W, firstPixel) == 40 &&             \
                         offsetof(W, pixelSize) == 48,                                                  \
                     #W " pixel fields");
#define TI_CHECK_FAMILY_LAYOUT(SELF, VIEW, OPS, FLAVOUR) TI_CHECK_##OPS(SELF)
#define TI_CHECK_TI_VIEW_OPS(SELF) TI_CHECK_VIEW_LAYOUT(SELF)
#define TI_CHECK_TI_WINDOW_OPS(SELF) TI_CHECK_WINDOW_LAYOUT(SELF)
#define TI_CHECK_TYPED_LAYOUT(T) TI_VIEW_FAMILY_TYPED(TI_CHECK_FAMILY_LAYOUT, T)
TI_VIEW_FAMILIES_UNTYPED(TI_CHECK_FAMILY_LAYOUT)
TI_PIXEL_TYPES(TI_CHECK_TYPED_LAYOUT)
#undef TI_CHECK_TYPED_LAYOUT
#undef TI_CHECK_TI_WINDOW_OPS
#undef TI_CHECK_TI_VIEW_OPS
#undef TI_CHECK_FAMILY_LAYOUT
#undef TI_CHECK_WINDOW_LAYOUT
#undef TI_CHECK_VIEW_LAYOUT

TI_EXTERN_C_BEGIN

#define TI_DECLARE_VIEW_OP_CONST(SELF, FLAVOURS, name, params, args) \
    TI_IN_CONST_##FLAVOURS(TI_API ti_status SELF##_##name params;)
#define TI_DECLARE_VIEW_OP_WRITABLE(SELF, FLAVOURS, name, params, args) \
    TI_IN_WRITABLE_##FLAVOURS(TI_API ti_status SELF##_##name params;)
#define TI_DECLARE_VIEW_FAMILY(SELF, VIEW, OPS, FLAVOUR) OPS(TI_DECLARE_VIEW_OP_##FLAVOUR, SELF, VIEW)
#define TI_DECLARE_TYPED_VIEW_FAMILIES(T) TI_VIEW_FAMILY_TYPED(TI_DECLARE_VIEW_FAMILY, T)

TI_VIEW_FAMILIES_UNTYPED(TI_DECLARE_VIEW_FAMILY)
TI_PIXEL_TYPES(TI_DECLARE_TYPED_VIEW_FAMILIES)

#undef TI_DECLARE_TYPED_VIEW_FAMILIES
#undef TI_DECLARE_VIEW_FAMILY
#undef TI_DECLARE_VIEW_OP_WRITABLE
#undef TI_DECLARE_VIEW_OP_CONST

TI_EXTERN_C_END

#endif
