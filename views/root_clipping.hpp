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
    cstd_rect32 root;
    ti_status status = cstd_rect32_init(&root, 0, 0, rootWidth, rootHeight);
    if (status < 0) {
        return status;
    }
    cstd_rect32 request;
    status = cstd_rect32_init(&request, x, y, width, height);
    if (status < 0) {
        return status;
    }
    int32_t inside = 0;
    status = cstd_rect32_containsRect(&root, &request, &inside);
    if (status < 0) {
        return status;
    }
    if (clipped != nullptr) {
        *clipped = inside != 0 ? 0 : 1;
    }
    if (inside == 0) {
        status = cstd_rect32_intersect(&request, &root);
        if (status < 0) {
            return status;
        }
        status = cstd_rect32_containsRect(&root, &request, &inside);
        if (status < 0) {
            return status;
        }
        // An empty intersection that does not count as inside the root
        // starts at the root's first pixel.
        if (inside == 0) {
            request.x = 0;
            request.y = 0;
        }
    }
    *window = request;
    return status;
}

}  // namespace ti::views
