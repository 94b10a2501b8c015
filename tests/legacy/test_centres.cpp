// The moves by centre (MoveToRoi, MoveToCenter, SetOriginCenter) and the
// centre queries of every record type, on records and rectangles that are
// neither square nor at the origin, so that a horizontal and a vertical
// extent or corner mixed up shows.
#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

template <class R>
class Centres : public ti_test::StandInTest {
protected:
    using A = Api<R>;
    void SetUp() override {
        ti_test::StandInTest::SetUp();
        image_ = A::CreateReg(&kRegion);
        ASSERT_NE(image_, nullptr);
        fillPattern(image_);
    }
    void TearDown() override {
        A::Free(image_);
        ti_test::StandInTest::TearDown();
    }

    // Every pixel of `moved` is the pixel of the source that lay at
    // `from` + its offset in the region before the move.
    void expectPixelsMovedFrom(const R* moved, int fromX, int fromY) {
        for (int j = 0; j < moved->region.height; ++j) {
            for (int i = 0; i < moved->region.width; ++i) {
                ASSERT_EQ(A::CGet(moved, moved->region.x0 + i, moved->region.y0 + j),
                          patternAt<R>(fromX + i, fromY + j))
                    << "pixel " << i << "," << j << " of " << regionText(moved->region);
            }
        }
    }

    static constexpr csIRegion kRegion{5, -3, 13, 6};
    R* image_ = nullptr;
};
TYPED_TEST_SUITE(Centres, AllTypes, TypeNames);

// A wide record and a tall window of it, with their half extents.
struct Shape {
    const char* name;
    bool window;  // a window (7, -2, 3, 5) of the record, or the record itself
    int halfWidth, halfHeight;
};
const Shape kShapes[] = {{"wide record 13 x 6", false, 6, 3}, {"tall window 3 x 5", true, 1, 2}};

struct RoiCase {
    csIRegion roi;
    int x0, y0;  // the corner MoveToRoi gives
};
const RoiCase kRois[] = {
    {{0, 0, 5, 5}, 2, 2},      {{10, -4, 7, 2}, 13, -3}, {{-9, 20, 4, 11}, -7, 25},  {{3, 8, 1, 30}, 3, 23},
    {{-6, -6, -5, 3}, -8, -5}, {{100, 1, 0, 9}, 100, 5}, {{-40, 7, 12, -7}, -34, 4},
};

struct CentreCase {
    int cx, cy;
};
const CentreCase kCentres[] = {{10, 10}, {-3, 0}, {0, -21}, {17, 4}};

TYPED_TEST(Centres, MovesByCentreAndCentresOffSquare) {
    using A = typename TestFixture::A;
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        TypeParam window{};
        const csIRegion part = region(7, -2, 3, 5);
        if (shape.window) {
            A::Window(this->image_, &window, &part);
        }
        TypeParam* r = shape.window ? &window : this->image_;
        const csIRegion home = r->region;
        const csVImage* generic = reinterpret_cast<const csVImage*>(r);

        EXPECT_EQ(A::GetCenterX(r), home.x0 + shape.halfWidth);
        EXPECT_EQ(A::GetCenterY(r), home.y0 + shape.halfHeight);
        EXPECT_EQ(csVImageGetCenterX(generic), home.x0 + shape.halfWidth);
        EXPECT_EQ(csVImageGetCenterY(generic), home.y0 + shape.halfHeight);

        for (const RoiCase& c : kRois) {
            SCOPED_TRACE("MoveToRoi " + regionText(c.roi));
            A::MoveTo(r, home.x0, home.y0);
            EXPECT_EQ(A::MoveToRoi(r, &c.roi), r);
            EXPECT_TRUE(sameRegion(r->region, region(c.x0, c.y0, home.width, home.height)))
                << regionText(r->region);
            this->expectPixelsMovedFrom(r, home.x0, home.y0);
        }
        for (const CentreCase& c : kCentres) {
            SCOPED_TRACE("MoveToCenter " + std::to_string(c.cx) + "," + std::to_string(c.cy));
            A::MoveTo(r, home.x0, home.y0);
            EXPECT_EQ(A::MoveToCenter(r, c.cx, c.cy), r);
            EXPECT_TRUE(sameRegion(
                r->region, region(c.cx - shape.halfWidth, c.cy - shape.halfHeight, home.width, home.height)))
                << regionText(r->region);
            EXPECT_EQ(A::GetCenterX(r), c.cx);
            EXPECT_EQ(A::GetCenterY(r), c.cy);
            EXPECT_EQ(csVImageGetCenterX(generic), c.cx);
            EXPECT_EQ(csVImageGetCenterY(generic), c.cy);
            this->expectPixelsMovedFrom(r, home.x0, home.y0);
        }
        A::MoveTo(r, home.x0, home.y0);
        EXPECT_EQ(A::SetOriginCenter(r), r);
        EXPECT_TRUE(sameRegion(r->region, region(-shape.halfWidth, -shape.halfHeight, home.width, home.height)))
            << regionText(r->region);
        EXPECT_EQ(A::GetCenterX(r), 0);
        EXPECT_EQ(A::GetCenterY(r), 0);
        this->expectPixelsMovedFrom(r, home.x0, home.y0);
        A::MoveTo(r, home.x0, home.y0);
    }
}

}  // namespace
}  // namespace legacy_test
