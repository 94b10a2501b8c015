// Views bound to pixels from the start: over a new zero-filled block that the
// view's handle owns, or over the caller's pixels.
#include <cstring>

#include "view_core.hpp"

namespace {

// The view := the whole block behind root at image (0, 0) with an identity
// transform and a fresh core tag. Takes root's share; on failure releases it
// and leaves the view untouched.
int32_t bindWhole(cimg_image* view, cstd_ptrhConst* root, int32_t width, int32_t height) {
    cmath_xformPtrhConst identity{};
    const int32_t status = cmathx_constructIdentity(&identity);
    if (status != 0) {
        csysx_ptrhDestruct(root);
        return status;
    }
    view->width = width;
    view->height = height;
    view->x0 = view->y0 = view->rootX = view->rootY = 0;
    view->root = *root;
    view->imageFromClient = identity;
    view->coreTag_ = cimgx::nextCoreTag();
    return 0;
}

}  // namespace

extern "C" {

int32_t cimg_image_constructAlloc(cimg_image* view, int32_t width, int32_t height, int32_t pitchPixels,
                                  int32_t pixelSize) {
    CSYS_FAULT_POINT("cimg_image_constructAlloc", return faultStatus_);
    size_t bytes = 0;
    if (view == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    int32_t status = cimgx::checkGeometry(width, height, pitchPixels, pixelSize, &bytes);
    if (status != 0) {
        return status;
    }
    void* pixels = nullptr;
    if (csysx_alloc(bytes, &pixels) != 0) {
        return CIMG_STATUS_NO_MEMORY;
    }
    std::memset(pixels, 0, bytes);
    cstd_ptrhConst root{};
    status = cimgx::makeRoot(&root, pixels, 1, width, height, pitchPixels, pixelSize);
    if (status != 0) {
        return status;
    }
    return bindWhole(view, &root, width, height);
}

int32_t cimg_image_constructWrap(cimg_image* view, void* pixels, int32_t width, int32_t height,
                                 int32_t pitchPixels, int32_t pixelSize) {
    CSYS_FAULT_POINT("cimg_image_constructWrap", return faultStatus_);
    size_t bytes = 0;
    if (view == nullptr || pixels == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    int32_t status = cimgx::checkGeometry(width, height, pitchPixels, pixelSize, &bytes);
    if (status != 0) {
        return status;
    }
    cstd_ptrhConst root{};
    status = cimgx::makeRoot(&root, pixels, 0, width, height, pitchPixels, pixelSize);
    if (status != 0) {
        return status;
    }
    return bindWhole(view, &root, width, height);
}

}  // extern "C"
