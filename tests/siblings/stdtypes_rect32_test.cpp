// Standard types stand-in: cstd_rect32 operations, down to the int32 edges.
#include <cstdint>
#include <limits>

#include "cstd/cstd.h"
#include "support/fixture.hpp"

// At global scope, beside the record, where the comparisons find them.
static bool operator==(const cstd_rect32& a, const cstd_rect32& b) {
    // Compares the stored fields, not the covered area, so empty rectangles at different places
    // differ. The intersection tests rely on this to check where an empty result lies.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
// GoogleTest finds this by argument-dependent lookup and uses it for failed comparisons and for
// the PrintToString traces; otherwise it would print raw bytes.
static void PrintTo(const cstd_rect32& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

// The edge cases build on two sums: kMin + kMax is -1, while kMax + kMax is 4294967294 and does
// not fit in int32.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();


// Init refuses a negative size, so a successful init can never leave this value behind.
const cstd_rect32 kUntouched{-7, -7, -7, -7};

class Rect32Test : public ti_test::StandInTest {};

struct InitCase {
    // A rectangle used merely to carry the four arguments; it may hold sizes that init has to
    // refuse.
    cstd_rect32 args;
    // Depends on the sizes alone: zero is accepted and any position will do. {kMax, kMin, kMax,
    // kMax} is accepted even though its right edge lies beyond int32.
    bool ok;
};

TEST_F(Rect32Test, InitFillsOrRejectsANegativeSize) {
    const InitCase cases[] = {
        {{1, 2, 3, 4}, true},   {{kMin, kMax, 0, 0}, true}, {{kMax, kMin, kMax, kMax}, true},
        {{0, 0, -1, 0}, false}, {{0, 0, 0, -1}, false},     {{5, 5, kMin, 3}, false},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        cstd_rect32 r = kUntouched;
        const int32_t status = cstd_rect32_init(&r, c.args.x, c.args.y, c.args.width, c.args.height);
        if (c.ok) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(r, c.args);
        } else {
            EXPECT_EQ(status, CSTD_STATUS_BAD_ARGUMENT);
            EXPECT_EQ(r, kUntouched);
        }
    }
}

// The inner edges may touch the outer ones but not pass them, and an empty inner rectangle is held
// to the same rule. Against {0, 0, 10, 10}, an empty one at x = 10 is contained and one at x = 11
// is not.
struct ContainsCase {
    const char* what;
    cstd_rect32 outer;
    cstd_rect32 inner;
    int32_t answer;
};

TEST_F(Rect32Test, ContainsRect) {
    // The last cases need edges computed wider than int32. An outer rectangle at kMin with width
    // kMax ends at -1, so an inner one from -2 fits with width 1 and fails with width 2. A right
    // edge of kMax + kMax would wrap to -2 in 32 bits.
    const ContainsCase cases[] = {
        {"equal", {0, 0, 10, 10}, {0, 0, 10, 10}, 1},
        {"strictly inside", {0, 0, 10, 10}, {2, 3, 4, 5}, 1},
        {"one past the right", {0, 0, 10, 10}, {1, 0, 10, 10}, 0},
        {"one past the bottom", {0, 0, 10, 10}, {0, 1, 10, 10}, 0},
        {"left of it", {0, 0, 10, 10}, {-1, 0, 2, 2}, 0},
        {"above it", {0, 0, 10, 10}, {0, -1, 2, 2}, 0},
        {"empty inner inside", {0, 0, 10, 10}, {5, 5, 0, 0}, 1},
        {"empty inner on the right edge", {0, 0, 10, 10}, {10, 3, 0, 2}, 1},
        {"empty inner on the bottom edge", {0, 0, 10, 10}, {3, 10, 2, 0}, 1},
        {"empty inner on the corner", {0, 0, 10, 10}, {10, 10, 0, 0}, 1},
        {"empty inner just outside", {0, 0, 10, 10}, {11, 3, 0, 2}, 0},
        {"zero-height inner too wide", {0, 0, 10, 10}, {0, 0, 11, 0}, 0},
        {"empty outer, empty inner at its origin", {4, 4, 0, 0}, {4, 4, 0, 0}, 1},
        {"empty outer, non-empty inner", {4, 4, 0, 0}, {4, 4, 1, 1}, 0},
        {"int32 range", {kMin, kMin, kMax, kMax}, {kMin, kMin, kMax, kMax}, 1},
        {"right edge beyond int32", {kMax, kMax, kMax, kMax}, {kMax, kMax, kMax, kMax}, 1},
        {"wide outer, far inner", {kMin, 0, kMax, 1}, {-2, 0, 1, 1}, 1},
        {"wide outer, inner one past", {kMin, 0, kMax, 1}, {-2, 0, 2, 1}, 0},
    };
    for (const ContainsCase& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t answer = -1;
        ASSERT_EQ(cstd_rect32_containsRect(&c.outer, &c.inner, &answer), 0);
        EXPECT_EQ(answer, c.answer);
    }
}

// The result starts at the larger left and top edge and ends at the smaller right and bottom edge,
// with a negative size raised to 0. For {0, 0, 10, 10} and {20, 30, 5, 5}, x gives 10 - 20 = -10,
// so the width is 0 while the corner stays at (20, 30), in either operand order.
struct IntersectCase {
    const char* what;
    cstd_rect32 a;
    cstd_rect32 b;
    cstd_rect32 result;
};

TEST_F(Rect32Test, Intersect) {
    // In "right edges beyond int32" the ends in x are 2 * kMax - 1 and 2 * kMax - 3. The smaller
    // one less the start kMax - 1 leaves kMax - 2, which fits again although neither end does.
    const IntersectCase cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 6, 10, 10}, {5, 6, 5, 4}},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {"touching edges", {0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},
        {"apart", {0, 0, 10, 10}, {20, 30, 5, 5}, {20, 30, 0, 0}},
        {"apart the other way", {20, 30, 5, 5}, {0, 0, 10, 10}, {20, 30, 0, 0}},
        {"int32 range", {kMin, kMin, kMax, kMax}, {-5, -5, 10, 10}, {-5, -5, 4, 4}},
        {"right edges beyond int32",
         {kMax - 1, 0, kMax, 3},
         {kMax - 3, 1, kMax, kMax},
         {kMax - 1, 1, kMax - 2, 2}},
        {"far apart at the edges", {kMin, kMin, 1, 1}, {kMax, kMax, kMax, kMax}, {kMax, kMax, 0, 0}},
        {"whole ranges", {kMin, kMin, kMax, kMax}, {kMin, kMin, kMax, kMax}, {kMin, kMin, kMax, kMax}},
    };
    for (const IntersectCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The result replaces the first operand, so the call works on a copy of the table entry.
        cstd_rect32 a = c.a;
        ASSERT_EQ(cstd_rect32_intersect(&a, &c.b), 0);
        EXPECT_EQ(a, c.result);
    }
}

TEST_F(Rect32Test, GetIsNull) {
    // A rectangle is null when either size is zero or negative, wherever it lies. The negative
    // ones are built directly, since init would refuse them.
    const struct {
        cstd_rect32 rect;
        int32_t answer;
    } cases[] = {
        {{0, 0, 1, 1}, 0},  {{0, 0, 0, 1}, 1},    {{0, 0, 1, 0}, 1},
        {{0, 0, -1, 5}, 1}, {{0, 0, 5, kMin}, 1}, {{kMin, kMin, kMax, kMax}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rect));
        int32_t answer = -1;
        ASSERT_EQ(cstd_rect32_getIsNull(&c.rect, &answer), 0);
        EXPECT_EQ(answer, c.answer);
    }
}

TEST_F(Rect32Test, NullArgumentsAreRejected) {
    cstd_rect32 r{0, 0, 1, 1};
    int32_t answer = 0;
    // Each call here has exactly one null among usable arguments, so the status can be traced to
    // that argument.
    EXPECT_EQ(cstd_rect32_init(nullptr, 0, 0, 1, 1), CSTD_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cstd_rect32_containsRect(&r, nullptr, &answer), CSTD_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cstd_rect32_containsRect(&r, &r, nullptr), CSTD_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cstd_rect32_intersect(&r, nullptr), CSTD_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cstd_rect32_getIsNull(nullptr, &answer), CSTD_STATUS_BAD_ARGUMENT);
}

TEST_F(Rect32Test, AnArmedFaultReturnsItsStatusAndWritesNothing) {
    const cstd_rect32 other{1, 1, 2, 2};
    const struct {
        const char* name;
        // A common signature lets one loop drive the four functions. Each lambda passes on what
        // its function needs; the containment one uses other as the outer rectangle and r as the
        // inner.
        int32_t (*call)(cstd_rect32* r, int32_t* answer, const cstd_rect32* other);
    } cases[] = {
        {"cstd_rect32_init",
         [](cstd_rect32* r, int32_t*, const cstd_rect32*) { return cstd_rect32_init(r, 1, 2, 3, 4); }},
        {"cstd_rect32_containsRect",
         [](cstd_rect32* r, int32_t* a, const cstd_rect32* o) { return cstd_rect32_containsRect(o, r, a); }},
        {"cstd_rect32_intersect",
         [](cstd_rect32* r, int32_t*, const cstd_rect32* o) { return cstd_rect32_intersect(r, o); }},
        {"cstd_rect32_getIsNull",
         [](cstd_rect32* r, int32_t* a, const cstd_rect32*) { return cstd_rect32_getIsNull(r, a); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cstd_rect32 r = kUntouched;
        // The queries answer 0 or 1, so 42 can remain only if nothing was written.
        int32_t answer = 42;
        csys_test_failCall(c.name, 1, -66);
        EXPECT_EQ(c.call(&r, &answer, &other), -66);
        EXPECT_EQ(r, kUntouched);
        EXPECT_EQ(answer, 42);
        // Checked before the repeat call below, which would raise the count to 2.
        EXPECT_EQ(csys_test_callCount(c.name), 1);
        EXPECT_EQ(c.call(&r, &answer, &other), 0);  // the fault fired once
    }
}

}  // namespace
