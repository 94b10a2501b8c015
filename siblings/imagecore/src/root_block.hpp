// The root pixel block behind a view's `root` handle, and how one is made
// and released. Callers outside the image core read only width and height.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cimg/cimg.h"

namespace cimgx {

struct RootBlock {
    int32_t width;   // read by the module: keep first
    int32_t height;  // read by the module: keep second
    int32_t pitchPixels;
    int32_t pixelSize;
    void* pixels;
    int32_t ownsPixels;  // 1: pixels are released with the block
};

// The view's root block, or null for an unbound view.
template <class View>
const RootBlock* rootOf(const View* view) {
    return static_cast<const RootBlock*>(view->root.object);
}

// Checks the geometry of a new block: width, height >= 0, pitchPixels >=
// width, pixelSize > 0, and height * pitchPixels * pixelSize bytes
// representable. Stores that byte count.
int32_t checkGeometry(int32_t width, int32_t height, int32_t pitchPixels, int32_t pixelSize, size_t* bytes);

// handle := a new shared root block over pixels (released with the block
// when owned). On failure the handle is empty and owned pixels are released.
int32_t makeRoot(cstd_ptrhConst* handle, void* pixels, int32_t ownsPixels, int32_t width, int32_t height,
                 int32_t pitchPixels, int32_t pixelSize);

// A fresh serial for the coreTag_ of a newly bound view: never 0, unique in
// the process, with no shared write but once per 2^16 tags of a thread.
int64_t nextCoreTag();

}  // namespace cimgx
