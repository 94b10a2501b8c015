// Client/image transforms of image views: shared handles in both
// directions, linear values, identities, copying between views and the
// failures of the math library.
#include <cmath>
#include <cstring>

#include "tests/views/view_test_support.hpp"

namespace views_test {
namespace {

using TransformsTest = ti_test::StandInTest;

// Translation (3, -2), matrix 2 1 / 0 4: invertible, not its own inverse.
const cmath_xformLinear kM{{3, -2, 2, 1, 0, 4}};
// Translation (-1, 5), matrix 0.5 0 / 0 2. Its inverse is {2, -2.5, 2, 0, 0, 0.5}, so the two
// directions cannot be mistaken for each other.
const cmath_xformLinear kN{{-1, 5, 0.5, 0, 0, 2}};
// The matrix 1 2 / 2 4 has determinant 1 * 4 - 2 * 2 = 0, so it has no inverse.
const cmath_xformLinear kSingular{{1, 1, 1, 2, 2, 4}};

// Takes the expected inverse from the math library itself, so the tests check which direction a
// view stores, not the arithmetic. It adds to the call count of cmath_xformLinear_getInverse,
// which matters to a test that checks that count.
cmath_xformLinear inverseOf(const cmath_xformLinear& m) {
    cmath_xformLinear out{};
    EXPECT_EQ(cmath_xformLinear_getInverse(&m, &out), 0);
    return out;
}

TEST_F(TransformsTest, SetThenGetSharesTheObject) {
    OwnedView view(Alloc{4, 4, 4, 1});
    OwnedXform h(kM);
    ASSERT_EQ(cimg_imageConst_setImageFromClientXform(view.get(), h.get()), 0);
    // The same object address means the handle was shared; an equal copy would not pass.
    EXPECT_EQ(objectOf(view->imageFromClient), objectOf(*h.get()));
    OwnedXform out;
    ASSERT_EQ(cimg_imageConst_getImageFromClientXform(view.get(), out.get()), 0);
    EXPECT_EQ(objectOf(*out.get()), objectOf(*h.get()));
    int64_t uses = 0;
    ASSERT_EQ(cstd_ptrhConst_getUseCount(&h.get()->handle, &uses), 0);
    EXPECT_EQ(uses, 3);  // h, the view and out
}

TEST_F(TransformsTest, ClientFromImageIsStoredAsTheInverse) {
    OwnedView view(Alloc{4, 4, 4, 1});
    OwnedXform h(kM);
    ASSERT_EQ(cimg_image_setClientFromImageXform(view.writable(), h.get()), 0);
    // The view must hold a new object, as the caller's handle still stands for the other
    // direction.
    EXPECT_NE(objectOf(view->imageFromClient), objectOf(*h.get()));
    EXPECT_TRUE(nearlyEqual(linearOf(view->imageFromClient), inverseOf(kM)));

    OwnedXform forward;
    ASSERT_EQ(cimg_imageConst_getImageFromClientXform(view.get(), forward.get()), 0);
    EXPECT_EQ(objectOf(*forward.get()), objectOf(view->imageFromClient));

    OwnedXform back;
    // This getter inverts the stored inverse, which yields a third object. Its value is kM again
    // only up to rounding, hence nearlyEqual.
    ASSERT_EQ(cimg_imageConst_getClientFromImageXform(view.get(), back.get()), 0);
    EXPECT_NE(objectOf(*back.get()), objectOf(*h.get()));
    EXPECT_NE(objectOf(*back.get()), objectOf(view->imageFromClient));
    EXPECT_TRUE(nearlyEqual(linearOf(*back.get()), kM));
}

TEST_F(TransformsTest, IdentityOperationsGiveALinearIdentity) {
    using Set = ti_status (*)(cimg_imageConst*);
    // Both directions go through the same checks, since the inverse of the identity is the
    // identity.
    for (const Set set : {Set{cimg_imageConst_setImageFromClientXformIdentity},
                          Set{cimg_imageConst_setClientFromImageXformIdentity}}) {
        OwnedView view(Alloc{4, 4, 4, 1});
        // Starts from kM, so that an operation that left the view alone would not pass as an
        // identity.
        ASSERT_EQ(cimg_imageConst_setLinearImageFromClientXform(view.get(), &kM), 0);
        const void* previous = objectOf(view->imageFromClient);
        ASSERT_EQ(set(view.get()), 0);
        EXPECT_NE(objectOf(view->imageFromClient), previous);
        int32_t isLinear = 77;
        ASSERT_EQ(cimg_imageConst_getIsLinearXform(view.get(), &isLinear), 0);
        EXPECT_EQ(isLinear, 1);
        cmath_xformLinear forward{}, backward{};
        ASSERT_EQ(cimg_imageConst_getLinearImageFromClientXform(view.get(), &forward), 0);
        ASSERT_EQ(cimg_imageConst_getLinearClientFromImageXform(view.get(), &backward), 0);
        EXPECT_TRUE(nearlyEqual(forward, identityLinear()));
        EXPECT_TRUE(nearlyEqual(backward, identityLinear()));
    }
}

TEST_F(TransformsTest, CopyXformsSharesTheObjectNotTheSlot) {
    OwnedView a(Alloc{4, 4, 4, 1});
    // b has no pixels bound: copying transforms needs only the transform handle of the source.
    OwnedView b(Unbound{});
    OwnedXform hb(kN);
    OwnedXform h(kM);
    ASSERT_EQ(cimg_imageConst_setImageFromClientXform(b.get(), hb.get()), 0);
    ASSERT_EQ(cimg_imageConst_copyXforms(a.get(), b.get()), 0);
    EXPECT_EQ(objectOf(a->imageFromClient), objectOf(*hb.get()));
    // Gives b another handle after the copy. The object that a and hb share is not modified by
    // this, so a keeps kN while b moves on to kM.
    ASSERT_EQ(cimg_image_setImageFromClientXform(b.writable(), h.get()), 0);
    EXPECT_EQ(objectOf(a->imageFromClient), objectOf(*hb.get()));
    EXPECT_EQ(objectOf(b->imageFromClient), objectOf(*h.get()));
}

TEST_F(TransformsTest, LinearRoundTrips) {
    OwnedView view(Alloc{4, 4, 4, 1});
    cmath_xformLinear out{};
    ASSERT_EQ(cimg_imageConst_setLinearImageFromClientXform(view.get(), &kM), 0);
    ASSERT_EQ(cimg_imageConst_getLinearImageFromClientXform(view.get(), &out), 0);
    EXPECT_TRUE(nearlyEqual(out, kM));
    ASSERT_EQ(cimg_imageConst_getLinearClientFromImageXform(view.get(), &out), 0);
    EXPECT_TRUE(nearlyEqual(out, inverseOf(kM)));

    // Now the inverse is what gets stored, so reading image from client must give the inverse of
    // kN, and reading client from image inverts it back to kN.
    ASSERT_EQ(cimg_image_setLinearClientFromImageXform(view.writable(), &kN), 0);
    ASSERT_EQ(cimg_imageConst_getLinearImageFromClientXform(view.get(), &out), 0);
    EXPECT_TRUE(nearlyEqual(out, inverseOf(kN)));
    ASSERT_EQ(cimg_imageConst_getLinearClientFromImageXform(view.get(), &out), 0);
    EXPECT_TRUE(nearlyEqual(out, kN));
}

TEST_F(TransformsTest, SingularClientFromImageKeepsThePreviousTransform) {
    OwnedView view(Alloc{4, 4, 4, 1});
    ASSERT_EQ(cimg_imageConst_setLinearImageFromClientXform(view.get(), &kM), 0);
    const void* previous = objectOf(view->imageFromClient);
    OwnedXform singular(kSingular);
    // Drops the destruct made while kM was set. After this the first failing call uses one
    // temporary and the linear one two, a handle for the given value and one for the inverse,
    // which makes the 3 destructs expected below.
    csys_test_reset();
    EXPECT_EQ(cimg_imageConst_setClientFromImageXform(view.get(), singular.get()), CMATH_STATUS_SINGULAR);
    EXPECT_EQ(objectOf(view->imageFromClient), previous);
    EXPECT_EQ(cimg_imageConst_setLinearClientFromImageXform(view.get(), &kSingular), CMATH_STATUS_SINGULAR);
    EXPECT_EQ(objectOf(view->imageFromClient), previous);
    // Every temporary was released (the fixture checks the shared count).
    EXPECT_EQ(csys_test_callCount("cmath_xformPtrhConst_destruct"), 3);
}

TEST_F(TransformsTest, SingularImageFromClientFailsTheInverseGetters) {
    OwnedView view(Alloc{4, 4, 4, 1});
    // Setting a singular transform succeeds, because nothing is inverted at this point. The
    // failure shows up only when the other direction is asked for.
    ASSERT_EQ(cimg_imageConst_setLinearImageFromClientXform(view.get(), &kSingular), 0);
    OwnedXform out;
    const void* before = objectOf(*out.get());
    EXPECT_EQ(cimg_imageConst_getClientFromImageXform(view.get(), out.get()), CMATH_STATUS_SINGULAR);
    EXPECT_EQ(objectOf(*out.get()), before);
    cmath_xformLinear linear{{9, 9, 9, 9, 9, 9}};
    EXPECT_EQ(cimg_imageConst_getLinearClientFromImageXform(view.get(), &linear), CMATH_STATUS_SINGULAR);
    // The output still holds its filler, so nothing was written before the inversion failed.
    EXPECT_EQ(linear.d[0], 9);
}

TEST_F(TransformsTest, NonLinearTransformIsReportedAndNotLinearised) {
    OwnedView view(Alloc{4, 4, 4, 1});
    // The 0.5 in the last row makes the divisor depend on x (0.5 * x + 1), which a translation and
    // a 2 x 2 matrix cannot express.
    const double perspective[9] = {1, 0, 0, 0, 1, 0, 0.5, 0, 1};
    OwnedXform h(perspective);
    ASSERT_EQ(cimg_imageConst_setImageFromClientXform(view.get(), h.get()), 0);
    int32_t isLinear = 77;
    ASSERT_EQ(cimg_image_getIsLinearXform(view.writable(), &isLinear), 0);
    EXPECT_EQ(isLinear, 0);
    cmath_xformLinear out{{9, 9, 9, 9, 9, 9}};
    EXPECT_EQ(cimg_imageConst_getLinearImageFromClientXform(view.get(), &out), CMATH_STATUS_NOT_LINEAR);
    EXPECT_EQ(cimg_imageConst_getLinearClientFromImageXform(view.get(), &out), CMATH_STATUS_NOT_LINEAR);
    EXPECT_EQ(out.d[0], 9);
    // Reading the linear value fails first, so the inversion is never tried. The count runs from
    // the start of the test, so a call to inverseOf above would break this check.
    EXPECT_EQ(csys_test_callCount("cmath_xformLinear_getInverse"), 0);
    // The getIsLinear answer pointer is passed on as given.
    EXPECT_EQ(cimg_imageConst_getIsLinearXform(view.get(), nullptr), CMATH_STATUS_BAD_ARGUMENT);
}

// A handle made by construct holds the identity; filled from a view, it maps
// client points to image points, and the inverse's handle maps them back.
TEST_F(TransformsTest, HandlesFromAViewMapPoints) {
    OwnedView view(Alloc{4, 4, 4, 1});
    const cmath_xformLinear shift{{597, 400, 1, 0, 0, 1}};
    ASSERT_EQ(cimg_imageConst_setLinearImageFromClientXform(view.get(), &shift), 0);
    OwnedXform h;
    double x = 0, y = 0;
    ASSERT_EQ(cmath_xformPtrhConst_map(h.get(), 3, 4, &x, &y), 0);
    // Exact comparison is fine in this test: the values are small whole numbers, which a double
    // holds exactly.
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    ASSERT_EQ(cimg_imageConst_getImageFromClientXform(view.get(), h.get()), 0);
    ASSERT_EQ(cmath_xformPtrhConst_map(h.get(), 3, 4, &x, &y), 0);
    // 3 + 597 = 600 and 4 + 400 = 404.
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 404);
    // Refills the same handle, which lets go of the view's transform and takes the inverse.
    // Mapping (600, 404) then leads back to (3, 4).
    ASSERT_EQ(cimg_imageConst_getClientFromImageXform(view.get(), h.get()), 0);
    ASSERT_EQ(cmath_xformPtrhConst_map(h.get(), 600, 404, &x, &y), 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

// The inverse of a translation comes back with negative zeros: equal to the
// expected value element by element, though not byte for byte.
TEST_F(TransformsTest, InverseZerosAreNegativeAndCompareEqual) {
    OwnedView view(Alloc{4, 4, 4, 1});
    const cmath_xformLinear shift{{597, 400, 1, 0, 0, 1}};
    const cmath_xformLinear expected{{-597, -400, 1, 0, 0, 1}};
    ASSERT_EQ(cimg_imageConst_setLinearImageFromClientXform(view.get(), &shift), 0);
    cmath_xformLinear inverse{};
    ASSERT_EQ(cimg_imageConst_getLinearClientFromImageXform(view.get(), &inverse), 0);
    for (int i = 0; i < 6; ++i) {
        // Plain equality holds for the zeros because -0.0 == 0.0.
        EXPECT_EQ(inverse.d[i], expected.d[i]) << i;
    }
    EXPECT_TRUE(std::signbit(inverse.d[3]));
    EXPECT_TRUE(std::signbit(inverse.d[4]));
    // The sign bits of d[3] and d[4] are enough to make the bytes differ, so transforms must be
    // compared by value and not with memcmp.
    EXPECT_NE(std::memcmp(&inverse, &expected, sizeof inverse), 0);
}

}  // namespace
}  // namespace views_test
