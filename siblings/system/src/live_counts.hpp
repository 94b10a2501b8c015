// Counters of live memory blocks and shared-handle control blocks, read by
// the test support to tell leaks.
#pragma once

#include <atomic>
#include <cstdint>

namespace csys_live {
extern std::atomic<int64_t> blocks;
extern std::atomic<int64_t> shared;
}  // namespace csys_live
