// csIRegion: the legacy integer regions. They check no argument beyond a
// null pointer and report nothing; an armed fault makes an operation do
// nothing and return its region pointer (or 0).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "csys/internal.h"
#include "cstd/cstd.h"

namespace {

int32_t saturate32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Two's-complement wrap on purpose: a region moved past the int32 range
// comes out on the other side, as the legacy integer arithmetic did; the
// sum is formed in unsigned arithmetic so that it is defined.
int32_t wrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

extern "C" {

csIRegion* csIRegionCT(int32_t x0, int32_t y0, int32_t width, int32_t height, csIRegion* region) {
    CSYS_FAULT_POINT("csIRegionCT", return region);
    if (region != nullptr) {
        *region = csIRegion{x0, y0, width, height};
    }
    return region;
}

int csIRegionIsNull(const csIRegion* region) {
    CSYS_FAULT_POINT("csIRegionIsNull", return 0);
    if (region == nullptr) {
        return 1;
    }
    return (region->width <= 0 || region->height <= 0) ? 1 : 0;
}

csIRegion* csIRegionIntersect(const csIRegion* a, const csIRegion* b, csIRegion* out) {
    CSYS_FAULT_POINT("csIRegionIntersect", return out);
    if (a == nullptr || b == nullptr || out == nullptr) {
        return out;
    }
    const int32_t x0 = std::max(a->x0, b->x0);
    const int32_t y0 = std::max(a->y0, b->y0);
    // Not clamped at 0: regions that don't meet give a non-positive size. The
    // difference stays at most the larger width; only far-apart regions
    // near the int32 edges can fall below INT32_MIN, and saturate there.
    const int64_t right = std::min(int64_t{a->x0} + a->width, int64_t{b->x0} + b->width);
    const int64_t bottom = std::min(int64_t{a->y0} + a->height, int64_t{b->y0} + b->height);
    *out = csIRegion{x0, y0, saturate32(right - x0), saturate32(bottom - y0)};
    return out;
}

int csIRegionWithin(const csIRegion* region, int x, int y) {
    CSYS_FAULT_POINT("csIRegionWithin", return 0);
    if (region == nullptr) {
        return 0;
    }
    const bool inside = x >= region->x0 && int64_t{x} < int64_t{region->x0} + region->width && y >= region->y0 &&
                        int64_t{y} < int64_t{region->y0} + region->height;
    return inside ? 1 : 0;
}

csIRegion* csIRegionMoveTo(csIRegion* region, int x, int y) {
    CSYS_FAULT_POINT("csIRegionMoveTo", return region);
    if (region != nullptr) {
        region->x0 = x;
        region->y0 = y;
    }
    return region;
}

csIRegion* csIRegionMoveBy(csIRegion* region, int dx, int dy) {
    CSYS_FAULT_POINT("csIRegionMoveBy", return region);
    if (region != nullptr) {
        region->x0 = wrappingAdd(region->x0, dx);
        region->y0 = wrappingAdd(region->y0, dy);
    }
    return region;
}

}  // extern "C"
