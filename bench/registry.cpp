// Registration of the benchmarks under the names of bench/cases.def: the
// case and scaling names from their identifiers, the implementations
// checked against the case's references, the thread counts of the scaling
// cases.
#include "registry.hpp"

#include <algorithm>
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
    return benchmark::RegisterBenchmark(name.c_str(), std::move(body));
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
