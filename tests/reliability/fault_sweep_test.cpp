// Module-wide fault sweep: every operation of the tables runs once to count
// its sibling calls, then once per call with exactly that call failed. The
// injected status must come back unchanged (a creator gives null when its
// memory can't be had), the caller's storage must be as before the call
// unless the operation writes it ahead of the failing call, nothing may
// leak, and the same call without a fault must succeed afterwards.
//
// Two kinds of fault point are counted apart:
// - release points (a destroy or free): the stand-ins' failing release keeps
//   its object by design, so failing it would leak; they are not failed,
//   and the run that makes them is checked for leaks;
// - silent points: a sibling operation that reports no status (rectangle and
//   float-transform helpers), or any sibling call inside a legacy operation,
//   which checks and reports nothing but allocation: the failure cannot be
//   seen, so the run is checked only for leaks, sanitizer cleanliness and
//   the next call succeeding.
#include <cstdio>
#include <set>

#include "tests/reliability/operation_table.hpp"
#include "tests/support/fixture.hpp"

namespace ti_reliability {
namespace {

constexpr ti_status kInjected = -7000;

bool isRelease(const std::string& call) {
    const auto endsWith = [&](const char* tail) {
        const std::string t = tail;
        return call.size() >= t.size() && call.compare(call.size() - t.size(), t.size(), t) == 0;
    };
    return endsWith("_destruct") || call == "csys_memory_free_internal";
}

bool reportsNoStatus(const std::string& call) {
    return call.rfind("csIRegion", 0) == 0 || call.rfind("csFXform", 0) == 0;
}

bool isAllocation(const std::string& call) {
    return call == "csys_memory_alloc_internal" || call == "csys_memory_allocCacheAligned64_internal" ||
           call == "cxfCacheAlloc";
}

// Kinds whose representative call makes no sibling call at all: getters of
// fields, the window arithmetic of subWindow, the window records made from
// legacy records, and the legacy operations that only read or write fields
// and pixels.
const std::set<std::string> kNoSiblingKinds = {
    "getWindow",
    "subWindow",
    "referTo",
    "getTypename",
    "window_from_legacy",
    // legacy
    "CGet",
    "CPut",
    "CVirt",
    "CleanPixels",
    "ClientCoords",
    "ClientData",
    "ClientZScale",
    "ComposeClientZScale",
    "FGet",
    "FPixAddr",
    "FPut",
    "GetCenterX",
    "GetCenterY",
    "Height",
    "LowAddr",
    "PVirt",
    "Pitch",
    "PixAddr",
    "Region",
    "SetClientCoords",
    "SetClientData",
    "SetClientZScale",
    "Virt",
    "Width",
    "X0",
    "Y0",
    "Type",
};
// Operations of kinds that otherwise reach a sibling: the binary record sets
// its bits itself and has no clean-up to run.
const std::set<std::string> kNoSiblingOperations = {"csBImageFlush", "csBImageFlushPixels", "csBImageSet"};

// Caller storage that an operation may leave written when a call fails
// after it was written: the clipped flag before the clipping steps, the
// common rectangle before gcr's null test, the out handle before the
// inversion, and the
// records a bridge fills step by step.
const std::map<std::string, std::set<std::string>> kWrittenBeforeFailure = {
    {"windowRootPixels", {"flag"}},
    {"window", {"flag"}},
    {"setWindowRect", {"flag"}},
    {"windowRect", {"flag"}},
    {"initWindow", {"flag"}},
    {"gcr", {"rect"}},
    {"getClientFromImageXform", {"xformOut"}},
    {"generate_from_view", {"target", "clientData"}},
    {"generate_from_window", {"target", "clientData"}},
};

bool succeeded(const Outcome& o, const Outcome& success) {
    switch (o.kind) {
        case Outcome::Status: return o.status >= 0;
        case Outcome::Pointer: return (o.pointer != nullptr) == (success.pointer != nullptr);
        default: return true;
    }
}

struct Totals {
    int operations = 0, failingRuns = 0, releasePoints = 0, silentRuns = 0, withoutSiblings = 0;
};

class FaultSweep : public ti_test::StandInTest {};

TEST_F(FaultSweep, EverySiblingFailureOfEveryOperation) {
    const std::vector<Operation> ops = operationTable();
    Totals totals;
    std::set<std::string> names;
    for (const Operation& op : ops) {
        SCOPED_TRACE(op.name);
        EXPECT_TRUE(names.insert(op.name).second) << "listed twice";
        const int64_t blocks = csys_test_liveBlocks();
        const int64_t shared = csys_test_liveShared();

        // The counting run: the sibling calls in order.
        std::vector<std::string> calls;
        Outcome success;
        {
            Scene scene;
            op.setup(scene);
            ASSERT_FALSE(HasFatalFailure());
            csys_test_reset();
            csys_test_traceCalls(1);
            success = op.run(scene);
            for (int64_t n = 1; const char* name = csys_test_tracedCall(n); ++n) calls.push_back(name);
            EXPECT_EQ(static_cast<int64_t>(calls.size()), csys_test_totalCalls());
            csys_test_reset();
            if (success.kind == Outcome::Status) {
                EXPECT_GE(success.status, 0) << "fails without a fault";
            }
        }
        EXPECT_EQ(csys_test_liveBlocks(), blocks) << "leaks without a fault";
        EXPECT_EQ(csys_test_liveShared(), shared) << "leaks without a fault";

        // An operation that reaches no sibling must be one of the kinds
        // known to reach none, and the other way round: so no operation
        // drops out of the sweep unseen.
        const bool expectsNone = kNoSiblingKinds.count(op.kind) > 0 || kNoSiblingOperations.count(op.name) > 0;
        EXPECT_EQ(calls.empty(), expectsNone) << (calls.empty() ? "made no sibling call" : "made sibling calls");
        if (calls.empty()) {
            ++totals.withoutSiblings;
            continue;
        }
        ++totals.operations;

        const auto written = kWrittenBeforeFailure.find(op.kind);
        for (size_t k = 0; k < calls.size(); ++k) {
            const std::string& call = calls[k];
            SCOPED_TRACE("failing call " + std::to_string(k + 1) + " of " + std::to_string(calls.size()) + ": " +
                         call);
            if (isRelease(call)) {
                ++totals.releasePoints;
                continue;
            }
            const ti_status injected = kInjected - static_cast<ti_status>(k);
            const bool legacy = success.kind != Outcome::Status;
            const bool silent = reportsNoStatus(call) || (legacy && !isAllocation(call));
            {
                Scene scene;
                op.setup(scene);
                ASSERT_FALSE(HasFatalFailure());
                const Scene::Bytes before = scene.snapshot();
                csys_test_reset();
                csys_test_failNthCall(static_cast<int64_t>(k) + 1, injected);
                const Outcome failed = op.run(scene);
                EXPECT_GE(csys_test_totalCalls(), static_cast<int64_t>(k) + 1) << "the failing call was not made";
                csys_test_reset();
                if (silent) {
                    ++totals.silentRuns;
                } else {
                    ++totals.failingRuns;
                    if (failed.kind == Outcome::Status) {
                        EXPECT_EQ(failed.status, injected) << "status not passed on";
                    } else {
                        EXPECT_EQ(failed.pointer, nullptr) << "a creator without memory gives null";
                    }
                    // A failing clean-up comes after everything was written.
                    const Scene::Bytes after = scene.snapshot();
                    for (size_t i = 0; call != "csys_cleanupExecute_" && i < after.size(); ++i) {
                        const char* slot = scene.slots()[i].name;
                        if (written != kWrittenBeforeFailure.end() && written->second.count(slot) > 0) continue;
                        EXPECT_TRUE(after[i] == before[i]) << slot << " written by the failed call";
                    }
                }
                if (op.kind == "SetSize" && !silent) {
                    EXPECT_EQ(scene.slotRecord, nullptr) << "slot after failure";
                }
                // Still usable: the same call without a fault succeeds. A
                // constructor whose clean-up failed has made its object
                // (it is ended with the scene), so it is not made twice.
                if (op.kind.rfind("construct", 0) != 0 || call != "csys_cleanupExecute_") {
                    const Outcome again = op.run(scene);
                    EXPECT_TRUE(succeeded(again, success)) << "fails again without a fault";
                }
                csys_test_reset();
            }
            EXPECT_EQ(csys_test_liveBlocks(), blocks) << "memory blocks leaked";
            EXPECT_EQ(csys_test_liveShared(), shared) << "shared objects leaked";
        }
    }
    std::printf("RELIABILITY fault-sweep operations=%d fault-points=%d\n", totals.operations, totals.failingRuns);
    std::printf(
        "fault sweep: %d silent runs and %d release points counted apart; %d operations reach no sibling\n",
        totals.silentRuns, totals.releasePoints, totals.withoutSiblings);
    RecordProperty("silent_runs", totals.silentRuns);
    RecordProperty("release_points", totals.releasePoints);
    EXPECT_GT(totals.failingRuns, 0);
}

// The support the sweep stands on: the fault over all calls fails exactly
// the nth counted call, whatever its operation, and the trace names them.
TEST_F(FaultSweep, FailNthCallFailsThatCallOnly) {
    cstd_rect32 r{};
    csys_test_traceCalls(1);
    csys_test_failNthCall(2, -42);
    EXPECT_EQ(cstd_rect32_init(&r, 1, 2, 3, 4), 0);
    EXPECT_EQ(cstd_rect32_getIsNull(&r, nullptr), -42);
    int32_t isNull = 5;
    EXPECT_EQ(cstd_rect32_getIsNull(&r, &isNull), 0);
    EXPECT_EQ(isNull, 0);
    EXPECT_EQ(csys_test_totalCalls(), 3);
    EXPECT_STREQ(csys_test_tracedCall(1), "cstd_rect32_init");
    EXPECT_STREQ(csys_test_tracedCall(2), "cstd_rect32_getIsNull");
    EXPECT_EQ(csys_test_tracedCall(4), nullptr);
    csys_test_reset();
    EXPECT_EQ(csys_test_totalCalls(), 0);
    EXPECT_EQ(csys_test_tracedCall(1), nullptr);
}

}  // namespace
}  // namespace ti_reliability
