// The families of the name tables as the module's adapters header stamps
// them (typedimage/tables.hpp): Legacy<R> is ti::tables::Legacy<R>
// (Legacy<csImage>::Set calls csImageSet, and so on). The legacy table is
// included again for its list (TI_LEGACY_EACH_TYPE). A PixelTag hands a
// pixel type to a generic lambda.
#pragma once

#include "typedimage/tables.hpp"
#include "typedimage/typedimage.hpp"
// The table's list, for the bindings stamped once per row.
#include "typedimage/legacy.def"

namespace tipy {

template <class R>
using Legacy = ti::tables::Legacy<R>;

template <class Pixel>
struct PixelTag {
    using type = Pixel;
};

}  // namespace tipy
