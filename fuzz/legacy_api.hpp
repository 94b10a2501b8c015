// The legacy API by record type for the fuzz targets: Api<R> holds the
// exported operations of R under their short names (stamped from the
// tables), so that one templated check runs for every record type; and
// records whose fields come from the input.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_input.hpp"
#include "typedimage/tables.hpp"
#include "typedimage/legacy.h"

namespace ti_fuzz {

template <class R>
using Api = ti::tables::Legacy<R>;

// A pixel value from 32 input bits: the low bits for the narrower integer
// types, the bit pattern for 32-bit ones (floats included: NaN, infinities
// and -0 too).
template <class P>
P pixelFrom(uint32_t bits) {
    if constexpr (sizeof(P) == 4) {
        return std::bit_cast<P>(bits);
    } else {
        return static_cast<P>(bits);
    }
}

// An address value: records of these targets hold origins far outside any
// block when only their geometry is checked.
inline uint8_t* addressFrom(uintptr_t value) { return reinterpret_cast<uint8_t*>(value); }
inline uintptr_t valueOf(const void* address) { return reinterpret_cast<uintptr_t>(address); }

// An address anywhere: a few fixed ones near the ends of the address range
// and any 64-bit value.
inline uintptr_t anyAddress(Input& in) {
    const uintptr_t addresses[] = {0, 0x1000, uintptr_t{0x7fff00001000}, UINTPTR_MAX - 15,
                                   (uintptr_t{in.bits32()} << 32) | in.bits32()};
    return in.pick(addresses);
}

// A region of any int32 values.
inline csIRegion anyRegion(Input& in) { return {in.coord(), in.coord(), in.size(), in.size()}; }

// A client-coordinate record of small exact values.
inline csClientData anyClientData(Input& in) {
    csClientData data{};
    for (float& f : data.coords.d) {
        f = in.smallFloat();
    }
    data.zScale = in.smallFloat();
    return data;
}

// Every field equal (the origin bit too, for the binary type).
template <class R>
bool sameRecord(const R& a, const R& b) {
    bool same = a.typeDesc == b.typeDesc && std::memcmp(&a.region, &b.region, sizeof a.region) == 0 &&
                a.pitch == b.pitch && a.clientData == b.clientData && a.originAddr == b.originAddr;
    if constexpr (requires { a.originBit; }) {
        same = same && a.originBit == b.originBit;
    }
    return same;
}
inline bool sameClientData(const csClientData& a, const csClientData& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace ti_fuzz
