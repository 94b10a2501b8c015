// The one implementation of view construction, copy, assignment and
// destruction and of unbound window records, shared by the untyped and the
// typed views (all of one layout) through templates over the record type.
#pragma once

#include <cstdint>

#include "cimg/cimg.h"
#include "cmath/internal.h"
#include "csys/internal.h"
#include "root_block.hpp"

namespace cimgx {

// Writes the geometry and core tag fields; leaves the handles alone.
template <class View, class Source>
void copyFields(View* view, const Source* source) {
    view->width = source->width;
    view->height = source->height;
    view->x0 = source->x0;
    view->y0 = source->y0;
    view->rootX = source->rootX;
    view->rootY = source->rootY;
    view->coreTag_ = source->coreTag_;
}

template <class View>
void clearRecord(View* view) {
    view->width = view->height = view->x0 = view->y0 = view->rootX = view->rootY = 0;
    view->root.object = nullptr;
    view->root.control = nullptr;
    view->imageFromClient.handle.object = nullptr;
    view->imageFromClient.handle.control = nullptr;
    view->coreTag_ = 0;
}

// Empty root, identity transform, window fields and core tag 0. On failure
// the storage is left untouched.
template <class View>
int32_t constructUnbound(View* view) {
    if (view == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    cmath_xformPtrhConst identity{};
    const int32_t status = cmathx_constructIdentity(&identity);
    if (status != 0) {
        return status;
    }
    clearRecord(view);
    view->imageFromClient = identity;
    return 0;
}

// A copy sharing the source's root block and transform.
template <class View>
int32_t constructCopy(View* view, const View* source) {
    if (view == nullptr || source == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    copyFields(view, source);
    csysx_ptrhCopy(&view->root, &source->root);
    csysx_ptrhCopy(&view->imageFromClient.handle, &source->imageFromClient.handle);
    return 0;
}

// The view lets go of its shares and takes the source's; self-assignment
// keeps everything as it is.
template <class View>
int32_t assign(View* view, const View* source) {
    if (view == nullptr || source == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    csysx_ptrhAssign(&view->root, &source->root);
    csysx_ptrhAssign(&view->imageFromClient.handle, &source->imageFromClient.handle);
    copyFields(view, source);
    return 0;
}

// Releases both shares and leaves the record empty.
template <class View>
int32_t destruct(View* view) {
    if (view == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    csysx_ptrhDestruct(&view->root);
    csysx_ptrhDestruct(&view->imageFromClient.handle);
    clearRecord(view);
    return 0;
}

// A window record without pixels: every field 0 and firstPixel null, except
// pixelSize, which tells the record's pixel type.
template <class Window>
int32_t initUnbound(Window* window, int32_t pixelSize) {
    if (window == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    window->width = window->height = window->x0 = window->y0 = 0;
    window->rootX = window->rootY = window->rootWidth = window->rootHeight = 0;
    window->pitchPixels = 0;
    window->firstPixel = nullptr;
    window->pixelSize = pixelSize;
    return 0;
}

}  // namespace cimgx
