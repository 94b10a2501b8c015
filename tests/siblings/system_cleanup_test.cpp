// System stand-in: the clean-up list.
#include <cstdint>
#include <vector>

#include "csys/csys.h"
#include "support/fixture.hpp"

namespace {

// Each object is the status its destroy returns; destroys log the order.
std::vector<const int32_t*> gDestroyed;

// One callback serves every case, because the object pointer carries both what the log needs and
// what to report: the address identifies the entry that ran, the value behind it becomes the
// status.
int32_t destroyRecorded(void* object) {
    const auto* status = static_cast<const int32_t*>(object);
    gDestroyed.push_back(status);
    return *status;
}

class CleanupTest : public ti_test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        gDestroyed.clear();
    }
};

struct CleanupCase {
    const char* what;
    std::vector<int32_t> destroyStatuses;  // in registration order
    int32_t statusBefore;
    int32_t statusAfter;
};

const CleanupCase kCases[] = {
    {"all succeed", {0, 0, 0}, 0, 0},
    {"empty list", {}, 0, 0},
    {"a failure replaces success", {0, -5, 0}, 0, -5},
    {"the first failure in destroy order is kept", {-5, 0, -7}, 0, -7},
    {"a positive success status takes a failure", {-9}, 3, -9},
    {"a failure already there is kept", {-5, -7}, -3, -3},
    {"successful destroys leave a positive status", {0, 2, 1}, 4, 4},
    {"successful destroys leave a failure", {0, 1}, -3, -3},
};

TEST_F(CleanupTest, DestroysLastRegisteredFirstAndKeepsTheFirstFailure) {
    for (const CleanupCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // SetUp clears the log once per test, but this loop runs many lists in one test.
        gDestroyed.clear();
        std::vector<csys_cleanupEntry> entries;
        // Taking the status by reference matters: the entry stores the address of the element
        // inside the case's own vector, and the order check below compares those addresses.
        for (const int32_t& s : c.destroyStatuses) {
            entries.push_back({0, 50, const_cast<int32_t*>(&s), destroyRecorded});
        }
        int32_t count = static_cast<int32_t>(entries.size());
        int32_t status = c.statusBefore;
        // The final status comes back twice, as the return value and through the pointer. For {-5,
        // 0, -7} the destroys run as -7, 0, -5, so -7 is met first and -5 no longer replaces it.
        EXPECT_EQ(csys_cleanupExecute_(entries.data(), &count, &status, -1), c.statusAfter);
        EXPECT_EQ(status, c.statusAfter);
        EXPECT_EQ(count, 0);
        // Fatal on a mismatch, since the loop below indexes destroyStatuses by the length of the
        // log.
        ASSERT_EQ(gDestroyed.size(), c.destroyStatuses.size());
        for (size_t i = 0; i < gDestroyed.size(); ++i) {
            // With three entries, the first logged destroy (i = 0) must be index 2 and the last (i
            // = 2) index 0.
            EXPECT_EQ(gDestroyed[i], &c.destroyStatuses[c.destroyStatuses.size() - 1 - i]);
        }
    }
}

TEST_F(CleanupTest, EntryWithoutDestroyIsSkipped) {
    const int32_t failing = -8;
    // The entry without a destroy is registered last and so comes up first; the -8 shows that the
    // run goes on past it.
    csys_cleanupEntry entries[] = {{0, 50, const_cast<int32_t*>(&failing), destroyRecorded},
                                   {0, 50, nullptr, nullptr}};
    int32_t count = 2;
    int32_t status = 0;
    EXPECT_EQ(csys_cleanupExecute_(entries, &count, &status, -1), -8);
    EXPECT_EQ(gDestroyed.size(), 1u);
    EXPECT_EQ(count, 0);
}

TEST_F(CleanupTest, ARunListIsEmpty) {
    const int32_t ok = 0;
    csys_cleanupEntry entries[] = {{0, 50, const_cast<int32_t*>(&ok), destroyRecorded}};
    int32_t count = 1;
    int32_t status = 0;
    csys_cleanupExecute_(entries, &count, &status, -1);
    // This call gets the count that the first one left, so the single logged destroy shows that
    // the entry did not run a second time.
    csys_cleanupExecute_(entries, &count, &status, -1);
    EXPECT_EQ(gDestroyed.size(), 1u);
}

}  // namespace
