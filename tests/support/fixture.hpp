// Common fixture: resets the stand-ins' counts and faults around each test
// and fails a test that leaves memory blocks or shared objects behind.
#pragma once

#include <gtest/gtest.h>

#include "csys/test.h"

namespace ti_test {

class StandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        csys_test_reset();
        blocks_ = csys_test_liveBlocks();
        shared_ = csys_test_liveShared();
    }
    void TearDown() override {
        csys_test_reset();
        EXPECT_EQ(csys_test_liveBlocks(), blocks_) << "memory blocks leaked";
        EXPECT_EQ(csys_test_liveShared(), shared_) << "shared objects leaked";
    }

private:
    int64_t blocks_ = 0;
    int64_t shared_ = 0;
};

}  // namespace ti_test
