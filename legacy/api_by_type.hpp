// The exported legacy operations gathered per record type: Api<R> holds
// every operation of R under its short name (Api<csImage>::Set is
// csImageSet), stamped from the name table, so that one template serves
// every record type. Each entry only calls the exported operation; the
// bridges, the tests, the fuzz targets and the benchmarks all use it.
#pragma once

#include <cstdint>

#include "typedimage/legacy.h"
#include "typedimage/legacy.def"

namespace ti::legacy {

template <class R>
struct Api;

#define TI_API_OP_BYTES(WHICH, ret, R, Name, params, args) \
    TI_FOR_BYTES_##WHICH(static ret Name params { return R##Name args; })
#define TI_API_OP_BINARY(WHICH, ret, R, Name, params, args) \
    TI_FOR_BINARY_##WHICH(static ret Name params { return R##Name args; })
#define TI_API_BYTES(R, P, CODE)                         \
    template <>                                          \
    struct Api<R> {                                      \
        using Pixel = P;                                 \
        using Addr = P*;                                 \
        static constexpr bool kBinary = false;           \
        static constexpr int kCode = CODE;               \
        static constexpr int64_t kPixelSize = sizeof(P); \
        static constexpr const char* kName = #R;         \
        static const R& null() { return R##Null; }       \
        TI_LEGACY_OPS(TI_API_OP_BYTES, R, P, P*)         \
    };
#define TI_API_BINARY(R, P, CODE)                         \
    template <>                                           \
    struct Api<R> {                                       \
        using Pixel = P;                                  \
        using Addr = csBitAddr;                           \
        static constexpr bool kBinary = true;             \
        static constexpr int kCode = CODE;                \
        static constexpr const char* kName = #R;          \
        static const R& null() { return R##Null; }        \
        TI_LEGACY_OPS(TI_API_OP_BINARY, R, P, csBitAddr)  \
    };
TI_LEGACY_TYPES(TI_API_BYTES)
TI_BINARY_TYPES(TI_API_BINARY)
#undef TI_API_BINARY
#undef TI_API_BYTES
#undef TI_API_OP_BINARY
#undef TI_API_OP_BYTES

}  // namespace ti::legacy
