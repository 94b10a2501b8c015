// Helpers of the view tests: views and transform handles owned by a test
// (released when they go out of scope, so the fixture sees no leak), the
// observable state of records and handles, and comparisons of rectangles.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <tuple>

#include "cimg/cimg.h"
#include "cmath/cmath.h"
#include "cstd/cstd.h"
#include "csys/csys.h"
#include "foundations/wrap_math.hpp"
#include "tests/support/fixture.hpp"
#include "typedimage/views.h"

inline bool operator==(const cstd_rect32& a, const cstd_rect32& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline void PrintTo(const cstd_rect32& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace views_test {

struct Alloc {
    int32_t width, height, pitchPixels, pixelSize;
};
struct Unbound {};

// A view record owned by the test: bound to a new block, unbound, or a copy
// of another view; destroyed through the image core.
class OwnedView {
public:
    explicit OwnedView(Alloc a) {
        EXPECT_EQ(cimg_image_constructAlloc(writable(), a.width, a.height, a.pitchPixels, a.pixelSize), 0);
    }
    explicit OwnedView(Unbound) { EXPECT_EQ(cimg_imageConst_constructUnbound(&record_), 0); }
    explicit OwnedView(const cimg_imageConst* source) {
        EXPECT_EQ(cimg_imageConst_constructCopy(&record_, source), 0);
    }
    OwnedView(const OwnedView&) = delete;
    OwnedView& operator=(const OwnedView&) = delete;
    ~OwnedView() { EXPECT_EQ(cimg_imageConst_destruct(&record_), 0); }

    cimg_imageConst* get() { return &record_; }
    const cimg_imageConst* get() const { return &record_; }
    cimg_image* writable() { return reinterpret_cast<cimg_image*>(&record_); }
    cimg_imageConst& operator*() { return record_; }
    cimg_imageConst* operator->() { return &record_; }

    // Moves image coordinates so that root pixel (0, 0) is image (ox, oy).
    void setImageOrigin(int32_t ox, int32_t oy) {
        record_.x0 = record_.rootX + ox;
        record_.y0 = record_.rootY + oy;
    }

private:
    cimg_imageConst record_{};
};

// A transform handle owned by the test.
class OwnedXform {
public:
    OwnedXform() { EXPECT_EQ(cmath_xformPtrhConst_construct(&handle_), 0); }
    explicit OwnedXform(const cmath_xformLinear& linear) {
        EXPECT_EQ(cmath_xformPtrhConst_constructLinear(&handle_, &linear), 0);
    }
    explicit OwnedXform(const double (&perspective)[9]) {
        EXPECT_EQ(cmath_xformPtrhConst_constructPerspective(&handle_, perspective), 0);
    }
    OwnedXform(const OwnedXform&) = delete;
    OwnedXform& operator=(const OwnedXform&) = delete;
    ~OwnedXform() { EXPECT_EQ(cmath_xformPtrhConst_destruct(&handle_), 0); }

    cmath_xformPtrhConst* get() { return &handle_; }
    const cmath_xformPtrhConst* get() const { return &handle_; }

private:
    cmath_xformPtrhConst handle_{};
};

// The object a shared handle refers to (null for an empty handle).
inline const void* objectOf(const cstd_ptrhConst& handle) {
    const void* object = nullptr;
    EXPECT_EQ(cstd_ptrhConst_getWholeShared(&handle, &object), 0);
    return object;
}
inline const void* objectOf(const cmath_xformPtrhConst& xform) { return objectOf(xform.handle); }

inline cmath_xformLinear linearOf(const cmath_xformPtrhConst& xform) {
    const cmath_point2d at{};
    cmath_xformLinear out{};
    EXPECT_EQ(cmath_xformPtrhConst_getLinear(&xform, &at, &out), 0);
    return out;
}

inline bool nearlyEqual(const cmath_xformLinear& a, const cmath_xformLinear& b) {
    for (int i = 0; i < 6; ++i) {
        if (std::fabs(a.d[i] - b.d[i]) > 1e-9) {
            return false;
        }
    }
    return true;
}

inline cmath_xformLinear identityLinear() { return cmath_xformLinear{{0, 0, 1, 0, 0, 1}}; }

// The six window fields of a view or window record.
struct WindowFields {
    int32_t width, height, x0, y0, rootX, rootY;
    auto tie() const { return std::tie(width, height, x0, y0, rootX, rootY); }
    bool operator==(const WindowFields& o) const { return tie() == o.tie(); }
};
inline void PrintTo(const WindowFields& f, std::ostream* os) {
    *os << "{w " << f.width << ", h " << f.height << ", x0 " << f.x0 << ", y0 " << f.y0 << ", rootX " << f.rootX
        << ", rootY " << f.rootY << "}";
}
template <class Record>
WindowFields fieldsOf(const Record& r) {
    return WindowFields{r.width, r.height, r.x0, r.y0, r.rootX, r.rootY};
}

// Everything of a window record.
struct WindowRecordState {
    WindowFields fields;
    int32_t rootWidth, rootHeight, pitchPixels, pixelSize;
    uintptr_t firstPixel;
    auto tie() const { return std::tie(fields, rootWidth, rootHeight, pitchPixels, pixelSize, firstPixel); }
    bool operator==(const WindowRecordState& o) const { return tie() == o.tie(); }
};
inline void PrintTo(const WindowRecordState& s, std::ostream* os) {
    PrintTo(s.fields, os);
    *os << " root " << s.rootWidth << "x" << s.rootHeight << " pitch " << s.pitchPixels << " size " << s.pixelSize
        << " first 0x" << std::hex << s.firstPixel << std::dec;
}
template <class Window>
requires requires(Window w) { w.firstPixel; }
WindowRecordState stateOf(const Window& w) {
    return WindowRecordState{fieldsOf(w),   w.rootWidth, w.rootHeight,
                             w.pitchPixels, w.pixelSize, reinterpret_cast<uintptr_t>(w.firstPixel)};
}

// Everything of a view that this module may change or must keep: the window
// fields and the objects behind both handles.
struct ViewState {
    WindowFields fields;
    const void* root;
    const void* xform;
    auto tie() const { return std::tie(fields, root, xform); }
    bool operator==(const ViewState& o) const { return tie() == o.tie(); }
};
inline void PrintTo(const ViewState& s, std::ostream* os) {
    PrintTo(s.fields, os);
    *os << " root " << s.root << " xform " << s.xform;
}
inline ViewState stateOf(const cimg_imageConst& v) {
    return ViewState{fieldsOf(v), objectOf(v.root), objectOf(v.imageFromClient)};
}

// int32 sum wrapping as two's complement, for requests at the int32 edges.
using ::ti::wrapAdd;

// A distinctive failure status for injected faults.
constexpr int32_t kInjected = -987654;

}  // namespace views_test
