// The generic handle: every csVImage operation compared with the typed
// operation of the record's own type, for all seven types, and the value
// conversions of the dispatched pixel operations.
#include <climits>
#include <cmath>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

// Views a typed record as a csVImage at the same address; no new record is made and nothing
// changes hands. Comparing a result with generic(x) therefore checks that the very same record
// came back. The cast relies on every record type starting with the fields of csVImage in the same
// order.
template <class R>
csVImage* generic(R* image) {
    return reinterpret_cast<csVImage*>(image);
}
// The const form, for sources that are only read, such as the static null records.
template <class R>
const csVImage* generic(const R* image) {
    return reinterpret_cast<const csVImage*>(image);
}

// Field by field: a record of the caller's keeps the padding it had.
template <class R>
bool sameRecord(const R& a, const R& b) {
    // clientData and originAddr are compared as addresses, not by content, so two records are the
    // same only if they share their pixels and their client data. A deep copy with equal pixels
    // does not pass.
    bool same = a.typeDesc == b.typeDesc && sameRegion(a.region, b.region) && a.pitch == b.pitch &&
                a.clientData == b.clientData && a.originAddr == b.originAddr;
    // Only binary records have originBit. The if constexpr drops this line for the other types,
    // which would not compile with it.
    if constexpr (Api<R>::kBinary) {
        same = same && a.originBit == b.originBit;
    }
    return same;
}

// Gives each test one record of type R with a known pixel pattern and client data. The record is
// made after the base SetUp and freed before the base TearDown, so its whole life lies inside that
// of the base fixture.
template <class R>
class VImage : public ti_test::StandInTest {
protected:
    using A = Api<R>;
    using P = typename A::Pixel;
    void SetUp() override {
        ti_test::StandInTest::SetUp();
        image_ = A::CreateReg(&kRegion);
        // A fatal failure here leaves SetUp before the null record is filled, and GoogleTest then
        // skips the test body but still runs TearDown.
        ASSERT_NE(image_, nullptr);
        fillPattern(image_);
        const csClientData data = sampleClientData();
        A::SetClientData(image_, &data);
    }
    void TearDown() override {
        A::Free(image_);
        ti_test::StandInTest::TearDown();
    }
    // Columns 5 to 17 and rows -3 to 2. Neither corner is at zero, so an operation that mixes up
    // coordinates and offsets from the first pixel gives a different answer.
    static constexpr csIRegion kRegion{5, -3, 13, 6};
    R* image_ = nullptr;
};
TYPED_TEST_SUITE(VImage, AllTypes, TypeNames);

// Reads the type code from a null record, an allocated record and a window. All three have to lead
// to the same descriptor, since every dispatched operation starts from it.
TYPED_TEST(VImage, TypeIsTheCodeOfTheRecordsDescriptor) {
    using A = typename TestFixture::A;
    EXPECT_EQ(csVImageType(generic(&A::null())), A::kCode);
    EXPECT_EQ(csVImageType(generic(this->image_)), A::kCode);
    EXPECT_EQ(this->image_->typeDesc, A::null().typeDesc);
    // The window is a record on the stack that refers to the fixture's pixels, so it is not freed.
    TypeParam window{};
    const csIRegion part = region(6, -2, 2, 2);
    A::Window(this->image_, &window, &part);
    EXPECT_EQ(csVImageType(generic(&window)), A::kCode);
}

// A record in a block of its own has every byte between its fields zero, so
// that its copies compare bytewise (and read as defined under memcheck).
TYPED_TEST(VImage, NewRecordsHaveZeroPadding) {
    using A = typename TestFixture::A;
    Held<TypeParam> created(A::Create(3, 2));
    ASSERT_NE(created.get(), nullptr);
    // Covers both ways of making a record: CreateReg from the fixture and Create with a plain
    // size.
    for (const TypeParam* record : {this->image_, created.get()}) {
        TypeParam zero;
        // memset clears the padding too, which an empty initializer need not do. The named fields
        // are then copied in one by one, so a difference in the memcmp below can only come from
        // the bytes between the fields.
        std::memset(static_cast<void*>(&zero), 0, sizeof zero);
        zero.typeDesc = record->typeDesc;
        zero.region = record->region;
        zero.pitch = record->pitch;
        zero.clientData = record->clientData;
        zero.originAddr = record->originAddr;
        if constexpr (A::kBinary) {
            zero.originBit = record->originBit;
        }
        EXPECT_EQ(std::memcmp(&zero, record, sizeof zero), 0);
    }
}

// Calls each getter and setter through the generic handle and through the typed function and
// expects equal results. The getters run on one record; the setters need two, because they change
// what they are given.
TYPED_TEST(VImage, SharedLayoutOperationsAgreeWithTheTypedOnes) {
    using A = typename TestFixture::A;
    TypeParam* typed = this->image_;
    csVImage* v = generic(typed);
    EXPECT_EQ(csVImageX0(v), A::X0(typed));
    EXPECT_EQ(csVImageY0(v), A::Y0(typed));
    EXPECT_EQ(csVImageWidth(v), A::Width(typed));
    EXPECT_EQ(csVImageHeight(v), A::Height(typed));
    EXPECT_EQ(csVImagePitch(v), A::Pitch(typed));
    EXPECT_EQ(csVImageGetCenterX(v), A::GetCenterX(typed));
    EXPECT_EQ(csVImageGetCenterY(v), A::GetCenterY(typed));
    EXPECT_EQ(csVImageRegion(v), A::Region(typed));
    // The first pixel, the last pixel, one column past the right edge (5 + 13 = 18) and one column
    // before the left edge.
    for (const auto& [x, y] : {std::pair{5, -3}, std::pair{17, 2}, std::pair{18, 2}, std::pair{4, 0}}) {
        EXPECT_EQ(csVImageWithin(v, x, y), A::Within(typed, x, y)) << x << "," << y;
    }
    EXPECT_EQ(csVImageClientData(v), A::ClientData(typed));
    EXPECT_EQ(csVImageClientCoords(v), A::ClientCoords(typed));
    EXPECT_EQ(csVImageClientZScale(v), A::ClientZScale(typed));
    EXPECT_EQ(csVImageWidth(generic(&A::null())), 0);
    // A null record answers with the shared default client data, not with a null pointer.
    EXPECT_EQ(csVImageClientData(generic(&A::null())), &csClientDataDefault);

    // The setters, once through each door on two records with their own data.
    Held<TypeParam> other(A::Clone(typed, nullptr, nullptr));
    // The clone shares the pixels but has client data of its own, so the typed setters below do
    // not touch what the generic ones wrote. Both sides must run the same steps in the same order,
    // as the compose calls build on the values set before them.
    ASSERT_NE(other.get(), nullptr);
    const csFXform coords{{1, 2, 3, 4, 5, 6}};
    const csFXform shift{{7, 8, 1, 0, 0, 1}};
    const csClientData data = sampleClientData();
    EXPECT_EQ(csVImageSetClientData(v, &data), typed->clientData);
    A::SetClientData(other.get(), &data);
    EXPECT_EQ(csVImageSetClientCoords(v, &coords), &typed->clientData->coords);
    A::SetClientCoords(other.get(), &coords);
    EXPECT_EQ(csVImageComposeClientCoords(v, &shift), &typed->clientData->coords);
    A::ComposeClientCoords(other.get(), &shift);
    EXPECT_EQ(csVImageSetClientZScale(v, 1.5f), A::SetClientZScale(other.get(), 1.5f));
    EXPECT_EQ(csVImageComposeClientZScale(v, 4.0f), A::ComposeClientZScale(other.get(), 4.0f));
    EXPECT_TRUE(sameClientData(*typed->clientData, *other->clientData));
    // Composing multiplies: 1.5 * 4 = 6. The fixed number catches an error that both ways of
    // calling would share.
    EXPECT_EQ(typed->clientData->zScale, 6.0f);
}

// Compares generic reads with typed reads for each pixel, then fills through the handle and checks
// the result against a typed fill.
TYPED_TEST(VImage, PixelsThroughTheDescriptor) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    TypeParam* typed = this->image_;
    const csIRegion& r = typed->region;
    for (int y = r.y0; y < r.y0 + r.height; ++y) {
        for (int x = r.x0; x < r.x0 + r.width; ++x) {
            ASSERT_EQ(csVImageCGet(generic(typed), x, y), static_cast<int>(A::CGet(typed, x, y))) << x << "," << y;
        }
    }
    Held<TypeParam> other(A::Clone(typed, nullptr, nullptr));
    // The copy has its own pixels and takes the typed fill, while the clone shares those of the
    // fixture's record. The loop compares the two fills.
    Held<TypeParam> otherPixels(A::Copy(typed, nullptr));
    ASSERT_TRUE(other.get() && otherPixels.get());
    EXPECT_EQ(csVImageSet(generic(typed), 77), generic(typed));
    A::Set(otherPixels.get(), P(77));
    for (int y = r.y0; y < r.y0 + r.height; ++y) {
        for (int x = r.x0; x < r.x0 + r.width; ++x) {
            ASSERT_EQ(A::CGet(typed, x, y), A::CGet(otherPixels.get(), x, y)) << x << "," << y;
        }
    }
    // The clone still points at the same pixels, so it sees the new value only if the fill wrote
    // in place and did not give the record another buffer.
    EXPECT_EQ(A::CGet(other.get(), r.x0, r.y0), A::CGet(typed, r.x0, r.y0));
}

// Moves two equal windows, one through each function, and compares the resulting records. Only the
// windows move, so each pair of coordinates starts from the fixture's unchanged region.
TYPED_TEST(VImage, MoveToIsTheTypesMoveTo) {
    using A = typename TestFixture::A;
    // In the last pair the six rows run from INT_MAX - 9 to INT_MAX - 4, so the region stays
    // within int although its origin lies at the extremes.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{-7, 3}, std::pair{11, -13}, std::pair{INT_MIN, INT_MAX - 9}}) {
        TypeParam a{}, b{};
        A::Window(this->image_, &a, &this->image_->region);
        A::Window(this->image_, &b, &this->image_->region);
        EXPECT_EQ(csVImageMoveTo(generic(&a), x, y), generic(&a));
        A::MoveTo(&b, x, y);
        EXPECT_TRUE(sameRecord(a, b)) << x << "," << y;
    }
}

TYPED_TEST(VImage, CreatingOperationsMakeRecordsOfTheSourcesType) {
    using A = typename TestFixture::A;
    TypeParam* typed = this->image_;
    const csIRegion r = region(5, 7, 4, 2);
    // The null record serves only as a model for the type: the new record takes its region from r.
    Held<TypeParam> viaModel(reinterpret_cast<TypeParam*>(csVImageCreateReg(generic(&A::null()), &r)));
    Held<TypeParam> direct(A::CreateReg(&r));
    ASSERT_TRUE(viaModel.get() && direct.get());
    EXPECT_EQ(viaModel->typeDesc, direct->typeDesc);
    EXPECT_TRUE(sameRegion(viaModel->region, r));
    EXPECT_EQ(viaModel->pitch, direct->pitch);
    // Two allocations have different addresses, so the distance from the record to its origin is
    // compared instead. Equal distances mean that both place their pixels alike.
    EXPECT_EQ(addr(viaModel->originAddr) - addr(viaModel.get()), addr(direct->originAddr) - addr(direct.get()));
    if constexpr (A::kBinary) {
        // With x0 at 5, 3 is -5 modulo 8: the bit on which column 0 falls when column 5 begins a
        // byte.
        EXPECT_EQ(viaModel->originBit, 3);
    }

    const csIRegion part = region(7, -2, 4, 3);
    // A null target makes the operation allocate the record, which Held then owns. The expected
    // window is written into a record on the stack instead.
    Held<TypeParam> window(reinterpret_cast<TypeParam*>(csVImageWindow(generic(typed), nullptr, &part)));
    TypeParam expected{};
    A::Window(typed, &expected, &part);
    ASSERT_NE(window.get(), nullptr);
    EXPECT_TRUE(sameRecord(*window.get(), expected));

    Held<TypeParam> clone(reinterpret_cast<TypeParam*>(csVImageClone(generic(typed), nullptr, nullptr)));
    ASSERT_NE(clone.get(), nullptr);
    EXPECT_EQ(clone->originAddr, typed->originAddr);
    EXPECT_TRUE(sameClientData(*clone->clientData, *typed->clientData));
    // The clone's client data lies directly behind the record in the same block, so freeing the
    // record releases both.
    EXPECT_EQ(addr(clone->clientData), addr(clone.get()) + sizeof(TypeParam));

    Held<TypeParam> copy(reinterpret_cast<TypeParam*>(csVImageCopy(generic(typed), nullptr)));
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_EQ(copy->typeDesc, typed->typeDesc);
    EXPECT_TRUE(sameRegion(copy->region, typed->region));
    EXPECT_NE(copy->originAddr, typed->originAddr);
    for (int y = part.y0; y < part.y0 + part.height; ++y) {
        for (int x = part.x0; x < part.x0 + part.width; ++x) {
            EXPECT_EQ(A::CGet(copy.get(), x, y), A::CGet(typed, x, y));
        }
    }
    // Into a given target: the target is returned.
    const csIRegion overlapping = region(4, 0, 4, 2);
    Held<TypeParam> target(A::CreateReg(&overlapping));
    ASSERT_NE(target.get(), nullptr);
    EXPECT_EQ(csVImageCopy(generic(typed), generic(target.get())), generic(target.get()));
    EXPECT_EQ(A::CGet(target.get(), 5, 1), A::CGet(typed, 5, 1));
    EXPECT_EQ(A::CGet(target.get(), 7, 0), A::CGet(typed, 7, 0));
}

// Follows the live blocks through assign and free. The count taken first is the baseline, so
// blocks that exist already do not matter.
TYPED_TEST(VImage, FreeAndAssignReleaseThroughTheRecordsOwnType) {
    using A = typename TestFixture::A;
    csys_test_reset();
    EXPECT_EQ(csVImageFree(nullptr), 0);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 0);
    const int64_t blocks = csys_test_liveBlocks();
    csVImage* a = generic(A::Create(3, 2));
    csVImage* b = generic(A::Create(2, 3));
    ASSERT_TRUE(a && b);
    csVImage* slot = nullptr;
    EXPECT_EQ(csVImageAssign(&slot, a), a);
    // Assigning the record already held must not free it, or the slot would be left pointing at
    // released memory.
    EXPECT_EQ(csVImageAssign(&slot, a), a);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 0);
    EXPECT_EQ(csVImageAssign(&slot, b), b);
    // Replacing a with b released a, which leaves b as the only block above the baseline.
    EXPECT_EQ(csys_test_liveBlocks(), blocks + 1);
    // A failing release is not passed on.
    csys_test_failCall("csys_memory_free_internal", 1, -5);
    // The failed release leaves b allocated, yet the call still returns 0. That is why the same
    // pointer can be freed again on the next line, and only then does the count return to the
    // baseline.
    EXPECT_EQ(csVImageFree(slot), 0);
    EXPECT_EQ(csVImageFree(slot), 0);
    EXPECT_EQ(csys_test_liveBlocks(), blocks);
}

// A descriptor whose slots record the call they receive: the dispatched
// operations reach the record's own descriptor, pass their arguments on
// unchanged and in order, and return what each of them says.
struct SlotCall {
    const char* slot = nullptr;
    const void* first = nullptr;
    const void* second = nullptr;
    const void* third = nullptr;
    int x = 0;
    int y = 0;
    int calls = 0;
};
// Global because the descriptor holds plain function pointers, and only lambdas without captures
// convert to those. A test has to clear it before it counts calls.
SlotCall lastCall;
csVImage slotResult{};

// The braces are evaluated before the assignment, so calls + 1 still reads the previous count. The
// address returned differs from every record passed in, which lets a test tell a slot's result
// from an argument.
csVImage* record(const char* slot, const void* first, const void* second, const void* third, int x, int y) {
    lastCall = {slot, first, second, third, x, y, lastCall.calls + 1};
    return &slotResult;
}

// The slots are filled by position and must follow the field order of csImageTypeDesc. The results
// -7 and 1234 are arbitrary but recognisable, so a test can see whether a return value is passed
// on or dropped.
constexpr csImageTypeDesc kRecordingDesc{
    77,
    [](const csVImage* s, csVImage* t, const csIRegion* r) { return record("window", s, t, r, 0, 0); },
    [](csVImage* image, int x, int y) { return record("moveTo", image, nullptr, nullptr, x, y); },
    [](csVImage* image) {
        record("free", image, nullptr, nullptr, 0, 0);
        return -7;
    },
    [](const csIRegion* r) { return record("createReg", r, nullptr, nullptr, 0, 0); },
    [](csVImage* image, int value) { return record("set", image, nullptr, nullptr, value, 0); },
    [](const csVImage* image, int x, int y) {
        record("cget", image, nullptr, nullptr, x, y);
        return 1234;
    },
    [](const csVImage* s, csVImage* t) { return record("copy", s, t, nullptr, 0, 0); },
    [](const csVImage* s, csVImage* t, csClientData* d) { return record("clone", s, t, d, 0, 0); },
};

class VImageDispatch : public ti_test::StandInTest {};

// Calls each operation once on a record that has the recording descriptor and no pixels, and
// checks the slot, the arguments and the result after each call.
TEST_F(VImageDispatch, EachOperationCallsItsSlotWithItsArgumentsInOrder) {
    csVImage spied{&kRecordingDesc, {1, 2, 3, 4}, 8, nullptr, nullptr};
    csVImage other = spied;
    // The target has a different descriptor, so an operation that dispatched through the target
    // and not the source would never reach the recorder.
    other.typeDesc = csImageNull.typeDesc;
    const csIRegion r = region(1, 2, 3, 4);
    csClientData data{};
    const auto expectCall = [](const char* slot, const void* first, const void* second, const void* third, int x,
                               int y) {
        EXPECT_STREQ(lastCall.slot, slot);
        EXPECT_EQ(lastCall.first, first) << slot;
        EXPECT_EQ(lastCall.second, second) << slot;
        EXPECT_EQ(lastCall.third, third) << slot;
        EXPECT_EQ(lastCall.x, x) << slot;
        EXPECT_EQ(lastCall.y, y) << slot;
    };
    // Starts the count at zero. Reading the type below takes the code from the descriptor and
    // calls no slot.
    lastCall = {};
    EXPECT_EQ(csVImageType(&spied), 77);
    EXPECT_EQ(csVImageCGet(&spied, 3, -4), 1234);
    expectCall("cget", &spied, nullptr, nullptr, 3, -4);
    // MoveTo and Set return their record, not the slot's result.
    EXPECT_EQ(csVImageMoveTo(&spied, -5, 6), &spied);
    expectCall("moveTo", &spied, nullptr, nullptr, -5, 6);
    EXPECT_EQ(csVImageSet(&spied, -9), &spied);
    expectCall("set", &spied, nullptr, nullptr, -9, 0);
    EXPECT_EQ(csVImageWindow(&spied, &other, &r), &slotResult);
    expectCall("window", &spied, &other, &r, 0, 0);
    EXPECT_EQ(csVImageCopy(&spied, &other), &slotResult);
    expectCall("copy", &spied, &other, nullptr, 0, 0);
    EXPECT_EQ(csVImageClone(&spied, &other, &data), &slotResult);
    expectCall("clone", &spied, &other, &data, 0, 0);
    // The model supplies only the descriptor and is not passed on: the slot gets the region as its
    // first argument.
    EXPECT_EQ(csVImageCreateReg(&spied, &r), &slotResult);
    expectCall("createReg", &r, nullptr, nullptr, 0, 0);
    // The slot returned -7, but Free reports 0 regardless.
    EXPECT_EQ(csVImageFree(&spied), 0);
    expectCall("free", &spied, nullptr, nullptr, 0, 0);
    // Assign releases the replaced record through its own descriptor.
    csVImage* slot = &spied;
    EXPECT_EQ(csVImageAssign(&slot, &other), &other);
    EXPECT_EQ(slot, &other);
    expectCall("free", &spied, nullptr, nullptr, 0, 0);
    // Eight operations called one slot each, and the release inside Assign makes nine.
    EXPECT_EQ(lastCall.calls, 9);
    // Nothing is released for a null record or for the record already held.
    slot = &spied;
    csVImage* empty = nullptr;
    EXPECT_EQ(csVImageAssign(&slot, &spied), &spied);
    EXPECT_EQ(csVImageAssign(&empty, &spied), &spied);
    EXPECT_EQ(csVImageFree(nullptr), 0);
    EXPECT_EQ(lastCall.calls, 9);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 0);
}

// The conversions of the dispatched set and cget slots.
class VImageValues : public ti_test::StandInTest {};

// Fills through the handle with ints that the pixel type cannot hold exactly and reads them back
// through the typed functions.
TEST_F(VImageValues, SetConvertsTheIntToThePixelType) {
    Held<csImage> u8(csImageCreate(2, 1));
    Held<csSImage> s16(csSImageCreate(2, 1));
    Held<csFImage> f(csFImageCreate(2, 1));
    Held<csBImage> bits(csBImageCreate(10, 2));
    ASSERT_TRUE(u8.get() && s16.get() && f.get() && bits.get());
    // 300 - 256 = 44: only the low eight bits are kept.
    csVImageSet(generic(u8.get()), 300);
    EXPECT_EQ(csImageCGet(u8.get(), 1, 0), 44);
    // The low 16 bits are 0x8000, which is -32768 as a signed pixel.
    csVImageSet(generic(s16.get()), 0x18000);
    EXPECT_EQ(csSImageCGet(s16.get(), 1, 0), -32768);
    csVImageSet(generic(f.get()), 7);
    EXPECT_EQ(csFImageCGet(f.get(), 1, 0), 7.0f);
    // A float has 24 significant bits, so 2^24 + 1 lies halfway between two floats and rounds to
    // the even one, 2^24.
    csVImageSet(generic(f.get()), (1 << 24) + 1);
    EXPECT_EQ(csFImageCGet(f.get(), 0, 0), 16777216.0f);
    // Any nonzero value sets the bit. Keeping only the lowest bit of 2 would store 0. Ten columns
    // take each row past its first byte.
    csVImageSet(generic(bits.get()), 2);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(csBImageCGet(bits.get(), x, 1), 1);
    }
    csVImageSet(generic(bits.get()), 0);
    EXPECT_EQ(csBImageCGet(bits.get(), 9, 1), 0);
}

// Stores one pixel through the typed functions and reads it as an int: signed values keep their
// sign, 16-bit unsigned values stay positive, and 0xFFFFFFFE comes back as -2 with the same 32
// bits.
TEST_F(VImageValues, CGetConvertsThePixelToInt) {
    Held<csSImage> s16(csSImageCreate(1, 1));
    Held<csUSImage> u16(csUSImageCreate(1, 1));
    Held<csULImage> u32(csULImageCreate(1, 1));
    Held<csFImage> f(csFImageCreate(1, 1));
    Held<csBImage> bits(csBImageCreate(3, 1));
    ASSERT_TRUE(s16.get() && u16.get() && u32.get() && f.get() && bits.get());
    csSImageCPut(s16.get(), 0, 0, -1);
    EXPECT_EQ(csVImageCGet(generic(s16.get()), 0, 0), -1);
    csUSImageCPut(u16.get(), 0, 0, 65535);
    EXPECT_EQ(csVImageCGet(generic(u16.get()), 0, 0), 65535);
    csULImageCPut(u32.get(), 0, 0, 0xFFFFFFFEu);
    EXPECT_EQ(csVImageCGet(generic(u32.get()), 0, 0), -2);
    csBImageCPut(bits.get(), 2, 0, 9);
    EXPECT_EQ(csVImageCGet(generic(bits.get()), 2, 0), 1);
    struct Case {
        float pixel;
        int expected;
    };
    // Toward zero; from 2^31 up INT_MAX, below -2^31 INT_MIN, NaN as 0. The
    // edges: 2^31, the largest float below it, -2^31 and the float below.
    for (const Case c : {Case{-2.75f, -2}, Case{2.75f, 2}, Case{-0.5f, 0}, Case{2147483648.0f, INT_MAX},
                         Case{2147483520.0f, 2147483520}, Case{-2147483648.0f, INT_MIN},
                         Case{-2147483904.0f, INT_MIN}, Case{1e10f, INT_MAX}, Case{-1e10f, INT_MIN},
                         Case{INFINITY, INT_MAX}, Case{-INFINITY, INT_MIN}, Case{NAN, 0}}) {
        csFImageCPut(f.get(), 0, 0, c.pixel);
        EXPECT_EQ(csVImageCGet(generic(f.get()), 0, 0), c.expected) << c.pixel;
    }
}

// Makes the allocation behind each creating operation fail and expects null. Each failure is armed
// for the next call of the named allocator and is used up by the operation that follows it.
TEST_F(VImageValues, CreatingOperationsPassOnAllocationFailure) {
    const csIRegion r = region(0, 0, 2, 2);
    // The allocator depends on the type: byte-addressed records take their pixels from this one,
    // binary records from cxfCacheAlloc.
    csys_test_failCall("csys_memory_allocCacheAligned64_internal", 1, CSYS_STATUS_NO_MEMORY);
    EXPECT_EQ(csVImageCreateReg(generic(&csULImageNull), &r), nullptr);
    csys_test_failCall("cxfCacheAlloc", 1, CSYS_STATUS_NO_MEMORY);
    EXPECT_EQ(csVImageCreateReg(generic(&csBImageNull), &r), nullptr);
    Held<csImage> image(csImageCreate(2, 2));
    ASSERT_NE(image.get(), nullptr);
    // Window and Clone allocate a record without pixels, so they use the plain allocator. Copy
    // needs new pixels and goes back to the aligned one.
    csys_test_failCall("csys_memory_alloc_internal", 1, CSYS_STATUS_NO_MEMORY);
    EXPECT_EQ(csVImageWindow(generic(image.get()), nullptr, &r), nullptr);
    csys_test_failCall("csys_memory_alloc_internal", 1, CSYS_STATUS_NO_MEMORY);
    EXPECT_EQ(csVImageClone(generic(image.get()), nullptr, nullptr), nullptr);
    csys_test_failCall("csys_memory_allocCacheAligned64_internal", 1, CSYS_STATUS_NO_MEMORY);
    EXPECT_EQ(csVImageCopy(generic(image.get()), nullptr), nullptr);
}

}  // namespace
}  // namespace legacy_test
