// Counters of live memory blocks and shared-handle control blocks, read by
// the test support to tell leaks. Only objects made while test support is on
// are counted; each object remembers whether it was, so that one made
// before the switch and freed after leaves the count alone.
#pragma once

#include <atomic>
#include <cstdint>

#include "csys/internal.h"

namespace csys_live {
extern std::atomic<int64_t> blocks;
extern std::atomic<int64_t> shared;

// Counts one more object in `count` when test support is on; says whether
// it did, to be kept with the object for leave().
inline bool enter(std::atomic<int64_t>& count) {
    if (__builtin_expect(!csysx::testSupportOn.load(std::memory_order_relaxed), 1)) {
        return false;
    }
    count.fetch_add(1, std::memory_order_relaxed);
    return true;
}

// Counts one object fewer, when enter() counted it.
inline void leave(std::atomic<int64_t>& count, bool counted) {
    if (counted) {
        count.fetch_sub(1, std::memory_order_relaxed);
    }
}
}  // namespace csys_live
