// The exported operations of the generic handle, stamped from its table.
#include "legacy/vimage_ops.hpp"
#include "typedimage/legacy.def"

#define TI_DEFINE_VIMAGE_OP(NAME, ret, Name, params, args) \
    ret NAME params { return ti::legacy::VImageOps::Name args; }

extern "C" {
TI_VIMAGE_EACH_OP(TI_DEFINE_VIMAGE_OP)
}
