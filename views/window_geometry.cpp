// Window geometry of image views: choosing, narrowing and reading the
// window, the whole-block window and the common rectangle of two views.
#include <cstring>

#include "foundations/cleanup.hpp"
#include "views/root_clipping.hpp"
#include "views/views_impl.hpp"
#include "views/window_fields.hpp"

namespace ti::views {

ti_status windowRootPixels(cimg_imageConst* view, int32_t x, int32_t y, int32_t width, int32_t height,
                           int32_t* clipped) {
    if (width < 0) {
        return STATUS_BAD_ARGUMENT;
    }
    if (height < 0) {
        return STATUS_BAD_ARGUMENT;
    }
    const void* block = nullptr;
    ti_status status = cstd_ptrhConst_getWholeShared(&view->root, &block);
    if (status < 0) {
        return status;
    }
    if (block == nullptr) {
        return STATUS_UNBOUND;
    }
    // Borrowed; only its leading extent is the module's to read.
    RootBlockExtent extent;
    std::memcpy(&extent, block, sizeof extent);

    cstd_rect32 next;
    status = clipToRoot(extent.width, extent.height, x, y, width, height, clipped, &next);
    if (status < 0) {
        return status;
    }
    moveWindowTo(view, next);
    return status;
}

ti_status window(cimg_imageConst* view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped) {
    // Image to root pixel coordinates: x + rootX - x0, wrapping as int32.
    return windowRootPixels(view, wrapSub(wrapAdd(x, view->rootX), view->x0),
                            wrapSub(wrapAdd(y, view->rootY), view->y0), width, height, clipped);
}

ti_status setWindowRect(cimg_imageConst* view, const cstd_rect32* rect, int32_t* clipped) {
    return window(view, rect->x, rect->y, rect->width, rect->height, clipped);
}

ti_status subWindow(cimg_imageConst* view, int32_t dx, int32_t dy, int32_t width, int32_t height) {
    if (width < 0 || height < 0 || dx < 0 || dy < 0) {
        return STATUS_BAD_ARGUMENT;
    }
    // Exact sums: a sub-window reaching beyond the int32 range is outside.
    if (dx > view->width || int64_t{dx} + width > view->width) {
        return STATUS_BAD_ARGUMENT;
    }
    if (dy > view->height || int64_t{dy} + height > view->height) {
        return STATUS_BAD_ARGUMENT;
    }
    view->x0 = wrapAdd(view->x0, dx);
    view->y0 = wrapAdd(view->y0, dy);
    view->rootX = wrapAdd(view->rootX, dx);
    view->rootY = wrapAdd(view->rootY, dy);
    view->width = width;
    view->height = height;
    return 0;
}

ti_status getWindow(const cimg_imageConst* view, cstd_rect32* rect) { return getWindowOf(view, rect); }

ti_status getWindowEntire(const cimg_imageConst* view, cstd_rect32* rect) {
    cimg_imageConst copy;
    CleanupList list;
    ti_status status = addViewCopy(list, &copy, view);
    if (status < 0) {
        return status;
    }
    status = cimg_imageConst_setEntire(&copy);
    if (status < 0) {
        return list.run(status);
    }
    // Handed out only when the copy's release succeeded too, so that a
    // failure never comes with the rectangle written.
    const cstd_rect32 entire = imageWindowOf(copy);
    status = list.run(0);
    if (status >= 0) {
        *rect = entire;
    }
    return status;
}

ti_status gcr(const cimg_imageConst* viewA, const cimg_imageConst* viewB, cstd_rect32* common, int32_t* isNull) {
    return gcrOf(viewA, viewB, common, isNull);
}

}  // namespace ti::views
