// Math stand-in: shared transform handles and linear transform values.
#include <cmath>
#include <cstdint>

#include "cmath/internal.h"
#include "support/fixture.hpp"

namespace {

// A transform handle released at the end of its scope.
struct Xform {
    // Value-initialized, so the destructor finds defined storage even when an ASSERT ends the test
    // before the handle is constructed.
    cmath_xformPtrhConst h{};
    Xform() = default;
    // A member-wise copy would hold the same pointers without adding a use, and two destructors
    // would then release one use.
    Xform(const Xform&) = delete;
    Xform& operator=(const Xform&) = delete;
    // EXPECT is used because the ASSERT macros return from the function, which GoogleTest does not
    // support in a destructor.
    ~Xform() { EXPECT_EQ(cmath_xformPtrhConst_destruct(&h), 0); }
};

// The translation comes first, then the x row, then the y row, matching the order in d. So
// linear(10, 20, 2, 3, 5, 7) takes (1, 100) to (2 + 300 + 10, 5 + 700 + 20) = (312, 725).
cmath_xformLinear linear(double tx, double ty, double a, double b, double c, double d) {
    return cmath_xformLinear{{tx, ty, a, b, c, d}};
}

// The tolerance is absolute and suits the small values in these tests; the streamed index tells
// which element differs.
void expectNear(const cmath_xformLinear& got, const cmath_xformLinear& want) {
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(got.d[i], want.d[i], 1e-12) << "d" << i;
    }
}

int64_t useCount(const cmath_xformPtrhConst& x) {
    // The status of the query is not checked. If the query fails without writing, the caller sees
    // -1, which matches no expected count.
    int64_t n = -1;
    cstd_ptrhConst_getUseCount(&x.handle, &n);
    return n;
}

// Shared by the round-trip tests: the origin, both unit points, a fractional point with mixed
// signs, and a large one where rounding errors grow.
const double kPoints[][2] = {{0, 0}, {1, 0}, {0, 1}, {-3.5, 7.25}, {1e3, -2e3}};

class XformTest : public ti_test::StandInTest {};

TEST_F(XformTest, ConstructGivesTheIdentity) {
    Xform x;
    ASSERT_EQ(cmath_xformPtrhConst_construct(&x.h), 0);
    // -1 is neither yes nor no, so an answer that was never written cannot pass.
    int32_t isLinear = -1;
    ASSERT_EQ(cmath_xformPtrhConst_getIsLinear(&x.h, &isLinear), 0);
    EXPECT_EQ(isLinear, 1);
    cmath_xformLinear out{};
    ASSERT_EQ(cmath_xformPtrhConst_getLinear(&x.h, nullptr, &out), 0);
    expectNear(out, linear(0, 0, 1, 0, 0, 1));
    double mx = 0, my = 0;
    ASSERT_EQ(cmath_xformPtrhConst_map(&x.h, 3.5, -2, &mx, &my), 0);
    EXPECT_EQ(mx, 3.5);
    EXPECT_EQ(my, -2);
}

TEST_F(XformTest, LinearMapsAsD2xPlusD3yPlusD0) {
    Xform x;
    const cmath_xformLinear l = linear(10, 20, 2, 3, 5, 7);
    ASSERT_EQ(cmath_xformPtrhConst_constructLinear(&x.h, &l), 0);
    double mx = 0, my = 0;
    ASSERT_EQ(cmath_xformPtrhConst_map(&x.h, 1, 100, &mx, &my), 0);
    // The unequal off-diagonal entries 3 and 5 expose a transposed matrix: x would then come out
    // as 2 + 500 + 10 = 512 instead of 312.
    EXPECT_EQ(mx, 2 * 1 + 3 * 100 + 10);
    EXPECT_EQ(my, 5 * 1 + 7 * 100 + 20);
    cmath_xformLinear out{};
    // A linear transform is the same everywhere, so asking at a point must give the same six
    // values that a null point would.
    const cmath_point2d at{4, 5};
    ASSERT_EQ(cmath_xformPtrhConst_getLinear(&x.h, &at, &out), 0);
    expectNear(out, l);
}

// Invertible transforms, each with its exact inverse.
const struct {
    const char* what;
    cmath_xformLinear forward;
    // The translation here is the inverse matrix applied to the forward translation and negated.
    // For "scale and shift", (3, 1) times (0.5, 0.25) gives (1.5, 0.25), stored as (-1.5, -0.25).
    cmath_xformLinear inverse;
} kInvertible[] = {
    {"identity", linear(0, 0, 1, 0, 0, 1), linear(0, 0, 1, 0, 0, 1)},
    {"translation", linear(3, -4, 1, 0, 0, 1), linear(-3, 4, 1, 0, 0, 1)},
    {"scale and shift", linear(3, 1, 2, 0, 0, 4), linear(-1.5, -0.25, 0.5, 0, 0, 0.25)},
    {"rotation by 90", linear(1, 2, 0, -1, 1, 0), linear(-2, 1, 0, 1, -1, 0)},
    {"shear", linear(0, 0, 1, 2, 0, 1), linear(0, 0, 1, -2, 0, 1)},
};

TEST_F(XformTest, InverseOfAHandleRoundTrips) {
    for (const auto& c : kInvertible) {
        SCOPED_TRACE(c.what);
        Xform x, inv;
        ASSERT_EQ(cmath_xformPtrhConst_constructLinear(&x.h, &c.forward), 0);
        // The inverse is put into an existing handle, replacing what it held, so the target has to
        // be constructed first.
        ASSERT_EQ(cmath_xformPtrhConst_construct(&inv.h), 0);
        ASSERT_EQ(cmath_xformPtrhConst_getInverseConst(&x.h, &inv.h), 0);
        cmath_xformLinear out{};
        ASSERT_EQ(cmath_xformPtrhConst_getLinear(&inv.h, nullptr, &out), 0);
        expectNear(out, c.inverse);
        for (const auto& p : kPoints) {
            double fx, fy, bx, by;
            ASSERT_EQ(cmath_xformPtrhConst_map(&x.h, p[0], p[1], &fx, &fy), 0);
            ASSERT_EQ(cmath_xformPtrhConst_map(&inv.h, fx, fy, &bx, &by), 0);
            // Looser than the 1e-12 used for the elements, because two mappings of coordinates as
            // large as 2000 add up more rounding.
            EXPECT_NEAR(bx, p[0], 1e-9);
            EXPECT_NEAR(by, p[1], 1e-9);
        }
    }
}

TEST_F(XformTest, InverseOfALinearValue) {
    for (const auto& c : kInvertible) {
        SCOPED_TRACE(c.what);
        cmath_xformLinear out{};
        ASSERT_EQ(cmath_xformLinear_getInverse(&c.forward, &out), 0);
        expectNear(out, c.inverse);
        cmath_xformLinear inPlace = c.forward;
        // Source and target are the same record. The inverse translation needs the old matrix and
        // the old translation, so writing any element before everything is read would spoil the
        // result.
        ASSERT_EQ(cmath_xformLinear_getInverse(&inPlace, &inPlace), 0);
        expectNear(inPlace, c.inverse);
    }
}

TEST_F(XformTest, InverseReplacesWhatTheTargetHeld) {
    // Live objects are counted against this baseline, so whatever existed before the test does not
    // matter.
    const int64_t live = csys_test_liveShared();
    Xform x, inv, other;
    const cmath_xformLinear l = linear(3, 1, 2, 0, 0, 4);
    ASSERT_EQ(cmath_xformPtrhConst_constructLinear(&x.h, &l), 0);
    ASSERT_EQ(cmath_xformPtrhConst_construct(&inv.h), 0);
    // The copy makes other and inv share one identity, which keeps it alive after inv moves on and
    // lets its use count be examined.
    ASSERT_EQ(cstd_ptrhConst_constructCopy(&other.h.handle, &inv.h.handle), 0);
    ASSERT_EQ(cmath_xformPtrhConst_getInverseConst(&x.h, &inv.h), 0);
    EXPECT_EQ(useCount(other.h), 1);  // the target let go of the shared identity
    EXPECT_EQ(useCount(inv.h), 1);
    // The three are the transform in x, the identity still held by other, and the new inverse in
    // inv.
    EXPECT_EQ(csys_test_liveShared(), live + 3);
    // A handle inverted into itself.
    ASSERT_EQ(cmath_xformPtrhConst_getInverseConst(&inv.h, &inv.h), 0);
    cmath_xformLinear out{};
    ASSERT_EQ(cmath_xformPtrhConst_getLinear(&inv.h, nullptr, &out), 0);
    // Inverting twice leads back to the start: scales 0.5 and 0.25 become 2 and 4, and the shift
    // (-1.5, -0.25) becomes (3, 1).
    expectNear(out, l);
    // The handle's former transform is released as the new one goes in. A leak would show as live
    // + 4.
    EXPECT_EQ(csys_test_liveShared(), live + 3);
}

// Row-major 3x3 matrices with their linearity.
const struct {
    const char* what;
    double m[9];
    // Judged by the last row as stored, not by the effect of the matrix. "homogeneous scale" maps
    // each point to itself, since 2x / 2 = x, but its last row is 0 0 2 and the answer is 0.
    int32_t isLinear;
} kPerspective[] = {
    {"last row 0 0 1", {2, 3, 10, 5, 7, 20, 0, 0, 1}, 1},
    {"x in the last row", {1, 0, 0, 0, 1, 0, 0.001, 0, 1}, 0},
    {"y in the last row", {1, 0, 0, 0, 1, 0, 0, -0.5, 1}, 0},
    {"homogeneous scale", {2, 0, 0, 0, 2, 0, 0, 0, 2}, 0},
};

TEST_F(XformTest, PerspectiveIsLinearOnlyWithLastRow001) {
    for (const auto& c : kPerspective) {
        SCOPED_TRACE(c.what);
        Xform x;
        ASSERT_EQ(cmath_xformPtrhConst_constructPerspective(&x.h, c.m), 0);
        int32_t isLinear = -1;
        ASSERT_EQ(cmath_xformPtrhConst_getIsLinear(&x.h, &isLinear), 0);
        EXPECT_EQ(isLinear, c.isLinear);
        // The 9s show in the non-linear branch that a refused request leaves the output as it was.
        cmath_xformLinear out = linear(9, 9, 9, 9, 9, 9);
        const int32_t status = cmath_xformPtrhConst_getLinear(&x.h, nullptr, &out);
        if (c.isLinear) {
            EXPECT_EQ(status, 0);
            // The matrix keeps the translation in its third column, while the linear record puts
            // it first. The first case, with 10 and 20 in that column, becomes linear(10, 20, 2,
            // 3, 5, 7).
            expectNear(out, linear(c.m[2], c.m[5], c.m[0], c.m[1], c.m[3], c.m[4]));
        } else {
            EXPECT_EQ(status, CMATH_STATUS_NOT_LINEAR);
            expectNear(out, linear(9, 9, 9, 9, 9, 9));
        }
    }
}

TEST_F(XformTest, PerspectiveMapsAndInvertsProjectively) {
    const double m[9] = {1, 0.5, 3, -0.25, 2, 1, 0.01, 0.02, 1};
    Xform x, inv;
    ASSERT_EQ(cmath_xformPtrhConst_constructPerspective(&x.h, m), 0);
    double mx, my;
    ASSERT_EQ(cmath_xformPtrhConst_map(&x.h, 10, 20, &mx, &my), 0);
    // The last row gives the divisor, here 0.1 + 0.4 + 1 = 1.5, so the image is (23 / 1.5, 38.5 /
    // 1.5).
    const double w = 0.01 * 10 + 0.02 * 20 + 1;
    EXPECT_DOUBLE_EQ(mx, (10 + 0.5 * 20 + 3) / w);
    EXPECT_DOUBLE_EQ(my, (-0.25 * 10 + 2 * 20 + 1) / w);
    ASSERT_EQ(cmath_xformPtrhConst_construct(&inv.h), 0);
    ASSERT_EQ(cmath_xformPtrhConst_getInverseConst(&x.h, &inv.h), 0);
    int32_t isLinear = -1;
    cmath_xformPtrhConst_getIsLinear(&inv.h, &isLinear);
    EXPECT_EQ(isLinear, 0);
    for (const auto& p : kPoints) {
        double fx, fy, bx, by;
        ASSERT_EQ(cmath_xformPtrhConst_map(&x.h, p[0], p[1], &fx, &fy), 0);
        ASSERT_EQ(cmath_xformPtrhConst_map(&inv.h, fx, fy, &bx, &by), 0);
        // The tolerance grows with the coordinate, from 1e-9 at 0 to about 1e-6 at 1000, because
        // dividing by w leaves an error relative to the size of the value.
        EXPECT_NEAR(bx, p[0], 1e-9 * (1 + std::fabs(p[0])));
        EXPECT_NEAR(by, p[1], 1e-9 * (1 + std::fabs(p[1])));
    }
    // A point on the vanishing line has no image.
    EXPECT_EQ(cmath_xformPtrhConst_map(&x.h, -100, 0, &mx, &my), CMATH_STATUS_SINGULAR);
}

TEST_F(XformTest, SingularTransformsLeaveTheTargetUnchanged) {
    // The 2x2 part has determinant 1 * 4 - 2 * 2 = 0, and the last row 0 0 1 makes this the linear
    // case.
    const double singularLinear[9] = {1, 2, 5, 2, 4, 6, 0, 0, 1};
    // The second row is twice the first, so the full 3x3 determinant is 0; the last row makes this
    // the perspective case.
    const double singularPerspective[9] = {1, 2, 3, 2, 4, 6, 0.5, 1, 7};
    for (const double* m : {singularLinear, singularPerspective}) {
        Xform x, target;
        ASSERT_EQ(cmath_xformPtrhConst_constructPerspective(&x.h, m), 0);
        ASSERT_EQ(cmath_xformPtrhConst_construct(&target.h), 0);
        // A plain copy of the two pointers that takes no use of its own. It serves for comparison
        // and must not be destructed, or the use held by target would be released twice.
        const cmath_xformPtrhConst before = target.h;
        EXPECT_EQ(cmath_xformPtrhConst_getInverseConst(&x.h, &target.h), CMATH_STATUS_SINGULAR);
        EXPECT_EQ(target.h.handle.object, before.handle.object);
        EXPECT_EQ(target.h.handle.control, before.handle.control);
        EXPECT_EQ(useCount(target.h), 1);
    }
    // Each has a zero determinant: an all-zero matrix, then 1 * 4 - 2 * 2, then 1e300 * 0. In the
    // last one the huge entry must not hide the zero beside it.
    const cmath_xformLinear singular[] = {linear(1, 2, 0, 0, 0, 0), linear(1, 2, 1, 2, 2, 4),
                                          linear(0, 0, 1e300, 0, 0, 1e-300 * 0)};
    for (const cmath_xformLinear& l : singular) {
        cmath_xformLinear target = linear(9, 8, 7, 6, 5, 4);
        EXPECT_EQ(cmath_xformLinear_getInverse(&l, &target), CMATH_STATUS_SINGULAR);
        expectNear(target, linear(9, 8, 7, 6, 5, 4));
    }
}

TEST_F(XformTest, AnEmptyHandleIsABadArgument) {
    Xform empty, target;
    // Empty is a valid state and not a missing argument: the queries refuse it, yet the destructor
    // of Xform still expects its release to return 0.
    cstd_ptrhConst_constructEmpty(&empty.h.handle);
    ASSERT_EQ(cmath_xformPtrhConst_construct(&target.h), 0);
    int32_t answer = -1;
    cmath_xformLinear out{};
    double mx, my;
    EXPECT_EQ(cmath_xformPtrhConst_getIsLinear(&empty.h, &answer), CMATH_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(cmath_xformPtrhConst_getLinear(&empty.h, nullptr, &out), CMATH_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cmath_xformPtrhConst_map(&empty.h, 0, 0, &mx, &my), CMATH_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cmath_xformPtrhConst_getInverseConst(&empty.h, &target.h), CMATH_STATUS_BAD_ARGUMENT);
    // The target keeps its own identity after the refused inversion, still with a single use.
    EXPECT_EQ(useCount(target.h), 1);
}

TEST_F(XformTest, HandlesShareTheirTransform) {
    Xform a, b;
    const cmath_xformLinear l = linear(1, 2, 3, 4, 5, 6);
    ASSERT_EQ(cmath_xformPtrhConst_constructLinear(&a.h, &l), 0);
    ASSERT_EQ(cmath_xformPtrhConst_construct(&b.h), 0);
    // Assignment drops the identity b held and adds a use to the transform of a, so both handles
    // then refer to one object.
    ASSERT_EQ(cstd_ptrhConst_assign(&b.h.handle, &a.h.handle), 0);
    EXPECT_EQ(useCount(a.h), 2);
    cmath_xformLinear out{};
    ASSERT_EQ(cmath_xformPtrhConst_getLinear(&b.h, nullptr, &out), 0);
    expectNear(out, l);
}

TEST_F(XformTest, ArmedFaultsReturnTheirStatus) {
    const cmath_xformLinear l = linear(1, 2, 3, 4, 5, 6);
    const double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int64_t live = csys_test_liveShared();
    // Constructors: the handle is left empty.
    const struct {
        const char* name;
        // One signature covers all three constructors, and each lambda ignores the arguments its
        // function has no use for. Without captures, the lambdas convert to plain function
        // pointers.
        int32_t (*call)(cmath_xformPtrhConst*, const cmath_xformLinear*, const double*);
    } constructors[] = {
        {"cmath_xformPtrhConst_construct", [](cmath_xformPtrhConst* h, const cmath_xformLinear*,
                                              const double*) { return cmath_xformPtrhConst_construct(h); }},
        {"cmath_xformPtrhConst_constructLinear",
         [](cmath_xformPtrhConst* h, const cmath_xformLinear* l, const double*) {
             return cmath_xformPtrhConst_constructLinear(h, l);
         }},
        {"cmath_xformPtrhConst_constructPerspective",
         [](cmath_xformPtrhConst* h, const cmath_xformLinear*, const double* m) {
             return cmath_xformPtrhConst_constructPerspective(h, m);
         }},
    };
    for (const auto& c : constructors) {
        SCOPED_TRACE(c.name);
        // A bare handle and not an Xform, so no destructor touches it. The failed constructor must
        // leave nothing to release.
        cmath_xformPtrhConst h;
        // Both pointers are made non-null and refer to unrelated locals, so finding null
        // afterwards proves that the failing constructor cleared them itself.
        h.handle.object = &l;  // stale storage
        h.handle.control = &h;
        csys_test_failCall(c.name, 1, -31);
        EXPECT_EQ(c.call(&h, &l, m), -31);
        EXPECT_EQ(h.handle.control, nullptr);
        EXPECT_EQ(h.handle.object, nullptr);
        // Back at the baseline: the failed constructor left no transform behind.
        EXPECT_EQ(csys_test_liveShared(), live);
        EXPECT_EQ(csys_test_callCount(c.name), 1);
    }
    // The other operations write nothing.
    Xform x, target;
    ASSERT_EQ(cmath_xformPtrhConst_constructLinear(&x.h, &l), 0);
    ASSERT_EQ(cmath_xformPtrhConst_construct(&target.h), 0);
    // Another raw copy of the pointers, taken only to compare with later.
    const cmath_xformPtrhConst before = target.h;
    csys_test_failCall("cmath_xformPtrhConst_getInverseConst", 1, -32);
    EXPECT_EQ(cmath_xformPtrhConst_getInverseConst(&x.h, &target.h), -32);
    EXPECT_EQ(target.h.handle.control, before.handle.control);
    int32_t answer = -1;
    csys_test_failCall("cmath_xformPtrhConst_getIsLinear", 1, -33);
    EXPECT_EQ(cmath_xformPtrhConst_getIsLinear(&x.h, &answer), -33);
    EXPECT_EQ(answer, -1);
    cmath_xformLinear out = linear(9, 9, 9, 9, 9, 9);
    csys_test_failCall("cmath_xformPtrhConst_getLinear", 1, -34);
    EXPECT_EQ(cmath_xformPtrhConst_getLinear(&x.h, nullptr, &out), -34);
    expectNear(out, linear(9, 9, 9, 9, 9, 9));
    double mx = 5, my = 5;
    csys_test_failCall("cmath_xformPtrhConst_map", 1, -35);
    EXPECT_EQ(cmath_xformPtrhConst_map(&x.h, 1, 1, &mx, &my), -35);
    EXPECT_EQ(mx, 5);
    // This l is invertible, with determinant 3 * 6 - 4 * 5 = -2, so the failure can come only from
    // the armed fault.
    csys_test_failCall("cmath_xformLinear_getInverse", 1, -36);
    EXPECT_EQ(cmath_xformLinear_getInverse(&l, &out), -36);
    expectNear(out, linear(9, 9, 9, 9, 9, 9));
    // A failed destruct keeps the handle; the next one releases it.
    csys_test_failCall("cmath_xformPtrhConst_destruct", 1, -37);
    EXPECT_EQ(cmath_xformPtrhConst_destruct(&target.h), -37);
    // The releasing call is made by the destructor of Xform at the end of the scope. It expects 0,
    // so the armed fault must be used up by then.
    EXPECT_EQ(useCount(target.h), 1);
}

TEST_F(XformTest, InternalIdentityIsNeitherCountedNorFailed) {
    // The fault stays armed on the public constructor throughout. If the internal function went
    // through it, the next construction would fail and the count below would not be 0.
    csys_test_failCall("cmath_xformPtrhConst_construct", 1, -1);
    Xform x;
    ASSERT_EQ(cmathx_constructIdentity(&x.h), 0);
    EXPECT_EQ(csys_test_callCount("cmath_xformPtrhConst_construct"), 0);
    EXPECT_EQ(csys_test_callCount("cstd_ptrhConst_constructOwning"), 0);
    double mx = 0, my = 0;
    ASSERT_EQ(cmath_xformPtrhConst_map(&x.h, 2, 3, &mx, &my), 0);
    EXPECT_EQ(mx, 2);
    EXPECT_EQ(my, 3);
}

}  // namespace
