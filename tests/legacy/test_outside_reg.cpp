// The outside-region fill of the byte-addressed record types, once per
// pixel type: which pixels change, which calls fill the strips.
#include <climits>
#include <vector>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

struct OutsideCase {
    const char* name;
    csIRegion record;  // the window of a 14 x 14 record at (-2, -2) that is filled
    csIRegion inside;
    int fills;        // strips that reach the rectangle fill (8-bit pixels)
    int cleanupRuns;  // strips that are not empty before clipping
};

const OutsideCase kOutsideCases[] = {
    {"inside equals the region", region(0, 0, 10, 10), region(0, 0, 10, 10), 0, 0},
    {"inside contains the region", region(0, 0, 10, 10), region(-5, -5, 30, 30), 0, 0},
    {"inside disjoint", region(0, 0, 10, 10), region(20, 20, 3, 3), 1, 1},
    {"pinwheel of four strips", region(0, 0, 10, 10), region(2, 3, 4, 5), 4, 4},
    {"zero width", region(0, 0, 10, 10), region(4, 4, 0, 3), 4, 4},
    {"zero height", region(0, 0, 10, 10), region(3, 4, 5, 0), 4, 4},
    {"zero size far away", region(0, 0, 10, 10), region(100, 100, 0, 0), 1, 1},
    {"reaching beyond on three sides", region(0, 0, 10, 10), region(-5, 2, 8, 100), 2, 2},
    {"reaching beyond on the right", region(0, 0, 10, 10), region(3, 3, 20, 2), 3, 3},
    {"off-centre region", region(-2, 1, 7, 9), region(0, 2, 3, 3), 4, 4},
    {"empty region", region(0, 0, 0, 5), region(2, 2, 1, 1), 0, 2},
    // A rectangle with a negative extent holds no pixel: the whole region in
    // one strip.
    {"negative width and height", region(0, 0, 3, 3), region(2, 2, -1, -1), 1, 1},
    {"negative width", region(0, 0, 10, 10), region(4, 4, -2, 3), 1, 1},
    {"negative height", region(-2, 1, 7, 9), region(3, 4, 5, -1), 1, 1},
    {"negative extents at INT32_MIN", region(0, 0, 10, 10), region(INT32_MIN, INT32_MIN, -1, INT32_MIN), 1, 1},
    {"negative rectangle on an empty region", region(0, 0, 0, 5), region(2, 2, -1, -1), 0, 0},
};

template <class R>
class OutsideReg : public ti_test::StandInTest {
protected:
    using A = Api<R>;
    using P = typename A::Pixel;
};
TYPED_TEST_SUITE(OutsideReg, ByteTypes, TypeNames);

bool within(const csIRegion& r, int x, int y) {
    return x >= r.x0 && x < int64_t{r.x0} + r.width && y >= r.y0 && y < int64_t{r.y0} + r.height;
}

TYPED_TEST(OutsideReg, FillsTheRegionOutsideTheRectangleOnly) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    const csIRegion all = region(-2, -2, 14, 14);
    Held<TypeParam> image(A::CreateReg(&all));
    ASSERT_NE(image.get(), nullptr);
    for (const OutsideCase& c : kOutsideCases) {
        SCOPED_TRACE(c.name);
        A::Set(image.get(), P(1));
        TypeParam window{};
        A::Window(image.get(), &window, &c.record);
        ASSERT_TRUE(sameRegion(window.region, c.record));
        const TypeParam before = window;
        csys_test_reset();
        EXPECT_EQ(A::SetOutsideReg(&window, &c.inside, P(99)), &window);
        EXPECT_EQ(csys_test_callCount("csIRegionCT"), 4);
        EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), sizeof(P) == 1 ? c.fills : 0);
        EXPECT_EQ(csys_test_callCount("csys_cleanupExecute_"), c.cleanupRuns);
        EXPECT_EQ(std::memcmp(&window, &before, sizeof window), 0);
        int changed = 0;
        for (int y = -2; y < 12; ++y) {
            for (int x = -2; x < 12; ++x) {
                const bool fill = within(c.record, x, y) && !within(c.inside, x, y);
                changed += fill;
                EXPECT_EQ(A::CGet(image.get(), x, y), fill ? P(99) : P(1)) << x << "," << y;
            }
        }
        if (std::string(c.name) == "pinwheel of four strips") {
            EXPECT_EQ(changed, 80);
        }
    }
}

// Regions and rectangles whose edges lie beyond the int32 range: a strip
// that reaches past it still fills every pixel of the region outside the
// rectangle, and nothing else. Columns of a region past INT32_MAX have no
// int32 coordinates; no strip reaches them and they keep their values.
struct EdgeCase {
    const char* name;
    csIRegion record;  // a one-row record, moved there
    csIRegion inside;
};
const EdgeCase kEdgeCases[] = {
    {"empty rectangle at INT32_MIN", region(0, 0, 10, 1), region(INT32_MIN, 0, 0, 0)},
    {"rectangle far left at INT32_MIN", region(0, 0, 10, 1), region(INT32_MIN, 0, 5, 1)},
    {"region ending at INT32_MAX", region(INT32_MAX - 9, 0, 10, 1), region(0, 0, 0, 0)},
    {"rectangle reaching past INT32_MAX", region(INT32_MAX - 9, 0, 10, 1), region(INT32_MAX - 5, 0, 100, 1)},
    {"region at INT32_MIN rows", region(-12, INT32_MIN, 8, 1), region(-2, 2, 9, 0)},
    {"rectangle from INT32_MIN over the region", region(3, 7, 10, 1),
     region(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX)},
    {"rectangle reaching past INT32_MAX rows", region(0, INT32_MAX, 10, 1), region(3, 5, 4, INT32_MAX)},
    {"region reaching past INT32_MAX", region(INT32_MAX - 9, 0, 12, 1), region(INT32_MAX - 5, 0, 6, 1)},
};

bool within64(const csIRegion& r, int64_t x, int64_t y) {
    return x >= r.x0 && x < int64_t{r.x0} + r.width && y >= r.y0 && y < int64_t{r.y0} + r.height;
}

TYPED_TEST(OutsideReg, StripsBeyondTheInt32RangeFillTheirPixels) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        Held<TypeParam> image(A::Create(c.record.width, 1));
        ASSERT_NE(image.get(), nullptr);
        A::MoveTo(image.get(), c.record.x0, c.record.y0);
        A::Set(image.get(), P(1));
        A::SetOutsideReg(image.get(), &c.inside, P(99));
        // Pixel i of the row, at LowAddr + i.
        const P* row = A::LowAddr(image.get());
        for (int i = 0; i < c.record.width; ++i) {
            const int64_t x = int64_t{c.record.x0} + i;
            const bool fill = x <= INT32_MAX && !within64(c.inside, x, c.record.y0);
            EXPECT_EQ(row[i], fill ? P(99) : P(1)) << "pixel " << i;
        }
    }
}

// The strips in their order, each one rectangle fill for 8-bit pixels: when
// the n-th fill is made to fail, exactly the n-th strip keeps its pixels.
class OutsideRegStrips : public ti_test::StandInTest {};

TEST_F(OutsideRegStrips, TopRightBottomLeftEachReachingPastTheRectangle) {
    const csIRegion inside = region(2, 3, 4, 5);
    const csIRegion strips[4] = {region(0, 0, 6, 3), region(6, 0, 4, 8), region(2, 8, 8, 2), region(0, 3, 2, 7)};
    Held<csImage> image(csImageCreate(10, 10));
    ASSERT_NE(image.get(), nullptr);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(regionText(strips[n]));
        csImageSet(image.get(), 1);
        csys_test_reset();
        csys_test_failCall("csys_memory_fillRect", n + 1, CSYS_STATUS_NO_MEMORY);
        csImageSetOutsideReg(image.get(), &inside, 99);
        EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 4);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool unfilled = within(inside, x, y) || within(strips[n], x, y);
                EXPECT_EQ(csImageCGet(image.get(), x, y), unfilled ? 1 : 99) << x << "," << y;
            }
        }
    }
}

TEST(OutsideRegBits, TheLowBitsOfTheValueAreStoredUnchanged) {
    const csIRegion inside = region(0, 0, 1, 1);
    Held<csSImage> s(csSImageCreate(2, 1));
    Held<csUSImage> us(csUSImageCreate(2, 1));
    Held<csFImage> f(csFImageCreate(3, 1));
    ASSERT_TRUE(s.get() && us.get() && f.get());
    csSImageSetOutsideReg(s.get(), &inside, -1);
    csUSImageSetOutsideReg(us.get(), &inside, 65535);
    EXPECT_EQ(std::memcmp(s->originAddr + 2, us->originAddr + 2, 2), 0);
    EXPECT_EQ(*reinterpret_cast<uint16_t*>(s->originAddr + 2), 0xFFFFu);

    const uint32_t nanBits = 0xFFA00001u;
    float nan;
    std::memcpy(&nan, &nanBits, 4);
    csFImageSetOutsideReg(f.get(), &inside, nan);
    uint32_t stored[3];
    std::memcpy(stored, f->originAddr, 12);
    EXPECT_EQ(stored[1], nanBits);
    EXPECT_EQ(stored[2], nanBits);
    csFImageSetOutsideReg(f.get(), &inside, -0.0f);
    std::memcpy(stored, f->originAddr, 12);
    EXPECT_EQ(stored[1], 0x80000000u);
}

}  // namespace
}  // namespace legacy_test
