// A bound read-only view over a fresh zero-filled 8-bit root block at image
// (0, 0), owned by the object and ended with it: the view the window and
// scaling suites work on.
#pragma once

#include <cstring>
#include <stdexcept>

#include "typedimage/typedimage.h"

namespace bench {

class BoundView {
public:
    BoundView(int width, int height) {
        cimg_image view{};
        if (cimg_image_constructAlloc(&view, width, height, width, 1) < 0) {
            throw std::runtime_error("cimg_image_constructAlloc failed");
        }
        std::memcpy(&view_, &view, sizeof view_);
    }
    ~BoundView() { cimg_imageConst_destruct(&view_); }
    BoundView(const BoundView&) = delete;
    BoundView& operator=(const BoundView&) = delete;

    cimg_imageConst* get() { return &view_; }
    const cimg_imageConst* get() const { return &view_; }

    // The same view as the typed 8-bit record (one layout).
    const cimg_image8Const* get8() const { return reinterpret_cast<const cimg_image8Const*>(&view_); }

private:
    cimg_imageConst view_{};
};

}  // namespace bench
