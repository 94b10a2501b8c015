// The exported operations of the six byte-addressed record types, stamped
// from the type and operation tables.
#include "legacy/ops_for.hpp"

extern "C" {
TI_LEGACY_EACH_BYTES_OP(TI_LEGACY_DEFINE_OP)
}
