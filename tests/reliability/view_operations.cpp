// The fault sweep's rows for the views and window records, untyped and
// typed, read-only and writable: one per operation of the view table.
#include "tests/reliability/operation_table.hpp"

namespace ti_reliability {
namespace {

#define TI_REL_VIEW_ROW(NAME, UNTYPED_NAME, T, KIND, FLAVOUR, SELF, VIEW, name, params, args) \
    exported<void, &NAME>(#NAME, #name, Family::Views, withViews<1>),
constexpr Row kRows[] = {TI_VIEW_EACH_OP(TI_REL_VIEW_ROW)};
#undef TI_REL_VIEW_ROW

}  // namespace

std::span<const Row> viewRows() { return kRows; }

}  // namespace ti_reliability
