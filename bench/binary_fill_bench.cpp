// Binary fills at every start bit: csBImageSet on a window whose first
// pixel is bit 0 to 7 of its byte, against Leptonica's pixSetInRect and
// pixClearInRect and its pixRasterop with PIX_SET and PIX_CLR on the same
// rectangle of a PIX of the same geometry. Every implementation sets the
// window on one iteration and clears it on the next.
#include "leptonica_peer.hpp"
#include "legacy_records.hpp"
#include "registry.hpp"

namespace bench {
namespace {

void registerBinaryFill(int side, const std::string& variant, int startBit) {
    const int64_t bytes = int64_t{(side + 7) / 8} * side;
    add(
        Case::bfill, kOurs, side,
        [=](benchmark::State& state) {
            csBImage window = binaryWindow(bitSurface(side, 0), side, startBit);
            int value = 1;
            for (auto _ : measured(state)) {
                csBImageSet(&window, value);
                value ^= 1;
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        },
        variant);
#if defined(TI_BENCH_HAVE_LEPTONICA)
    add(
        Case::bfill, "lept_setInRect", side,
        [=](benchmark::State& state) {
            const LeptPix pix(bitSurface(side, 0));
            const LeptBox box(kBitWindowX + startBit, kWindowY, side, side);
            int value = 1;
            for (auto _ : measured(state)) {
                if (value != 0) {
                    pixSetInRect(pix.get(), box.get());
                } else {
                    pixClearInRect(pix.get(), box.get());
                }
                value ^= 1;
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        },
        variant);
    add(
        Case::bfill, "lept_rasterop", side,
        [=](benchmark::State& state) {
            const LeptPix pix(bitSurface(side, 0));
            int value = 1;
            for (auto _ : measured(state)) {
                pixRasterop(pix.get(), kBitWindowX + startBit, kWindowY, side, side,
                            value != 0 ? PIX_SET : PIX_CLR, nullptr, 0, 0);
                value ^= 1;
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        },
        variant);
#endif
}

}  // namespace

void registerBinaryFills() {
    for (const int side : kSides) {
#define TI_BENCH_START_BIT_(name, bit) registerBinaryFill(side, #name, bit);
        TI_BENCH_START_BITS(TI_BENCH_START_BIT_)
#undef TI_BENCH_START_BIT_
    }
}

}  // namespace bench
