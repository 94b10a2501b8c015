// Views for the fuzz targets: a view bound to a root pixel block of any
// extent (over a dummy pixel, since these targets never touch pixels) or
// unbound, with window fields taken from the input, and the parts of a view
// record that the window operations must keep.
#pragma once

#include <cstring>

#include "cimg/cimg.h"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/model_geometry.hpp"

namespace ti_fuzz {

class FuzzView {
public:
    // Bound with probability 7/8, over a root of rootWidth x rootHeight; the
    // six window fields from the input (any values: the operations must cope).
    explicit FuzzView(Input& in) {
        bound_ = in.range(0, 7) != 0;
        rootWidth_ = in.extent();
        rootHeight_ = in.extent();
        static unsigned char pixel;
        if (bound_) {
            if (cimg_image_constructWrap(reinterpret_cast<cimg_image*>(&view_), &pixel, rootWidth_, rootHeight_,
                                         rootWidth_, 1) != 0) {
                fail("FuzzView", "cannot bind a %d x %d root", rootWidth_, rootHeight_);
            }
        } else if (cimg_imageConst_constructUnbound(&view_) != 0) {
            fail("FuzzView", "cannot make an unbound view");
        }
        view_.width = in.coord();
        view_.height = in.coord();
        view_.x0 = in.coord();
        view_.y0 = in.coord();
        view_.rootX = in.coord();
        view_.rootY = in.coord();
        // Mostly a consistent window: inside the root at a chosen offset.
        if (bound_ && in.flag()) {
            view_.rootX = in.range(0, rootWidth_);
            view_.rootY = in.range(0, rootHeight_);
            view_.width = in.range(0, rootWidth_ - view_.rootX);
            view_.height = in.range(0, rootHeight_ - view_.rootY);
            view_.x0 = wrap32(int64_t{view_.rootX} + in.coord());
            view_.y0 = wrap32(int64_t{view_.rootY} + in.coord());
        }
    }
    FuzzView(const FuzzView&) = delete;
    FuzzView& operator=(const FuzzView&) = delete;
    ~FuzzView() {
        if (cimg_imageConst_destruct(&view_) != 0) {
            fail("FuzzView", "cannot destroy the view");
        }
    }

    cimg_imageConst* get() { return &view_; }
    bool bound() const { return bound_; }
    int32_t rootWidth() const { return rootWidth_; }
    int32_t rootHeight() const { return rootHeight_; }

private:
    cimg_imageConst view_{};
    bool bound_ = false;
    int32_t rootWidth_ = 0, rootHeight_ = 0;
};

// Everything of a view record after its six window fields: the handles and
// the image core's own field, which no window operation may change.
struct ViewTail {
    unsigned char bytes[sizeof(cimg_imageConst) - offsetof(cimg_imageConst, root)];
    explicit ViewTail(const cimg_imageConst& v) {
        std::memcpy(bytes, reinterpret_cast<const unsigned char*>(&v) + offsetof(cimg_imageConst, root),
                    sizeof bytes);
    }
    bool operator==(const ViewTail& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
};

// The six window fields.
struct WindowFields {
    int32_t width, height, x0, y0, rootX, rootY;
    template <class Record>
    static WindowFields of(const Record& r) {
        return {r.width, r.height, r.x0, r.y0, r.rootX, r.rootY};
    }
    bool operator==(const WindowFields& o) const {
        return width == o.width && height == o.height && x0 == o.x0 && y0 == o.y0 && rootX == o.rootX &&
               rootY == o.rootY;
    }
};

// The fields after moving the window to `next` (root pixel coordinates):
// the image offset of the root is kept, modulo 2^32 as int32 fields hold it.
inline WindowFields movedWindow(const WindowFields& f, const Rect& next) {
    return {static_cast<int32_t>(next.width),
            static_cast<int32_t>(next.height),
            wrap32(int64_t{f.x0} - f.rootX + next.x),
            wrap32(int64_t{f.y0} - f.rootY + next.y),
            static_cast<int32_t>(next.x),
            static_cast<int32_t>(next.y)};
}

}  // namespace ti_fuzz
