// Differential fuzz target: the binary record type's bit addressing,
// placement and single-pixel and whole-record pixel work (PixAddr,
// FPixAddr, LowAddr, MoveTo, MoveBy, MoveToCenter, MoveToRoi, SetOrigin,
// Window, Set, CPut/CGet, FPut/FGet, ZPut/ZGet) against a model of the
// addressing rule in 64-bit arithmetic: pixel (x, y) is bit
// (originBit + x) mod 8 of byte originAddr + y * pitch + floor((originBit +
// x) / 8). Geometry runs on address values anywhere; pixel work on a small
// block, compared bit for bit, guards included.
#include "fuzz/bit_records.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/legacy_api.hpp"
#include "fuzz/model_geometry.hpp"

using namespace ti_fuzz;

namespace {

// Each input takes one of two paths. One carries a single record through up to five placement
// operations, predicting the result from a snapshot taken before each call and comparing fields
// and client data after it. The other runs up to six operations on a block of 8 bytes by 5 rows
// and applies each to a second byte image as well. State carries over between steps in both, so a
// step starts from what the earlier ones left, and the first mismatch prints its details and
// aborts.
constexpr int64_t kBits = 64, kRows = 5;

struct BitAddress {
    uintptr_t byte;
    int32_t bit;
};

// Floor division matters left of the origin byte: with originBit 3 and x = -5, b is -2, which
// gives byte -1 and bit 6, where truncating division would give byte 0 and a negative bit.
BitAddress bitAddress(const csBImage& r, int64_t x, int64_t y) {
    const int64_t b = int64_t{r.originBit} + x;
    // Callers pass coordinate differences as large as 2^32 - 1, and times a pitch of -2^31 that
    // comes within 2^31 of the int64 limit; 128 bits keep the sum well clear of it.
    const __int128 offset = static_cast<__int128>(y) * r.pitch + floorDiv8(b);
    // The unsigned casts reduce the offset modulo 2^64, so a negative offset moves the address
    // down by wraparound.
    return {valueOf(r.originAddr) + static_cast<uintptr_t>(static_cast<unsigned __int128>(offset)),
            static_cast<int32_t>(mod8(b))};
}

// The record with its corner at (x, y), every pixel on its bit.
csBImage movedTo(const csBImage& r, int32_t x, int32_t y) {
    csBImage moved = r;
    // The new origin is where the old record had pixel (x0 - x, y0 - y). With originBit 0, moving
    // x0 from 10 to 3 puts the origin on old pixel 7 (byte 0, bit 7); new pixel 3 is then bit 10,
    // the same bit old pixel 10 had.
    const BitAddress origin = bitAddress(r, int64_t{r.region.x0} - x, int64_t{r.region.y0} - y);
    moved.originAddr = addressFrom(origin.byte);
    // The bit comes out as 0 to 7 even when the corner does not move: an originBit of 20 becomes
    // 4, with the address two bytes further on.
    moved.originBit = origin.bit;
    moved.region.x0 = x;
    moved.region.y0 = y;
    return moved;
}

// The three records must be printed first, because fail aborts.
[[noreturn]] void report(const char* what, const csBImage& before, const csBImage& after, const csBImage& model) {
    const auto show = [](const char* label, const csBImage& r) {
        std::fprintf(stderr, "  %s: region (%d, %d, %d, %d) pitch %d origin %#llx bit %d\n", label, r.region.x0,
                     r.region.y0, r.region.width, r.region.height, r.pitch,
                     static_cast<unsigned long long>(valueOf(r.originAddr)), r.originBit);
    };
    show("before", before);
    show("after", after);
    show("model", model);
    fail("csBImage", "%s", what);
}

// The origin can be any address value and need not point at memory, so only operations that
// compute with addresses belong here, not ones that touch pixels.
void geometry(Input& in) {
    // The type descriptor is not set below and comes from the null record; sameRecord compares it
    // too.
    csBImage record = csBImageNull;
    record.region = anyRegion(in);
    record.pitch = in.coord();
    record.originAddr = addressFrom(anyAddress(in));
    record.originBit = anyOriginBit(in);
    csClientData data = anyClientData(in);
    record.clientData = in.flag() ? &data : nullptr;
    const int steps = in.range(1, 5);
    for (int i = 0; i < steps; ++i) {
        const csBImage before = record;
        const csClientData dataBefore = data;
        // Only the SetOrigin case changes this copy, so every other operation is required to leave
        // the client data as it was.
        csClientData expectedData = data;
        const int32_t x = in.coord(), y = in.coord();
        // Division truncates toward zero, so a width of -3 has the half -1, not -2.
        const int32_t halfW = before.region.width / 2, halfH = before.region.height / 2;
        csBImage expected = before;
        // Cases that return something other than the record leave this as it is and so pass the
        // common check after the switch.
        csBImage* returned = &record;
        const int which = in.range(0, 6);
        switch (which) {
            case 0: {
                const BitAddress want = bitAddress(before, x, y);
                const csBitAddr got = in.flag() ? csBImagePixAddr(&record, x, y) : csBImageFPixAddr(&record, x, y);
                const BitAddress low = bitAddress(before, before.region.x0, before.region.y0);
                const csBitAddr gotLow = csBImageLowAddr(&record);
                if (valueOf(got.byteAddr) != want.byte || got.bit != want.bit ||
                    valueOf(gotLow.byteAddr) != low.byte || gotLow.bit != low.bit) {
                    fail("csBImage",
                         "PixAddr (%d, %d) with origin bit %d pitch %d: byte +%lld bit %d, model +%lld bit %d", x,
                         y, before.originBit, before.pitch,
                         static_cast<long long>(valueOf(got.byteAddr) - valueOf(before.originAddr)), got.bit,
                         static_cast<long long>(want.byte - valueOf(before.originAddr)), want.bit);
                }
                break;
            }
            case 1:
                // The typed call and the one through the generic handle must both give the result
                // modelled below.
                returned =
                    in.flag()
                        ? csBImageMoveTo(&record, x, y)
                        : reinterpret_cast<csBImage*>(csVImageMoveTo(reinterpret_cast<csVImage*>(&record), x, y));
                expected = movedTo(before, x, y);
                break;
            case 2: {
                returned = csBImageMoveBy(&record, x, y);
                // The origin follows the corner as it comes out (modulo 2^32).
                expected.region.x0 = wrap32(int64_t{before.region.x0} + x);
                expected.region.y0 = wrap32(int64_t{before.region.y0} + y);
                // When the corner wraps, the distance is not simply -x: from x0 = INT32_MAX with x
                // = 1 the corner becomes INT32_MIN, and the origin moves by 2^32 - 1 pixels
                // instead of -1.
                const BitAddress origin = bitAddress(before, int64_t{before.region.x0} - expected.region.x0,
                                                     int64_t{before.region.y0} - expected.region.y0);
                expected.originAddr = addressFrom(origin.byte);
                expected.originBit = origin.bit;
                break;
            }
            case 3:
                returned = csBImageMoveToCenter(&record, x, y);
                // A width of 5 centred on x = 10 puts the corner at 8, so pixel 10 is the middle
                // of 8 to 12.
                expected = movedTo(before, wrap32(int64_t{x} - halfW), wrap32(int64_t{y} - halfH));
                break;
            case 4: {
                const csIRegion roi = anyRegion(in);
                returned = csBImageMoveToRoi(&record, &roi);
                // The record's corner, not its centre, goes to the middle of the roi: x0 = 4 and
                // width 6 give 7.
                expected = movedTo(before, wrap32(int64_t{roi.x0} + roi.width / 2),
                                   wrap32(int64_t{roi.y0} + roi.height / 2));
                break;
            }
            case 5: {
                const bool center = in.flag();
                // Halving before negating keeps the value in range even for an extent of
                // INT32_MIN, whose half is -2^30.
                const int32_t ox = center ? -halfW : x, oy = center ? -halfH : y;
                returned = center ? csBImageSetOriginCenter(&record) : csBImageSetOrigin(&record, ox, oy);
                expected = movedTo(before, ox, oy);
                if (record.clientData != nullptr) {
                    // Client coordinates shift with the corner: x0 going from 10 to 4 adds -6. The
                    // difference is taken in 64 bits and rounded to float once, and the later
                    // comparison is bytewise, so a different rounding order would show up as a
                    // difference.
                    expectedData.coords.d[0] += static_cast<float>(int64_t{ox} - before.region.x0);
                    expectedData.coords.d[1] += static_cast<float>(int64_t{oy} - before.region.y0);
                }
                break;
            }
            default: {
                const csIRegion region = anyRegion(in);
                const int target = in.range(0, 2);
                csBImage storage;
                // Filling the target with input bytes means that a compared field Window fails to
                // write is unlikely to match by chance.
                in.bytes(&storage, sizeof storage);
                csBImage* into = target == 0 ? nullptr : &storage;
                csBImage* window =
                    target == 2
                        ? reinterpret_cast<csBImage*>(csVImageWindow(reinterpret_cast<const csVImage*>(&record),
                                                                     reinterpret_cast<csVImage*>(into), &region))
                        : csBImageWindow(&record, into, &region);
                if (window == nullptr || (into != nullptr && window != into)) {
                    fail("csBImage", "Window did not return its target");
                }
                // A window keeps the origin, pitch and client data, since its pixels keep their
                // coordinates; only the region shrinks to the common part.
                csBImage expectedWindow = before;
                const Rect common = regionIntersect(rectOf(before.region), rectOf(region));
                expectedWindow.region = {static_cast<int32_t>(common.x), static_cast<int32_t>(common.y),
                                         static_cast<int32_t>(common.width), static_cast<int32_t>(common.height)};
                // The copy is taken before the record is freed, as the comparison and report still
                // need its fields. After the check above, window differs from into only when no
                // target was given, so the local storage is not passed to csBImageFree.
                const csBImage made = *window;
                if (window != into) {
                    csBImageFree(window);
                }
                if (!sameRecord(made, expectedWindow)) {
                    report("Window", before, made, expectedWindow);
                }
                break;
            }
        }
        if (returned != &record) {
            fail("csBImage", "operation %d did not return the record", which);
        }
        if (!sameRecord(record, expected)) {
            std::fprintf(stderr, "  operation %d with (%d, %d)\n", which, x, y);
            report("placement", before, record, expected);
        }
        if (!sameClientData(data, expectedData)) {
            fail("csBImage", "operation %d: client data (%g, %g), model (%g, %g); before (%g, %g)", which,
                 data.coords.d[0], data.coords.d[1], expectedData.coords.d[0], expectedData.coords.d[1],
                 dataBefore.coords.d[0], dataBefore.coords.d[1]);
        }
    }
}

// A pixel coordinate of the block's bit (bit, row) for the record, or false
// when it is no int32 coordinate.
bool coordinateOf(const BitPlacement& p, int64_t bit, int64_t row, int32_t* x, int32_t* y) {
    // This inverts areaBit and areaRow: with x0 = 100 and bitColumn 10, block bit 3 is x = 93. The
    // outputs are written only when the result is true.
    const int64_t cx = int64_t{p.region.x0} + (bit - p.bitColumn);
    const int64_t cy = int64_t{p.region.y0} + (row - p.row);
    if (cx < INT32_MIN || cx > INT32_MAX || cy < INT32_MIN || cy > INT32_MAX) {
        return false;
    }
    *x = static_cast<int32_t>(cx);
    *y = static_cast<int32_t>(cy);
    return true;
}

void pixels(Input& in) {
    PixelArea area(in, kBits / 8, kRows);
    const BitPlacement p = placeBits(in, kBits, kRows, nullptr);
    csBImage record = bitRecordOver(area, p, nullptr);
    const csBImage before = record;
    // The expected bytes persist across steps and are compared after each one, so a stray write is
    // pinned to the operation that made it.
    std::vector<uint8_t> expected = area.bytes();
    const Rect region = rectOf(p.region);
    const int steps = in.range(1, 6);
    for (int i = 0; i < steps; ++i) {
        const int which = in.range(0, 3);
        // Any nonzero value must set the bit, so the model tests value != 0 instead of the low
        // bit: -8 has a clear low bit but still writes 1.
        const int value = in.flag() ? in.coord() : in.range(0, 1);
        if (which == 0) {
            if (csBImageSet(&record, value) != &record) {
                fail("csBImage", "Set did not return the record");
            }
            // The 64-bit counters are needed because a region may end at INT32_MAX, which puts its
            // exclusive bound at 2^31.
            for (int64_t y = region.y; y < region.bottom(); ++y) {
                for (int64_t x = region.x; x < region.right(); ++x) {
                    writeBit(expected, area, p.areaRow(y), p.areaBit(x), value != 0);
                }
            }
        } else {
            // A pixel of the block, inside the region or not.
            const int64_t bit = in.range(0, kBits - 1), row = in.range(0, kRows - 1);
            int32_t x, y;
            if (!coordinateOf(p, bit, row, &x, &y)) {
                continue;
            }
            const bool inside = regionHolds(region, x, y);
            const int model = readBit(expected, area, row, bit);
            if (which == 1) {
                // CGet and FGet are expected to read the addressed bit even outside the region,
                // whereas ZGet must give 0 there.
                const int got = in.flag() ? csBImageCGet(&record, x, y) : csBImageFGet(&record, x, y);
                const int zero = csBImageZGet(&record, x, y);
                if (got != model || zero != (inside ? model : 0)) {
                    fail("csBImage", "CGet (%d, %d) gives %d, ZGet %d; model %d (inside %d)", x, y, got, zero,
                         model, inside);
                }
            } else if (which == 2) {
                const int returned =
                    in.flag() ? csBImageCPut(&record, x, y, value) : csBImageFPut(&record, x, y, value);
                // The put calls return the value exactly as passed, not the 0 or 1 that was
                // stored.
                if (returned != value) {
                    fail("csBImage", "CPut returned %d, not %d", returned, value);
                }
                writeBit(expected, area, row, bit, value != 0);
            } else {
                if (csBImageZPut(&record, x, y, value) != value) {
                    fail("csBImage", "ZPut did not return its value");
                }
                // Outside the region ZPut must still return its value but leave the block
                // unchanged.
                if (inside) {
                    writeBit(expected, area, row, bit, value != 0);
                }
            }
        }
        if (!sameRecord(record, before)) {
            fail("csBImage", "pixel operation %d changed the record", which);
        }
        // A negative result means that the two byte images are equal.
        const int64_t at = PixelArea::firstDifference(area.bytes(), expected);
        if (at >= 0) {
            fail("csBImage",
                 "pixel operation %d (value %d) on region (%d, %d, %d, %d) bit %d pitch %d: byte %lld is %#x, "
                 "model %#x",
                 which, value, p.region.x0, p.region.y0, p.region.width, p.region.height, p.originBit,
                 record.pitch, static_cast<long long>(at), area.bytes()[at], expected[at]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    if (in.flag()) {
        geometry(in);
    } else {
        pixels(in);
    }
    // Differences abort instead of returning, so getting here means that no check failed.
    return 0;
}
