// Concurrent use of distinct records (see stress_work.hpp) with test
// support on. The module keeps no mutable state, so the only shared state
// is the stand-ins' reference counts and, test support being on, their call
// and live counts; the tsan preset runs this under ThreadSanitizer.
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "tests/support/fixture.hpp"
#include "tests/threads/stress_work.hpp"

namespace threads_test {
namespace {

class ThreadStress : public ti_test::StandInTest {};

TEST_F(ThreadStress, DistinctRecordsOverSharedRootsAndTransforms) {
    {
        Shared shared;
        const int64_t sharedBefore = csys_test_liveShared();
        EXPECT_EQ(runThreads(shared), 0);
        EXPECT_EQ(csys_test_liveShared(), sharedBefore);
        EXPECT_TRUE(bandsHoldLastValues(shared));
    }
    std::printf("RELIABILITY threads threads=%d iterations=%d\n", kThreads, kIterations);
}

TEST_F(ThreadStress, LastReferencesReleasedOnWorkers) {
    const int64_t blocksBefore = csys_test_liveBlocks();
    for (int32_t round = 0; round < kReleaseRounds; ++round) {
        int64_t held = 0;
        EXPECT_EQ(releaseOnWorkers(&held), 0) << "round " << round;
        EXPECT_EQ(held, int64_t{kThreads} * kCopies + 1) << "round " << round;
        EXPECT_EQ(csys_test_liveBlocks(), blocksBefore) << "round " << round;
    }
}

// Every call of concurrent callers is counted.
TEST_F(ThreadStress, CallCountsAreExactUnderConcurrentCalls) {
    constexpr int32_t kCalls = 200000;
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            unsigned char byte = 0;
            for (int32_t i = 0; i < kCalls; ++i) {
                (void)csys_memory_fillRect(i, 1, 1, 1, &byte);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), int64_t{kThreads} * kCalls);
    EXPECT_EQ(csys_test_totalCalls(), int64_t{kThreads} * kCalls);
}

}  // namespace
}  // namespace threads_test
