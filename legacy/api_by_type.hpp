// The exported legacy operations gathered per record type: Api<R> holds
// every operation of R under its short name (Api<csImage>::Set is
// csImageSet), stamped from the name table, so that one template serves
// every record type. Each entry only calls the exported operation; the
// bridges, the tests, the fuzz targets and the benchmarks all use it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "typedimage/legacy.h"
#include "typedimage/legacy.def"

namespace ti::legacy {

template <class R>
struct Api;

#define TI_API_OP(NAME, KIND, R, P, A, ret, Name, params, args) \
    static ret Name params { return NAME args; }
#define TI_API_NULL(NAME, R) \
    static const R& null() { return NAME; }
#define TI_API_PIXEL_SIZE_bytes(P) static constexpr int64_t kPixelSize = sizeof(P);
#define TI_API_PIXEL_SIZE_binary(P)
#define TI_API_TYPE(KIND, R, P, A, CODE, C)                                  \
    template <>                                                              \
    struct Api<R> {                                                          \
        using Pixel = P;                                                     \
        using Addr = A;                                                      \
        static constexpr bool kBinary = std::is_same_v<A, csBitAddr>;        \
        static constexpr int kCode = CODE;                                   \
        TI_API_PIXEL_SIZE_##KIND(P) static constexpr const char* kName = #R; \
        TI_LEGACY_TYPE_NULL(KIND, R, P, A, CODE, TI_API_NULL)                \
        TI_LEGACY_TYPE_OPS(KIND, R, P, A, CODE, TI_API_OP)                   \
    };
TI_LEGACY_EACH_TYPE(TI_API_TYPE, )
#undef TI_API_TYPE
#undef TI_API_PIXEL_SIZE_binary
#undef TI_API_PIXEL_SIZE_bytes
#undef TI_API_NULL
#undef TI_API_OP

}  // namespace ti::legacy
