// A fault for one step of the typed_vectors target: armed (or not) from the
// input as the nth stand-in call from now failing with a chosen status, or
// as the nth call of the target's memory table failing, with the calls of
// the step traced so that the model can tell where the failure struck.
#pragma once

#include <cstdlib>
#include <cstring>
#include <vector>

#include "csys/test.h"
#include "fuzz/fuzz_input.hpp"

namespace ti_fuzz::vectors {

// The calls of the memory table, as they appear among a step's calls.
inline constexpr const char* kTableAlloc = "memory table alloc";
inline constexpr const char* kTableFree = "memory table free";

class StepFault {
public:
    // Arms a fault at one of the next maxNth stand-in calls, or at one of
    // the next few memory-table calls, when the input says so.
    void arm(Input& in, int64_t maxNth) {
        static constexpr int32_t kStatuses[] = {-7, -65536, INT32_MIN, -1000000};
        const int kind = in.range(0, 5);
        armed_ = kind <= 1;
        table_ = kind == 1;
        fired_ = false;
        calls_.clear();
        if (!armed_) {
            return;
        }
        status_ = in.pick(kStatuses);
        if (table_) {
            nth_ = in.range(1, 3);
            tableFault() = this;
            return;
        }
        nth_ = in.range(1, static_cast<int32_t>(maxNth < 1 ? 1 : maxNth));
        csys_test_traceCalls(1);
        before_ = csys_test_totalCalls();
        csys_test_failNthCall(nth_, status_);
    }

    // Disarms it and keeps the names of the calls up to the armed one.
    void finish() {
        if (!armed_) {
            return;
        }
        armed_ = false;
        if (table_) {
            tableFault() = nullptr;
            return;
        }
        csys_test_failNthCall(0, 0);
        fired_ = csys_test_totalCalls() - before_ >= nth_;
        for (int64_t n = 1; fired_ && n <= nth_; ++n) {
            calls_.push_back(csys_test_tracedCall(n));
        }
        csys_test_traceCalls(0);
    }

    // The memory table's calls: *status receives the armed status when
    // this call is the armed one.
    static bool tableCallFails(const char* operation, int32_t* status) {
        StepFault* f = tableFault();
        if (f == nullptr || f->fired_) {
            return false;
        }
        f->calls_.push_back(operation);
        if (static_cast<int64_t>(f->calls_.size()) != f->nth_) {
            return false;
        }
        f->fired_ = true;
        *status = f->status_;
        return true;
    }

    bool fired() const { return fired_; }
    int32_t status() const { return status_; }
    int64_t nth() const { return nth_; }
    const char* failing() const { return fired_ ? calls_.back() : ""; }

    // Whether the failing call was one of operation (null: never).
    bool failedIn(const char* operation) const { return fired_ && is(calls_.back(), operation); }
    // The same for a call that the step's own first call made (an element
    // slot's, whose name may be that of an operation on the vector).
    bool failedInSlot(const char* operation) const { return nth_ > 1 && failedIn(operation); }
    // Calls of operation up to and including the failing one.
    int64_t calls(const char* operation) const {
        int64_t n = 0;
        for (const char* call : calls_) {
            n += is(call, operation) ? 1 : 0;
        }
        return n;
    }

private:
    static StepFault*& tableFault() {
        static StepFault* armed = nullptr;  // the step whose table fault is armed
        return armed;
    }
    static bool is(const char* call, const char* operation) {
        return call != nullptr && operation != nullptr && std::strcmp(call, operation) == 0;
    }

    bool armed_ = false;
    bool table_ = false;
    bool fired_ = false;
    int32_t nth_ = 0;
    int32_t status_ = 0;
    int64_t before_ = 0;
    std::vector<const char*> calls_;
};

// A memory table for plain vectors, over the C heap, that fails when its
// fault is armed and counts the blocks it holds.
struct TestTable {
    static int64_t& live() {
        static int64_t blocks = 0;
        return blocks;
    }
    static int32_t alloc(size_t size, void** p) {
        int32_t status = 0;
        if (StepFault::tableCallFails(kTableAlloc, &status)) {
            return status;
        }
        *p = std::malloc(size);
        if (*p == nullptr) {
            return CSYS_STATUS_NO_MEMORY;
        }
        ++live();
        return 0;
    }
    static int32_t release(void** p) {
        int32_t status = 0;
        if (StepFault::tableCallFails(kTableFree, &status)) {
            return status;
        }
        std::free(*p);
        *p = nullptr;
        --live();
        return 0;
    }
};

inline constexpr cstd_vectorMtable kTestTable = {&TestTable::alloc, &TestTable::release};
inline constexpr cstd_vectorMtable kTableWithoutFree = {&TestTable::alloc, nullptr};

}  // namespace ti_fuzz::vectors
