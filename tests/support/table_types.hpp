// GoogleTest type lists made from the lists of typedimage/tables.hpp:
// ListTypes<ti::tables::PixelTypes> is ::testing::Types<uint8_t, ...>.
#pragma once

#include <gtest/gtest.h>

#include "typedimage/tables.hpp"

namespace ti_test {

template <class List>
using ListTypes = typename List::template apply<::testing::Types>;

}  // namespace ti_test
