// The operations of the six byte-addressed legacy record types, one
// template over the record type R, the pixel value type P (of size S) and
// the type code: creation, placement, pixel addresses and single pixels,
// the whole-record fill, the pixel copy and the outside-region fill.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "legacy/pixel_rows.hpp"
#include "legacy/record_ops.hpp"

namespace ti::legacy {

template <class R, class P, int32_t Code>
struct ByteOps : RecordOps<ByteOps<R, P, Code>, R> {
    using Base = RecordOps<ByteOps, R>;
    using Record = R;
    using Pixel = P;
    static constexpr int32_t kTypeCode = Code;
    static constexpr int64_t S = sizeof(P);
    // Record, its client data and the slack that puts the first row on a
    // 16-byte boundary: 91 bytes.
    static constexpr size_t kHeaderBytes = sizeof(R) + sizeof(csClientData) + 15;

    // ---- creation ------------------------------------------------------------

    // One cache-aligned block: the record, its client data, then rows of
    // width * S bytes rounded up to a multiple of 8, the first on a 16-byte
    // boundary. Null (nothing allocated) for a negative size or one whose
    // row or block size cannot be represented.
    static R* Create(int width, int height) {
        if (width < 0 || height < 0) {
            return nullptr;
        }
        const int64_t rowEnd = int64_t{width} * S + 7;
        if (rowEnd > INT32_MAX) {
            return nullptr;
        }
        const auto pitch = static_cast<int32_t>(rowEnd & ~int64_t{7});
        size_t bytes = 0;
        if (!blockBytes(pitch, height, kHeaderBytes, &bytes)) {
            return nullptr;
        }
        void* block = nullptr;
        csys_memory_allocCacheAligned64_internal(bytes, &block);
        if (block == nullptr) {
            return nullptr;
        }
        R* image = Base::recordAt(block);
        image->originAddr =
            reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(block) + kHeaderBytes) & ~uintptr_t{15});
        image->pitch = pitch;
        csIRegionCT(0, 0, width, height, &image->region);
        image->typeDesc = &TypeDescriptor<ByteOps>::value;
        Base::embedDefaultClientData(image);
        return image;
    }

    static void placeOrigin(R* image, P* pixels) { image->originAddr = reinterpret_cast<uint8_t*>(pixels); }

    // ---- placement -------------------------------------------------------------

    // Every pixel keeps its address: the corrections use the exact coordinate
    // differences.
    static R* MoveTo(R* image, int x, int y) {
        image->originAddr = offsetAddr(
            image->originAddr,
            addressOffset(int64_t{image->region.y0} - y, image->pitch, (int64_t{image->region.x0} - x) * S));
        csIRegionMoveTo(&image->region, x, y);
        return image;
    }

    // The region's coordinates wrap past the int32 range (as the region
    // move does); the origin follows the coordinates as they come out, so
    // that every pixel keeps its address then too.
    static R* MoveBy(R* image, int dx, int dy) {
        const int32_t x = wrapAdd(image->region.x0, dx);
        const int32_t y = wrapAdd(image->region.y0, dy);
        image->originAddr = offsetAddr(
            image->originAddr,
            addressOffset(int64_t{image->region.y0} - y, image->pitch, (int64_t{image->region.x0} - x) * S));
        csIRegionMoveBy(&image->region, dx, dy);
        return image;
    }

    // ---- pixel addresses and single pixels ---------------------------------------

    // One multiplication and two additions; the pixel may be anywhere the
    // caller says.
    static P* PixAddr(const R* image, int x, int y) {
        return reinterpret_cast<P*>(reinterpret_cast<uintptr_t>(image->originAddr) +
                                    static_cast<uintptr_t>(int64_t{y} * image->pitch + int64_t{x} * S));
    }
    static P* FPixAddr(const R* image, int x, int y) { return PixAddr(image, x, y); }
    static P* LowAddr(const R* image) { return PixAddr(image, image->region.x0, image->region.y0); }

    // The pixel is read and written through memcpy: a caller's pitch may put
    // it at any byte (the access is still one load or store).
    static P CGet(const R* image, int x, int y) {
        P value;
        std::memcpy(&value, PixAddr(image, x, y), sizeof(P));
        return value;
    }
    static P CPut(R* image, int x, int y, P value) {
        std::memcpy(PixAddr(image, x, y), &value, sizeof(P));
        return value;
    }
    static P FGet(const R* image, int x, int y) { return CGet(image, x, y); }
    static P FPut(R* image, int x, int y, P value) { return CPut(image, x, y, value); }

    // ---- bulk pixel work -----------------------------------------------------------

    // Sets every pixel of the region; 8-bit pixels in one rectangle fill of
    // the system library, wider ones in row loops.
    static R* Set(R* image, P value) {
        if (!csIRegionIsNull(&image->region)) {
            fillRows(LowAddr(image), image->region.width, image->region.height, image->pitch, value);
        }
        ti::CleanupList{}.run(0);
        return image;
    }

    // The shared copy, then the empty clean-up list, as the fill runs it.
    static R* Copy(const R* source, R* target) {
        R* copied = Base::Copy(source, target);
        if (copied != nullptr) {
            ti::CleanupList{}.run(0);
        }
        return copied;
    }

    // The pixels of `common`, with the system library's rectangle copy.
    static void copyCommon(const R* source, R* target, const csIRegion& common) {
        if (!csIRegionIsNull(&common)) {
            copyRows(int64_t{common.width} * S, common.height, source->pitch, target->pitch,
                     PixAddr(source, common.x0, common.y0), PixAddr(target, common.x0, common.y0));
        }
    }

    // Sets the pixels of the region outside `inside`, strip by strip: top,
    // right, bottom, left, each reaching to the far edge of `inside` on the
    // next side. Each strip is filled through a window in local storage.
    // A rectangle with a negative width or height holds no pixel: it is
    // taken as the empty rectangle at the region's corner, whose bottom
    // strip is the whole region (the other three are empty).
    static R* SetOutsideReg(R* image, const csIRegion* inside, P value) {
        const csIRegion p = image->region;
        const csIRegion r = inside->width < 0 || inside->height < 0 ? csIRegion{p.x0, p.y0, 0, 0} : *inside;
        // Edges in exact arithmetic: the region or the rectangle may reach
        // past the int32 range, and a wrapped strip would miss its pixels.
        const int64_t pRight = int64_t{p.x0} + p.width;
        const int64_t pBottom = int64_t{p.y0} + p.height;
        const int64_t rRight = int64_t{r.x0} + r.width;
        const int64_t rBottom = int64_t{r.y0} + r.height;
        const Strip strips[4] = {
            {p.x0, p.y0, rRight - p.x0, int64_t{r.y0} - p.y0},
            {rRight, p.y0, pRight - rRight, rBottom - p.y0},
            {r.x0, rBottom, pRight - r.x0, pBottom - rBottom},
            {p.x0, r.y0, int64_t{r.x0} - p.x0, pBottom - r.y0},
        };
        for (const Strip& s : strips) {
            const csIRegion given = s.within(p);
            // Zeroed first, so that a region operation that writes nothing
            // leaves an empty strip, never an indeterminate one.
            csIRegion strip{};
            csIRegionCT(given.x0, given.y0, given.width, given.height, &strip);
            if (csIRegionIsNull(&strip)) {
                continue;
            }
            R window{};
            Base::Window(image, &window, &strip);
            Set(&window, value);
        }
        return image;
    }

private:
    // One strip of the outside fill, [x0, x0 + width) x [y0, y0 + height) in
    // exact arithmetic.
    struct Strip {
        int64_t x0, y0, width, height;

        static bool fits(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

        // The strip as handed to the region constructor: as it is when all
        // four numbers fit in int32; otherwise clipped to the record's
        // region p first, which leaves out no pixel of p, and empty when
        // nothing of it is left at int32 coordinates.
        csIRegion within(const csIRegion& p) const {
            if (fits(x0) && fits(y0) && fits(width) && fits(height)) {
                return {static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(width),
                        static_cast<int32_t>(height)};
            }
            const int64_t left = std::max<int64_t>(x0, p.x0);
            const int64_t top = std::max<int64_t>(y0, p.y0);
            const int64_t right = std::min<int64_t>(x0 + width, int64_t{p.x0} + p.width);
            const int64_t bottom = std::min<int64_t>(y0 + height, int64_t{p.y0} + p.height);
            if (right <= left || bottom <= top || !fits(left) || !fits(top)) {
                return {0, 0, 0, 0};
            }
            // Each extent is at most the region's, so it fits.
            return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
                    static_cast<int32_t>(bottom - top)};
        }
    };

    // Fills `rows` rows of `width` pixels from `first`, `pitch` bytes apart:
    // 8-bit pixels with the system library's rectangle fill, wider ones with
    // the row fills (a byte fill where the value's bytes are all equal).
    static void fillRows(P* first, int32_t width, int32_t rows, int64_t pitch, P value) {
        if constexpr (S == 1) {
            csys_memory_fillRect(value, width, rows, pitch, first);
        } else {
            pixel_rows::fill(first, width, rows, pitch, value);
        }
    }

    // One rectangle copy of the system library; rows longer than its int32
    // byte count (only possible for caller-made records) go in slices.
    static void copyRows(int64_t rowBytes, int32_t rows, int64_t sourcePitch, int64_t targetPitch,
                         const void* source, void* target) {
        constexpr int64_t kSlice = INT32_MAX & ~int64_t{7};
        for (int64_t done = 0; done < rowBytes; done += kSlice) {
            const int64_t bytes = rowBytes - done < kSlice ? rowBytes - done : kSlice;
            csys_memory_copyRect(static_cast<int32_t>(bytes), rows, sourcePitch, targetPitch,
                                 static_cast<const uint8_t*>(source) + done, static_cast<uint8_t*>(target) + done);
        }
    }
};

}  // namespace ti::legacy
