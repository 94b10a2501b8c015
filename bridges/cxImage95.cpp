// cxImage95: holds a legacy 8-bit or unsigned 16-bit record made from an
// image view, with its client data inside the object. Both embedded records
// always point their clientData at the object's own clientData_; the legacy
// Make clears that field, so every init re-links it at once.
#include "typedimage/cxImage95.h"

#include "bridges/bridge_steps.hpp"
#include "foundations/cleanup.hpp"

using ti::bridges::asUntypedView;

cxImage95::cxImage95() { setup_(); }

void cxImage95::setup_() {
    vimage_ = nullptr;
    image_ = nullptr;
    usimage_ = nullptr;
    imageRecord_.clientData = &clientData_;
    usimageRecord_.clientData = &clientData_;
    ti::bridges::setEmptyRegion(&region_);
}

ti_status cxImage95::init(const cimg_imageConst& view) {
    setup_();
    int32_t bound = 0;
    const ti_status boundStatus = cimg_imageConst_getIsBound(&view, &bound);
    if (boundStatus < 0 || bound == 0) {
        return boundStatus;
    }
    cimg_windowConst window{};
    const ti_status windowStatus = cimg_windowConst_init(&window, &view);
    if (windowStatus < 0) {
        return windowStatus;
    }
    // Makes and places record over the window; holds it once the transform
    // is known. Until then the object reports empty.
    auto hold = [&](auto& record, auto*& typed, int32_t pitchFactor) -> ti_status {
        ti::bridges::makeOverWindow(window, pitchFactor, &record);
        setup_();
        ti::bridges::moveToWindowOrigin(window, &record);
        cmath_xformLinear linear{};
        const ti_status status = cimg_imageConst_getLinearImageFromClientXform(&view, &linear);
        if (status < 0) {
            return status;
        }
        ti::bridges::storeClientCoords(&record, linear);
        region_ = record.region;
        typed = &record;
        vimage_ = ti::bridges::asVImage(&record);
        return status;
    };
    // Every pixel size but 1 is held as unsigned 16 bits.
    return window.pixelSize == 1 ? hold(imageRecord_, image_, 1) : hold(usimageRecord_, usimage_, 2);
}

ti_status cxImage95::init(const cimg_image8Const& view) { return init(*asUntypedView(&view)); }

ti_status cxImage95::init(const cimg_image16Const& view) { return init(*asUntypedView(&view)); }

ti_status cxImage95::initEntireWithRegion(const cimg_imageConst& view) {
    int32_t bound = 0;
    ti_status status = cimg_imageConst_getIsBound(&view, &bound);
    if (status < 0) {
        return status;
    }
    if (bound == 0) {
        return init(view);
    }
    csIRegion windowRegion;
    csIRegionCT(view.x0, view.y0, view.width, view.height, &windowRegion);
    cimg_imageConst copy;
    ti::CleanupList list;
    status = ti::addViewCopy(list, &copy, &view);
    if (status < 0) {
        return status;
    }
    status = cimg_imageConst_setEntire(&copy);
    if (status < 0) {
        return list.run(status);
    }
    status = init(copy);
    if (status >= 0) {
        region_ = windowRegion;
    }
    return list.run(status);
}

ti_status cxImage95::initEntireWithRegion(const cimg_image8Const& view) {
    return initEntireWithRegion(*asUntypedView(&view));
}

ti_status cxImage95::initEntireWithRegion(const cimg_image16Const& view) {
    return initEntireWithRegion(*asUntypedView(&view));
}

cxImage95::operator csImage*() { return image_; }

cxImage95::operator const csImage*() const { return image_; }

cxImage95::operator csUSImage*() { return usimage_; }

cxImage95::operator const csUSImage*() const { return usimage_; }

cxImage95::operator csVImage*() { return vimage_; }

cxImage95::operator const csVImage*() const { return vimage_; }

const csIRegion* cxImage95::region() const { return &region_; }
