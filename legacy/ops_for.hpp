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

#define TI_LEGACY_OPS_CLASS_bytes ByteOps
#define TI_LEGACY_OPS_CLASS_binary BinaryOps
#define TI_LEGACY_OPS_FOR(KIND, R, P, A, CODE, C)            \
    template <>                                              \
    struct OpsFor<R> {                                       \
        using type = TI_LEGACY_OPS_CLASS_##KIND<R, P, CODE>; \
    };
TI_LEGACY_EACH_TYPE(TI_LEGACY_OPS_FOR, )
#undef TI_LEGACY_OPS_FOR
#undef TI_LEGACY_OPS_CLASS_binary
#undef TI_LEGACY_OPS_CLASS_bytes

template <class R>
using Ops = typename OpsFor<R>::type;

}  // namespace ti::legacy

// The definition of an exported operation of a record type, a row of
// TI_LEGACY_EACH_OP: it calls the operation of the type's operations class.
#define TI_LEGACY_DEFINE_OP(NAME, KIND, R, P, A, ret, Name, params, args) \
    ret NAME params { return ti::legacy::Ops<R>::Name args; }
