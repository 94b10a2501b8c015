// Memory blocks of the three allocators and the bulk rectangle copy and fill.
//
// Every block carries a small header in front of the caller's bytes that
// remembers where the underlying allocation starts, so that one free
// releases a block of any allocator, and whether the block is in the live
// count of the test support.
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <new>

#include "csys/internal.h"
#include "live_counts.hpp"
#include "rect_rows.hpp"

namespace {

struct BlockHeader {
    void* raw;       // what malloc returned
    uint64_t magic;  // tells our blocks from stray pointers in debug checks,
                     // and counted blocks from the others
};
constexpr uint64_t kMagic = 0x7479706564696d67ull;
constexpr uint64_t kMagicCounted = kMagic ^ 1;

// Allocates size bytes aligned to `align` (a power of two >= 16).
void* allocAligned(size_t size, size_t align) {
    const size_t extra = sizeof(BlockHeader) + align;
    if (size > SIZE_MAX - extra) {
        return nullptr;
    }
    void* raw = std::malloc(size + extra);
    if (raw == nullptr) {
        return nullptr;
    }
    uintptr_t start = reinterpret_cast<uintptr_t>(raw) + sizeof(BlockHeader);
    start = (start + (align - 1)) & ~static_cast<uintptr_t>(align - 1);
    auto* header = reinterpret_cast<BlockHeader*>(start) - 1;
    header->raw = raw;
    header->magic = csys_live::enter(csys_live::blocks) ? kMagicCounted : kMagic;
    return reinterpret_cast<void*>(start);
}

void freeBlock(void* p) {
    if (p == nullptr) {
        return;
    }
    auto* header = static_cast<BlockHeader*>(p) - 1;
    const uint64_t magic = header->magic;
    assert((magic == kMagic || magic == kMagicCounted) && "not a block of the system stand-in");
    header->magic = 0;
    std::free(header->raw);
    csys_live::leave(csys_live::blocks, magic == kMagicCounted);
}

// The order in which copyRect may copy its rows so that no row of the
// source is overwritten before it is read. Each row is moved as memmove
// moves it, so a row overlapping its own target is always fine.
enum class CopyOrder { Forward, Backward, Staged };

CopyOrder copyOrder(int32_t rowBytes, int32_t rows, int64_t sourcePitch, int64_t targetPitch,
                    const unsigned char* src, unsigned char* dst) {
    // The byte spans [first, last) that the rows of each side cover.
    // Addresses are compared as integers: the pointers may belong to one
    // block or to different ones.
    const auto span = [&](const unsigned char* p, int64_t pitch, uintptr_t& lo, uintptr_t& hi) {
        const int64_t lastRow = (int64_t{rows} - 1) * pitch;
        const uintptr_t base = reinterpret_cast<uintptr_t>(p);
        lo = base + static_cast<uintptr_t>(lastRow < 0 ? lastRow : 0);
        hi = base + static_cast<uintptr_t>(lastRow > 0 ? lastRow : 0) + static_cast<uintptr_t>(rowBytes);
    };
    uintptr_t srcLo, srcHi, dstLo, dstHi;
    span(src, sourcePitch, srcLo, srcHi);
    span(dst, targetPitch, dstLo, dstHi);
    if (rows == 1 || dstHi <= srcLo || srcHi <= dstLo) {
        return CopyOrder::Forward;
    }
    // Rows at least a row apart do not overlap their neighbours.
    const bool rowsApart = sourcePitch >= rowBytes || sourcePitch <= -int64_t{rowBytes};
    if (sourcePitch == targetPitch && rowsApart) {
        // Walking the rows moves both sides by the same pitch: the target
        // must not run ahead of the source in the walking direction. (Rows
        // closer together would overlap their neighbours' sources too.)
        const bool targetAhead =
            (reinterpret_cast<uintptr_t>(dst) > reinterpret_cast<uintptr_t>(src)) == (sourcePitch > 0);
        return targetAhead ? CopyOrder::Backward : CopyOrder::Forward;
    }
    return CopyOrder::Staged;
}

int32_t allocInto(size_t size, size_t align, void** p) {
    if (p == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    void* block = allocAligned(size, align);
    if (block == nullptr) {
        return CSYS_STATUS_NO_MEMORY;
    }
    *p = block;
    return 0;
}

}  // namespace

extern "C" {

int32_t csysx_alloc(size_t size, void** p) { return allocInto(size, 16, p); }

int32_t csysx_free(void** p) {
    if (p == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    freeBlock(*p);
    *p = nullptr;
    return 0;
}

int32_t csys_memory_alloc_internal(size_t size, void** p) {
    CSYS_FAULT_POINT("csys_memory_alloc_internal", return faultStatus_);
    return allocInto(size, 16, p);
}

int32_t csys_memory_allocCacheAligned64_internal(size_t size, void** p) {
    CSYS_FAULT_POINT("csys_memory_allocCacheAligned64_internal", return faultStatus_);
    return allocInto(size, 64, p);
}

void* cxfCacheAlloc(size_t size) {
    CSYS_FAULT_POINT("cxfCacheAlloc", return nullptr);
    return allocAligned(size, 64);
}

int32_t csys_memory_free_internal(void** p) {
    CSYS_FAULT_POINT("csys_memory_free_internal", return faultStatus_);
    return csysx_free(p);
}

int32_t csys_memory_copyRect(int32_t rowBytes, int32_t rows, int64_t sourcePitch, int64_t targetPitch,
                             const void* source, void* target) {
    CSYS_FAULT_POINT("csys_memory_copyRect", return faultStatus_);
    if (rowBytes <= 0 || rows <= 0) {
        return 0;
    }
    if (source == nullptr || target == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const auto* src = static_cast<const unsigned char*>(source);
    auto* dst = static_cast<unsigned char*>(target);
    const int64_t n = rowBytes;
    if (sourcePitch == n && targetPitch == n && static_cast<uint64_t>(rows) <= SIZE_MAX / static_cast<size_t>(n)) {
        // Rows without gaps on both sides: one run, moved as memmove moves
        // it, which is what any safe order of its rows gives.
        csys_rows::moveRows(dst, src, n * rows, 1, 0, 0);
        return 0;
    }
    switch (copyOrder(rowBytes, rows, sourcePitch, targetPitch, src, dst)) {
        case CopyOrder::Forward: csys_rows::moveRows(dst, src, n, rows, sourcePitch, targetPitch); return 0;
        case CopyOrder::Backward: {
            // The same rows from the last one up.
            const int64_t last = int64_t{rows} - 1;
            csys_rows::moveRows(dst + last * targetPitch, src + last * sourcePitch, n, rows, -sourcePitch,
                                -targetPitch);
            return 0;
        }
        case CopyOrder::Staged: break;
    }
    // Overlapping rows with different pitches, or rows that overlap their
    // neighbours: no order of rows is safe in general, so the source rows
    // are gathered first, then scattered in order.
    if (static_cast<uint64_t>(rows) > SIZE_MAX / static_cast<size_t>(n)) {
        return CSYS_STATUS_OVERFLOW;
    }
    auto* staged = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(n) * static_cast<size_t>(rows)));
    if (staged == nullptr) {
        return CSYS_STATUS_NO_MEMORY;
    }
    for (int64_t r = 0; r < rows; ++r) {
        std::memcpy(staged + r * n, src + r * sourcePitch, static_cast<size_t>(n));
    }
    for (int64_t r = 0; r < rows; ++r) {
        std::memcpy(dst + r * targetPitch, staged + r * n, static_cast<size_t>(n));
    }
    std::free(staged);
    return 0;
}

int32_t csys_memory_fillRect(int32_t value, int32_t rowBytes, int32_t rows, int64_t pitch, void* first) {
    CSYS_FAULT_POINT("csys_memory_fillRect", return faultStatus_);
    if (rowBytes <= 0 || rows <= 0) {
        return 0;
    }
    if (first == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    auto* row = static_cast<unsigned char*>(first);
    const int byte = static_cast<unsigned char>(value & 0xFF);
    if (pitch == rowBytes && static_cast<uint64_t>(rows) <= SIZE_MAX / static_cast<size_t>(rowBytes)) {
        // Rows without gaps: one run.
        csys_rows::fillRows(row, byte, int64_t{rowBytes} * rows, 1, 0);
        return 0;
    }
    csys_rows::fillRows(row, byte, rowBytes, rows, pitch);
    return 0;
}

}  // extern "C"
