// The exported operations of the bit-packed record type, stamped from the
// type and operation tables.
#include "legacy/ops_for.hpp"

extern "C" {
TI_LEGACY_EACH_BINARY_OP(TI_LEGACY_DEFINE_OP)
}
