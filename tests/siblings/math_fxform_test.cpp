// Math stand-in: the legacy float transform csFXform.
#include "cmath/cmath.h"
#include "support/fixture.hpp"

namespace {

struct Point {
    float x, y;
};

// (x, y) -> (d2 x + d3 y + d0, d4 x + d5 y + d1)
Point apply(const csFXform& f, Point p) {
    // This is the reference that composition is checked against, so it must not call the library.
    // For example, elem(0, -1, 1, 0, 3, 4) takes (1, 0) to (0 + 0 + 3, 1 + 0 + 4) = (3, 5).
    return {f.d[2] * p.x + f.d[3] * p.y + f.d[0], f.d[4] * p.x + f.d[5] * p.y + f.d[1]};
}

// Arguments run matrix first and translation last, unlike the order in d. The local starts
// uninitialized, so the call has to write all six elements.
csFXform elem(float m0, float m1, float m2, float m3, float tx, float ty) {
    csFXform f;
    csFXformElemCT(&f, m0, m1, m2, m3, tx, ty);
    return f;
}

class FXformTest : public ti_test::StandInTest {};

TEST_F(FXformTest, ElemCTPutsTheTranslationFirst) {
    // No wanted element is 9, so one left unwritten fails the comparison.
    csFXform f{{9, 9, 9, 9, 9, 9}};
    EXPECT_EQ(csFXformElemCT(&f, 1, 2, 3, 4, 5, 6), &f);
    const float want[6] = {5, 6, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.d[i], want[i]) << i;
    }
}

// The elem calls in this table run during static initialization, before any fixture is set up.
const struct {
    const char* what;
    csFXform a;
    csFXform b;
} kPairs[] = {
    {"scale after shift", elem(2, 0, 0, 2, 0, 0), elem(1, 0, 0, 1, 1, 0)},
    {"shift after scale", elem(1, 0, 0, 1, 1, 0), elem(2, 0, 0, 2, 0, 0)},
    {"rotate after shear", elem(0, -1, 1, 0, 3, 4), elem(1, 2, 0, 1, -1, 5)},
    {"general", elem(1.5f, -2, 0.5f, 3, 7, -8), elem(-1, 0.25f, 2, 1, -3, 2)},
    {"identity after", elem(1, 0, 0, 1, 0, 0), elem(2, 3, 4, 5, 6, 7)},
};

// The first three points are not on one line, so they pin down an affine map completely; the
// fourth is a cross-check.
const Point kPoints[] = {{0, 0}, {1, 0}, {0, 1}, {-2, 3}};

TEST_F(FXformTest, ComposeAppliesAAfterB) {
    for (const auto& c : kPairs) {
        SCOPED_TRACE(c.what);
        csFXform out{};
        EXPECT_EQ(csFXformCompose(&c.a, &c.b, &out), &out);
        for (const Point& p : kPoints) {
            // b is applied first. For "scale after shift", (1, 0) moves to (2, 0) and then doubles
            // to (4, 0).
            const Point want = apply(c.a, apply(c.b, p));
            const Point got = apply(out, p);
            EXPECT_FLOAT_EQ(got.x, want.x);
            EXPECT_FLOAT_EQ(got.y, want.y);
        }
    }
}

TEST_F(FXformTest, ComposeOrderMatters) {
    const csFXform scale = elem(2, 0, 0, 2, 0, 0);
    const csFXform shift = elem(1, 0, 0, 1, 1, 0);
    csFXform scaleAfterShift, shiftAfterScale;
    csFXformCompose(&scale, &shift, &scaleAfterShift);
    csFXformCompose(&shift, &scale, &shiftAfterScale);
    // d[0] is where the origin lands in x: shifted to 1 and then doubled gives 2, while doubling 0
    // and then shifting gives 1.
    EXPECT_EQ(scaleAfterShift.d[0], 2);
    EXPECT_EQ(shiftAfterScale.d[0], 1);
}

TEST_F(FXformTest, ComposeIntoEitherOperand) {
    for (const auto& c : kPairs) {
        SCOPED_TRACE(c.what);
        csFXform want;
        csFXformCompose(&c.a, &c.b, &want);
        csFXform a = c.a, b = c.b;
        EXPECT_EQ(csFXformCompose(&a, &b, &a), &a);
        // The call above overwrote a with the result, so the second call needs a fresh left
        // operand.
        csFXform a2 = c.a;
        EXPECT_EQ(csFXformCompose(&a2, &b, &b), &b);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(a.d[i], want.d[i]) << i;
            EXPECT_EQ(b.d[i], want.d[i]) << i;
        }
    }
}

TEST_F(FXformTest, AnArmedFaultLeavesOutAlone) {
    const csFXform a{{1, 1, 2, 0, 0, 2}};
    csFXform out{{9, 9, 9, 9, 9, 9}};
    // These functions return the out pointer and not a status, so the armed -1 cannot be seen in
    // the result. The 9s left in out are the evidence that the fault took effect.
    csys_test_failCall("csFXformElemCT", 1, -1);
    EXPECT_EQ(csFXformElemCT(&out, 1, 2, 3, 4, 5, 6), &out);
    csys_test_failCall("csFXformCompose", 1, -1);
    EXPECT_EQ(csFXformCompose(&a, &a, &out), &out);
    for (float v : out.d) {
        EXPECT_EQ(v, 9);
    }
    // A call that hits an armed fault is still counted.
    EXPECT_EQ(csys_test_callCount("csFXformElemCT"), 1);
    EXPECT_EQ(csys_test_callCount("csFXformCompose"), 1);
}

}  // namespace
