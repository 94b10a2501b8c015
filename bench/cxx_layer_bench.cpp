// The C++ layer (typedimage.hpp) against the C calls it wraps, on the same
// pixels: window arithmetic on a view (a request inside the image, then one
// that is clipped), a pixel loop over a window (summing every pixel, through
// the layer's rows or through the C window record's address rule, the same
// loop over each row) and a fill of a legacy record. The layer's share is
// its inline wrapping alone. And a view's own pixel access, view(x, y) at
// every pixel and the spans of view.rows(), against a raw pointer loop over
// the same window.
#include <cstdint>

#include "legacy_records.hpp"
#include "registry.hpp"
#include "surfaces.hpp"
#include "typedimage/typedimage.hpp"

namespace bench {
namespace {

// Implementation name of the plain C bodies. Since `add` ends the process for a name that is
// neither `kOurs` nor a listed reference of the case, each case registered with `kC` needs it
// among its references.
constexpr const char* kC = "c_calls";

// Only registers: the bodies run later, from `RunSpecifiedBenchmarks`, when this call has
// returned. They therefore capture by copy (`[=]`), as a reference to `side` or `pixels` would
// dangle by then.
void registerSide(int side) {
    add(Case::cxx_window, kOurs, side, [=](benchmark::State& state) {
        const Surface s = byteSurface(side, 1, 0);
        ti::View<std::uint8_t> view = ti::View<std::uint8_t>::wrap(s.base, s.width, s.rows, s.pitch);
        const int32_t half = side / 2;
        for (auto _ : measured(state)) {
            benchmark::DoNotOptimize(view.window(1, 1, half, half));
            // The left edge of -1 lies one column outside the image, so this request takes the
            // clipping path; with side 64, columns -1 to 62 are asked for and column -1 is cut
            // off.
            benchmark::DoNotOptimize(view.window(-1, half, side, side));
            benchmark::ClobberMemory();
        }
        // Two window requests per iteration, so the reported rate is per request and not per pair.
        countItems(state, 2);
    });
    add(Case::cxx_window, kC, side, [=](benchmark::State& state) {
        const Surface s = byteSurface(side, 1, 0);
        cimg_image8 view{};
        if (cimg_image_constructWrap(reinterpret_cast<cimg_image*>(&view), s.base, s.width, s.rows, s.pitch, 1) <
            0) {
            state.SkipWithError("cimg_image_constructWrap failed");
            return;
        }
        const int32_t half = side / 2;
        int32_t clipped = 0;
        for (auto _ : measured(state)) {
            if (cimg_image8_window(&view, 1, 1, half, half, &clipped) < 0) state.SkipWithError("window failed");
            benchmark::DoNotOptimize(clipped);
            if (cimg_image8_window(&view, -1, half, side, side, &clipped) < 0)
                state.SkipWithError("window failed");
            benchmark::DoNotOptimize(clipped);
            benchmark::ClobberMemory();
        }
        // Ends the view after the loop, outside the measured iterations.
        cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&view));
        countItems(state, 2);
    });

    add(Case::cxx_pixels, kOurs, side, [=](benchmark::State& state) {
        const Surface s = byteSurface(side, 1, 0);
        ti::ConstView<std::uint8_t> view = ti::View<std::uint8_t>::wrap(s.base, s.width, s.rows, s.pitch);
        (void)view.window(kWindowX, kWindowY, side, side);
        for (auto _ : measured(state)) {
            // Taken inside the loop on purpose of comparison: the C body also initialises its
            // window record in each iteration, so both sides include that step.
            const ti::ConstWindow<std::uint8_t> window = view.pixels();
            // Wide enough for the sum: a side of 1024 gives at most 1024 * 1024 * 255 = 267386880,
            // far below 2^32.
            uint32_t sum = 0;
            const int32_t height = window.height();
            for (int32_t y = 0; y < height; ++y) {
                for (const std::uint8_t pixel : window.row(y)) sum += pixel;
            }
            // Makes the sum observable; without it the compiler could drop the whole loop.
            benchmark::DoNotOptimize(sum);
        }
        // One byte per pixel, so pixels and bytes agree. The cast comes before the multiplication
        // to keep the product in 64 bits.
        countBytes(state, int64_t(side) * side);
    });
    add(Case::cxx_pixels, kC, side, [=](benchmark::State& state) {
        const Surface s = byteSurface(side, 1, 0);
        cimg_image8Const view{};
        // The order matters: `||` requests the window only once the wrap has succeeded. The null
        // last argument stands where the window case passes `&clipped`.
        if (cimg_image_constructWrap(reinterpret_cast<cimg_image*>(&view), s.base, s.width, s.rows, s.pitch, 1) <
                0 ||
            cimg_image8Const_window(&view, kWindowX, kWindowY, side, side, nullptr) < 0) {
            state.SkipWithError("view failed");
            return;
        }
        for (auto _ : measured(state)) {
            cimg_windowConst window{};
            if (cimg_windowConst_init(&window, reinterpret_cast<const cimg_imageConst*>(&view)) < 0) {
                state.SkipWithError("cimg_windowConst_init failed");
            }
            uint32_t sum = 0;
            const std::uint8_t* first = static_cast<const std::uint8_t*>(window.firstPixel);
            const int32_t width = window.width;
            const int32_t height = window.height;
            const std::ptrdiff_t pitch = window.pitchPixels;
            for (int32_t y = 0; y < height; ++y) {
                // `pitchPixels` counts pixels, so it is added to a typed pointer without scaling.
                // Stepping by pitch while reading only `width` pixels skips whatever lies between
                // the rows of the window.
                const std::uint8_t* row = first + std::ptrdiff_t(y) * pitch;
                for (const std::uint8_t* pixel = row; pixel != row + width; ++pixel) sum += *pixel;
            }
            benchmark::DoNotOptimize(sum);
        }
        cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&view));
        countBytes(state, int64_t(side) * side);
    });

    // A read-only view of the measured window of the 8-bit surface.
    const auto windowView = [side](const Surface& s) {
        ti::ConstView<std::uint8_t> view = ti::View<std::uint8_t>::wrap(s.base, s.width, s.rows, s.pitch);
        (void)view.window(kWindowX, kWindowY, side, side);
        return view;
    };
    const int64_t pixels = int64_t(side) * side;
    add(Case::cxx_xy_loop, kOurs, side, [=](benchmark::State& state) {
        // The `Surface` is a temporary that is gone after this statement, while the view goes on
        // using the memory behind its `base`; that memory has to outlive the `Surface` object.
        const ti::ConstView<std::uint8_t> view = windowView(byteSurface(side, 1, 0));
        for (auto _ : measured(state)) {
            unsigned sum = 0;
            // Both bounds are asked of the view in the loop conditions, so any cost they keep
            // after inlining counts towards this access style.
            for (int32_t y = 0; y < view.height(); ++y) {
                for (int32_t x = 0; x < view.width(); ++x) sum += view(x, y);
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, pixels);
    });
    add(Case::cxx_rows_loop, kOurs, side, [=](benchmark::State& state) {
        const ti::ConstView<std::uint8_t> view = windowView(byteSurface(side, 1, 0));
        for (auto _ : measured(state)) {
            unsigned sum = 0;
            for (const auto row : view.rows()) {
                for (const std::uint8_t pixel : row) sum += pixel;
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, pixels);
    });
    // The same raw loop is registered once under each case, because references are looked up by
    // the pair of case and implementation.
    for (const Case loop : {Case::cxx_xy_loop, Case::cxx_rows_loop}) {
        add(loop, "raw_pointer", side, [=](benchmark::State& state) {
            const Surface s = byteSurface(side, 1, 0);
            for (auto _ : measured(state)) {
                benchmark::DoNotOptimize(rawWindowSum(s, side));
            }
            countItems(state, pixels);
        });
    }

    add(Case::cxx_fill, kOurs, side, [=](benchmark::State& state) {
        const Surface s = byteSurface(side, 1, 0);
        const csImage whole = wholeRecord<csImage>(s);
        ti::ImageRef<csImage> window =
            ti::ImageRef<csImage>::window(&whole, csIRegion{kWindowX, kWindowY, side, side});
        std::uint8_t value = 0;
        for (auto _ : measured(state)) {
            // The value changes with each fill and wraps from 255 to 0. The C body steps through
            // the same sequence, so both write identical bytes.
            window.set(++value);
            benchmark::ClobberMemory();
        }
        countBytes(state, int64_t(side) * side);
    });
    add(Case::cxx_fill, kC, side, [=](benchmark::State& state) {
        const Surface s = byteSurface(side, 1, 0);
        // Covers the same region as the layer's window above, and is built before the loop so that
        // only the fill is measured.
        csImage window = windowRecord<csImage>(s, side);
        std::uint8_t value = 0;
        for (auto _ : measured(state)) {
            csImageSet(&window, ++value);
            benchmark::ClobberMemory();
        }
        countBytes(state, int64_t(side) * side);
    });
}

}  // namespace

// Has to run before `RunSpecifiedBenchmarks`, which sees only what is registered by then.
void registerCxxLayer() {
    for (const int side : kSides) registerSide(side);
}

}  // namespace bench
