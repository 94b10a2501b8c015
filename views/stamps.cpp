// The exported view and window-record operations of every flavour and pixel
// type, stamped from the operation table: each forwards its arguments
// unchanged to the one untyped implementation (views/views_impl.hpp).
#include "typedimage/views.h"
#include "views/views_impl.hpp"
#include "typedimage/views.def"

#define TI_VIEW_ARG(p) ::ti::views::asView(p)
#define TI_WINDOW_ARG(p) ::ti::views::asWindow(p)

#define TI_STAMP_OP(NAME, UNTYPED_NAME, T, KIND, FLAVOUR, SELF, VIEW, name, params, args) \
    extern "C" ti_status NAME params { return ::ti::views::name args; }

TI_VIEW_EACH_OP(TI_STAMP_OP)
