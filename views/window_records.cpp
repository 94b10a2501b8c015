// Window records: filling one from a view under a rectangle, moving and
// resizing its window within the root extent it stores (the pixel address
// moves along), reading its window and the common rectangle of two.
#include "foundations/cleanup.hpp"
#include "views/root_clipping.hpp"
#include "views/views_impl.hpp"
#include "views/window_fields.hpp"

namespace ti::views {

namespace {

// Byte offset of root pixel (x, y) from root pixel (fromX, fromY):
// ((y - fromY) * pitchPixels + (x - fromX)) * pixelSize in 64 bits. The
// differences are exact (int64); the products of sign-extended factors
// wrap as two's complement in 64 bits (computed through uint64) instead of
// overflowing for extreme pitches and pixel sizes.
uint64_t pixelOffset(int32_t x, int32_t y, int32_t fromX, int32_t fromY, int32_t pitchPixels, int32_t pixelSize) {
    const auto dX = static_cast<uint64_t>(int64_t{x} - fromX);
    const auto dY = static_cast<uint64_t>(int64_t{y} - fromY);
    const auto pitch = static_cast<uint64_t>(int64_t{pitchPixels});
    const auto size = static_cast<uint64_t>(int64_t{pixelSize});
    return (dY * pitch + dX) * size;
}

}  // namespace

ti_status window(cimg_windowConst* window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped) {
    if (width < 0 || height < 0) {
        return STATUS_BAD_ARGUMENT;
    }
    if (window->firstPixel == nullptr) {
        return STATUS_UNBOUND;
    }
    // Image to root pixel coordinates: x - x0 + rootX, wrapping as int32.
    cstd_rect32 next;
    const ti_status status =
        clipToRoot(window->rootWidth, window->rootHeight, wrapAdd(wrapSub(x, window->x0), window->rootX),
                   wrapAdd(wrapSub(y, window->y0), window->rootY), width, height, clipped, &next);
    if (status < 0) {
        return status;
    }
    const uint64_t offset =
        pixelOffset(next.x, next.y, window->rootX, window->rootY, window->pitchPixels, window->pixelSize);
    moveWindowTo(window, next);
    // Moved as an address value: the record's pixels are not this module's
    // object, so no pointer arithmetic on them.
    window->firstPixel = reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(window->firstPixel) + offset);
    return status;
}

ti_status windowRect(cimg_windowConst* window, const cstd_rect32* rect, int32_t* clipped) {
    return ::ti::views::window(window, rect->x, rect->y, rect->width, rect->height, clipped);
}

ti_status initWindow(cimg_windowConst* window, const cimg_imageConst* view, const cstd_rect32* rect,
                     int32_t* clipped) {
    cimg_imageConst copy;
    CleanupList list;
    ti_status status = addViewCopy(list, &copy, view);
    if (status < 0) {
        return status;
    }
    status = setWindowRect(&copy, rect, clipped);
    if (status < 0) {
        return list.run(status);
    }
    status = cimg_windowConst_init(window, &copy);
    return list.run(status);
}

ti_status getWindow(const cimg_windowConst* window, cstd_rect32* rect) { return getWindowOf(window, rect); }

ti_status gcr(const cimg_windowConst* windowA, const cimg_windowConst* windowB, cstd_rect32* common,
              int32_t* isNull) {
    return gcrOf(windowA, windowB, common, isNull);
}

}  // namespace ti::views
