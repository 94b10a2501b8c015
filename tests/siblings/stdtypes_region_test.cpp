// Standard types stand-in: csIRegion operations, down to the int32 edges.
#include <cstdint>
#include <limits>

#include "cstd/cstd.h"
#include "support/fixture.hpp"

// At global scope, beside the record, where the comparisons find them.
static bool operator==(const csIRegion& a, const csIRegion& b) {
    // Sizes are compared as stored, so a region of size -5 is not equal to an empty one. The
    // unclamped intersection results depend on that.
    return a.x0 == b.x0 && a.y0 == b.y0 && a.width == b.width && a.height == b.height;
}
// Shown by GoogleTest in failed comparisons and in the PrintToString traces, where it would
// otherwise print raw bytes.
static void PrintTo(const csIRegion& r, std::ostream* os) {
    *os << "{" << r.x0 << ", " << r.y0 << ", " << r.width << ", " << r.height << "}";
}

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();


// Negative sizes are legal in a region, so this marks an untouched output only as long as no test
// expects exactly these four values as a result.
const csIRegion kUntouched{-7, -7, -7, -7};

class RegionTest : public ti_test::StandInTest {};

TEST_F(RegionTest, ConstructTakesAnySignAndReturnsTheRegion) {
    // Nothing is refused or normalized: negative sizes are stored as given, including kMin.
    const csIRegion cases[] = {{1, 2, 3, 4}, {-5, -6, -7, -8}, {kMin, kMax, kMin, kMax}};
    for (const csIRegion& c : cases) {
        csIRegion r = kUntouched;
        EXPECT_EQ(csIRegionCT(c.x0, c.y0, c.width, c.height, &r), &r);
        EXPECT_EQ(r, c);
    }
    // The function returns its output pointer, so a null output simply comes back as null.
    EXPECT_EQ(csIRegionCT(1, 2, 3, 4, nullptr), nullptr);
}

TEST_F(RegionTest, IsNull) {
    const struct {
        csIRegion region;
        int answer;
    } cases[] = {
        {{0, 0, 1, 1}, 0},  {{0, 0, 0, 1}, 1},    {{0, 0, 1, 0}, 1},
        {{0, 0, -3, 2}, 1}, {{0, 0, 2, kMin}, 1}, {{kMin, kMin, kMax, kMax}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.region));
        EXPECT_EQ(csIRegionIsNull(&c.region), c.answer);
    }
    // A null pointer counts as a null region, in line with csIRegionWithin, which finds no point
    // in one.
    EXPECT_EQ(csIRegionIsNull(nullptr), 1);
}

// The larger start and the smaller end are taken on each axis, and their difference is kept even
// when negative. For {0, 0, 10, 10} and {15, 13, 5, 5} the ends are 10, so the sizes are 10 - 15 =
// -5 and 10 - 13 = -3.
struct IntersectCase {
    const char* what;
    csIRegion a;
    csIRegion b;
    csIRegion out;
};

TEST_F(RegionTest, IntersectIsNotClampedAndSaturatesAtTheEdges) {
    // Sizes too low for int32 stop at kMin. In "far apart at the edges" the end is kMin + 1, and
    // subtracting kMax gives -4294967294, which becomes kMin. By contrast 10 - kMax still fits and
    // is kept exactly.
    const IntersectCase cases[] = {
        {"overlap", {0, 0, 10, 10}, {4, 6, 10, 10}, {4, 6, 6, 4}},
        {"inside", {0, 0, 10, 10}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"touching", {0, 0, 10, 10}, {10, 10, 5, 5}, {10, 10, 0, 0}},
        {"apart: negative sizes", {0, 0, 10, 10}, {15, 13, 5, 5}, {15, 13, -5, -3}},
        {"apart the other way", {15, 13, 5, 5}, {0, 0, 10, 10}, {15, 13, -5, -3}},
        {"negative size in", {0, 0, -4, 10}, {0, 0, 10, 10}, {0, 0, -4, 10}},
        {"right edges beyond int32", {kMax - 1, 0, kMax, 5}, {kMax - 4, 0, kMax, 3}, {kMax - 1, 0, kMax - 3, 3}},
        {"far apart, still in range", {0, 0, 10, 10}, {kMax, kMax, 1, 1}, {kMax, kMax, 10 - kMax, 10 - kMax}},
        {"far apart at the edges", {kMin, kMin, 1, 1}, {kMax, kMax, 1, 1}, {kMax, kMax, kMin, kMin}},
        {"below the int32 range", {kMin, kMin, kMin, kMin}, {kMax, kMax, 1, 1}, {kMax, kMax, kMin, kMin}},
    };
    for (const IntersectCase& c : cases) {
        SCOPED_TRACE(c.what);
        csIRegion out = kUntouched;
        EXPECT_EQ(csIRegionIntersect(&c.a, &c.b, &out), &out);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(RegionTest, Within) {
    // The start edge is inside and the end edge is not: width 10 from 0 holds 9 but not 10. A
    // negative size holds nothing and is not flipped, so x = 2 is outside {3, 3, -2, 5}. At the
    // limits, kMin + kMax ends at -1, which admits -2 and refuses -1.
    const struct {
        csIRegion region;
        int x, y, answer;
    } cases[] = {
        {{0, 0, 10, 10}, 0, 0, 1},
        {{0, 0, 10, 10}, 9, 9, 1},
        {{0, 0, 10, 10}, 10, 5, 0},
        {{0, 0, 10, 10}, 5, 10, 0},
        {{0, 0, 10, 10}, -1, 5, 0},
        {{0, 0, 10, 10}, 5, -1, 0},
        {{3, 3, 0, 5}, 3, 4, 0},
        {{3, 3, -2, 5}, 2, 4, 0},
        {{kMax, kMax, kMax, kMax}, kMax, kMax, 1},
        {{kMin, kMin, kMax, 1}, -2, kMin, 1},
        {{kMin, kMin, kMax, 1}, -1, kMin, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.region) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(csIRegionWithin(&c.region, c.x, c.y), c.answer);
    }
    EXPECT_EQ(csIRegionWithin(nullptr, 0, 0), 0);
}

TEST_F(RegionTest, MoveToAndMoveByKeepTheSize) {
    csIRegion r{1, 2, 30, 40};
    EXPECT_EQ(csIRegionMoveTo(&r, -5, kMax), &r);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // macro argument separators.
    EXPECT_EQ(r, (csIRegion{-5, kMax, 30, 40}));
    EXPECT_EQ(csIRegionMoveBy(&r, 7, -10), &r);
    EXPECT_EQ(r, (csIRegion{2, kMax - 10, 30, 40}));
    EXPECT_EQ(csIRegionMoveTo(nullptr, 1, 1), nullptr);
    EXPECT_EQ(csIRegionMoveBy(nullptr, 1, 1), nullptr);
}

TEST_F(RegionTest, MoveByWrapsAtTheInt32Edges) {
    // Moving wraps modulo 2^32, where intersecting saturates. kMin + kMin is -4294967296 and wraps
    // to 0; kMax + kMax is 4294967294 and wraps to -2.
    const struct {
        int32_t from, by, to;
    } cases[] = {{kMax, 1, kMin}, {kMin, -1, kMax}, {kMin, kMin, 0}, {kMax, kMax, -2}, {-3, 5, 2}};
    for (const auto& c : cases) {
        // The same value goes into x and y, so one case checks both axes.
        csIRegion r{c.from, c.from, 1, 1};
        csIRegionMoveBy(&r, c.by, c.by);
        EXPECT_EQ(r, (csIRegion{c.to, c.to, 1, 1})) << c.from << " + " << c.by;
    }
}

TEST_F(RegionTest, AnArmedFaultDoesNothing) {
    const csIRegion inside{0, 0, 5, 5};
    // Declared ahead of the table because the expected results hold its address. The loop
    // therefore resets this one object and does not make a new one.
    csIRegion r = kUntouched;
    const struct {
        const char* name;
        intptr_t expected;  // the region pointer or 0
        // Pointer and int results are both carried as intptr_t so that one table can hold all six
        // functions.
        intptr_t (*call)(csIRegion* r, const csIRegion* other);
    } cases[] = {
        {"csIRegionCT", reinterpret_cast<intptr_t>(&r),
         [](csIRegion* r, const csIRegion*) { return reinterpret_cast<intptr_t>(csIRegionCT(1, 1, 1, 1, r)); }},
        {"csIRegionIntersect", reinterpret_cast<intptr_t>(&r),
         [](csIRegion* r, const csIRegion* o) { return reinterpret_cast<intptr_t>(csIRegionIntersect(o, o, r)); }},
        {"csIRegionMoveTo", reinterpret_cast<intptr_t>(&r),
         [](csIRegion* r, const csIRegion*) { return reinterpret_cast<intptr_t>(csIRegionMoveTo(r, 3, 3)); }},
        {"csIRegionMoveBy", reinterpret_cast<intptr_t>(&r),
         [](csIRegion* r, const csIRegion*) { return reinterpret_cast<intptr_t>(csIRegionMoveBy(r, 3, 3)); }},
        {"csIRegionIsNull", 0, [](csIRegion* r, const csIRegion*) { return intptr_t{csIRegionIsNull(r)}; }},
        {"csIRegionWithin", 0, [](csIRegion*, const csIRegion* o) { return intptr_t{csIRegionWithin(o, 1, 1)}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        r = kUntouched;
        csys_test_failCall(c.name, 1, -1);
        // Under a fault the pointer functions still return r and the two queries return 0; the
        // armed -1 never appears as a result.
        EXPECT_EQ(c.call(&r, &inside), c.expected);
        EXPECT_EQ(r, kUntouched);
        EXPECT_EQ(csys_test_callCount(c.name), 1);
    }
    // Unarmed, the same calls answer differently: the faults were real.
    EXPECT_EQ(csIRegionIsNull(&r), 1);
    // The point (1, 1) lies inside the 5 by 5 region, so the real answer is 1 where the faulted
    // call gave 0.
    EXPECT_EQ(csIRegionWithin(&inside, 1, 1), 1);
}

}  // namespace
