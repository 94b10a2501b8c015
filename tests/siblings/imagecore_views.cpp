// Image core stand-in: views built, copied, assigned and destroyed share and
// release their root block and transform; whole-block windows; binding test.
#include <climits>

#include "imagecore_support.hpp"
#include "tests/support/fixture.hpp"

namespace {

using namespace imagecore_test;
using ViewTest = ti_test::StandInTest;

cimg_imageConst* asConst(cimg_image* view) { return reinterpret_cast<cimg_imageConst*>(view); }

// Says nothing about the transform, because the callers differ there: a live unbound view holds
// its own identity transform, while a destroyed one has null handles.
void expectEmpty(const cimg_imageConst& v) {
    EXPECT_EQ(v.width, 0);
    EXPECT_EQ(v.height, 0);
    EXPECT_EQ(v.x0, 0);
    EXPECT_EQ(v.y0, 0);
    EXPECT_EQ(v.rootX, 0);
    EXPECT_EQ(v.rootY, 0);
    EXPECT_EQ(v.root.object, nullptr);
    EXPECT_EQ(v.root.control, nullptr);
    EXPECT_EQ(v.coreTag_, 0);
}

TEST_F(ViewTest, UnboundViewHasEmptyRootAndOwnIdentity) {
    // Starting from a pattern proves that the constructor writes these fields itself and does not
    // rely on cleared storage.
    auto v = patterned<cimg_imageConst>();
    ASSERT_EQ(cimg_imageConst_constructUnbound(&v), 0);
    expectEmpty(v);
    EXPECT_EQ(sharedObject(v.root), nullptr);
    EXPECT_EQ(useCount(v.imageFromClient.handle), 1);
    EXPECT_TRUE(isIdentity(v.imageFromClient));
    int32_t bound = -1;
    ASSERT_EQ(cimg_imageConst_getIsBound(&v, &bound), 0);
    EXPECT_EQ(bound, 0);

    ASSERT_EQ(cimg_imageConst_destruct(&v), 0);
    expectEmpty(v);
    EXPECT_EQ(v.imageFromClient.handle.object, nullptr);
    EXPECT_EQ(v.imageFromClient.handle.control, nullptr);
}

TEST_F(ViewTest, CopySharesRootAndTransformAndKeepsFields) {
    cimg_image a;
    ASSERT_EQ(cimg_image_constructAlloc(&a, 8, 6, 10, 2), 0);
    // Values that differ from the whole-block ones, so a copy that rebuilt its fields from the
    // root would show 8 by 6 where 3 by 2 is expected.
    a.width = 3;
    a.height = 2;
    a.x0 = -7;
    a.y0 = 11;
    a.rootX = 4;
    a.rootY = 1;

    auto copy = patterned<cimg_imageConst>();
    ASSERT_EQ(cimg_imageConst_constructCopy(&copy, asConst(&a)), 0);
    EXPECT_EQ(copy.width, 3);
    EXPECT_EQ(copy.height, 2);
    EXPECT_EQ(copy.x0, -7);
    EXPECT_EQ(copy.y0, 11);
    EXPECT_EQ(copy.rootX, 4);
    EXPECT_EQ(copy.rootY, 1);
    EXPECT_EQ(copy.coreTag_, a.coreTag_);
    EXPECT_EQ(sharedObject(copy.root), sharedObject(a.root));
    EXPECT_EQ(sharedObject(copy.imageFromClient.handle), sharedObject(a.imageFromClient.handle));
    EXPECT_EQ(useCount(a.root), 2);
    EXPECT_EQ(useCount(a.imageFromClient.handle), 2);

    // The block outlives the view that made it.
    const int64_t blocks = csys_test_liveBlocks();
    ASSERT_EQ(cimg_imageConst_destruct(asConst(&a)), 0);
    EXPECT_EQ(csys_test_liveBlocks(), blocks);
    EXPECT_EQ(useCount(copy.root), 1);
    EXPECT_EQ(rootSize(copy.root), (std::pair<int32_t, int32_t>{8, 6}));
    ASSERT_EQ(cimg_imageConst_destruct(&copy), 0);
    // Only a drop is asserted, so the test does not depend on how many blocks one view takes.
    EXPECT_LT(csys_test_liveBlocks(), blocks);
}

TEST_F(ViewTest, AssignReleasesOldSharesAndTakesNew) {
    cimg_image a, b;
    ASSERT_EQ(cimg_image_constructAlloc(&a, 4, 4, 4, 1), 0);
    ASSERT_EQ(cimg_image_constructAlloc(&b, 2, 3, 5, 4), 0);
    b.x0 = 9;
    b.rootX = 1;
    b.width = 1;
    const int64_t shared = csys_test_liveShared();
    const int64_t blocks = csys_test_liveBlocks();

    ASSERT_EQ(cimg_imageConst_assign(asConst(&a), asConst(&b)), 0);
    EXPECT_EQ(csys_test_liveShared(), shared - 2);  // a's root and transform
    EXPECT_LT(csys_test_liveBlocks(), blocks);
    EXPECT_EQ(sharedObject(a.root), sharedObject(b.root));
    EXPECT_EQ(sharedObject(a.imageFromClient.handle), sharedObject(b.imageFromClient.handle));
    EXPECT_EQ(useCount(b.root), 2);
    EXPECT_EQ(useCount(b.imageFromClient.handle), 2);
    // The byte comparison also covers the handles and coreTag_, so a must now equal b in every
    // field.
    EXPECT_EQ(bytesOf(a), bytesOf(b));

    // Self-assignment changes nothing.
    const auto before = bytesOf(a);
    ASSERT_EQ(cimg_imageConst_assign(asConst(&a), asConst(&a)), 0);
    EXPECT_EQ(bytesOf(a), before);
    // Still the shares of a and b: assigning a view to itself must neither drop one nor add one.
    EXPECT_EQ(useCount(a.root), 2);

    // Assigning an unbound view unbinds the target and lets go of its share.
    cimg_imageConst unbound;
    ASSERT_EQ(cimg_imageConst_constructUnbound(&unbound), 0);
    ASSERT_EQ(cimg_imageConst_assign(asConst(&a), &unbound), 0);
    EXPECT_EQ(sharedObject(a.root), nullptr);
    EXPECT_EQ(useCount(b.root), 1);
    // An unbound view still has a transform, and the assignment shares it with the target, hence
    // two holders.
    EXPECT_EQ(useCount(unbound.imageFromClient.handle), 2);

    for (cimg_imageConst* v : {asConst(&a), asConst(&b), &unbound}) {
        ASSERT_EQ(cimg_imageConst_destruct(v), 0);
    }
}

TEST_F(ViewTest, NullRecordsAreBadArguments) {
    cimg_imageConst v;
    ASSERT_EQ(cimg_imageConst_constructUnbound(&v), 0);
    int32_t flag = 0;
    EXPECT_EQ(cimg_imageConst_constructUnbound(nullptr), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_imageConst_constructCopy(nullptr, &v), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_imageConst_assign(&v, nullptr), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_imageConst_destruct(nullptr), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_imageConst_setEntire(nullptr), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_imageConst_getIsBound(nullptr, &flag), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_imageConst_getIsBound(&v, nullptr), CIMG_STATUS_BAD_ARGUMENT);
    ASSERT_EQ(cimg_imageConst_destruct(&v), 0);
}

// The expected origin is where the block's first pixel lies in image coordinates: x0 - rootX and
// y0 - rootY. For the shifted case that is 10 - 2 = 8 and -4 - 1 = -5. The window's old width and
// height have no effect on the result.
struct EntireCase {
    int32_t x0, y0, rootX, rootY, width, height;
    int32_t expectX0, expectY0;
};

TEST_F(ViewTest, SetEntireCoversBlockAndKeepsImageOrigin) {
    const EntireCase cases[] = {
        {0, 0, 0, 0, 7, 5, 0, 0},                      // already whole
        {3, 2, 3, 2, 1, 1, 0, 0},                      // inner window, image = root coordinates
        {10, -4, 2, 1, 3, 2, 8, -5},                   // shifted image coordinates
        {-100, 50, 6, 4, 0, 0, -106, 46},              // empty window at the far corner
        {INT32_MIN + 6, 0, 6, 0, 1, 5, INT32_MIN, 0},  // origin at the int32 edge
    };
    for (const EntireCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "x0 " << c.x0 << " rootX " << c.rootX);
        cimg_image v;
        ASSERT_EQ(cimg_image_constructAlloc(&v, 7, 5, 9, 1), 0);
        // Written straight into the record, so even the empty window and the origin at the int32
        // edge can be set up without another operation. In the edge case INT32_MIN + 6 - 6 is
        // exactly INT32_MIN, which must still be accepted.
        v.x0 = c.x0;
        v.y0 = c.y0;
        v.rootX = c.rootX;
        v.rootY = c.rootY;
        v.width = c.width;
        v.height = c.height;
        ASSERT_EQ(cimg_imageConst_setEntire(asConst(&v)), 0);
        EXPECT_EQ(v.x0, c.expectX0);
        EXPECT_EQ(v.y0, c.expectY0);
        EXPECT_EQ(v.rootX, 0);
        EXPECT_EQ(v.rootY, 0);
        EXPECT_EQ(v.width, 7);
        EXPECT_EQ(v.height, 5);
        ASSERT_EQ(cimg_imageConst_destruct(asConst(&v)), 0);
    }
}

TEST_F(ViewTest, SetEntireFailsUnboundOrOutOfRangeAndLeavesView) {
    cimg_imageConst unbound;
    ASSERT_EQ(cimg_imageConst_constructUnbound(&unbound), 0);
    // A nonzero field makes it visible if the failing call resets the view.
    unbound.x0 = 3;
    auto before = bytesOf(unbound);
    EXPECT_EQ(cimg_imageConst_setEntire(&unbound), CIMG_STATUS_UNBOUND);
    EXPECT_EQ(bytesOf(unbound), before);

    // Fields out of step whose image origin lies beyond int32.
    cimg_image v;
    ASSERT_EQ(cimg_image_constructAlloc(&v, 2, 2, 2, 1), 0);
    // The origin would be INT32_MIN - 1, one below the range, so the call has to detect this and
    // not wrap around. It is the counterpart of the edge case accepted in the test above.
    v.x0 = INT32_MIN;
    v.rootX = 1;
    before = bytesOf(v);
    EXPECT_EQ(cimg_imageConst_setEntire(asConst(&v)), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(bytesOf(v), before);

    // A failed setEntire leaves both views holding their shares, so they are destroyed as usual.
    ASSERT_EQ(cimg_imageConst_destruct(&unbound), 0);
    ASSERT_EQ(cimg_imageConst_destruct(asConst(&v)), 0);
}

}  // namespace
