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

// Constructs a local transform handle with construct; once that succeeded,
// registers it for clean-up, runs use on it and releases it on every path.
// Returns the status of use (or of the construction), as the clean-up run
// leaves it.
template <class Construct, class Use>
ti_status withTemporaryXform(Construct construct, Use use) {
    cmath_xformPtrhConst local;
    CleanupList list;
    const ti_status status = construct(&local);
    if (status < 0) {
        return status;
    }
    list.add<cmath_xformPtrhConst_destruct>(&local);
    return list.run(use(&local));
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
    return withTemporaryXform(cmath_xformPtrhConst_construct, [&](cmath_xformPtrhConst* local) {
        // local holds the view's transform for the rest of the operation
        const ti_status status = cstd_ptrhConst_assign(handleOf(local), handleOf(&view->imageFromClient));
        return status < 0 ? status : cmath_xformPtrhConst_getInverseConst(local, xform);
    });
}

ti_status setClientFromImageXform(cimg_imageConst* view, const cmath_xformPtrhConst* xform) {
    return withTemporaryXform(cmath_xformPtrhConst_construct, [&](cmath_xformPtrhConst* inverse) {
        const ti_status status = cmath_xformPtrhConst_getInverseConst(xform, inverse);
        // The view keeps its share of the inverse after the local one is gone.
        return status < 0 ? status : shareInto(view, inverse);
    });
}

ti_status setImageFromClientXformIdentity(cimg_imageConst* view) {
    // a newly constructed handle holds the identity
    return withTemporaryXform(cmath_xformPtrhConst_construct,
                              [&](cmath_xformPtrhConst* identity) { return shareInto(view, identity); });
}

ti_status setClientFromImageXformIdentity(cimg_imageConst* view) {
    return withTemporaryXform(cmath_xformPtrhConst_construct, [&](cmath_xformPtrhConst* identity) {
        return setClientFromImageXform(view, identity);
    });
}

ti_status setLinearImageFromClientXform(cimg_imageConst* view, const cmath_xformLinear* linear) {
    return withTemporaryXform(
        [&](cmath_xformPtrhConst* made) { return cmath_xformPtrhConst_constructLinear(made, linear); },
        [&](cmath_xformPtrhConst* made) { return shareInto(view, made); });
}

ti_status setLinearClientFromImageXform(cimg_imageConst* view, const cmath_xformLinear* linear) {
    return withTemporaryXform(
        [&](cmath_xformPtrhConst* made) { return cmath_xformPtrhConst_constructLinear(made, linear); },
        [&](cmath_xformPtrhConst* made) { return setClientFromImageXform(view, made); });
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
