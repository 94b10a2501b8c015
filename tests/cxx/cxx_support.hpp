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

#define CXX_TEST_PIXEL(T) , TI_CXX_PIXEL_##T
using PixelTypes = ti_test::TableTypes<void TI_PIXEL_TYPES(CXX_TEST_PIXEL)>;
#undef CXX_TEST_PIXEL

#define CXX_TEST_LEGACY(KIND, R, P, A, CODE, C) , R
using LegacyTypes = ti_test::TableTypes<void TI_LEGACY_EACH_TYPE(CXX_TEST_LEGACY, )>;
using ByteLegacyTypes = ti_test::TableTypes<void TI_LEGACY_EACH_BYTES_TYPE(CXX_TEST_LEGACY, )>;
#undef CXX_TEST_LEGACY

using LayerTest = ti_test::StandInTest;

template <class A, class B>
bool sameBytes(const A& a, const B& b) {
    static_assert(sizeof(A) == sizeof(B), "records of one layout");
    return std::memcmp(&a, &b, sizeof(A)) == 0;
}

inline bool sameRect(const cstd_rect32& a, const cstd_rect32& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace cxx_test
