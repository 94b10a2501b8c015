// Per-pixel access through PixAddr, CGet and CPut against a raw pointer
// loop over the same pixels.
#include "bench_images.hpp"

namespace {

using bench::Image;

void BM_csImagePixAddr(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Image<csImage> image(side);
    for (auto _ : state) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                benchmark::DoNotOptimize(csImagePixAddr(image.get(), x, y));
            }
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side);
}

void BM_csImageCGet(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Image<csImage> image(side);
    csImageSet(image.get(), 3);
    for (auto _ : state) {
        unsigned sum = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                sum += csImageCGet(image.get(), x, y);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side);
}

void BM_csImageCPut(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Image<csImage> image(side);
    for (auto _ : state) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                csImageCPut(image.get(), x, y, static_cast<uint8_t>(x + y));
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side);
}

void BM_rawPointer_get(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Image<csImage> image(side);
    csImageSet(image.get(), 3);
    const ptrdiff_t pitch = image.get()->pitch;
    for (auto _ : state) {
        unsigned sum = 0;
        for (int y = 0; y < side; ++y) {
            const uint8_t* row = image.bytes() + pitch * y;
            for (int x = 0; x < side; ++x) {
                sum += row[x];
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side);
}

void BM_rawPointer_put(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Image<csImage> image(side);
    const ptrdiff_t pitch = image.get()->pitch;
    for (auto _ : state) {
        for (int y = 0; y < side; ++y) {
            uint8_t* row = image.bytes() + pitch * y;
            for (int x = 0; x < side; ++x) {
                row[x] = static_cast<uint8_t>(x + y);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side);
}

}  // namespace

BENCHMARK(BM_csImagePixAddr)->Arg(64)->Arg(512);
BENCHMARK(BM_csImageCGet)->Arg(64)->Arg(512);
BENCHMARK(BM_rawPointer_get)->Arg(64)->Arg(512);
BENCHMARK(BM_csImageCPut)->Arg(64)->Arg(512);
BENCHMARK(BM_rawPointer_put)->Arg(64)->Arg(512);
