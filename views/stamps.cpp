// The exported view and window-record operations of every flavour and pixel
// type, stamped from the operation table: each forwards its arguments
// unchanged to the one untyped implementation (views/views_impl.hpp).
#include "typedimage/views.h"
#include "views/views_impl.hpp"
#include "typedimage/views.def"

#define TI_VIEW_ARG(p) ::ti::views::asView(p)
#define TI_WINDOW_ARG(p) ::ti::views::asWindow(p)

#define TI_STAMP_OP(SELF, name, params, args) \
    extern "C" ti_status SELF##_##name params { return ::ti::views::name args; }
#define TI_STAMP_OP_CONST(SELF, FLAVOURS, name, params, args) \
    TI_IN_CONST_##FLAVOURS(TI_STAMP_OP(SELF, name, params, args))
#define TI_STAMP_OP_WRITABLE(SELF, FLAVOURS, name, params, args) \
    TI_IN_WRITABLE_##FLAVOURS(TI_STAMP_OP(SELF, name, params, args))
#define TI_STAMP_FAMILY(SELF, VIEW, OPS, FLAVOUR) OPS(TI_STAMP_OP_##FLAVOUR, SELF, VIEW)
#define TI_STAMP_TYPED_FAMILIES(T) TI_VIEW_FAMILY_TYPED(TI_STAMP_FAMILY, T)

TI_VIEW_FAMILIES_UNTYPED(TI_STAMP_FAMILY)
TI_PIXEL_TYPES(TI_STAMP_TYPED_FAMILIES)
