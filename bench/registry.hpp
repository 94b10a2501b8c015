// How the suites name and register their benchmarks. Every name is
// case/implementation/size[/variant] ("fill8/ours/1024",
// "fill8/memset_rows/1024", "bfill/lept_rasterop/8192/bit3"), so that ours
// and its references pair up by everything but the implementation; the
// cases, their references, sizes and variants come from bench/cases.def,
// which the report reads as well. A case is named by its identifier there,
// so a case the table lacks does not build; an implementation the table
// does not give the case stops the binary before it runs anything.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "cases.def"

namespace bench {

// The implementation name of the module's own operation in every case.
inline constexpr const char* kOurs = "ours";

using Body = std::function<void(benchmark::State&)>;

#define TI_BENCH_ID_(name, ...) name,
enum class Case { TI_BENCH_CASES(TI_BENCH_ID_) };
enum class Scaling { TI_BENCH_SCALING(TI_BENCH_ID_) };
#undef TI_BENCH_ID_

// Registers case/impl/size[/variant]; impl must be ours or one of the
// case's references in the table.
benchmark::internal::Benchmark* add(Case c, const std::string& impl, const std::string& size, Body body,
                                    const std::string& variant = {});

inline benchmark::internal::Benchmark* add(Case c, const std::string& impl, int size, Body body,
                                           const std::string& variant = {}) {
    return add(c, impl, std::to_string(size), std::move(body), variant);
}

// Registers scale_<case>/ours/<sharing> in real time on each thread count
// of the table and on as many threads as the machine has CPUs.
// A scaling case's body, run by the benchmark's thread for every measuring
// window with the number of worker threads it is to start.
using ScaledBody = std::function<void(benchmark::State&, int threads)>;
void addScaling(Scaling c, ScaledBody body);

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
void registerCxxVectors();
void registerScaling();
void registerCxxLayer();

}  // namespace bench
