// Helpers of the image core stand-in tests: reads of a view's shares through
// the system stand-in's handle operations, and a byte snapshot of a record.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cimg/cimg.h"
#include "cmath/cmath.h"
#include "csys/csys.h"

namespace imagecore_test {

inline int64_t useCount(const cstd_ptrhConst& handle) {
    int64_t count = -1;
    EXPECT_EQ(cstd_ptrhConst_getUseCount(&handle, &count), 0);
    return count;
}

inline const void* sharedObject(const cstd_ptrhConst& handle) {
    const void* object = nullptr;
    EXPECT_EQ(cstd_ptrhConst_getWholeShared(&handle, &object), 0);
    return object;
}

// The root block's leading width and height, as the module reads them.
inline std::pair<int32_t, int32_t> rootSize(const cstd_ptrhConst& handle) {
    const auto* fields = static_cast<const int32_t*>(sharedObject(handle));
    return fields == nullptr ? std::pair<int32_t, int32_t>{-1, -1} : std::pair{fields[0], fields[1]};
}

inline bool isIdentity(const cmath_xformPtrhConst& transform) {
    const cmath_point2d at{0.0, 0.0};
    cmath_xformLinear linear{};
    if (cmath_xformPtrhConst_getLinear(&transform, &at, &linear) != 0) {
        return false;
    }
    const double identity[6] = {0, 0, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i) {
        if (linear.d[i] != identity[i]) {
            return false;
        }
    }
    return true;
}

template <class Record>
std::vector<unsigned char> bytesOf(const Record& record) {
    const auto* p = reinterpret_cast<const unsigned char*>(&record);
    return {p, p + sizeof record};
}

// Storage filled with a pattern, so that a test sees whether a call wrote it.
template <class Record>
Record patterned() {
    Record record;
    std::memset(static_cast<void*>(&record), 0x5A, sizeof record);
    return record;
}

}  // namespace imagecore_test
