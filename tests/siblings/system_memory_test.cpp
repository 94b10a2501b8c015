// System stand-in: the three allocators, the free operation, and the bulk
// rectangle copy and fill.
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "csys/csys.h"
#include "csys/test.h"
#include "support/fixture.hpp"

namespace {

using ti_test::StandInTest;

// The three allocators behind one signature.
void* allocPlain(size_t size, int32_t* status) {
    void* p = nullptr;
    *status = csys_memory_alloc_internal(size, &p);
    return p;
}
void* allocAligned64(size_t size, int32_t* status) {
    void* p = nullptr;
    *status = csys_memory_allocCacheAligned64_internal(size, &p);
    return p;
}
void* allocCache(size_t size, int32_t* status) {
    void* p = cxfCacheAlloc(size);
    *status = p != nullptr ? 0 : CSYS_STATUS_NO_MEMORY;
    return p;
}

struct AllocatorCase {
    const char* name;
    void* (*alloc)(size_t, int32_t*);
    uintptr_t alignment;
};

const AllocatorCase kAllocators[] = {
    {"csys_memory_alloc_internal", allocPlain, 16},
    {"csys_memory_allocCacheAligned64_internal", allocAligned64, 64},
    {"cxfCacheAlloc", allocCache, 64},
};

class MemoryTest : public StandInTest {};

TEST_F(MemoryTest, AllocatorsAlignCountAndFreeTheirBlocks) {
    for (const AllocatorCase& c : kAllocators) {
        SCOPED_TRACE(c.name);
        const int64_t live = csys_test_liveBlocks();
        std::array<void*, 3> blocks{};
        const size_t sizes[] = {0, 1, 1000};
        for (size_t i = 0; i < blocks.size(); ++i) {
            int32_t status = -1;
            blocks[i] = c.alloc(sizes[i], &status);
            ASSERT_EQ(status, 0);
            ASSERT_NE(blocks[i], nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % c.alignment, 0u);
            std::memset(blocks[i], 0x5A, sizes[i]);
        }
        EXPECT_EQ(csys_test_liveBlocks(), live + 3);
        for (void*& p : blocks) {
            EXPECT_EQ(csys_memory_free_internal(&p), 0);
            EXPECT_EQ(p, nullptr);
        }
        EXPECT_EQ(csys_test_liveBlocks(), live);
        EXPECT_EQ(csys_test_callCount(c.name), 3);
    }
}

TEST_F(MemoryTest, FreeAcceptsNullAndRejectsAMissingAddress) {
    void* p = nullptr;
    EXPECT_EQ(csys_memory_free_internal(&p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(csys_memory_free_internal(nullptr), CSYS_STATUS_BAD_ARGUMENT);
}

TEST_F(MemoryTest, FailedAllocationLeavesThePointerNull) {
    for (const AllocatorCase& c : kAllocators) {
        SCOPED_TRACE(c.name);
        const int64_t live = csys_test_liveBlocks();
        csys_test_failCall(c.name, 1, -77);
        int32_t status = 0;
        EXPECT_EQ(c.alloc(16, &status), nullptr);
        EXPECT_NE(status, 0);
        EXPECT_EQ(csys_test_liveBlocks(), live);
    }
    void* p = nullptr;
    csys_test_failCall("csys_memory_alloc_internal", 1, -77);
    EXPECT_EQ(csys_memory_alloc_internal(16, &p), -77);
    EXPECT_EQ(p, nullptr);
}

// copyRect within one buffer, so that source and target may overlap. The
// expected bytes are those of a copy from a snapshot of the source.
struct CopyCase {
    const char* what;
    int32_t rowBytes;
    int32_t rows;
    int64_t sourceOffset;
    int64_t sourcePitch;
    int64_t targetOffset;
    int64_t targetPitch;
};

const CopyCase kCopies[] = {
    {"apart, packed target", 5, 3, 0, 8, 100, 5},
    {"apart, wider target pitch", 4, 4, 10, 6, 120, 16},
    {"one row onto itself shifted right", 20, 1, 40, 0, 45, 0},
    {"one row onto itself shifted left", 20, 1, 45, 0, 40, 0},
    {"overlap, target below source", 8, 6, 40, 10, 52, 10},
    {"overlap, target above source", 8, 6, 52, 10, 40, 10},
    {"overlap within a row", 8, 6, 40, 10, 43, 10},
    {"negative pitch, target below source", 8, 6, 150, -10, 162, -10},
    {"negative pitch, target above source", 8, 6, 162, -10, 150, -10},
    {"negative pitch, apart", 6, 4, 60, -12, 200, -7},
    {"one negative pitch, apart", 6, 4, 100, -12, 120, 7},
    {"overlap, unequal pitches", 6, 5, 40, 7, 44, 12},
    {"overlap, opposite pitches", 6, 5, 60, 8, 92, -8},
    {"same rect onto itself", 7, 5, 30, 9, 30, 9},
    // Rows closer together than their length overlap their neighbours: the
    // copy still reads every source row before any write, and a later target
    // row overwrites an earlier one.
    {"overlapping rows, target ahead", 8, 4, 40, 3, 42, 3},
    {"overlapping rows, target behind", 8, 4, 42, 3, 40, 3},
    {"overlapping rows, negative pitch", 8, 4, 80, -3, 81, -3},
    {"zero pitch, one row onto itself shifted", 6, 3, 40, 0, 42, 0},
};

// Runs the copy within one buffer of `size` bytes and compares every byte
// with a copy from a snapshot of the source.
void expectCopyFromASnapshot(const CopyCase& c, size_t size) {
    std::vector<unsigned char> buffer(size);
    for (size_t i = 0; i < buffer.size(); ++i) {
        buffer[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    std::vector<unsigned char> expected = buffer;
    const std::vector<unsigned char> snapshot = buffer;
    for (int64_t r = 0; r < c.rows; ++r) {
        std::memcpy(&expected[c.targetOffset + r * c.targetPitch], &snapshot[c.sourceOffset + r * c.sourcePitch],
                    static_cast<size_t>(c.rowBytes));
    }
    ASSERT_EQ(csys_memory_copyRect(c.rowBytes, c.rows, c.sourcePitch, c.targetPitch,
                                   buffer.data() + c.sourceOffset, buffer.data() + c.targetOffset),
              0);
    EXPECT_EQ(buffer, expected);
}

TEST_F(MemoryTest, CopyRectMatchesACopyFromASnapshot) {
    for (const CopyCase& c : kCopies) {
        SCOPED_TRACE(c.what);
        expectCopyFromASnapshot(c, 256);
    }
}

// Row lengths around the bounds where the copy and the fill change how they
// move or store a row: one byte, pairs of 2, 4, 8, 16 and 32 bytes, four
// and eight 32-byte chunks, memmove (and aligned stores of the fill) beyond
// 256 bytes.
const int32_t kRowLengths[] = {1,  2,  3,  4,  5,  7,   8,   9,   15,  16,  17,  31,
                               32, 33, 63, 64, 65, 127, 128, 129, 200, 255, 256, 257};

// Every row length in each layout: rows apart, packed on both sides,
// overlapping in both walking directions and within a row.
TEST_F(MemoryTest, CopyRectOfEveryRowLengthMatchesACopyFromASnapshot) {
    for (const int32_t n : kRowLengths) {
        const CopyCase layouts[] = {
            {"apart", n, 3, 0, n + 5, 2200, n + 9},
            {"packed", n, 4, 1, n, 1500, n},
            {"overlap, target below source", n, 3, 700, n + 3, 700 + n / 2 + 1, n + 3},
            {"overlap, target above source", n, 3, 700 + n / 2 + 1, n + 3, 700, n + 3},
            {"packed, target just ahead", n, 3, 1100, n, 1101, n},
        };
        for (const CopyCase& c : layouts) {
            SCOPED_TRACE(testing::Message() << c.what << ", rows of " << n);
            expectCopyFromASnapshot(c, 3200);
        }
    }
}

TEST_F(MemoryTest, CopyRectOfNoRowsOrNoBytesCopiesNothing) {
    unsigned char source[4] = {1, 2, 3, 4};
    unsigned char target[4] = {};
    EXPECT_EQ(csys_memory_copyRect(0, 3, 4, 4, source, target), 0);
    EXPECT_EQ(csys_memory_copyRect(4, 0, 4, 4, source, target), 0);
    EXPECT_EQ(csys_memory_copyRect(-4, 1, 4, 4, source, target), 0);
    EXPECT_EQ(target[0] + target[1] + target[2] + target[3], 0);
    EXPECT_EQ(csys_memory_copyRect(4, 1, 4, 4, nullptr, target), CSYS_STATUS_BAD_ARGUMENT);
}

struct FillCase {
    const char* what;
    int32_t value;
    int32_t rowBytes;
    int32_t rows;
    int64_t pitch;
    int64_t offset;
};

const FillCase kFills[] = {
    {"rows with gaps", 0x3C, 5, 4, 9, 3},
    {"packed rows", 0x11, 6, 5, 6, 10},
    {"only the low 8 bits count", 0x1AB, 3, 3, 4, 0},
    {"negative value", -1, 2, 2, 8, 20},
    {"negative pitch", 0x42, 4, 5, -10, 90},
    {"one row", 0x7E, 17, 1, 0, 30},
};

// Runs the fill in a buffer of `size` bytes and compares every byte with
// the rows set by memset.
void expectFillOfThoseBytesOnly(const FillCase& c, size_t size) {
    std::vector<unsigned char> buffer(size, 0xEE);
    std::vector<unsigned char> expected = buffer;
    for (int64_t r = 0; r < c.rows; ++r) {
        std::memset(&expected[c.offset + r * c.pitch], c.value & 0xFF, static_cast<size_t>(c.rowBytes));
    }
    ASSERT_EQ(csys_memory_fillRect(c.value, c.rowBytes, c.rows, c.pitch, buffer.data() + c.offset), 0);
    EXPECT_EQ(buffer, expected);
}

TEST_F(MemoryTest, FillRectSetsThoseBytesOnly) {
    for (const FillCase& c : kFills) {
        SCOPED_TRACE(c.what);
        expectFillOfThoseBytesOnly(c, 128);
    }
}

// Every row length, and those around the bound where the fill leaves its
// own aligned stores for memset; rows apart (both pitch signs) and packed.
TEST_F(MemoryTest, FillRectOfEveryRowLengthSetsThoseBytesOnly) {
    std::vector<int32_t> lengths(std::begin(kRowLengths), std::end(kRowLengths));
    lengths.insert(lengths.end(), {300, 2047, 2048, 2049});
    for (const int32_t n : lengths) {
        const FillCase layouts[] = {
            {"rows apart", 0x5D, n, 4, n + 3, 7},
            {"negative pitch", 0xA2, n, 3, -(n + 1), 2 * (n + 1) + 9},
            {"packed", 0x33, n, 3, n, 5},
        };
        for (const FillCase& c : layouts) {
            SCOPED_TRACE(testing::Message() << c.what << ", rows of " << n);
            expectFillOfThoseBytesOnly(c, 5 * static_cast<size_t>(n) + 64);
        }
    }
}

// Many rows of up to 128 bytes at pitches whose rows come back to the same
// cache sets (near a multiple of 4, 2 or 1 KiB, either sign), which the fill
// paces with extra stores of each row's first byte: the same bytes, none
// outside the rows.
TEST_F(MemoryTest, FillRectOfTallNarrowRowsAtAliasingPitchesSetsThoseBytesOnly) {
    const int32_t rows = 130;
    for (const int64_t pitch : {int64_t{4096}, int64_t{2049}, int64_t{-4096}, int64_t{1025}, int64_t{8192 + 5}}) {
        for (const int32_t n : {1, 2, 3, 7, 8, 16, 31, 32, 33, 64, 65, 100, 128, 129}) {
            SCOPED_TRACE(testing::Message() << "rows of " << n << ", pitch " << pitch);
            const int64_t stride = std::abs(pitch);
            const FillCase c{"aliasing pitch", 0x6B, n, rows, pitch, 8 + (pitch < 0 ? (rows - 1) * stride : 0)};
            expectFillOfThoseBytesOnly(c, static_cast<size_t>((rows - 1) * stride + n + 16));
        }
    }
}

// Rows spread over more memory than the caches hold are fetched ahead of
// the stores: the same bytes, and none past the last row.
TEST_F(MemoryTest, FillRectOfRowsFarApartSetsThoseBytesOnly) {
    const int64_t pitch = (int64_t{1} << 20) + 3;
    const int32_t rows = 17;
    const int32_t rowBytes = 300;
    std::vector<unsigned char> buffer(static_cast<size_t>(pitch * rows), 0xEE);
    ASSERT_EQ(csys_memory_fillRect(0x81, rowBytes, rows, pitch, buffer.data() + 5), 0);
    size_t set = 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
        const int64_t column = static_cast<int64_t>(i) % pitch - 5;
        const bool inRow = i >= 5 && column >= 0 && column < rowBytes;
        ASSERT_EQ(buffer[i], inRow ? 0x81 : 0xEE) << "byte " << i;
        set += inRow ? 1 : 0;
    }
    EXPECT_EQ(set, size_t{rows} * rowBytes);
}

}  // namespace
