// Binary copies between records whose first pixels sit at different bits:
// csBImageCopy between the windows of two bit surfaces, against Leptonica's
// pixRasterop with PIX_SRC between two PIX of the same geometry and phases,
// and against a pixel-at-a-time loop over the same bytes.
#include "leptonica_peer.hpp"
#include "legacy_records.hpp"
#include "registry.hpp"

namespace bench {
namespace {

// Reads bit `b` of a row; pixel-at-a-time, as the plain rule says.
inline int bitAt(const uint8_t* row, int b) { return (row[b >> 3] >> (b & 7)) & 1; }

inline void putBit(uint8_t* row, int b, int value) {
    const auto mask = static_cast<uint8_t>(1u << (b & 7));
    row[b >> 3] = static_cast<uint8_t>(value != 0 ? (row[b >> 3] | mask) : (row[b >> 3] & ~mask));
}

void registerBinaryCopy(int side, const std::string& variant, int sourceBit, int targetBit) {
    const int64_t bytes = int64_t{(side + 7) / 8} * side;
    add(
        Case::bcopy, kOurs, side,
        [=](benchmark::State& state) {
            const csBImage source = binaryWindow(bitSurface(side, 0), side, sourceBit);
            csBImage target = binaryWindow(bitSurface(side, 1), side, targetBit);
            for (auto _ : measured(state)) {
                csBImageCopy(&source, &target);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        },
        variant);
#if defined(TI_BENCH_HAVE_LEPTONICA)
    add(
        Case::bcopy, "lept_rasterop", side,
        [=](benchmark::State& state) {
            const LeptPix source(bitSurface(side, 0));
            const LeptPix target(bitSurface(side, 1));
            for (auto _ : measured(state)) {
                pixRasterop(target.get(), kBitWindowX + targetBit, kWindowY, side, side, PIX_SRC, source.get(),
                            kBitWindowX + sourceBit, kWindowY);
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        },
        variant);
#endif
    add(
        Case::bcopy, "pixel_loop", side,
        [=](benchmark::State& state) {
            const Surface source = bitSurface(side, 0);
            const Surface target = bitSurface(side, 1);
            for (auto _ : measured(state)) {
                for (int y = 0; y < side; ++y) {
                    const uint8_t* from = source.base + static_cast<ptrdiff_t>(kWindowY + y) * source.pitch;
                    uint8_t* to = target.base + static_cast<ptrdiff_t>(kWindowY + y) * target.pitch;
                    for (int x = 0; x < side; ++x) {
                        putBit(to, kBitWindowX + targetBit + x, bitAt(from, kBitWindowX + sourceBit + x));
                    }
                }
                benchmark::ClobberMemory();
            }
            countBytes(state, bytes);
        },
        variant);
}

}  // namespace

void registerBinaryCopies() {
    for (const int side : kSides) {
        // Shifts of +3, -3, -6 and +6 bits.
#define TI_BENCH_PHASE_(name, sourceBit, targetBit) registerBinaryCopy(side, #name, sourceBit, targetBit);
        TI_BENCH_PHASES(TI_BENCH_PHASE_)
#undef TI_BENCH_PHASE_
    }
}

}  // namespace bench
