// The two pooled buffers behind the surfaces: allocated 64-byte aligned,
// touched once so that no benchmark pays for the first page faults, and
// only ever grown, so that the implementations of one case and size run on
// the very same memory.
#include "surfaces.hpp"

#include <array>
#include <cstdlib>
#include <memory>
#include <new>

namespace bench {
namespace {

struct FreeBuffer {
    void operator()(uint8_t* p) const { std::free(p); }
};

struct Pool {
    std::unique_ptr<uint8_t, FreeBuffer> buffer;
    size_t size = 0;
};

uint8_t* pooled(int slot, size_t bytes) {
    static std::array<Pool, 2> pools;
    Pool& pool = pools.at(static_cast<size_t>(slot));
    if (bytes > pool.size) {
        constexpr size_t kAlign = 64;
        const size_t size = (bytes + kAlign - 1) / kAlign * kAlign;
        pool.buffer.reset();
        pool.size = 0;
        auto* p = static_cast<uint8_t*>(std::aligned_alloc(kAlign, size));
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        std::memset(p, 0, size);
        pool.buffer.reset(p);
        pool.size = size;
    }
    return pool.buffer.get();
}

}  // namespace

Surface byteSurface(int side, int pixelSize, int slot) {
    Surface s;
    s.width = side + 4;
    s.rows = side + 2;
    s.pitch = (side + 11) * pixelSize;
    s.base = pooled(slot, s.bytes());
    return s;
}

Surface bitSurface(int side, int slot) {
    Surface s;
    s.width = side + 2 * kBitWindowX;
    s.rows = side + 2;
    s.pitch = (s.width + 7) / 8 + 7;
    s.base = pooled(slot, s.bytes());
    return s;
}

}  // namespace bench
