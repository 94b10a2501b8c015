// The thread stress work (tests/threads/stress_work.hpp) in a process that
// never calls the test support, so that it stays off: the stand-ins then
// write nothing shared but the reference counts of the shared root block
// and transform. The tsan preset runs this under ThreadSanitizer; the test
// threads_off.NoTestSupportCall checks that this executable calls no
// csys_test_ function.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/threads/stress_work.hpp"

namespace threads_test {
namespace {

TEST(ThreadStressTestSupportOff, DistinctRecordsOverSharedRootsAndTransforms) {
    {
        Shared shared;
        EXPECT_EQ(runThreads(shared), 0);
        EXPECT_TRUE(bandsHoldLastValues(shared));
    }
    std::printf("RELIABILITY threads-off threads=%d iterations=%d\n", kThreads, kIterations);
}

TEST(ThreadStressTestSupportOff, LastReferencesReleasedOnWorkers) {
    for (int32_t round = 0; round < kReleaseRounds; ++round) {
        int64_t held = 0;
        EXPECT_EQ(releaseOnWorkers(&held), 0) << "round " << round;
        EXPECT_EQ(held, int64_t{kThreads} * kCopies + 1) << "round " << round;
    }
}

}  // namespace
}  // namespace threads_test
