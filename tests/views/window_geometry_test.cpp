// Window geometry of image views: windowRootPixels, window, setWindowRect,
// subWindow, getWindow, getWindowEntire and gcr.
#include <climits>
#include <cstring>
#include <string>

#include "tests/views/clip_cases.hpp"
#include "tests/views/view_test_support.hpp"

namespace views_test {
namespace {

// The three ways of asking for a window; all take root-pixel requests here
// and convert them to the view's image coordinates where they need them.
enum class Entry { RootPixels, Window, SetWindowRect, WritableRootPixels, WritableWindow };
// Indexed by the enumerator's value, so the names must keep the order of Entry.
const char* const kEntryNames[] = {"RootPixels", "Window", "SetWindowRect", "WritableRootPixels",
                                   "WritableWindow"};
void PrintTo(Entry e, std::ostream* os) { *os << kEntryNames[static_cast<int>(e)]; }

// Sends one root-pixel request through the chosen entry and returns its status. The root-pixel
// entries take c as it is, the others get it shifted by the view's origin, so all five ask for the
// same pixels and can share one expected result.
ti_status request(Entry entry, OwnedView& view, const ClipCase& c, int32_t* clipped) {
    // Image coordinates of the root request: x + (x0 - rootX), wrapping.
    const int32_t ox = view->x0 - view->rootX;
    const int32_t oy = view->y0 - view->rootY;
    // With origin (10, 20) a request at root (-1, 2) becomes image (9, 22). A plain sum could
    // overflow int32 for requests at the edges of the range, which is undefined, hence wrapAdd.
    const int32_t ix = wrapAdd(c.x, ox);
    const int32_t iy = wrapAdd(c.y, oy);
    switch (entry) {
        case Entry::RootPixels:
            return cimg_imageConst_windowRootPixels(view.get(), c.x, c.y, c.width, c.height, clipped);
        case Entry::Window: return cimg_imageConst_window(view.get(), ix, iy, c.width, c.height, clipped);
        case Entry::SetWindowRect: {
            const cstd_rect32 rect{ix, iy, c.width, c.height};
            return cimg_imageConst_setWindowRect(view.get(), &rect, clipped);
        }
        case Entry::WritableRootPixels:
            // writable() is the same record under another type, so the caller sees the result
            // through view.
            return cimg_image_windowRootPixels(view.writable(), c.x, c.y, c.width, c.height, clipped);
        case Entry::WritableWindow: return cimg_image_window(view.writable(), ix, iy, c.width, c.height, clipped);
    }
    // Each enumerator returns inside the switch, so control arrives here only for a value outside
    // the enum.
    return 0;
}

// Joins the case name and the entry name, as in "<case>_Window", because gtest needs a distinct
// name for each combination.
std::string clipTestName(const ::testing::TestParamInfo<std::tuple<ClipCase, Entry>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" +
           kEntryNames[static_cast<int>(std::get<1>(info.param))];
}

// The order of the tuple must match the Combine call below: case first, entry second.
class ClipTest : public ti_test::StandInTest, public ::testing::WithParamInterface<std::tuple<ClipCase, Entry>> {};

// A refused request must leave the flag, the window fields and both handles as they were; an
// accepted one replaces the window fields and still keeps the handles.
TEST_P(ClipTest, ClipsToTheRootPixelBlock) {
    const auto& [c, entry] = GetParam();
    OwnedView view(Alloc{kRootWidth, kRootHeight, 10, 1});
    // Start from a window other than the whole block, with image origin
    // (10, 20) for root pixel (0, 0). The window's root corner (1, 2) differs
    // on the two axes, so a y taken from the x fields shows.
    ASSERT_EQ(cimg_imageConst_windowRootPixels(view.get(), 1, 2, 2, 2, nullptr), 0);
    // The root corner stays at (1, 2), so x0 becomes 11 and y0 becomes 22.
    view.setImageOrigin(10, 20);
    const ViewState before = stateOf(*view);

    // 77 is neither 0 nor 1, so a flag that was left alone can be told from one that was written.
    int32_t clipped = 77;
    ASSERT_EQ(request(entry, view, c, &clipped), c.status);
    if (c.status < 0) {
        EXPECT_EQ(clipped, 77);
        EXPECT_EQ(stateOf(*view), before);
        return;
    }
    EXPECT_EQ(clipped, c.clipped);
    // c.window is in root pixels, and adding the origin gives the image position: a window at root
    // (3, 1) has x0 = 13 and y0 = 21.
    const WindowFields expected{c.window.width,  c.window.height, c.window.x + 10,
                                c.window.y + 20, c.window.x,      c.window.y};
    EXPECT_EQ(fieldsOf(*view), expected);
    EXPECT_EQ(objectOf(view->root), before.root);
    EXPECT_EQ(objectOf(view->imageFromClient), before.xform);

    // Without a flag the same window results.
    OwnedView again(Alloc{kRootWidth, kRootHeight, 10, 1});
    // This view starts from its whole block instead of the 2 x 2 window above, so the equal result
    // also shows that a request is clipped to the root and not to the window held before.
    again.setImageOrigin(10, 20);
    ASSERT_EQ(request(entry, again, c, nullptr), c.status);
    EXPECT_EQ(fieldsOf(*again), expected);
}

INSTANTIATE_TEST_SUITE_P(Requests, ClipTest,
                         ::testing::Combine(::testing::ValuesIn(kClipCases),
                                            ::testing::Values(Entry::RootPixels, Entry::Window,
                                                              Entry::SetWindowRect, Entry::WritableRootPixels,
                                                              Entry::WritableWindow)),
                         clipTestName);

using WindowGeometryTest = ti_test::StandInTest;

TEST_F(WindowGeometryTest, UnboundViewIsRefusedUnchanged) {
    OwnedView view(Unbound{});
    view->width = 4;  // window fields of the caller's choosing
    view->x0 = 3;
    const ViewState before = stateOf(*view);
    const cstd_rect32 rect{0, 0, 1, 1};
    int32_t clipped = 77;
    // The stateOf call above has already looked up both handles. Resetting here makes the counts
    // below cover the four requests alone.
    csys_test_reset();
    EXPECT_EQ(cimg_imageConst_windowRootPixels(view.get(), 0, 0, 1, 1, &clipped), STATUS_UNBOUND);
    EXPECT_EQ(cimg_imageConst_window(view.get(), 0, 0, 1, 1, &clipped), STATUS_UNBOUND);
    EXPECT_EQ(cimg_imageConst_setWindowRect(view.get(), &rect, &clipped), STATUS_UNBOUND);
    // The size is tested before the root is looked up.
    EXPECT_EQ(cimg_imageConst_windowRootPixels(view.get(), 0, 0, -1, 1, &clipped), STATUS_BAD_ARGUMENT);
    // The three requests with a valid size do one lookup each, the one with width -1 none. The
    // count must be read before the stateOf call at the end, which does lookups of its own.
    EXPECT_EQ(csys_test_callCount("cstd_ptrhConst_getWholeShared"), 3);
    // Both kinds of refusal come before a rectangle is built.
    EXPECT_EQ(csys_test_callCount("cstd_rect32_init"), 0);
    EXPECT_EQ(clipped, 77);
    EXPECT_EQ(stateOf(*view), before);
}

TEST_F(WindowGeometryTest, WindowConvertsImageToRootPixels) {
    OwnedView view(Alloc{40, 40, 40, 1});
    view.setImageOrigin(10, 20);  // x0 - rootX = 10, y0 - rootY = 20
    int32_t clipped = 77;
    // 15 - 10 = 5 and 25 - 20 = 5 give root (5, 5), where 3 x 4 pixels fit inside the 40 x 40
    // block, so nothing is clipped.
    ASSERT_EQ(cimg_imageConst_window(view.get(), 15, 25, 3, 4, &clipped), 0);
    EXPECT_EQ(clipped, 0);
    EXPECT_EQ(fieldsOf(*view), (WindowFields{3, 4, 15, 25, 5, 5}));
}

TEST_F(WindowGeometryTest, WindowConversionWrapsAsInt32) {
    OwnedView view(Alloc{kRootWidth, kRootHeight, 8, 1});
    view.setImageOrigin(10, 20);
    int32_t clipped = 77;
    // INT32_MIN + 3 - 10 wraps to INT32_MAX - 6: far right of the block, so
    // the empty intersection is outside and the window starts at (0, 0).
    // (Had the sum saturated to INT32_MIN, it would start at (0, 3).)
    ASSERT_EQ(cimg_imageConst_window(view.get(), INT32_MIN + 3, 23, 2, 2, &clipped), 0);
    EXPECT_EQ(clipped, 1);
    // Image row 23 is root row 3, and the two rows overlap the block, so the height stays 2 while
    // the width drops to 0. The start at root (0, 0) reads as (10, 20) in image coordinates.
    EXPECT_EQ(fieldsOf(*view), (WindowFields{0, 2, 10, 20, 0, 0}));
}

// dx and dy count from the corner of the current window, not from the root block or the image
// origin.
struct SubCase {
    const char* name;
    int32_t dx, dy, width, height;
    ti_status status;
};
void PrintTo(const SubCase& c, std::ostream* os) { *os << c.name; }
// The cases are measured against a 6 x 4 window. An offset may equal the size if the extent is 0
// (dx 6, width 0), but dx 1 with width 6 reaches 7 and is refused, where the window calls above
// would clip.
constexpr SubCase kSubCases[] = {
    {"Same", 0, 0, 6, 4, 0},
    {"Inner", 2, 1, 3, 2, 0},
    {"EmptyAtRightEdge", 6, 0, 0, 4, 0},
    {"EmptyAtBottomEdge", 0, 4, 6, 0, 0},
    {"OnePastRight", 1, 0, 6, 4, STATUS_BAD_ARGUMENT},
    {"OnePastBottom", 0, 1, 6, 4, STATUS_BAD_ARGUMENT},
    {"OffsetPastWidth", 7, 0, 0, 0, STATUS_BAD_ARGUMENT},
    {"OffsetPastHeight", 0, 5, 0, 0, STATUS_BAD_ARGUMENT},
    {"NegativeWidth", 0, 0, -1, 1, STATUS_BAD_ARGUMENT},
    {"NegativeHeight", 0, 0, 1, -1, STATUS_BAD_ARGUMENT},
    {"NegativeDx", -1, 0, 1, 1, STATUS_BAD_ARGUMENT},
    {"NegativeDy", 0, -1, 1, 1, STATUS_BAD_ARGUMENT},
    // dx + width wraps to a negative int32; the exact sum is far outside.
    {"SumBeyondInt32", 1, 0, INT32_MAX, 1, STATUS_BAD_ARGUMENT},
    {"SumBeyondInt32Rows", 0, 1, 1, INT32_MAX, STATUS_BAD_ARGUMENT},
    {"HugeOffset", INT32_MAX, 0, 0, 0, STATUS_BAD_ARGUMENT},
};

class SubWindowTest : public ti_test::StandInTest, public ::testing::WithParamInterface<SubCase> {};

TEST_P(SubWindowTest, NarrowsWithinTheWindow) {
    const SubCase& c = GetParam();
    // The expectations are the same with and without a pixel block, since subWindow goes by the
    // window fields. They are written by hand below because an unbound view refuses the window
    // calls.
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "bound" : "unbound");
        OwnedView view = bound ? OwnedView(Alloc{10, 8, 10, 1}) : OwnedView(Unbound{});
        // A 6 x 4 window at root (1, 2), image (11, 22).
        view->width = 6;
        view->height = 4;
        view->rootX = 1;
        view->rootY = 2;
        view.setImageOrigin(10, 20);
        const ViewState before = stateOf(*view);
        ASSERT_EQ(cimg_imageConst_subWindow(view.get(), c.dx, c.dy, c.width, c.height), c.status);
        if (c.status < 0) {
            EXPECT_EQ(stateOf(*view), before);
        } else {
            // Image and root position move by the same offset. Inner, with offset (2, 1) and size
            // 3 x 2, gives x0 = 13, y0 = 23, rootX = 3 and rootY = 3.
            EXPECT_EQ(fieldsOf(*view),
                      (WindowFields{c.width, c.height, 11 + c.dx, 22 + c.dy, 1 + c.dx, 2 + c.dy}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SubWindowTest, ::testing::ValuesIn(kSubCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowGeometryTest, GetWindowWritesTheImageWindow) {
    OwnedView bound(Alloc{10, 8, 10, 1});
    ASSERT_EQ(cimg_imageConst_windowRootPixels(bound.get(), 2, 3, 4, 5, nullptr), 0);
    bound.setImageOrigin(-7, 9);
    OwnedView unbound(Unbound{});
    unbound->x0 = 5;
    unbound->height = 3;
    cstd_rect32 rect{};
    EXPECT_EQ(cimg_imageConst_getWindow(bound.get(), &rect), 0);
    // Root (2, 3) under origin (-7, 9) is image (-7 + 2, 9 + 3) = (-5, 12).
    EXPECT_EQ(rect, (cstd_rect32{-5, 12, 4, 5}));
    EXPECT_EQ(cimg_image_getWindow(unbound.writable(), &rect), 0);
    // Reading the window needs no root: the two fields set above come back, and y and width are
    // still 0.
    EXPECT_EQ(rect, (cstd_rect32{5, 0, 0, 3}));
}

TEST_F(WindowGeometryTest, GetWindowEntireReportsTheWholeBlockAndKeepsTheView) {
    OwnedView view(Alloc{10, 8, 10, 1});
    ASSERT_EQ(cimg_imageConst_windowRootPixels(view.get(), 2, 3, 4, 5, nullptr), 0);
    view.setImageOrigin(-7, 9);
    const ViewState before = stateOf(*view);
    cstd_rect32 rect{1, 1, 1, 1};
    ASSERT_EQ(cimg_imageConst_getWindowEntire(view.get(), &rect), 0);
    // Root (0, 0) lies at image (-7, 9), so the whole 10 x 8 block starts there, whatever window
    // the view has at the moment.
    EXPECT_EQ(rect, (cstd_rect32{-7, 9, 10, 8}));
    EXPECT_EQ(stateOf(*view), before);
    // The answer is worked out on a temporary copy, which is how the view keeps its own window.
    // The view itself is still alive here, so the one destruct counted belongs to the copy.
    EXPECT_EQ(csys_test_callCount("cimg_imageConst_constructCopy"), 1);
    EXPECT_EQ(csys_test_callCount("cimg_imageConst_destruct"), 1);
}

TEST_F(WindowGeometryTest, GetWindowEntireOfUnboundViewFailsAsSetEntire) {
    OwnedView view(Unbound{});
    const ViewState before = stateOf(*view);
    cstd_rect32 rect{1, 2, 3, 4};
    // The status is the image core's CIMG_STATUS_UNBOUND, unlike the STATUS_UNBOUND which the
    // window calls return for such a view.
    EXPECT_EQ(cimg_image_getWindowEntire(view.writable(), &rect), CIMG_STATUS_UNBOUND);
    EXPECT_EQ(rect, (cstd_rect32{1, 2, 3, 4}));
    EXPECT_EQ(stateOf(*view), before);
    // The temporary copy has to be destroyed on the failure path as well.
    EXPECT_EQ(csys_test_callCount("cimg_imageConst_destruct"), 1);
}

struct GcrCase {
    const char* name;
    cstd_rect32 a, b;  // image windows
    cstd_rect32 common;
    int32_t isNull;
};
void PrintTo(const GcrCase& c, std::ostream* os) { *os << c.name; }
// The corner is the larger of the two left and top edges, and the size runs to the smaller right
// and bottom edge, but not below 0. Overlap3x4: x from 2 to min(5, 8) gives width 3, y from 2 to
// min(6, 12) gives height 4. Touching keeps height 2 with width 0, and one zero side is enough for
// isNull to be 1.
constexpr GcrCase kGcrCases[] = {
    {"Overlap3x4", {0, 0, 5, 6}, {2, 2, 6, 10}, {2, 2, 3, 4}, 0},
    {"Contained", {-4, -4, 20, 20}, {1, 2, 3, 4}, {1, 2, 3, 4}, 0},
    {"Disjoint", {0, 0, 2, 2}, {5, 5, 2, 2}, {5, 5, 0, 0}, 1},
    {"Touching", {0, 0, 2, 2}, {2, 0, 2, 2}, {2, 0, 0, 2}, 1},
    {"ZeroSize", {1, 1, 0, 0}, {0, 0, 4, 4}, {1, 1, 0, 0}, 1},
};

class GcrTest : public ti_test::StandInTest, public ::testing::WithParamInterface<GcrCase> {};

TEST_P(GcrTest, CommonRectangleInImageCoordinates) {
    const GcrCase& c = GetParam();
    // Bound views over different blocks and an unbound one: only the window
    // fields count.
    OwnedView a(Alloc{3, 3, 3, 1});
    OwnedView b(Unbound{});
    for (auto* v : {a.get(), b.get()}) {
        const cstd_rect32& r = v == a.get() ? c.a : c.b;
        v->x0 = r.x;
        v->y0 = r.y;
        v->width = r.width;
        v->height = r.height;
        v->rootX = 100;  // root pixel coordinates play no part
    }
    const ViewState beforeA = stateOf(*a);
    const ViewState beforeB = stateOf(*b);
    // Neither the -1 rectangle nor 77 occurs among the expected results, so an output that was not
    // written fails the comparison.
    cstd_rect32 common{-1, -1, -1, -1};
    int32_t isNull = 77;
    ASSERT_EQ(cimg_imageConst_gcr(a.get(), b.get(), &common, &isNull), 0);
    EXPECT_EQ(common, c.common);
    EXPECT_EQ(isNull, c.isNull);
    EXPECT_EQ(stateOf(*a), beforeA);
    EXPECT_EQ(stateOf(*b), beforeB);

    // Either output may be left out.
    common = cstd_rect32{-1, -1, -1, -1};
    ASSERT_EQ(cimg_imageConst_gcr(a.get(), b.get(), &common, nullptr), 0);
    EXPECT_EQ(common, c.common);
    isNull = 77;
    ASSERT_EQ(cimg_imageConst_gcr(a.get(), b.get(), nullptr, &isNull), 0);
    EXPECT_EQ(isNull, c.isNull);
    EXPECT_EQ(cimg_imageConst_gcr(a.get(), b.get(), nullptr, nullptr), 0);
    // The null test runs just in the two calls that pass isNull, while the intersection is
    // computed in all four, even when neither output is wanted.
    EXPECT_EQ(csys_test_callCount("cstd_rect32_getIsNull"), 2);
    EXPECT_EQ(csys_test_callCount("cstd_rect32_intersect"), 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, GcrTest, ::testing::ValuesIn(kGcrCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace views_test
