// Clipping of a requested window to a root pixel block of a given extent:
// the rule shared by the window operations of views and window records.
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
ti_status clipToRoot(int32_t rootWidth, int32_t rootHeight, int32_t x, int32_t y, int32_t width,
                     int32_t height, int32_t* clipped, cstd_rect32* window);

}  // namespace ti::views
