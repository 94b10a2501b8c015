// The operations class of each legacy record type, stamped from the type
// tables.
#pragma once

#include "legacy/binary_ops.hpp"
#include "legacy/byte_ops.hpp"
#include "legacy/type_descriptor.hpp"
#include "typedimage/legacy.def"

namespace ti::legacy {

template <class R>
struct OpsFor;

#define TI_LEGACY_OPS_FOR_BYTES(R, P, CODE) \
    template <>                             \
    struct OpsFor<R> {                      \
        using type = ByteOps<R, P, CODE>;   \
    };
#define TI_LEGACY_OPS_FOR_BINARY(R, P, CODE) \
    template <>                              \
    struct OpsFor<R> {                       \
        using type = BinaryOps<R, P, CODE>;  \
    };
TI_LEGACY_TYPES(TI_LEGACY_OPS_FOR_BYTES)
TI_BINARY_TYPES(TI_LEGACY_OPS_FOR_BINARY)
#undef TI_LEGACY_OPS_FOR_BINARY
#undef TI_LEGACY_OPS_FOR_BYTES

template <class R>
using Ops = typename OpsFor<R>::type;

}  // namespace ti::legacy
