// The families of the name tables as the C++ layer stamps them: Legacy<R>
// is the layer's ti::detail::Legacy<R> (Legacy<csImage>::Set calls
// csImageSet, and so on), the view and window-record operations are
// ti::detail::Family<Pixel>, with the pixel type of each family suffix
// TI_CXX_PIXEL_<suffix>. A PixelTag hands the pixel type to a generic
// lambda.
#pragma once

#include "typedimage/typedimage.hpp"

namespace tipy {

template <class R>
using Legacy = ti::detail::Legacy<R>;

template <class Pixel>
struct PixelTag {
    using type = Pixel;
};

}  // namespace tipy
