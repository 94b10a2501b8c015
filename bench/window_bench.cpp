// Window arithmetic, per call: cimg_imageConst_window on a bound view,
// cimg_windowConst_window on a window record and csImageWindow into a
// caller's record, each for a request inside the 1024 x 1024 image and for
// one that has to be clipped. No reference: the figures are ns per call.
#include "bound_view.hpp"
#include "legacy_records.hpp"
#include "registry.hpp"

namespace bench {
namespace {

constexpr int kRootSide = 1024;

struct Request {
    const char* name;
    csIRegion rect;  // image coordinates
};
#define TI_BENCH_REQUEST_(name, x0, y0, width, height) Request{#name, {x0, y0, width, height}},
constexpr Request kRequests[] = {TI_BENCH_REQUESTS(TI_BENCH_REQUEST_)};
#undef TI_BENCH_REQUEST_

void registerRequest(const Request& request) {
    const csIRegion q = request.rect;
    add(Case::window_view, kOurs, request.name, [=](benchmark::State& state) {
        BoundView view(kRootSide, kRootSide);
        int32_t clipped = 0;
        for (auto _ : measured(state)) {
            benchmark::DoNotOptimize(cimg_imageConst_window(view.get(), q.x0, q.y0, q.width, q.height, &clipped));
            benchmark::ClobberMemory();
        }
        countItems(state, 1);
    });
    add(Case::window_record, kOurs, request.name, [=](benchmark::State& state) {
        BoundView view(kRootSide, kRootSide);
        cimg_windowConst window{};
        if (cimg_windowConst_init(&window, view.get()) < 0) {
            state.SkipWithError("cimg_windowConst_init failed");
            return;
        }
        int32_t clipped = 0;
        for (auto _ : measured(state)) {
            benchmark::DoNotOptimize(cimg_windowConst_window(&window, q.x0, q.y0, q.width, q.height, &clipped));
            benchmark::ClobberMemory();
        }
        countItems(state, 1);
    });
    add(Case::window_legacy, kOurs, request.name, [=](benchmark::State& state) {
        const csImage whole = wholeRecord<csImage>(byteSurface(kRootSide, 1, 0));
        csImage window;
        for (auto _ : measured(state)) {
            benchmark::DoNotOptimize(csImageWindow(&whole, &window, &q));
            benchmark::ClobberMemory();
        }
        countItems(state, 1);
    });
}

}  // namespace

void registerWindowArithmetic() {
    for (const Request& request : kRequests) {
        registerRequest(request);
    }
}

}  // namespace bench
