// A fault for one step of the typed_vectors target: armed (or not) from the
// input as the nth stand-in call from now failing with a chosen status, with
// the calls of the step traced so that the model can tell where the failure
// struck.
#pragma once

#include <cstring>
#include <vector>

#include "csys/test.h"
#include "fuzz/fuzz_input.hpp"

namespace ti_fuzz::vectors {

class StepFault {
public:
    // Arms a fault at one of the next maxNth calls, when the input says so.
    void arm(Input& in, int64_t maxNth) {
        static constexpr int32_t kStatuses[] = {-7, -65536, INT32_MIN, -1000000};
        armed_ = in.range(0, 2) == 0;
        fired_ = false;
        calls_.clear();
        if (!armed_) {
            return;
        }
        nth_ = in.range(1, static_cast<int32_t>(maxNth < 1 ? 1 : maxNth));
        status_ = in.pick(kStatuses);
        csys_test_traceCalls(1);
        before_ = csys_test_totalCalls();
        csys_test_failNthCall(nth_, status_);
    }

    // Disarms it and keeps the names of the calls up to the armed one.
    void finish() {
        if (!armed_) {
            return;
        }
        csys_test_failNthCall(0, 0);
        fired_ = csys_test_totalCalls() - before_ >= nth_;
        for (int64_t n = 1; fired_ && n <= nth_; ++n) {
            calls_.push_back(csys_test_tracedCall(n));
        }
        csys_test_traceCalls(0);
        armed_ = false;
    }

    bool fired() const { return fired_; }
    int32_t status() const { return status_; }
    int64_t nth() const { return nth_; }
    const char* failing() const { return fired_ ? calls_.back() : ""; }

    // Whether the failing call was one of operation (null: never).
    bool failedIn(const char* operation) const { return fired_ && is(calls_.back(), operation); }
    // Calls of operation up to and including the failing one.
    int64_t calls(const char* operation) const {
        int64_t n = 0;
        for (const char* call : calls_) {
            n += is(call, operation) ? 1 : 0;
        }
        return n;
    }

private:
    static bool is(const char* call, const char* operation) {
        return call != nullptr && operation != nullptr && std::strcmp(call, operation) == 0;
    }

    bool armed_ = false;
    bool fired_ = false;
    int32_t nth_ = 0;
    int32_t status_ = 0;
    int64_t before_ = 0;
    std::vector<const char*> calls_;
};

}  // namespace ti_fuzz::vectors
