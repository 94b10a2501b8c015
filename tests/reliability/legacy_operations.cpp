// The fault sweep's rows for the legacy records and the generic handle: every
// operation of the legacy table for each record type, over a scene of
// records of that type (csImage records for the generic handle).
#include "tests/reliability/operation_table.hpp"

namespace ti_reliability {
namespace {

#define TI_REL_LEGACY_OP(NAME, KIND, R, P, A, ret, Name, params, args) \
    exported<void, &NAME>(#NAME, #Name, Family::Legacy, withLegacy<R, R##Create>, Answers::Legacy),
#define TI_REL_VIMAGE_OP(NAME, ret, Name, params, args) \
    exported<void, &NAME>(#NAME, #Name, Family::Legacy, withLegacy<csImage, csImageCreate>, Answers::Legacy),
constexpr Row kRows[] = {TI_LEGACY_EACH_OP(TI_REL_LEGACY_OP) TI_VIMAGE_EACH_OP(TI_REL_VIMAGE_OP)};
#undef TI_REL_VIMAGE_OP
#undef TI_REL_LEGACY_OP

}  // namespace

std::span<const Row> legacyRows() { return kRows; }

}  // namespace ti_reliability
