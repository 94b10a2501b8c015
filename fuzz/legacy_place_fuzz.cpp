// Differential fuzz target: placement and windows of the six byte-addressed
// legacy record types (MoveTo, MoveBy, MoveToCenter, MoveToRoi, SetOrigin,
// SetOriginCenter, Window, also through the generic handle) and the
// geometry queries, against a model of the addressing rule in 64-bit
// arithmetic. Only address values are formed: no pixel is touched.
#include "fuzz/fuzz_input.hpp"
#include "fuzz/legacy_api.hpp"
#include "fuzz/model_geometry.hpp"

using namespace ti_fuzz;

namespace {

// Address of pixel (x, y): originAddr + y * pitch + x * S, modulo 2^64.
template <class R>
uintptr_t pixelAddress(const R& r, int64_t x, int64_t y) {
    // The sum is formed in 128 bits because callers pass coordinate differences of up to 2^32 - 1
    // in magnitude. Such a y times a pitch of INT32_MIN comes within 2^31 of the int64 limit, and
    // the x term can then carry it past.
    const __int128 offset = static_cast<__int128>(y) * r.pitch + static_cast<__int128>(x) * Api<R>::kPixelSize;
    return valueOf(r.originAddr) + static_cast<uintptr_t>(static_cast<unsigned __int128>(offset));
}

// The record with its corner at (x, y) and every pixel at its address.
template <class R>
R movedTo(const R& r, int32_t x, int32_t y) {
    R moved = r;
    // originAddr is the address of coordinate (0, 0), so the new origin is the address of the old
    // pixel that becomes (0, 0). With x0 going from 10 to 3 and 4-byte pixels, the origin rises by
    // 28 and the first pixel stays at 40 bytes past the old origin.
    moved.originAddr = addressFrom(pixelAddress(r, int64_t{r.region.x0} - x, int64_t{r.region.y0} - y));
    moved.region.x0 = x;
    moved.region.y0 = y;
    return moved;
}

// The three records are printed before fail, which aborts and never returns.
template <class R>
[[noreturn]] void report(const char* what, const R& before, const R& after, const R& expected) {
    const auto show = [](const char* label, const R& r) {
        std::fprintf(stderr, "  %s: region (%d, %d, %d, %d) pitch %d origin %#llx client %p\n", label, r.region.x0,
                     r.region.y0, r.region.width, r.region.height, r.pitch,
                     static_cast<unsigned long long>(valueOf(r.originAddr)), static_cast<void*>(r.clientData));
    };
    show("before", before);
    show("after", after);
    show("model", expected);
    fail(Api<R>::kName, "%s", what);
}

// Runs one drawn operation on the record and predicts its result from a copy taken beforehand. The
// record keeps the result, so the next step starts from there. data must be the record's own
// client data pointer and may be null.
template <class R>
void place(Input& in, R* record, csClientData* data) {
    using A = Api<R>;
    const R before = *record;
    const csClientData dataBefore = data != nullptr ? *data : csClientData{};
    const int which = in.range(0, 6);
    const int32_t x = in.coord(), y = in.coord();
    R* returned = nullptr;
    R expected = before;
    csClientData expectedData = dataBefore;
    // Division truncates toward zero, also for negative sizes: width 5 gives 2, width -3 gives -1.
    const int32_t halfW = before.region.width / 2, halfH = before.region.height / 2;
    switch (which) {
        case 0:
            returned = in.flag() ? A::MoveTo(record, x, y)
                                 : reinterpret_cast<R*>(csVImageMoveTo(reinterpret_cast<csVImage*>(record), x, y));
            expected = movedTo(before, x, y);
            break;
        case 1: {
            returned = A::MoveBy(record, x, y);
            // The corner moves as int32 coordinates do (modulo 2^32), and
            // the address follows the corner as it comes out, so that every
            // pixel keeps its address.
            expected.region.x0 = wrap32(int64_t{before.region.x0} + x);
            expected.region.y0 = wrap32(int64_t{before.region.y0} + y);
            // The difference is taken from the wrapped corner, not from x. With x0 at INT32_MAX
            // and x = 1, the corner becomes INT32_MIN and the origin moves by 2^32 - 1 pixels, not
            // by -1.
            expected.originAddr = addressFrom(pixelAddress(before, int64_t{before.region.x0} - expected.region.x0,
                                                           int64_t{before.region.y0} - expected.region.y0));
            break;
        }
        case 2:
            returned = A::MoveToCenter(record, x, y);
            // The corner may wrap: x = INT32_MIN with width 5 puts it at INT32_MAX - 1.
            expected = movedTo(before, wrap32(int64_t{x} - halfW), wrap32(int64_t{y} - halfH));
            break;
        case 3: {
            const csIRegion roi = anyRegion(in);
            returned = A::MoveToRoi(record, &roi);
            // The record's corner, not its centre, goes to the centre of the roi: a roi of (10,
            // 20, 5, 4) puts it at (12, 22).
            expected =
                movedTo(before, wrap32(int64_t{roi.x0} + roi.width / 2), wrap32(int64_t{roi.y0} + roi.height / 2));
            break;
        }
        case 4:
        case 5: {
            // SetOrigin keeps the client coordinates of every pixel: the
            // translation by the corner's move goes into the client transform.
            const int32_t ox = which == 4 ? x : -halfW, oy = which == 4 ? y : -halfH;
            returned = which == 4 ? A::SetOrigin(record, ox, oy) : A::SetOriginCenter(record);
            expected = movedTo(before, ox, oy);
            if (data != nullptr) {
                // The move is subtracted in int64, rounded to float once and then added. The
                // result is compared byte for byte, so this order of rounding matters. A corner
                // going from 3 to 10 adds 7.
                expectedData.coords.d[0] += static_cast<float>(int64_t{ox} - before.region.x0);
                expectedData.coords.d[1] += static_cast<float>(int64_t{oy} - before.region.y0);
            }
            break;
        }
        default: {
            // A window: the intersection of the regions over the same pixels
            // and the same client data; into a record of the caller's or a
            // new block.
            const csIRegion region = anyRegion(in);
            const int target = in.range(0, 2);
            R storage;
            // Filled with input bytes, so that a field Window leaves unset shows up as a
            // difference.
            in.bytes(&storage, sizeof storage);
            R* into = target == 0 ? nullptr : &storage;
            R* window = target == 2
                            ? reinterpret_cast<R*>(csVImageWindow(reinterpret_cast<const csVImage*>(record),
                                                                  reinterpret_cast<csVImage*>(into), &region))
                            : A::Window(record, into, &region);
            if (window == nullptr || (into != nullptr && window != into)) {
                fail(A::kName, "Window returned %p, not its target %p", static_cast<void*>(window),
                     static_cast<void*>(into));
            }
            // Pitch, origin and client data pointer must equal the source's: a window keeps the
            // coordinates of its pixels, so only the region changes.
            R expectedWindow = before;
            const Rect common = regionIntersect(rectOf(before.region), rectOf(region));
            expectedWindow.region = {static_cast<int32_t>(common.x), static_cast<int32_t>(common.y),
                                     static_cast<int32_t>(common.width), static_cast<int32_t>(common.height)};
            // Copied out first, because a window made by the library is freed before the
            // comparison and the report use it.
            const R made = *window;
            if (window != into) {
                A::Free(window);
            }
            if (!sameRecord(made, expectedWindow)) {
                std::fprintf(stderr, "  window of (%d, %d, %d, %d)\n", region.x0, region.y0, region.width,
                             region.height);
                report("Window", before, made, expectedWindow);
            }
            // Lets the shared checks below run for Window too. expected still equals before here,
            // so they verify that the source record and its client data were left alone.
            returned = record;
            break;
        }
    }
    if (returned != record) {
        fail(A::kName, "operation %d returned %p, not the record", which, static_cast<void*>(returned));
    }
    if (!sameRecord(*record, expected)) {
        std::fprintf(stderr, "  operation %d with (%d, %d)\n", which, x, y);
        report("placement", before, *record, expected);
    }
    if (data != nullptr && !sameClientData(*data, expectedData)) {
        fail(A::kName, "operation %d: client translation (%g, %g), model (%g, %g)", which, data->coords.d[0],
             data->coords.d[1], expectedData.coords.d[0], expectedData.coords.d[1]);
    }
}

// The geometry queries and pixel addresses of a record.
template <class R>
void query(Input& in, R* record) {
    using A = Api<R>;
    const R& r = *record;
    const int32_t x = in.coord(), y = in.coord();
    const bool inside = regionHolds(rectOf(r.region), x, y);
    // Addresses are compared as integers for any (x, y), inside the region or not.
    if (valueOf(A::PixAddr(record, x, y)) != pixelAddress(r, x, y) ||
        valueOf(A::FPixAddr(record, x, y)) != pixelAddress(r, x, y) ||
        valueOf(A::LowAddr(record)) != pixelAddress(r, r.region.x0, r.region.y0)) {
        fail(A::kName, "pixel address of (%d, %d)", x, y);
    }
    if ((A::Within(record, x, y) != 0) != inside) {
        fail(A::kName, "Within (%d, %d) of (%d, %d, %d, %d)", x, y, r.region.x0, r.region.y0, r.region.width,
             r.region.height);
    }
    // Region must return the address of the record's own field. Centres wrap like corners: x0 =
    // INT32_MAX - 1 with width 8 gives INT32_MIN + 2.
    if (A::X0(record) != r.region.x0 || A::Y0(record) != r.region.y0 || A::Width(record) != r.region.width ||
        A::Height(record) != r.region.height || A::Pitch(record) != r.pitch ||
        A::Region(record) != &record->region ||
        A::GetCenterX(record) != wrap32(int64_t{r.region.x0} + r.region.width / 2) ||
        A::GetCenterY(record) != wrap32(int64_t{r.region.y0} + r.region.height / 2)) {
        fail(A::kName, "geometry queries");
    }
}

// Applies one to six steps to a single record, so that later operations meet corners, origins and
// translations left by earlier ones. About one step in four is a query. data outlives all steps,
// since the record points to it.
template <class R>
void run(Input& in) {
    R record = Api<R>::null();
    record.region = anyRegion(in);
    // Any int32, zero and negative pitches included.
    record.pitch = in.coord();
    record.originAddr = addressFrom(anyAddress(in));
    csClientData data = anyClientData(in);
    record.clientData = in.flag() ? &data : nullptr;
    const int steps = in.range(1, 6);
    for (int i = 0; i < steps; ++i) {
        if (in.range(0, 3) == 0) {
            query(in, &record);
        } else {
            place(in, &record, record.clientData);
        }
    }
}

using Runner = void (*)(Input&);
template <class... R>
struct Runners {
    static constexpr Runner kAll[] = {&run<R>...};
};
constexpr const auto& kRunners = ti::tables::ByteLegacyTypes::apply<Runners>::kAll;

}  // namespace

// The record type is drawn first, then everything else from the same input. Exhausted input yields
// the lowest value of a range, so an empty one runs a single query on the first type.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    in.pick(kRunners)(in);
    return 0;
}
