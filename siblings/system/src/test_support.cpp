// Test support of the four stand-ins: one fault point per exported stand-in
// operation, found by name, counting its calls and failing the armed one.
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "csys/internal.h"
#include "live_counts.hpp"

struct csys_faultPoint {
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

Registry& registry() {
    static Registry* r = new Registry;  // lives until the process ends
    return *r;
}

}  // namespace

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
    }
    return it->second.get();
}

int csysx_faultHit(csys_faultPoint* point, int32_t* status) {
    const int64_t n = point->calls.fetch_add(1, std::memory_order_relaxed) + 1;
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

void csys_test_failCall(const char* operation, int32_t nth, int32_t status) {
    csys_faultPoint* point = csysx_faultPoint(operation);
    if (nth < 1) {
        point->failAt.store(0, std::memory_order_relaxed);
        return;
    }
    point->status.store(status, std::memory_order_relaxed);
    point->failAt.store(point->calls.load(std::memory_order_relaxed) + nth, std::memory_order_relaxed);
}

int64_t csys_test_callCount(const char* operation) {
    return csysx_faultPoint(operation)->calls.load(std::memory_order_relaxed);
}

void csys_test_reset(void) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto& entry : r.points) {
        entry.second->failAt.store(0, std::memory_order_relaxed);
        entry.second->calls.store(0, std::memory_order_relaxed);
    }
}

int64_t csys_test_liveBlocks(void) { return csys_live::blocks.load(std::memory_order_relaxed); }

int64_t csys_test_liveShared(void) { return csys_live::shared.load(std::memory_order_relaxed); }

}  // extern "C"
