// Client/image coordinate transforms of image views: the view stores the
// image-from-client transform as a shared handle; the client-from-image
// direction is its inverse, computed on demand or inverted once on setting.
#include "foundations/cleanup.hpp"
#include "views/views_impl.hpp"

namespace ti::views {

namespace {

cstd_ptrhConst* handleOf(cmath_xformPtrhConst* xform) { return &xform->handle; }
const cstd_ptrhConst* handleOf(const cmath_xformPtrhConst* xform) { return &xform->handle; }

// The view shares the transform behind source.
ti_status shareInto(cimg_imageConst* view, const cmath_xformPtrhConst* source) {
    return cstd_ptrhConst_assign(handleOf(&view->imageFromClient), handleOf(source));
}

}  // namespace

ti_status getImageFromClientXform(const cimg_imageConst* view, cmath_xformPtrhConst* xform) {
    return cstd_ptrhConst_assign(handleOf(xform), handleOf(&view->imageFromClient));
}

ti_status setImageFromClientXform(cimg_imageConst* view, const cmath_xformPtrhConst* xform) {
    return shareInto(view, xform);
}

ti_status copyXforms(cimg_imageConst* target, const cimg_imageConst* source) {
    return shareInto(target, &source->imageFromClient);
}

ti_status getIsLinearXform(const cimg_imageConst* view, int32_t* isLinear) {
    return cmath_xformPtrhConst_getIsLinear(&view->imageFromClient, isLinear);
}

ti_status getClientFromImageXform(const cimg_imageConst* view, cmath_xformPtrhConst* xform) {
    cmath_xformPtrhConst local;
    CleanupList list;
    ti_status status = cmath_xformPtrhConst_construct(&local);
    if (status < 0) {
        return status;
    }
    list.add<cmath_xformPtrhConst_destruct>(&local);
    status = cstd_ptrhConst_assign(handleOf(&local), handleOf(&view->imageFromClient));
    if (status < 0) {
        return list.run(status);
    }
    status = cmath_xformPtrhConst_getInverseConst(&local, xform);
    return list.run(status);
}

ti_status setClientFromImageXform(cimg_imageConst* view, const cmath_xformPtrhConst* xform) {
    cmath_xformPtrhConst inverse;
    CleanupList list;
    ti_status status = cmath_xformPtrhConst_construct(&inverse);
    if (status < 0) {
        return status;
    }
    list.add<cmath_xformPtrhConst_destruct>(&inverse);
    status = cmath_xformPtrhConst_getInverseConst(xform, &inverse);
    if (status < 0) {
        return list.run(status);
    }
    // The view keeps its share of the inverse after the local one is gone.
    status = shareInto(view, &inverse);
    return list.run(status);
}

ti_status setImageFromClientXformIdentity(cimg_imageConst* view) {
    cmath_xformPtrhConst identity;
    CleanupList list;
    ti_status status = cmath_xformPtrhConst_construct(&identity);  // a new handle holds the identity
    if (status < 0) {
        return status;
    }
    list.add<cmath_xformPtrhConst_destruct>(&identity);
    status = shareInto(view, &identity);
    return list.run(status);
}

ti_status setClientFromImageXformIdentity(cimg_imageConst* view) {
    cmath_xformPtrhConst identity;
    CleanupList list;
    ti_status status = cmath_xformPtrhConst_construct(&identity);
    if (status < 0) {
        return status;
    }
    list.add<cmath_xformPtrhConst_destruct>(&identity);
    status = setClientFromImageXform(view, &identity);
    return list.run(status);
}

ti_status setLinearImageFromClientXform(cimg_imageConst* view, const cmath_xformLinear* linear) {
    cmath_xformPtrhConst made;
    CleanupList list;
    ti_status status = cmath_xformPtrhConst_constructLinear(&made, linear);
    if (status < 0) {
        return status;
    }
    list.add<cmath_xformPtrhConst_destruct>(&made);
    status = shareInto(view, &made);
    return list.run(status);
}

ti_status setLinearClientFromImageXform(cimg_imageConst* view, const cmath_xformLinear* linear) {
    cmath_xformPtrhConst made;
    CleanupList list;
    ti_status status = cmath_xformPtrhConst_constructLinear(&made, linear);
    if (status < 0) {
        return status;
    }
    list.add<cmath_xformPtrhConst_destruct>(&made);
    status = setClientFromImageXform(view, &made);
    return list.run(status);
}

ti_status getLinearImageFromClientXform(const cimg_imageConst* view, cmath_xformLinear* linear) {
    const cmath_point2d at{};  // passed zero-filled, not read afterwards
    return cmath_xformPtrhConst_getLinear(&view->imageFromClient, &at, linear);
}

ti_status getLinearClientFromImageXform(const cimg_imageConst* view, cmath_xformLinear* linear) {
    const cmath_point2d at{};
    cmath_xformLinear forward;
    const ti_status status = cmath_xformPtrhConst_getLinear(&view->imageFromClient, &at, &forward);
    if (status < 0) {
        return status;
    }
    return cmath_xformLinear_getInverse(&forward, linear);
}

}  // namespace ti::views
