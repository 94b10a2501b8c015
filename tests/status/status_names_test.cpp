// Statuses in words: every failure code of the module and of the four
// sibling libraries has its name and a meaning; success and unknown codes
// get their own words.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>

#include "cimg/cimg.h"
#include "cmath/cmath.h"
#include "cstd/cstd.h"
#include "csys/csys.h"
#include "typedimage/status.h"

namespace {

struct NamedStatus {
    ti_status status;
    const char* name;
};

// The codes come from the headers that define them, so a code that changes
// there and not in ti_statusName fails here.
const NamedStatus kCodes[] = {
    {STATUS_BAD_ARGUMENT, "STATUS_BAD_ARGUMENT"},
    {STATUS_UNBOUND, "STATUS_UNBOUND"},
    {CSYS_STATUS_NO_MEMORY, "CSYS_STATUS_NO_MEMORY"},
    {CSYS_STATUS_BAD_ARGUMENT, "CSYS_STATUS_BAD_ARGUMENT"},
    {CSYS_STATUS_OUT_OF_RANGE, "CSYS_STATUS_OUT_OF_RANGE"},
    {CSYS_STATUS_OVERFLOW, "CSYS_STATUS_OVERFLOW"},
    {CSTD_STATUS_BAD_ARGUMENT, "CSTD_STATUS_BAD_ARGUMENT"},
    {CMATH_STATUS_SINGULAR, "CMATH_STATUS_SINGULAR"},
    {CMATH_STATUS_NOT_LINEAR, "CMATH_STATUS_NOT_LINEAR"},
    {CMATH_STATUS_NO_MEMORY, "CMATH_STATUS_NO_MEMORY"},
    {CMATH_STATUS_BAD_ARGUMENT, "CMATH_STATUS_BAD_ARGUMENT"},
    {CIMG_STATUS_BAD_ARGUMENT, "CIMG_STATUS_BAD_ARGUMENT"},
    {CIMG_STATUS_NO_MEMORY, "CIMG_STATUS_NO_MEMORY"},
    {CIMG_STATUS_UNBOUND, "CIMG_STATUS_UNBOUND"},
};

void PrintTo(const NamedStatus& code, std::ostream* out) { *out << code.name << " (" << code.status << ")"; }

class StatusNames : public testing::TestWithParam<NamedStatus> {};

TEST_P(StatusNames, NameAndMeaning) {
    const NamedStatus& code = GetParam();
    EXPECT_LT(code.status, 0);
    EXPECT_STREQ(ti_statusName(code.status), code.name);
    const std::string text = ti_statusText(code.status);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text, "unknown failure");
    EXPECT_NE(text, "success");
}

INSTANTIATE_TEST_SUITE_P(EveryCode, StatusNames, testing::ValuesIn(kCodes),
                         [](const testing::TestParamInfo<NamedStatus>& info) {
                             return std::string(info.param.name);
                         });

TEST(StatusNames, ModuleCodesKeepTheirValues) {
    EXPECT_EQ(STATUS_BAD_ARGUMENT, static_cast<ti_status>(0x800003C4u));
    EXPECT_EQ(STATUS_UNBOUND, static_cast<ti_status>(0x800003C3u));
    EXPECT_EQ(STATUS_BAD_ARGUMENT, -2147482684);
    // Plain int constants: usable where a ti_status is expected.
    static_assert(std::is_same_v<decltype(STATUS_BAD_ARGUMENT), int>);
    static_assert(std::is_same_v<decltype(STATUS_UNBOUND), int>);
}

TEST(StatusNames, EveryCodeHasItsOwnMeaning) {
    std::set<std::string> texts;
    for (const NamedStatus& code : kCodes) {
        EXPECT_TRUE(texts.insert(ti_statusText(code.status)).second) << code.name;
    }
}

TEST(StatusNames, SuccessAndUnknownCodes) {
    for (ti_status status : {0, 1, 7, INT32_MAX}) {
        EXPECT_STREQ(ti_statusName(status), "success") << status;
        EXPECT_STREQ(ti_statusText(status), "success") << status;
    }
    for (ti_status status : {-1, -1000, -1005, -4004, -5000, INT32_MIN, STATUS_BAD_ARGUMENT + 1}) {
        EXPECT_STREQ(ti_statusName(status), "unknown failure") << status;
        EXPECT_STREQ(ti_statusText(status), "unknown failure") << status;
    }
}

}  // namespace
