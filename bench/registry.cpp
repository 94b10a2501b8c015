// Registration of the benchmarks under the names of bench/cases.def: the
// case and scaling names from their identifiers, the implementations
// checked against the case's references, the thread counts of the scaling
// cases; and the fixed workload of the instruction count (bench/report
// --instructions runs the binary under callgrind with
// TI_BENCH_INSTRUCTIONS=1): a fixed iteration count per benchmark, and the
// count of each measuring loop dumped under the benchmark's name.
#include "registry.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

namespace bench {
namespace {

struct Reference {
    Case c;
    std::string_view impl;
};

#define TI_BENCH_NAME_(name, ...) #name,
constexpr const char* kCaseNames[] = {TI_BENCH_CASES(TI_BENCH_NAME_)};
constexpr const char* kScalingNames[] = {TI_BENCH_SCALING(TI_BENCH_NAME_)};
#undef TI_BENCH_NAME_
#define TI_BENCH_SHARING_(name, sharing, ...) #sharing,
constexpr const char* kScalingSharing[] = {TI_BENCH_SCALING(TI_BENCH_SHARING_)};
#undef TI_BENCH_SHARING_
#define TI_BENCH_REFERENCE_(c, impl, peer) Reference{Case::c, #impl},
constexpr Reference kReferences[] = {TI_BENCH_REFERENCES(TI_BENCH_REFERENCE_)};
#undef TI_BENCH_REFERENCE_
#define TI_BENCH_THREADS_(n) n,
constexpr int kThreads[] = {TI_BENCH_THREADS(TI_BENCH_THREADS_)};
#undef TI_BENCH_THREADS_

bool isReference(Case c, std::string_view impl) {
    return std::any_of(std::begin(kReferences), std::end(kReferences),
                       [&](const Reference& r) { return r.c == c && r.impl == impl; });
}

// Iterations of a benchmark in the instruction count: a call per iteration
// (the window requests) 1000 times; whole images about 64 K pixels in all
// (16 iterations at 64 a side, one at 1024); vectors once.
benchmark::IterationCount instructionIterations(const std::string& size) {
    if (size.empty() || std::isdigit(static_cast<unsigned char>(size[0])) == 0) {
        return 1000;
    }
    const long long side = std::atoll(size.c_str());
    return std::max<long long>(1, 65536 / std::max<long long>(1, side * side));
}

bool countingInstructions() {
    const char* flag = std::getenv("TI_BENCH_INSTRUCTIONS");
    return flag != nullptr && *flag != '\0' && std::string_view(flag) != "0";
}

// After a body under callgrind: dumps the count of its measuring loop as
// "NAME iterations=N units=U" (U bytes or items of one iteration).
void dumpInstructions(const std::string& name, const benchmark::State& state) {
#if defined(TI_BENCH_HAVE_CALLGRIND)
    if (RUNNING_ON_VALGRIND == 0 || state.iterations() == 0) {
        return;
    }
    double total = 0;
    for (const char* counter : {"bytes_per_second", "items_per_second"}) {
        const auto found = state.counters.find(counter);
        if (found != state.counters.end()) {
            total = found->second.value;
        }
    }
    const std::string label = name + " iterations=" + std::to_string(state.iterations()) +
                              " units=" + std::to_string(total / static_cast<double>(state.iterations()));
    CALLGRIND_DUMP_STATS_AT(label.c_str());
#else
    (void)name;
    (void)state;
#endif
}

}  // namespace

benchmark::internal::Benchmark* add(Case c, const std::string& impl, const std::string& size, Body body,
                                    const std::string& variant) {
    std::string name = std::string(kCaseNames[static_cast<int>(c)]) + "/" + impl + "/" + size;
    if (!variant.empty()) {
        name += "/" + variant;
    }
    if (impl != kOurs && !isReference(c, impl)) {
        std::fprintf(stderr, "bench: %s: %s is no reference of %s in bench/cases.def\n", name.c_str(),
                     impl.c_str(), kCaseNames[static_cast<int>(c)]);
        std::exit(EXIT_FAILURE);
    }
    auto* bench =
        benchmark::RegisterBenchmark(name.c_str(), [name, body = std::move(body)](benchmark::State& state) {
            body(state);
            dumpInstructions(name, state);
        });
    if (countingInstructions()) {
        bench->Iterations(instructionIterations(size));
    }
    return bench;
}

void addScaling(Scaling c, ScaledBody body) {
    const auto i = static_cast<size_t>(c);
    const std::string base = std::string("scale_") + kScalingNames[i] + "/" + kOurs + "/" + kScalingSharing[i];
    std::vector<int> counts(std::begin(kThreads), std::end(kThreads));
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 0 && std::find(counts.begin(), counts.end(), cores) == counts.end()) {
        counts.push_back(cores);
    }
    std::sort(counts.begin(), counts.end());
    for (const int n : counts) {
        const std::string name = base + "/threads:" + std::to_string(n);
        benchmark::RegisterBenchmark(name.c_str(), [body, n](benchmark::State& state) {
            body(state, n);
        })->UseManualTime();
    }
}

}  // namespace bench
