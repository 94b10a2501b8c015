// GoogleTest type lists made from the name tables: a table macro whose row
// macro gives ", Type" yields "void, A, B, ..."; TableTypes drops the void.
#pragma once

#include <gtest/gtest.h>

namespace ti_test {

template <class First, class... Listed>
struct TableTypesOf {
    using Types = ::testing::Types<Listed...>;
};

// TableTypes<void TI_SOME_TABLE(ROW)> with ROW(...) giving ", Type".
template <class... Listed>
using TableTypes = typename TableTypesOf<Listed...>::Types;

}  // namespace ti_test
