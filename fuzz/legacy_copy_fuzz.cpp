// Differential fuzz target: the pixel copy (Copy, into a given or a new
// record, also through the generic handle) and the whole-record fill (Set)
// of the six byte-addressed legacy record types against a pixel-by-pixel
// model: target pixel (x, y) receives source pixel (x, y) for every (x, y)
// the two regions share, the client data follows, and no other byte of
// either block changes. Source and target may share one block (a copy
// between overlapping windows reads every source pixel before it is
// overwritten).
#include "fuzz/fuzz_input.hpp"
#include "fuzz/legacy_api.hpp"
#include "fuzz/model_geometry.hpp"
#include "fuzz/pixel_area.hpp"

using namespace ti_fuzz;

namespace {

constexpr int64_t kColumns = 14, kRows = 9;

// A record over part of an area: its region's first pixel is pixel
// (column, row) of the area; the corner may lie anywhere in the int32
// range as long as the last pixel is an int32 coordinate.
struct Placement {
    csIRegion region;
    int64_t row, column;  // of the first pixel in the area
    // Area pixel of image coordinates (x, y).
    int64_t areaRow(int64_t y) const { return row + (y - region.y0); }
    int64_t areaColumn(int64_t x) const { return column + (x - region.x0); }
};

Placement placeIn(Input& in, const csIRegion* near) {
    Placement p{};
    p.column = in.range(0, kColumns - 1);
    p.row = in.range(0, kRows - 1);
    p.region.width =
        in.range(0, 19) == 0 ? in.range(-3, 0) : in.range(0, static_cast<int32_t>(kColumns - p.column));
    p.region.height = in.range(0, 19) == 0 ? in.range(-3, 0) : in.range(0, static_cast<int32_t>(kRows - p.row));
    p.region.x0 = in.corner(p.region.width, near != nullptr ? &near->x0 : nullptr);
    p.region.y0 = in.corner(p.region.height, near != nullptr ? &near->y0 : nullptr);
    return p;
}

template <class R>
R recordOver(PixelArea& area, const Placement& p, csClientData* data) {
    constexpr int64_t S = Api<R>::kPixelSize;
    R r = Api<R>::null();
    r.region = p.region;
    r.pitch = static_cast<int32_t>(area.pitch());
    r.originAddr = originFor(area.at(p.row, p.column * S), p.region.x0, p.region.y0, area.pitch(), S);
    r.clientData = data;
    return r;
}

template <class R>
[[noreturn]] void report(const char* what, const R& source, const R& target, int64_t byte, int got, int want) {
    fail(Api<R>::kName,
         "%s from (%d, %d, %d, %d) pitch %d to (%d, %d, %d, %d) pitch %d: byte %lld is %#x, model %#x", what,
         source.region.x0, source.region.y0, source.region.width, source.region.height, source.pitch,
         target.region.x0, target.region.y0, target.region.width, target.region.height, target.pitch,
         static_cast<long long>(byte), got, want);
}

// Copy into a record over the same block as the source or over another.
template <class R>
void copyInto(Input& in) {
    using A = Api<R>;
    constexpr int64_t S = A::kPixelSize;
    const bool shared = in.flag();
    PixelArea sourceArea(in, kColumns * S, kRows);
    PixelArea otherArea(in, kColumns * S, kRows);
    PixelArea& targetArea = shared ? sourceArea : otherArea;
    csClientData sourceData = anyClientData(in), targetData = anyClientData(in);
    const Placement s = placeIn(in, nullptr);
    const Placement t = placeIn(in, &s.region);
    R source = recordOver<R>(sourceArea, s, in.flag() ? &sourceData : nullptr);
    const int dataChoice = in.range(0, 2);  // none, its own, the source's
    R target = recordOver<R>(targetArea, t,
                             dataChoice == 0   ? nullptr
                             : dataChoice == 1 ? &targetData
                                               : source.clientData);
    const R sourceBefore = source, targetBefore = target;

    // The model: every shared pixel read from the blocks as they were.
    const std::vector<uint8_t> sourceBytes = sourceArea.bytes();
    std::vector<uint8_t> expected = targetArea.bytes();
    const Rect common = rectIntersect(rectOf(s.region), rectOf(t.region));
    for (int64_t y = common.y; y < common.bottom(); ++y) {
        for (int64_t x = common.x; x < common.right(); ++x) {
            std::memcpy(expected.data() + targetArea.offset(t.areaRow(y), t.areaColumn(x) * S),
                        sourceBytes.data() + sourceArea.offset(s.areaRow(y), s.areaColumn(x) * S), S);
        }
    }
    csClientData expectedData = target.clientData != nullptr
                                    ? (source.clientData != nullptr ? *source.clientData : csClientDataDefault)
                                    : csClientData{};

    // Directly or through the generic handle's copy slot.
    R* returned = in.flag() ? A::Copy(&source, &target)
                            : reinterpret_cast<R*>(csVImageCopy(reinterpret_cast<const csVImage*>(&source),
                                                                reinterpret_cast<csVImage*>(&target)));
    if (returned != &target || !sameRecord(source, sourceBefore) || !sameRecord(target, targetBefore)) {
        fail(A::kName, "Copy changed a record or did not return its target");
    }
    if (target.clientData != nullptr && !sameClientData(*target.clientData, expectedData)) {
        fail(A::kName, "Copy: target client data is not the source's");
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

// Copy without a target: a new record of the source's region and type with
// its own pixels, equal to the source's, and a copy of its client data.
template <class R>
void copyNew(Input& in) {
    using A = Api<R>;
    constexpr int64_t S = A::kPixelSize;
    PixelArea area(in, kColumns * S, kRows);
    csClientData data = anyClientData(in);
    const Placement s = placeIn(in, nullptr);
    R source = recordOver<R>(area, s, in.flag() ? &data : nullptr);
    if (s.region.width < 0 || s.region.height < 0) {
        return;  // no record of a negative size can be made
    }
    R* made = A::Copy(&source, nullptr);
    if (made == nullptr) {
        fail(A::kName, "Copy without a target made no record");
    }
    const R copy = *made;
    bool same = copy.typeDesc == source.typeDesc && std::memcmp(&copy.region, &s.region, sizeof s.region) == 0 &&
                copy.pitch == static_cast<int32_t>((int64_t{s.region.width} * S + 7) & ~int64_t{7}) &&
                copy.clientData != nullptr && copy.clientData != source.clientData &&
                sameClientData(*copy.clientData, source.clientData != nullptr ? data : csClientDataDefault);
    for (int64_t y = s.region.y0; same && y < int64_t{s.region.y0} + s.region.height; ++y) {
        for (int64_t x = s.region.x0; same && x < int64_t{s.region.x0} + s.region.width; ++x) {
            const uint8_t* pixel =
                reinterpret_cast<const uint8_t*>(A::PixAddr(made, static_cast<int>(x), static_cast<int>(y)));
            same = std::memcmp(pixel, area.at(s.areaRow(y), s.areaColumn(x) * S), S) == 0;
        }
    }
    A::Free(made);
    if (!same) {
        fail(A::kName, "Copy without a target from (%d, %d, %d, %d): the new record differs", s.region.x0,
             s.region.y0, s.region.width, s.region.height);
    }
}

// Set: every pixel of the region gets the value, nothing else changes.
template <class R>
void set(Input& in) {
    using A = Api<R>;
    using P = typename A::Pixel;
    constexpr int64_t S = A::kPixelSize;
    PixelArea area(in, kColumns * S, kRows);
    const Placement p = placeIn(in, nullptr);
    R record = recordOver<R>(area, p, nullptr);
    const R before = record;
    const P value = pixelFrom<P>(in.bits32());
    std::vector<uint8_t> expected = area.bytes();
    for (int64_t y = p.region.y0; y < int64_t{p.region.y0} + p.region.height; ++y) {
        for (int64_t x = p.region.x0; x < int64_t{p.region.x0} + p.region.width; ++x) {
            std::memcpy(expected.data() + area.offset(p.areaRow(y), p.areaColumn(x) * S), &value, S);
        }
    }
    if (A::Set(&record, value) != &record || !sameRecord(record, before)) {
        fail(A::kName, "Set changed the record or did not return it");
    }
    const int64_t at = PixelArea::firstDifference(area.bytes(), expected);
    if (at >= 0) {
        report("Set", record, record, at, area.bytes()[at], expected[at]);
    }
}

template <class R>
void run(Input& in) {
    switch (in.range(0, 5)) {
        case 0: copyNew<R>(in); break;
        case 1: set<R>(in); break;
        default: copyInto<R>(in); break;
    }
}

using Runner = void (*)(Input&);
template <class... R>
struct Runners {
    static constexpr Runner kAll[] = {&run<R>...};
};
constexpr const auto& kRunners = ti::tables::ByteLegacyTypes::apply<Runners>::kAll;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    in.pick(kRunners)(in);
    return 0;
}
