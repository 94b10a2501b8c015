// Differential fuzz target: the outside-region fill (SetOutsideReg) of the
// six byte-addressed legacy record types against a pixel-by-pixel model:
// every pixel of the record's region outside the rectangle gets the value,
// every other byte of the block (pixels inside the rectangle, row padding,
// guards) keeps its own. Regions lie anywhere in the int32 range over a
// small block; the rectangle is any.
#include "fuzz/fuzz_input.hpp"
#include "fuzz/legacy_api.hpp"
#include "fuzz/model_geometry.hpp"
#include "fuzz/pixel_area.hpp"

using namespace ti_fuzz;

namespace {

// Whether an edge or extent of the four strips (top, right, bottom, left,
// each reaching to the far edge of the rectangle on the next side) lies
// beyond int32: the inputs on which strips formed in int32 arithmetic go
// wrong. Named in a difference report.
bool stripsBeyondInt32(const csIRegion& p, const csIRegion& r) {
    const int64_t pr = int64_t{p.x0} + p.width, pb = int64_t{p.y0} + p.height;
    const int64_t rr = int64_t{r.x0} + r.width, rb = int64_t{r.y0} + r.height;
    const int64_t values[] = {rr,
                              rb,
                              pr,
                              pb,
                              rr - p.x0,
                              r.y0 - int64_t{p.y0},
                              pr - rr,
                              rb - p.y0,
                              pr - r.x0,
                              pb - rb,
                              r.x0 - int64_t{p.x0},
                              pb - r.y0};
    for (int64_t v : values) {
        if (v < INT32_MIN || v > INT32_MAX) {
            return true;
        }
    }
    return false;
}

template <class R>
void run(Input& in) {
    using A = Api<R>;
    using P = typename A::Pixel;
    constexpr int64_t S = A::kPixelSize;
    const int32_t width = in.range(0, 15) == 0 ? in.coord() : in.range(0, 12);
    const int32_t height = in.range(0, 15) == 0 ? in.coord() : in.range(0, 8);
    const int64_t columns = width > 0 && width <= 12 ? width : 0;
    const int64_t rows = height > 0 && height <= 8 ? height : 0;
    const int64_t skip = in.range(0, 3);  // pixels of the row before the region's first
    PixelArea area(in, (skip + columns) * S, rows);
    const csIRegion region{in.corner(width), in.corner(height), width, height};

    csIRegion inside = anyRegion(in);
    if (in.flag()) {
        // A rectangle near the region, so that the strips are cut.
        inside.x0 = wrap32(int64_t{region.x0} + in.range(-3, 14));
        inside.y0 = wrap32(int64_t{region.y0} + in.range(-3, 10));
        inside.width = in.range(-1, 14);
        inside.height = in.range(-1, 10);
    }
    const P value = pixelFrom<P>(in.bits32());

    R record = A::null();
    record.region = region;
    record.pitch = static_cast<int32_t>(area.pitch());
    record.originAddr = originFor(area.at(0, skip * S), region.x0, region.y0, area.pitch(), S);
    csClientData data = anyClientData(in);
    record.clientData = in.flag() ? &data : nullptr;
    const csClientData dataBefore = data;
    const R before = record;

    // The model: pixel by pixel over the region (only a region that fits
    // the block has pixels to write). A rectangle with a negative width or
    // height holds no pixel, so then every pixel of the region is written.
    std::vector<uint8_t> expected = area.bytes();
    const Rect r = rectOf(inside);
    for (int64_t row = 0; row < rows; ++row) {
        for (int64_t column = 0; column < columns; ++column) {
            if (!regionHolds(r, int64_t{region.x0} + column, int64_t{region.y0} + row)) {
                std::memcpy(expected.data() + area.offset(row, (skip + column) * S), &value, S);
            }
        }
    }

    if (width > 12 || height > 8) {
        // A region larger than the block: only the geometry may be given,
        // since the fill would write beyond it. Keep the rectangle covering
        // the whole region, so that nothing is written.
        if (!rectContains(r, rectOf(region))) {
            return;
        }
    }
    const std::vector<uint8_t> original = area.bytes();
    R* returned = A::SetOutsideReg(&record, &inside, value);

    if (returned != &record || !sameRecord(record, before) || !sameClientData(data, dataBefore)) {
        fail(A::kName, "SetOutsideReg changed the record or did not return it");
    }
    const int64_t at = PixelArea::firstDifference(area.bytes(), expected);
    if (at >= 0) {
        fail(A::kName,
             "SetOutsideReg of region (%d, %d, %d, %d) outside (%d, %d, %d, %d), pitch %lld: byte %lld is %#x, "
             "model "
             "%#x (row 0 at %lld; strips beyond int32: %s)",
             region.x0, region.y0, region.width, region.height, inside.x0, inside.y0, inside.width, inside.height,
             static_cast<long long>(area.pitch()), static_cast<long long>(at), area.bytes()[at], expected[at],
             static_cast<long long>(area.offset(0, 0)), stripsBeyondInt32(region, inside) ? "yes" : "no");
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
