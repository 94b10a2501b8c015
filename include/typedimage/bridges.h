/*
** typedimage: legacy records generated from image views and window records,
** and window records made from legacy records. All of them fill storage of
** the caller's, allocate nothing and borrow the pixels.
*/
#ifndef TYPEDIMAGE_BRIDGES_H
#define TYPEDIMAGE_BRIDGES_H

#include "typedimage/legacy.h"
#include "typedimage/status.h"
#include "typedimage/views.h"
#include "typedimage/bridges.def"

TI_EXTERN_C_BEGIN

#define TI_DECLARE_VIEW_BRIDGE(L, T, FACTOR)                                                     \
    TI_API ti_status generate_##L##_from_cimg_image##T##Const(const cimg_image##T##Const* view, \
                                                               L* image, csClientData* clientData);
#define TI_DECLARE_WINDOW_BRIDGE(L, FACTOR) \
    TI_API ti_status generate_##L##_from_cimg_windowConst(const cimg_windowConst* window, L* image);
#define TI_DECLARE_LEGACY_BRIDGE(N, L, PIXEL_SIZE) \
    TI_API ti_status cimg_window##N##Const_from_##L(const L* image, cimg_window##N##Const* window);
TI_VIEW_BRIDGES(TI_DECLARE_VIEW_BRIDGE)
TI_WINDOW_BRIDGES(TI_DECLARE_WINDOW_BRIDGE)
TI_LEGACY_BRIDGES(TI_DECLARE_LEGACY_BRIDGE)
#undef TI_DECLARE_LEGACY_BRIDGE
#undef TI_DECLARE_WINDOW_BRIDGE
#undef TI_DECLARE_VIEW_BRIDGE

/* The legacy record of the whole image behind an 8-bit view. */
TI_API ti_status generate_csImage_from_cimg_image8ConstEntire(const cimg_image8Const* view, csImage* image,
                                                              csClientData* clientData);

TI_EXTERN_C_END

#endif
