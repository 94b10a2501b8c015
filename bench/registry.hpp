// How the suites name and register their benchmarks. Every name is
// case/implementation/size[/variant] ("fill8/ours/1024",
// "fill8/memset_rows/1024", "bfill/lept_rasterop/8192/bit3"), so that ours
// and its references pair up by everything but the implementation; the
// report script reads the names back in that form.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

namespace bench {

// The implementation name of the module's own operation in every case.
inline constexpr const char* kOurs = "ours";

using Body = std::function<void(benchmark::State&)>;

inline std::string benchName(const std::string& caseName, const std::string& impl, const std::string& size,
                             const std::string& variant = {}) {
    std::string name = caseName + "/" + impl + "/" + size;
    if (!variant.empty()) {
        name += "/" + variant;
    }
    return name;
}

inline benchmark::internal::Benchmark* add(const std::string& name, Body body) {
    return benchmark::RegisterBenchmark(name.c_str(), std::move(body));
}

inline benchmark::internal::Benchmark* add(const std::string& caseName, const std::string& impl, int size,
                                           Body body, const std::string& variant = {}) {
    return add(benchName(caseName, impl, std::to_string(size), variant), std::move(body));
}

// Throughput counters: bytes or items (pixels, calls, elements) handled by
// one iteration.
inline void countBytes(benchmark::State& state, int64_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytesPerIteration);
}
inline void countItems(benchmark::State& state, int64_t itemsPerIteration) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * itemsPerIteration);
}

// The suites, registered by main in this order.
void registerFills();
void registerCopies();
void registerOutsideFills();
void registerBinaryFills();
void registerBinaryCopies();
void registerPixelAccess();
void registerWindowArithmetic();
void registerVectors();
void registerScaling();

}  // namespace bench
