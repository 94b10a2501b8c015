// cstd_rect32: int32 rectangles. Every sum of a coordinate and a size is
// formed in 64 bits, so rectangles at the int32 edges never overflow.
#include <algorithm>
#include <cstdint>

#include "csys/internal.h"
#include "cstd/cstd.h"

namespace {

int64_t rightOf(const cstd_rect32& r) { return int64_t{r.x} + r.width; }
int64_t bottomOf(const cstd_rect32& r) { return int64_t{r.y} + r.height; }

// The extent of one axis of a rectangle; a negative size counts as 0, so an
// empty rectangle is a line or a point at its origin.
int64_t extentEnd(int32_t origin, int32_t size) { return int64_t{origin} + std::max<int32_t>(size, 0); }

}  // namespace

extern "C" {

int32_t cstd_rect32_init(cstd_rect32* rect, int32_t x, int32_t y, int32_t width, int32_t height) {
    CSYS_FAULT_POINT("cstd_rect32_init", return faultStatus_);
    if (rect == nullptr || width < 0 || height < 0) {
        return CSTD_STATUS_BAD_ARGUMENT;
    }
    *rect = cstd_rect32{x, y, width, height};
    return 0;
}

int32_t cstd_rect32_containsRect(const cstd_rect32* outer, const cstd_rect32* inner, int32_t* answer) {
    CSYS_FAULT_POINT("cstd_rect32_containsRect", return faultStatus_);
    if (outer == nullptr || inner == nullptr || answer == nullptr) {
        return CSTD_STATUS_BAD_ARGUMENT;
    }
    const bool inside = inner->x >= outer->x && inner->y >= outer->y &&
                        extentEnd(inner->x, inner->width) <= rightOf(*outer) &&
                        extentEnd(inner->y, inner->height) <= bottomOf(*outer);
    *answer = inside ? 1 : 0;
    return 0;
}

int32_t cstd_rect32_intersect(cstd_rect32* a, const cstd_rect32* b) {
    CSYS_FAULT_POINT("cstd_rect32_intersect", return faultStatus_);
    if (a == nullptr || b == nullptr) {
        return CSTD_STATUS_BAD_ARGUMENT;
    }
    const int32_t x = std::max(a->x, b->x);
    const int32_t y = std::max(a->y, b->y);
    // min(right) - x never exceeds the width of the rectangle whose x was
    // taken, so a clamped result fits int32.
    const int64_t width = std::max<int64_t>(0, std::min(rightOf(*a), rightOf(*b)) - x);
    const int64_t height = std::max<int64_t>(0, std::min(bottomOf(*a), bottomOf(*b)) - y);
    *a = cstd_rect32{x, y, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    return 0;
}

int32_t cstd_rect32_getIsNull(const cstd_rect32* rect, int32_t* answer) {
    CSYS_FAULT_POINT("cstd_rect32_getIsNull", return faultStatus_);
    if (rect == nullptr || answer == nullptr) {
        return CSTD_STATUS_BAD_ARGUMENT;
    }
    *answer = (rect->width <= 0 || rect->height <= 0) ? 1 : 0;
    return 0;
}

}  // extern "C"
