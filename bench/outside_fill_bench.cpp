// Outside-region fills of each pixel width: SetOutsideReg of the window
// around a centred half-size rectangle, against the same four rectangles
// filled by memset (8-bit) or std::fill (wider) row by row, and against
// OpenCV's setTo on four ROIs.
#include <array>

#include "legacy_records.hpp"
#include "opencv_peer.hpp"
#include "registry.hpp"

namespace bench {
namespace {

// The outside of the centred rectangle as four rectangles: the bands above
// and below it and the two pieces beside it.
std::array<Rect, 4> outsideStrips(int side) {
    const int q = side / 4;
    const int h = side / 2;
    return {Rect{0, 0, side, q}, Rect{0, q + h, side, side - q - h}, Rect{0, q, q, h},
            Rect{q + h, q, side - q - h, h}};
}

template <class R>
void registerOutside(Case caseName, typename Legacy<R>::Pixel value) {
    using P = typename Legacy<R>::Pixel;
    constexpr int kSize = static_cast<int>(sizeof(P));
    for (const int side : kSides) {
        const int q = side / 4;
        const int h = side / 2;
        const int64_t bytes = (int64_t{side} * side - int64_t{h} * h) * kSize;
        const std::array<Rect, 4> strips = outsideStrips(side);
        add(caseName, kOurs, side, [=](benchmark::State& state) {
            R window = windowRecord<R>(byteSurface(side, kSize, 0), side);
            const csIRegion inside{kWindowX + q, kWindowY + q, h, h};
            for (auto _ : measured(state)) {
                Legacy<R>::SetOutsideReg(&window, &inside, value);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
        add(caseName, "four_fills", side, [=](benchmark::State& state) {
            const Surface s = byteSurface(side, kSize, 0);
            for (auto _ : measured(state)) {
                for (const Rect& strip : strips) {
                    if constexpr (kSize == 1) {
                        memsetRows(s, kSize, strip, value);
                    } else {
                        fillRows<P>(s, strip, value);
                    }
                }
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
#if defined(TI_BENCH_HAVE_OPENCV)
        add(caseName, "opencv_setTo", side, [=](benchmark::State& state) {
            const Surface s = byteSurface(side, kSize, 0);
            std::array<cv::Mat, 4> rois;
            for (size_t i = 0; i < strips.size(); ++i) {
                rois[i] = cvWindow<P>(s, strips[i]);
            }
            const cv::Scalar scalar(static_cast<double>(value));
            for (auto _ : measured(state)) {
                for (cv::Mat& roi : rois) {
                    roi.setTo(scalar);
                }
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
#endif
    }
}

}  // namespace

void registerOutsideFills() {
    registerOutside<csImage>(Case::outside8, 0x42);
    registerOutside<csUSImage>(Case::outside16, 0x1234);
    registerOutside<csLImage>(Case::outside32, 0x12345678);
}

}  // namespace bench
