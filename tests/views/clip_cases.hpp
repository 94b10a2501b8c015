// Requests in root pixel coordinates over a root of 8 x 6 pixels and the
// window each one gives: the clipping table that views and window records
// share.
#pragma once

#include <climits>
#include <cstdint>
#include <ostream>

#include "cstd/cstd.h"
#include "typedimage/status.h"

namespace views_test {

constexpr int32_t kRootWidth = 8;
constexpr int32_t kRootHeight = 6;

struct ClipCase {
    const char* name;
    int32_t x, y, width, height;  // the request, root pixel coordinates
    ti_status status;
    int32_t clipped;     // expected flag; -1: left untouched
    cstd_rect32 window;  // expected {rootX, rootY, width, height} on success
};
inline void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

inline constexpr ClipCase kClipCases[] = {
    {"Inside", 1, 2, 3, 2, 0, 0, {1, 2, 3, 2}},
    {"WholeRoot", 0, 0, 8, 6, 0, 0, {0, 0, 8, 6}},
    {"ZeroWidthInside", 2, 2, 0, 1, 0, 0, {2, 2, 0, 1}},
    {"ZeroSizeAtCorner", 8, 6, 0, 0, 0, 0, {8, 6, 0, 0}},
    {"PastRight", 6, 1, 4, 2, 0, 1, {6, 1, 2, 2}},
    {"PastBottom", 1, 5, 2, 3, 0, 1, {1, 5, 2, 1}},
    {"NegativeOrigin", -2, -1, 4, 3, 0, 1, {0, 0, 2, 2}},
    {"AroundRoot", -1, -1, 10, 8, 0, 1, {0, 0, 8, 6}},
    // The empty intersection lies on the right edge and counts as inside.
    {"BeyondRightEdge", 8, 0, 3, 2, 0, 1, {8, 0, 0, 2}},
    // The empty intersection lies outside: the window starts at root (0, 0).
    {"WhollyOutside", 20, 20, 3, 3, 0, 1, {0, 0, 0, 0}},
    {"ExtremeMax", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 1, {0, 0, 0, 0}},
    {"ExtremeMinLeft", INT32_MIN, 2, INT32_MAX, 1, 0, 1, {0, 2, 0, 1}},
    {"NegativeWidth", 0, 0, -1, 1, STATUS_BAD_ARGUMENT, -1, {}},
    {"NegativeHeight", 0, 0, 1, -1, STATUS_BAD_ARGUMENT, -1, {}},
    {"NegativeEverything", -5, -5, INT32_MIN, -1, STATUS_BAD_ARGUMENT, -1, {}},
};

}  // namespace views_test
