// The element records the typed_vectors target puts into vectors, per
// family: bound views over three root blocks of the image core (two of them
// shared by a second view with another window) and an unbound view, or six
// distinct window records, the last one unbound; and the comparison of a
// vector's element with the record the model says it holds.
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
// The root block each record shares (-1: none; window records share none).
inline constexpr int kRootOf[kRecords] = {0, 1, 2, 0, 1, -1};

template <class F>
class Records {
public:
    using E = typename F::Element;

    Records() {
        if constexpr (F::kKind == Kind::IMAGE) {
            static constexpr int32_t kSizes[kRoots][2] = {{4, 3}, {2, 2}, {1, 5}};
            for (int r = 0; r < kRoots; ++r) {
                cimg_image untyped{};
                check("root block",
                      cimg_image_constructAlloc(&untyped, kSizes[r][0], kSizes[r][1], kSizes[r][0], 1));
                std::memcpy(&records_[r], &untyped, sizeof(E));
            }
            check("second view", F::recordCopy(&records_[3], &records_[0]));
            records_[3].x0 = 1;
            records_[3].width = 3;
            check("second view", F::recordCopy(&records_[4], &records_[1]));
            records_[4].y0 = 1;
            check("unbound view", F::recordUnbound(&records_[5]));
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
            check("unbound window", F::recordUnbound(&records_[5]));
        }
    }
    ~Records() {
        if constexpr (F::kKind == Kind::IMAGE) {
            for (E& view : records_) {
                (void)F::recordDestruct(&view);
            }
        }
    }
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    const E* get(int id) const { return &records_[id]; }
    const cstd_ptrhConst* root(int r) const { return &records_[r].root; }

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
        } else {
            const E& w = records_[id == kMade ? kRecords - 1 : id];
            return element.width == w.width && element.height == w.height && element.x0 == w.x0 &&
                   element.y0 == w.y0 && element.rootX == w.rootX && element.rootY == w.rootY &&
                   element.rootWidth == w.rootWidth && element.rootHeight == w.rootHeight &&
                   element.pitchPixels == w.pitchPixels && element.firstPixel == w.firstPixel &&
                   element.pixelSize == w.pixelSize;
        }
    }

    // Holders of root block r besides the vectors' elements: the records.
    static int64_t recordShares(int r) {
        if constexpr (F::kKind == Kind::IMAGE) {
            int64_t n = 0;
            for (int root : kRootOf) {
                n += root == r ? 1 : 0;
            }
            return n;
        } else {
            return 0;
        }
    }

private:
    static void check(const char* what, int32_t status) {
        if (status != 0) {
            fail("typed_vectors setup", "%s: status %d", what, status);
        }
    }

    E records_[kRecords]{};
};

}  // namespace ti_fuzz::vectors
