// Test helpers for the typed vectors: bound views made on the stand-in
// image core, share counts of their root blocks, engine objects of typed
// vectors and call-count deltas.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "csys/test.h"
#include "typedimage/vectors.h"
#include "vectors/element_tables.hpp"
#include "vectors/engine_object.hpp"

namespace ti_test {

// A bound view of typed record type View over a fresh zero-filled root
// block. It is made and ended through the untyped image core operations, so
// the typed operations' counts show only what the vectors call.
template <class View>
class BoundView {
public:
    BoundView(int32_t width = 4, int32_t height = 3) {
        cimg_image untyped{};
        status_ = cimg_image_constructAlloc(&untyped, width, height, width, 1);
        std::memcpy(&view_, &untyped, sizeof view_);
    }
    ~BoundView() {
        cimg_imageConst untyped;
        std::memcpy(&untyped, &view_, sizeof untyped);
        cimg_imageConst_destruct(&untyped);
    }
    BoundView(const BoundView&) = delete;
    BoundView& operator=(const BoundView&) = delete;

    ti_status status() const { return status_; }
    View* get() { return &view_; }
    const View* get() const { return &view_; }
    const cstd_ptrhConst* root() const { return &view_.root; }

private:
    View view_{};
    ti_status status_ = 0;
};

// Number of holders of a view's root block (0 for an empty handle).
inline int64_t useCount(const cstd_ptrhConst* root) {
    int64_t count = -1;
    EXPECT_EQ(cstd_ptrhConst_getUseCount(root, &count), 0);
    return count;
}

// Releases the heap block of a vector that is already ended (a release
// that failed under fault injection left it allocated).
inline ti_status releaseBlock(void* block) { return csys_memory_free_internal(&block); }

// The widths of a window vector's records, first to last, read through the
// vector's getBeginSizeConst.
template <class Vector, class Window>
std::vector<int32_t> widthsOf(ti_status (*read)(const Vector*, const Window**, int32_t*), const Vector* v) {
    const Window* first = nullptr;
    int32_t size = -1;
    EXPECT_EQ(read(v, &first, &size), 0);
    std::vector<int32_t> widths;
    for (int32_t i = 0; i < size; ++i) {
        widths.push_back(first[i].width);
    }
    return widths;
}

// Calls of stand-in operations since construction.
class CallDelta {
public:
    explicit CallDelta(std::initializer_list<const char*> operations) {
        for (const char* operation : operations) {
            start_[operation] = csys_test_callCount(operation);
        }
    }
    int64_t operator()(const char* operation) const {
        return csys_test_callCount(operation) - start_.at(operation);
    }

private:
    std::map<std::string, int64_t> start_;
};

}  // namespace ti_test
