// Input decoding and difference reporting shared by the fuzz targets:
// int32 values biased toward the edges of the range, small extents for
// pixel work, and a check that reports a difference and aborts.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ti_fuzz {

// Reports a difference between the library and the model and stops the run
// (libFuzzer keeps the input as a crash).
[[noreturn]] inline void fail(const char* where, const char* format, ...) {
    std::fprintf(stderr, "DIFFERENCE in %s: ", where);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

// int32 wrapped from a 64-bit value: two's complement on purpose (through
// uint32), the meaning of an int32 coordinate sum that leaves the range.
constexpr int32_t wrap32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

class Input {
public:
    Input(const uint8_t* data, size_t size) : fdp_(data, size) {}

    // Any int32: an edge value, an edge value moved a little (wrapping), a
    // small value or one from the whole range.
    int32_t coord() {
        static constexpr int32_t kEdges[] = {
            INT32_MIN,
            INT32_MIN + 1,
            INT32_MIN + 7,
            INT32_MIN + 8,
            -(1 << 30),
            -65536,
            -9,
            -8,
            -7,
            -2,
            -1,
            0,
            1,
            2,
            7,
            8,
            9,
            65536,
            1 << 30,
            INT32_MAX - 8,
            INT32_MAX - 7,
            INT32_MAX - 1,
            INT32_MAX,
        };
        switch (fdp_.ConsumeIntegralInRange<int>(0, 7)) {
            case 0:
            case 1: return pick(kEdges);
            case 2: return wrap32(int64_t{pick(kEdges)} + fdp_.ConsumeIntegralInRange<int32_t>(-9, 9));
            case 3: return fdp_.ConsumeIntegral<int32_t>();
            default: return fdp_.ConsumeIntegralInRange<int32_t>(-12, 12);
        }
    }

    // A non-negative extent: 0 to INT32_MAX, biased to the edges.
    int32_t extent() {
        static constexpr int32_t kEdges[] = {0, 1, 2, 7, 8, 9, 1 << 30, INT32_MAX - 8, INT32_MAX - 1, INT32_MAX};
        switch (fdp_.ConsumeIntegralInRange<int>(0, 3)) {
            case 0: return pick(kEdges);
            case 1: return fdp_.ConsumeIntegralInRange<int32_t>(0, INT32_MAX);
            default: return fdp_.ConsumeIntegralInRange<int32_t>(0, 12);
        }
    }

    // A size argument that is mostly valid: an extent, sometimes negative.
    int32_t size() { return fdp_.ConsumeIntegralInRange<int>(0, 7) == 0 ? coord() : extent(); }

    int32_t range(int32_t lo, int32_t hi) { return fdp_.ConsumeIntegralInRange<int32_t>(lo, hi); }
    bool flag() { return fdp_.ConsumeBool(); }
    // Bytes not yet decoded.
    size_t remaining() { return fdp_.remaining_bytes(); }
    uint8_t byte() { return fdp_.ConsumeIntegral<uint8_t>(); }
    uint32_t bits32() { return fdp_.ConsumeIntegral<uint32_t>(); }
    void bytes(void* out, size_t n) {
        auto* p = static_cast<uint8_t*>(out);
        for (size_t i = 0; i < n; ++i) {
            p[i] = byte();
        }
    }
    // A float that is a small integer or half-integer: every sum the
    // library forms with it is exact.
    float smallFloat() { return static_cast<float>(range(-64, 64)) / 2.0f; }

    // A region corner for `extent` pixels: within `spread` of `near` when
    // given (and the input says so), else anywhere; held so that the last
    // pixel is an int32 coordinate.
    int32_t corner(int32_t extent, const int32_t* near = nullptr, int32_t spread = 4) {
        int64_t c = near != nullptr && flag() ? int64_t{*near} + range(-spread, spread) : int64_t{coord()};
        const int64_t last = int64_t{INT32_MAX} - (extent > 0 ? extent - 1 : 0);
        c = c < INT32_MIN ? INT32_MIN : c;
        return static_cast<int32_t>(c > last ? last : c);
    }

    template <class T, size_t N>
    const T& pick(const T (&table)[N]) {
        return table[fdp_.ConsumeIntegralInRange<size_t>(0, N - 1)];
    }

private:
    FuzzedDataProvider fdp_;
};

}  // namespace ti_fuzz
