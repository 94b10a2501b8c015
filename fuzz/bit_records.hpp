// Binary records over a small block for the fuzz targets: a region whose
// first pixel is a chosen bit of the block, with any origin bit and any
// corner in the int32 range, and the model's access to the bits of a block
// (bit 0 the leftmost pixel of a byte).
#pragma once

#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "fuzz/pixel_area.hpp"
#include "typedimage/legacy.h"

namespace ti_fuzz {

// floor(v / 8) and v mod 8 (never negative), written out plainly.
constexpr int64_t floorDiv8(int64_t v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); }
constexpr int64_t mod8(int64_t v) { return v - 8 * floorDiv8(v); }

struct BitPlacement {
    csIRegion region;
    int32_t originBit;
    int64_t row, bitColumn;  // block row and bit (counted from the row's first byte) of the first pixel
    int64_t areaRow(int64_t y) const { return row + (y - region.y0); }
    int64_t areaBit(int64_t x) const { return bitColumn + (x - region.x0); }
};

// An origin bit: mostly 0 to 7 as the module leaves it, sometimes any
// value (Make keeps the caller's).
inline int32_t anyOriginBit(Input& in) {
    switch (in.range(0, 3)) {
        case 0: return in.coord();
        case 1: return in.range(-20, 20);
        default: return in.range(0, 7);
    }
}

// A placement in a block of `rows` rows of `bits` bits; the corner near
// `near` (when given) or anywhere, its last pixel an int32 coordinate.
inline BitPlacement placeBits(Input& in, int64_t bits, int64_t rows, const csIRegion* near) {
    BitPlacement p{};
    p.originBit = anyOriginBit(in);
    const int64_t byteColumn = in.range(0, static_cast<int32_t>(bits / 8 - 1));
    p.row = in.range(0, static_cast<int32_t>(rows - 1));
    p.region.height = in.range(0, 19) == 0 ? in.range(-3, 0) : in.range(0, static_cast<int32_t>(rows - p.row));
    // The first pixel's bit in its byte follows from the origin bit and x0.
    const int32_t widthLimit = static_cast<int32_t>(bits - byteColumn * 8 - 7);
    p.region.width = in.range(0, 19) == 0 ? in.range(-3, 0) : in.range(0, widthLimit);
    p.region.x0 = in.corner(p.region.width, near != nullptr ? &near->x0 : nullptr, 9);
    p.region.y0 = in.corner(p.region.height, near != nullptr ? &near->y0 : nullptr, 9);
    p.bitColumn = byteColumn * 8 + mod8(int64_t{p.originBit} + p.region.x0);
    return p;
}

// The record: originAddr and originBit such that pixel (x0, y0) is the
// placement's bit; the address is formed modulo 2^64.
inline csBImage bitRecordOver(PixelArea& area, const BitPlacement& p, csClientData* data) {
    csBImage r = csBImageNull;
    r.region = p.region;
    r.pitch = static_cast<int32_t>(area.pitch());
    r.originBit = p.originBit;
    const int64_t b = int64_t{p.originBit} + p.region.x0;
    const __int128 back = static_cast<__int128>(p.region.y0) * area.pitch() + floorDiv8(b);
    r.originAddr = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(area.at(p.row, p.bitColumn / 8)) -
                                              static_cast<uintptr_t>(static_cast<unsigned __int128>(back)));
    r.clientData = data;
    return r;
}

// The model's bits of a block.
inline int readBit(const std::vector<uint8_t>& bytes, const PixelArea& area, int64_t row, int64_t bit) {
    return (bytes[static_cast<size_t>(area.offset(row, bit / 8))] >> (bit % 8)) & 1;
}
inline void writeBit(std::vector<uint8_t>& bytes, const PixelArea& area, int64_t row, int64_t bit, int on) {
    uint8_t& byte = bytes[static_cast<size_t>(area.offset(row, bit / 8))];
    byte = static_cast<uint8_t>(on ? byte | (1u << (bit % 8)) : byte & ~(1u << (bit % 8)));
}

}  // namespace ti_fuzz
