// The pixel memory every implementation of a case works on: surfaces of
// pixel rows with an odd pitch in two pooled buffers (the same buffer for
// ours and for each reference), the window inside them that starts off
// alignment, and the plain row loops (memset, memcpy, std::fill) that serve
// as the physical limit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cases.def"

namespace bench {

// Square image sides: small, medium and beyond the caches.
#define TI_BENCH_SIDE_(side) side,
inline constexpr int kSides[] = {TI_BENCH_SIDES(TI_BENCH_SIDE_)};
#undef TI_BENCH_SIDE_

// The measured side x side window of a byte surface starts at this column
// and row, so that its first pixel lies on no alignment.
inline constexpr int kWindowX = 3;
inline constexpr int kWindowY = 1;

// The window of a bit surface starts at column kBitWindowX + start bit of
// row kWindowY: in the second byte of its row, at the given bit.
inline constexpr int kBitWindowX = 8;

// Rows of pixels at `base`, `pitch` bytes apart.
struct Surface {
    uint8_t* base = nullptr;
    int32_t width = 0;  // pixels of a row
    int32_t rows = 0;
    int32_t pitch = 0;  // bytes

    size_t bytes() const { return static_cast<size_t>(pitch) * static_cast<size_t>(rows); }
};

// A rectangle in window coordinates: (0, 0) is the window's first pixel.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The surface of a side x side window of pixelSize-byte pixels in pool slot
// `slot` (0 or 1: a copy reads slot 0 and writes slot 1). It is side + 4
// pixels wide and side + 2 rows high, and its rows are side + 11 pixels
// apart: an odd pitch, in bytes for 8-bit pixels, in pixels for the wider
// ones so that every pixel stays aligned to its own size.
Surface byteSurface(int side, int pixelSize, int slot);

// The surface of a side x side binary window: side + 16 pixels wide, side +
// 2 rows high, rows an odd number of bytes apart (7 bytes beyond the bytes
// that hold a row).
Surface bitSurface(int side, int slot);

// Address of pixel (x, y) of the window of a byte surface.
inline uint8_t* windowPixel(const Surface& s, int pixelSize, int x, int y) {
    return s.base + static_cast<ptrdiff_t>(kWindowY + y) * s.pitch +
           static_cast<ptrdiff_t>(kWindowX + x) * pixelSize;
}

// The sum of the side x side window of an 8-bit surface by a raw pointer
// loop over each row: the reference of the pixel loops.
inline unsigned rawWindowSum(const Surface& s, int side) {
    unsigned sum = 0;
    for (int y = 0; y < side; ++y) {
        const uint8_t* row = windowPixel(s, 1, 0, y);
        for (int x = 0; x < side; ++x) {
            sum += row[x];
        }
    }
    return sum;
}

// Row-by-row memset of a rectangle of the window to one byte.
inline void memsetRows(const Surface& s, int pixelSize, Rect r, int byte) {
    const size_t rowBytes = static_cast<size_t>(r.width) * static_cast<size_t>(pixelSize);
    for (int y = r.y; y < r.y + r.height; ++y) {
        std::memset(windowPixel(s, pixelSize, r.x, y), byte, rowBytes);
    }
}

// std::fill of a rectangle of the window, row by row.
template <class P>
void fillRows(const Surface& s, Rect r, P value) {
    for (int y = r.y; y < r.y + r.height; ++y) {
        P* row = reinterpret_cast<P*>(windowPixel(s, sizeof(P), r.x, y));
        std::fill(row, row + r.width, value);
    }
}

// Row-by-row memcpy of a rectangle from the window of one surface to the
// same rectangle of another.
inline void memcpyRows(const Surface& source, const Surface& target, int pixelSize, Rect r) {
    const size_t rowBytes = static_cast<size_t>(r.width) * static_cast<size_t>(pixelSize);
    for (int y = r.y; y < r.y + r.height; ++y) {
        std::memcpy(windowPixel(target, pixelSize, r.x, y), windowPixel(source, pixelSize, r.x, y), rowBytes);
    }
}

}  // namespace bench
