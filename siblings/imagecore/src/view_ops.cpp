// The untyped view operations: construction, copy, assignment, destruction,
// the whole-block window and the binding test.
#include "view_core.hpp"

extern "C" {

int32_t cimg_imageConst_constructUnbound(cimg_imageConst* view) {
    CSYS_FAULT_POINT("cimg_imageConst_constructUnbound", return faultStatus_);
    return cimgx::constructUnbound(view);
}

int32_t cimg_imageConst_constructCopy(cimg_imageConst* view, const cimg_imageConst* source) {
    CSYS_FAULT_POINT("cimg_imageConst_constructCopy", return faultStatus_);
    return cimgx::constructCopy(view, source);
}

int32_t cimg_imageConst_assign(cimg_imageConst* view, const cimg_imageConst* source) {
    CSYS_FAULT_POINT("cimg_imageConst_assign", return faultStatus_);
    return cimgx::assign(view, source);
}

int32_t cimg_imageConst_destruct(cimg_imageConst* view) {
    CSYS_FAULT_POINT("cimg_imageConst_destruct", return faultStatus_);
    return cimgx::destruct(view);
}

int32_t cimg_imageConst_setEntire(cimg_imageConst* view) {
    CSYS_FAULT_POINT("cimg_imageConst_setEntire", return faultStatus_);
    if (view == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    const cimgx::RootBlock* block = cimgx::rootOf(view);
    if (block == nullptr) {
        return CIMG_STATUS_UNBOUND;
    }
    // The image coordinates of root pixel (0, 0); fields that a caller wrote
    // out of step may put them beyond int32, which no window can hold.
    const int64_t originX = static_cast<int64_t>(view->x0) - view->rootX;
    const int64_t originY = static_cast<int64_t>(view->y0) - view->rootY;
    if (originX != static_cast<int32_t>(originX) || originY != static_cast<int32_t>(originY)) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    view->x0 = static_cast<int32_t>(originX);
    view->y0 = static_cast<int32_t>(originY);
    view->rootX = 0;
    view->rootY = 0;
    view->width = block->width;
    view->height = block->height;
    return 0;
}

int32_t cimg_imageConst_getIsBound(const cimg_imageConst* view, int32_t* flag) {
    CSYS_FAULT_POINT("cimg_imageConst_getIsBound", return faultStatus_);
    if (view == nullptr || flag == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    *flag = cimgx::rootOf(view) != nullptr ? 1 : 0;
    return 0;
}

}  // extern "C"
