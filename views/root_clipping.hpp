// Clipping of a requested window to a root pixel block of a given extent:
// the rule shared by the window operations of views and window records,
// inline in both (it is most of their work besides the calls it makes).
#pragma once

#include "foundations/siblings.hpp"

namespace ti::views {

// Clips the request {x, y, width, height} (root pixel coordinates, width
// and height already known to be non-negative) to the root {0, 0,
// rootWidth, rootHeight}. clipped (may be null) receives 1 when the request
// is not inside the root, else 0, and is written before the intersection.
// On success *window receives the new window (origin (0, 0) when the clipped
// request does not count as inside the root) and the status of the last
// containment test is returned; on failure *window is untouched.
inline ti_status clipToRoot(int32_t rootWidth, int32_t rootHeight, int32_t x, int32_t y, int32_t width,
                            int32_t height, int32_t* clipped, cstd_rect32* window) {
    // The request is kept in memory across the first call rather than in
    // saved registers: fewer registers to save and restore on every call.
    struct {
        cstd_rect32 root;
        cstd_rect32 request;
        int32_t inside;
    } f;
    f.request = cstd_rect32{x, y, width, height};
    f.inside = 0;
    ti_status status = cstd_rect32_init(&f.root, 0, 0, rootWidth, rootHeight);
    if (status < 0) {
        return status;
    }
    status = cstd_rect32_init(&f.request, f.request.x, f.request.y, f.request.width, f.request.height);
    if (status < 0) {
        return status;
    }
    status = cstd_rect32_containsRect(&f.root, &f.request, &f.inside);
    if (status < 0) {
        return status;
    }
    if (clipped != nullptr) {
        *clipped = f.inside != 0 ? 0 : 1;
    }
    if (f.inside == 0) [[unlikely]] {
        status = cstd_rect32_intersect(&f.request, &f.root);
        if (status < 0) {
            return status;
        }
        status = cstd_rect32_containsRect(&f.root, &f.request, &f.inside);
        if (status < 0) {
            return status;
        }
        // An empty intersection that does not count as inside the root
        // starts at the root's first pixel.
        if (f.inside == 0) {
            f.request.x = 0;
            f.request.y = 0;
        }
    }
    *window = f.request;
    return status;
}

}  // namespace ti::views
