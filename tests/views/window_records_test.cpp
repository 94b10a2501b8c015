// Window records: initWindow from a view, window and windowRect with the
// pixel address moved along, getWindow and gcr.
#include <climits>
#include <string>

#include "tests/views/clip_cases.hpp"
#include "tests/views/view_test_support.hpp"

namespace views_test {
namespace {

using WindowRecordsTest = ti_test::StandInTest;

// Fills a record from a view. The record holds a plain address into the view's pixel block and has
// nothing to release, so the view must stay alive for as long as the pixels are used.
cimg_windowConst windowOf(const cimg_imageConst* view) {
    cimg_windowConst w{};
    EXPECT_EQ(cimg_windowConst_init(&w, view), 0);
    return w;
}

// As an integer the address can be compared with byte offsets worked out in unsigned arithmetic,
// which wraps instead of overflowing.
uintptr_t addressOf(const cimg_windowConst& w) { return reinterpret_cast<uintptr_t>(w.firstPixel); }

TEST_F(WindowRecordsTest, WindowMovesTheFirstPixel) {
    OwnedView view(Alloc{100, 50, 128, 2});
    cimg_windowConst w = windowOf(view.get());
    const uintptr_t start = addressOf(w);
    int32_t clipped = 77;
    ASSERT_EQ(cimg_windowConst_window(&w, 10, 5, 20, 10, &clipped), 0);
    EXPECT_EQ(clipped, 0);
    EXPECT_EQ(fieldsOf(w), (WindowFields{20, 10, 10, 5, 10, 5}));
    // A row step is the pitch of 128 pixels, not the width of 100: 5 * 128 + 10 = 650 pixels, or
    // 1300 bytes at 2 bytes each.
    EXPECT_EQ(addressOf(w), start + (5 * 128 + 10) * 2);
    // (0, 0) lies outside the current window at (10, 5) and is still granted: the limit is the
    // root size stored in the record, not the window.
    ASSERT_EQ(cimg_windowConst_window(&w, 0, 0, 20, 10, &clipped), 0);
    EXPECT_EQ(addressOf(w), start);
    // The same window again changes nothing.
    const WindowRecordState same = stateOf(w);
    ASSERT_EQ(cimg_window_window(reinterpret_cast<cimg_window*>(&w), w.x0, w.y0, w.width, w.height, &clipped), 0);
    EXPECT_EQ(stateOf(w), same);
}

class WindowRecordClipTest : public ti_test::StandInTest,
                             public ::testing::WithParamInterface<std::tuple<ClipCase, bool>> {};

// Runs each clip case through the window or the windowRect call, on a record whose window is
// smaller than the root, and expects the same clipping as for views.
TEST_P(WindowRecordClipTest, ClipsToTheStoredRoot) {
    const auto& [c, byRect] = GetParam();
    OwnedView view(Alloc{kRootWidth, kRootHeight, 16, 4});
    ASSERT_EQ(cimg_imageConst_windowRootPixels(view.get(), 2, 1, 3, 3, nullptr), 0);
    // The corner at root (2, 1) becomes image (2 - 30, 1 + 40) = (-28, 41).
    view.setImageOrigin(-30, 40);
    cimg_windowConst w = windowOf(view.get());
    const WindowRecordState before = stateOf(w);
    // The window starts 1 * 16 + 2 = 18 pixels, or 72 bytes, after the first pixel of the root, so
    // stepping back by that much gives the base for the expected addresses.
    const uintptr_t rootStart = addressOf(w) - (1 * 16 + 2) * 4;

    int32_t clipped = 77;
    // The cases are in root pixels but both calls take image coordinates, so the origin is added,
    // wrapping for requests at the int32 edges.
    const cstd_rect32 rect{wrapAdd(c.x, -30), wrapAdd(c.y, 40), c.width, c.height};
    const ti_status status = byRect
                                 ? cimg_windowConst_windowRect(&w, &rect, &clipped)
                                 : cimg_windowConst_window(&w, rect.x, rect.y, rect.width, rect.height, &clipped);
    ASSERT_EQ(status, c.status);
    if (c.status < 0) {
        EXPECT_EQ(clipped, 77);
        EXPECT_EQ(stateOf(w), before);
        return;
    }
    EXPECT_EQ(clipped, c.clipped);
    // Root size, pitch and pixel size must come through unchanged; the window and the address move
    // together. A window at root (3, 2) starts (2 * 16 + 3) * 4 = 140 bytes after rootStart.
    const WindowRecordState expected{
        WindowFields{c.window.width, c.window.height, c.window.x - 30, c.window.y + 40, c.window.x, c.window.y},
        kRootWidth,
        kRootHeight,
        16,
        4,
        rootStart + static_cast<uintptr_t>((c.window.y * 16 + c.window.x) * 4)};
    EXPECT_EQ(stateOf(w), expected);
    // The view the record came from is not touched.
    EXPECT_EQ(fieldsOf(*view), (WindowFields{3, 3, -28, 41, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Requests, WindowRecordClipTest,
                         ::testing::Combine(::testing::ValuesIn(kClipCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_WindowRect" : "_Window");
                         });

TEST_F(WindowRecordsTest, RecordWithoutPixelsIsRefusedUnchanged) {
    cimg_window8Const w{};
    ASSERT_EQ(cimg_window8Const_initUnbound(&w), 0);
    // A root size is filled in so that the requests below would fit; what the record lacks is the
    // pixel address.
    w.rootWidth = 10;
    w.rootHeight = 10;
    w.width = 2;
    const WindowRecordState before = stateOf(w);
    int32_t clipped = 77;
    const cstd_rect32 rect{0, 0, 1, 1};
    EXPECT_EQ(cimg_window8Const_window(&w, 0, 0, 1, 1, &clipped), STATUS_UNBOUND);
    EXPECT_EQ(cimg_window8Const_windowRect(&w, &rect, &clipped), STATUS_UNBOUND);
    // The negative height is reported although the pixels are missing too, so the size is tested
    // first.
    EXPECT_EQ(cimg_window8Const_window(&w, 0, 0, 1, -1, &clipped), STATUS_BAD_ARGUMENT);
    EXPECT_EQ(clipped, 77);
    EXPECT_EQ(stateOf(w), before);
    EXPECT_EQ(csys_test_callCount("cstd_rect32_init"), 0);
}

TEST_F(WindowRecordsTest, AddressArithmeticWrapsInSixtyFourBits) {
    // Extreme stride and pixel size: the byte offset exceeds int64 and wraps
    // as two's complement instead of overflowing.
    alignas(8) static unsigned char pixels[128];
    cimg_windowConst w{};
    w.rootWidth = INT32_MAX;
    w.rootHeight = INT32_MAX;
    w.pitchPixels = INT32_MAX;
    w.pixelSize = INT32_MAX;
    w.firstPixel = pixels;
    // The last column and row of the root, so a 1 x 1 window there is not clipped and the offset
    // is as large as it can get.
    const int32_t x = INT32_MAX - 1, y = INT32_MAX - 1;
    ASSERT_EQ(cimg_windowConst_window(&w, x, y, 1, 1, nullptr), 0);
    // The exact offset is close to 2^93, which fits in 128 bits. Its low 64 bits, kept by the cast
    // below, are what wrapping 64-bit arithmetic must give.
    const unsigned __int128 exact =
        (static_cast<unsigned __int128>(y) * INT32_MAX + static_cast<unsigned __int128>(x)) * INT32_MAX;
    EXPECT_EQ(addressOf(w), reinterpret_cast<uintptr_t>(pixels) + static_cast<uint64_t>(exact));
    EXPECT_EQ(fieldsOf(w), (WindowFields{1, 1, x, y, x, y}));
    // Negative pitch: rows go backwards.
    cimg_windowConst up{};
    up.rootWidth = 4;
    up.rootHeight = 4;
    up.pitchPixels = -4;
    up.pixelSize = 2;
    // Starts in the middle of the array, because with a negative pitch later rows lie at lower
    // addresses.
    up.firstPixel = pixels + 64;
    ASSERT_EQ(cimg_windowConst_window(&up, 1, 3, 1, 1, nullptr), 0);
    // (3 * -4 + 1) * 2 = -22 bytes.
    EXPECT_EQ(addressOf(up), reinterpret_cast<uintptr_t>(pixels + 64) - 22);
}

TEST_F(WindowRecordsTest, InitWindowFillsAClippedRecordAndKeepsTheView) {
    OwnedView view(Alloc{10, 8, 12, 2});
    view.setImageOrigin(5, 6);
    const ViewState viewBefore = stateOf(*view);
    cimg_windowConst w{};
    int32_t clipped = 77;
    const cstd_rect32 rect{12, 9, 10, 2};  // root (7, 3), 3 columns past the right edge
    ASSERT_EQ(cimg_windowConst_initWindow(&w, view.get(), &rect, &clipped), 0);
    // The request covers root columns 7 to 16 of a block 10 wide: columns 7 to 9 are kept, which
    // gives width 3, and the other seven are cut off.
    EXPECT_EQ(clipped, 1);
    EXPECT_EQ(stateOf(*view), viewBefore);

    const cimg_windowConst root = windowOf(view.get());
    const uintptr_t rootStart = addressOf(root);  // the whole view starts at root (0, 0)
    // The address is (3 * 12 + 7) * 2 = 86 bytes after the start of the root, and x0, y0 stay at
    // the requested (12, 9) since the left and top edges were not clipped.
    EXPECT_EQ(stateOf(w),
              (WindowRecordState{WindowFields{3, 2, 12, 9, 7, 3}, 10, 8, 12, 2, rootStart + (3 * 12 + 7) * 2}));
    // The windowing happens on a temporary copy of the view, destroyed before the call returns;
    // view itself is still alive here.
    EXPECT_EQ(csys_test_callCount("cimg_imageConst_destruct"), 1);
}

TEST_F(WindowRecordsTest, InitWindowFailuresLeaveTheRecord) {
    OwnedView bound(Alloc{10, 8, 10, 1});
    OwnedView unbound(Unbound{});
    cimg_window w{};
    // A mark that shows whether a failing call writes to the record.
    w.x0 = 42;
    const cstd_rect32 rect{0, 0, 2, 2};
    const cstd_rect32 negative{0, 0, 2, -1};
    int32_t clipped = 77;
    EXPECT_EQ(cimg_window_initWindow(&w, unbound.writable(), &rect, &clipped), STATUS_UNBOUND);
    EXPECT_EQ(cimg_window_initWindow(&w, bound.writable(), &negative, &clipped), STATUS_BAD_ARGUMENT);
    EXPECT_EQ(w.x0, 42);
    EXPECT_EQ(w.firstPixel, nullptr);
    EXPECT_EQ(clipped, 77);
    // Each failing call makes one copy of the view and must destroy it again, also when the size
    // is what gets refused.
    EXPECT_EQ(csys_test_callCount("cimg_imageConst_constructCopy"), 2);
    EXPECT_EQ(csys_test_callCount("cimg_imageConst_destruct"), 2);
    // The record is filled last, after windowing has succeeded, so a failure does not get this
    // far.
    EXPECT_EQ(csys_test_callCount("cimg_windowConst_init"), 0);
}

TEST_F(WindowRecordsTest, GetWindowAndGcrReadTheWindowFields) {
    cimg_windowConst a{};
    a.x0 = 0;
    a.y0 = 0;
    a.width = 5;
    a.height = 6;
    a.rootX = 50;  // root fields play no part
    cimg_windowConst b{};
    b.x0 = 2;
    b.y0 = 2;
    b.width = 6;
    b.height = 10;
    cstd_rect32 rect{};
    EXPECT_EQ(cimg_windowConst_getWindow(&b, &rect), 0);
    EXPECT_EQ(rect, (cstd_rect32{2, 2, 6, 10}));
    int32_t isNull = 77;
    ASSERT_EQ(cimg_windowConst_gcr(&a, &b, &rect, &isNull), 0);
    // Columns 2 to 4 and rows 2 to 5 are common: min(5, 8) - 2 = 3 and min(6, 12) - 2 = 4.
    EXPECT_EQ(rect, (cstd_rect32{2, 2, 3, 4}));
    EXPECT_EQ(isNull, 0);
    // Moves b to the right of a, whose columns end at 4, so nothing is common.
    b.x0 = 9;
    ASSERT_EQ(cimg_windowConst_gcr(&a, &b, nullptr, &isNull), 0);
    EXPECT_EQ(isNull, 1);
    EXPECT_EQ(stateOf(a).fields, (WindowFields{5, 6, 0, 0, 50, 0}));
}

}  // namespace
}  // namespace views_test
