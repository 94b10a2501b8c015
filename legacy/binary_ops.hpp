// The operations of the bit-packed legacy record type that differ from the
// shared ones: creation, placement with the origin bit, bit addresses and
// single pixels, the whole-record fill and the pixel copy. Pixel (x, y) is
// bit (b mod 8) of the byte originAddr + y * pitch + floor(b / 8), with
// b = originBit + x; bit 0 is the leftmost pixel of a byte.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "legacy/record_ops.hpp"

namespace ti::legacy {

template <class R, class P, int32_t Code>
struct BinaryOps : RecordOps<BinaryOps<R, P, Code>, R> {
    using Base = RecordOps<BinaryOps, R>;
    using Record = R;
    using Pixel = P;
    static constexpr int32_t kTypeCode = Code;
    // The pixel rows begin this far after the start of a created block.
    static constexpr size_t kHeaderBytes = 120;
    static_assert(sizeof(R) + sizeof(csClientData) <= kHeaderBytes);

    // ---- creation ----------------------------------------------------------------

    // One block: the record, its client data, and from byte 120 rows of
    // (width + 7) / 8 bytes. Null (nothing allocated) for a negative size or
    // one whose block size cannot be represented.
    static R* Create(int width, int height) {
        if (width < 0 || height < 0) {
            return nullptr;
        }
        const auto pitch = static_cast<int32_t>((int64_t{width} + 7) / 8);
        size_t bytes = 0;
        if (!blockBytes(pitch, height, kHeaderBytes, &bytes)) {
            return nullptr;
        }
        auto* image = static_cast<R*>(cxfCacheAlloc(bytes));
        if (image == nullptr) {
            return nullptr;
        }
        image->originBit = 0;
        image->originAddr = reinterpret_cast<uint8_t*>(image) + kHeaderBytes;
        image->pitch = pitch;
        csIRegionCT(0, 0, width, height, &image->region);
        Base::embedDefaultClientData(image);
        image->typeDesc = &TypeDescriptor<BinaryOps>::value;
        return image;
    }

    // The caller's bit number is kept as given.
    static void placeOrigin(R* image, csBitAddr origin) {
        image->originAddr = origin.byteAddr;
        image->originBit = origin.bit;
    }

    // ---- placement -------------------------------------------------------------------

    // Moves the origin by `columns` pixels and `rows` rows back, keeping the bit
    // between 0 and 7; the sums are exact (64 bits).
    static void shiftOrigin(R* image, int64_t columns, int64_t rows) {
        const int64_t b = image->originBit + columns;
        image->originAddr = offsetAddr(image->originAddr, addressOffset(rows, image->pitch, b >> 3));
        image->originBit = static_cast<int32_t>(b & 7);
    }

    static R* MoveTo(R* image, int x, int y) {
        shiftOrigin(image, int64_t{image->region.x0} - x, int64_t{image->region.y0} - y);
        csIRegionMoveTo(&image->region, x, y);
        return image;
    }

    static R* MoveBy(R* image, int dx, int dy) {
        shiftOrigin(image, -int64_t{dx}, -int64_t{dy});
        csIRegionMoveBy(&image->region, dx, dy);
        return image;
    }

    // ---- bit addresses and single pixels ------------------------------------------------

    // One multiplication and two additions (plus the split of b into byte and
    // bit); the pixel may be anywhere the caller says.
    static csBitAddr PixAddr(const R* image, int x, int y) {
        const int64_t b = int64_t{image->originBit} + x;
        return {reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(image->originAddr) +
                                           static_cast<uintptr_t>(int64_t{y} * image->pitch + (b >> 3))),
                static_cast<int32_t>(b & 7)};
    }
    static csBitAddr FPixAddr(const R* image, int x, int y) { return PixAddr(image, x, y); }
    static csBitAddr LowAddr(const R* image) { return PixAddr(image, image->region.x0, image->region.y0); }

    static int readBit(csBitAddr at) { return (*at.byteAddr >> at.bit) & 1; }
    // Sets (on != 0) or clears the bit, without a branch.
    static void writeBit(csBitAddr at, int on) {
        const auto mask = static_cast<uint8_t>(1u << at.bit);
        const auto set = static_cast<uint8_t>(-static_cast<uint8_t>(on != 0) & mask);
        *at.byteAddr = static_cast<uint8_t>((*at.byteAddr & ~mask) | set);
    }

    static int CGet(const R* image, int x, int y) { return readBit(PixAddr(image, x, y)); }
    static int CPut(R* image, int x, int y, int value) {
        writeBit(PixAddr(image, x, y), value);
        return value;
    }
    static int FGet(const R* image, int x, int y) { return CGet(image, x, y); }
    static int FPut(R* image, int x, int y, int value) { return CPut(image, x, y, value); }

    // ---- bulk pixel work ---------------------------------------------------------------------

    // Sets (value != 0) or clears every pixel of the region: per row at most a
    // leading and a trailing partial byte, the whole bytes between them with
    // one byte fill.
    static R* Set(R* image, int value) {
        const csIRegion& region = image->region;
        if (region.width <= 0 || region.height <= 0) {
            return image;
        }
        const csBitAddr first = LowAddr(image);
        const int32_t lead = std::min((8 - first.bit) & 7, region.width);
        const int32_t rest = region.width - lead;
        const int32_t full = rest >> 3;
        const int32_t tail = rest & 7;
        const uint8_t fill = value != 0 ? 0xFF : 0x00;
        const auto leadMask = static_cast<uint8_t>(((1u << lead) - 1u) << first.bit);
        const auto tailMask = static_cast<uint8_t>((1u << tail) - 1u);
        // Locals: the byte stores below could alias the record's fields.
        const int32_t rows = region.height;
        const int64_t pitch = image->pitch;
        const auto start = reinterpret_cast<uintptr_t>(first.byteAddr);
        for (int32_t row = 0; row < rows; ++row) {
            auto* p = reinterpret_cast<uint8_t*>(start + static_cast<uintptr_t>(int64_t{row} * pitch));
            if (lead > 0) {
                *p = static_cast<uint8_t>((*p & ~leadMask) | (fill & leadMask));
                ++p;
            }
            if (full > 0) {
                std::memset(p, fill, static_cast<size_t>(full));
                p += full;
            }
            if (tail > 0) {
                *p = static_cast<uint8_t>((*p & ~tailMask) | (fill & tailMask));
            }
        }
        return image;
    }

    // Copies the pixels the two regions have in common one by one, coordinate
    // by coordinate, whatever bit each record puts a column at. A null target
    // becomes a new record of source's region; null when that can't be made.
    static R* Copy(const R* source, R* target) {
        if (target == nullptr) {
            target = Base::CreateReg(&source->region);
            if (target == nullptr) {
                return nullptr;
            }
        }
        csIRegion common;
        csIRegionIntersect(&source->region, &target->region, &common);
        for (int32_t row = 0; row < common.height; ++row) {
            const int32_t y = wrapAdd(common.y0, row);
            for (int32_t column = 0; column < common.width; ++column) {
                const int32_t x = wrapAdd(common.x0, column);
                writeBit(PixAddr(target, x, y), readBit(PixAddr(source, x, y)));
            }
        }
        Base::copyClientData(source, target);
        return target;
    }

    // Nothing to flush, and no clean-up list to run.
    static R* Flush(R* image) { return image; }
    static R* FlushPixels(R* image) { return image; }
};

}  // namespace ti::legacy
