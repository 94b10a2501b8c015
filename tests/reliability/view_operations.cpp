// The fault sweep's rows for the views and window records, untyped and
// typed, read-only and writable: one per operation of the view table.
#include "tests/reliability/operation_table.hpp"

namespace ti_reliability {
namespace {

#define TI_REL_VIEW_ROW(SELF, name) \
    exported<void, &SELF##_##name>(#SELF "_" #name, #name, Family::Views, withViews<1>),
#define TI_REL_VIEW_OP_CONST(SELF, FLAVOURS, name, params, args) TI_IN_CONST_##FLAVOURS(TI_REL_VIEW_ROW(SELF, name))
#define TI_REL_VIEW_OP_WRITABLE(SELF, FLAVOURS, name, params, args) \
    TI_IN_WRITABLE_##FLAVOURS(TI_REL_VIEW_ROW(SELF, name))
#define TI_REL_VIEW_FAMILY(SELF, VIEW, OPS, FLAVOUR) OPS(TI_REL_VIEW_OP_##FLAVOUR, SELF, VIEW)
#define TI_REL_TYPED_VIEW_FAMILIES(T) TI_VIEW_FAMILY_TYPED(TI_REL_VIEW_FAMILY, T)
constexpr Row kRows[] = {
    TI_VIEW_FAMILIES_UNTYPED(TI_REL_VIEW_FAMILY)
    TI_PIXEL_TYPES(TI_REL_TYPED_VIEW_FAMILIES)
};
#undef TI_REL_TYPED_VIEW_FAMILIES
#undef TI_REL_VIEW_FAMILY
#undef TI_REL_VIEW_OP_WRITABLE
#undef TI_REL_VIEW_OP_CONST
#undef TI_REL_VIEW_ROW

}  // namespace

std::span<const Row> viewRows() { return kRows; }

}  // namespace ti_reliability
