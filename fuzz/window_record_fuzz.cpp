// Differential fuzz target: window records: moving and resizing the window
// (window, windowRect), filling one from a view (initWindow) and reading it
// back (getWindow), for every family, against the clipping model and the
// addressing rule of window records in 64-bit arithmetic. firstPixel is
// only an address value here: no operation touches pixels.
#include "fuzz/fuzz_input.hpp"
#include "fuzz/model_geometry.hpp"
#include "fuzz/view_families.hpp"
#include "fuzz/view_records.hpp"

using namespace ti_fuzz;

namespace {

// Sentinel put into outputs before a call. An output the library should leave alone must still
// hold it afterwards, so a stray write shows up as a mismatch.
constexpr int32_t kUntouched = 0x5A5A5A5A;

// Snapshot of every compared field of a record, taken before and after a call and also built by
// hand as the model's expectation. The pixel address is kept as an integer, so it can be computed
// and compared without being a valid pointer.
struct WindowState {
    WindowFields fields;
    int32_t rootWidth, rootHeight, pitchPixels, pixelSize;
    uintptr_t firstPixel;
    static WindowState of(const cimg_windowConst& w) {
        return {WindowFields::of(w), w.rootWidth, w.rootHeight,
                w.pitchPixels,       w.pixelSize, reinterpret_cast<uintptr_t>(w.firstPixel)};
    }
    bool operator==(const WindowState& o) const {
        return fields == o.fields && rootWidth == o.rootWidth && rootHeight == o.rootHeight &&
               pitchPixels == o.pitchPixels && pixelSize == o.pixelSize && firstPixel == o.firstPixel;
    }
};

void describe(const char* what, const WindowState& s) {
    std::fprintf(stderr, "  %s: w %d h %d x0 %d y0 %d root (%d, %d) extent %d x %d pitch %d size %d first %#llx\n",
                 what, s.fields.width, s.fields.height, s.fields.x0, s.fields.y0, s.fields.rootX, s.fields.rootY,
                 s.rootWidth, s.rootHeight, s.pitchPixels, s.pixelSize,
                 static_cast<unsigned long long>(s.firstPixel));
}

// The address of root pixel (x, y) given that of root pixel (fromX, fromY):
// exact differences, the byte offset taken modulo 2^64 as addresses are.
uintptr_t addressOf(uintptr_t from, int64_t x, int64_t y, int64_t fromX, int64_t fromY, int64_t pitchPixels,
                    int64_t pixelSize) {
    // Each coordinate difference can need 33 bits, and pitch and size 32 bits each, so the product
    // can exceed 64 bits; 128 bits hold it exactly. With pitch 10 and size 4, going from (0, 0) to
    // (2, 1) gives (1 * 10 + 2) * 4 = 48 bytes.
    const __int128 offset = (static_cast<__int128>(y - fromY) * pitchPixels + (x - fromX)) * pixelSize;
    // The unsigned casts keep the low 64 bits, so a negative offset moves the address backwards:
    // -4 adds 2^64 - 4, which subtracts 4.
    return from + static_cast<uintptr_t>(static_cast<unsigned __int128>(offset));
}

// Draws each field independently, so the window need not lie inside the root extent, nor the pitch
// agree with the width. The arithmetic is therefore exercised on inconsistent records too.
cimg_windowConst recordFrom(Input& in) {
    cimg_windowConst w{};
    w.rootWidth = in.range(0, 15) == 0 ? in.coord() : in.extent();
    w.rootHeight = in.range(0, 15) == 0 ? in.coord() : in.extent();
    w.width = in.coord();
    w.height = in.coord();
    w.x0 = in.coord();
    w.y0 = in.coord();
    w.rootX = in.coord();
    w.rootY = in.coord();
    w.pitchPixels = in.coord();
    const int32_t sizes[] = {1, 2, 4, 8, in.coord()};
    w.pixelSize = in.pick(sizes);
    // Zero is the case the model treats as unbound. From UINTPTR_MAX - 15, a forward offset of 16
    // bytes or more wraps past the top of the address space.
    const uintptr_t addresses[] = {0, 0x1000, uintptr_t{0x7fff00001000}, UINTPTR_MAX - 15,
                                   (uintptr_t{in.bits32()} << 32) | in.bits32()};
    w.firstPixel = reinterpret_cast<const void*>(in.pick(addresses));
    return w;
}

// Sends one window request to the library and to the model and compares status, record and clipped
// output. The record keeps the library's result, so the next step starts from it.
void move(Input& in, const WindowFamily& family, cimg_windowConst* w) {
    const WindowState before = WindowState::of(*w);
    const bool useRect = in.flag(), wantClipped = in.flag();
    // One branch stays within 3 pixels of the current origin. The sum is made in 64 bits and
    // wrapped, because x0 may already be at an int32 limit.
    const int32_t x = in.flag() ? in.coord() : wrap32(int64_t{before.fields.x0} + in.range(-3, 3));
    const int32_t y = in.flag() ? in.coord() : wrap32(int64_t{before.fields.y0} + in.range(-3, 3));
    const int32_t width = in.size(), height = in.size();
    int32_t clipped = kUntouched;
    int32_t* clippedOut = wantClipped ? &clipped : nullptr;
    ti_status status;
    if (useRect) {
        const cstd_rect32 rect{x, y, width, height};
        status = family.windowRect(w, &rect, clippedOut);
    } else {
        status = family.window(w, x, y, width, height, clippedOut);
    }

    // Root pixel coordinates of the request, as int32 arguments (modulo 2^32).
    const int32_t rx = wrap32(int64_t{x} - before.fields.x0 + before.fields.rootX);
    const int32_t ry = wrap32(int64_t{y} - before.fields.y0 + before.fields.rootY);
    Clip model = clipRequest(before.firstPixel != 0, before.rootWidth, before.rootHeight, rx, ry, width, height);
    // Only a request the model would accept is overridden; a refusal it already reports keeps its
    // own status. The -1 means that no clipped value is expected to be written.
    if (model.status == 0 && (before.rootWidth < 0 || before.rootHeight < 0)) {
        // The root rectangle itself is refused by the standard types library.
        model = {CSTD_STATUS_BAD_ARGUMENT, -1, {}};
    }
    WindowState expected = before;
    // With a negative status the expectation stays equal to the earlier snapshot: a refused
    // request must leave every field as it was.
    if (model.status >= 0) {
        expected.fields = movedWindow(before.fields, model.window);
        // firstPixel belongs to the old root position, so the address moves by the difference from
        // there. Going from rootX 5 to 7 on the same row with pixel size 4 adds 8 bytes.
        expected.firstPixel = addressOf(before.firstPixel, model.window.x, model.window.y, before.fields.rootX,
                                        before.fields.rootY, before.pitchPixels, before.pixelSize);
    }
    const WindowState after = WindowState::of(*w);
    // The sentinel is expected both when no output pointer was passed and when the model reports
    // no clipped value.
    const int32_t expectedClipped = wantClipped && model.clipped >= 0 ? model.clipped : kUntouched;
    if (status != model.status || !(after == expected) || clipped != expectedClipped) {
        std::fprintf(stderr, "request (%d, %d, %d, %d) rect %d: status %d clipped %d, model %d clipped %d\n", x, y,
                     width, height, useRect, status, clipped, model.status, expectedClipped);
        describe("before", before);
        describe("after", after);
        describe("model", expected);
        fail(family.name, "window of a window record");
    }
    // Prefilled so that a field getWindow fails to write is noticed. The origin must come back as
    // x0, y0, not as the root position.
    cstd_rect32 rect{kUntouched, kUntouched, kUntouched, kUntouched};
    if (family.getWindow(w, &rect) != 0 ||
        !sameRect(rect, Rect{after.fields.x0, after.fields.y0, after.fields.width, after.fields.height})) {
        fail(family.name, "getWindow does not give the window fields");
    }
}

// initWindow: the view windowed to the rectangle (image coordinates) as
// setWindowRect does, then the record filled from it; the view is only
// read.
void init(Input& in, const WindowFamily& family, cimg_windowConst* w) {
    FuzzView view(in);
    cimg_imageConst* v = view.get();
    // The view's fields and tail are captured before the call, both as input to the model and for
    // the check at the end that the view was not altered.
    const WindowFields viewFields = WindowFields::of(*v);
    const ViewTail tail(*v);
    const cstd_rect32 rect{in.coord(), in.coord(), in.size(), in.size()};
    const bool wantClipped = in.flag();
    int32_t clipped = kUntouched;
    // The record's old contents matter only when the call is refused, where they must survive; on
    // success every field is replaced.
    const WindowState before = WindowState::of(*w);
    const ti_status status = family.initWindow(w, v, &rect, wantClipped ? &clipped : nullptr);

    const int32_t rx = wrap32(int64_t{rect.x} - viewFields.x0 + viewFields.rootX);
    const int32_t ry = wrap32(int64_t{rect.y} - viewFields.y0 + viewFields.rootY);
    const Clip model =
        clipRequest(view.bound(), view.rootWidth(), view.rootHeight(), rx, ry, rect.width, rect.height);
    WindowState expected = before;
    if (model.status >= 0) {
        // The root block is rootWidth pixels to a row, one byte each, over
        // the view's pixel.
        cimg_windowConst whole{};
        if (cimg_windowConst_init(&whole, v) != 0) {
            fail(family.name, "cannot read the view's root");
        }
        // Steps back from the window's first pixel to root pixel (0, 0). With root width 100 and
        // the window at root (5, 2), the offset is -2 * 100 - 5 = -205 bytes.
        const uintptr_t rootStart = addressOf(reinterpret_cast<uintptr_t>(whole.firstPixel), 0, 0,
                                              viewFields.rootX, viewFields.rootY, view.rootWidth(), 1);
        // The values follow the member order of WindowState: root width serves as both extent and
        // pitch, and pixel size is 1. A window at root (7, 3) with root width 100 starts 307 bytes
        // after the root's start.
        expected = {movedWindow(viewFields, model.window),
                    view.rootWidth(),
                    view.rootHeight(),
                    view.rootWidth(),
                    1,
                    addressOf(rootStart, model.window.x, model.window.y, 0, 0, view.rootWidth(), 1)};
    }
    const WindowState after = WindowState::of(*w);
    const int32_t expectedClipped = wantClipped && model.clipped >= 0 ? model.clipped : kUntouched;
    if (status != model.status || !(after == expected) || clipped != expectedClipped) {
        std::fprintf(stderr,
                     "rect (%d, %d, %d, %d) over root %d x %d: status %d clipped %d, model %d clipped %d\n",
                     rect.x, rect.y, rect.width, rect.height, view.rootWidth(), view.rootHeight(), status, clipped,
                     model.status, expectedClipped);
        describe("after", after);
        describe("model", expected);
        fail(family.name, "initWindow");
    }
    // Checked whatever the status, so a refused call must leave the view intact as well.
    if (!(WindowFields::of(*v) == viewFields) || !(ViewTail(*v) == tail)) {
        fail(family.name, "initWindow changed the view");
    }
}

}  // namespace

// Picks one family for the whole run and carries a single record through one to four steps, so
// later requests act on records the library itself produced, including ones just filled from a
// view.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const WindowFamily& family = in.pick(kWindowFamilies);
    cimg_windowConst w = recordFrom(in);
    const int steps = in.range(1, 4);
    for (int i = 0; i < steps; ++i) {
        if (in.range(0, 3) == 0) {
            init(in, family, &w);
        } else {
            move(in, family, &w);
        }
    }
    return 0;
}
