// new, newClone and delete of typed vectors on the heap, for both flavours:
// the caller hands the address of its own vector pointer, which is either
// null or points to a live vector in a block of the family's size.
#pragma once

#include "foundations/siblings.hpp"
#include "vectors/engine_object.hpp"

namespace ti::vectors {

// The engine operations that the heap forms use, per flavour.
struct PlainHeap {
    using Engine = cstd_vector;
    static constexpr size_t kBlockBytes = 56;
    static_assert(sizeof(Engine) == kBlockBytes);
    static ti_status destruct(Engine* v) { return cstd_vector__destruct(v); }
    static ti_status assign(Engine* v, const Engine* source) { return cstd_vector__assign(v, source); }
};

struct ShareableHeap {
    using Engine = cstd_vectorShareable;
    static constexpr size_t kBlockBytes = 112;
    static_assert(sizeof(Engine) == kBlockBytes);
    static ti_status destruct(Engine* s) { return cstd_vectorShareable_destruct(s); }
    static ti_status assign(Engine* s, const Engine* source) { return cstd_vectorShareable_assign(s, source); }
};

// Releases the block *p points to with the system library's release, which
// frees it and stores null through a void*: that void* is a variable of its
// own, and the caller's typed pointer receives what the release left in it.
template <class Typed>
ti_status releaseBlock(Typed** p) {
    void* block = *p;
    const ti_status released = csys_memory_free_internal(&block);
    *p = static_cast<Typed*>(block);
    return released;
}

template <class Heap, class Typed>
ti_status deleteVector(Typed** p) {
    if (*p == nullptr) {
        return 0;
    }
    const ti_status ended = Heap::destruct(engineOf(*p));
    if (ended < 0) {
        return ended;  // the block stays allocated and pointed to
    }
    return releaseBlock(p);
}

// constructEmpty(Typed*) builds the empty vector in the fresh block.
template <class Heap, class Typed, class ConstructEmpty>
ti_status newVector(Typed** p, ConstructEmpty constructEmpty) {
    if (*p != nullptr) {
        const ti_status ended = Heap::destruct(engineOf(*p));
        if (ended < 0) {
            return ended;
        }
        const ti_status released = releaseBlock(p);
        if (released < 0) {
            return released;
        }
    }
    void* block = nullptr;
    const ti_status allocated = csys_memory_alloc_internal(Heap::kBlockBytes, &block);
    if (allocated < 0) {
        return allocated;
    }
    const ti_status built = constructEmpty(static_cast<Typed*>(block));
    if (built < 0) {
        (void)csys_memory_free_internal(&block);  // the build failure is what counts
        return built;
    }
    *p = static_cast<Typed*>(block);
    return built;
}

template <class Heap, class Typed, class ConstructEmpty>
ti_status newCloneVector(Typed** p, const Typed* source, ConstructEmpty constructEmpty) {
    if (source == nullptr) {
        return deleteVector<Heap>(p);
    }
    if (source == *p) {
        // A vector is already a clone of itself. Rebuilding it would end and
        // release the source before it is read.
        return 0;
    }
    const ti_status made = newVector<Heap>(p, constructEmpty);
    if (made < 0) {
        return made;
    }
    const ti_status assigned = Heap::assign(engineOf(*p), engineOf(source));
    if (assigned < 0 && *p != nullptr && Heap::destruct(engineOf(*p)) >= 0) {
        (void)releaseBlock(p);  // the assign failure is what counts
    }
    return assigned;
}

}  // namespace ti::vectors
