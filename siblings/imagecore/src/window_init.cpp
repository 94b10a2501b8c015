// Window records filled from a view: geometry, root block size, stride and
// the address of the window's first pixel.
#include "view_core.hpp"

extern "C" {

int32_t cimg_windowConst_init(cimg_windowConst* window, const cimg_imageConst* view) {
    CSYS_FAULT_POINT("cimg_windowConst_init", return faultStatus_);
    if (window == nullptr || view == nullptr) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    const cimgx::RootBlock* block = cimgx::rootOf(view);
    if (block == nullptr) {
        return CIMG_STATUS_UNBOUND;
    }
    // Pixel offset of root pixel (rootX, rootY): int32 * int32 + int32 fits
    // int64. The byte offset is formed through uint64 and so wraps on purpose
    // for fields no window operation produces; for a window inside the block
    // it is the true offset, below the block's byte size.
    const int64_t pixelOffset = static_cast<int64_t>(view->rootY) * block->pitchPixels + view->rootX;
    const uint64_t byteOffset = static_cast<uint64_t>(pixelOffset) * static_cast<uint64_t>(block->pixelSize);
    const uintptr_t first = reinterpret_cast<uintptr_t>(block->pixels) + static_cast<uintptr_t>(byteOffset);

    window->width = view->width;
    window->height = view->height;
    window->x0 = view->x0;
    window->y0 = view->y0;
    window->rootX = view->rootX;
    window->rootY = view->rootY;
    window->rootWidth = block->width;
    window->rootHeight = block->height;
    window->pitchPixels = block->pitchPixels;
    window->firstPixel = reinterpret_cast<const void*>(first);
    window->pixelSize = block->pixelSize;
    return 0;
}

}  // extern "C"
