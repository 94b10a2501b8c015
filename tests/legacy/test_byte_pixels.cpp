// Single pixels, pixel addresses, client data and the operations that
// return the record, for the byte-addressed record types, once per pixel
// type.
#include <cmath>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

// Drives the per-pixel accessors, the client data calls and the calls that hand back the record
// they were given. The C, F and Z forms of get and put share the same storage, so a value put by
// one can be read by another. Only the Z form is tested outside a region. Records copied from
// A::null() stand for the case without pixels or client data, where reads give defaults and stores
// must leave the shared default unchanged.
template <class R>
class BytePixels : public ti_test::StandInTest {
protected:
    using A = Api<R>;
    using P = typename A::Pixel;
};
TYPED_TEST_SUITE(BytePixels, ByteTypes, TypeNames);

TYPED_TEST(BytePixels, PutAndGetStoreValuesAsTheyAre) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    const csIRegion r = region(100, 100, 4, 3);
    Held<TypeParam> image(A::CreateReg(&r));
    ASSERT_NE(image.get(), nullptr);
    // The extremes show a lost sign or a narrowed value. lowest() is used because min() of a
    // floating type is its smallest positive value.
    const P low = std::numeric_limits<P>::lowest();
    const P high = std::numeric_limits<P>::max();
    EXPECT_EQ(A::CPut(image.get(), 100, 100, low), low);
    EXPECT_EQ(A::CGet(image.get(), 100, 100), low);
    // The first pixel of the rows, whatever the move.
    EXPECT_EQ(std::memcmp(image->originAddr + 100 * image->pitch + 100 * sizeof(P), &low, sizeof(P)), 0);
    EXPECT_EQ(addr(A::LowAddr(image.get())), addr(image.get()) + 80);
    // The region spans 100 to 103 by 100 to 102, so this is its last pixel.
    EXPECT_EQ(A::FPut(image.get(), 103, 102, high), high);
    EXPECT_EQ(A::FGet(image.get(), 103, 102), high);
    EXPECT_EQ(A::CGet(image.get(), 103, 102), high);
    EXPECT_EQ(A::ZPut(image.get(), 101, 101, P(9)), P(9));
    EXPECT_EQ(A::ZGet(image.get(), 101, 101), P(9));
    EXPECT_EQ(*A::PixAddr(image.get(), 101, 101), P(9));
}

TYPED_TEST(BytePixels, ZeroGuardedAccessStaysInsideTheRegion) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    Held<TypeParam> image(A::Create(8, 4));
    ASSERT_NE(image.get(), nullptr);
    A::Set(image.get(), P(7));
    TypeParam window{};
    const csIRegion part = region(2, 1, 3, 2);
    A::Window(image.get(), &window, &part);
    struct Case {
        int x, y;
        bool inside;
    };
    // The window covers x from 2 to 4 and y from 1 to 2. Two cases are opposite corners inside it,
    // and the others lie one step past the right, left, bottom and top edges. All of them are
    // inside the 8 x 4 image, so a store that wrongly went through would show there as 11 instead
    // of 7.
    for (const Case c : {Case{2, 1, true}, Case{4, 2, true}, Case{5, 1, false}, Case{1, 1, false},
                         Case{2, 3, false}, Case{2, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(A::ZGet(&window, c.x, c.y), c.inside ? P(7) : P(0));
        // The result is the value passed in, even when nothing is stored, so it can't be used to
        // detect a miss.
        EXPECT_EQ(A::ZPut(&window, c.x, c.y, P(11)), P(11));
        EXPECT_EQ(A::CGet(image.get(), c.x, c.y), c.inside ? P(11) : P(7));
    }
    // A record without pixels: nothing is read or written.
    TypeParam none = A::null();
    EXPECT_EQ(A::ZGet(&none, 0, 0), P(0));
    EXPECT_EQ(A::ZPut(&none, 0, 0, P(3)), P(3));
}

TYPED_TEST(BytePixels, ClientDataOperations) {
    using A = typename TestFixture::A;
    Held<TypeParam> image(A::Create(2, 2));
    ASSERT_NE(image.get(), nullptr);
    TypeParam* r = image.get();
    const csClientData data = sampleClientData();
    EXPECT_EQ(A::SetClientData(r, &data), r->clientData);
    EXPECT_TRUE(sameClientData(*A::ClientData(r), data));
    // The coordinates are the first member of the client data, so both addresses agree.
    EXPECT_EQ(static_cast<const void*>(A::ClientCoords(r)), static_cast<const void*>(A::ClientData(r)));

    const csFXform coords{{1, 2, 3, 4, 5, 6}};
    EXPECT_EQ(A::SetClientCoords(r, &coords), &r->clientData->coords);
    EXPECT_EQ(std::memcmp(A::ClientCoords(r), &coords, sizeof coords), 0);
    EXPECT_EQ(A::ClientZScale(r), data.zScale);

    EXPECT_EQ(A::SetClientZScale(r, 1.5f), 1.5f);
    EXPECT_EQ(A::ComposeClientZScale(r, 2.0f), 3.0f);
    EXPECT_EQ(A::ComposeClientZScale(r, 2.0f), 6.0f);
    EXPECT_EQ(A::ClientZScale(r), 6.0f);

    // coords := coords after a translation by (10, 20).
    const csFXform shift{{10, 20, 1, 0, 0, 1}};
    csys_test_reset();
    EXPECT_EQ(A::ComposeClientCoords(r, &shift), &r->clientData->coords);
    EXPECT_EQ(csys_test_callCount("csFXformCompose"), 1);
    // The shift is applied first and the old transform after it, so the matrix acts on (10, 20): 1
    // + 30 + 80 = 111 and 2 + 50 + 120 = 172. The matrix stays, since the shift's own is the
    // identity.
    const csFXform composed{{1 + 3 * 10 + 4 * 20, 2 + 5 * 10 + 6 * 20, 3, 4, 5, 6}};
    EXPECT_EQ(std::memcmp(A::ClientCoords(r), &composed, sizeof composed), 0);
}

TYPED_TEST(BytePixels, ARecordWithoutClientDataReadsTheDefaultAndStoresNothing) {
    using A = typename TestFixture::A;
    TypeParam record = A::null();
    const csClientData data = sampleClientData();
    const csFXform coords{{1, 2, 3, 4, 5, 6}};
    csys_test_reset();
    EXPECT_EQ(A::ClientData(&record), &csClientDataDefault);
    EXPECT_EQ(A::ClientCoords(&record), &csClientDataDefault.coords);
    // The setters return the address of the shared default and drop the value. Writing through
    // that pointer would change what every record without client data reads.
    EXPECT_EQ(A::SetClientData(&record, &data), &csClientDataDefault);
    EXPECT_EQ(A::SetClientCoords(&record, &coords), &csClientDataDefault.coords);
    // The result is the default scale 1 and not the 3 that was passed.
    EXPECT_EQ(A::SetClientZScale(&record, 3.0f), 1.0f);
    EXPECT_EQ(A::ComposeClientZScale(&record, 3.0f), 1.0f);
    EXPECT_EQ(A::ComposeClientCoords(&record, &coords), &csClientDataDefault.coords);
    EXPECT_EQ(csys_test_callCount("csFXformCompose"), 0);
    EXPECT_EQ(A::ClientZScale(&record), 1.0f);
    EXPECT_EQ(record.clientData, nullptr);
    // Spelled out as numbers, this shows that none of the calls above changed the shared default.
    const csClientData identity{{{0, 0, 1, 0, 0, 1}}, 1};
    EXPECT_TRUE(sameClientData(csClientDataDefault, identity));
}

TYPED_TEST(BytePixels, OperationsThatReturnTheRecord) {
    using A = typename TestFixture::A;
    TypeParam record = A::null();
    // The region has an extent but the record has no pixels, so an operation that touched pixels
    // would go through a null address.
    record.region = region(1, 2, 3, 4);
    const TypeParam before = record;
    struct Case {
        const char* name;
        TypeParam* (*op)(TypeParam*);
        int cleanupRuns;
    };
    const Case cases[] = {{"Virt", A::Virt, 0},   {"CVirt", A::CVirt, 0},
                          {"PVirt", A::PVirt, 0}, {"CleanPixels", A::CleanPixels, 0},
                          {"Flush", A::Flush, 1}, {"FlushPixels", A::FlushPixels, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        csys_test_reset();
        EXPECT_EQ(c.op(&record), &record);
        // Only the two flushing operations run the clean-up list. The others return the record
        // without a system call of that kind.
        EXPECT_EQ(csys_test_callCount("csys_cleanupExecute_"), c.cleanupRuns);
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    }
}

// The typed pixel operations of the signed/unsigned types of one width
// agree bit for bit, and floats keep their bits (NaN payloads and -0
// included).
TEST(BytePixelBits, ValuesAreStoredWithoutConversion) {
    Held<csFImage> f(csFImageCreate(2, 1));
    ASSERT_NE(f.get(), nullptr);
    // A NaN never compares equal to itself and -0 equals 0, so both are checked through their
    // bits.
    const uint32_t nanBits = 0x7FC01234u;
    float nan;
    std::memcpy(&nan, &nanBits, 4);
    csFImageCPut(f.get(), 0, 0, nan);
    csFImageCPut(f.get(), 1, 0, -0.0f);
    uint32_t stored[2];
    std::memcpy(stored, f->originAddr, 8);
    EXPECT_EQ(stored[0], nanBits);
    EXPECT_EQ(stored[1], 0x80000000u);
    // x = 2 is just past the two pixels. The sign is checked separately, because -0 would pass the
    // comparison with 0.
    EXPECT_EQ(csFImageZGet(f.get(), 2, 0), 0.0f);
    EXPECT_FALSE(std::signbit(csFImageZGet(f.get(), 2, 0)));

    Held<csSImage> s(csSImageCreate(1, 1));
    ASSERT_NE(s.get(), nullptr);
    EXPECT_EQ(csSImageCPut(s.get(), 0, 0, -5), -5);
    EXPECT_EQ(csSImageCGet(s.get(), 0, 0), -5);
    csSImageCPut(s.get(), 0, 0, -1);
    // In 16 bits, -1 has all bits set, so the unsigned reading is 0xFFFF.
    EXPECT_EQ(*reinterpret_cast<uint16_t*>(s->originAddr), 0xFFFFu);
}

}  // namespace
}  // namespace legacy_test
