// Creation, cloning, copying, filling and release of the byte-addressed
// record types, once per pixel type.
#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

// Exercises each record type through Api<R>, so that one test body serves every pixel size. The
// records are either kept in Held or released by hand with A::Free where a test needs the raw
// pointer. The csys_test_ functions count system calls and can force one to fail. A test therefore
// calls csys_test_reset right before the operation it measures, or the counts would include its
// own preparation. Pixels are written by one operation and read back by another, and addresses are
// compared with the layout that the creating calls produce.
template <class R>
class ByteCreate : public ti_test::StandInTest {
protected:
    using A = Api<R>;
    using P = typename A::Pixel;
    // Bytes per pixel. The expected pitches, offsets and padding sizes below are derived from it.
    static constexpr int S = sizeof(P);
};
TYPED_TEST_SUITE(ByteCreate, ByteTypes, TypeNames);

// Create makes a single block that holds the record, its client data and the rows, in that order.
// The counters are reset for each case so that the count of one allocation belongs to that case
// alone.
TYPED_TEST(ByteCreate, CreateLaysOutRecordClientDataAndRows) {
    using A = typename TestFixture::A;
    constexpr int S = TestFixture::S;
    struct Case {
        int width, height;
    };
    // The sizes 0 x 0 and 3 x 0 are valid: they have no pixels but still give a complete record
    // with client data, and the pitch still follows the width.
    for (const Case c : {Case{10, 3}, Case{8, 1}, Case{1, 5}, Case{0, 0}, Case{3, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        csys_test_reset();
        Held<TypeParam> image(A::Create(c.width, c.height));
        ASSERT_NE(image.get(), nullptr);
        EXPECT_EQ(csys_test_callCount("csys_memory_allocCacheAligned64_internal"), 1);
        EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), 0);
        // The pitch is the row size rounded up to a multiple of 8. Ten pixels of 2 bytes take 20
        // bytes, and (20 + 7) / 8 * 8 gives 24.
        EXPECT_EQ(image->pitch, (c.width * S + 7) / 8 * 8);
        EXPECT_TRUE(sameRegion(image->region, region(0, 0, c.width, c.height)));
        EXPECT_EQ(image->typeDesc, A::null().typeDesc);
        // The client data lies directly behind the record in the same block, so it has no
        // allocation of its own and goes away with the record.
        EXPECT_EQ(addr(image->clientData), addr(image.get()) + sizeof(TypeParam));
        EXPECT_TRUE(sameClientData(*image->clientData, csClientDataDefault));
        // First row at the first 16-byte boundary after the client data.
        EXPECT_EQ(addr(image->originAddr), addr(image.get()) + 80);
        // As 80 is itself a multiple of 16, this holds only if the block starts on a 16-byte
        // boundary.
        EXPECT_EQ(addr(image->originAddr) % 16, 0u);
        // The region starts at (0, 0) here, so the lowest pixel address and the origin address are
        // the same. After a move they differ.
        EXPECT_EQ(addr(A::LowAddr(image.get())), addr(image->originAddr));
    }
}

TYPED_TEST(ByteCreate, CreatePadsRowsToMultiplesOfEightBytes) {
    using A = typename TestFixture::A;
    Held<TypeParam> image(A::Create(10, 3));
    ASSERT_NE(image.get(), nullptr);
    // Ten pixels take 10, 20 or 40 bytes. The first two round up to 16 and 24, and 40 is already a
    // multiple of 8 and gets no padding. Plain numbers are used so that the expectation doesn't
    // lean on the rounding formula.
    const int expected = TestFixture::S == 1 ? 16 : TestFixture::S == 2 ? 24 : 40;
    EXPECT_EQ(A::Pitch(image.get()), expected);
}

// The limit comes from the pitch being an int: the rounding adds 7 to the row size before it
// divides, and that sum must not overflow.
TYPED_TEST(ByteCreate, CreateRefusesSizesThatCannotBeRepresented) {
    using A = typename TestFixture::A;
    constexpr int S = TestFixture::S;
    // The widest row that still fits: width * S + 7 <= INT_MAX.
    const int widest = (INT_MAX - 7) / S;
    {
        // A height of 0 lets the widest row be tested without asking for gigabytes of pixel
        // memory.
        Held<TypeParam> image(A::Create(widest, 0));
        ASSERT_NE(image.get(), nullptr);
        // For pixels of 1, 2 and 4 bytes the row comes to 2147483640 bytes. Adding 7 gives exactly
        // INT_MAX, and the pitch is 2147483640 again.
        EXPECT_EQ(int64_t{image->pitch}, (int64_t{widest} * S + 7) / 8 * 8);
    }
    struct Case {
        int width, height;
    };
    // One pixel more than the widest row is the first size refused. A negative extent is refused
    // even if the other extent is fine.
    for (const Case c :
         {Case{widest + 1, 1}, Case{INT_MAX, 1}, Case{-1, 3}, Case{3, -1}, Case{INT_MIN, INT_MIN}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        csys_test_reset();
        EXPECT_EQ(A::Create(c.width, c.height), nullptr);
        // The size is checked before any memory is asked for, so a refusal costs no allocation.
        EXPECT_EQ(csys_test_callCount("csys_memory_allocCacheAligned64_internal"), 0);
    }
}

TYPED_TEST(ByteCreate, CreateRegPlacesTheFirstPixelAtTheStartOfTheRows) {
    using A = typename TestFixture::A;
    const csIRegion wanted = region(5, 7, 4, 2);
    Held<TypeParam> image(A::CreateReg(&wanted));
    ASSERT_NE(image.get(), nullptr);
    EXPECT_TRUE(sameRegion(image->region, wanted));
    // The rows start 80 bytes into the block as with Create, whatever the region's corner. The
    // origin address belongs to pixel (0, 0), so for this record it lies 7 rows and 5 pixels
    // before the first stored pixel and must not be dereferenced as it is.
    EXPECT_EQ(addr(A::PixAddr(image.get(), 5, 7)), addr(image.get()) + 80);
    EXPECT_EQ(addr(A::LowAddr(image.get())), addr(image.get()) + 80);
}

// Every creating operation answers a failing allocation with null and
// leaves nothing allocated (the fixture counts the blocks).
TYPED_TEST(ByteCreate, EveryCreatorGivesNullWhenMemoryCannotBeHad) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    using R = TypeParam;
    // The source is created before a failure is armed, and its block is part of the count that
    // each case starts from.
    Held<R> source(A::Create(4, 4));
    ASSERT_NE(source.get(), nullptr);
    P pixels[16] = {};
    csClientData data = sampleClientData();
    const csIRegion r = region(1, 1, 2, 2);
    struct Case {
        const char* name;
        const char* allocator;
        std::function<R*()> create;
    };
    // The allocator tells what a creator needs. Those that make rows of their own use the
    // cache-aligned one. Make, Clone and Window only need a record over existing pixels and use
    // the plain one. A failure armed on the wrong allocator would let the creation succeed.
    const std::vector<Case> cases = {
        {"Create", "csys_memory_allocCacheAligned64_internal", [] { return A::Create(4, 4); }},
        {"CreateReg", "csys_memory_allocCacheAligned64_internal", [&] { return A::CreateReg(&r); }},
        {"SetSize", "csys_memory_allocCacheAligned64_internal",
         [] {
             // With an empty slot, SetSize has no old record to release, so the block count stays
             // comparable with the other cases.
             R* slot = nullptr;
             return A::SetSize(&slot, 4, 4);
         }},
        {"Copy", "csys_memory_allocCacheAligned64_internal", [&] { return A::Copy(source.get(), nullptr); }},
        {"Make", "csys_memory_alloc_internal", [&] { return A::Make(4, 4, 4 * sizeof(P), pixels, nullptr); }},
        {"Clone", "csys_memory_alloc_internal", [&] { return A::Clone(source.get(), nullptr, nullptr); }},
        {"Clone with data", "csys_memory_alloc_internal", [&] { return A::Clone(source.get(), nullptr, &data); }},
        {"Window", "csys_memory_alloc_internal", [&] { return A::Window(source.get(), nullptr, &r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        csys_test_reset();
        const int64_t blocks = csys_test_liveBlocks();
        // The 1 stands for the next call of that allocator, counted from here.
        csys_test_failCall(c.allocator, 1, CSYS_STATUS_NO_MEMORY);
        EXPECT_EQ(c.create(), nullptr);
        // One call means that the creator really reached the armed failure and didn't try again.
        EXPECT_EQ(csys_test_callCount(c.allocator), 1);
        EXPECT_EQ(csys_test_liveBlocks(), blocks);
    }
}

TYPED_TEST(ByteCreate, MakeWrapsTheCallersPixels) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    // Static storage keeps the buffer off the stack. Only addresses into it are compared and no
    // pixel is read or written, so the sizes passed to Make needn't fit it.
    alignas(16) static P pixels[64 * 50];
    Held<TypeParam> made(A::Make(100, 50, 128, pixels, nullptr));
    ASSERT_NE(made.get(), nullptr);
    EXPECT_TRUE(sameRegion(made->region, region(0, 0, 100, 50)));
    EXPECT_EQ(made->pitch, 128);
    EXPECT_EQ(addr(made->originAddr), addr(pixels));
    EXPECT_EQ(made->typeDesc, A::null().typeDesc);
    EXPECT_EQ(addr(made->clientData), addr(made.get()) + sizeof(TypeParam));
    EXPECT_TRUE(sameClientData(*made->clientData, csClientDataDefault));
    // The address rule is origin + y * pitch + x * pixel size. For 2-byte pixels, (3, 2) lies 2 *
    // 128 + 3 * 2 = 262 bytes into the buffer.
    EXPECT_EQ(addr(A::PixAddr(made.get(), 3, 2)), addr(pixels) + 2 * 128 + 3 * sizeof(P));

    // A given target keeps nothing of its former fields and gets no client data.
    csClientData data = sampleClientData();
    // The target starts with client data and a region that differ from the results, so a field
    // that Make left alone would show.
    TypeParam target{};
    target.clientData = &data;
    target.region = region(9, 9, 9, 9);
    csys_test_reset();
    EXPECT_EQ(A::Make(7, 3, 20, pixels + 4, &target), &target);
    EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), 0);
    EXPECT_EQ(target.clientData, nullptr);
    EXPECT_TRUE(sameRegion(target.region, region(0, 0, 7, 3)));
    // A pitch of 20 is no multiple of 8. Make takes the caller's pitch as given, and the rounding
    // belongs to Create alone.
    EXPECT_EQ(target.pitch, 20);
    EXPECT_EQ(addr(target.originAddr), addr(pixels + 4));
    EXPECT_EQ(target.typeDesc, A::null().typeDesc);
}

TYPED_TEST(ByteCreate, CloneSharesPixelsAndCopiesClientData) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    const csIRegion r = region(2, 3, 5, 4);
    Held<TypeParam> a(A::CreateReg(&r));
    ASSERT_NE(a.get(), nullptr);
    const csClientData data = sampleClientData();
    A::SetClientData(a.get(), &data);

    // With neither a target nor client data given, Clone allocates a record with room for its own
    // copy of the client data, while the origin address still points at the source's pixels.
    Held<TypeParam> own(A::Clone(a.get(), nullptr, nullptr));
    ASSERT_NE(own.get(), nullptr);
    EXPECT_EQ(own->originAddr, a->originAddr);
    EXPECT_EQ(own->pitch, a->pitch);
    EXPECT_TRUE(sameRegion(own->region, r));
    EXPECT_EQ(own->typeDesc, a->typeDesc);
    EXPECT_EQ(addr(own->clientData), addr(own.get()) + sizeof(TypeParam));
    EXPECT_TRUE(sameClientData(*own->clientData, data));
    // A pixel written through the clone is read through the source, because both use the same
    // memory. The Z scale set below stays in the clone, because the client data was copied.
    A::CPut(own.get(), 4, 5, P(77));
    EXPECT_EQ(A::CGet(a.get(), 4, 5), P(77));
    A::SetClientZScale(own.get(), 9.0f);
    EXPECT_EQ(A::ClientZScale(a.get()), data.zScale);

    // With the caller's client data: a record-only block and that data.
    csClientData mine{};
    // The clone points at the caller's structure instead of copying it, so that structure must
    // outlive the clone. Here it's declared first and therefore destroyed last.
    Held<TypeParam> withData(A::Clone(a.get(), nullptr, &mine));
    ASSERT_NE(withData.get(), nullptr);
    EXPECT_EQ(withData->clientData, &mine);
    EXPECT_TRUE(sameClientData(mine, data));

    // Into the caller's record without client data: none.
    TypeParam target{};
    EXPECT_EQ(A::Clone(a.get(), &target, nullptr), &target);
    EXPECT_EQ(target.clientData, nullptr);
    EXPECT_EQ(target.originAddr, a->originAddr);

    // A source without client data gives the default.
    csClientData other = sampleClientData();
    // Source and target are the same record, so Clone has to cope with reading and writing it in
    // place. That record has no client data at this point, which is why the default ends up in the
    // caller's structure.
    EXPECT_EQ(A::Clone(&target, &target, &other), &target);
    EXPECT_TRUE(sameClientData(other, csClientDataDefault));
}

TYPED_TEST(ByteCreate, CopyMovesTheCommonPixelsCoordinateByCoordinate) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    const csIRegion ra = region(0, 0, 10, 10);
    Held<TypeParam> a(A::CreateReg(&ra));
    ASSERT_NE(a.get(), nullptr);
    fillPattern(a.get());
    const csClientData data = sampleClientData();
    A::SetClientData(a.get(), &data);
    // Targets of the source's row size and of a wider one (a different pitch).
    for (const csIRegion rb : {region(5, 5, 10, 10), region(5, 5, 21, 10)}) {
        SCOPED_TRACE(regionText(rb));
        Held<TypeParam> b(A::CreateReg(&rb));
        ASSERT_NE(b.get(), nullptr);
        // The fill value marks the pixels that the copy must leave alone.
        A::Set(b.get(), P(5));
        csys_test_reset();
        EXPECT_EQ(A::Copy(a.get(), b.get()), b.get());
        // The whole common part goes through one rectangle copy, also when the pitches differ, and
        // the clean-up list runs once per copy.
        EXPECT_EQ(csys_test_callCount("csys_memory_copyRect"), 1);
        EXPECT_EQ(csys_test_callCount("csys_cleanupExecute_"), 1);
        int copied = 0;
        for (int y = rb.y0; y < rb.y0 + rb.height; ++y) {
            for (int x = rb.x0; x < rb.x0 + rb.width; ++x) {
                // Testing the upper limits is enough, since both targets start at (5, 5), inside
                // the source.
                const bool common = x < 10 && y < 10;
                copied += common;
                EXPECT_EQ(A::CGet(b.get(), x, y), common ? patternAt<TypeParam>(x, y) : P(5)) << x << "," << y;
            }
        }
        // The source covers 0 to 9 and the targets start at 5, so 5 x 5 pixels are common for
        // either width.
        EXPECT_EQ(copied, 25);
        EXPECT_TRUE(sameRegion(b->region, rb));
        EXPECT_TRUE(sameClientData(*b->clientData, data));
    }

    // Client data is copied even when no pixel is common.
    const csIRegion far = region(100, 100, 3, 3);
    Held<TypeParam> c(A::CreateReg(&far));
    ASSERT_NE(c.get(), nullptr);
    csys_test_reset();
    A::Copy(a.get(), c.get());
    EXPECT_EQ(csys_test_callCount("csys_memory_copyRect"), 0);
    EXPECT_TRUE(sameClientData(*c->clientData, data));

    // A target without client data gets pixels only.
    TypeParam bare{};
    A::Window(c.get(), &bare, &far);
    // Window hands on the client data of its source, so it's cleared by hand to get a record
    // without any.
    bare.clientData = nullptr;
    // The 3 x 3 window now covers 8 to 10 on both axes and shares 8 and 9 with the source, so (9,
    // 9) is copied.
    A::MoveTo(&bare, 8, 8);
    EXPECT_EQ(A::Copy(a.get(), &bare), &bare);
    EXPECT_EQ(bare.clientData, nullptr);
    EXPECT_EQ(A::CGet(&bare, 9, 9), patternAt<TypeParam>(9, 9));
}

TYPED_TEST(ByteCreate, CopyWithoutTargetMakesARecordOfTheSourcesRegion) {
    using A = typename TestFixture::A;
    const csIRegion r = region(-3, 4, 6, 5);
    Held<TypeParam> a(A::CreateReg(&r));
    ASSERT_NE(a.get(), nullptr);
    fillPattern(a.get());
    const csClientData data = sampleClientData();
    A::SetClientData(a.get(), &data);
    Held<TypeParam> copy(A::Copy(a.get(), nullptr));
    ASSERT_NE(copy.get(), nullptr);
    // Other than a clone, the copy has pixels of its own. It keeps the negative corner, so the
    // same coordinates name the same pixel in both records.
    EXPECT_NE(copy->originAddr, a->originAddr);
    EXPECT_TRUE(sameRegion(copy->region, r));
    EXPECT_TRUE(sameClientData(*copy->clientData, data));
    for (int y = r.y0; y < r.y0 + r.height; ++y) {
        for (int x = r.x0; x < r.x0 + r.width; ++x) {
            EXPECT_EQ(A::CGet(copy.get(), x, y), patternAt<TypeParam>(x, y));
        }
    }
}

TYPED_TEST(ByteCreate, SetSizeKeepsAMatchingRecordAndReplacesAnyOther) {
    using A = typename TestFixture::A;
    // A raw pointer is used because SetSize releases and replaces the record behind the slot,
    // which a holder of the old pointer wouldn't notice.
    TypeParam* slot = A::Create(6, 4);
    ASSERT_NE(slot, nullptr);
    // Only the extents decide whether a record is kept. The corner is moved away from (0, 0) to
    // show that a kept record also keeps its place.
    A::MoveTo(slot, 30, 40);
    TypeParam* kept = slot;
    csys_test_reset();
    EXPECT_EQ(A::SetSize(&slot, 6, 4), kept);
    EXPECT_EQ(slot, kept);
    EXPECT_EQ(A::X0(slot), 30);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 0);

    // The same width and another height, then both extents other: each
    // replaces the record.
    int freed = 0;
    // The count runs on from the reset above, so the expected number of releases rises from 1 to
    // 2. A replacement starts at (0, 0) again and doesn't inherit the corner (30, 40).
    for (const auto& [width, height] : {std::pair{6, 5}, std::pair{4, 6}}) {
        EXPECT_NE(A::SetSize(&slot, width, height), nullptr);
        EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), ++freed);
        EXPECT_TRUE(sameRegion(slot->region, region(0, 0, width, height)));
    }

    // The old record is gone before the new one fails: the slot holds null.
    csys_test_failCall("csys_memory_allocCacheAligned64_internal", 1, CSYS_STATUS_NO_MEMORY);
    EXPECT_EQ(A::SetSize(&slot, 5, 5), nullptr);
    EXPECT_EQ(slot, nullptr);
    // An empty slot is created into (its null passed to the release).
    csys_test_reset();
    EXPECT_NE(A::SetSize(&slot, 2, 2), nullptr);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 1);
    EXPECT_EQ(A::Free(slot), 0);
}

TYPED_TEST(ByteCreate, AssignReleasesOnlyADifferentRecord) {
    using A = typename TestFixture::A;
    TypeParam* first = A::Create(2, 2);
    TypeParam* second = A::Create(3, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    TypeParam* slot = first;
    csys_test_reset();
    // Assigning the record that the slot already holds must not release it, or the slot would
    // point at freed memory.
    EXPECT_EQ(A::Assign(&slot, first), first);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 0);
    const int64_t blocks = csys_test_liveBlocks();
    EXPECT_EQ(A::Assign(&slot, second), second);
    EXPECT_EQ(slot, second);
    EXPECT_EQ(csys_test_liveBlocks(), blocks - 1);
    // Assigning null releases the held record and empties the slot, which makes two blocks fewer
    // than at the start.
    EXPECT_EQ(A::Assign(&slot, static_cast<TypeParam*>(nullptr)), nullptr);
    EXPECT_EQ(csys_test_liveBlocks(), blocks - 2);
    // An empty slot's null goes to the release as well.
    TypeParam* third = A::Create(1, 1);
    ASSERT_NE(third, nullptr);
    csys_test_reset();
    EXPECT_EQ(A::Assign(&slot, third), third);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 1);
    EXPECT_EQ(A::Free(slot), 0);
}

TYPED_TEST(ByteCreate, FreePassesOnTheSystemResult) {
    using A = typename TestFixture::A;
    TypeParam* image = A::Create(3, 3);
    ASSERT_NE(image, nullptr);
    // The forced failure leaves the block allocated, so releasing the same pointer again is valid
    // and gives 0.
    csys_test_failCall("csys_memory_free_internal", 1, -77);
    EXPECT_EQ(A::Free(image), -77);
    EXPECT_EQ(A::Free(image), 0);
    EXPECT_EQ(A::Free(nullptr), 0);
}

TYPED_TEST(ByteCreate, SetWritesTheRegionAndNothingElse) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    constexpr int S = TestFixture::S;
    Held<TypeParam> image(A::Create(9, 6));
    ASSERT_NE(image.get(), nullptr);
    const size_t bytes = size_t(image->pitch) * 6;
    // The pattern covers the padding too, so a write past the end of a row shows as well as one
    // outside the window.
    std::memset(image->originAddr, 0xA5, bytes);
    const csIRegion part = region(2, 1, 5, 3);
    TypeParam window{};
    A::Window(image.get(), &window, &part);
    csys_test_reset();
    EXPECT_EQ(A::Set(&window, P(3)), &window);
    // Only pixels of one byte are filled by the system's byte fill. Wider pixels are written
    // without it.
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), S == 1 ? 1 : 0);
    EXPECT_EQ(csys_test_callCount("csys_cleanupExecute_"), 1);
    P background;
    std::memset(&background, 0xA5, sizeof background);
    const P set = P(3);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            // The window covers x from 2 to 6 and y from 1 to 3, with the far limits excluded.
            const bool inside = x >= 2 && x < 7 && y >= 1 && y < 4;
            P value = A::CGet(image.get(), x, y);
            // Comparing bytes keeps the check independent of how a pixel type compares its values.
            EXPECT_EQ(std::memcmp(&value, inside ? &set : &background, S), 0) << x << "," << y;
        }
        // Row padding is untouched.
        for (int b = 9 * S; b < image->pitch; ++b) {
            EXPECT_EQ(image->originAddr[y * image->pitch + b], 0xA5);
        }
    }

    // An empty region: nothing written, the clean-up list still runs.
    const csIRegion none = region(3, 3, 0, 2);
    A::Window(image.get(), &window, &none);
    std::memset(image->originAddr, 0x11, bytes);
    csys_test_reset();
    A::Set(&window, P(200));
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 0);
    EXPECT_EQ(csys_test_callCount("csys_cleanupExecute_"), 1);
    for (size_t i = 0; i < bytes; ++i) {
        ASSERT_EQ(image->originAddr[i], 0x11);
    }
}

}  // namespace
}  // namespace legacy_test
