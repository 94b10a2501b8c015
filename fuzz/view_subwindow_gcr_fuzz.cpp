// Differential fuzz target: narrowing a view's window (subWindow) and the
// common rectangle of two views or two window records (gcr), for every
// family, against a model in 64-bit arithmetic. Neither operation looks at
// the root pixel block, so the window fields are any int32 values.
#include "fuzz/fuzz_input.hpp"
#include "fuzz/model_geometry.hpp"
#include "fuzz/view_families.hpp"
#include "fuzz/view_records.hpp"

using namespace ti_fuzz;

namespace {

// Each input takes one of three paths: up to four successive narrowings of one view, the common
// rectangle of two views, or that of two window records. Each path runs the chosen family's
// operation, works out the expected result from the fields as they were before the call, and calls
// fail on a difference in status, in an output or in bytes that had to stay. Narrowings build on
// each other, so the model starts again from the view's current fields at every step. The constant
// fills outputs beforehand, so a write that was not due shows up.
constexpr int32_t kUntouched = 0x5A5A5A5A;

void subWindow(Input& in, const ViewFamily& family, FuzzView& view) {
    cimg_imageConst* v = view.get();
    const WindowFields before = WindowFields::of(*v);
    const ViewTail tail(*v);
    // Offsets and sizes near the window's own extent reach its edges.
    const auto near = [&](int32_t edge) {
        // Wrapping keeps an edge close to the int32 limits valid: INT32_MAX + 2 becomes INT32_MIN
        // + 1 instead of overflowing.
        return in.flag() ? in.coord() : wrap32(int64_t{edge} + in.range(-2, 2));
    };
    // dx is drawn first because width aims at what is left beyond it: with a window 10 wide and dx
    // 3, near(7) can give 5 to 9, of which 8 and 9 stick out.
    const int32_t dx = near(0), width = near(wrap32(int64_t{before.width} - dx));
    const int32_t dy = near(0), height = near(wrap32(int64_t{before.height} - dy));
    const ti_status status = family.subWindow(v, dx, dy, width, height);

    ti_status expectedStatus = 0;
    // Stays as it is when the request is refused: a failed call must leave all six fields alone.
    WindowFields expected = before;
    // A view whose own width is negative gets past this test with dx 0 but not past the next one,
    // since 0 > -1, so every request on it is refused.
    if (width < 0 || height < 0 || dx < 0 || dy < 0) {
        expectedStatus = STATUS_BAD_ARGUMENT;
    } else if (int64_t{dx} > before.width || int64_t{dx} + width > before.width || int64_t{dy} > before.height ||
               int64_t{dy} + height > before.height) {
        // Not inside the current window: the sums are exact.
        expectedStatus = STATUS_BAD_ARGUMENT;
    } else {
        // An empty result is accepted even at the far edge: in a window 10 wide, dx 10 with width
        // 0 passes. The offset goes into x0 and rootX alike, so their difference is kept modulo
        // 2^32.
        expected = {width,
                    height,
                    wrap32(int64_t{before.x0} + dx),
                    wrap32(int64_t{before.y0} + dy),
                    wrap32(int64_t{before.rootX} + dx),
                    wrap32(int64_t{before.rootY} + dy)};
    }
    const WindowFields after = WindowFields::of(*v);
    if (status != expectedStatus || !(after == expected)) {
        fail(family.name,
             "subWindow (%d, %d, %d, %d) of w %d h %d x0 %d y0 %d root (%d, %d): status %d w %d h %d x0 %d y0 "
             "%d root (%d, %d), model %d w %d h %d x0 %d y0 %d root (%d, %d)",
             dx, dy, width, height, before.width, before.height, before.x0, before.y0, before.rootX, before.rootY,
             status, after.width, after.height, after.x0, after.y0, after.rootX, after.rootY, expectedStatus,
             expected.width, expected.height, expected.x0, expected.y0, expected.rootX, expected.rootY);
    }
    if (!(ViewTail(*v) == tail)) {
        fail(family.name, "subWindow changed the view's handles or core field");
    }
}

// gcr of two records of one family: the common rectangle of their windows
// in image coordinates; both records are only read.
template <class Record, class Gcr>
void gcr(Input& in, const char* name, Gcr op, const Record& a, const Record& b) {
    // The two outputs are requested independently, so each one is also tried as a null pointer,
    // which must not make the call fail.
    const bool wantCommon = in.flag(), wantNull = in.flag();
    cstd_rect32 common{kUntouched, kUntouched, kUntouched, kUntouched};
    int32_t isNull = kUntouched;
    // The operation gets copies, so a write to either record shows against the originals. The
    // copies are never handed to a destruct call; the handles in them remain the FuzzView's to
    // release.
    Record copyA = a, copyB = b;
    const ti_status status = op(&copyA, &copyB, wantCommon ? &common : nullptr, wantNull ? &isNull : nullptr);

    const Rect both = rectIntersect(Rect{a.x0, a.y0, a.width, a.height}, Rect{b.x0, b.y0, b.width, b.height});
    if (status != 0) {
        fail(name, "gcr: status %d", status);
    }
    if (wantCommon ? !sameRect(common, both) : common.x != kUntouched) {
        fail(name,
             "gcr of {%d, %d, %d, %d} and {%d, %d, %d, %d}: {%d, %d, %d, %d}, model {%lld, %lld, %lld, %lld}",
             a.x0, a.y0, a.width, a.height, b.x0, b.y0, b.width, b.height, common.x, common.y, common.width,
             common.height, static_cast<long long>(both.x), static_cast<long long>(both.y),
             static_cast<long long>(both.width), static_cast<long long>(both.height));
    }
    // The answer must be exactly 1 or 0 when requested; another nonzero value counts as a
    // mismatch.
    if (isNull != (wantNull ? (rectIsNull(both) ? 1 : 0) : kUntouched)) {
        fail(name, "gcr: isNull %d for {%lld, %lld, %lld, %lld}", isNull, static_cast<long long>(both.x),
             static_cast<long long>(both.y), static_cast<long long>(both.width),
             static_cast<long long>(both.height));
    }
    if (std::memcmp(&copyA, &a, sizeof a) != 0 || std::memcmp(&copyB, &b, sizeof b) != 0) {
        fail(name, "gcr changed a record");
    }
}

// Takes the record by value and replaces just the window fields, so firstPixel and the zeroed rest
// come through from the caller.
template <class Record>
Record windowFieldsFrom(Input& in, Record r) {
    r.width = in.coord();
    r.height = in.coord();
    r.x0 = in.coord();
    r.y0 = in.coord();
    r.rootX = in.coord();
    r.rootY = in.coord();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    switch (in.range(0, 2)) {
        case 0: {
            const ViewFamily& family = in.pick(kViewFamilies);
            FuzzView view(in);
            const int steps = in.range(1, 4);
            for (int i = 0; i < steps; ++i) {
                subWindow(in, family, view);
            }
            break;
        }
        case 1: {
            const ViewFamily& family = in.pick(kViewFamilies);
            // A family without the operation ends the input here, before any view is built.
            if (family.gcr == nullptr) {
                break;
            }
            FuzzView a(in), b(in);
            gcr(in, family.name, family.gcr, *a.get(), *b.get());
            break;
        }
        default: {
            const WindowFamily& family = in.pick(kWindowFamilies);
            if (family.gcr == nullptr) {
                break;
            }
            cimg_windowConst a{}, b{};
            static unsigned char pixel;
            // The model never looks at firstPixel, so the result must be the same whether it is
            // null or not.
            a.firstPixel = in.flag() ? &pixel : nullptr;
            b.firstPixel = in.flag() ? &pixel : nullptr;
            gcr(in, family.name, family.gcr, windowFieldsFrom(in, a), windowFieldsFrom(in, b));
            break;
        }
    }
    return 0;
}
