// The element records the typed_vectors target puts into vectors, per
// family: bound views over three root blocks of the image core (two of them
// shared by a second view with another window) and an unbound view; six
// distinct window records, the last one unbound; or six inner vectors of
// such views, the first one empty. Besides, the comparison of a vector's
// element with the record the model says it holds, and the shares of the
// root blocks that each record holds.
#pragma once

#include <cstring>

#include "csys/csys.h"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/vector_families.hpp"

namespace ti_fuzz::vectors {

inline constexpr int kRecords = 6;
// The model's id of an element the engine made through the construct slot.
inline constexpr int kMade = kRecords;
inline constexpr int kRoots = 3;
// The root block each view record shares (-1: none).
inline constexpr int kRootOf[kRecords] = {0, 1, 2, 0, 1, -1};
// The views (of records 0, 1, 2 and 5 above) that each inner vector holds;
// -1 ends a list.
inline constexpr int kInnerViews[kRecords][4] = {{-1}, {0, -1}, {0, 1, -1}, {2, 2, -1}, {1, 0, 2, -1}, {5, -1}};

template <class F>
class Records {
public:
    using E = typename F::Element;

    Records() {
        if constexpr (F::kKind == Kind::IMAGE) {
            makeViews(records_);
        } else if constexpr (F::kKind == Kind::INNER) {
            makeViews(views_);
            for (int id = 0; id < kRecords; ++id) {
                check("inner vector", cstd_vector_cimg_image8Const_constructEmpty(&records_[id]));
                for (const int* view = kInnerViews[id]; *view >= 0; ++view) {
                    check("inner vector", cstd_vector_cimg_image8Const_pushBack(&records_[id], &views_[*view]));
                }
            }
        } else {
            static unsigned char pixels[64];
            for (int i = 0; i < kRecords - 1; ++i) {
                E& w = records_[i];
                w = E{};
                w.width = i + 1;
                w.height = 2 * i + 1;
                w.x0 = -i;
                w.y0 = 3 * i;
                w.rootX = i;
                w.rootY = -2 * i;
                w.rootWidth = 8 + i;
                w.rootHeight = 9 + i;
                w.pitchPixels = 16 + i;
                w.firstPixel = pixels + 4 * i;
                w.pixelSize = i;
            }
            check("unbound window", F::initUnbound(&records_[5]));
        }
    }
    ~Records() {
        if constexpr (F::kKind == Kind::IMAGE) {
            endViews(records_);
        } else if constexpr (F::kKind == Kind::INNER) {
            for (E& inner : records_) {
                (void)cstd_vector_cimg_image8Const_destruct(&inner);
            }
            endViews(views_);
        }
    }
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    const E* get(int id) const { return &records_[id]; }
    const cstd_ptrhConst* root(int r) const {
        if constexpr (F::kKind == Kind::INNER) {
            return &views_[r].root;
        } else {
            return &records_[r].root;
        }
    }

    // Whether element is the record with that id (kMade: an element in the
    // state the construct slot gives).
    bool holds(const E& element, int id) const {
        if constexpr (F::kKind == Kind::IMAGE) {
            if (id == kMade) {
                return element.root.object == nullptr && element.root.control == nullptr && element.width == 0 &&
                       element.height == 0 && element.x0 == 0 && element.y0 == 0 && element.rootX == 0 &&
                       element.rootY == 0 && element.coreTag_ == 0;
            }
            return std::memcmp(&element, &records_[id], sizeof(E)) == 0;
        } else if constexpr (F::kKind == Kind::INNER) {
            // kMade: an empty vector of views, as record 0.
            const int* view = kInnerViews[id == kMade ? 0 : id];
            const cimg_image8Const* first = nullptr;
            int32_t size = -1;
            int32_t elementSize = -1;
            if (cstd_vector_cimg_image8Const_getBeginSizeConst(&element, &first, &size) != 0 ||
                cstd_vector_cimg_image8Const_getElementSize(&element, &elementSize) != 0 || elementSize != 64) {
                return false;
            }
            for (int32_t k = 0; k < size; ++k, ++view) {
                if (*view < 0 || std::memcmp(&first[k], &views_[*view], sizeof(cimg_image8Const)) != 0) {
                    return false;
                }
            }
            return *view < 0;
        } else {
            const E& w = records_[id == kMade ? kRecords - 1 : id];
            return element.width == w.width && element.height == w.height && element.x0 == w.x0 &&
                   element.y0 == w.y0 && element.rootX == w.rootX && element.rootY == w.rootY &&
                   element.rootWidth == w.rootWidth && element.rootHeight == w.rootHeight &&
                   element.pitchPixels == w.pitchPixels && element.firstPixel == w.firstPixel &&
                   element.pixelSize == w.pixelSize;
        }
    }

    // Shares of root block r that an element holding record id holds.
    static int64_t shares(int id, int r) {
        if constexpr (F::kKind == Kind::IMAGE) {
            return id < kRecords && kRootOf[id] == r ? 1 : 0;
        } else if constexpr (F::kKind == Kind::INNER) {
            int64_t n = 0;
            for (const int* view = kInnerViews[id == kMade ? 0 : id]; *view >= 0; ++view) {
                n += kRootOf[*view] == r ? 1 : 0;
            }
            return n;
        } else {
            return 0;
        }
    }
    // Holders of root block r besides the vectors' elements: the records
    // (and the views of the inner ones).
    static int64_t recordShares(int r) {
        int64_t n = 0;
        for (int root : kRootOf) {
            n += F::kKind == Kind::INNER && root == r ? 1 : 0;
        }
        for (int id = 0; id < kRecords; ++id) {
            n += shares(id, r);
        }
        return n;
    }

private:
    // Three bound views over root blocks of their own, second views of the
    // first two and an unbound view.
    template <class View>
    static void makeViews(View (&views)[kRecords]) {
        static constexpr int32_t kSizes[kRoots][2] = {{4, 3}, {2, 2}, {1, 5}};
        for (int r = 0; r < kRoots; ++r) {
            cimg_image untyped{};
            check("root block", cimg_image_constructAlloc(&untyped, kSizes[r][0], kSizes[r][1], kSizes[r][0], 1));
            std::memcpy(&views[r], &untyped, sizeof(View));
        }
        check("second view", cimg_imageConst_constructCopy(asUntyped(&views[3]), asUntyped(&views[0])));
        views[3].x0 = 1;
        views[3].width = 3;
        check("second view", cimg_imageConst_constructCopy(asUntyped(&views[4]), asUntyped(&views[1])));
        views[4].y0 = 1;
        check("unbound view", cimg_imageConst_constructUnbound(asUntyped(&views[5])));
    }
    template <class View>
    static void endViews(View (&views)[kRecords]) {
        for (View& view : views) {
            (void)cimg_imageConst_destruct(asUntyped(&view));
        }
    }
    // Views of every type share one layout (the image core's records may
    // be read through any view type).
    template <class View>
    static cimg_imageConst* asUntyped(View* view) {
        return reinterpret_cast<cimg_imageConst*>(view);
    }

    static void check(const char* what, int32_t status) {
        if (status != 0) {
            fail("typed_vectors setup", "%s: status %d", what, status);
        }
    }

    E records_[kRecords]{};
    cimg_image8Const views_[kRecords]{};  // the views of the inner records
};

}  // namespace ti_fuzz::vectors
