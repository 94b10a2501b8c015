// The families of the name tables as the module's adapters header stamps
// them (typedimage/tables.hpp): Legacy<R> is ti::tables::Legacy<R>
// (Legacy<csImage>::Set calls csImageSet, and so on), the view and
// window-record operations are ti::tables::Family<Pixel>, and TIPY_PIXEL(T)
// is the pixel type whose family has the suffix T of the tables (8, 16,
// 16s, 32, 32s, D). The view and legacy tables are included again for their
// lists (TI_PIXEL_TYPES, TI_LEGACY_EACH_TYPE). A PixelTag hands the pixel
// type to a generic lambda.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "typedimage/tables.hpp"
#include "typedimage/typedimage.hpp"
// The tables' lists, for the bindings stamped once per row.
#include "typedimage/legacy.def"
#include "typedimage/views.def"

namespace tipy {

template <class R>
using Legacy = ti::tables::Legacy<R>;

template <class Pixel>
struct PixelTag {
    using type = Pixel;
};

// A family suffix of the tables as a template argument.
template <std::size_t N>
struct Suffix {
    char text[N];
    constexpr Suffix(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: implicit on purpose
};

// The first of Pixels whose family has suffix S.
template <Suffix S, class... Pixels>
struct PixelNamedIn;
template <Suffix S, class First, class... Rest>
struct PixelNamedIn<S, First, Rest...> {
    using type =
        std::conditional_t<std::string_view(ti::tables::Family<First>::kSuffix) == std::string_view(S.text), First,
                           typename PixelNamedIn<S, Rest...>::type>;
};
template <Suffix S>
struct PixelNamedIn<S> {
    using type = void;
};
template <Suffix S>
struct PixelNamed {
    template <class... Pixels>
    using In = PixelNamedIn<S, Pixels...>;
    using type = typename ti::tables::PixelTypes::template apply<In>::type;
};
#define TIPY_PIXEL(T) typename ::tipy::PixelNamed<#T>::type

}  // namespace tipy
