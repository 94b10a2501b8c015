// Whole-window fills. csImageSet against a row-by-row memset and OpenCV's
// setTo on the same ROI; csUSImageSet, csLImageSet and csFImageSet against
// std::fill per row and OpenCV's setTo, with a memset of the same rows as
// the bound for their bytes. The wide values have unequal bytes, so no
// byte fill can stand in for them.
#include "legacy_records.hpp"
#include "opencv_peer.hpp"
#include "registry.hpp"

namespace bench {
namespace {

template <class R>
void registerFill(Case caseName, typename Legacy<R>::Pixel value) {
    using P = typename Legacy<R>::Pixel;
    constexpr int kSize = static_cast<int>(sizeof(P));
    for (const int side : kSides) {
        const int64_t bytes = int64_t{side} * side * kSize;
        const Rect all{0, 0, side, side};
        add(caseName, kOurs, side, [=](benchmark::State& state) {
            R window = windowRecord<R>(byteSurface(side, kSize, 0), side);
            for (auto _ : measured(state)) {
                Legacy<R>::Set(&window, value);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
        add(caseName, "memset_rows", side, [=](benchmark::State& state) {
            const Surface s = byteSurface(side, kSize, 0);
            for (auto _ : measured(state)) {
                memsetRows(s, kSize, all, 0x42);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
        if constexpr (kSize > 1) {
            add(caseName, "std_fill_rows", side, [=](benchmark::State& state) {
                const Surface s = byteSurface(side, kSize, 0);
                for (auto _ : measured(state)) {
                    fillRows<P>(s, all, value);
                    benchmark::ClobberMemory();
                }
                countBytes(state, bytes);
            });
        }
#if defined(TI_BENCH_HAVE_OPENCV)
        add(caseName, "opencv_setTo", side, [=](benchmark::State& state) {
            cv::Mat roi = cvWindow<P>(byteSurface(side, kSize, 0), all);
            const cv::Scalar scalar(static_cast<double>(value));
            for (auto _ : measured(state)) {
                roi.setTo(scalar);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
#endif
    }
}

}  // namespace

void registerFills() {
    registerFill<csImage>(Case::fill8, 0x42);
    registerFill<csUSImage>(Case::fill16, 0x1234);
    registerFill<csLImage>(Case::fill32, 0x12345678);
    registerFill<csFImage>(Case::fillf, 1.5f);
}

}  // namespace bench
