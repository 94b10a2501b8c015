// Pixel access of the C++ views and window records of every pixel type of
// the table, against the C window record of the same pixels: view(x, y),
// row(y) and rows() give the addresses of the record's address rule after
// every way a view gets or changes its pixels, at() refuses coordinates
// outside the window in both forms, and the window records' accessors read
// the record's fields.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/cxx/cxx_support.hpp"

#if __cplusplus >= 202002L
#include <ranges>
// Both asserts need C++20, where the range concepts exist. They pin that rows() can be walked more
// than once and knows its length, for writable and for const pixels.
static_assert(std::ranges::forward_range<ti::Rows<std::uint8_t>>);
static_assert(std::ranges::sized_range<ti::Rows<const double>>);
#endif

// A code compares with a code of the category, never with a bare status.
static_assert(std::is_invocable_v<std::equal_to<>, const std::error_code&, std::error_code>);
// Without this a bare int compared with a code would compile, so the tests below compare
// ec.value() when they mean the number.
static_assert(!std::is_invocable_v<std::equal_to<>, const std::error_code&, int>);

namespace cxx_test {
namespace {

template <class P>
class PixelAccess : public LayerTest {};
TYPED_TEST_SUITE(PixelAccess, PixelTypes);

// The address of window pixel (x, y) by the C record of the view's window.
const void* cAddress(const cimg_windowConst& w, int32_t x, int32_t y) {
    // y is widened before the multiplication, so the product is not formed in 32 bits. With a
    // pitch of 13, pixel (4, 5) lies 5 * 13 + 4 = 69 pixels on, times the pixel size in bytes.
    // Negative coordinates work too, and one test below relies on that.
    const std::ptrdiff_t bytes = (std::ptrdiff_t(y) * w.pitchPixels + x) * w.pixelSize;
    return static_cast<const unsigned char*>(w.firstPixel) + bytes;
}

// Every pixel of the view's window by (x, y), by row(y) and by rows(), and
// the same through at(), at the addresses of the C window record.
template <class View>
void expectCAddresses(const View& view, const char* step) {
    // Names the step in every failure below, since one test runs this helper many times on views
    // with different histories.
    SCOPED_TRACE(step);
    cimg_windowConst w{};
    // The expected record is made afresh from the view's current C record on each call, so an
    // address the view kept from an earlier window would show as a mismatch. A failed ASSERT
    // leaves only this helper; the calling test goes on with its next step.
    ASSERT_EQ(cimg_windowConst_init(&w, view.untyped()), 0);
    ASSERT_EQ(view.width(), w.width);
    ASSERT_EQ(view.height(), w.height);
    // Counts the rows that the iteration yields, and is also the row index for the address rule.
    // The check after the loop then catches a range that ends early or runs on.
    int32_t y = 0;
    for (const auto row : view.rows()) {
        ASSERT_EQ(row.size(), std::size_t(w.width));
        EXPECT_EQ(static_cast<const void*>(view.row(y).data()), cAddress(w, 0, y));
        for (int32_t x = 0; x < w.width; ++x) {
            EXPECT_EQ(static_cast<const void*>(&view(x, y)), cAddress(w, x, y)) << x << ", " << y;
            EXPECT_EQ(static_cast<const void*>(&row[std::size_t(x)]), cAddress(w, x, y));
            EXPECT_EQ(static_cast<const void*>(&view.at(x, y)), cAddress(w, x, y));
        }
        ++y;
    }
    EXPECT_EQ(y, w.height);
    EXPECT_EQ(view.rows().size(), std::size_t(w.height));
}

TYPED_TEST(PixelAccess, ViewsAtTheAddressesOfTheirWindowRecord) {
    using P = TypeParam;
    // Pitch 13 for a width of 11 leaves two spare pixels per row, so code that stepped by the
    // width instead of the pitch would give wrong addresses from row 1 on.
    std::vector<P> pixels(13 * 9);
    ti::View<P> wrapped = ti::View<P>::wrap(pixels.data(), 11, 9, 13);
    expectCAddresses(wrapped, "wrap");
    EXPECT_EQ(static_cast<const void*>(&wrapped(4, 5)), &pixels[5 * 13 + 4]);
    (void)wrapped.window(2, 3, 6, 4);
    expectCAddresses(wrapped, "window");
    wrapped.subWindow(1, 1, 3, 2);
    expectCAddresses(wrapped, "subWindow");
    (void)wrapped.windowRootPixels(7, 5, 20, 20);
    // The request reaches past the 11 by 9 image, so columns 7 to 10 and rows 5 to 8 remain, a 4
    // by 4 window.
    expectCAddresses(wrapped, "windowRootPixels, clipped");
    (void)wrapped.setWindowRect(cstd_rect32{-1, -1, 4, 3});
    // Clipping at the top left moves the origin as well as the size: -1, -1, 4, 3 becomes 0, 0, 3,
    // 2.
    expectCAddresses(wrapped, "setWindowRect, clipped");

    ti::View<P> allocated = ti::View<P>::alloc(7, 5, 10);
    (void)allocated.window(1, 2, 5, 3);
    expectCAddresses(allocated, "alloc");
    const ti::ConstView<P> copy = allocated;
    expectCAddresses(copy, "read-only copy");
    // The target already has a block of its own, so the assignment has to replace a bound view's
    // addresses, not just fill in an empty one.
    ti::View<P> assigned = ti::View<P>::alloc(2, 2);
    assigned = wrapped;
    expectCAddresses(assigned, "assigned");
    std::error_code ec;
    assigned.assign(allocated, ec);
    EXPECT_FALSE(ec);
    expectCAddresses(assigned, "assign with a code");
    ti::View<P> moved = std::move(assigned);
    expectCAddresses(moved, "moved");
    // Assigns over a moved-to view from a temporary with another size, 3 by 8, so that width,
    // height and pitch all have to change with the address.
    moved = ti::View<P>::alloc(3, 8);
    expectCAddresses(moved, "move-assigned");
    const ti::ConstView<P> movedConst = std::move(moved);
    expectCAddresses(movedConst, "moved to read-only");
    // The template keyword is needed because the type of allocated depends on P.
    const ti::View<P> again = allocated.template reinterpretAs<P>();
    expectCAddresses(again, "reinterpretAs");
    const ti::View<P> copied(again, ec);
    ASSERT_FALSE(ec);
    expectCAddresses(copied, "copy with a code");
    const ti::View<P> wrappedWithCode = ti::View<P>::wrap(pixels.data(), 11, 9, 13, ec);
    ASSERT_FALSE(ec);
    expectCAddresses(wrappedWithCode, "wrap with a code");
    // The pitch of 8 differs from the width of 6, and the pixel size is passed explicitly because
    // the code comes after it in the argument list.
    const ti::View<P> allocatedWithCode = ti::View<P>::alloc(6, 4, 8, int32_t(sizeof(P)), ec);
    ASSERT_FALSE(ec);
    expectCAddresses(allocatedWithCode, "alloc with a code");
    const ti::View<P> none;
    EXPECT_TRUE(none.rows().empty());
}

TYPED_TEST(PixelAccess, WritesReachThePixels) {
    using P = TypeParam;
    // The vector starts with every pixel zero, which the check just past the window below depends
    // on.
    std::vector<P> pixels(12 * 6);
    ti::View<P> view = ti::View<P>::wrap(pixels.data(), 10, 6, 12);
    (void)view.window(2, 1, 5, 4);
    for (int32_t y = 0; y < view.height(); ++y) {
        // The largest value is 4 + 10 * 3 = 34, small enough for an 8-bit pixel, and no two pixels
        // of the window get the same value.
        for (int32_t x = 0; x < view.width(); ++x) view(x, y) = P(x + 10 * y);
    }
    // The window starts at (2, 1), so image pixel (4, 3) is window pixel (2, 2), which was given 2
    // + 10 * 2 = 22.
    EXPECT_EQ(pixels[3 * 12 + 4], P(22));
    for (const auto row : view.rows()) std::fill(row.begin(), row.end(), P(7));
    // Image pixel (6, 4) is the window's last one, (4, 3). Its right neighbour in the same row
    // must keep its zero, which shows that a row ends at the window's width and not at the pitch.
    EXPECT_EQ(pixels[4 * 12 + 6], P(7));
    EXPECT_EQ(pixels[4 * 12 + 7], P(0)) << "past the window";
    view.at(4, 3) = P(1);
    EXPECT_EQ(pixels[4 * 12 + 6], P(1));
    const ti::ConstView<P> readOnly = view;
    EXPECT_EQ(readOnly(4, 3), P(1));
}

// Coordinates outside the window, and the window sizes they are tried on.
struct OutsideCase {
    int32_t x, y;
};
// The cases fit a window of 5 by 3: 5 and 3 are the first column and row outside it. The two
// int32_t limits would show a range check that overflows in its own arithmetic.
const OutsideCase kOutside[] = {{-1, 0},
                                {0, -1},
                                {5, 0},
                                {0, 3},
                                {5, 3},
                                {std::numeric_limits<int32_t>::min(), 0},
                                {0, std::numeric_limits<int32_t>::max()}};

template <class Object>
void expectRefused(const Object& object, int32_t x, int32_t y, ti_status status, const std::string& name) {
    SCOPED_TRACE(name + " at " + std::to_string(x) + ", " + std::to_string(y));
    // The throwing form comes first, then the form with a code; both must report the same status.
    try {
        (void)object.at(x, y);
        ADD_FAILURE() << "nothing thrown";
    } catch (const ti::Error& e) {
        EXPECT_EQ(e.status(), status);
        // rfind with position 0 can match only at the start, so a result of 0 means that the
        // message begins with the name.
        EXPECT_EQ(std::string(e.what()).rfind(name, 0), 0u) << e.what();
    }
    std::error_code ec;
    EXPECT_EQ(object.at(x, y, ec), nullptr);
    EXPECT_EQ(ec, ti::make_error_code(status));
    EXPECT_EQ(ec.value(), status) << "the status itself";
}

TYPED_TEST(PixelAccess, AtRefusesWhatLiesOutsideTheWindow) {
    using P = TypeParam;
    // The window leaves a margin inside the block, so most refused pixels do exist in memory. (5,
    // 0) is block pixel (7, 2) of 9 by 7, for example, so the refusal must come from the window's
    // bounds, not the block's.
    ti::View<P> view = ti::View<P>::alloc(9, 7);
    (void)view.window(2, 2, 5, 3);
    const ti::ConstView<P> readOnly = view;
    const ti::Window<P> window = view.pixels();
    const ti::ConstWindow<P> readOnlyWindow = window;
    for (const OutsideCase& c : kOutside) {
        expectRefused(view, c.x, c.y, STATUS_BAD_ARGUMENT, "ti::View::at");
        expectRefused(readOnly, c.x, c.y, STATUS_BAD_ARGUMENT, "ti::ConstView::at");
        expectRefused(window, c.x, c.y, STATUS_BAD_ARGUMENT, "ti::Window::at");
        expectRefused(readOnlyWindow, c.x, c.y, STATUS_BAD_ARGUMENT, "ti::ConstWindow::at");
    }
    // An unbound object has no pixel at all, and it reports that state rather than a bad argument,
    // even for (0, 0).
    expectRefused(ti::View<P>(), 0, 0, STATUS_UNBOUND, "ti::View::at");
    expectRefused(ti::ConstWindow<P>(), 0, 0, STATUS_UNBOUND, "ti::ConstWindow::at");
    // The code starts as a failure so that the check below proves that a successful at() resets
    // it. (4, 2) is the last pixel of the 5 by 3 window.
    std::error_code ec = ti::make_error_code(-1);
    EXPECT_EQ(window.at(4, 2, ec), &window(4, 2));
    EXPECT_FALSE(ec) << "success clears the code";
    ec = ti::make_error_code(-1);
    EXPECT_EQ(view.at(0, 0, ec), &view(0, 0));
    EXPECT_FALSE(ec);
}

TYPED_TEST(PixelAccess, WindowRecordAccessorsReadTheRecord) {
    using P = TypeParam;
    ti::View<P> view = ti::View<P>::alloc(9, 7, 12);
    (void)view.window(3, 2, 4, 4);
    const ti::Window<P> window = view.pixels();
    // Reads the typed record as the untyped one, which relies on the two having the same layout.
    const cimg_windowConst& c = *reinterpret_cast<const cimg_windowConst*>(window.c());
    EXPECT_EQ(window.x0(), c.x0);
    EXPECT_EQ(window.y0(), c.y0);
    EXPECT_EQ(window.rootX(), c.rootX);
    EXPECT_EQ(window.rootY(), c.rootY);
    // Root size and pitch describe the whole block, so the 4 by 4 window leaves them at 9, 7 and
    // 12.
    EXPECT_EQ(window.rootWidth(), 9);
    EXPECT_EQ(window.rootHeight(), 7);
    EXPECT_EQ(window.pitchPixels(), 12);
    EXPECT_EQ(window.pixelSize(), int32_t(sizeof(P)));
    EXPECT_EQ(static_cast<const void*>(window.data()), c.firstPixel);
    // A copied record carries its own window: moving it leaves window, and so c, as they were, and
    // c can serve as the fixed reference below.
    ti::Window<P> moved = window;
    (void)moved.window(5, 1, 2, 2);
    EXPECT_EQ(moved.x0(), 5);
    EXPECT_EQ(moved.rootX(), 5);
    // The origin goes from (3, 2) to (5, 1), which is pixel (2, -1) seen from c: -12 + 2, or 10
    // pixels before its first pixel.
    EXPECT_EQ(static_cast<const void*>(&moved(0, 0)), cAddress(c, 2, -1))
        << "the first pixel moved with the origin";
    EXPECT_EQ(ti::ConstWindow<P>().data(), nullptr);
}

// A read-only window record made from a writable one holds the same
// window, field by field: a window whose every field differs from the
// others, so that a swapped pair shows.
TYPED_TEST(PixelAccess, AReadOnlyWindowRecordHoldsTheWritablesFields) {
    using P = TypeParam;
    ti::View<P> view = ti::View<P>::alloc(11, 9, 13);
    (void)view.window(3, 2, 5, 4);
    ti::Window<P> writable = view.pixels();
    (void)writable.window(4, 1, 3, 2);
    const ti::ConstWindow<P> readOnly = writable;
    const auto& w = *writable.c();
    const auto& r = *readOnly.c();
    EXPECT_EQ(r.width, w.width);
    EXPECT_EQ(r.height, w.height);
    EXPECT_EQ(r.x0, w.x0);
    EXPECT_EQ(r.y0, w.y0);
    EXPECT_EQ(r.rootX, w.rootX);
    EXPECT_EQ(r.rootY, w.rootY);
    EXPECT_EQ(r.rootWidth, w.rootWidth);
    EXPECT_EQ(r.rootHeight, w.rootHeight);
    EXPECT_EQ(r.pitchPixels, w.pitchPixels);
    EXPECT_EQ(r.pixelSize, w.pixelSize);
    EXPECT_EQ(static_cast<const void*>(r.firstPixel), static_cast<const void*>(w.firstPixel));
    // These two checks guard the test's own data: with the origin at (4, 1), x and y differ, so a
    // conversion that swapped them could not pass unseen.
    EXPECT_NE(w.rootX, w.rootY);
    EXPECT_NE(w.x0, w.y0);
    for (int32_t y = 0; y < readOnly.height(); ++y) {
        for (int32_t x = 0; x < readOnly.width(); ++x) {
            EXPECT_EQ(static_cast<const void*>(&readOnly(x, y)), static_cast<const void*>(&writable(x, y)));
        }
    }
}

TEST_F(LayerTest, AllocReadsThePixelsOnceAndReportsAFailure) {
    using View8 = ti::View<std::uint8_t>;
    // alloc reads the new view's pixels through this C call, so a failure forced here comes after
    // the block was made and must still surface from alloc.
    csys_test_failCall("cimg_windowConst_init", 1, -77);
    try {
        (void)View8::alloc(4, 4);
        ADD_FAILURE() << "nothing thrown";
    } catch (const ti::Error& e) {
        EXPECT_EQ(e.status(), -77);
        EXPECT_EQ(std::string(e.what()), std::string("cimg_windowConst_init: ") + ti_statusText(-77));
    }
    csys_test_failCall("cimg_windowConst_init", 1, -78);
    std::error_code ec;
    const View8 failed = View8::alloc(4, 4, ec);
    EXPECT_EQ(ec.value(), -78);
    // The code form returns a view even on failure, and it must be an unbound one that keeps no
    // share of the block.
    EXPECT_EQ(failed.c()->root.object, nullptr) << "a failed alloc holds no block";
    EXPECT_TRUE(failed.rows().empty());
    csys_test_reset();
    const View8 view = View8::alloc(4, 4);
    // Taken after alloc, which makes C calls of its own, so that only the pixel reads below are
    // measured.
    const int64_t calls = csys_test_totalCalls();
    unsigned sum = 0;
    for (int32_t y = 0; y < view.height(); ++y) {
        for (int32_t x = 0; x < view.width(); ++x) sum += view(x, y) + view.at(x, y) + view.row(y)[0];
    }
    for (const auto row : view.rows()) sum += row[1];
    EXPECT_EQ(sum, 0u);
    EXPECT_EQ(csys_test_totalCalls(), calls) << "pixel access calls nothing";
}

// alloc's pitch: any negative pitch (the default) packs the rows, width
// pixels apart.
TEST_F(LayerTest, AllocPacksTheRowsUnlessGivenAPitch) {
    // -1 and -7 both give the width, 10. A pitch equal to the width and a wider one are taken as
    // given.
    const struct { int32_t pitch, expected; } cases[] = {{-1, 10}, {-7, 10}, {10, 10}, {16, 16}};
    for (const auto& c : cases) {
        const ti::View<std::uint16_t> view = ti::View<std::uint16_t>::alloc(10, 3, c.pitch);
        EXPECT_EQ(view.pixels().pitchPixels(), c.expected) << c.pitch;
        // The difference of two pixel pointers counts pixels, not bytes, so it equals the pitch
        // directly.
        EXPECT_EQ(&view(0, 1) - &view(0, 0), c.expected);
    }
    const ti::View<std::uint16_t> packed = ti::View<std::uint16_t>::alloc(10, 3);
    EXPECT_EQ(packed.pixels().pitchPixels(), 10);
    std::error_code ec;
    // Zero is not negative, so it does not ask for packed rows; it is refused like 9, which is one
    // short of the width.
    for (const int32_t below : {0, 9}) {
        (void)ti::View<std::uint16_t>::alloc(10, 3, below, 2, ec);
        EXPECT_EQ(ec.value(), CIMG_STATUS_BAD_ARGUMENT) << "a pitch below the width: " << below;
    }
}

// ConstWindow::of clips the rectangle to the whole image behind the view,
// not to the view's window.
TEST_F(LayerTest, WindowOfAViewClipsToTheWholeImage) {
    ti::ConstView<std::uint8_t> view = ti::View<std::uint8_t>::alloc(16, 8);
    (void)view.window(2, 2, 4, 4);
    // Starts as true so that the false below shows that the call wrote the flag.
    bool clipped = true;
    const ti::ConstWindow<std::uint8_t> wide = ti::ConstWindow<std::uint8_t>::of(view, {0, 1, 10, 6}, &clipped);
    EXPECT_FALSE(clipped);
    EXPECT_TRUE(sameRect(wide.getWindow(), cstd_rect32{0, 1, 10, 6}));
    // Columns 12 to 21 are asked for and the image ends at 16, so the width shrinks from 10 to 4.
    // Rows 2 to 4 fit.
    const ti::ConstWindow<std::uint8_t> past = ti::ConstWindow<std::uint8_t>::of(view, {12, 2, 10, 3}, &clipped);
    EXPECT_TRUE(clipped);
    EXPECT_TRUE(sameRect(past.getWindow(), cstd_rect32{12, 2, 4, 3}));
    EXPECT_TRUE(sameRect(view.getWindow(), cstd_rect32{2, 2, 4, 4})) << "the view is unchanged";
}

TEST_F(LayerTest, RectsConvertToRegionsAndBack) {
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    // The last rectangle holds the int32_t limits: the conversion has to copy fields one for one,
    // as forming an edge such as y + height would overflow. Empty and negative sizes pass through
    // unchanged.
    const ti::Rect rects[] = {{1, 2, 3, 4}, {-5, -6, 0, 7}, {lo, hi, -1, hi}};
    for (const ti::Rect& r : rects) {
        const csIRegion region = ti::toRegion(r);
        EXPECT_EQ(region.x0, r.x);
        EXPECT_EQ(region.y0, r.y);
        EXPECT_EQ(region.width, r.width);
        EXPECT_EQ(region.height, r.height);
        EXPECT_TRUE(sameRect(ti::toRect(region), r));
    }
    static_assert(ti::toRect(csIRegion{1, 2, 3, 4}).height == 4, "constexpr");
    // A legacy window of a view's window, through the conversion.
    ti::View<std::uint8_t> view = ti::View<std::uint8_t>::alloc(12, 6);
    (void)view.window(2, 1, 5, 3);
    const ti::ImageRef<csImage> whole = ti::toLegacyEntire(view);
    const ti::ImageRef<csImage> part = ti::ImageRef<csImage>::window(whole, ti::toRegion(view.getWindow()));
    EXPECT_TRUE(sameRect(ti::toRect(part.region()), view.getWindow()));
    // The legacy window is addressed in the coordinates of the whole image, so its pixel (2, 1) is
    // the view's (0, 0).
    EXPECT_EQ(part.pixAddr(2, 1), &view(0, 0));
}

}  // namespace
}  // namespace cxx_test
