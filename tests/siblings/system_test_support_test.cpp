// System stand-in: the test support itself (armed faults, call counts,
// reset), and the internal paths that it neither counts nor fails.
#include <cstdint>
#include <cstring>
#include <vector>

#include "csys/internal.h"
#include "csys/test.h"
#include "support/fixture.hpp"

namespace {

class TestSupportTest : public ti_test::StandInTest {};

TEST_F(TestSupportTest, TheNthCallFailsOnceAndDoesNothing) {
    // Moves the armed call through positions 1 to 3 of five, so each round has healthy calls after
    // the fault, and the later rounds also have some before it.
    for (int32_t nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE(nth);
        // Without the reset the count would carry over, and the second round would end at 10 calls
        // where 5 are expected.
        csys_test_reset();
        csys_test_failCall("csys_memory_fillRect", nth, -123);
        for (int32_t call = 1; call <= 5; ++call) {
            // Fresh zeroes for each call, so a 9 can only have been written by the call under
            // test.
            unsigned char bytes[4] = {0, 0, 0, 0};
            const int32_t status = csys_memory_fillRect(9, 4, 1, 4, bytes);
            if (call == nth) {
                EXPECT_EQ(status, -123);
                // The OR is zero only if the first and the last byte are both still zero.
                EXPECT_EQ(bytes[0] | bytes[3], 0) << "a failed call changed its target";
            } else {
                EXPECT_EQ(status, 0);
                EXPECT_EQ(bytes[3], 9);
            }
        }
        // The call that failed is counted along with the four that succeeded.
        EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 5);
    }
}

TEST_F(TestSupportTest, CountsAreKeptPerOperationAndCountFromNow) {
    unsigned char bytes[2] = {};
    csys_memory_fillRect(1, 2, 1, 2, bytes);
    csys_memory_fillRect(1, 2, 1, 2, bytes);
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 2);
    EXPECT_EQ(csys_test_callCount("csys_memory_copyRect"), 0);
    // nth counts from the call that arms it, not from the reset.
    csys_test_failCall("csys_memory_fillRect", 1, -4);
    // Two calls came before the arming, so this is the third in total but the first to count
    // towards nth.
    EXPECT_EQ(csys_memory_fillRect(1, 2, 1, 2, bytes), -4);
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 3);
}

TEST_F(TestSupportTest, ResetClearsCountsAndArmedFaults) {
    unsigned char bytes[2] = {};
    csys_memory_fillRect(1, 2, 1, 2, bytes);
    csys_test_failCall("csys_memory_fillRect", 1, -4);
    csys_test_reset();
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 0);
    // A fault that survived the reset would make this call return -4.
    EXPECT_EQ(csys_memory_fillRect(1, 2, 1, 2, bytes), 0);
}

TEST_F(TestSupportTest, AFaultOfCacheAllocGivesNull) {
    const int64_t live = csys_test_liveBlocks();
    // The allocator returns a pointer and no status, so the armed -1 cannot reach the caller; null
    // is the only sign of the failure.
    csys_test_failCall("cxfCacheAlloc", 2, -1);
    void* first = cxfCacheAlloc(8);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(cxfCacheAlloc(8), nullptr);
    // Only the first block is live: the faulted call must not have made one.
    EXPECT_EQ(csys_test_liveBlocks(), live + 1);
    csys_memory_free_internal(&first);
}

// Everything the system operations below may write, to compare before and
// after a faulted call.
struct SystemWorld {
    int owned = 0;
    cstd_ptrhConst a{}, b{};
    cstd_ptrhConst raw;  // storage that construction fills
    void* block = nullptr;
    const void* object = nullptr;
    int64_t useCount = -1;
    unsigned char source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    unsigned char target[8] = {};

    SystemWorld() {
        // A fixed byte pattern makes any write to the storage visible, and gives the snapshot
        // defined bytes to compare before construction.
        std::memset(&raw, 0x5A, sizeof raw);
        // No deleter, because the object is a member of this struct and is not to be freed by the
        // last handle.
        EXPECT_EQ(cstd_ptrhConst_constructOwning(&a, &owned, nullptr), 0);
        EXPECT_EQ(cstd_ptrhConst_constructEmpty(&b), 0);
        EXPECT_EQ(csys_memory_alloc_internal(16, &block), 0);
    }
    // Joins the raw bytes of the fields in a fixed order, so one comparison covers them all.
    // Handles and pointers count by their own bytes, not by what they point to. The source bytes
    // are left out, since no call in the table has them as its target.
    std::vector<unsigned char> snapshot() const {
        std::vector<unsigned char> all;
        const auto add = [&all](const void* p, size_t n) {
            const auto* bytes = static_cast<const unsigned char*>(p);
            all.insert(all.end(), bytes, bytes + n);
        };
        add(&a, sizeof a);
        add(&b, sizeof b);
        add(&raw, sizeof raw);
        add(&block, sizeof block);
        add(&object, sizeof object);
        add(&useCount, sizeof useCount);
        add(target, sizeof target);
        return all;
    }
};

struct SystemFaultCase {
    const char* operation;
    bool constructsRaw;  // a successful call leaves `raw` to be destructed
    int32_t (*call)(SystemWorld& w);
};

// Each call has to change at least one byte of the snapshot when it succeeds, because the test
// demands a difference after the second call. The starting values provide for that: useCount goes
// from -1 to 1, for example, and the zeroed target is filled with 7.
const SystemFaultCase kSystemFaults[] = {
    {"csys_memory_free_internal", false, [](SystemWorld& w) { return csys_memory_free_internal(&w.block); }},
    {"csys_memory_copyRect", false,
     [](SystemWorld& w) { return csys_memory_copyRect(4, 2, 4, 4, w.source, w.target); }},
    {"csys_memory_fillRect", false, [](SystemWorld& w) { return csys_memory_fillRect(7, 8, 1, 8, w.target); }},
    {"cstd_ptrhConst_constructEmpty", true, [](SystemWorld& w) { return cstd_ptrhConst_constructEmpty(&w.raw); }},
    {"cstd_ptrhConst_constructCopy", true,
     [](SystemWorld& w) { return cstd_ptrhConst_constructCopy(&w.raw, &w.a); }},
    {"cstd_ptrhConst_assign", false, [](SystemWorld& w) { return cstd_ptrhConst_assign(&w.b, &w.a); }},
    {"cstd_ptrhConst_getWholeShared", false,
     [](SystemWorld& w) { return cstd_ptrhConst_getWholeShared(&w.a, &w.object); }},
    {"cstd_ptrhConst_getUseCount", false,
     [](SystemWorld& w) { return cstd_ptrhConst_getUseCount(&w.a, &w.useCount); }},
    {"cstd_ptrhConst_destruct", false, [](SystemWorld& w) { return cstd_ptrhConst_destruct(&w.a); }},
};

TEST_F(TestSupportTest, EverySystemOperationFailsWithTheArmedStatusAndDoesNothing) {
    for (const SystemFaultCase& c : kSystemFaults) {
        SCOPED_TRACE(c.operation);
        // A new world for each case, since the successful second call uses up or alters what the
        // case works on.
        SystemWorld w;
        const auto before = w.snapshot();
        const int64_t blocks = csys_test_liveBlocks();
        const int64_t shared = csys_test_liveShared();
        // Taken as a baseline because the count does not start at zero: building the world already
        // calls some of the listed operations, such as cstd_ptrhConst_constructEmpty.
        const int64_t calls = csys_test_callCount(c.operation);

        // Armed only after the world is built; earlier, its constructor could use up the fault.
        csys_test_failCall(c.operation, 1, -808);
        EXPECT_EQ(c.call(w), -808);
        EXPECT_EQ(w.snapshot(), before);
        EXPECT_EQ(csys_test_liveBlocks(), blocks);
        EXPECT_EQ(csys_test_liveShared(), shared);
        EXPECT_EQ(csys_test_callCount(c.operation), calls + 1);

        // The fault is spent: the next call does its work.
        EXPECT_EQ(c.call(w), 0);
        EXPECT_NE(w.snapshot(), before);

        // In the other cases raw still holds the fill pattern, and a destruct would take those
        // bytes for pointers.
        if (c.constructsRaw) {
            EXPECT_EQ(cstd_ptrhConst_destruct(&w.raw), 0);
        }
        // In the cases that destruct a or free the block, the work is already done here. Repeating
        // it must still return 0, so this clean-up fits every case.
        EXPECT_EQ(cstd_ptrhConst_destruct(&w.a), 0);
        EXPECT_EQ(cstd_ptrhConst_destruct(&w.b), 0);
        EXPECT_EQ(csys_memory_free_internal(&w.block), 0);
    }
}

int gDestroys = 0;
int32_t destroyCounted(void*) {
    ++gDestroys;
    // A failure of its own, so the test can tell whether the armed status or that of a destroy is
    // reported.
    return -6;
}

TEST_F(TestSupportTest, AFaultOfCleanupStillDestroysEverythingThenStoresTheStatus) {
    gDestroys = 0;
    csys_cleanupEntry entries[] = {{0, 50, nullptr, destroyCounted}, {0, 50, nullptr, destroyCounted}};
    int32_t count = 2;
    int32_t status = 0;
    // Unlike the other operations, a faulted clean-up does its work: both destroys run and the
    // count drops to 0. The armed -321 then wins over the -6 that would otherwise be kept.
    csys_test_failCall("csys_cleanupExecute_", 1, -321);
    EXPECT_EQ(csys_cleanupExecute_(entries, &count, &status, -1), -321);
    EXPECT_EQ(status, -321);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(gDestroys, 2);
}

TEST_F(TestSupportTest, InternalPathsAreNeitherCountedNorFailed) {
    csys_test_failCall("csys_memory_alloc_internal", 1, -9);
    csys_test_failCall("csys_memory_free_internal", 1, -9);
    void* p = nullptr;
    // Both exported names are armed, so a 0 here and from csysx_free shows that the internal paths
    // do not consult the faults.
    ASSERT_EQ(csysx_alloc(32, &p), 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(csysx_free(&p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), 0);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 0);
    // The faults are still armed for the next exported call.
    EXPECT_EQ(csys_memory_alloc_internal(32, &p), -9);
}

}  // namespace
