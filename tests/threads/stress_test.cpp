// Concurrent use of distinct records (see stress_work.hpp) with test
// support on. The module keeps no mutable state, so the only shared state
// is the stand-ins' reference counts and, test support being on, their call
// and live counts; the tsan preset runs this under ThreadSanitizer.
#include <gtest/gtest.h>

#include <cstdio>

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

}  // namespace
}  // namespace threads_test
