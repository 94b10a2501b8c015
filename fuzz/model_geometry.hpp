// The model geometry of the fuzz targets, written for clarity: rectangles
// and regions as sets of pixels with exact 64-bit edges, the answers of the
// standard types library as its contract gives them, and the rule that
// clips a requested window to a root extent.
#pragma once

#include <algorithm>
#include <cstdint>

#include "cstd/cstd.h"
#include "fuzz/fuzz_input.hpp"
#include "typedimage/status.h"

namespace ti_fuzz {

struct Rect {
    int64_t x, y, width, height;
    int64_t right() const { return x + width; }
    int64_t bottom() const { return y + height; }
};

inline Rect rectOf(const cstd_rect32& r) { return {r.x, r.y, r.width, r.height}; }
inline Rect rectOf(const csIRegion& r) { return {r.x0, r.y0, r.width, r.height}; }
inline bool sameRect(const cstd_rect32& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool sameRegion(const csIRegion& a, const Rect& b) {
    return a.x0 == b.x && a.y0 == b.y && a.width == b.width && a.height == b.height;
}

// cstd_rect32_containsRect: inner starts inside outer and ends (a negative
// size counting as 0) no later than outer's edges.
inline bool rectContains(const Rect& outer, const Rect& inner) {
    const int64_t innerRight = inner.x + std::max<int64_t>(inner.width, 0);
    const int64_t innerBottom = inner.y + std::max<int64_t>(inner.height, 0);
    return inner.x >= outer.x && inner.y >= outer.y && innerRight <= outer.right() &&
           innerBottom <= outer.bottom();
}

// cstd_rect32_intersect: the later origin, the size clamped at 0.
inline Rect rectIntersect(const Rect& a, const Rect& b) {
    const int64_t x = std::max(a.x, b.x);
    const int64_t y = std::max(a.y, b.y);
    return {x, y, std::max<int64_t>(0, std::min(a.right(), b.right()) - x),
            std::max<int64_t>(0, std::min(a.bottom(), b.bottom()) - y)};
}

inline bool rectIsNull(const Rect& r) { return r.width <= 0 || r.height <= 0; }

// csIRegionIntersect: the later origin; the size is the exact difference of
// the nearer edges (non-positive when the regions don't meet), held at the
// int32 minimum below it.
inline Rect regionIntersect(const Rect& a, const Rect& b) {
    const int64_t x = std::max(a.x, b.x);
    const int64_t y = std::max(a.y, b.y);
    return {x, y, std::max<int64_t>(INT32_MIN, std::min(a.right(), b.right()) - x),
            std::max<int64_t>(INT32_MIN, std::min(a.bottom(), b.bottom()) - y)};
}

// Pixel (x, y) of a region.
inline bool regionHolds(const Rect& r, int64_t x, int64_t y) {
    return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
}

// What clipping a request to a root extent gives: the status, the clipped
// flag (-1: not written) and, on success, the new window in root pixel
// coordinates.
struct Clip {
    ti_status status;
    int32_t clipped;
    Rect window;
};

// The request {x, y, width, height} in root pixel coordinates, clipped to
// {0, 0, rootWidth, rootHeight} of a record that has pixels (bound).
inline Clip clipRequest(bool bound, int64_t rootWidth, int64_t rootHeight, int32_t x, int32_t y, int32_t width,
                        int32_t height) {
    if (width < 0 || height < 0) {
        return {STATUS_BAD_ARGUMENT, -1, {}};
    }
    if (!bound) {
        return {STATUS_UNBOUND, -1, {}};
    }
    const Rect root{0, 0, rootWidth, rootHeight};
    const Rect request{x, y, width, height};
    if (rectContains(root, request)) {
        return {0, 0, request};
    }
    Rect window = rectIntersect(request, root);
    if (!rectContains(root, window)) {
        // An empty intersection outside the root starts at its first pixel.
        window.x = 0;
        window.y = 0;
    }
    return {0, 1, window};
}

}  // namespace ti_fuzz
