// The one implementation of every view and window-record operation, on the
// untyped read-only records. The exported operations of every flavour and
// pixel type forward here (views/stamps.cpp).
#pragma once

#include "foundations/siblings.hpp"
#include "views/record_access.hpp"

namespace ti::views {

// ---- window geometry of views (views/window_geometry.cpp) ----
ti_status windowRootPixels(cimg_imageConst* view, int32_t x, int32_t y, int32_t width, int32_t height,
                           int32_t* clipped);
// Takes x and y in image coordinates and shifts them by rootX - x0 before clipping to the root:
// with x0 = 10 and rootX = 110, x = 15 becomes root column 115. On failure the view keeps its
// window.
ti_status window(cimg_imageConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);
ti_status setWindowRect(cimg_imageConst* view, const cstd_rect32* rect, int32_t* clipped);
// Offsets count from the current window's corner, and nothing is clipped: in a window 100 wide, dx
// = 60 with width 40 fits, while width 41 returns STATUS_BAD_ARGUMENT and leaves the view
// unchanged.
ti_status subWindow(cimg_imageConst* view, int32_t dx, int32_t dy, int32_t width, int32_t height);
ti_status getWindow(const cimg_imageConst* view, cstd_rect32* rect);
ti_status getWindowEntire(const cimg_imageConst* view, cstd_rect32* rect);
// Either output pointer may be null when the caller does not need that result.
ti_status gcr(const cimg_imageConst* viewA, const cimg_imageConst* viewB, cstd_rect32* common, int32_t* isNull);

// ---- client/image transforms of views (views/transforms.cpp) ----
ti_status getImageFromClientXform(const cimg_imageConst* view, cmath_xformPtrhConst* xform);
ti_status setImageFromClientXform(cimg_imageConst* view, const cmath_xformPtrhConst* xform);
ti_status setImageFromClientXformIdentity(cimg_imageConst* view);
ti_status getClientFromImageXform(const cimg_imageConst* view, cmath_xformPtrhConst* xform);
ti_status setClientFromImageXform(cimg_imageConst* view, const cmath_xformPtrhConst* xform);
ti_status setClientFromImageXformIdentity(cimg_imageConst* view);
ti_status getLinearImageFromClientXform(const cimg_imageConst* view, cmath_xformLinear* linear);
ti_status getLinearClientFromImageXform(const cimg_imageConst* view, cmath_xformLinear* linear);
ti_status setLinearImageFromClientXform(cimg_imageConst* view, const cmath_xformLinear* linear);
ti_status setLinearClientFromImageXform(cimg_imageConst* view, const cmath_xformLinear* linear);
ti_status getIsLinearXform(const cimg_imageConst* view, int32_t* isLinear);
ti_status copyXforms(cimg_imageConst* target, const cimg_imageConst* source);

// ---- window records (views/window_records.cpp) ----
ti_status initWindow(cimg_windowConst* window, const cimg_imageConst* view, const cstd_rect32* rect,
                     int32_t* clipped);
// Clips against the record's stored root extent, so no view is needed. The byte offset must be
// computed before rootX and rootY are overwritten: moving 2 right and 1 down with pitchPixels 640
// and pixelSize 4 advances firstPixel by (640 + 2) * 4 = 2568 bytes.
ti_status window(cimg_windowConst* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);
ti_status windowRect(cimg_windowConst* window, const cstd_rect32* rect, int32_t* clipped);
ti_status getWindow(const cimg_windowConst* window, cstd_rect32* rect);
// Compares image coordinates, so the windows' root positions play no part.
ti_status gcr(const cimg_windowConst* windowA, const cimg_windowConst* windowB, cstd_rect32* common,
              int32_t* isNull);

}  // namespace ti::views
