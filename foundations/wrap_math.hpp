// Two's-complement int32 sum and difference, shared by the views and the
// legacy records: coordinate arithmetic of a record (x + rootX - x0, an
// origin moved by dx) wraps on purpose when it leaves the int32 range,
// instead of being undefined.
#pragma once

#include <cstdint>

namespace ti {

constexpr int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace ti
