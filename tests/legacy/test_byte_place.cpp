// Placement, windows and geometry queries of the byte-addressed record
// types, once per pixel type.
#include <climits>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

// Checks that moving a record changes only the coordinates by which its pixels are named, while
// each pixel stays at its address. The fixture gives each test a 5 x 4 record with its corner at
// (10, 10). Tests note the address of the first pixel, move the record and compare again.
// SetOrigin also adds the move to the client transform, and a window shares its source's pixels
// and client data but has a region of its own.
template <class R>
class BytePlace : public ti_test::StandInTest {
protected:
    using A = Api<R>;
    using P = typename A::Pixel;
    static constexpr int S = sizeof(P);

    // The base fixture is set up first, so that the creation below already runs under it.
    void SetUp() override {
        ti_test::StandInTest::SetUp();
        image_ = A::Create(5, 4);
        ASSERT_NE(image_, nullptr);
        A::MoveTo(image_, 10, 10);
    }
    void TearDown() override {
        // The record is released before the base fixture closes, as that one counts the blocks
        // still allocated.
        A::Free(image_);
        ti_test::StandInTest::TearDown();
    }
    // Stays null if the creation fails, and Free accepts null in TearDown.
    R* image_ = nullptr;
};
TYPED_TEST_SUITE(BytePlace, ByteTypes, TypeNames);

TYPED_TEST(BytePlace, MovesKeepEveryPixelAtItsAddress) {
    using A = typename TestFixture::A;
    TypeParam* r = this->image_;
    // Address of the corner pixel (10, 10) by the address rule. It's the fixed point for all moves
    // below.
    const uintptr_t first = addr(r->originAddr) + 10 * r->pitch + 10 * TestFixture::S;
    EXPECT_EQ(addr(A::LowAddr(r)), first);
    struct Move {
        const char* name;
        void (*apply)(TypeParam*);
        int x0, y0;
    };
    // The moves build on each other, so their order matters. From the corner (INT_MIN, INT_MAX),
    // the move by (INT_MAX, INT_MIN) gives (-1, -1). Moving by (INT_MIN, 1) then wraps x to
    // INT_MAX and brings y to 0, and moving by (1, INT_MAX) wraps x to INT_MIN. Coordinates wrap
    // as 32-bit values.
    const Move moves[] = {
        {"MoveBy (3, -2)", [](TypeParam* i) { A::MoveBy(i, 3, -2); }, 13, 8},
        {"MoveTo (-7, 100)", [](TypeParam* i) { A::MoveTo(i, -7, 100); }, -7, 100},
        {"MoveToCenter (10, 10)", [](TypeParam* i) { A::MoveToCenter(i, 10, 10); }, 8, 8},
        {"MoveToRoi (0, 0, 5, 5)",
         [](TypeParam* i) {
             // The record's corner, not its centre, goes to the middle of the region: 0 + 5 / 2 =
             // 2 on both axes.
             const csIRegion roi = region(0, 0, 5, 5);
             A::MoveToRoi(i, &roi);
         },
         2, 2},
        {"MoveTo the int32 corner", [](TypeParam* i) { A::MoveTo(i, INT_MIN, INT_MAX); }, INT_MIN, INT_MAX},
        {"MoveBy across the int32 range", [](TypeParam* i) { A::MoveBy(i, INT_MAX, INT_MIN); }, INT_MIN + INT_MAX,
         INT_MAX + INT_MIN},
        {"MoveBy wrapping past INT32_MIN", [](TypeParam* i) { A::MoveBy(i, INT_MIN, 1); }, INT_MAX, 0},
        {"MoveBy wrapping past INT32_MAX", [](TypeParam* i) { A::MoveBy(i, 1, INT_MAX); }, INT_MIN, INT_MAX},
        {"MoveTo back", [](TypeParam* i) { A::MoveTo(i, 0, 0); }, 0, 0},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        m.apply(r);
        EXPECT_EQ(A::X0(r), m.x0);
        EXPECT_EQ(A::Y0(r), m.y0);
        EXPECT_EQ(A::Width(r), 5);
        EXPECT_EQ(A::Height(r), 4);
        EXPECT_EQ(A::Pitch(r), r->pitch);
        EXPECT_EQ(addr(A::LowAddr(r)), first);
        // The corner's coordinates differ after every move but must lead to the same address, so
        // the origin address has to shift against the move.
        EXPECT_EQ(addr(A::PixAddr(r, m.x0, m.y0)), first);
    }
    // Row and column steps of the address rule.
    EXPECT_EQ(addr(A::PixAddr(r, 3, 2)), first + 2 * r->pitch + 3 * TestFixture::S);
    // The pixel (-1, -1) is outside the region. The address is only computed, without clipping,
    // and never read.
    EXPECT_EQ(addr(A::FPixAddr(r, -1, -1)), first - r->pitch - TestFixture::S);
}

TYPED_TEST(BytePlace, CentresHalveTowardZero) {
    using A = typename TestFixture::A;
    struct Case {
        int x0, width, center;
    };
    // Half the extent is taken first and then added to the corner. For -3 and 5 that's -3 + 2 =
    // -1, whereas halving the sum of both edges, -3 + 2, would give 0. In the last case INT_MAX +
    // 2 wraps to INT_MIN + 1.
    for (const Case c : {Case{3, 5, 5}, Case{3, 4, 5}, Case{-3, 5, -1}, Case{INT_MAX, 4, INT_MIN + 1}}) {
        TypeParam record = A::null();
        record.region = region(c.x0, c.x0, c.width, c.width);
        EXPECT_EQ(A::GetCenterX(&record), c.center) << c.x0 << " + " << c.width;
        EXPECT_EQ(A::GetCenterY(&record), c.center);
    }
    TypeParam* r = this->image_;
    // The corner goes to (-20 - 2, 7 - 2) = (-22, 5), and the queries add the same halves back.
    A::MoveToCenter(r, -20, 7);
    EXPECT_EQ(A::GetCenterX(r), -20);
    EXPECT_EQ(A::GetCenterY(r), 7);
}

TYPED_TEST(BytePlace, SetOriginKeepsClientCoordinates) {
    using A = typename TestFixture::A;
    TypeParam* r = this->image_;
    // Starting from (0, 0) makes the translation equal to the new corner.
    A::MoveTo(r, 0, 0);
    const uintptr_t first = addr(A::LowAddr(r));
    csys_test_reset();
    EXPECT_EQ(A::SetOrigin(r, 100, 50), r);
    EXPECT_EQ(csys_test_callCount("csFXformCompose"), 1);
    EXPECT_EQ(A::X0(r), 100);
    EXPECT_EQ(A::Y0(r), 50);
    EXPECT_EQ(addr(A::PixAddr(r, 100, 50)), first);
    // Client (0, 0) now maps to image (100, 50): translation 100, 50, identity matrix.
    const csFXform expected{{100.0f, 50.0f, 1.0f, 0.0f, 0.0f, 1.0f}};
    EXPECT_EQ(std::memcmp(A::ClientCoords(r), &expected, sizeof expected), 0);
    EXPECT_EQ(A::ClientZScale(r), 1.0f);

    // The same translation again, then to the centre: corner (-2, -2) for 5 x 4.
    A::SetOrigin(r, 101, 48);
    const csFXform twice{{101.0f, 48.0f, 1.0f, 0.0f, 0.0f, 1.0f}};
    EXPECT_EQ(std::memcmp(A::ClientCoords(r), &twice, sizeof twice), 0);
    A::SetOriginCenter(r);
    EXPECT_TRUE(sameRegion(r->region, region(-2, -2, 5, 4)));
    EXPECT_EQ(A::GetCenterX(r), 0);
    EXPECT_EQ(A::GetCenterY(r), 0);
    const csFXform centred{{-2.0f, -2.0f, 1.0f, 0.0f, 0.0f, 1.0f}};
    EXPECT_EQ(std::memcmp(A::ClientCoords(r), &centred, sizeof centred), 0);
    EXPECT_EQ(addr(A::LowAddr(r)), first);

    // The translation is applied after the client transform: its matrix
    // stays, the move adds to its translation, the Z scale stays.
    const csClientData data = sampleClientData();
    A::SetClientData(r, &data);
    // The new corner is given relative to the present one, so the translation is (7, -3) wherever
    // the record stands.
    A::SetOrigin(r, A::X0(r) + 7, A::Y0(r) - 3);
    const csFXform after{{data.coords.d[0] + 7, data.coords.d[1] - 3, data.coords.d[2], data.coords.d[3],
                          data.coords.d[4], data.coords.d[5]}};
    EXPECT_EQ(std::memcmp(A::ClientCoords(r), &after, sizeof after), 0);
    EXPECT_EQ(A::ClientZScale(r), data.zScale);
}

TYPED_TEST(BytePlace, SetOriginWithoutClientDataMovesOnly) {
    using A = typename TestFixture::A;
    TypeParam window{};
    // The region reaches about a billion pixels to either side of 0, so clipping leaves the whole
    // 5 x 4 record.
    const csIRegion all = region(INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX);
    A::Window(this->image_, &window, &all);
    // The window shares the client data of the fixture's record, and without this SetOrigin would
    // change that record's transform.
    window.clientData = nullptr;
    const uintptr_t first = addr(A::LowAddr(&window));
    A::SetOrigin(&window, 3, 5);
    EXPECT_EQ(window.clientData, nullptr);
    EXPECT_TRUE(sameRegion(window.region, region(3, 5, 5, 4)));
    EXPECT_EQ(addr(A::LowAddr(&window)), first);
    EXPECT_TRUE(sameClientData(csClientDataDefault, csClientData{{{0, 0, 1, 0, 0, 1}}, 1}));
    // Coordinate differences at the ends of the int32 range.
    A::SetOrigin(&window, INT_MIN, INT_MAX);
    EXPECT_EQ(addr(A::LowAddr(&window)), first);
    A::SetOriginCenter(&window);
    EXPECT_EQ(addr(A::LowAddr(&window)), first);
    EXPECT_TRUE(sameRegion(window.region, region(-2, -2, 5, 4)));
}

TYPED_TEST(BytePlace, WindowClipsToTheSourceAndSharesItsPixelsAndClientData) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    TypeParam* a = this->image_;
    A::MoveTo(a, 0, 0);
    struct Case {
        csIRegion asked, expected;
    };
    // In the first case -5 to 4 is cut to 0 to 4 across and 0 to 3 down. In the last, x starts at
    // 3 and ends with the source, which leaves 2 columns, and y loses the row at -1, which leaves
    // 2 rows.
    const Case cases[] = {
        {region(-5, -5, 10, 10), region(0, 0, 5, 4)},
        {region(1, 1, 2, 2), region(1, 1, 2, 2)},
        {region(3, -1, 100, 3), region(3, 0, 2, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(regionText(c.asked));
        Held<TypeParam> w(A::Window(a, nullptr, &c.asked));
        ASSERT_NE(w.get(), nullptr);
        EXPECT_TRUE(sameRegion(w->region, c.expected)) << regionText(w->region);
        EXPECT_EQ(w->originAddr, a->originAddr);
        EXPECT_EQ(w->pitch, a->pitch);
        EXPECT_EQ(w->clientData, a->clientData);
        EXPECT_EQ(w->typeDesc, a->typeDesc);
        A::CPut(w.get(), c.expected.x0, c.expected.y0, P(42));
        EXPECT_EQ(A::CGet(a, c.expected.x0, c.expected.y0), P(42));
        // Unlike a clone, a window has no client data of its own, so a change through it reaches
        // the source.
        A::SetClientZScale(w.get(), 4.0f);
        EXPECT_EQ(A::ClientZScale(a), 4.0f);
        // Moving the window leaves its source in place.
        A::MoveBy(w.get(), 7, 7);
        EXPECT_EQ(A::X0(a), 0);
        EXPECT_EQ(addr(A::PixAddr(w.get(), c.expected.x0 + 7, c.expected.y0 + 7)),
                  addr(A::PixAddr(a, c.expected.x0, c.expected.y0)));
    }
    // A window that doesn't meet its source is still returned, empty.
    const csIRegion away = region(50, 50, 2, 2);
    TypeParam target{};
    EXPECT_EQ(A::Window(a, &target, &away), &target);
    // The width is only required not to be positive. Code that tests a window for emptiness should
    // therefore not compare with 0 alone.
    EXPECT_LE(target.region.width, 0);
    EXPECT_EQ(target.originAddr, a->originAddr);
}

TYPED_TEST(BytePlace, GeometryQueriesWorkOnTheNullRecord) {
    using A = typename TestFixture::A;
    // The queries run on the shared null record itself, so none of them may write to it or follow
    // its null addresses.
    const TypeParam& null = A::null();
    EXPECT_NE(null.typeDesc, nullptr);
    EXPECT_EQ(null.typeDesc->typeCode, A::kCode);
    EXPECT_EQ(A::X0(&null), 0);
    EXPECT_EQ(A::Y0(&null), 0);
    EXPECT_EQ(A::Width(&null), 0);
    EXPECT_EQ(A::Height(&null), 0);
    EXPECT_EQ(A::Pitch(&null), 0);
    EXPECT_EQ(A::GetCenterX(&null), 0);
    EXPECT_EQ(A::Within(&null, 0, 0), 0);
    EXPECT_EQ(A::ClientData(&null), &csClientDataDefault);
    EXPECT_EQ(A::ClientZScale(&null), 1.0f);
    EXPECT_EQ(null.clientData, nullptr);
    EXPECT_EQ(null.originAddr, nullptr);
    TypeParam copy = null;
    EXPECT_EQ(A::Region(&copy), &copy.region);
    EXPECT_EQ(A::ClientCoords(&copy), &csClientDataDefault.coords);
    // Every record of the type points at the one descriptor.
    EXPECT_EQ(this->image_->typeDesc, null.typeDesc);
    // With the corner at (10, 10), the last pixel is (14, 13), and x = 15 is the first column
    // outside.
    EXPECT_EQ(A::Within(this->image_, 14, 13), 1);
    EXPECT_EQ(A::Within(this->image_, 15, 13), 0);
}

}  // namespace
}  // namespace legacy_test
