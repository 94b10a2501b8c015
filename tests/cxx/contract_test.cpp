// The layer's error contract where the layer decides: what() names the
// exported C call that failed, or the layer's own function and a status of
// the tables where the layer's check refused; both forms agree; and the
// cases made safe rather than refused (a default transform, a moved-from
// view, writable objects into read-only vectors, adoption by name).
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "tests/cxx/cxx_support.hpp"

namespace cxx_test {
namespace {

using View8 = ti::View<std::uint8_t>;

// The std::error_code forms throw nothing, whatever the class.
template <class T>
T& some() noexcept;
// some() has no body, so it can stand only in unevaluated operands such as noexcept and decltype.
// Being noexcept itself, it leaves the answer to the layer's call: an argument that might throw
// would turn the whole expression false.
static_assert(noexcept(some<View8>().window(0, 0, 1, 1, some<std::error_code>())));
static_assert(noexcept(some<View8>().setImageFromClientXform(some<ti::Xform>(), some<std::error_code>())));
static_assert(noexcept(some<View8>().reinterpretAs<std::uint8_t>(some<std::error_code>())));
static_assert(noexcept(ti::ConstView<std::uint8_t>(some<View8>(), some<std::error_code>())));
static_assert(noexcept(View8::wrap(nullptr, 1, 1, 1, 1, some<std::error_code>())));
static_assert(noexcept(ti::Xform(some<std::error_code>())));
static_assert(noexcept(ti::toLegacy(some<View8>(), some<std::error_code>())));
static_assert(noexcept(ti::Image<csImage>::create(1, 1, some<std::error_code>())));
static_assert(noexcept(some<ti::Vector<cimg_image8Const>>().push_back(some<View8>(), some<std::error_code>())));
static_assert(noexcept(some<ti::Vector<cimg_image8Const>>().begin(some<std::error_code>())));
static_assert(noexcept(some<ti::Vector<cimg_image8Const>>().c(some<std::error_code>())));
static_assert(noexcept(ti::Vector<cimg_window8>(3, some<std::error_code>())));
// ... and give what the throwing forms give.
static_assert(std::is_same_v<decltype(some<View8>().subWindow(0, 0, 1, 1)),
                             decltype(some<View8>().subWindow(0, 0, 1, 1, some<std::error_code>()))>);
static_assert(std::is_same_v<decltype(some<View8>().setImageFromClientXformIdentity()),
                             decltype(some<View8>().setImageFromClientXformIdentity(some<std::error_code>()))>);
static_assert(std::is_same_v<decltype(some<ti::Image<csImage>>().setSize(1, 1)),
                             decltype(some<ti::Image<csImage>>().setSize(1, 1, some<std::error_code>()))>);
// at() can't join this list: its throwing form gives a reference and its std::error_code form a
// pointer, which is why the cases below take &empty.at(0) beside empty.at(0, *ec).
static_assert(std::is_same_v<decltype(some<ti::Vector<cimg_window8>>().clear()),
                             decltype(some<ti::Vector<cimg_window8>>().clear(some<std::error_code>()))>);

// Each case's lambda is run twice by expectBothForms, first with null and then with a code. A
// fault is therefore armed inside the lambda, so that the second run meets it too, and the objects
// declared first must come out of a refused or failed call fit for the next run.
TEST_F(LayerTest, FailuresNameTheCallOrTheLayersCheck) {
    View8 view = View8::alloc(8, 8);
    ti::ConstView<std::uint16_t> wide = ti::View<std::uint16_t>::alloc(4, 4);
    ti::View<void> untyped = ti::View<void>::alloc(4, 4, -1, 2);
    ti::Image<csImage> owner = ti::Image<csImage>::create(4, 4);
    // Must stay empty for the at(0) case further down. The push_back case fails in both of its
    // runs, so it adds nothing.
    ti::Vector<cimg_window8> empty;
    ti::ShareableVector<cimg_window8> shared;
    shared.push_back(ti::Window<std::uint8_t>::of(view));
    const ErrorCase cases[] = {
        // the exported call
        {"cimg_image8_window", STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) { (void)(ec ? view.window(0, 0, -1, 1, *ec) : view.window(0, 0, -1, 1)); }},
        {"cimg_image16Const_setWindowRect", STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) {
             (void)(ec ? wide.setWindowRect({0, 0, 1, -1}, *ec) : wide.setWindowRect({0, 0, 1, -1}));
         }},
        {"cimg_window8_initWindow", STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) {
             // The std::error_code form has to spell out the nullptr that the throwing form leaves
             // to a default, since the code is the last parameter.
             const ti::Rect bad{0, 0, -2, 2};
             (void)(ec ? ti::Window<std::uint8_t>::of(view, bad, nullptr, *ec)
                       : ti::Window<std::uint8_t>::of(view, bad));
         }},
        {"cimg_image_constructAlloc", CIMG_STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) { (void)(ec ? View8::alloc(-1, 2, *ec) : View8::alloc(-1, 2)); }},
        {"csImageCreate", CSYS_STATUS_NO_MEMORY,
         [&](std::error_code* ec) {
             // The fault hits the allocation inside, yet the name expected is csImageCreate:
             // what() blames the exported call the layer made, not the one below it that failed.
             csys_test_failCall("csys_memory_allocCacheAligned64_internal", 1, CSYS_STATUS_NO_MEMORY);
             (void)(ec ? ti::Image<csImage>::create(4, 4, *ec) : ti::Image<csImage>::create(4, 4));
         }},
        {"generate_csImage_from_cimg_image8Const", -321,
         [&](std::error_code* ec) {
             csys_test_failCall("cimg_windowConst_init", 1, -321);
             (void)(ec ? ti::toLegacy(view, *ec) : ti::toLegacy(view));
         }},
        {"cstd_vector_cimg_window8_new", -321,
         [&](std::error_code* ec) {
             // Armed before the window record is made, so the case also relies on Window::of
             // making no such allocation: the first one has to come from the vector's new call,
             // which push_back makes because empty has no C vector yet.
             csys_test_failCall("csys_memory_alloc_internal", 1, -321);
             const ti::Window<std::uint8_t> w = ti::Window<std::uint8_t>::of(view);
             ec ? empty.push_back(w, *ec) : empty.push_back(w);
         }},
        {"cstd_vector_cimg_window8Shareable_getBeginEndConst", -321,
         [&](std::error_code* ec) {
             csys_test_failCall("cstd_vectorShareable_getBeginEndConst", 1, -321);
             (void)(ec ? std::as_const(shared).size(*ec) : std::as_const(shared).size());
         }},
        // the layer's own checks
        {"ti::Image::create", STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) {
             (void)(ec ? ti::Image<csImage>::create(-1, 3, *ec) : ti::Image<csImage>::create(-1, 3));
         }},
        {"ti::Image::createReg", STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) {
             const csIRegion region{0, 0, 2, -2};
             (void)(ec ? ti::Image<csBImage>::createReg(region, *ec) : ti::Image<csBImage>::createReg(region));
         }},
        {"ti::Image::setSize", STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) { ec ? owner.setSize(-4, 4, *ec) : owner.setSize(-4, 4); }},
        {"ti::ImageRef::make", STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) {
             std::uint8_t pixel = 0;
             (void)(ec ? ti::ImageRef<csImage>::make(1, -1, 8, &pixel, *ec)
                       : ti::ImageRef<csImage>::make(1, -1, 8, &pixel));
         }},
        {"ti::View::reinterpretAs", STATUS_BAD_ARGUMENT,
         [&](std::error_code* ec) {
             (void)(ec ? untyped.reinterpretAs<std::uint32_t>(*ec) : untyped.reinterpretAs<std::uint32_t>());
         }},
        {"ti::Vector::at", CSYS_STATUS_OUT_OF_RANGE,
         [&](std::error_code* ec) { (void)(ec ? empty.at(0, *ec) : &empty.at(0)); }},
        {"ti::ShareableVector::at", CSYS_STATUS_OUT_OF_RANGE,
         [&](std::error_code* ec) { (void)(ec ? shared.at(1, *ec) : &shared.at(1)); }},
    };
    // Taken by copy because the table is const and namesWhat has to be switched on for each entry;
    // with it, what() must begin with the name, a colon and a space.
    for (ErrorCase c : cases) {
        c.namesWhat = true;
        expectBothForms(c);
        csys_test_reset();
    }
    EXPECT_EQ(owner.width(), 4) << "a refused size changes nothing";
}

// The cases of the ordering: a failure of the range read before or
// after an insert surfaces unchanged, never as another status or a null
// position.
TEST_F(LayerTest, InsertAndEraseReportTheRangeReadsFailure) {
    const ti::ConstView<std::uint8_t> view = View8::alloc(4, 4);
    // The count starts when the fault is armed: 1 hits the first range read of insert, 2 the
    // second, by which time the element may already be in the vector. Each round therefore builds
    // a new vector.
    for (const int nth : {1, 2}) {
        for (const bool coded : {false, true}) {
            SCOPED_TRACE(std::to_string(nth) + (coded ? " coded" : " throwing"));
            ti::Vector<cimg_image8Const> vec;
            vec.push_back(view);
            // Taken before the fault is armed, so that a range read made for the position itself
            // can't use up the count.
            const cimg_image8Const* pos = vec.cbegin();
            csys_test_failCall("cstd_vector__getBeginEndConst", nth, -12345);
            std::error_code ec;
            // Stays 0 if nothing is reported: a throwing form that returned normally would copy
            // the untouched ec, also 0, and miss the -12345 expected below.
            int32_t status = 0;
            try {
                const cimg_image8Const* at = coded ? vec.insert(pos, *view.c(), ec) : vec.insert(pos, *view.c());
                status = ec.value();
                EXPECT_EQ(at, nullptr);
            } catch (const ti::Error& e) {
                status = e.status();
            }
            csys_test_reset();
            EXPECT_EQ(status, -12345);
        }
    }
}

TEST_F(LayerTest, ADefaultTransformAndAMovedFromViewHoldTheIdentity) {
    const ti::Linear identity;
    const ti::Xform xform;
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(xform.linear()[i], identity[i]);
    View8 view = View8::alloc(4, 4);
    view.setImageFromClientXform(ti::Xform());
    EXPECT_EQ(ti::toLegacy(view).width(), 4) << "a default transform is a usable one";
    // The moved-from view is read again on purpose below, beside a default one. Element 2 of the
    // identity is 1.0, whereas a zeroed record would give 0.0.
    View8 moved = std::move(view);
    EXPECT_EQ(moved.width(), 4);
    const View8 fresh;
    const View8* const views[] = {&view, &fresh};
    for (const View8* v : views) {
        EXPECT_TRUE(v->getIsLinearXform());
        EXPECT_EQ(v->getLinearImageFromClientXform()[2], 1.0);
    }
    ti::Xform from(ti::Linear(cmath_xformLinear{{5, 0, 1, 0, 0, 1}}));
    const ti::Xform to = std::move(from);
    EXPECT_EQ(to.linear()[0], 5.0);
    EXPECT_EQ(from.linear()[0], 0.0) << "a moved-from transform is the identity";
}

TEST_F(LayerTest, WritableObjectsGoIntoReadOnlyVectors) {
    View8 view = View8::alloc(5, 3);
    const ti::Window<std::uint8_t> window = ti::Window<std::uint8_t>::of(view);
    ti::Vector<cimg_image8Const> views;
    views.push_back(view);
    // Starts as a failure, so the check after the call shows that success clears the code.
    std::error_code ec = ti::make_error_code(-1);
    views.push_back(view, ec);
    EXPECT_FALSE(ec);
    // The temporary is gone after this statement, so reading width 2 below shows that the vector
    // holds its own copy of the record; the 5 at index 1 shows that set leaves the neighbour
    // alone.
    views.set(0, View8::alloc(2, 2));
    EXPECT_EQ(views[0].width, 2);
    EXPECT_EQ(views[1].width, 5);
    ti::ShareableVector<cimg_window8Const> windows;
    windows.push_back(window);
    windows.set(0, window, ec);
    EXPECT_FALSE(ec);
    EXPECT_EQ(windows[0].firstPixel, window.c()->firstPixel);
}

TEST_F(LayerTest, AdoptionIsNamedAndFreesOnce) {
    const int64_t before = csys_test_liveBlocks();
    {
        ti::Image<csImage> made = ti::Image<csImage>::create(3, 3);
        // release() leaves raw without an owner until adopt() takes it. Were made still the owner,
        // its destructor and that of adopted would both free the same record.
        csImage* raw = made.release();
        const ti::Image<csImage> adopted = ti::Image<csImage>::adopt(raw);
        EXPECT_EQ(adopted.get(), raw);
        // Shows that the count does see the record, without which the equality after the scope
        // would prove nothing.
        EXPECT_GT(csys_test_liveBlocks(), before);
    }
    EXPECT_EQ(csys_test_liveBlocks(), before);
}

}  // namespace
}  // namespace cxx_test
