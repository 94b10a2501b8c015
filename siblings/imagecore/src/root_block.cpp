// Root pixel blocks: geometry checks, creation behind a shared handle and
// release when the last view lets go; the core tags of newly bound views.
#include "root_block.hpp"

#include <atomic>

#include "csys/internal.h"

namespace cimgx {

namespace {

void deleteRoot(void* object) {
    auto* block = static_cast<RootBlock*>(object);
    if (block->ownsPixels != 0) {
        csysx_free(&block->pixels);
    }
    void* raw = block;
    csysx_free(&raw);
}

// Core tags are handed out in blocks of kTagsPerBlock: a thread takes the
// next block number from the shared counter once, then serves the block's
// tags from its own range.
constexpr int64_t kTagsPerBlock = int64_t{1} << 16;
std::atomic<int64_t> coreTagBlocks{0};

struct TagRange {
    int64_t next = 0;
    int64_t end = 0;
};

}  // namespace

int32_t checkGeometry(int32_t width, int32_t height, int32_t pitchPixels, int32_t pixelSize, size_t* bytes) {
    if (width < 0 || height < 0 || pitchPixels < width || pixelSize <= 0) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    // pitchPixels * pixelSize fits int64 (both < 2^31); the row count may not.
    int64_t total = 0;
    const int64_t rowBytes = static_cast<int64_t>(pitchPixels) * pixelSize;
    if (__builtin_mul_overflow(rowBytes, static_cast<int64_t>(height), &total) ||
        static_cast<uint64_t>(total) > static_cast<uint64_t>(PTRDIFF_MAX)) {
        return CIMG_STATUS_BAD_ARGUMENT;
    }
    *bytes = static_cast<size_t>(total);
    return 0;
}

int32_t makeRoot(cstd_ptrhConst* handle, void* pixels, int32_t ownsPixels, int32_t width, int32_t height,
                 int32_t pitchPixels, int32_t pixelSize) {
    void* raw = nullptr;
    if (csysx_alloc(sizeof(RootBlock), &raw) != 0) {
        if (ownsPixels != 0) {
            csysx_free(&pixels);
        }
        handle->object = nullptr;
        handle->control = nullptr;
        return CIMG_STATUS_NO_MEMORY;
    }
    auto* block = static_cast<RootBlock*>(raw);
    *block = RootBlock{width, height, pitchPixels, pixelSize, pixels, ownsPixels};
    // Runs deleteRoot itself when it fails.
    return csysx_ptrhConstructOwning(handle, block, deleteRoot);
}

int64_t nextCoreTag() {
    thread_local TagRange range;
    if (__builtin_expect(range.next == range.end, 0)) {
        // Block b holds the tags b * kTagsPerBlock + 1 ... (b + 1) * kTagsPerBlock: never 0.
        const int64_t block = coreTagBlocks.fetch_add(1, std::memory_order_relaxed);
        range.next = block * kTagsPerBlock + 1;
        range.end = range.next + kTagsPerBlock;
    }
    return range.next++;
}

}  // namespace cimgx
