// Legacy records generated from window records:
// generate_<L>_from_cimg_windowConst for every row of the window-bridge
// table. The window record's pixel size and binding are not examined, and
// no client coordinates are set.
#include "bridges/bridge_steps.hpp"
#include "typedimage/bridges.h"
#include "typedimage/bridges.def"

namespace ti::bridges {
namespace {

template <class R, int32_t PitchFactor>
ti_status generateFromWindow(const cimg_windowConst* window, R* record) {
    makeOverWindow(*window, PitchFactor, record);
    moveToWindowOrigin(*window, record);
    return 0;
}

}  // namespace
}  // namespace ti::bridges

extern "C" {

#define TI_DEFINE_WINDOW_BRIDGE(NAME, KIND, L, T, FACTOR, params) \
    ti_status NAME params { return ti::bridges::generateFromWindow<L, FACTOR>(window, image); }
TI_BRIDGES_OF(window, TI_DEFINE_WINDOW_BRIDGE)
#undef TI_DEFINE_WINDOW_BRIDGE
}  // extern "C"
