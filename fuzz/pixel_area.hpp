// A small block of pixel memory for the fuzz targets that touch pixels:
// `rows` rows of at least `rowBytes` bytes, `pitch` bytes apart (upward when
// negative), with guard bytes before and after, every byte from the input.
// Targets run the library on one copy and the model on another and compare
// the whole block, guards and row padding included.
#pragma once

#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.hpp"

namespace ti_fuzz {

class PixelArea {
public:
    static constexpr int64_t kGuard = 16;

    PixelArea(Input& in, int64_t rowBytes, int64_t rows) : rows_(rows) {
        const int64_t span = rowBytes + in.range(0, 9);
        pitch_ = in.range(0, 3) == 0 ? -span : span;
        bytes_.resize(static_cast<size_t>(2 * kGuard + (rows > 0 ? rows : 1) * span));
        in.bytes(bytes_.data(), bytes_.size());
        // Row 0 is the first in memory for a positive pitch, the last for a
        // negative one.
        row0_ = kGuard + (pitch_ < 0 && rows > 0 ? (rows - 1) * span : 0);
    }

    int64_t pitch() const { return pitch_; }
    int64_t rows() const { return rows_; }
    // Byte offset of byte `column` of row `row` in the block.
    int64_t offset(int64_t row, int64_t column) const { return row0_ + row * pitch_ + column; }
    uint8_t* at(int64_t row, int64_t column) { return bytes_.data() + offset(row, column); }
    std::vector<uint8_t>& bytes() { return bytes_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    // The first byte in which two blocks of one shape differ, or -1.
    static int64_t firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                return static_cast<int64_t>(i);
            }
        }
        return -1;
    }

private:
    int64_t rows_;
    int64_t pitch_ = 0;
    int64_t row0_ = 0;
    std::vector<uint8_t> bytes_;
};

// The origin address (the address of pixel (0, 0)) for a record whose
// pixel (x0, y0) lies at `first`: first - y0 * pitch - x0 * pixelSize,
// modulo 2^64 (it may lie far outside the block).
inline uint8_t* originFor(uint8_t* first, int64_t x0, int64_t y0, int64_t pitch, int64_t pixelSize) {
    const __int128 back = static_cast<__int128>(y0) * pitch + static_cast<__int128>(x0) * pixelSize;
    return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(first) -
                                      static_cast<uintptr_t>(static_cast<unsigned __int128>(back)));
}

}  // namespace ti_fuzz
