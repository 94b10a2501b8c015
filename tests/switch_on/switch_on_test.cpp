// Test support switched on by the first csys_test_ call: this executable
// holds the tests that need a process that has not called the test
// support yet (the first runs in its own; the table runs each case in a
// freshly started one).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

#include "cimg/cimg.h"
#include "cmath/cmath.h"
#include "csys/test.h"
#include "cstd/cstd.h"

namespace {

// One operation of each stand-in, called before the test support is asked.
const char* const kEarlyOperations[] = {
    "csys_memory_alloc_internal",
    "cstd_ptrhConst_constructOwning",
    "csys_memory_fillRect",
    "cstd_rect32_init",
    "cmath_xformPtrhConst_constructLinear",
    "cmath_xformPtrhConst_destruct",
    "cimg_image_constructAlloc",
    "cimg_imageConst_destruct",
};

TEST(TestSupportSwitch, CountsOnlyFromTheFirstTestSupportCall) {
    // Before any csys_test_ call: operations of all four stand-ins, and a
    // block and a shared object that outlive the switch.
    void* early = nullptr;
    ASSERT_EQ(csys_memory_alloc_internal(32, &early), 0);
    int owned = 0;
    cstd_ptrhConst handle{};
    ASSERT_EQ(cstd_ptrhConst_constructOwning(&handle, &owned, nullptr), 0);
    unsigned char bytes[4] = {};
    ASSERT_EQ(csys_memory_fillRect(7, 4, 1, 4, bytes), 0);
    cstd_rect32 rect{};
    ASSERT_EQ(cstd_rect32_init(&rect, 1, 2, 3, 4), 0);
    const cmath_xformLinear linear{{1, 0, 0, 1, 0, 0}};
    cmath_xformPtrhConst xform{};
    ASSERT_EQ(cmath_xformPtrhConst_constructLinear(&xform, &linear), 0);
    ASSERT_EQ(cmath_xformPtrhConst_destruct(&xform), 0);
    cimg_image view{};
    ASSERT_EQ(cimg_image_constructAlloc(&view, 8, 8, 8, 1), 0);
    ASSERT_EQ(cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&view)), 0);
    ASSERT_EQ(bytes[3], 7);

    // The first call switches test support on and has counted none of it.
    for (const char* operation : kEarlyOperations) {
        EXPECT_EQ(csys_test_callCount(operation), 0) << operation;
    }
    EXPECT_EQ(csys_test_totalCalls(), 0);
    EXPECT_EQ(csys_test_liveBlocks(), 0);
    EXPECT_EQ(csys_test_liveShared(), 0);

    // Freeing what was made before the switch leaves the live counts alone,
    // while the calls themselves are counted now.
    ASSERT_EQ(csys_memory_free_internal(&early), 0);
    ASSERT_EQ(cstd_ptrhConst_destruct(&handle), 0);
    EXPECT_EQ(csys_test_liveBlocks(), 0);
    EXPECT_EQ(csys_test_liveShared(), 0);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 1);
    EXPECT_EQ(csys_test_callCount("cstd_ptrhConst_destruct"), 1);
    EXPECT_EQ(csys_test_totalCalls(), 2);

    // From now on counting, live counts and faults work as ever.
    void* late = nullptr;
    ASSERT_EQ(csys_memory_alloc_internal(32, &late), 0);
    EXPECT_EQ(csys_test_liveBlocks(), 1);
    csys_test_failCall("csys_memory_fillRect", 1, -77);
    EXPECT_EQ(csys_memory_fillRect(9, 4, 1, 4, bytes), -77);
    EXPECT_EQ(bytes[3], 7);
    EXPECT_EQ(csys_test_callCount("csys_memory_fillRect"), 1);
    ASSERT_EQ(csys_memory_free_internal(&late), 0);
    EXPECT_EQ(csys_test_liveBlocks(), 0);
}

// Each csys_test_ function, called as the first of a process, with
// arguments that change nothing.
struct FirstCall {
    const char* name;
    void (*call)();
};

const FirstCall kFirstCalls[] = {
    {"failCall", [] { csys_test_failCall("csys_memory_fillRect", 0, 0); }},
    {"callCount", [] { (void)csys_test_callCount("csys_memory_fillRect"); }},
    {"reset", [] { csys_test_reset(); }},
    {"liveBlocks", [] { (void)csys_test_liveBlocks(); }},
    {"liveShared", [] { (void)csys_test_liveShared(); }},
    {"totalCalls", [] { (void)csys_test_totalCalls(); }},
    {"failNthCall", [] { csys_test_failNthCall(0, 0); }},
    {"traceCalls", [] { csys_test_traceCalls(0); }},
    {"tracedCall", [] { (void)csys_test_tracedCall(1); }},
};

void PrintTo(const FirstCall& first, std::ostream* out) { *out << first.name; }

class EachTestSupportFunction : public ::testing::TestWithParam<FirstCall> {};

// In a process of its own whose first csys_test_ call is the case's: an
// allocation after it is counted as a call and as a live block.
[[noreturn]] void firstCallThenAllocate(void (*call)()) {
    call();
    void* block = nullptr;
    const bool counted = csys_memory_alloc_internal(16, &block) == 0 &&
                         csys_test_callCount("csys_memory_alloc_internal") == 1 && csys_test_liveBlocks() == 1;
    const bool freed = csys_memory_free_internal(&block) == 0 && csys_test_liveBlocks() == 0;
    std::exit(counted && freed ? 0 : 1);
}

TEST_P(EachTestSupportFunction, SwitchesCountingOnAsTheFirstCall) {
    // "threadsafe" starts the child afresh instead of forking this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(firstCallThenAllocate(GetParam().call), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(TestSupport, EachTestSupportFunction, ::testing::ValuesIn(kFirstCalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
