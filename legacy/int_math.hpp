// Integer helpers of the legacy records: int32 coordinate sums that wrap as
// two's complement (foundations/wrap_math.hpp), address offsets formed
// modulo 2^64, and block sizes computed without overflow.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundations/wrap_math.hpp"

namespace ti::legacy {

using ::ti::wrapAdd;
using ::ti::wrapSub;

// a * b + c as an address offset: formed modulo 2^64 (through uint64), which
// is exactly what adding it to an address needs, whatever the magnitudes.
constexpr uint64_t addressOffset(int64_t a, int64_t b, int64_t c) {
    return static_cast<uint64_t>(a) * static_cast<uint64_t>(b) + static_cast<uint64_t>(c);
}

// The byte address `offset` bytes after p. The result may lie outside any
// block (an origin address is only a base for addressing), so the sum is
// formed on the integer value of the address.
inline uint8_t* offsetAddr(uint8_t* p, uint64_t offset) {
    return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(p) + offset);
}

// pitch * rows + header bytes, or false when the size cannot be represented
// (a negative factor included).
constexpr bool blockBytes(int64_t pitch, int64_t rows, size_t header, size_t* bytes) {
    if (pitch < 0 || rows < 0) {
        return false;
    }
    size_t pixels = 0;
    if (__builtin_mul_overflow(static_cast<uint64_t>(pitch), static_cast<uint64_t>(rows), &pixels)) {
        return false;
    }
    return !__builtin_add_overflow(pixels, header, bytes);
}

}  // namespace ti::legacy
