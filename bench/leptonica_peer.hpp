// Leptonica as a peer: a 1-bit PIX over a buffer of its own with the
// geometry of a bit surface (the same width and rows, the row stride
// rounded up to Leptonica's whole 32-bit words), touched once before use.
// Leptonica orders the bits of a word from the most significant down, so
// it cannot share the surface's bytes; the window keeps the same bit phase
// by starting at the same column.
#pragma once

#if defined(TI_BENCH_HAVE_LEPTONICA)

#include <allheaders.h>

#include <cstring>
#include <new>

#include "surfaces.hpp"

namespace bench {

class LeptPix {
public:
    explicit LeptPix(const Surface& s) {
        const int wpl = (s.pitch + 3) / 4;
        pix_ = pixCreate(32 * wpl, s.rows, 1);
        if (pix_ == nullptr) {
            throw std::bad_alloc();
        }
        std::memset(pixGetData(pix_), 0, static_cast<size_t>(pixGetWpl(pix_)) * 4 * static_cast<size_t>(s.rows));
    }
    ~LeptPix() { pixDestroy(&pix_); }
    LeptPix(const LeptPix&) = delete;
    LeptPix& operator=(const LeptPix&) = delete;

    PIX* get() const { return pix_; }

private:
    PIX* pix_ = nullptr;
};

// A Leptonica box, released with the object.
class LeptBox {
public:
    LeptBox(int x, int y, int width, int height) : box_(boxCreate(x, y, width, height)) {
        if (box_ == nullptr) {
            throw std::bad_alloc();
        }
    }
    ~LeptBox() { boxDestroy(&box_); }
    LeptBox(const LeptBox&) = delete;
    LeptBox& operator=(const LeptBox&) = delete;

    BOX* get() const { return box_; }

private:
    BOX* box_ = nullptr;
};

}  // namespace bench

#endif
