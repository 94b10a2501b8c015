// Differential fuzz target: the pixel copy of the binary record type
// (csBImageCopy, into a given or a new record, also through the generic
// handle) against a bit-by-bit model: for each row of the shared region
// from top to bottom and each column from left to right, the target's bit
// (x, y) receives the source's bit (x, y), whatever bit of a byte each
// record puts a column at; no other bit of either block changes; the
// client data follows. Source and target may share one block, where the
// order of that walk decides the result.
#include "fuzz/bit_records.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/legacy_api.hpp"
#include "fuzz/model_geometry.hpp"

using namespace ti_fuzz;

namespace {

constexpr int64_t kBits = 96, kRows = 6;

[[noreturn]] void report(const char* what, const csBImage& s, const csBImage& t, int64_t byte, int got, int want) {
    fail("csBImage",
         "%s from (%d, %d, %d, %d) bit %d pitch %d to (%d, %d, %d, %d) bit %d pitch %d: byte %lld is %#x, model "
         "%#x",
         what, s.region.x0, s.region.y0, s.region.width, s.region.height, s.originBit, s.pitch, t.region.x0,
         t.region.y0, t.region.width, t.region.height, t.originBit, t.pitch, static_cast<long long>(byte), got,
         want);
}

void copyInto(Input& in) {
    const bool shared = in.range(0, 3) == 0;
    PixelArea sourceArea(in, kBits / 8, kRows);
    PixelArea otherArea(in, kBits / 8, kRows);
    PixelArea& targetArea = shared ? sourceArea : otherArea;
    csClientData sourceData = anyClientData(in), targetData = anyClientData(in);
    const BitPlacement s = placeBits(in, kBits, kRows, nullptr);
    const BitPlacement t = placeBits(in, kBits, kRows, &s.region);
    csBImage source = bitRecordOver(sourceArea, s, in.flag() ? &sourceData : nullptr);
    csBImage target = bitRecordOver(targetArea, t, in.flag() ? &targetData : nullptr);
    const csBImage sourceBefore = source, targetBefore = target;

    // The model walks the shared region in order on the block itself.
    const std::vector<uint8_t> sourceBytes = sourceArea.bytes();
    std::vector<uint8_t> expected = targetArea.bytes();
    const std::vector<uint8_t>& read = shared ? expected : sourceBytes;
    const Rect common = rectIntersect(rectOf(s.region), rectOf(t.region));
    for (int64_t y = common.y; y < common.bottom(); ++y) {
        for (int64_t x = common.x; x < common.right(); ++x) {
            writeBit(expected, targetArea, t.areaRow(y), t.areaBit(x),
                     readBit(read, sourceArea, s.areaRow(y), s.areaBit(x)));
        }
    }
    const csClientData expectedData = source.clientData != nullptr ? sourceData : csClientDataDefault;

    // Directly or through the generic handle's copy slot.
    csBImage* returned = in.flag()
                             ? csBImageCopy(&source, &target)
                             : reinterpret_cast<csBImage*>(csVImageCopy(reinterpret_cast<const csVImage*>(&source),
                                                                        reinterpret_cast<csVImage*>(&target)));
    if (returned != &target || !sameRecord(source, sourceBefore) || !sameRecord(target, targetBefore)) {
        fail("csBImage", "Copy changed a record or did not return its target");
    }
    if (target.clientData != nullptr && !sameClientData(targetData, expectedData)) {
        fail("csBImage", "Copy: target client data is not the source's");
    }
    if (!shared) {
        const int64_t at = PixelArea::firstDifference(sourceArea.bytes(), sourceBytes);
        if (at >= 0) {
            report("Copy wrote into its source", source, target, at, sourceArea.bytes()[at], sourceBytes[at]);
        }
    }
    const int64_t at = PixelArea::firstDifference(targetArea.bytes(), expected);
    if (at >= 0) {
        report(shared ? "Copy within one block" : "Copy", source, target, at, targetArea.bytes()[at],
               expected[at]);
    }
}

// Without a target: a new record of the source's region with origin bit
// (-x0) mod 8, its own pixels equal to the source's and a copy of the
// client data.
void copyNew(Input& in) {
    PixelArea area(in, kBits / 8, kRows);
    csClientData data = anyClientData(in);
    const BitPlacement s = placeBits(in, kBits, kRows, nullptr);
    csBImage source = bitRecordOver(area, s, in.flag() ? &data : nullptr);
    if (s.region.width < 0 || s.region.height < 0) {
        return;  // no record of a negative size can be made
    }
    csBImage* made = csBImageCopy(&source, nullptr);
    if (made == nullptr) {
        fail("csBImage", "Copy without a target made no record");
    }
    const csBImage copy = *made;
    bool same = copy.typeDesc == source.typeDesc && std::memcmp(&copy.region, &s.region, sizeof s.region) == 0 &&
                copy.pitch == (s.region.width + 7) / 8 && copy.originBit == mod8(-int64_t{s.region.x0}) &&
                copy.clientData != nullptr && copy.clientData != source.clientData &&
                sameClientData(*copy.clientData, source.clientData != nullptr ? data : csClientDataDefault);
    for (int64_t y = s.region.y0; same && y < int64_t{s.region.y0} + s.region.height; ++y) {
        for (int64_t x = s.region.x0; same && x < int64_t{s.region.x0} + s.region.width; ++x) {
            same = csBImageCGet(made, static_cast<int>(x), static_cast<int>(y)) ==
                   readBit(area.bytes(), area, s.areaRow(y), s.areaBit(x));
        }
    }
    csBImageFree(made);
    if (!same) {
        fail("csBImage", "Copy without a target from (%d, %d, %d, %d) bit %d: the new record differs", s.region.x0,
             s.region.y0, s.region.width, s.region.height, s.originBit);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    if (in.range(0, 7) == 0) {
        copyNew(in);
    } else {
        copyInto(in);
    }
    return 0;
}
