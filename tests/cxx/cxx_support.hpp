// Shared pieces of the C++ layer's tests: the pixel types of the view table
// and the legacy record types of the legacy table as GoogleTest type lists,
// and the fixture that checks the stand-ins' live counts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "support/fixture.hpp"
#include "support/table_types.hpp"
#include "typedimage/typedimage.hpp"

namespace cxx_test {

using PixelTypes = ti_test::ListTypes<ti::tables::PixelTypes>;
using LegacyTypes = ti_test::ListTypes<ti::tables::LegacyTypes>;
using ByteLegacyTypes = ti_test::ListTypes<ti::tables::ByteLegacyTypes>;

using LayerTest = ti_test::StandInTest;

template <class A, class B>
bool sameBytes(const A& a, const B& b) {
    static_assert(sizeof(A) == sizeof(B), "records of one layout, without padding");
    return std::memcmp(&a, &b, sizeof(A)) == 0;
}

// Window records field by field (the record has padding).
template <class A, class B>
bool sameWindow(const A& a, const B& b) {
    return a.width == b.width && a.height == b.height && a.x0 == b.x0 && a.y0 == b.y0 && a.rootX == b.rootX &&
           a.rootY == b.rootY && a.rootWidth == b.rootWidth && a.rootHeight == b.rootHeight &&
           a.pitchPixels == b.pitchPixels && a.firstPixel == b.firstPixel && a.pixelSize == b.pixelSize;
}

inline bool sameRect(const cstd_rect32& a, const cstd_rect32& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace cxx_test
