// The element method tables on their own: what each slot builds, and that
// the inner-vector slots hand their elements to the engine unchanged.
#include <gtest/gtest.h>

#include "support/fixture.hpp"
#include "vector_test_support.hpp"

namespace {

using ti_test::BoundView;
using ElementTables = ti_test::StandInTest;

// The view is filled with 0x5A first, so an unbound state can only come from the slot and not from
// memory that happened to be zero.
TEST_F(ElementTables, ImageConstructSlotYieldsAnUnboundView) {
    cimg_image16 view;
    std::memset(&view, 0x5A, sizeof view);
    ASSERT_EQ(TI_ELEMENT_TABLE(cimg_image16)->construct(&view), 0);
    EXPECT_EQ(csys_test_callCount("cimg_image16_constructUnbound"), 1);
    // The writable and the read-only view types have separate operations. This count catches a
    // table row that was wired to the read-only one.
    EXPECT_EQ(csys_test_callCount("cimg_image16Const_constructUnbound"), 0);
    int32_t bound = -1;
    // The bound state is asked of an untyped view, filled by a byte copy. That copy owns nothing,
    // so only the original view is ended below.
    cimg_imageConst untyped;
    std::memcpy(&untyped, &view, sizeof untyped);
    ASSERT_EQ(cimg_imageConst_getIsBound(&untyped, &bound), 0);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(TI_ELEMENT_TABLE(cimg_image16)->destruct(&view), 0);
    EXPECT_EQ(csys_test_callCount("cimg_image16_destruct"), 1);
}

// An unbound record has no extent and no pixel pointer but still knows its pixel size, 2 bytes for
// this type. The 0x5A fill proves that the slot wrote each of the fields checked.
TEST_F(ElementTables, WindowConstructSlotYieldsAnUnboundRecord) {
    cimg_window16 window;
    std::memset(&window, 0x5A, sizeof window);
    ASSERT_EQ(TI_ELEMENT_TABLE(cimg_window16)->construct(&window), 0);
    EXPECT_EQ(csys_test_callCount("cimg_window16_initUnbound"), 1);
    EXPECT_EQ(window.width, 0);
    EXPECT_EQ(window.rootWidth, 0);
    EXPECT_EQ(window.firstPixel, nullptr);
    EXPECT_EQ(window.pixelSize, 2);
}

// The slot receives only a destination, so it has to supply the inner element size and table
// itself. The test follows one view through such a vector to show that the table it supplied is
// the one used.
TEST_F(ElementTables, InnerConstructSlotYieldsAnEmptyVectorOfReadOnly8BitViews) {
    cstd_vector_cimg_image8Const inner;
    std::memset(&inner, 0x5A, sizeof inner);
    ASSERT_EQ(TI_ELEMENT_TABLE(vector_cimg_image8Const)->construct(&inner), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtable"), 1);
    EXPECT_EQ(inner.engine_.vtable_, TI_ELEMENT_TABLE(cimg_image8Const));
    int32_t elementSize = 0;
    int32_t size = -1;
    // The engine is asked directly, without the typed readers, so these values are what the slot
    // really handed over: elements of 64 bytes and none of them present.
    EXPECT_EQ(cstd_vector__getElementSize(&inner.engine_, &elementSize), 0);
    EXPECT_EQ(cstd_vector__getSize32(&inner.engine_, &size), 0);
    EXPECT_EQ(elementSize, 64);
    EXPECT_EQ(size, 0);

    // Views put into it are copied and ended by the cimg_image8Const table.
    BoundView<cimg_image8Const> view;
    ASSERT_EQ(view.status(), 0);
    // The push goes to the engine without any type information, so the copy can only be made
    // through the table stored by the slot. The root's use count rises from 1 to 2.
    ASSERT_EQ(cstd_vector__pushBack(&inner.engine_, view.get()), 0);
    EXPECT_EQ(csys_test_callCount("cimg_image8Const_constructCopy"), 1);
    EXPECT_EQ(csys_test_callCount("cimg_image8_constructCopy"), 0);
    EXPECT_EQ(ti_test::useCount(view.root()), 2);
    // Ending the inner vector is one engine call, which in turn ends the one stored view and
    // brings the use count back to 1.
    ASSERT_EQ(TI_ELEMENT_TABLE(vector_cimg_image8Const)->destruct(&inner), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 1);
    EXPECT_EQ(csys_test_callCount("cimg_image8Const_destruct"), 1);
    EXPECT_EQ(ti_test::useCount(view.root()), 1);
}

// Source and destination have the same type, so the compiler would not notice them being swapped.
// The use counts do: the view itself is one use and the two pushes make three.
TEST_F(ElementTables, InnerCopySlotPassesDestinationThenSource) {
    BoundView<cimg_image8Const> view;
    ASSERT_EQ(view.status(), 0);
    cstd_vector_cimg_image8Const source;
    cstd_vector_cimg_image8Const destination;
    ASSERT_EQ(cstd_vector_cimg_image8Const_constructEmpty(&source), 0);
    ASSERT_EQ(cstd_vector_cimg_image8Const_pushBack(&source, view.get()), 0);
    ASSERT_EQ(cstd_vector_cimg_image8Const_pushBack(&source, view.get()), 0);

    const cstd_vectorVtable* table = TI_ELEMENT_TABLE(vector_cimg_image8Const);
    // The destination is still raw storage here, as constructCopy builds it. assign further down
    // needs it live.
    ASSERT_EQ(table->constructCopy(&destination, &source), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructCopy"), 1);
    int32_t size = 0;
    ASSERT_EQ(cstd_vector_cimg_image8Const_getSize(&destination, &size), 0);
    EXPECT_EQ(size, 2);
    // One use for the view, two for the source and two for the destination make 5.
    EXPECT_EQ(ti_test::useCount(view.root()), 5);

    // assign goes the same way: the empty source empties the destination.
    cstd_vector_cimg_image8Const empty;
    ASSERT_EQ(cstd_vector_cimg_image8Const_constructEmpty(&empty), 0);
    // Dropping the destination's two views brings the count from 5 to 3. Swapped arguments would
    // have filled empty and left the destination at size 2.
    ASSERT_EQ(table->assign(&destination, &empty), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__assign"), 1);
    ASSERT_EQ(cstd_vector_cimg_image8Const_getSize(&destination, &size), 0);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(ti_test::useCount(view.root()), 3);

    // The destination is empty but still live, so it is ended like the other two. Only the source
    // still holds views, and ending it takes the count from 3 to 1.
    EXPECT_EQ(table->destruct(&destination), 0);
    EXPECT_EQ(cstd_vector_cimg_image8Const_destruct(&empty), 0);
    EXPECT_EQ(cstd_vector_cimg_image8Const_destruct(&source), 0);
    EXPECT_EQ(ti_test::useCount(view.root()), 1);
}

// The slot hands on the engine's status as it is. A failed construct leaves nothing to end, which
// is why no destruct follows.
TEST_F(ElementTables, InnerConstructFailsOnlyWithTheEngine) {
    cstd_vector_cimg_image8Const inner;
    csys_test_failCall("cstd_vector__constructWithVtable", 1, -31);
    EXPECT_EQ(TI_ELEMENT_TABLE(vector_cimg_image8Const)->construct(&inner), -31);
}

}  // namespace
