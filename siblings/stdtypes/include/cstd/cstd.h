/**
 * @file
 * @brief Standard types library stand-in: int32 rectangles (cstd_rect32) and
 * the legacy integer regions (csIRegion).
 *
 * cstd_rect32 operations return 0 or a negative CSTD_STATUS_ code (a null
 * pointer gives CSTD_STATUS_BAD_ARGUMENT). All sums of coordinates are formed
 * in 64 bits, so extreme values never overflow.
 *
 * Under fault injection (csys_test_failCall) a cstd_rect32 operation returns
 * the armed status and writes nothing; a csIRegion operation does nothing
 * and returns its region pointer (csIRegionCT, csIRegionIntersect,
 * csIRegionMoveTo, csIRegionMoveBy) or 0 (csIRegionIsNull, csIRegionWithin).
 */
#ifndef CSTD_CSTD_H
#define CSTD_CSTD_H

#include <stdint.h>

#include "cstd/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup siblings_cstd Standard types library: cstd/cstd.h
 * @ingroup siblings
 * @brief Rectangles (cstd_rect32) and legacy regions (csIRegion).
 * @{
 */

#define CSTD_STATUS_BAD_ARGUMENT (-2001) /**< negative width or height, null pointer */

/**
 * @brief A rectangle of int32 coordinates: the windows of views and window
 * records, in image coordinates.
 */
typedef struct cstd_rect32 {
    /** x of the first (upper-left) pixel. */
    int32_t x;
    /** y of the first pixel. */
    int32_t y;
    /** Width in pixels. */
    int32_t width;
    /** Height in pixels. */
    int32_t height;
} cstd_rect32;

/**
 * @brief The region of a legacy record: pixels x0 <= x < x0 + width,
 * y0 <= y < y0 + height; empty when width or height is not positive.
 */
typedef struct csIRegion {
    /** x of the first pixel. */
    int32_t x0;
    /** y of the first pixel. */
    int32_t y0;
    /** Width in pixels. */
    int32_t width;
    /** Height in pixels. */
    int32_t height;
} csIRegion;

/** @brief rect := {x, y, width, height}; fails on a negative width or height (rect untouched). */
CSTD_API int32_t cstd_rect32_init(cstd_rect32* rect, int32_t x, int32_t y, int32_t width, int32_t height);
/**
 * @brief *answer := 1 when inner lies within outer's bounds, else 0.
 *
 * An empty inner counts when it lies within them, its edges included; a
 * negative size counts as 0.
 */
CSTD_API int32_t cstd_rect32_containsRect(const cstd_rect32* outer, const cstd_rect32* inner, int32_t* answer);
/** @brief a := a ∩ b: x, y the larger ones; width = max(0, min(right edges) - x), height likewise. */
CSTD_API int32_t cstd_rect32_intersect(cstd_rect32* a, const cstd_rect32* b);
/** @brief *answer := 1 when width or height is not positive, else 0. */
CSTD_API int32_t cstd_rect32_getIsNull(const cstd_rect32* rect, int32_t* answer);

/**
 * @brief region := {x0, y0, width, height}, any signs; returns region.
 *
 * The csIRegion operations pass a null region through (IsNull answers 1,
 * Within 0) and write nothing then.
 */
CSTD_API csIRegion* csIRegionCT(int32_t x0, int32_t y0, int32_t width, int32_t height, csIRegion* region);
/** @brief Non-zero when the region is empty (width or height not positive). */
CSTD_API int csIRegionIsNull(const csIRegion* region);
/**
 * @brief out := a ∩ b; returns out.
 *
 * x0, y0 the larger ones, width = min(right edges) - x0 and height likewise,
 * not clamped (non-positive when they don't meet); a size below the int32
 * range saturates at INT32_MIN.
 */
CSTD_API csIRegion* csIRegionIntersect(const csIRegion* a, const csIRegion* b, csIRegion* out);
/** @brief Non-zero when (x, y) lies in the region. */
CSTD_API int csIRegionWithin(const csIRegion* region, int x, int y);
/** @brief Moves the region's first pixel to (x, y), keeping its size; returns region. */
CSTD_API csIRegion* csIRegionMoveTo(csIRegion* region, int x, int y);
/** @brief Moves by (dx, dy); x0 and y0 wrap as two's complement at the int32 edges. Returns region. */
CSTD_API csIRegion* csIRegionMoveBy(csIRegion* region, int dx, int dy);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
