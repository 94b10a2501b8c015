// Whole-image and outside-region fills of the legacy API against memset
// over the same bytes.
#include <cstring>

#include "bench_images.hpp"

namespace {

using bench::Image;

void BM_csImageSet(benchmark::State& state) {
    Image<csImage> image(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        csImageSet(image.get(), 0x42);
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, image.byteCount());
}

void BM_memset_csImage(benchmark::State& state) {
    Image<csImage> image(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::memset(image.bytes(), 0x42, image.byteCount());
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, image.byteCount());
}

void BM_csUSImageSet(benchmark::State& state) {
    Image<csUSImage> image(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        csUSImageSet(image.get(), 0x4242);
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, image.byteCount());
}

void BM_memset_csUSImage(benchmark::State& state) {
    Image<csUSImage> image(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::memset(image.bytes(), 0x42, image.byteCount());
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, image.byteCount());
}

// Everything outside the centred half-size rectangle; the baseline sets
// the whole image, an upper bound of the bytes written.
void BM_csImageSetOutsideReg(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Image<csImage> image(side);
    csIRegion inside;
    csIRegionCT(side / 4, side / 4, side / 2, side / 2, &inside);
    for (auto _ : state) {
        csImageSetOutsideReg(image.get(), &inside, 0x42);
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, image.byteCount() - static_cast<size_t>(side / 2) * static_cast<size_t>(side / 2));
}

void BM_memset_csImageSetOutsideReg(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Image<csImage> image(side);
    const size_t pitch = static_cast<size_t>(image.get()->pitch);
    for (auto _ : state) {
        // The same strips as rows of memsets: top, the two sides, bottom.
        uint8_t* row = image.bytes();
        const int q = side / 4;
        std::memset(row, 0x42, pitch * static_cast<size_t>(q));
        for (int y = q; y < q + side / 2; ++y) {
            uint8_t* line = row + pitch * static_cast<size_t>(y);
            std::memset(line, 0x42, static_cast<size_t>(q));
            std::memset(line + q + side / 2, 0x42, static_cast<size_t>(side - q - side / 2));
        }
        std::memset(row + pitch * static_cast<size_t>(q + side / 2), 0x42,
                    pitch * static_cast<size_t>(side - q - side / 2));
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, image.byteCount() - static_cast<size_t>(side / 2) * static_cast<size_t>(side / 2));
}

void BM_csBImageSet(benchmark::State& state) {
    Image<csBImage> image(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        csBImageSet(image.get(), 1);
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, image.byteCount());
}

void BM_memset_csBImage(benchmark::State& state) {
    Image<csBImage> image(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::memset(image.bytes(), 0xFF, image.byteCount());
        benchmark::ClobberMemory();
    }
    bench::countBytes(state, image.byteCount());
}

}  // namespace

BENCHMARK(BM_csImageSet)->Apply(bench::sides);
BENCHMARK(BM_memset_csImage)->Apply(bench::sides);
BENCHMARK(BM_csUSImageSet)->Apply(bench::sides);
BENCHMARK(BM_memset_csUSImage)->Apply(bench::sides);
BENCHMARK(BM_csImageSetOutsideReg)->Apply(bench::sides);
BENCHMARK(BM_memset_csImageSetOutsideReg)->Apply(bench::sides);
BENCHMARK(BM_csBImageSet)->Apply(bench::sides);
BENCHMARK(BM_memset_csBImage)->Apply(bench::sides);
