/**
 * @file
 * @brief Image views and window records, untyped and for every pixel type,
 * read-only and writable: window and transform operations.
 *
 * Generated from include/typedimage/views.def by module/headers/write_headers.cmake
 * (template module/headers/views.h.in); rewrite it with
 * `cmake --build <build> --target regen_headers`, never by hand.
 *
 * The records are the image core's (cimg/cimg.h); their layouts are checked
 * below. A view (`cimg_image...`) sees a window of a shared root pixel block
 * and carries the transform from client to image coordinates; a window record
 * (`cimg_window...`) is the flat form of a view's window: geometry and the
 * address of its first pixel, without a reference to the pixels.
 *
 * Names: `<record>_<operation>`. `Const` after the record name marks
 * read-only pixels; the window and transform operations of both flavours
 * change the record they are given. The typed records carry their pixel type
 * in the name alone (8: uint8, 16: uint16, 16s: int16, 32: uint32, 32s: int32,
 * D: the image core's type D) and run exactly the untyped operation of the
 * same name: no operation tests the pixel type.
 *
 * Converting records: every view type has one layout, every window-record type
 * another, and the image core declares them all `may_alias`. A pointer to one
 * view (or window record) type may therefore be converted to a pointer to
 * any other view (window-record) type and used: from the untyped
 * `cimg_image` that `cimg_image_constructWrap` builds to `cimg_image16s*`,
 * from a writable view to its `Const` twin, back to `cimg_imageConst*` for
 * `cimg_imageConst_destruct`. In C, `(cimg_image16s*)&view`; in C++,
 * `reinterpret_cast<cimg_image16s*>(&view)`. The conversion changes nothing
 * in the record; the view stays one object, destroyed once.
 *
 * Statuses: every operation returns a ::ti_status, 0 on success.
 * ::STATUS_BAD_ARGUMENT and ::STATUS_UNBOUND are the module's own failures;
 * failures of the image core, system, standard types and math libraries
 * (`CIMG_STATUS_`, `CSYS_STATUS_`, `CSTD_STATUS_`, `CMATH_STATUS_`) are passed
 * on unchanged. No operation checks its record pointers: the records and
 * rectangles passed must not be null unless a parameter says it may be. On
 * failure the records are unchanged unless an operation says otherwise.
 * Operations allocate nothing the caller must free; views copied inside an
 * operation are destroyed before it returns.
 */
#ifndef TYPEDIMAGE_VIEWS_H
#define TYPEDIMAGE_VIEWS_H

#include <stddef.h>
#include <stdint.h>

#include "cimg/cimg.h"
#include "cmath/cmath.h"
#include "cstd/cstd.h"
#include "csys/csys.h"
#include "typedimage/api.h"
#include "typedimage/status.h"

/* Layouts the interface fixes. */
TI_STATIC_ASSERT(sizeof(cstd_ptrhConst) == 16, cstd_ptrhConst_size);
TI_STATIC_ASSERT(sizeof(cmath_xformPtrhConst) == 16, cmath_xformPtrhConst_size);
TI_STATIC_ASSERT(sizeof(cstd_rect32) == 16 && offsetof(cstd_rect32, height) == 12, cstd_rect32_layout);
TI_STATIC_ASSERT(sizeof(csIRegion) == 16 && offsetof(csIRegion, height) == 12, csIRegion_layout);
TI_STATIC_ASSERT(sizeof(cmath_xformLinear) == 48, cmath_xformLinear_size);
TI_STATIC_ASSERT(sizeof(csFXform) == 24, csFXform_size);
TI_STATIC_ASSERT(sizeof(cimg_imageConst) == 64, cimg_imageConst_size);
TI_STATIC_ASSERT(offsetof(cimg_imageConst, width) == 0 && offsetof(cimg_imageConst, height) == 4 && offsetof(cimg_imageConst, x0) == 8 &&
                     offsetof(cimg_imageConst, y0) == 12 && offsetof(cimg_imageConst, rootX) == 16 && offsetof(cimg_imageConst, rootY) == 20,
                 cimg_imageConst_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_imageConst, root) == 24 && offsetof(cimg_imageConst, imageFromClient) == 40, cimg_imageConst_handles);
TI_STATIC_ASSERT(sizeof(cimg_image) == 64, cimg_image_size);
TI_STATIC_ASSERT(offsetof(cimg_image, width) == 0 && offsetof(cimg_image, height) == 4 && offsetof(cimg_image, x0) == 8 &&
                     offsetof(cimg_image, y0) == 12 && offsetof(cimg_image, rootX) == 16 && offsetof(cimg_image, rootY) == 20,
                 cimg_image_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image, root) == 24 && offsetof(cimg_image, imageFromClient) == 40, cimg_image_handles);
TI_STATIC_ASSERT(sizeof(cimg_windowConst) == 56, cimg_windowConst_size);
TI_STATIC_ASSERT(offsetof(cimg_windowConst, width) == 0 && offsetof(cimg_windowConst, height) == 4 && offsetof(cimg_windowConst, x0) == 8 &&
                     offsetof(cimg_windowConst, y0) == 12 && offsetof(cimg_windowConst, rootX) == 16 && offsetof(cimg_windowConst, rootY) == 20,
                 cimg_windowConst_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_windowConst, rootWidth) == 24 && offsetof(cimg_windowConst, rootHeight) == 28 &&
                     offsetof(cimg_windowConst, pitchPixels) == 32 && offsetof(cimg_windowConst, firstPixel) == 40 &&
                     offsetof(cimg_windowConst, pixelSize) == 48,
                 cimg_windowConst_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_window) == 56, cimg_window_size);
TI_STATIC_ASSERT(offsetof(cimg_window, width) == 0 && offsetof(cimg_window, height) == 4 && offsetof(cimg_window, x0) == 8 &&
                     offsetof(cimg_window, y0) == 12 && offsetof(cimg_window, rootX) == 16 && offsetof(cimg_window, rootY) == 20,
                 cimg_window_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window, rootWidth) == 24 && offsetof(cimg_window, rootHeight) == 28 &&
                     offsetof(cimg_window, pitchPixels) == 32 && offsetof(cimg_window, firstPixel) == 40 &&
                     offsetof(cimg_window, pixelSize) == 48,
                 cimg_window_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_image8Const) == 64, cimg_image8Const_size);
TI_STATIC_ASSERT(offsetof(cimg_image8Const, width) == 0 && offsetof(cimg_image8Const, height) == 4 && offsetof(cimg_image8Const, x0) == 8 &&
                     offsetof(cimg_image8Const, y0) == 12 && offsetof(cimg_image8Const, rootX) == 16 && offsetof(cimg_image8Const, rootY) == 20,
                 cimg_image8Const_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image8Const, root) == 24 && offsetof(cimg_image8Const, imageFromClient) == 40, cimg_image8Const_handles);
TI_STATIC_ASSERT(sizeof(cimg_image8) == 64, cimg_image8_size);
TI_STATIC_ASSERT(offsetof(cimg_image8, width) == 0 && offsetof(cimg_image8, height) == 4 && offsetof(cimg_image8, x0) == 8 &&
                     offsetof(cimg_image8, y0) == 12 && offsetof(cimg_image8, rootX) == 16 && offsetof(cimg_image8, rootY) == 20,
                 cimg_image8_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image8, root) == 24 && offsetof(cimg_image8, imageFromClient) == 40, cimg_image8_handles);
TI_STATIC_ASSERT(sizeof(cimg_window8Const) == 56, cimg_window8Const_size);
TI_STATIC_ASSERT(offsetof(cimg_window8Const, width) == 0 && offsetof(cimg_window8Const, height) == 4 && offsetof(cimg_window8Const, x0) == 8 &&
                     offsetof(cimg_window8Const, y0) == 12 && offsetof(cimg_window8Const, rootX) == 16 && offsetof(cimg_window8Const, rootY) == 20,
                 cimg_window8Const_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window8Const, rootWidth) == 24 && offsetof(cimg_window8Const, rootHeight) == 28 &&
                     offsetof(cimg_window8Const, pitchPixels) == 32 && offsetof(cimg_window8Const, firstPixel) == 40 &&
                     offsetof(cimg_window8Const, pixelSize) == 48,
                 cimg_window8Const_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_window8) == 56, cimg_window8_size);
TI_STATIC_ASSERT(offsetof(cimg_window8, width) == 0 && offsetof(cimg_window8, height) == 4 && offsetof(cimg_window8, x0) == 8 &&
                     offsetof(cimg_window8, y0) == 12 && offsetof(cimg_window8, rootX) == 16 && offsetof(cimg_window8, rootY) == 20,
                 cimg_window8_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window8, rootWidth) == 24 && offsetof(cimg_window8, rootHeight) == 28 &&
                     offsetof(cimg_window8, pitchPixels) == 32 && offsetof(cimg_window8, firstPixel) == 40 &&
                     offsetof(cimg_window8, pixelSize) == 48,
                 cimg_window8_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_image16Const) == 64, cimg_image16Const_size);
TI_STATIC_ASSERT(offsetof(cimg_image16Const, width) == 0 && offsetof(cimg_image16Const, height) == 4 && offsetof(cimg_image16Const, x0) == 8 &&
                     offsetof(cimg_image16Const, y0) == 12 && offsetof(cimg_image16Const, rootX) == 16 && offsetof(cimg_image16Const, rootY) == 20,
                 cimg_image16Const_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image16Const, root) == 24 && offsetof(cimg_image16Const, imageFromClient) == 40, cimg_image16Const_handles);
TI_STATIC_ASSERT(sizeof(cimg_image16) == 64, cimg_image16_size);
TI_STATIC_ASSERT(offsetof(cimg_image16, width) == 0 && offsetof(cimg_image16, height) == 4 && offsetof(cimg_image16, x0) == 8 &&
                     offsetof(cimg_image16, y0) == 12 && offsetof(cimg_image16, rootX) == 16 && offsetof(cimg_image16, rootY) == 20,
                 cimg_image16_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image16, root) == 24 && offsetof(cimg_image16, imageFromClient) == 40, cimg_image16_handles);
TI_STATIC_ASSERT(sizeof(cimg_window16Const) == 56, cimg_window16Const_size);
TI_STATIC_ASSERT(offsetof(cimg_window16Const, width) == 0 && offsetof(cimg_window16Const, height) == 4 && offsetof(cimg_window16Const, x0) == 8 &&
                     offsetof(cimg_window16Const, y0) == 12 && offsetof(cimg_window16Const, rootX) == 16 && offsetof(cimg_window16Const, rootY) == 20,
                 cimg_window16Const_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window16Const, rootWidth) == 24 && offsetof(cimg_window16Const, rootHeight) == 28 &&
                     offsetof(cimg_window16Const, pitchPixels) == 32 && offsetof(cimg_window16Const, firstPixel) == 40 &&
                     offsetof(cimg_window16Const, pixelSize) == 48,
                 cimg_window16Const_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_window16) == 56, cimg_window16_size);
TI_STATIC_ASSERT(offsetof(cimg_window16, width) == 0 && offsetof(cimg_window16, height) == 4 && offsetof(cimg_window16, x0) == 8 &&
                     offsetof(cimg_window16, y0) == 12 && offsetof(cimg_window16, rootX) == 16 && offsetof(cimg_window16, rootY) == 20,
                 cimg_window16_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window16, rootWidth) == 24 && offsetof(cimg_window16, rootHeight) == 28 &&
                     offsetof(cimg_window16, pitchPixels) == 32 && offsetof(cimg_window16, firstPixel) == 40 &&
                     offsetof(cimg_window16, pixelSize) == 48,
                 cimg_window16_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_image16sConst) == 64, cimg_image16sConst_size);
TI_STATIC_ASSERT(offsetof(cimg_image16sConst, width) == 0 && offsetof(cimg_image16sConst, height) == 4 && offsetof(cimg_image16sConst, x0) == 8 &&
                     offsetof(cimg_image16sConst, y0) == 12 && offsetof(cimg_image16sConst, rootX) == 16 && offsetof(cimg_image16sConst, rootY) == 20,
                 cimg_image16sConst_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image16sConst, root) == 24 && offsetof(cimg_image16sConst, imageFromClient) == 40, cimg_image16sConst_handles);
TI_STATIC_ASSERT(sizeof(cimg_image16s) == 64, cimg_image16s_size);
TI_STATIC_ASSERT(offsetof(cimg_image16s, width) == 0 && offsetof(cimg_image16s, height) == 4 && offsetof(cimg_image16s, x0) == 8 &&
                     offsetof(cimg_image16s, y0) == 12 && offsetof(cimg_image16s, rootX) == 16 && offsetof(cimg_image16s, rootY) == 20,
                 cimg_image16s_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image16s, root) == 24 && offsetof(cimg_image16s, imageFromClient) == 40, cimg_image16s_handles);
TI_STATIC_ASSERT(sizeof(cimg_window16sConst) == 56, cimg_window16sConst_size);
TI_STATIC_ASSERT(offsetof(cimg_window16sConst, width) == 0 && offsetof(cimg_window16sConst, height) == 4 && offsetof(cimg_window16sConst, x0) == 8 &&
                     offsetof(cimg_window16sConst, y0) == 12 && offsetof(cimg_window16sConst, rootX) == 16 && offsetof(cimg_window16sConst, rootY) == 20,
                 cimg_window16sConst_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window16sConst, rootWidth) == 24 && offsetof(cimg_window16sConst, rootHeight) == 28 &&
                     offsetof(cimg_window16sConst, pitchPixels) == 32 && offsetof(cimg_window16sConst, firstPixel) == 40 &&
                     offsetof(cimg_window16sConst, pixelSize) == 48,
                 cimg_window16sConst_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_window16s) == 56, cimg_window16s_size);
TI_STATIC_ASSERT(offsetof(cimg_window16s, width) == 0 && offsetof(cimg_window16s, height) == 4 && offsetof(cimg_window16s, x0) == 8 &&
                     offsetof(cimg_window16s, y0) == 12 && offsetof(cimg_window16s, rootX) == 16 && offsetof(cimg_window16s, rootY) == 20,
                 cimg_window16s_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window16s, rootWidth) == 24 && offsetof(cimg_window16s, rootHeight) == 28 &&
                     offsetof(cimg_window16s, pitchPixels) == 32 && offsetof(cimg_window16s, firstPixel) == 40 &&
                     offsetof(cimg_window16s, pixelSize) == 48,
                 cimg_window16s_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_image32Const) == 64, cimg_image32Const_size);
TI_STATIC_ASSERT(offsetof(cimg_image32Const, width) == 0 && offsetof(cimg_image32Const, height) == 4 && offsetof(cimg_image32Const, x0) == 8 &&
                     offsetof(cimg_image32Const, y0) == 12 && offsetof(cimg_image32Const, rootX) == 16 && offsetof(cimg_image32Const, rootY) == 20,
                 cimg_image32Const_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image32Const, root) == 24 && offsetof(cimg_image32Const, imageFromClient) == 40, cimg_image32Const_handles);
TI_STATIC_ASSERT(sizeof(cimg_image32) == 64, cimg_image32_size);
TI_STATIC_ASSERT(offsetof(cimg_image32, width) == 0 && offsetof(cimg_image32, height) == 4 && offsetof(cimg_image32, x0) == 8 &&
                     offsetof(cimg_image32, y0) == 12 && offsetof(cimg_image32, rootX) == 16 && offsetof(cimg_image32, rootY) == 20,
                 cimg_image32_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image32, root) == 24 && offsetof(cimg_image32, imageFromClient) == 40, cimg_image32_handles);
TI_STATIC_ASSERT(sizeof(cimg_window32Const) == 56, cimg_window32Const_size);
TI_STATIC_ASSERT(offsetof(cimg_window32Const, width) == 0 && offsetof(cimg_window32Const, height) == 4 && offsetof(cimg_window32Const, x0) == 8 &&
                     offsetof(cimg_window32Const, y0) == 12 && offsetof(cimg_window32Const, rootX) == 16 && offsetof(cimg_window32Const, rootY) == 20,
                 cimg_window32Const_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window32Const, rootWidth) == 24 && offsetof(cimg_window32Const, rootHeight) == 28 &&
                     offsetof(cimg_window32Const, pitchPixels) == 32 && offsetof(cimg_window32Const, firstPixel) == 40 &&
                     offsetof(cimg_window32Const, pixelSize) == 48,
                 cimg_window32Const_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_window32) == 56, cimg_window32_size);
TI_STATIC_ASSERT(offsetof(cimg_window32, width) == 0 && offsetof(cimg_window32, height) == 4 && offsetof(cimg_window32, x0) == 8 &&
                     offsetof(cimg_window32, y0) == 12 && offsetof(cimg_window32, rootX) == 16 && offsetof(cimg_window32, rootY) == 20,
                 cimg_window32_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window32, rootWidth) == 24 && offsetof(cimg_window32, rootHeight) == 28 &&
                     offsetof(cimg_window32, pitchPixels) == 32 && offsetof(cimg_window32, firstPixel) == 40 &&
                     offsetof(cimg_window32, pixelSize) == 48,
                 cimg_window32_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_image32sConst) == 64, cimg_image32sConst_size);
TI_STATIC_ASSERT(offsetof(cimg_image32sConst, width) == 0 && offsetof(cimg_image32sConst, height) == 4 && offsetof(cimg_image32sConst, x0) == 8 &&
                     offsetof(cimg_image32sConst, y0) == 12 && offsetof(cimg_image32sConst, rootX) == 16 && offsetof(cimg_image32sConst, rootY) == 20,
                 cimg_image32sConst_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image32sConst, root) == 24 && offsetof(cimg_image32sConst, imageFromClient) == 40, cimg_image32sConst_handles);
TI_STATIC_ASSERT(sizeof(cimg_image32s) == 64, cimg_image32s_size);
TI_STATIC_ASSERT(offsetof(cimg_image32s, width) == 0 && offsetof(cimg_image32s, height) == 4 && offsetof(cimg_image32s, x0) == 8 &&
                     offsetof(cimg_image32s, y0) == 12 && offsetof(cimg_image32s, rootX) == 16 && offsetof(cimg_image32s, rootY) == 20,
                 cimg_image32s_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_image32s, root) == 24 && offsetof(cimg_image32s, imageFromClient) == 40, cimg_image32s_handles);
TI_STATIC_ASSERT(sizeof(cimg_window32sConst) == 56, cimg_window32sConst_size);
TI_STATIC_ASSERT(offsetof(cimg_window32sConst, width) == 0 && offsetof(cimg_window32sConst, height) == 4 && offsetof(cimg_window32sConst, x0) == 8 &&
                     offsetof(cimg_window32sConst, y0) == 12 && offsetof(cimg_window32sConst, rootX) == 16 && offsetof(cimg_window32sConst, rootY) == 20,
                 cimg_window32sConst_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window32sConst, rootWidth) == 24 && offsetof(cimg_window32sConst, rootHeight) == 28 &&
                     offsetof(cimg_window32sConst, pitchPixels) == 32 && offsetof(cimg_window32sConst, firstPixel) == 40 &&
                     offsetof(cimg_window32sConst, pixelSize) == 48,
                 cimg_window32sConst_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_window32s) == 56, cimg_window32s_size);
TI_STATIC_ASSERT(offsetof(cimg_window32s, width) == 0 && offsetof(cimg_window32s, height) == 4 && offsetof(cimg_window32s, x0) == 8 &&
                     offsetof(cimg_window32s, y0) == 12 && offsetof(cimg_window32s, rootX) == 16 && offsetof(cimg_window32s, rootY) == 20,
                 cimg_window32s_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_window32s, rootWidth) == 24 && offsetof(cimg_window32s, rootHeight) == 28 &&
                     offsetof(cimg_window32s, pitchPixels) == 32 && offsetof(cimg_window32s, firstPixel) == 40 &&
                     offsetof(cimg_window32s, pixelSize) == 48,
                 cimg_window32s_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_imageDConst) == 64, cimg_imageDConst_size);
TI_STATIC_ASSERT(offsetof(cimg_imageDConst, width) == 0 && offsetof(cimg_imageDConst, height) == 4 && offsetof(cimg_imageDConst, x0) == 8 &&
                     offsetof(cimg_imageDConst, y0) == 12 && offsetof(cimg_imageDConst, rootX) == 16 && offsetof(cimg_imageDConst, rootY) == 20,
                 cimg_imageDConst_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_imageDConst, root) == 24 && offsetof(cimg_imageDConst, imageFromClient) == 40, cimg_imageDConst_handles);
TI_STATIC_ASSERT(sizeof(cimg_imageD) == 64, cimg_imageD_size);
TI_STATIC_ASSERT(offsetof(cimg_imageD, width) == 0 && offsetof(cimg_imageD, height) == 4 && offsetof(cimg_imageD, x0) == 8 &&
                     offsetof(cimg_imageD, y0) == 12 && offsetof(cimg_imageD, rootX) == 16 && offsetof(cimg_imageD, rootY) == 20,
                 cimg_imageD_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_imageD, root) == 24 && offsetof(cimg_imageD, imageFromClient) == 40, cimg_imageD_handles);
TI_STATIC_ASSERT(sizeof(cimg_windowDConst) == 56, cimg_windowDConst_size);
TI_STATIC_ASSERT(offsetof(cimg_windowDConst, width) == 0 && offsetof(cimg_windowDConst, height) == 4 && offsetof(cimg_windowDConst, x0) == 8 &&
                     offsetof(cimg_windowDConst, y0) == 12 && offsetof(cimg_windowDConst, rootX) == 16 && offsetof(cimg_windowDConst, rootY) == 20,
                 cimg_windowDConst_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_windowDConst, rootWidth) == 24 && offsetof(cimg_windowDConst, rootHeight) == 28 &&
                     offsetof(cimg_windowDConst, pitchPixels) == 32 && offsetof(cimg_windowDConst, firstPixel) == 40 &&
                     offsetof(cimg_windowDConst, pixelSize) == 48,
                 cimg_windowDConst_pixel_fields);
TI_STATIC_ASSERT(sizeof(cimg_windowD) == 56, cimg_windowD_size);
TI_STATIC_ASSERT(offsetof(cimg_windowD, width) == 0 && offsetof(cimg_windowD, height) == 4 && offsetof(cimg_windowD, x0) == 8 &&
                     offsetof(cimg_windowD, y0) == 12 && offsetof(cimg_windowD, rootX) == 16 && offsetof(cimg_windowD, rootY) == 20,
                 cimg_windowD_window_fields);
TI_STATIC_ASSERT(offsetof(cimg_windowD, rootWidth) == 24 && offsetof(cimg_windowD, rootHeight) == 28 &&
                     offsetof(cimg_windowD, pitchPixels) == 32 && offsetof(cimg_windowD, firstPixel) == 40 &&
                     offsetof(cimg_windowD, pixelSize) == 48,
                 cimg_windowD_pixel_fields);

#ifdef __cplusplus
extern "C" {
#endif

/* ======== untyped views and window records ======== */

/* ---- cimg_imageConst: read-only views ---- */

/**
 * @name cimg_imageConst: read-only views
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_imageConst_copyXforms(cimg_imageConst* target, const cimg_imageConst* source);

/**
 * @brief The common rectangle of the windows of two views, in image coordinates.
 *
 * Only the window fields are read: the root pixel blocks are not consulted, so unbound views
 * work too. The result is meaningful when both views' image coordinates refer to one image.
 * @param viewA the first view; must not be null.
 * @param viewB the second view; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_imageConst_gcr(const cimg_imageConst* viewA, const cimg_imageConst* viewB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_imageConst_getClientFromImageXform(const cimg_imageConst* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_imageConst_getImageFromClientXform(const cimg_imageConst* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_imageConst_getIsLinearXform(const cimg_imageConst* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_imageConst_getLinearClientFromImageXform(const cimg_imageConst* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_imageConst_getLinearImageFromClientXform(const cimg_imageConst* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_imageConst_getWindow(const cimg_imageConst* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_imageConst_getWindowEntire(const cimg_imageConst* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageConst_setClientFromImageXform(cimg_imageConst* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageConst_setClientFromImageXformIdentity(cimg_imageConst* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageConst_setImageFromClientXform(cimg_imageConst* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageConst_setImageFromClientXformIdentity(cimg_imageConst* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageConst_setLinearClientFromImageXform(cimg_imageConst* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageConst_setLinearImageFromClientXform(cimg_imageConst* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_imageConst_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageConst_setWindowRect(cimg_imageConst* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_imageConst_subWindow(cimg_imageConst* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_imageConst_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageConst_window(cimg_imageConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageConst_windowRootPixels(cimg_imageConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_image: writable views ---- */

/**
 * @name cimg_image: writable views
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image_copyXforms(cimg_image* target, const cimg_image* source);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image_getClientFromImageXform(const cimg_image* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image_getImageFromClientXform(const cimg_image* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image_getIsLinearXform(const cimg_image* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image_getLinearClientFromImageXform(const cimg_image* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image_getLinearImageFromClientXform(const cimg_image* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image_getWindow(const cimg_image* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image_getWindowEntire(const cimg_image* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image_setClientFromImageXform(cimg_image* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image_setClientFromImageXformIdentity(cimg_image* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image_setImageFromClientXform(cimg_image* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image_setImageFromClientXformIdentity(cimg_image* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image_setLinearClientFromImageXform(cimg_image* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image_setLinearImageFromClientXform(cimg_image* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image_setWindowRect(cimg_image* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image_subWindow(cimg_image* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image_window(cimg_image* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image_windowRootPixels(cimg_image* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_windowConst: read-only window records ---- */

/**
 * @name cimg_windowConst: read-only window records
 * @{
 */
/**
 * @brief The common rectangle of the windows of two window records, in image coordinates.
 *
 * Only the window fields are read, so records without pixels work too.
 * @param windowA the first window record; must not be null.
 * @param windowB the second window record; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_windowConst_gcr(const cimg_windowConst* windowA, const cimg_windowConst* windowB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_windowConst_getWindow(const cimg_windowConst* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_windowConst_initWindow(cimg_windowConst* window, const cimg_imageConst* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_windowConst_window(cimg_windowConst* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_windowConst_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_windowConst_windowRect(cimg_windowConst* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ---- cimg_window: writable window records ---- */

/**
 * @name cimg_window: writable window records
 * @{
 */
/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window_getWindow(const cimg_window* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window_initWindow(cimg_window* window, const cimg_image* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window_window(cimg_window* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window_windowRect(cimg_window* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ======== views and window records of pixel type 8 ======== */

/* ---- cimg_image8Const: read-only views ---- */

/**
 * @name cimg_image8Const: read-only views
 * Each operation runs cimg_imageConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image8Const_copyXforms(cimg_image8Const* target, const cimg_image8Const* source);

/**
 * @brief The common rectangle of the windows of two views, in image coordinates.
 *
 * Only the window fields are read: the root pixel blocks are not consulted, so unbound views
 * work too. The result is meaningful when both views' image coordinates refer to one image.
 * @param viewA the first view; must not be null.
 * @param viewB the second view; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_image8Const_gcr(const cimg_image8Const* viewA, const cimg_image8Const* viewB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image8Const_getClientFromImageXform(const cimg_image8Const* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image8Const_getImageFromClientXform(const cimg_image8Const* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image8Const_getIsLinearXform(const cimg_image8Const* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image8Const_getLinearClientFromImageXform(const cimg_image8Const* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image8Const_getLinearImageFromClientXform(const cimg_image8Const* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image8Const_getWindow(const cimg_image8Const* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image8Const_getWindowEntire(const cimg_image8Const* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image8Const_setClientFromImageXform(cimg_image8Const* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image8Const_setClientFromImageXformIdentity(cimg_image8Const* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image8Const_setImageFromClientXform(cimg_image8Const* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image8Const_setImageFromClientXformIdentity(cimg_image8Const* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image8Const_setLinearClientFromImageXform(cimg_image8Const* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image8Const_setLinearImageFromClientXform(cimg_image8Const* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image8Const_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image8Const_setWindowRect(cimg_image8Const* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image8Const_subWindow(cimg_image8Const* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image8Const_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image8Const_window(cimg_image8Const* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image8Const_windowRootPixels(cimg_image8Const* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_image8: writable views ---- */

/**
 * @name cimg_image8: writable views
 * Each operation runs cimg_image_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image8_copyXforms(cimg_image8* target, const cimg_image8* source);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image8_getClientFromImageXform(const cimg_image8* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image8_getImageFromClientXform(const cimg_image8* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image8_getIsLinearXform(const cimg_image8* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image8_getLinearClientFromImageXform(const cimg_image8* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image8_getLinearImageFromClientXform(const cimg_image8* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image8_getWindow(const cimg_image8* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image8_getWindowEntire(const cimg_image8* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image8_setClientFromImageXform(cimg_image8* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image8_setClientFromImageXformIdentity(cimg_image8* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image8_setImageFromClientXform(cimg_image8* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image8_setImageFromClientXformIdentity(cimg_image8* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image8_setLinearClientFromImageXform(cimg_image8* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image8_setLinearImageFromClientXform(cimg_image8* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image8_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image8_setWindowRect(cimg_image8* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image8_subWindow(cimg_image8* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image8_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image8_window(cimg_image8* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image8_windowRootPixels(cimg_image8* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_window8Const: read-only window records ---- */

/**
 * @name cimg_window8Const: read-only window records
 * Each operation runs cimg_windowConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief The common rectangle of the windows of two window records, in image coordinates.
 *
 * Only the window fields are read, so records without pixels work too.
 * @param windowA the first window record; must not be null.
 * @param windowB the second window record; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_window8Const_gcr(const cimg_window8Const* windowA, const cimg_window8Const* windowB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window8Const_getWindow(const cimg_window8Const* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window8Const_initWindow(cimg_window8Const* window, const cimg_image8Const* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window8Const_window(cimg_window8Const* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window8Const_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window8Const_windowRect(cimg_window8Const* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ---- cimg_window8: writable window records ---- */

/**
 * @name cimg_window8: writable window records
 * Each operation runs cimg_window_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window8_getWindow(const cimg_window8* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window8_initWindow(cimg_window8* window, const cimg_image8* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window8_window(cimg_window8* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window8_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window8_windowRect(cimg_window8* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ======== views and window records of pixel type 16 ======== */

/* ---- cimg_image16Const: read-only views ---- */

/**
 * @name cimg_image16Const: read-only views
 * Each operation runs cimg_imageConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image16Const_copyXforms(cimg_image16Const* target, const cimg_image16Const* source);

/**
 * @brief The common rectangle of the windows of two views, in image coordinates.
 *
 * Only the window fields are read: the root pixel blocks are not consulted, so unbound views
 * work too. The result is meaningful when both views' image coordinates refer to one image.
 * @param viewA the first view; must not be null.
 * @param viewB the second view; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_image16Const_gcr(const cimg_image16Const* viewA, const cimg_image16Const* viewB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image16Const_getClientFromImageXform(const cimg_image16Const* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image16Const_getImageFromClientXform(const cimg_image16Const* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image16Const_getIsLinearXform(const cimg_image16Const* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image16Const_getLinearClientFromImageXform(const cimg_image16Const* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image16Const_getLinearImageFromClientXform(const cimg_image16Const* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image16Const_getWindow(const cimg_image16Const* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image16Const_getWindowEntire(const cimg_image16Const* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16Const_setClientFromImageXform(cimg_image16Const* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16Const_setClientFromImageXformIdentity(cimg_image16Const* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16Const_setImageFromClientXform(cimg_image16Const* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16Const_setImageFromClientXformIdentity(cimg_image16Const* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16Const_setLinearClientFromImageXform(cimg_image16Const* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16Const_setLinearImageFromClientXform(cimg_image16Const* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image16Const_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16Const_setWindowRect(cimg_image16Const* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image16Const_subWindow(cimg_image16Const* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image16Const_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16Const_window(cimg_image16Const* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16Const_windowRootPixels(cimg_image16Const* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_image16: writable views ---- */

/**
 * @name cimg_image16: writable views
 * Each operation runs cimg_image_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image16_copyXforms(cimg_image16* target, const cimg_image16* source);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image16_getClientFromImageXform(const cimg_image16* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image16_getImageFromClientXform(const cimg_image16* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image16_getIsLinearXform(const cimg_image16* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image16_getLinearClientFromImageXform(const cimg_image16* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image16_getLinearImageFromClientXform(const cimg_image16* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image16_getWindow(const cimg_image16* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image16_getWindowEntire(const cimg_image16* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16_setClientFromImageXform(cimg_image16* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16_setClientFromImageXformIdentity(cimg_image16* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16_setImageFromClientXform(cimg_image16* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16_setImageFromClientXformIdentity(cimg_image16* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16_setLinearClientFromImageXform(cimg_image16* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16_setLinearImageFromClientXform(cimg_image16* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image16_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16_setWindowRect(cimg_image16* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image16_subWindow(cimg_image16* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image16_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16_window(cimg_image16* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16_windowRootPixels(cimg_image16* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_window16Const: read-only window records ---- */

/**
 * @name cimg_window16Const: read-only window records
 * Each operation runs cimg_windowConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief The common rectangle of the windows of two window records, in image coordinates.
 *
 * Only the window fields are read, so records without pixels work too.
 * @param windowA the first window record; must not be null.
 * @param windowB the second window record; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_window16Const_gcr(const cimg_window16Const* windowA, const cimg_window16Const* windowB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window16Const_getWindow(const cimg_window16Const* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window16Const_initWindow(cimg_window16Const* window, const cimg_image16Const* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window16Const_window(cimg_window16Const* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window16Const_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window16Const_windowRect(cimg_window16Const* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ---- cimg_window16: writable window records ---- */

/**
 * @name cimg_window16: writable window records
 * Each operation runs cimg_window_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window16_getWindow(const cimg_window16* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window16_initWindow(cimg_window16* window, const cimg_image16* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window16_window(cimg_window16* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window16_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window16_windowRect(cimg_window16* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ======== views and window records of pixel type 16s ======== */

/* ---- cimg_image16sConst: read-only views ---- */

/**
 * @name cimg_image16sConst: read-only views
 * Each operation runs cimg_imageConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image16sConst_copyXforms(cimg_image16sConst* target, const cimg_image16sConst* source);

/**
 * @brief The common rectangle of the windows of two views, in image coordinates.
 *
 * Only the window fields are read: the root pixel blocks are not consulted, so unbound views
 * work too. The result is meaningful when both views' image coordinates refer to one image.
 * @param viewA the first view; must not be null.
 * @param viewB the second view; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_image16sConst_gcr(const cimg_image16sConst* viewA, const cimg_image16sConst* viewB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image16sConst_getClientFromImageXform(const cimg_image16sConst* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image16sConst_getImageFromClientXform(const cimg_image16sConst* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image16sConst_getIsLinearXform(const cimg_image16sConst* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image16sConst_getLinearClientFromImageXform(const cimg_image16sConst* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image16sConst_getLinearImageFromClientXform(const cimg_image16sConst* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image16sConst_getWindow(const cimg_image16sConst* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image16sConst_getWindowEntire(const cimg_image16sConst* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16sConst_setClientFromImageXform(cimg_image16sConst* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16sConst_setClientFromImageXformIdentity(cimg_image16sConst* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16sConst_setImageFromClientXform(cimg_image16sConst* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16sConst_setImageFromClientXformIdentity(cimg_image16sConst* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16sConst_setLinearClientFromImageXform(cimg_image16sConst* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16sConst_setLinearImageFromClientXform(cimg_image16sConst* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image16sConst_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16sConst_setWindowRect(cimg_image16sConst* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image16sConst_subWindow(cimg_image16sConst* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image16sConst_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16sConst_window(cimg_image16sConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16sConst_windowRootPixels(cimg_image16sConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_image16s: writable views ---- */

/**
 * @name cimg_image16s: writable views
 * Each operation runs cimg_image_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image16s_copyXforms(cimg_image16s* target, const cimg_image16s* source);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image16s_getClientFromImageXform(const cimg_image16s* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image16s_getImageFromClientXform(const cimg_image16s* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image16s_getIsLinearXform(const cimg_image16s* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image16s_getLinearClientFromImageXform(const cimg_image16s* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image16s_getLinearImageFromClientXform(const cimg_image16s* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image16s_getWindow(const cimg_image16s* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image16s_getWindowEntire(const cimg_image16s* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16s_setClientFromImageXform(cimg_image16s* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16s_setClientFromImageXformIdentity(cimg_image16s* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16s_setImageFromClientXform(cimg_image16s* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16s_setImageFromClientXformIdentity(cimg_image16s* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image16s_setLinearClientFromImageXform(cimg_image16s* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image16s_setLinearImageFromClientXform(cimg_image16s* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image16s_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16s_setWindowRect(cimg_image16s* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image16s_subWindow(cimg_image16s* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image16s_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16s_window(cimg_image16s* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image16s_windowRootPixels(cimg_image16s* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_window16sConst: read-only window records ---- */

/**
 * @name cimg_window16sConst: read-only window records
 * Each operation runs cimg_windowConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief The common rectangle of the windows of two window records, in image coordinates.
 *
 * Only the window fields are read, so records without pixels work too.
 * @param windowA the first window record; must not be null.
 * @param windowB the second window record; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_window16sConst_gcr(const cimg_window16sConst* windowA, const cimg_window16sConst* windowB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window16sConst_getWindow(const cimg_window16sConst* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window16sConst_initWindow(cimg_window16sConst* window, const cimg_image16sConst* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window16sConst_window(cimg_window16sConst* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window16sConst_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window16sConst_windowRect(cimg_window16sConst* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ---- cimg_window16s: writable window records ---- */

/**
 * @name cimg_window16s: writable window records
 * Each operation runs cimg_window_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window16s_getWindow(const cimg_window16s* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window16s_initWindow(cimg_window16s* window, const cimg_image16s* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window16s_window(cimg_window16s* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window16s_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window16s_windowRect(cimg_window16s* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ======== views and window records of pixel type 32 ======== */

/* ---- cimg_image32Const: read-only views ---- */

/**
 * @name cimg_image32Const: read-only views
 * Each operation runs cimg_imageConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image32Const_copyXforms(cimg_image32Const* target, const cimg_image32Const* source);

/**
 * @brief The common rectangle of the windows of two views, in image coordinates.
 *
 * Only the window fields are read: the root pixel blocks are not consulted, so unbound views
 * work too. The result is meaningful when both views' image coordinates refer to one image.
 * @param viewA the first view; must not be null.
 * @param viewB the second view; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_image32Const_gcr(const cimg_image32Const* viewA, const cimg_image32Const* viewB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image32Const_getClientFromImageXform(const cimg_image32Const* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image32Const_getImageFromClientXform(const cimg_image32Const* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image32Const_getIsLinearXform(const cimg_image32Const* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image32Const_getLinearClientFromImageXform(const cimg_image32Const* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image32Const_getLinearImageFromClientXform(const cimg_image32Const* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image32Const_getWindow(const cimg_image32Const* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image32Const_getWindowEntire(const cimg_image32Const* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32Const_setClientFromImageXform(cimg_image32Const* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32Const_setClientFromImageXformIdentity(cimg_image32Const* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32Const_setImageFromClientXform(cimg_image32Const* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32Const_setImageFromClientXformIdentity(cimg_image32Const* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32Const_setLinearClientFromImageXform(cimg_image32Const* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32Const_setLinearImageFromClientXform(cimg_image32Const* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image32Const_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32Const_setWindowRect(cimg_image32Const* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image32Const_subWindow(cimg_image32Const* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image32Const_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32Const_window(cimg_image32Const* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32Const_windowRootPixels(cimg_image32Const* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_image32: writable views ---- */

/**
 * @name cimg_image32: writable views
 * Each operation runs cimg_image_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image32_copyXforms(cimg_image32* target, const cimg_image32* source);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image32_getClientFromImageXform(const cimg_image32* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image32_getImageFromClientXform(const cimg_image32* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image32_getIsLinearXform(const cimg_image32* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image32_getLinearClientFromImageXform(const cimg_image32* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image32_getLinearImageFromClientXform(const cimg_image32* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image32_getWindow(const cimg_image32* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image32_getWindowEntire(const cimg_image32* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32_setClientFromImageXform(cimg_image32* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32_setClientFromImageXformIdentity(cimg_image32* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32_setImageFromClientXform(cimg_image32* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32_setImageFromClientXformIdentity(cimg_image32* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32_setLinearClientFromImageXform(cimg_image32* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32_setLinearImageFromClientXform(cimg_image32* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image32_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32_setWindowRect(cimg_image32* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image32_subWindow(cimg_image32* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image32_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32_window(cimg_image32* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32_windowRootPixels(cimg_image32* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_window32Const: read-only window records ---- */

/**
 * @name cimg_window32Const: read-only window records
 * Each operation runs cimg_windowConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief The common rectangle of the windows of two window records, in image coordinates.
 *
 * Only the window fields are read, so records without pixels work too.
 * @param windowA the first window record; must not be null.
 * @param windowB the second window record; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_window32Const_gcr(const cimg_window32Const* windowA, const cimg_window32Const* windowB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window32Const_getWindow(const cimg_window32Const* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window32Const_initWindow(cimg_window32Const* window, const cimg_image32Const* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window32Const_window(cimg_window32Const* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window32Const_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window32Const_windowRect(cimg_window32Const* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ---- cimg_window32: writable window records ---- */

/**
 * @name cimg_window32: writable window records
 * Each operation runs cimg_window_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window32_getWindow(const cimg_window32* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window32_initWindow(cimg_window32* window, const cimg_image32* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window32_window(cimg_window32* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window32_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window32_windowRect(cimg_window32* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ======== views and window records of pixel type 32s ======== */

/* ---- cimg_image32sConst: read-only views ---- */

/**
 * @name cimg_image32sConst: read-only views
 * Each operation runs cimg_imageConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image32sConst_copyXforms(cimg_image32sConst* target, const cimg_image32sConst* source);

/**
 * @brief The common rectangle of the windows of two views, in image coordinates.
 *
 * Only the window fields are read: the root pixel blocks are not consulted, so unbound views
 * work too. The result is meaningful when both views' image coordinates refer to one image.
 * @param viewA the first view; must not be null.
 * @param viewB the second view; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_image32sConst_gcr(const cimg_image32sConst* viewA, const cimg_image32sConst* viewB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image32sConst_getClientFromImageXform(const cimg_image32sConst* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image32sConst_getImageFromClientXform(const cimg_image32sConst* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image32sConst_getIsLinearXform(const cimg_image32sConst* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image32sConst_getLinearClientFromImageXform(const cimg_image32sConst* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image32sConst_getLinearImageFromClientXform(const cimg_image32sConst* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image32sConst_getWindow(const cimg_image32sConst* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image32sConst_getWindowEntire(const cimg_image32sConst* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32sConst_setClientFromImageXform(cimg_image32sConst* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32sConst_setClientFromImageXformIdentity(cimg_image32sConst* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32sConst_setImageFromClientXform(cimg_image32sConst* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32sConst_setImageFromClientXformIdentity(cimg_image32sConst* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32sConst_setLinearClientFromImageXform(cimg_image32sConst* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32sConst_setLinearImageFromClientXform(cimg_image32sConst* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image32sConst_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32sConst_setWindowRect(cimg_image32sConst* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image32sConst_subWindow(cimg_image32sConst* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image32sConst_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32sConst_window(cimg_image32sConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32sConst_windowRootPixels(cimg_image32sConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_image32s: writable views ---- */

/**
 * @name cimg_image32s: writable views
 * Each operation runs cimg_image_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image32s_copyXforms(cimg_image32s* target, const cimg_image32s* source);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_image32s_getClientFromImageXform(const cimg_image32s* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_image32s_getImageFromClientXform(const cimg_image32s* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_image32s_getIsLinearXform(const cimg_image32s* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_image32s_getLinearClientFromImageXform(const cimg_image32s* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_image32s_getLinearImageFromClientXform(const cimg_image32s* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_image32s_getWindow(const cimg_image32s* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_image32s_getWindowEntire(const cimg_image32s* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32s_setClientFromImageXform(cimg_image32s* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32s_setClientFromImageXformIdentity(cimg_image32s* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32s_setImageFromClientXform(cimg_image32s* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32s_setImageFromClientXformIdentity(cimg_image32s* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_image32s_setLinearClientFromImageXform(cimg_image32s* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_image32s_setLinearImageFromClientXform(cimg_image32s* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image32s_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32s_setWindowRect(cimg_image32s* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_image32s_subWindow(cimg_image32s* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_image32s_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32s_window(cimg_image32s* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_image32s_windowRootPixels(cimg_image32s* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_window32sConst: read-only window records ---- */

/**
 * @name cimg_window32sConst: read-only window records
 * Each operation runs cimg_windowConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief The common rectangle of the windows of two window records, in image coordinates.
 *
 * Only the window fields are read, so records without pixels work too.
 * @param windowA the first window record; must not be null.
 * @param windowB the second window record; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_window32sConst_gcr(const cimg_window32sConst* windowA, const cimg_window32sConst* windowB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window32sConst_getWindow(const cimg_window32sConst* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window32sConst_initWindow(cimg_window32sConst* window, const cimg_image32sConst* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window32sConst_window(cimg_window32sConst* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window32sConst_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window32sConst_windowRect(cimg_window32sConst* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ---- cimg_window32s: writable window records ---- */

/**
 * @name cimg_window32s: writable window records
 * Each operation runs cimg_window_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window32s_getWindow(const cimg_window32s* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_window32s_initWindow(cimg_window32s* window, const cimg_image32s* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window32s_window(cimg_window32s* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_window32s_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_window32s_windowRect(cimg_window32s* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ======== views and window records of pixel type D ======== */

/* ---- cimg_imageDConst: read-only views ---- */

/**
 * @name cimg_imageDConst: read-only views
 * Each operation runs cimg_imageConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_imageDConst_copyXforms(cimg_imageDConst* target, const cimg_imageDConst* source);

/**
 * @brief The common rectangle of the windows of two views, in image coordinates.
 *
 * Only the window fields are read: the root pixel blocks are not consulted, so unbound views
 * work too. The result is meaningful when both views' image coordinates refer to one image.
 * @param viewA the first view; must not be null.
 * @param viewB the second view; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_imageDConst_gcr(const cimg_imageDConst* viewA, const cimg_imageDConst* viewB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_imageDConst_getClientFromImageXform(const cimg_imageDConst* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_imageDConst_getImageFromClientXform(const cimg_imageDConst* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_imageDConst_getIsLinearXform(const cimg_imageDConst* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_imageDConst_getLinearClientFromImageXform(const cimg_imageDConst* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_imageDConst_getLinearImageFromClientXform(const cimg_imageDConst* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_imageDConst_getWindow(const cimg_imageDConst* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_imageDConst_getWindowEntire(const cimg_imageDConst* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageDConst_setClientFromImageXform(cimg_imageDConst* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageDConst_setClientFromImageXformIdentity(cimg_imageDConst* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageDConst_setImageFromClientXform(cimg_imageDConst* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageDConst_setImageFromClientXformIdentity(cimg_imageDConst* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageDConst_setLinearClientFromImageXform(cimg_imageDConst* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageDConst_setLinearImageFromClientXform(cimg_imageDConst* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_imageDConst_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageDConst_setWindowRect(cimg_imageDConst* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_imageDConst_subWindow(cimg_imageDConst* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_imageDConst_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageDConst_window(cimg_imageDConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageDConst_windowRootPixels(cimg_imageDConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_imageD: writable views ---- */

/**
 * @name cimg_imageD: writable views
 * Each operation runs cimg_image_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Makes one view share the transform of another.
 *
 * The views share the transform object, not the slot: replacing the source's transform later
 * leaves the target with the old one.
 * @param target the view that receives the transform; must not be null.
 * @param source the view whose transform is shared; must not be null.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_imageD_copyXforms(cimg_imageD* target, const cimg_imageD* source);

/**
 * @brief Hands out the inverse of the view's image-from-client transform.
 *
 * The client-from-image direction is not stored: it is computed as the inverse, a new
 * transform object, each time.
 * Map points with cmath_xformPtrhConst_map. Zero matrix elements of an inverse may come back
 * as -0.0: compare transforms element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param xform a constructed transform handle; must not be null. Afterwards it holds the
 * inverse. The caller still destroys it as before.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on.
 */
TI_API ti_status cimg_imageD_getClientFromImageXform(const cimg_imageD* view, cmath_xformPtrhConst* xform);

/**
 * @brief Hands out the view's image-from-client transform, shared.
 *
 * @param view the view; must not be null.
 * @param xform a constructed transform handle (cmath_xformPtrhConst_construct makes one that
 * holds the identity); must not be null. Afterwards it shares the view's transform object
 * (no copy), which cmath_xformPtrhConst_map applies to points. The caller still destroys it
 * as before.
 * @return 0 on success; a failure of the system library, passed on.
 */
TI_API ti_status cimg_imageD_getImageFromClientXform(const cimg_imageD* view, cmath_xformPtrhConst* xform);

/**
 * @brief Tells whether the view's image-from-client transform is linear.
 *
 * @param view the view; must not be null.
 * @param isLinear receives non-zero for a linear transform, else 0; handed to the math
 * library's linearity test as it stands.
 * @return 0 on success; a failure of the math library, passed on.
 */
TI_API ti_status cimg_imageD_getIsLinearXform(const cimg_imageD* view, int32_t* isLinear);

/**
 * @brief Reads the inverse of the view's image-from-client transform as a linear value.
 *
 * Zero elements may come back as -0.0 (the inverse of {597, 400, 1, 0, 0, 1} is
 * {-597, -400, 1, -0.0, -0.0, 1}): compare values element by element with ==, not bytewise.
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Untouched when the linear form
 * cannot be had.
 * @return 0 on success; a failure of the math library (no linear form, or no inverse),
 * passed on.
 */
TI_API ti_status cimg_imageD_getLinearClientFromImageXform(const cimg_imageD* view, cmath_xformLinear* linear);

/**
 * @brief Reads the view's image-from-client transform as a linear value.
 *
 * @param view the view; must not be null.
 * @param linear receives the six values; must not be null. Written only as far as the math
 * library wrote it on failure.
 * @return 0 on success; a failure of the math library (a transform with no linear form),
 * passed on.
 */
TI_API ti_status cimg_imageD_getLinearImageFromClientXform(const cimg_imageD* view, cmath_xformLinear* linear);

/**
 * @brief Reads the window of a view in image coordinates.
 *
 * @param view the view; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_imageD_getWindow(const cimg_imageD* view, cstd_rect32* rect);

/**
 * @brief Reads the window a view would have if it covered its whole root pixel block, in image coordinates.
 *
 * The view is not changed: the image core's setEntire runs on a copy, destroyed before return.
 * @param view the view; must not be null.
 * @param rect receives the window; must not be null. Untouched on failure.
 * @return 0 on success; a failure of the image core (for an unbound view) or of the system
 * library, passed on.
 */
TI_API ti_status cimg_imageD_getWindowEntire(const cimg_imageD* view, cstd_rect32* rect);

/**
 * @brief Stores the inverse of a client-from-image transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the client-from-image transform; must not be null. It is inverted once; the
 * caller keeps its handle.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageD_setClientFromImageXform(cimg_imageD* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Stores the inverse of a new identity transform as the view's image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageD_setClientFromImageXformIdentity(cimg_imageD* view);

/**
 * @brief Makes the view share a transform as its image-from-client transform.
 *
 * @param view the view; must not be null.
 * @param xform the transform handle; must not be null. The view shares its object; the caller
 * keeps and destroys its own handle.
 * @return 0 on success; a failure of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageD_setImageFromClientXform(cimg_imageD* view, const cmath_xformPtrhConst* xform);

/**
 * @brief Gives the view a new identity image-from-client transform.
 *
 * @param view the view; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageD_setImageFromClientXformIdentity(cimg_imageD* view);

/**
 * @brief Stores the inverse of a linear client-from-image transform as the view's image-from-client transform.
 *
 * The stored inverse may hold -0.0 for zero elements, which the linear getter then reports.
 * @param view the view; must not be null.
 * @param linear the six values of the client-from-image transform; must not be null.
 * @return 0 on success; a failure of the math library (a transform that cannot be inverted)
 * or of the system library, passed on, with the view unchanged.
 */
TI_API ti_status cimg_imageD_setLinearClientFromImageXform(cimg_imageD* view, const cmath_xformLinear* linear);

/**
 * @brief Gives the view a new image-from-client transform made from a linear value.
 *
 * @param view the view; must not be null.
 * @param linear the six values; must not be null.
 * @return 0 on success; a failure of the math or system library, passed on, with the view
 * unchanged.
 */
TI_API ti_status cimg_imageD_setLinearImageFromClientXform(cimg_imageD* view, const cmath_xformLinear* linear);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_imageD_window with the rectangle's x, y, width and height.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageD_setWindowRect(cimg_imageD* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Narrows the window of a view to a rectangle inside its current window.
 *
 * No clipping: the rectangle must lie inside the current window (it may end at its right or
 * bottom edge and be empty). The root pixel block is not consulted, so this works on an
 * unbound view too.
 * @param view the view; must not be null.
 * @param dx offset of the new first pixel from the current one, columns, 0 to the window width.
 * @param dy offset of the new first pixel from the current one, rows, 0 to the window height.
 * @param width new width, 0 or more, with dx + width at most the current width.
 * @param height new height, 0 or more, with dy + height at most the current height.
 * @return 0 on success; ::STATUS_BAD_ARGUMENT for a negative argument or a rectangle not
 * inside the current window, with the view unchanged.
 */
TI_API ti_status cimg_imageD_subWindow(cimg_imageD* view, int32_t dx, int32_t dy, int32_t width, int32_t height);

/**
 * @brief Sets the window of a view to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_imageD_windowRootPixels, with the origin given in image coordinates: the
 * rectangle is converted to root pixel coordinates with the view's offset (rootX - x0,
 * rootY - y0). No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageD_window(cimg_imageD* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Sets the window of a view to a rectangle in root pixel coordinates, clipped to the root pixel block.
 *
 * Pixel (0, 0) of the root pixel block is root pixel (0, 0). x and y may be negative or
 * beyond the block: what lies outside is clipped away. When nothing is left, the window is
 * empty and, if the empty intersection is not inside the block, starts at root pixel (0, 0).
 * The image coordinates of the root pixels do not change: x0 and rootX move together, as do
 * y0 and rootY. No pixel is read or written.
 * @param view the view (bound); must not be null.
 * @param x column of the window's first pixel in the root pixel block.
 * @param y row of the window's first pixel in the root pixel block.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, an unbound view, a failure of the system
 * library or of the standard types library's first containment test), except when the
 * standard types library fails in clipping a rectangle that sticks out (the intersection or
 * the second containment test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the system
 * or standard types library, passed on. On failure the view is unchanged.
 */
TI_API ti_status cimg_imageD_windowRootPixels(cimg_imageD* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/** @} */

/* ---- cimg_windowDConst: read-only window records ---- */

/**
 * @name cimg_windowDConst: read-only window records
 * Each operation runs cimg_windowConst_<operation> with the same arguments.
 * @{
 */
/**
 * @brief The common rectangle of the windows of two window records, in image coordinates.
 *
 * Only the window fields are read, so records without pixels work too.
 * @param windowA the first window record; must not be null.
 * @param windowB the second window record; must not be null.
 * @param common may be null; else receives the intersection of the two windows. It is written
 * before the null test, so it holds the intersection even when that test fails.
 * @param isNull may be null; else receives non-zero when the intersection is empty, else 0.
 * @return 0 on success; a failure of the standard types library, passed on (nothing is
 * written when the intersection fails).
 */
TI_API ti_status cimg_windowDConst_gcr(const cimg_windowDConst* windowA, const cimg_windowDConst* windowB, cstd_rect32* common, int32_t* isNull);

/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_windowDConst_getWindow(const cimg_windowDConst* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_windowDConst_initWindow(cimg_windowDConst* window, const cimg_imageDConst* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_windowDConst_window(cimg_windowDConst* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_windowDConst_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_windowDConst_windowRect(cimg_windowDConst* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */

/* ---- cimg_windowD: writable window records ---- */

/**
 * @name cimg_windowD: writable window records
 * Each operation runs cimg_window_<operation> with the same arguments.
 * @{
 */
/**
 * @brief Reads the window of a window record in image coordinates.
 *
 * @param window the window record; must not be null.
 * @param rect receives {x0, y0, width, height}; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_windowD_getWindow(const cimg_windowD* window, cstd_rect32* rect);

/**
 * @brief Fills a window record for a view's pixels under a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The view is not changed: the rectangle is applied to a copy, as the view operation
 * setWindowRect would, and the record is filled from the copy's window. The record holds no reference to
 * the pixels: it is valid while the view (or another owner) keeps them alive, and needs no
 * destruction.
 * @param window receives every field; must not be null. Untouched on failure.
 * @param view the view (bound); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * Written as by cimg_imageConst_setWindowRect, before the record is filled: a failure of the
 * image core in filling the record (or in destroying the copy of the view) comes with it
 * written; every earlier failure leaves it as that operation does.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a view without a root pixel block; a failure of the image
 * core, system or standard types library, passed on.
 */
TI_API ti_status cimg_windowD_initWindow(cimg_windowD* window, const cimg_imageD* view, const cstd_rect32* rect, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * The clipping rule of the views' windowRootPixels, applied to the root extent held in the
 * record; firstPixel moves with the window. x and y may lie outside the root: what lies
 * outside is clipped away. No pixel is read or written.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param x image x of the window's first pixel.
 * @param y image y of the window's first pixel.
 * @param width window width in pixels, 0 or more.
 * @param height window height in pixels, 0 or more.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_windowD_window(cimg_windowD* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped);

/**
 * @brief Moves and resizes the window of a window record to a rectangle in image coordinates, clipped to the root pixel block.
 *
 * As cimg_windowD_window with the rectangle's x, y, width and height.
 * @param window the window record (with pixels: firstPixel not null); must not be null.
 * @param rect the rectangle in image coordinates; must not be null.
 * @param clipped may be null; else receives 1 when the rectangle had to be clipped, else 0.
 * On failure it is untouched (a negative size, a record without pixels, a failure of the
 * standard types library's first containment test), except when the standard types library
 * fails in clipping a rectangle that sticks out (the intersection or the second containment
 * test): it then already holds 1.
 * @return 0 on success (clipping is no failure); ::STATUS_BAD_ARGUMENT for a negative width
 * or height; ::STATUS_UNBOUND for a record whose firstPixel is null; a failure of the
 * standard types library, passed on. On failure the record is unchanged.
 */
TI_API ti_status cimg_windowD_windowRect(cimg_windowD* window, const cstd_rect32* rect, int32_t* clipped);

/** @} */


#ifdef __cplusplus
}
#endif

#endif
