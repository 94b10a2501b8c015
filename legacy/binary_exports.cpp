// The exported operations of the bit-packed record type, stamped from the
// type and operation tables.
#include "legacy/ops_for.hpp"

#define TI_DEFINE_BINARY_OP(WHICH, ret, R, Name, params, args) \
    TI_FOR_BINARY_##WHICH(ret R##Name params { return ti::legacy::Ops<R>::Name args; })
#define TI_DEFINE_BINARY_TYPE(R, P, CODE) TI_LEGACY_OPS(TI_DEFINE_BINARY_OP, R, P, csBitAddr)

extern "C" {
TI_BINARY_TYPES(TI_DEFINE_BINARY_TYPE)
}
