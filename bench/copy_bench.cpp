// Pixel copy of the legacy API against memcpy over the same bytes.
#include <cstring>

#include "bench_images.hpp"

namespace {

using bench::Image;

void BM_csImageCopy(benchmark::State& state) {
    Image<csImage> source(static_cast<int>(state.range(0)));
    Image<csImage> target(static_cast<int>(state.range(0)));
    csImageSet(source.get(), 7);
    for (auto _ : state) {
        csImageCopy(source.get(), target.get());
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, source.byteCount());
}

void BM_memcpy_csImage(benchmark::State& state) {
    Image<csImage> source(static_cast<int>(state.range(0)));
    Image<csImage> target(static_cast<int>(state.range(0)));
    csImageSet(source.get(), 7);
    for (auto _ : state) {
        std::memcpy(target.bytes(), source.bytes(), source.byteCount());
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, source.byteCount());
}

}  // namespace

BENCHMARK(BM_csImageCopy)->Apply(bench::sides);
BENCHMARK(BM_memcpy_csImage)->Apply(bench::sides);
