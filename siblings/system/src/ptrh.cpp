// Shared reference handles: an object pointer and a control block with an
// atomic reference count and the deleter that runs when the count drops to
// zero.
#include <atomic>
#include <new>

#include "csys/internal.h"
#include "live_counts.hpp"

namespace {

// Handles are built over a caller's object, copied, reassigned and ended, while one heap block per
// owned object keeps the count and the deleter. The csysx_ functions do the counting work; the
// cstd_ functions put a fault point in front of it. Construct and copy overwrite the handle
// without releasing what it held, so they need a raw or empty one, whereas assign gives up the old
// reference. A null control pointer marks an empty handle, which owns nothing.
struct Control {
    std::atomic<int64_t> refs;
    void* object;
    void (*deleter)(void*);
    bool counted;  // in the live count of the test support
};

Control* control(const cstd_ptrhConst* h) { return static_cast<Control*>(h->control); }

void retain(const cstd_ptrhConst* h) {
    if (Control* c = control(h)) {
        // Relaxed is enough: the source handle already holds a reference, so the count cannot
        // reach zero meanwhile.
        c->refs.fetch_add(1, std::memory_order_relaxed);
    }
}

void release(cstd_ptrhConst* h) {
    Control* c = control(h);
    // Emptied before the deleter runs, so releasing the same handle again finds no control block
    // and does nothing.
    h->object = nullptr;
    h->control = nullptr;
    // fetch_sub returns the count before the subtraction: of two handles, the first release sees 2
    // and stops, the second sees 1 and destroys. Acquire/release makes writes done through the
    // other handles visible to the deleter.
    if (c != nullptr && c->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        if (c->deleter != nullptr) {
            c->deleter(c->object);
        }
        // Read before the block is deleted, as leave needs it afterwards.
        const bool counted = c->counted;
        delete c;
        csys_live::leave(csys_live::shared, counted);
    }
}

}  // namespace

extern "C" {

int32_t csysx_ptrhConstructOwning(cstd_ptrhConst* handle, void* object, void (*deleter)(void*)) {
    if (handle == nullptr) {
        if (deleter != nullptr) {
            deleter(object);  // ownership was handed over: never leak it
        }
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    auto* c = new (std::nothrow) Control{{1}, object, deleter, false};
    if (c == nullptr) {
        if (deleter != nullptr) {
            deleter(object);
        }
        handle->object = nullptr;
        handle->control = nullptr;
        return CSYS_STATUS_NO_MEMORY;
    }
    // Entered only once the block exists, so a failed allocation leaves the live count alone.
    c->counted = csys_live::enter(csys_live::shared);
    handle->object = object;
    handle->control = c;
    return 0;
}

int32_t csysx_ptrhCopy(cstd_ptrhConst* handle, const cstd_ptrhConst* source) {
    if (handle == nullptr || source == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    retain(source);
    *handle = *source;
    return 0;
}

int32_t csysx_ptrhAssign(cstd_ptrhConst* target, const cstd_ptrhConst* source) {
    if (target == nullptr || source == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    // One shared block, or two empty handles: the count stays as it is and only the object pointer
    // can differ. This also covers self-assignment.
    if (target->control == source->control) {
        target->object = source->object;
        return 0;
    }
    retain(source);  // before the release: source may be owned by target's object
    cstd_ptrhConst old = *target;
    *target = *source;
    // Last, because the deleter may end source; target already holds its new reference by then.
    release(&old);
    return 0;
}

int32_t csysx_ptrhDestruct(cstd_ptrhConst* handle) {
    if (handle == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    release(handle);
    return 0;
}

int32_t cstd_ptrhConst_constructEmpty(cstd_ptrhConst* handle) {
    CSYS_FAULT_POINT("cstd_ptrhConst_constructEmpty", return faultStatus_);
    if (handle == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    handle->object = nullptr;
    handle->control = nullptr;
    return 0;
}

int32_t cstd_ptrhConst_constructOwning(cstd_ptrhConst* handle, void* object, void (*deleter)(void*)) {
    CSYS_FAULT_POINT("cstd_ptrhConst_constructOwning", {
        // As on every failure: the object is released and the handle empty.
        if (deleter != nullptr) deleter(object);
        if (handle != nullptr) {
            handle->object = nullptr;
            handle->control = nullptr;
        }
        return faultStatus_;
    });
    // From here the callee runs the deleter on failure, so it must not run here as well.
    return csysx_ptrhConstructOwning(handle, object, deleter);
}

int32_t cstd_ptrhConst_constructCopy(cstd_ptrhConst* handle, const cstd_ptrhConst* source) {
    CSYS_FAULT_POINT("cstd_ptrhConst_constructCopy", return faultStatus_);
    return csysx_ptrhCopy(handle, source);
}

int32_t cstd_ptrhConst_assign(cstd_ptrhConst* target, const cstd_ptrhConst* source) {
    CSYS_FAULT_POINT("cstd_ptrhConst_assign", return faultStatus_);
    return csysx_ptrhAssign(target, source);
}

int32_t cstd_ptrhConst_getWholeShared(const cstd_ptrhConst* handle, const void** object) {
    CSYS_FAULT_POINT("cstd_ptrhConst_getWholeShared", return faultStatus_);
    if (handle == nullptr || object == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    // An empty handle still returns 0, but *object keeps the caller's value.
    if (handle->control != nullptr) {
        *object = handle->object;
    }
    return 0;
}

int32_t cstd_ptrhConst_getUseCount(const cstd_ptrhConst* handle, int64_t* count) {
    CSYS_FAULT_POINT("cstd_ptrhConst_getUseCount", return faultStatus_);
    if (handle == nullptr || count == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    // The count is a snapshot that other threads may change at once.
    const Control* c = control(handle);
    *count = c != nullptr ? c->refs.load(std::memory_order_relaxed) : 0;
    return 0;
}

int32_t cstd_ptrhConst_destruct(cstd_ptrhConst* handle) {
    // An armed fault returns before the release, so the handle keeps its reference and can be
    // ended later.
    CSYS_FAULT_POINT("cstd_ptrhConst_destruct", return faultStatus_);
    return csysx_ptrhDestruct(handle);
}

}  // extern "C"
