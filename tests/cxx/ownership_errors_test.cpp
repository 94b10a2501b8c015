// Ownership of the C++ layer's views, transforms and legacy owners: copies,
// moves, self-assignment and failures thrown midway through the stand-ins'
// fault injection leave the live counts where they started (the fixture);
// and every kind of failure the C calls return, in both reporting forms.
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <utility>

#include "tests/cxx/cxx_support.hpp"

namespace cxx_test {
namespace {

using View8 = ti::View<std::uint8_t>;

// The object itself, out of the compiler's sight of a self-assignment.
template <class T>
T& itself(T& object) {
    return object;
}

// Reads the use count from the root handle inside the view, so it works for View and ConstView
// alike. A failed query is reported and leaves the count at 0.
template <class View>
int64_t uses(const View& view) {
    int64_t count = 0;
    EXPECT_EQ(cstd_ptrhConst_getUseCount(&view.c()->root, &count), 0);
    return count;
}

TEST_F(LayerTest, CopiesMovesAndSelfAssignmentShareTheBlockOnce) {
    const int64_t before = csys_test_liveShared();
    {
        // The block limits the views' lifetimes: their destructors must have run before the live
        // count is compared with the baseline.
        View8 a = View8::alloc(8, 8);
        EXPECT_GT(csys_test_liveShared(), before);
        View8 b = a;
        EXPECT_EQ(uses(a), 2);
        // A move hands b's use over to c without adding one, so the count stays at 2.
        View8 c = std::move(b);
        EXPECT_EQ(uses(a), 2);
        EXPECT_EQ(b.c()->root.object, nullptr) << "a moved-from view holds nothing";
        // Self-assignment must not drop the use that c holds; a release before the matching
        // acquire could free the block or leave the count wrong.
        c = itself(c);
        c = std::move(itself(c));
        EXPECT_EQ(uses(a), 2);
        ti::ConstView<std::uint8_t> d = a;
        EXPECT_EQ(uses(a), 3);
        View8 e;
        e = a;
        EXPECT_EQ(uses(a), 4);
        // Assigning a new block gives up e's use of the old one, so the count falls from 4 to 3.
        e = View8::alloc(2, 2);
        EXPECT_EQ(uses(a), 3);
        // The move also works from a mutable to a const view. The three uses now belong to a, d
        // and f.
        ti::ConstView<std::uint8_t> f = std::move(c);
        EXPECT_EQ(uses(a), 3);
    }
    EXPECT_EQ(csys_test_liveShared(), before);
}

TEST_F(LayerTest, TransformHandlesShareAndRelease) {
    const int64_t before = csys_test_liveShared();
    {
        ti::Xform a(ti::Linear(cmath_xformLinear{{1, 2, 1, 0, 0, 1}}));
        ti::Xform b = a;
        ti::Xform c;
        c = b;
        c = itself(c);
        ti::Xform d = std::move(b);
        // d already holds the transform taken from b, so this assignment has to release that use
        // before or while taking a's. Afterwards c and d still read the same transform.
        d = std::move(a);
        EXPECT_DOUBLE_EQ(d.linear()[1], 2.0);
        EXPECT_DOUBLE_EQ(c.linear()[0], 1.0);
    }
    EXPECT_EQ(csys_test_liveShared(), before);
}

// Each step fails at its first call of the named operation; the throwing
// form throws ti::Error with that status, and nothing leaks.
struct FaultCase {
    const char* operation;
    // Runs the whole sequence, so objects built before the failing call must be released by the
    // unwinding.
    std::function<void()> step;
};

TEST_F(LayerTest, FailuresMidwayLeakNothing) {
    const FaultCase cases[] = {
        {"cimg_image_constructAlloc", [] { View8 a = View8::alloc(4, 4); }},
        {"cimg_imageConst_constructCopy",
         [] {
             View8 a = View8::alloc(4, 4);
             View8 b = a;
         }},
        {"cimg_imageConst_assign",
         [] {
             // Both views are live when the assignment fails, so two blocks have to be released on
             // the way out.
             View8 a = View8::alloc(4, 4);
             View8 b = View8::alloc(2, 2);
             b = a;
         }},
        {"cimg_imageConst_constructUnbound", [] { View8 a; }},
        {"cstd_ptrhConst_constructCopy",
         [] {
             View8 a = View8::alloc(4, 4);
             ti::Xform x = a.getImageFromClientXform();
             ti::Xform y = x;
         }},
        {"csys_memory_allocCacheAligned64_internal", [] { ti::Image<csImage>::create(8, 8); }},
    };
    for (const FaultCase& c : cases) {
        // Arms the first call of the operation to return -77, a status the handler below expects
        // back unchanged for the operations other than the allocation.
        csys_test_failCall(c.operation, 1, -77);
        try {
            c.step();
            ADD_FAILURE() << c.operation << ": no failure";
        } catch (const ti::Error& e) {
            // A failed allocation in the legacy create surfaces as CSYS_STATUS_NO_MEMORY and not
            // as the injected -77. The std::string makes == compare the characters, where two char
            // pointers would compare addresses.
            EXPECT_EQ(e.status(), c.operation == std::string("csys_memory_allocCacheAligned64_internal")
                                      ? CSYS_STATUS_NO_MEMORY
                                      : -77)
                << c.operation;
        }
        // Clears the injected fault so that it cannot reach the next case.
        csys_test_reset();
    }
}

TEST_F(LayerTest, LegacyOwnersFreeOnceAndMove) {
    const int64_t before = csys_test_liveBlocks();
    {
        ti::Image<csImage> a = ti::Image<csImage>::create(8, 4);
        ti::Image<csImage> b = std::move(a);
        EXPECT_FALSE(a.holds());
        // A move onto itself must leave b holding its record, because copyOf reads from it next.
        b = std::move(itself(b));
        EXPECT_TRUE(b.holds());
        ti::Image<csImage> c = ti::Image<csImage>::copyOf(b);
        // The assignment frees the record copied from b; the live block count at the end would
        // show it if it stayed.
        c = ti::Image<csImage>::create(2, 2);
        c.setSize(5, 5);
        EXPECT_EQ(c.width(), 5);
        // After release the owner no longer frees the record, so the caller has to, exactly once.
        csImage* released = c.release();
        csImageFree(released);
    }
    EXPECT_EQ(csys_test_liveBlocks(), before);
}

// Gives a step one signature for both reporting forms: a null pointer selects the throwing call,
// any other pointer the call that fills the error code.
template <class F>
std::function<void(std::error_code*)> both(F f) {
    return [f](std::error_code* ec) { f(ec); };
}

TEST_F(LayerTest, EveryKindOfFailureInBothForms) {
    View8 view = View8::alloc(8, 8);
    View8 unbound;
    // The last four numbers are the matrix 1, 2, 2, 4, whose determinant 1 * 4 - 2 * 2 is 0, so it
    // has no inverse.
    const ti::Linear singular(cmath_xformLinear{{1, 1, 1, 2, 2, 4}});
    const double perspective[9] = {1, 0, 0, 0, 1, 0, 0.01, 0, 1};
    ti::Xform nonLinear;
    // The default constructor already built a handle in this storage. It is destructed first,
    // because constructing over it would lose what it holds; the destructor of nonLinear later
    // releases the perspective transform.
    ASSERT_EQ(cmath_xformPtrhConst_destruct(nonLinear.c()), 0) << "raw storage for the C constructor";
    ASSERT_EQ(cmath_xformPtrhConst_constructPerspective(nonLinear.c(), perspective), 0);
    ti::ConstWindow<std::uint8_t> noPixels;
    // The steps capture the objects above by reference, so the array must be used while they are
    // alive.
    const ErrorCase cases[] = {
        {"negative width", STATUS_BAD_ARGUMENT, both([&](std::error_code* ec) {
             ec ? (void)view.window(0, 0, -1, 1, *ec) : (void)view.window(0, 0, -1, 1);
         })},
        {"unbound view", STATUS_UNBOUND, both([&](std::error_code* ec) {
             ec ? (void)unbound.window(0, 0, 1, 1, *ec) : (void)unbound.window(0, 0, 1, 1);
         })},
        {"window record without pixels", STATUS_UNBOUND, both([&](std::error_code* ec) {
             ec ? (void)noPixels.window(0, 0, 1, 1, *ec) : (void)noPixels.window(0, 0, 1, 1);
         })},
        {"entire window of an unbound view", CIMG_STATUS_UNBOUND, both([&](std::error_code* ec) {
             // The same unbound view gives CIMG_STATUS_UNBOUND here but STATUS_UNBOUND from
             // window, so the two codes must not be swapped.
             ec ? (void)unbound.getWindowEntire(*ec) : (void)unbound.getWindowEntire();
         })},
        {"bad size", CIMG_STATUS_BAD_ARGUMENT,
         both([&](std::error_code* ec) { ec ? (void)View8::alloc(-1, 2, *ec) : (void)View8::alloc(-1, 2); })},
        {"singular transform", CMATH_STATUS_SINGULAR, both([&](std::error_code* ec) {
             ec ? (void)view.setLinearClientFromImageXform(singular, *ec)
                : view.setLinearClientFromImageXform(singular);
         })},
        {"no linear form", CMATH_STATUS_NOT_LINEAR,
         both([&](std::error_code* ec) { ec ? (void)nonLinear.linear(*ec) : (void)nonLinear.linear(); })},
        {"empty transform handle", CMATH_STATUS_BAD_ARGUMENT, both([&](std::error_code* ec) {
             // a handle whose construction failed is empty
             csys_test_failCall("cmath_xformPtrhConst_construct", 1, CMATH_STATUS_NO_MEMORY);
             std::error_code failed;
             // This constructor reports into failed and leaves the handle empty instead of
             // throwing. The expected status comes from the linear call that follows, not from the
             // injected CMATH_STATUS_NO_MEMORY.
             const ti::Xform empty(failed);
             ec ? (void)empty.linear(*ec) : (void)empty.linear();
         })},
        {"no memory (system)", CSYS_STATUS_NO_MEMORY, both([&](std::error_code* ec) {
             // The fault is armed inside the step, so a run in either form meets its own failing
             // call.
             csys_test_failCall("csys_memory_allocCacheAligned64_internal", 1, CSYS_STATUS_NO_MEMORY);
             ec ? (void)ti::Image<csImage>::create(4, 4, *ec) : (void)ti::Image<csImage>::create(4, 4);
         })},
        {"no memory (image core)", CIMG_STATUS_NO_MEMORY, both([&](std::error_code* ec) {
             csys_test_failCall("cimg_image_constructAlloc", 1, CIMG_STATUS_NO_MEMORY);
             ec ? (void)View8::alloc(4, 4, *ec) : (void)View8::alloc(4, 4);
         })},
        {"rectangle failure (standard types)", CSTD_STATUS_BAD_ARGUMENT, both([&](std::error_code* ec) {
             // The view is bound and the rectangle fits its 8 by 8 pixels, so the injected fault
             // is what makes the call fail.
             csys_test_failCall("cstd_rect32_init", 1, CSTD_STATUS_BAD_ARGUMENT);
             ec ? (void)view.window(0, 0, 1, 1, *ec) : (void)view.window(0, 0, 1, 1);
         })},
        {"bridge failure", CIMG_STATUS_NO_MEMORY, both([&](std::error_code* ec) {
             csys_test_failCall("cimg_windowConst_init", 1, CIMG_STATUS_NO_MEMORY);
             ec ? (void)ti::toLegacy(view, *ec) : (void)ti::toLegacy(view);
         })},
    };
    for (const ErrorCase& c : cases) expectBothForms(c);
}

TEST(Statuses, CategoryAndSuccess) {
    EXPECT_STREQ(ti::category().name(), "typedimage");
    EXPECT_FALSE(ti::make_error_code(0));
    // Positive statuses count as success just like 0; a negative one such as -5 below makes an
    // error.
    EXPECT_FALSE(ti::make_error_code(3));
    EXPECT_EQ(ti::make_error_code(STATUS_UNBOUND).message(), ti_statusText(STATUS_UNBOUND));
    std::error_code ec = ti::make_error_code(-5);
    EXPECT_TRUE(ti::detail::check(4, ec));
    EXPECT_FALSE(ec) << "success clears the code";
    // The throwing form returns a successful status unchanged, so a positive result stays
    // available to the caller.
    EXPECT_EQ(ti::detail::check(4, "x"), 4);
}

}  // namespace
}  // namespace cxx_test
