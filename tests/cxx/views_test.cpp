// The C++ views and window records of every pixel type of the table against
// the C calls they wrap: the same windows, clipped flags, statuses, pixel
// addresses and transforms.
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

#include "tests/cxx/cxx_support.hpp"

namespace cxx_test {
namespace {

// Each test below runs once per pixel type in PixelTypes.
template <class P>
class TypedViews : public LayerTest {};
TYPED_TEST_SUITE(TypedViews, PixelTypes);

// A C view of the same block the layer's view sees: a copy of its record.
struct CView {
    cimg_image record{};
    explicit CView(const cimg_imageConst* source) {
        // EXPECT is used because an ASSERT returns a value-less return, which a constructor does
        // not allow. The cast relies on the writable and read-only records sharing one layout.
        EXPECT_EQ(cimg_imageConst_constructCopy(reinterpret_cast<cimg_imageConst*>(&record), source), 0);
    }
    // A copied object would destruct the same C record a second time, so copying is ruled out.
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;
    ~CView() { cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&record)); }
};

struct WindowCase {
    int32_t x, y, width, height;
};
// For an image of 16 by 8 these are a window inside, one clipped at the far edges to 6 by 4, one
// clipped at the origin to 1 by 2, one wholly outside, and a negative width and height.
const WindowCase kWindows[] = {{2, 1, 5, 3},   {10, 4, 20, 20}, {-3, -2, 4, 4},
                               {40, 40, 2, 2}, {0, 0, -1, 2},   {1, 1, 2, -5}};

TYPED_TEST(TypedViews, WindowsAsTheCCalls) {
    using P = TypeParam;
    for (const WindowCase& c : kWindows) {
        ti::View<P> view = ti::View<P>::alloc(16, 8, 20);
        // The twin is taken before any windowing, so both sides start from the same record, and
        // later calls on one leave the other's window alone.
        CView twin(view.untyped());
        int32_t cClipped = -1;
        const ti_status status = cimg_image_window(&twin.record, c.x, c.y, c.width, c.height, &cClipped);
        std::error_code ec;
        const bool clipped = view.window(c.x, c.y, c.width, c.height, ec);
        EXPECT_EQ(ec.value(), status);
        // When the call fails the layer must answer false, whatever the C call left in its flag,
        // hence the test on the status.
        EXPECT_EQ(clipped, status == 0 && cClipped != 0);
        cstd_rect32 cRect{};
        cimg_image_getWindow(&twin.record, &cRect);
        // Checked after failures as well, so a refused window must leave both sides with equal
        // windows.
        EXPECT_TRUE(sameRect(view.getWindow(), cRect));
        // The throwing form repeats the request on a view that the code form has already windowed,
        // and must give the same outcome.
        if (status < 0) {
            EXPECT_THROW((void)view.window(c.x, c.y, c.width, c.height), ti::Error);
        } else {
            EXPECT_EQ(view.window(c.x, c.y, c.width, c.height), cClipped != 0);
        }
    }
}

TYPED_TEST(TypedViews, RootPixelsRectsAndSubWindows) {
    using P = TypeParam;
    ti::View<P> view = ti::View<P>::alloc(16, 8);
    CView twin(view.untyped());
    int32_t cClipped = 0;
    // From here each step is made on the twin and on the view in the same order, because every
    // window builds on the state left by the one before. Columns 3 to 22 pass the image's 16, so
    // this first one is clipped to a width of 13.
    ASSERT_EQ(cimg_image_windowRootPixels(&twin.record, 3, 2, 20, 3, &cClipped), 0);
    EXPECT_EQ(view.windowRootPixels(3, 2, 20, 3), cClipped != 0);
    const cstd_rect32 rect{1, 1, 4, 4};
    ASSERT_EQ(cimg_image_setWindowRect(&twin.record, &rect, &cClipped), 0);
    EXPECT_EQ(view.setWindowRect(rect), cClipped != 0);
    ASSERT_EQ(cimg_image_subWindow(&twin.record, 1, 1, 2, 2), 0);
    view.subWindow(1, 1, 2, 2);
    cstd_rect32 cRect{};
    cimg_image_getWindow(&twin.record, &cRect);
    EXPECT_TRUE(sameRect(view.getWindow(), cRect));
    cimg_image_getWindowEntire(&twin.record, &cRect);
    EXPECT_TRUE(sameRect(view.getWindowEntire(), cRect));
    std::error_code ec;
    // 5 by 5 does not fit in the current 2 by 2 window, and subWindow reports an error instead of
    // clipping.
    view.subWindow(0, 0, 5, 5, ec);
    EXPECT_TRUE(ec);
    EXPECT_EQ(ec.value(), cimg_image_subWindow(&twin.record, 0, 0, 5, 5));
    // The twin has gone through the same calls, the refused one included, so equal bytes show that
    // no field of the view was half updated.
    EXPECT_TRUE(sameBytes(*view.c(), twin.record)) << "a failed subWindow changed the view";
}

TYPED_TEST(TypedViews, PixelsThroughWindowRecords) {
    using P = TypeParam;
    std::vector<P> pixels(12 * 6);
    ti::View<P> view = ti::View<P>::wrap(pixels.data(), 10, 6, 12);
    // False means not clipped: the window lies wholly inside the 10 by 6 image.
    EXPECT_FALSE(view.window(2, 1, 5, 4));
    ti::Window<P> window = view.pixels();
    cimg_windowConst cWindow{};
    ASSERT_EQ(cimg_windowConst_init(&cWindow, view.untyped()), 0);
    EXPECT_TRUE(sameWindow(*window.c(), cWindow));
    for (int32_t y = 0; y < window.height(); ++y) {
        const auto row = window.row(y);
        ASSERT_EQ(row.size(), 5u);
        // Window row y is image row 1 + y, starting at column 2, and rows are 12 pixels apart.
        EXPECT_EQ(static_cast<const void*>(row.data()),
                  static_cast<const void*>(&pixels[(1 + size_t(y)) * 12 + 2]));
        for (int32_t x = 0; x < window.width(); ++x) window(x, y) = P(x + 10 * y);
    }
    EXPECT_EQ(pixels[3 * 12 + 4], P(2 + 10 * 2));
    // The value was written through the window record and is read here through the view, so both
    // must address the same memory.
    EXPECT_EQ(view(2, 2), P(22));
    ti::ConstWindow<P> readOnly = window;  // read-only from writable
    EXPECT_EQ(readOnly.row(1)[1], P(11));
}

TYPED_TEST(TypedViews, WindowRecordsAsTheCCalls) {
    using P = TypeParam;
    ti::ConstView<P> view = ti::View<P>::alloc(16, 8);
    const cstd_rect32 rect{12, 2, 10, 3};
    bool clipped = false;
    ti::ConstWindow<P> window = ti::ConstWindow<P>::of(view, rect, &clipped);
    cimg_windowConst cWindow{};
    int32_t cClipped = 0;
    ASSERT_EQ(cimg_windowConst_initWindow(&cWindow, view.untyped(), &rect, &cClipped), 0);
    EXPECT_TRUE(sameWindow(*window.c(), cWindow));
    EXPECT_EQ(clipped, cClipped != 0);
    // Windowing the record again goes by the whole image, not by its current window of 3 rows:
    // rows 3 to 11 are asked for, and those up to 7 remain, 5 in all.
    ASSERT_EQ(cimg_windowConst_window(&cWindow, 13, 3, 2, 9, &cClipped), 0);
    EXPECT_EQ(window.window(13, 3, 2, 9), cClipped != 0);
    EXPECT_TRUE(sameWindow(*window.c(), cWindow));
    // The view was never windowed, so this record covers the whole image and the common part is
    // all of the other window.
    const ti::ConstWindow<P> other = ti::ConstWindow<P>::of(view);
    cstd_rect32 common{};
    int32_t isNull = -1;
    ASSERT_EQ(
        cimg_windowConst_gcr(&cWindow, reinterpret_cast<const cimg_windowConst*>(other.c()), &common, &isNull), 0);
    const ti::Overlap overlap = ti::gcr(window, other);
    EXPECT_TRUE(sameRect(overlap.common, common));
    EXPECT_EQ(overlap.isNull, isNull != 0);
}

TYPED_TEST(TypedViews, TransformsAsTheCCalls) {
    using P = TypeParam;
    ti::View<P> view = ti::View<P>::alloc(4, 4);
    // The first two entries are the translation, as the identity checks at the end show: entry 0
    // is 0 there and entry 2 is 1. The remaining four have the determinant 2 * 4 - 1 * 0 = 8, so
    // an inverse exists.
    const ti::Linear linear(cmath_xformLinear{{3, -2, 2, 1, 0, 4}});
    view.setLinearImageFromClientXform(linear);
    // Copied only after the transform is set, so that the C record carries it too.
    CView twin(view.untyped());
    cmath_xformLinear cInverse{};
    ASSERT_EQ(cimg_image_getLinearClientFromImageXform(&twin.record, &cInverse), 0);
    const ti::Linear inverse = view.getLinearClientFromImageXform();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(inverse[i], cInverse.d[i]);
    EXPECT_TRUE(view.getIsLinearXform());
    ti::View<P> other = ti::View<P>::alloc(2, 2);
    other.copyXforms(view);
    // Entry 3 is 1 in the source transform but 0 in an identity, so this tells a copied transform
    // from an untouched one.
    EXPECT_DOUBLE_EQ(other.getLinearImageFromClientXform()[3], 1.0);
    const ti::Xform shared = view.getImageFromClientXform();
    ti::View<P> third = ti::View<P>::alloc(2, 2);
    // The handle is set in the opposite direction on purpose: the third view's image-from-client
    // transform then has to be the inverse of the first view's, which the next check compares.
    third.setClientFromImageXform(shared);
    EXPECT_DOUBLE_EQ(third.getLinearImageFromClientXform()[0], inverse[0]);
    third.setImageFromClientXformIdentity();
    EXPECT_DOUBLE_EQ(third.getLinearImageFromClientXform()[2], 1.0);
    EXPECT_DOUBLE_EQ(third.getLinearImageFromClientXform()[0], 0.0);
}

// Points, arrays of points, the inverse, perspective handles and sharing of
// a transform handle, against the math library's own calls.
TEST_F(LayerTest, XformHandlesMapAndInvertAsTheCCalls) {
    const ti::Xform x(ti::Linear(cmath_xformLinear{{3, -2, 2, 1, 0, 4}}));
    double cx = 0, cy = 0;
    ASSERT_EQ(cmath_xformPtrhConst_map(x.c(), 1.5, -2, &cx, &cy), 0);
    const ti::Xform::Point p = x.map({1.5, -2});
    EXPECT_DOUBLE_EQ(p.x, cx);
    EXPECT_DOUBLE_EQ(p.y, cy);
    const double in[6] = {0, 0, 1.5, -2, -7, 9};
    double out[6] = {};
    // The arrays hold x and y in turn, and the count is in points: 3 points for 6 doubles.
    x.map(in, out, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(cmath_xformPtrhConst_map(x.c(), in[2 * i], in[2 * i + 1], &cx, &cy), 0);
        EXPECT_DOUBLE_EQ(out[2 * i], cx);
        EXPECT_DOUBLE_EQ(out[2 * i + 1], cy);
    }
    const ti::Xform back = x.inverse();
    const ti::Xform::Point q = back.map(p);
    // Going there and back rounds, so the result is compared within a tolerance rather than
    // exactly.
    EXPECT_NEAR(q.x, 1.5, 1e-12);
    EXPECT_NEAR(q.y, -2, 1e-12);
    EXPECT_FALSE(back.shares(x));
    const ti::Xform twin = x;
    EXPECT_TRUE(twin.shares(x));
    // With all but the translation zero, every point lands on (1, 1), and nothing can be mapped
    // back.
    try {
        (void)ti::Xform(ti::Linear(cmath_xformLinear{{1, 1, 0, 0, 0, 0}})).inverse();
        ADD_FAILURE() << "a singular transform has no inverse";
    } catch (const ti::Error& e) {
        EXPECT_EQ(e.status(), CMATH_STATUS_SINGULAR);
    }
    // w = x: the points of x = 0 go to infinity; the points before one are mapped.
    const double m[9] = {1, 0, 0, 0, 1, 0, 1, 0, 0};
    const ti::Xform persp = ti::Xform::perspective(m);
    EXPECT_FALSE(persp.isLinear());
    // For (2, 4) the divisor w is 2, so y becomes 4 / 2 = 2.
    EXPECT_DOUBLE_EQ(persp.map({2, 4}).y, 2.0);
    const double edge[4] = {2, 4, 0, 1};
    // The -1 values mark entries that map() has not written. The first point gives 2 / 2 = 1 and
    // is stored; the second has x = 0, and the call throws with its entries untouched.
    double mapped[4] = {-1, -1, -1, -1};
    try {
        persp.map(edge, mapped, 2);
        ADD_FAILURE() << "a point sent to infinity";
    } catch (const ti::Error& e) {
        EXPECT_EQ(e.status(), CMATH_STATUS_SINGULAR);
    }
    EXPECT_DOUBLE_EQ(mapped[0], 1.0);
    EXPECT_DOUBLE_EQ(mapped[2], -1.0) << "not written";
}

// A view copied from a C record shares its pixels, window and transform,
// and reads its pixels without a call as one the layer made; an unbound
// record gives an unbound view.
TYPED_TEST(TypedViews, CopiedFromACRecord) {
    using P = TypeParam;
    std::vector<P> pixels(12 * 6);
    ti::View<P> source = ti::View<P>::wrap(pixels.data(), 10, 6, 12);
    EXPECT_FALSE(source.window(3, 2, 4, 3));
    source.setLinearImageFromClientXform(ti::Linear(cmath_xformLinear{{2, 1, 1, 0, 0, 1}}));
    CView c(source.untyped());
    // The copy takes the typed record, while the twin holds the untyped one; the cast relies on
    // their equal layout.
    const auto* record = reinterpret_cast<const typename ti::View<P>::record_type*>(&c.record);
    const ti::View<P> copy = ti::View<P>::copyOf(*record);
    EXPECT_TRUE(sameRect(copy.getWindow(), source.getWindow()));
    EXPECT_TRUE(copy.getImageFromClientXform().shares(source.getImageFromClientXform()));
    // Writing through a const view is allowed, as const covers the view and not its pixels. With
    // the window at (3, 2), pixel (1, 2) is image pixel (4, 4), index 4 * 12 + 4 = 52.
    copy(1, 2) = P(7);
    EXPECT_EQ(pixels[(2 + 2) * 12 + 3 + 1], P(7));
    EXPECT_EQ(copy.pixels().data(), &pixels[2 * 12 + 3]);

    const ti::ConstView<P> unbound;
    const ti::ConstView<P> none = ti::ConstView<P>::copyOf(*unbound.c());
    std::error_code ec;
    (void)none.at(0, 0, ec);
    EXPECT_EQ(ec.value(), STATUS_UNBOUND);
    EXPECT_THROW((void)none.pixels(), ti::Error);
    // A stale code from another category makes sure that the success below really clears it.
    ec = std::make_error_code(std::errc::io_error);
    const ti::View<P> again = ti::View<P>::copyOf(*record, ec);
    EXPECT_FALSE(ec) << "the error_code form clears the code";
    EXPECT_EQ(again.pixels().data(), &pixels[2 * 12 + 3]);
}

TYPED_TEST(TypedViews, GcrOfViewsAsTheCCall) {
    using P = TypeParam;
    ti::View<P> a = ti::View<P>::alloc(16, 8);
    // b shares a's block but has its own window, so windowing a on the next line does not touch b.
    ti::ConstView<P> b = a;
    EXPECT_FALSE(a.window(1, 1, 5, 5));
    EXPECT_TRUE(b.window(4, 3, 9, 9)) << "clipped to the block's 8 rows";
    cstd_rect32 common{};
    int32_t isNull = -1;
    ASSERT_EQ(cimg_imageConst_gcr(a.untyped(), b.untyped(), &common, &isNull), 0);
    // a covers columns and rows 1 to 5, b columns 4 to 12 and rows 3 to 7, so the common part is
    // 4, 3, 2, 3.
    const ti::Overlap overlap = ti::gcr(a, b);
    EXPECT_TRUE(sameRect(overlap.common, common));
    EXPECT_FALSE(overlap.isNull);
}

TEST(UntypedViews, PixelSizeGivenAndReinterpretation) {
    // A void view has no pixel type to take a size from, so the pixel size of 2 is given after
    // width, height and pitch.
    ti::View<void> view = ti::View<void>::alloc(8, 4, 8, 2);
    EXPECT_EQ(view.pixels().c()->pixelSize, 2);
    // uint16_t has the same 2 bytes as the stored pixel size, so the typed view keeps the first
    // pixel and the width.
    const ti::View<std::uint16_t> typed = view.reinterpretAs<std::uint16_t>();
    EXPECT_EQ(typed.pixels().c()->firstPixel, view.pixels().c()->firstPixel);
    EXPECT_EQ(typed.width(), 8);
}

}  // namespace
}  // namespace cxx_test
