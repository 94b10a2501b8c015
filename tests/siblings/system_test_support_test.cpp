// System stand-in: the test support itself (armed faults, call counts,
// reset), and the internal paths that it neither counts nor fails.
#include <cstdint>
#include <cstring>

#include "csys/internal.h"
#include "support/fixture.hpp"

namespace {

class TestSupportTest : public ti_test::StandInTest {};

TEST_F(TestSupportTest, TheNthCallFailsOnceAndDoesNothing) {
    for (int32_t nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE(nth);
        csys_test_reset();
        csys_test_failCall("csys_memory_fillRect", nth, -123);
        for (int32_t call = 1; call <= 5; ++call) {
            unsigned char bytes[4] = {0, 0, 0, 0};
            const int32_t status = csys_memory_fillRect(9, 4, 1, 4, bytes);
            if (call == nth) {
                EXPECT_EQ(status, -123);
                EXPECT_EQ(bytes[0] | bytes[3], 0) << "a failed call changed its target";
            } else {
                EXPECT_EQ(status, 0);
                EXPECT_EQ(bytes[3], 9);
            }
        }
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
    EXPECT_EQ(csys_memory_fillRect(1, 2, 1, 2, bytes), -4);
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 3);
}

TEST_F(TestSupportTest, ResetClearsCountsAndArmedFaults) {
    unsigned char bytes[2] = {};
    csys_memory_fillRect(1, 2, 1, 2, bytes);
    csys_test_failCall("csys_memory_fillRect", 1, -4);
    csys_test_reset();
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 0);
    EXPECT_EQ(csys_memory_fillRect(1, 2, 1, 2, bytes), 0);
}

TEST_F(TestSupportTest, AFaultOfCacheAllocGivesNull) {
    const int64_t live = csys_test_liveBlocks();
    csys_test_failCall("cxfCacheAlloc", 2, -1);
    void* first = cxfCacheAlloc(8);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(cxfCacheAlloc(8), nullptr);
    EXPECT_EQ(csys_test_liveBlocks(), live + 1);
    csys_memory_free_internal(&first);
}

int gDestroys = 0;
int32_t destroyCounted(void*) {
    ++gDestroys;
    return -6;
}

TEST_F(TestSupportTest, AFaultOfCleanupStillDestroysEverythingThenStoresTheStatus) {
    gDestroys = 0;
    csys_cleanupEntry entries[] = {{0, 50, nullptr, destroyCounted}, {0, 50, nullptr, destroyCounted}};
    int32_t count = 2;
    int32_t status = 0;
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
