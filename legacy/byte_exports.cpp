// The exported operations of the six byte-addressed record types, stamped
// from the type and operation tables.
#include "legacy/ops_for.hpp"

#define TI_DEFINE_BYTE_OP(WHICH, ret, R, Name, params, args) \
    TI_FOR_BYTES_##WHICH(ret R##Name params { return ti::legacy::Ops<R>::Name args; })
#define TI_DEFINE_BYTE_TYPE(R, P, CODE) TI_LEGACY_OPS(TI_DEFINE_BYTE_OP, R, P, P*)

extern "C" {
TI_LEGACY_TYPES(TI_DEFINE_BYTE_TYPE)
}
