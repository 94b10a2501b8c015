// Every family of views and window records (untyped and typed, read-only
// and writable) as one table of its operations on the untyped records, made
// from the operation table, so that a fuzz target picks the family from its
// input. All families share the record layouts; an operation a family lacks
// (gcr of a writable one) is null.
#pragma once

#include <type_traits>

#include "typedimage/views.h"
#include "typedimage/views.def"

namespace ti_fuzz {

// An untyped record pointer as the family's record type (the same layout),
// anything else as it is.
template <class Param, class Arg>
Param asParam(Arg arg) {
    if constexpr (std::is_same_v<Param, Arg>) {
        return arg;
    } else {
        return reinterpret_cast<Param>(arg);
    }
}
template <class... Params, class... Args>
ti_status callTyped(ti_status (*operation)(Params...), Args... args) {
    return operation(asParam<Params>(args)...);
}

// One member per row of the view table, or of the window-record table, with
// the parameters of the untyped read-only family.
#define TI_FUZZ_MEMBER(C, FLAVOURS, name, params, args) ti_status(*name) params = nullptr;
struct ViewFamily {
    const char* name;
    TI_VIEW_OP_ROWS(TI_FUZZ_MEMBER, , cimg_imageConst, cimg_imageConst)
};
struct WindowFamily {
    const char* name;
    TI_WINDOW_OP_ROWS(TI_FUZZ_MEMBER, , cimg_windowConst, cimg_imageConst)
};
#undef TI_FUZZ_MEMBER

// A family's row: each of its operations, called on the untyped records.
#define TI_FUZZ_OP(NAME, UNTYPED_NAME, T, KIND, FLAVOUR, SELF, VIEW, name, params, args) \
    .name = [](auto... a) { return callTyped(&NAME, a...); },
#define TI_FUZZ_ROW(T, KIND, FLAVOUR, SELF, VIEW, UNTYPED) \
    {.name = #SELF, TI_VIEW_FAMILY_OPS(T, KIND, FLAVOUR, SELF, VIEW, UNTYPED, TI_FUZZ_OP)},
#define TI_FUZZ_ROW_view_view TI_FUZZ_ROW
#define TI_FUZZ_ROW_view_window(...)
#define TI_FUZZ_ROW_window_view(...)
#define TI_FUZZ_ROW_window_window TI_FUZZ_ROW
#define TI_FUZZ_FAMILY(T, KIND, FLAVOUR, SELF, VIEW, UNTYPED, WANTED) \
    TI_FUZZ_ROW_##KIND##_##WANTED(T, KIND, FLAVOUR, SELF, VIEW, UNTYPED)

inline constexpr ViewFamily kViewFamilies[] = {TI_VIEW_EACH_FAMILY(TI_FUZZ_FAMILY, view)};
inline constexpr WindowFamily kWindowFamilies[] = {TI_VIEW_EACH_FAMILY(TI_FUZZ_FAMILY, window)};

#undef TI_FUZZ_FAMILY
#undef TI_FUZZ_ROW_window_window
#undef TI_FUZZ_ROW_window_view
#undef TI_FUZZ_ROW_view_window
#undef TI_FUZZ_ROW_view_view
#undef TI_FUZZ_ROW
#undef TI_FUZZ_OP

}  // namespace ti_fuzz
