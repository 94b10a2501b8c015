/**
 * @file
 * @brief Legacy records generated from image views and window records, and
 * window records made from legacy records.
 *
 * Generated from include/typedimage/bridges.def by module/headers/write_headers.cmake
 * (template module/headers/bridges.h.in); rewrite it with
 * `cmake --build <build> --target regen_headers`, never by hand.
 *
 * Every bridge fills storage of the caller's and allocates nothing. The
 * records it fills borrow the pixels (raw addresses, no reference): the view,
 * legacy record or other owner of the pixels must keep them alive while the
 * filled record is used. A filled legacy record is never passed to Free, and
 * a filled window record needs no destruction. No bridge checks that the
 * pixel types of its records match.
 */
#ifndef TYPEDIMAGE_BRIDGES_H
#define TYPEDIMAGE_BRIDGES_H

#include "typedimage/api.h"
#include "typedimage/legacy.h"
#include "typedimage/status.h"
#include "typedimage/views.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ======== legacy records showing a view's window ======== */

/**
 * @name legacy records showing a view's window
 * @{
 */
/**
 * @brief Fills a csImage record that shows the window of a cimg_image8Const view, with the view's client coordinates.
 *
 * After success the record's region is the view's window in image coordinates, pixel (x, y)
 * of the record is pixel (x, y) of the view, pitch is 1 x pitchPixels bytes, and the
 * client data (when there is storage for it) holds the view's linear image-from-client
 * transform, in float, with a Z scale of 1. An unbound view gives region (0, 0, 0, 0), the
 * rest untouched, and success.
 * @param view the view; must not be null. Only read.
 * @param image the caller's record, filled in; must not be null. Never free it.
 * @param clientData may be null (the record then has no client data); else the caller's
 * storage the record's client data points to, which must outlive the record.
 * @return 0 on success; a failure of the image core (record untouched) or of the math library
 * (no linear form: the record is made and placed, its client coordinates not written),
 * passed on.
 */
TI_API ti_status generate_csImage_from_cimg_image8Const(const cimg_image8Const* view, csImage* image, csClientData* clientData);

/**
 * @brief Fills a csSImage record that shows the window of a cimg_image16sConst view, with the view's client coordinates.
 *
 * After success the record's region is the view's window in image coordinates, pixel (x, y)
 * of the record is pixel (x, y) of the view, pitch is 2 x pitchPixels bytes, and the
 * client data (when there is storage for it) holds the view's linear image-from-client
 * transform, in float, with a Z scale of 1. An unbound view gives region (0, 0, 0, 0), the
 * rest untouched, and success.
 * @param view the view; must not be null. Only read.
 * @param image the caller's record, filled in; must not be null. Never free it.
 * @param clientData may be null (the record then has no client data); else the caller's
 * storage the record's client data points to, which must outlive the record.
 * @return 0 on success; a failure of the image core (record untouched) or of the math library
 * (no linear form: the record is made and placed, its client coordinates not written),
 * passed on.
 */
TI_API ti_status generate_csSImage_from_cimg_image16sConst(const cimg_image16sConst* view, csSImage* image, csClientData* clientData);

/**
 * @brief Fills a csUSImage record that shows the window of a cimg_image16Const view, with the view's client coordinates.
 *
 * After success the record's region is the view's window in image coordinates, pixel (x, y)
 * of the record is pixel (x, y) of the view, pitch is 2 x pitchPixels bytes, and the
 * client data (when there is storage for it) holds the view's linear image-from-client
 * transform, in float, with a Z scale of 1. An unbound view gives region (0, 0, 0, 0), the
 * rest untouched, and success.
 * @param view the view; must not be null. Only read.
 * @param image the caller's record, filled in; must not be null. Never free it.
 * @param clientData may be null (the record then has no client data); else the caller's
 * storage the record's client data points to, which must outlive the record.
 * @return 0 on success; a failure of the image core (record untouched) or of the math library
 * (no linear form: the record is made and placed, its client coordinates not written),
 * passed on.
 */
TI_API ti_status generate_csUSImage_from_cimg_image16Const(const cimg_image16Const* view, csUSImage* image, csClientData* clientData);

/**
 * @brief Fills a csULImage record that shows the window of a cimg_image32Const view, with the view's client coordinates.
 *
 * After success the record's region is the view's window in image coordinates, pixel (x, y)
 * of the record is pixel (x, y) of the view, pitch is 4 x pitchPixels bytes, and the
 * client data (when there is storage for it) holds the view's linear image-from-client
 * transform, in float, with a Z scale of 1. An unbound view gives region (0, 0, 0, 0), the
 * rest untouched, and success.
 * @param view the view; must not be null. Only read.
 * @param image the caller's record, filled in; must not be null. Never free it.
 * @param clientData may be null (the record then has no client data); else the caller's
 * storage the record's client data points to, which must outlive the record.
 * @return 0 on success; a failure of the image core (record untouched) or of the math library
 * (no linear form: the record is made and placed, its client coordinates not written),
 * passed on.
 */
TI_API ti_status generate_csULImage_from_cimg_image32Const(const cimg_image32Const* view, csULImage* image, csClientData* clientData);

/**
 * @brief Fills a csImage record that shows the whole image behind an 8-bit view, with the view's client coordinates.
 *
 * As generate_csImage_from_cimg_image8Const for a copy of the view whose window covers its
 * whole root pixel block; the view keeps its window.
 * @param view the view; must not be null. Only read.
 * @param image the caller's record, filled in; must not be null. Never free it.
 * @param clientData may be null (the record then has no client data); else the caller's
 * storage the record's client data points to, which must outlive the record.
 * @return 0 on success (an unbound view gives region (0, 0, 0, 0) and success); a failure of
 * the image core or the math library, passed on.
 */
TI_API ti_status generate_csImage_from_cimg_image8ConstEntire(const cimg_image8Const* view, csImage* image, csClientData* clientData);

/** @} */

/* ======== legacy records made from window records ======== */

/**
 * @name legacy records made from window records
 * @{
 */
/**
 * @brief Fills a csImage record from a window record: the same pixels, region and image coordinates, no client data.
 *
 * The pitch is 1 x pitchPixels bytes; neither pixelSize nor whether the window record
 * has pixels is examined.
 * @param window the window record; must not be null. Only read.
 * @param image the caller's record, filled in; must not be null. Never free it.
 * @return 0, always.
 */
TI_API ti_status generate_csImage_from_cimg_windowConst(const cimg_windowConst* window, csImage* image);

/**
 * @brief Fills a csUSImage record from a window record: the same pixels, region and image coordinates, no client data.
 *
 * The pitch is 2 x pitchPixels bytes; neither pixelSize nor whether the window record
 * has pixels is examined.
 * @param window the window record; must not be null. Only read.
 * @param image the caller's record, filled in; must not be null. Never free it.
 * @return 0, always.
 */
TI_API ti_status generate_csUSImage_from_cimg_windowConst(const cimg_windowConst* window, csUSImage* image);

/** @} */

/* ======== window records made from legacy records ======== */

/**
 * @name window records made from legacy records
 * @{
 */
/**
 * @brief Fills a cimg_window8Const record from a csImage record.
 *
 * The window is the record's region; its root pixel block starts at the region's first pixel
 * and is pitch / 1 pixels wide and as high as the region: later window calls can widen
 * it to the right up to the pitch, but not below the region's height, nor above or left of
 * the region's first pixel. The root reaches pitchPixels to the right of the region's first
 * pixel, not to the row's end: for a region that does not start at its row's first pixel, a
 * window accepted with clipped 0 runs past the row's end into the next row, and on the last
 * row past the end of the pixels (see the guide's section on bridges).
 * @param image the record; must not be null. Only read.
 * @param window receives every field; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window8Const_from_csImage(const csImage* image, cimg_window8Const* window);

/**
 * @brief Fills a cimg_window16Const record from a csUSImage record.
 *
 * The window is the record's region; its root pixel block starts at the region's first pixel
 * and is pitch / 2 pixels wide and as high as the region: later window calls can widen
 * it to the right up to the pitch, but not below the region's height, nor above or left of
 * the region's first pixel. The root reaches pitchPixels to the right of the region's first
 * pixel, not to the row's end: for a region that does not start at its row's first pixel, a
 * window accepted with clipped 0 runs past the row's end into the next row, and on the last
 * row past the end of the pixels (see the guide's section on bridges).
 * @param image the record; must not be null. Only read.
 * @param window receives every field; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window16Const_from_csUSImage(const csUSImage* image, cimg_window16Const* window);

/**
 * @brief Fills a cimg_window32Const record from a csULImage record.
 *
 * The window is the record's region; its root pixel block starts at the region's first pixel
 * and is pitch / 4 pixels wide and as high as the region: later window calls can widen
 * it to the right up to the pitch, but not below the region's height, nor above or left of
 * the region's first pixel. The root reaches pitchPixels to the right of the region's first
 * pixel, not to the row's end: for a region that does not start at its row's first pixel, a
 * window accepted with clipped 0 runs past the row's end into the next row, and on the last
 * row past the end of the pixels (see the guide's section on bridges).
 * @param image the record; must not be null. Only read.
 * @param window receives every field; must not be null.
 * @return 0, always.
 */
TI_API ti_status cimg_window32Const_from_csULImage(const csULImage* image, cimg_window32Const* window);

/** @} */


#ifdef __cplusplus
}
#endif

#endif
