// Differential fuzz target: choosing a view's window (windowRootPixels,
// window, setWindowRect) and reading it back (getWindow, getWindowEntire),
// for every view family, against the clipping model in 64-bit arithmetic.
#include "fuzz/fuzz_input.hpp"
#include "fuzz/model_geometry.hpp"
#include "fuzz/view_families.hpp"
#include "fuzz/view_records.hpp"

using namespace ti_fuzz;

namespace {

// One family and one view are picked per input, then one to four steps either choose a new window
// or read back the whole root. A choosing step translates its request to root pixels, lets
// clipRequest predict the outcome, and compares status, fields and clipped output before checking
// getWindow. A reading step predicts the root's rectangle from the current fields and also
// requires the view to be unchanged. The view is the only state carried between steps, so each
// step snapshots it first.
constexpr int32_t kUntouched = 0x5A5A5A5A;
const cstd_rect32 kUntouchedRect{kUntouched, kUntouched, kUntouched, kUntouched};

// Compares whole rectangles bytewise, so it also tells whether the filler survived in all four
// fields.
bool sameRects(const cstd_rect32& a, const cstd_rect32& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// windowRootPixels, window or setWindowRect, then getWindow.
void choose(Input& in, const ViewFamily& family, FuzzView& view) {
    cimg_imageConst* v = view.get();
    const WindowFields before = WindowFields::of(*v);
    const ViewTail tail(*v);
    // 0 is windowRootPixels, 1 window and 2 setWindowRect; the failure messages print this number
    // as op.
    const int which = in.range(0, 2);
    const int32_t x = in.coord(), y = in.coord(), width = in.size(), height = in.size();
    const bool wantClipped = in.flag();
    int32_t clipped = kUntouched;
    int32_t* clippedOut = wantClipped ? &clipped : nullptr;

    // Root pixel coordinates of the request: window and setWindowRect take
    // image coordinates (x + rootX - x0, an int32 argument, so modulo 2^32).
    int32_t rx = x, ry = y;
    ti_status status = 0;
    if (which == 0) {
        status = family.windowRootPixels(v, x, y, width, height, clippedOut);
    } else {
        // With x 5, rootX 2 and x0 10 the request starts at root pixel -3, left of the root, which
        // the model then has to clip or refuse. The snapshot is used because the call below may
        // move the window.
        rx = wrap32(int64_t{x} + before.rootX - before.x0);
        ry = wrap32(int64_t{y} + before.rootY - before.y0);
        if (which == 1) {
            status = family.window(v, x, y, width, height, clippedOut);
        } else {
            const cstd_rect32 rect{x, y, width, height};
            status = family.setWindowRect(v, &rect, clippedOut);
        }
    }
    // All three operations share this one model, since rx and ry are in root pixels by now
    // whichever was called.
    const Clip model = clipRequest(view.bound(), view.rootWidth(), view.rootHeight(), rx, ry, width, height);
    // Only a negative status means refusal and unchanged fields; zero or a positive one moves the
    // window. With x0 10, rootX 2 and a new root x of 4, the expected x0 is 10 - 2 + 4 = 12.
    const WindowFields expected = model.status < 0 ? before : movedWindow(before, model.window);
    const WindowFields after = WindowFields::of(*v);
    if (status != model.status) {
        fail(family.name, "op %d (%d, %d, %d, %d) over root %d x %d: status %d, model %d", which, x, y, width,
             height, view.rootWidth(), view.rootHeight(), status, model.status);
    }
    if (!(after == expected)) {
        fail(family.name,
             "op %d (%d, %d, %d, %d) over root %d x %d: window w %d h %d x0 %d y0 %d root (%d, %d), model w %d "
             "h %d x0 %d y0 %d root (%d, %d)",
             which, x, y, width, height, view.rootWidth(), view.rootHeight(), after.width, after.height, after.x0,
             after.y0, after.rootX, after.rootY, expected.width, expected.height, expected.x0, expected.y0,
             expected.rootX, expected.rootY);
    }
    // A negative model.clipped stands for no write, so the filler must survive even though the
    // output was requested.
    const int32_t expectedClipped = wantClipped && model.clipped >= 0 ? model.clipped : kUntouched;
    if (clipped != expectedClipped) {
        fail(family.name, "op %d (%d, %d, %d, %d): clipped %d, model %d", which, x, y, width, height, clipped,
             expectedClipped);
    }
    if (!(ViewTail(*v) == tail)) {
        fail(family.name, "op %d changed the view's handles or core field", which);
    }
    cstd_rect32 rect = kUntouchedRect;
    // Compared with the record's own fields, not the model's, and run after refused requests and
    // on unbound views too; it must succeed there as well.
    if (family.getWindow(v, &rect) != 0 || !sameRects(rect, {after.x0, after.y0, after.width, after.height})) {
        fail(family.name, "getWindow does not give the window fields");
    }
}

// getWindowEntire: the whole root in image coordinates; the view is only
// read.
void entire(const ViewFamily& family, FuzzView& view) {
    cimg_imageConst* v = view.get();
    const WindowFields before = WindowFields::of(*v);
    const ViewTail tail(*v);
    cstd_rect32 rect = kUntouchedRect;
    const ti_status status = family.getWindowEntire(v, &rect);

    // Image coordinates of the root's pixel (0, 0): x0 10 with rootX 4 gives 6. Kept in 64 bits
    // because x0 INT32_MAX with rootX -1 gives 2^31, which int32 cannot hold.
    const int64_t originX = int64_t{before.x0} - before.rootX;
    const int64_t originY = int64_t{before.y0} - before.rootY;
    ti_status expectedStatus = 0;
    cstd_rect32 expected = kUntouchedRect;
    // Tested before the range, so an unbound view must report CIMG_STATUS_UNBOUND even when its
    // origin is out of range. In both refusals the output rectangle must keep its filler.
    if (!view.bound()) {
        expectedStatus = CIMG_STATUS_UNBOUND;
    } else if (originX < INT32_MIN || originX > INT32_MAX || originY < INT32_MIN || originY > INT32_MAX) {
        // No window can hold image coordinates beyond int32: the image core
        // refuses them.
        expectedStatus = CIMG_STATUS_BAD_ARGUMENT;
    } else {
        expected = {static_cast<int32_t>(originX), static_cast<int32_t>(originY), view.rootWidth(),
                    view.rootHeight()};
    }
    if (status != expectedStatus || !sameRects(rect, expected)) {
        fail(family.name, "getWindowEntire: status %d rect {%d, %d, %d, %d}, model %d {%d, %d, %d, %d}", status,
             rect.x, rect.y, rect.width, rect.height, expectedStatus, expected.x, expected.y, expected.width,
             expected.height);
    }
    if (!(WindowFields::of(*v) == before) || !(ViewTail(*v) == tail)) {
        fail(family.name, "getWindowEntire changed the view");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const ViewFamily& family = in.pick(kViewFamilies);
    FuzzView view(in);
    // A few operations in a row on one view, so that windows build on
    // windows.
    const int steps = in.range(1, 4);
    for (int i = 0; i < steps; ++i) {
        // About one step in five reads the whole root; it draws nothing more from the input, while
        // a choosing step draws its request.
        if (in.range(0, 4) == 0) {
            entire(family, view);
        } else {
            choose(in, family, view);
        }
    }
    return 0;
}
