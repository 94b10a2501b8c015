// The typed view, window-record and legacy families as C++ types, stamped
// from the name tables: Family<cimg_image8Const>::window (...) calls
// cimg_image8Const_window, Legacy<csImage>::Set (...) calls csImageSet,
// and so on for every family and operation the tables list. The pixel
// type of each typed view family is PixelOf<T>.
#pragma once

#include <cstdint>

#include "typedimage/typedimage.h"
// The name tables (build inputs of the module, read here the same way).
#include "typedimage/bridges.def"
#include "typedimage/legacy.def"
#include "typedimage/views.def"

namespace tipy {

template <class Self>
struct Family;

#define TI_VIEW_ARG(p) p
#define TI_WINDOW_ARG(p) p
#define TIPY_FAMILY_MEMBER(NAME, UNTYPED_NAME, T, KIND, FLAVOUR, SELF, VIEW, name, params, args) \
    static int32_t name params { return NAME args; }
#define TIPY_FAMILY(T, KIND, FLAVOUR, SELF, VIEW, UNTYPED, C)                         \
    template <>                                                                       \
    struct Family<SELF> {                                                             \
        using View = VIEW;                                                            \
        TI_VIEW_FAMILY_OPS(T, KIND, FLAVOUR, SELF, VIEW, UNTYPED, TIPY_FAMILY_MEMBER) \
    };
TI_VIEW_EACH_FAMILY(TIPY_FAMILY, )
#undef TIPY_FAMILY
#undef TIPY_FAMILY_MEMBER
#undef TI_WINDOW_ARG
#undef TI_VIEW_ARG

template <class R>
struct Legacy;

#define TIPY_LEGACY_MEMBER(NAME, KIND, R, P, A, ret, Name, params, args) \
    static ret Name params { return NAME args; }
#define TIPY_LEGACY(KIND, R, P, A, CODE, C)                               \
    template <>                                                           \
    struct Legacy<R> {                                                    \
        using Pixel = P;                                                  \
        using Addr = A;                                                   \
        static constexpr int code = CODE;                                 \
        static constexpr const char* record_name = #R;                    \
        static constexpr bool binary = sizeof(#KIND) == sizeof("binary"); \
        TI_LEGACY_TYPE_OPS(KIND, R, P, A, CODE, TIPY_LEGACY_MEMBER)       \
    };
TI_LEGACY_EACH_TYPE(TIPY_LEGACY, )
#undef TIPY_LEGACY
#undef TIPY_LEGACY_MEMBER

// The pixel of each typed view family, by the family's suffix in the name
// tables (TI_PIXEL_TYPES): 8, 16 and 32 unsigned, 16s and 32s signed, D
// double. A PixelTag hands the pixel type to a generic lambda.
template <class Pixel>
struct PixelTag {
    using type = Pixel;
};
#define TIPY_PIXEL_8 uint8_t
#define TIPY_PIXEL_16 uint16_t
#define TIPY_PIXEL_16s int16_t
#define TIPY_PIXEL_32 uint32_t
#define TIPY_PIXEL_32s int32_t
#define TIPY_PIXEL_D double

}  // namespace tipy
