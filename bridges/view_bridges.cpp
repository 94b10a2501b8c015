// Legacy records generated from image views: generate_<L>_from_cimg_image<T>Const
// for every row of the view-bridge table, and the whole-image variants
// generate_<L>_from_cimg_image<T>ConstEntire of the entire-bridge table. The
// records borrow the view's pixels.
#include "bridges/bridge_steps.hpp"
#include "foundations/cleanup.hpp"
#include "typedimage/bridges.h"
#include "typedimage/bridges.def"

namespace ti::bridges {
namespace {

// Fills record with the view's window, placed in the view's image
// coordinates, with the view's image-from-client transform as its client
// coordinates (stored in clientData, when given).
template <class R, int32_t PitchFactor>
ti_status generateFromView(const cimg_imageConst* view, R* record, csClientData* clientData) {
    int32_t bound = 0;
    ti_status status = cimg_imageConst_getIsBound(view, &bound);
    if (status < 0) {
        return status;
    }
    if (bound == 0) {
        setEmptyRegion(&record->region);
        return status;
    }
    cimg_windowConst window{};
    const ti_status windowStatus = cimg_windowConst_init(&window, view);
    if (windowStatus < 0) {
        return windowStatus;
    }
    makeOverWindow(window, PitchFactor, record);
    moveToWindowOrigin(window, record);
    if (record->clientData == nullptr) {
        record->clientData = clientData;
    }
    cmath_xformLinear linear{};
    status = cimg_imageConst_getLinearImageFromClientXform(view, &linear);
    if (status < 0) {
        return status;
    }
    storeClientCoords(record, linear);
    return status;
}

// Fills record with the whole image behind a typed view: as generateFromView
// over a copy of the view set to its entire image.
template <class R, int32_t PitchFactor, auto ConstructCopy, class View>
ti_status generateEntire(const View* view, R* record, csClientData* clientData) {
    int32_t bound = 0;
    ti_status status = cimg_imageConst_getIsBound(asUntypedView(view), &bound);
    if (status < 0) {
        return status;
    }
    if (bound == 0) {
        setEmptyRegion(&record->region);
        return status;
    }
    View copy;
    status = ConstructCopy(&copy, view);
    if (status < 0) {
        return status;
    }
    ti::CleanupList list;
    list.add<cimg_imageConst_destruct>(asUntypedView(&copy));
    status = cimg_imageConst_setEntire(asUntypedView(&copy));
    if (status < 0) {
        return list.run(status);
    }
    status = generateFromView<R, PitchFactor>(asUntypedView(&copy), record, clientData);
    return list.run(status);
}

}  // namespace
}  // namespace ti::bridges

extern "C" {

#define TI_DEFINE_VIEW_BRIDGE(NAME, KIND, L, T, FACTOR, params)                                               \
    ti_status NAME params {                                                                                   \
        return ti::bridges::generateFromView<L, FACTOR>(ti::bridges::asUntypedView(view), image, clientData); \
    }
#define TI_DEFINE_ENTIRE_BRIDGE(NAME, KIND, L, T, FACTOR, params)                                      \
    ti_status NAME params {                                                                            \
        return ti::bridges::generateEntire<L, FACTOR, cimg_image##T##Const_constructCopy>(view, image, \
                                                                                          clientData); \
    }
TI_BRIDGES_OF(view, TI_DEFINE_VIEW_BRIDGE)
TI_BRIDGES_OF(entire, TI_DEFINE_ENTIRE_BRIDGE)
#undef TI_DEFINE_ENTIRE_BRIDGE
#undef TI_DEFINE_VIEW_BRIDGE

}  // extern "C"
