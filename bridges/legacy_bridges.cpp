// Window records made from legacy records: cimg_window<N>Const_from_<L> for
// every row of the legacy-bridge table. The root pixel block of the window
// record starts at the legacy region's first pixel and is one row stride
// wide and the region's height high.
#include "bridges/bridge_steps.hpp"
#include "typedimage/bridges.h"
#include "typedimage/bridges.def"

namespace ti::bridges {
namespace {

template <int32_t PixelSize, class R, class W>
ti_status windowFromLegacy(const R* record, W* window) {
    using Ops = tables::Legacy<R>;
    window->width = Ops::Width(record);
    window->height = Ops::Height(record);
    window->x0 = Ops::X0(record);
    window->y0 = Ops::Y0(record);
    window->pixelSize = PixelSize;
    window->rootX = 0;
    window->rootY = 0;
    // Signed division, truncating toward zero (a division by 1 for 8 bits).
    window->pitchPixels = Ops::Pitch(record) / PixelSize;
    window->rootWidth = window->pitchPixels;
    window->rootHeight = window->height;
    window->firstPixel = Ops::LowAddr(record);
    return 0;
}

}  // namespace
}  // namespace ti::bridges

extern "C" {

#define TI_DEFINE_LEGACY_BRIDGE(NAME, KIND, L, N, PIXEL_SIZE, params) \
    ti_status NAME params { return ti::bridges::windowFromLegacy<PIXEL_SIZE>(image, window); }
TI_BRIDGES_OF(legacy, TI_DEFINE_LEGACY_BRIDGE)
#undef TI_DEFINE_LEGACY_BRIDGE
}  // extern "C"
