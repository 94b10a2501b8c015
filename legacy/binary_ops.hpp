// The operations of the bit-packed legacy record type that differ from the
// shared ones: creation, placement with the origin bit, bit addresses and
// single pixels, the whole-record fill and the pixel copy. Pixel (x, y) is
// bit (b mod 8) of the byte originAddr + y * pitch + floor(b / 8), with
// b = originBit + x; bit 0 is the leftmost pixel of a byte.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "legacy/bit_rows.hpp"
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
        void* block = cxfCacheAlloc(bytes);
        if (block == nullptr) {
            return nullptr;
        }
        R* image = Base::recordAt(block);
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

    // The origin follows the region's coordinates as they come out of the
    // region move, which wraps past the int32 range.
    static R* MoveBy(R* image, int dx, int dy) {
        shiftOrigin(image, int64_t{image->region.x0} - wrapAdd(image->region.x0, dx),
                    int64_t{image->region.y0} - wrapAdd(image->region.y0, dy));
        csIRegionMoveBy(&image->region, dx, dy);
        return image;
    }

    // ---- bit addresses and single pixels ------------------------------------------------

    // One multiplication and two additions (plus the split of b into byte and
    // bit); the pixel may be anywhere the caller says.
    static csBitAddr PixAddr(const R* image, int x, int y) { return bitAddr(image, x, y); }
    static csBitAddr FPixAddr(const R* image, int x, int y) { return PixAddr(image, x, y); }
    static csBitAddr LowAddr(const R* image) { return PixAddr(image, image->region.x0, image->region.y0); }

    static int readBit(csBitAddr at) { return (*at.byteAddr >> at.bit) & 1; }
    // Sets (on != 0) or clears the bit, without a branch; the byte's other
    // bits stay as they are (as undefined as they were, for memcheck).
    static void writeBit(csBitAddr at, int on) {
        const auto mask = static_cast<uint8_t>(1u << at.bit);
        const auto bits = static_cast<uint8_t>(-static_cast<uint8_t>(on != 0));
        *at.byteAddr = bit_rows::mergeBits(*at.byteAddr, bits, mask);
    }

    static int CGet(const R* image, int x, int y) { return readBit(PixAddr(image, x, y)); }
    static int CPut(R* image, int x, int y, int value) {
        writeBit(PixAddr(image, x, y), value);
        return value;
    }
    static int FGet(const R* image, int x, int y) { return CGet(image, x, y); }
    static int FPut(R* image, int x, int y, int value) { return CPut(image, x, y, value); }

    // ---- bulk pixel work ---------------------------------------------------------------------

    // Sets (value != 0) or clears every pixel of the region, row by row with
    // one plan for all rows (bit_rows::RowFill); rows of whole bytes that
    // follow each other without a gap in one fill.
    static R* Set(R* image, int value) {
        const csIRegion& region = image->region;
        if (region.width <= 0 || region.height <= 0) {
            return image;
        }
        const csBitAddr first = LowAddr(image);
        // Locals: the byte stores below could alias the record's fields.
        const int64_t width = region.width;
        const int32_t rows = region.height;
        const int64_t pitch = image->pitch;
        const bool on = value != 0;
        if (first.bit == 0 && (width & 7) == 0 && pitch == width >> 3) {
            std::memset(first.byteAddr, on ? 0xFF : 0x00, static_cast<size_t>(pitch * rows));
            return image;
        }
        bit_rows::RowFill(first.bit, width, on)
            .fillRows(reinterpret_cast<uintptr_t>(first.byteAddr), static_cast<uintptr_t>(pitch), rows);
        return image;
    }

    // The pixels of `common` (the shared Copy), as if one by one, row by row
    // from the top and from the left in each row, whatever bit each record
    // puts a column at: whole rows when the two records' bytes are apart,
    // otherwise pixel by pixel in that order.
    static void copyCommon(const R* source, R* target, const csIRegion& common) {
        if (common.width > 0 && common.height > 0) {
            if (!copyRowsApart(source, target, common)) {
                copyPixels(source, target, common);
            }
        }
    }

    // Nothing to flush, and no clean-up list to run.
    static R* Flush(R* image) { return image; }
    static R* FlushPixels(R* image) { return image; }

private:
    // The addressing rule in exact arithmetic: also the columns and rows of a
    // region that reaches past the int32 range have their own bits. The
    // product and the sums stay within int64 for any int32 pitch and any
    // coordinate below 2^32.
    static csBitAddr bitAddr(const R* image, int64_t x, int64_t y) {
        const int64_t b = image->originBit + x;
        return {reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(image->originAddr) +
                                           static_cast<uintptr_t>(y * image->pitch + (b >> 3))),
                static_cast<int32_t>(b & 7)};
    }

    // The bytes [low, high) that hold a record's pixels of `common`, as
    // integer addresses, or false when they don't form a range.
    static bool pixelSpan(const R* image, const csIRegion& common, uintptr_t* low, uintptr_t* high) {
        const csBitAddr first = PixAddr(image, common.x0, common.y0);
        const int64_t rowBytes = ((first.bit + int64_t{common.width} - 1) >> 3) + 1;
        const int64_t lastRow = (int64_t{common.height} - 1) * image->pitch;
        const auto base = reinterpret_cast<uintptr_t>(first.byteAddr);
        // Offsets modulo 2^64; a span that wraps is refused below.
        *low = base + static_cast<uintptr_t>(std::min<int64_t>(lastRow, 0));
        *high = base + static_cast<uintptr_t>(std::max<int64_t>(lastRow, 0)) + static_cast<uintptr_t>(rowBytes);
        return *low < *high && *low <= base;
    }

    // The whole-row copy, taken when the bytes that the source's pixels lie
    // in and those of the target's are disjoint: then no write can change a
    // later read, and any order of the writes gives what the pixel-by-pixel
    // order gives. False (nothing written) when that does not hold.
    static bool copyRowsApart(const R* source, R* target, const csIRegion& common) {
        uintptr_t sourceLow, sourceHigh, targetLow, targetHigh;
        if (!pixelSpan(source, common, &sourceLow, &sourceHigh) ||
            !pixelSpan(target, common, &targetLow, &targetHigh)) {
            return false;
        }
        if (sourceLow < targetHigh && targetLow < sourceHigh) {
            return false;
        }
        // Every row's pixels start at the same bits, a pitch after the row
        // above; addresses, pitches and the row plan in locals, which the
        // pixel stores cannot change.
        const csBitAddr s = PixAddr(source, common.x0, common.y0);
        const csBitAddr t = PixAddr(target, common.x0, common.y0);
        const auto sourceStep = static_cast<uintptr_t>(int64_t{source->pitch});
        const auto targetStep = static_cast<uintptr_t>(int64_t{target->pitch});
        const bit_rows::RowCopy copyRow(s.bit, t.bit, common.width);
        copyRow.copyRows(reinterpret_cast<uintptr_t>(s.byteAddr), sourceStep,
                         reinterpret_cast<uintptr_t>(t.byteAddr), targetStep, common.height);
        return true;
    }

    // One pixel at a time, row by row from the top and from the left in each
    // row: the order decides the outcome when the pixels share bytes. The
    // coordinates are exact, as the whole-row copy's are: a column past
    // INT32_MAX is the next one, not one at INT32_MIN.
    static void copyPixels(const R* source, R* target, const csIRegion& common) {
        for (int64_t row = 0; row < common.height; ++row) {
            const int64_t y = common.y0 + row;
            for (int64_t column = 0; column < common.width; ++column) {
                const int64_t x = common.x0 + column;
                writeBit(bitAddr(target, x, y), readBit(bitAddr(source, x, y)));
            }
        }
    }
};

}  // namespace ti::legacy
