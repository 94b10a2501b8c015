// Test support of the four stand-ins: one fault point per exported stand-in
// operation, found by name, counting its calls and failing the armed one;
// besides, a count of all counted calls with one fault armed over them
// whatever their operation, and an optional trace of the operations called.
// All of it stays untouched until the first csys_test_ call switches test
// support on.
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "csys/internal.h"
#include "csys/test.h"
#include "live_counts.hpp"

struct csys_faultPoint {
    const char* name = nullptr;  // the registry's key, stable while the process lives
    std::atomic<int64_t> calls{0};
    // Call number that fails (0: none armed) and the status it returns.
    std::atomic<int64_t> failAt{0};
    std::atomic<int32_t> status{0};
};

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<csys_faultPoint>, std::less<>> points;
};

// Counted calls of all operations, the fault armed over them (call number,
// 0: none) and its status, and the trace of the operations called while
// tracing is on.
struct AnyCall {
    std::atomic<int64_t> calls{0};
    std::atomic<int64_t> failAt{0};
    std::atomic<int32_t> status{0};
    std::atomic<bool> tracing{false};
    std::mutex traceMutex;
    std::vector<const csys_faultPoint*> trace;
};

AnyCall& anyCall() {
    static AnyCall* a = new AnyCall;  // lives until the process ends
    return *a;
}

// Whether call number n of all operations is the armed one (disarming it).
bool anyCallFails(AnyCall& a, int64_t n, int32_t* status) {
    int64_t armed = a.failAt.load(std::memory_order_relaxed);
    if (__builtin_expect(armed == 0, 1) || n != armed) {
        return false;
    }
    if (!a.failAt.compare_exchange_strong(armed, 0, std::memory_order_relaxed)) {
        return false;
    }
    *status = a.status.load(std::memory_order_relaxed);
    return true;
}

Registry& registry() {
    static Registry* r = new Registry;  // lives until the process ends
    return *r;
}

// Every csys_test_ function starts here: test support is on from the first.
void switchOn() {
    if (!csysx::testSupportOn.load(std::memory_order_relaxed)) {
        csysx::testSupportOn.store(true, std::memory_order_relaxed);
    }
}

}  // namespace

namespace csysx {
std::atomic<bool> testSupportOn{false};
}  // namespace csysx

namespace csys_live {
std::atomic<int64_t> blocks{0};
std::atomic<int64_t> shared{0};
}  // namespace csys_live

extern "C" {

csys_faultPoint* csysx_faultPoint(const char* operation) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.points.find(std::string_view(operation));
    if (it == r.points.end()) {
        it = r.points.emplace(operation, std::make_unique<csys_faultPoint>()).first;
        it->second->name = it->first.c_str();
    }
    return it->second.get();
}

}  // extern "C"

int csysx::faultHit(std::atomic<csys_faultPoint*>* cached, const char* name, int32_t* status) {
    // Acquire/release: a point made on another thread is seen whole.
    csys_faultPoint* point = cached->load(std::memory_order_acquire);
    if (__builtin_expect(point == nullptr, 0)) {
        point = csysx_faultPoint(name);  // the same point for every caller of that name
        cached->store(point, std::memory_order_release);
    }
    const int64_t n = point->calls.fetch_add(1, std::memory_order_relaxed) + 1;
    AnyCall& a = anyCall();
    const int64_t total = a.calls.fetch_add(1, std::memory_order_relaxed) + 1;
    if (__builtin_expect(a.tracing.load(std::memory_order_relaxed), 0)) {
        std::lock_guard<std::mutex> lock(a.traceMutex);
        a.trace.push_back(point);
    }
    if (__builtin_expect(anyCallFails(a, total, status), 0)) {
        return 1;
    }
    int64_t armed = point->failAt.load(std::memory_order_relaxed);
    if (__builtin_expect(armed == 0, 1) || n != armed) {
        return 0;
    }
    if (!point->failAt.compare_exchange_strong(armed, 0, std::memory_order_relaxed)) {
        return 0;
    }
    *status = point->status.load(std::memory_order_relaxed);
    return 1;
}

extern "C" {

void csys_test_failCall(const char* operation, int32_t nth, int32_t status) {
    switchOn();
    csys_faultPoint* point = csysx_faultPoint(operation);
    if (nth < 1) {
        point->failAt.store(0, std::memory_order_relaxed);
        return;
    }
    point->status.store(status, std::memory_order_relaxed);
    point->failAt.store(point->calls.load(std::memory_order_relaxed) + nth, std::memory_order_relaxed);
}

int64_t csys_test_callCount(const char* operation) {
    switchOn();
    return csysx_faultPoint(operation)->calls.load(std::memory_order_relaxed);
}

void csys_test_reset(void) {
    switchOn();
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto& entry : r.points) {
        entry.second->failAt.store(0, std::memory_order_relaxed);
        entry.second->calls.store(0, std::memory_order_relaxed);
    }
    AnyCall& a = anyCall();
    a.failAt.store(0, std::memory_order_relaxed);
    a.calls.store(0, std::memory_order_relaxed);
    a.tracing.store(false, std::memory_order_relaxed);
    std::lock_guard<std::mutex> traceLock(a.traceMutex);
    a.trace.clear();
}

int64_t csys_test_totalCalls(void) {
    switchOn();
    return anyCall().calls.load(std::memory_order_relaxed);
}

void csys_test_failNthCall(int64_t nth, int32_t status) {
    switchOn();
    AnyCall& a = anyCall();
    if (nth < 1) {
        a.failAt.store(0, std::memory_order_relaxed);
        return;
    }
    a.status.store(status, std::memory_order_relaxed);
    a.failAt.store(a.calls.load(std::memory_order_relaxed) + nth, std::memory_order_relaxed);
}

void csys_test_traceCalls(int32_t on) {
    switchOn();
    AnyCall& a = anyCall();
    std::lock_guard<std::mutex> lock(a.traceMutex);
    a.trace.clear();
    a.tracing.store(on != 0, std::memory_order_relaxed);
}

const char* csys_test_tracedCall(int64_t n) {
    switchOn();
    AnyCall& a = anyCall();
    std::lock_guard<std::mutex> lock(a.traceMutex);
    if (n < 1 || n > static_cast<int64_t>(a.trace.size())) {
        return nullptr;
    }
    return a.trace[static_cast<size_t>(n - 1)]->name;
}

int64_t csys_test_liveBlocks(void) {
    switchOn();
    return csys_live::blocks.load(std::memory_order_relaxed);
}

int64_t csys_test_liveShared(void) {
    switchOn();
    return csys_live::shared.load(std::memory_order_relaxed);
}

}  // extern "C"
