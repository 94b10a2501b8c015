// Single-pixel access over a whole window: csImageCGet and csImageCPut at
// every coordinate of the region, against a raw pointer loop over the same
// pixels. The per-call cost is the inverse of the items (pixels) per second.
// The floor of any call into the library is measured alongside: csImageWidth
// once per pixel, a call that only reads a field.
#include "legacy_records.hpp"
#include "registry.hpp"

namespace bench {
namespace {

// A value for each pixel, so that no loop writes a constant.
inline uint8_t valueAt(int x, int y) { return static_cast<uint8_t>(x + 3 * y); }

void registerPixelAccessAt(int side) {
    const int64_t pixels = int64_t{side} * side;
    add(Case::pixel_get, kOurs, side, [=](benchmark::State& state) {
        const csImage window = windowRecord<csImage>(byteSurface(side, 1, 0), side);
        const csIRegion r = window.region;
        for (auto _ : measured(state)) {
            unsigned sum = 0;
            for (int y = r.y0; y < r.y0 + r.height; ++y) {
                for (int x = r.x0; x < r.x0 + r.width; ++x) {
                    sum += csImageCGet(&window, x, y);
                }
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, pixels);
    });
    add(Case::pixel_get, "raw_pointer", side, [=](benchmark::State& state) {
        const Surface s = byteSurface(side, 1, 0);
        for (auto _ : measured(state)) {
            benchmark::DoNotOptimize(rawWindowSum(s, side));
        }
        countItems(state, pixels);
    });
    add(Case::pixel_get, "exported_call", side, [=](benchmark::State& state) {
        const csImage window = windowRecord<csImage>(byteSurface(side, 1, 0), side);
        for (auto _ : measured(state)) {
            unsigned sum = 0;
            for (int64_t i = 0; i < pixels; ++i) {
                sum += static_cast<unsigned>(csImageWidth(&window));
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, pixels);
    });
    add(Case::pixel_put, kOurs, side, [=](benchmark::State& state) {
        csImage window = windowRecord<csImage>(byteSurface(side, 1, 0), side);
        const csIRegion r = window.region;
        for (auto _ : measured(state)) {
            for (int y = r.y0; y < r.y0 + r.height; ++y) {
                for (int x = r.x0; x < r.x0 + r.width; ++x) {
                    csImageCPut(&window, x, y, valueAt(x, y));
                }
            }
            benchmark::ClobberMemory();
        }
        countItems(state, pixels);
    });
    add(Case::pixel_put, "raw_pointer", side, [=](benchmark::State& state) {
        const Surface s = byteSurface(side, 1, 0);
        for (auto _ : measured(state)) {
            for (int y = 0; y < side; ++y) {
                uint8_t* row = windowPixel(s, 1, 0, y);
                for (int x = 0; x < side; ++x) {
                    row[x] = valueAt(kWindowX + x, kWindowY + y);
                }
            }
            benchmark::ClobberMemory();
        }
        countItems(state, pixels);
    });
}

}  // namespace

void registerPixelAccess() {
    for (const int side : kSides) {
        registerPixelAccessAt(side);
    }
}

}  // namespace bench
