// The fault sweep's rows for the legacy records and the generic handle: every
// operation of the legacy table for each record type, over a scene of
// records of that type (csImage records for the generic handle).
#include "tests/reliability/operation_table.hpp"

namespace ti_reliability {
namespace {

#define TI_REL_LEGACY_ROW(R, Name)                                                                  \
    exported<void, &R##Name>(#R #Name, #Name, Family::Legacy, withLegacy<R, R##Create>, Answers::Legacy),
#define TI_REL_LEGACY_OP_BYTES(WHICH, ret, R, Name, params, args) TI_FOR_BYTES_##WHICH(TI_REL_LEGACY_ROW(R, Name))
#define TI_REL_LEGACY_OP_BINARY(WHICH, ret, R, Name, params, args) TI_FOR_BINARY_##WHICH(TI_REL_LEGACY_ROW(R, Name))
#define TI_REL_LEGACY_TYPE(R, P, CODE) TI_LEGACY_OPS(TI_REL_LEGACY_OP_BYTES, R, P, P*)
#define TI_REL_BINARY_TYPE(R, P, CODE) TI_LEGACY_OPS(TI_REL_LEGACY_OP_BINARY, R, P, csBitAddr)
#define TI_REL_VIMAGE_OP(ret, Name, params, args)                                                       \
    exported<void, &csVImage##Name>("csVImage" #Name, #Name, Family::Legacy, withLegacy<csImage, csImageCreate>, \
                                    Answers::Legacy),
constexpr Row kRows[] = {
    TI_LEGACY_TYPES(TI_REL_LEGACY_TYPE)
    TI_BINARY_TYPES(TI_REL_BINARY_TYPE)
    TI_VIMAGE_OPS(TI_REL_VIMAGE_OP)
};
#undef TI_REL_VIMAGE_OP
#undef TI_REL_BINARY_TYPE
#undef TI_REL_LEGACY_TYPE
#undef TI_REL_LEGACY_OP_BINARY
#undef TI_REL_LEGACY_OP_BYTES
#undef TI_REL_LEGACY_ROW

}  // namespace

std::span<const Row> legacyRows() { return kRows; }

}  // namespace ti_reliability
