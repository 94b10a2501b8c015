// Views over pixel buffers of the test's own, and helpers to compare legacy
// records, for the bridge and cxImage95 tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "typedimage/typedimage.h"

namespace bridges_test {

// A bound view wrapping a buffer whose bytes hold a fixed pattern; root
// pixel (rx, ry) starts at pixels() + (ry * pitchPixels + rx) * pixelSize.
// Destroyed with the object.
class WrappedView {
public:
    WrappedView(int32_t width, int32_t height, int32_t pitchPixels, int32_t pixelSize)
        : pixels_(static_cast<size_t>(pitchPixels) * static_cast<size_t>(height) *
                  static_cast<size_t>(pixelSize)) {
        for (size_t i = 0; i < pixels_.size(); ++i) {
            pixels_[i] = static_cast<uint8_t>(i * 131u + 17u);
        }
        status_ = cimg_image_constructWrap(&view_, pixels_.data(), width, height, pitchPixels, pixelSize);
    }
    ~WrappedView() {
        if (status_ >= 0) {
            cimg_imageConst_destruct(untyped());
        }
    }
    WrappedView(const WrappedView&) = delete;
    WrappedView& operator=(const WrappedView&) = delete;

    ti_status status() const { return status_; }
    uint8_t* pixels() { return pixels_.data(); }
    cimg_imageConst* untyped() { return reinterpret_cast<cimg_imageConst*>(&view_); }
    template <class V>
    V* as() {
        return reinterpret_cast<V*>(&view_);
    }

    // From now on root pixel (rx, ry) has image coordinates (rx + dx, ry + dy).
    void offsetImage(int32_t dx, int32_t dy) {
        view_.x0 += dx;
        view_.y0 += dy;
    }
    // Windows the view in image coordinates; the window must fit.
    void window(int32_t x, int32_t y, int32_t width, int32_t height) {
        int32_t clipped = -1;
        ASSERT_GE(cimg_imageConst_window(untyped(), x, y, width, height, &clipped), 0);
        ASSERT_EQ(clipped, 0);
    }
    void setImageFromClient(const cmath_xformLinear& linear) {
        ASSERT_GE(cimg_imageConst_setLinearImageFromClientXform(untyped(), &linear), 0);
    }

private:
    std::vector<uint8_t> pixels_;
    cimg_image view_{};
    ti_status status_ = -1;
};

// A view without pixels, destroyed with the object.
class UnboundView {
public:
    UnboundView() { status_ = cimg_imageConst_constructUnbound(&view_); }
    ~UnboundView() {
        if (status_ >= 0) {
            cimg_imageConst_destruct(&view_);
        }
    }
    UnboundView(const UnboundView&) = delete;
    UnboundView& operator=(const UnboundView&) = delete;

    ti_status status() const { return status_; }
    cimg_imageConst* untyped() { return &view_; }
    template <class V>
    V* as() {
        return reinterpret_cast<V*>(&view_);
    }

private:
    cimg_imageConst view_{};
    ti_status status_ = -1;
};

// Storage filled with one byte, to show what an operation left untouched.
template <class T>
T filledWith(uint8_t byte) {
    T value;
    std::memset(&value, byte, sizeof value);
    return value;
}

template <class T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

inline void expectRegion(const csIRegion& region, int32_t x0, int32_t y0, int32_t width, int32_t height) {
    EXPECT_EQ(region.x0, x0);
    EXPECT_EQ(region.y0, y0);
    EXPECT_EQ(region.width, width);
    EXPECT_EQ(region.height, height);
}

inline void expectCoords(const csFXform& coords, const float (&expected)[6]) {
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(coords.d[i], expected[i]) << "element " << i;
    }
}

// Address of image pixel (x, y) by the legacy addressing rule.
inline const uint8_t* legacyPixelAddress(const csVImage& record, int32_t x, int32_t y, int32_t pixelSize) {
    return record.originAddr + static_cast<int64_t>(y) * record.pitch + static_cast<int64_t>(x) * pixelSize;
}

// Address of image pixel (x, y) by the window-record addressing rule.
inline const uint8_t* windowPixelAddress(const cimg_windowConst& window, int32_t x, int32_t y) {
    const int64_t pixels = static_cast<int64_t>(y - window.y0) * window.pitchPixels + (x - window.x0);
    return static_cast<const uint8_t*>(window.firstPixel) + pixels * window.pixelSize;
}

}  // namespace bridges_test
