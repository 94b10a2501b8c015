// Rectangle copies between the windows of two surfaces with the same
// region: csImageCopy and csFImageCopy against a row-by-row memcpy and
// OpenCV's copyTo between the two ROIs.
#include "legacy_records.hpp"
#include "opencv_peer.hpp"
#include "registry.hpp"

namespace bench {
namespace {

// Registers the copy cases of one record type for every side: the library's Copy, a memcpy per row
// and, when OpenCV is present, copyTo. All of them work on surfaces 0 and 1 and report the same
// byte count, so their rates compare directly.
template <class R>
void registerCopy(Case caseName) {
    using P = typename Legacy<R>::Pixel;
    constexpr int kSize = static_cast<int>(sizeof(P));
    for (const int side : kSides) {
        // Widening side first makes the whole product 64-bit. With 4-byte pixels a side of 64
        // gives 64 * 64 * 4 = 16384 bytes.
        const int64_t bytes = int64_t{side} * side * kSize;
        // Window coordinates: cvWindow adds kWindowX and kWindowY itself, so the offset must not
        // be included here.
        const Rect all{0, 0, side, side};
        add(caseName, kOurs, side, [=](benchmark::State& state) {
            R source = windowRecord<R>(byteSurface(side, kSize, 0), side);
            R target = windowRecord<R>(byteSurface(side, kSize, 1), side);
            for (auto _ : measured(state)) {
                Legacy<R>::Copy(&source, &target);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
        add(caseName, "memcpy_rows", side, [=](benchmark::State& state) {
            const Surface source = byteSurface(side, kSize, 0);
            const Surface target = byteSurface(side, kSize, 1);
            for (auto _ : measured(state)) {
                memcpyRows(source, target, kSize, all);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
#if defined(TI_BENCH_HAVE_OPENCV)
        add(caseName, "opencv_copyTo", side, [=](benchmark::State& state) {
            const cv::Mat source = cvWindow<P>(byteSurface(side, kSize, 0), all);
            cv::Mat target = cvWindow<P>(byteSurface(side, kSize, 1), all);
            for (auto _ : measured(state)) {
                // Both ROIs have the same size and type, so copyTo writes into the surface's bytes
                // instead of allocating a new matrix for the target.
                source.copyTo(target);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        });
#endif
    }
}

}  // namespace

void registerCopies() {
    registerCopy<csImage>(Case::copy8);
    registerCopy<csFImage>(Case::copyf);
}

}  // namespace bench
