// The exported operations of the generic handle, stamped from its table.
#include "legacy/vimage_ops.hpp"
#include "typedimage/legacy.def"

#define TI_DEFINE_VIMAGE_OP(ret, Name, params, args) \
    ret csVImage##Name params { return ti::legacy::VImageOps::Name args; }

extern "C" {
TI_VIMAGE_OPS(TI_DEFINE_VIMAGE_OP)
}
