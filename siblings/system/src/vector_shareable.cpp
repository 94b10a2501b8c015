// Generic vector engine: shareable vectors. A shareable vector holds its own
// plain vector of elements plus the interface table through which a query by
// type name finds the typed face of the object.
//
// Every copy (construct from a plain vector, constructCopy, assign) gives the
// shareable vector its own elements; assign also takes the source's
// interface table and flags, so that the object's type identity always
// matches the elements it holds.
#include "csys/internal.h"
#include "vector_engine.hpp"

namespace {

namespace cv = csys_vector;

// The engine's own, most general type name.
constexpr char16_t kGenericName[] = u"cstd_vectorShareable";

bool sameName(const char16_t* name, const char16_t* own) {
    for (;; ++name, ++own) {
        if (*name != *own) {
            return false;
        }
        if (*own == 0) {
            return true;
        }
    }
}

int32_t queryFinal(cstd_vectorShareable* s, const cstd_utf16* name, void** result) {
    if (result == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    *result = nullptr;
    if (s == nullptr) {
        return 0;
    }
    if (name == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (sameName(name, kGenericName)) {
        *result = s;
    }
    return 0;
}

void setIdentity(cstd_vectorShareable* s, const cstd_vectorShareableVtable* interfaceTable, int32_t flags) {
    s->interface_ = interfaceTable;
    s->flags_ = flags;
    s->reserved0_ = 0;
    for (void*& r : s->reserved1_) {
        r = nullptr;
    }
}

}  // namespace

extern "C" {

int32_t cstd_vectorShareable_construct(cstd_vectorShareable* s, const cstd_vector* plain,
                                       const cstd_vectorShareableVtable* interfaceTable, int32_t flags) {
    CSYS_FAULT_POINT("cstd_vectorShareable_construct", return faultStatus_);
    if (s == nullptr || plain == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const int32_t status = cv::constructCopy(&s->elements_, plain);
    if (status < 0) {
        return status;
    }
    setIdentity(s, interfaceTable, flags);
    return 0;
}

int32_t cstd_vectorShareable_constructCopy(cstd_vectorShareable* s, const cstd_vectorShareable* source) {
    CSYS_FAULT_POINT("cstd_vectorShareable_constructCopy", return faultStatus_);
    if (s == nullptr || source == nullptr || s == source) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const int32_t status = cv::constructCopy(&s->elements_, &source->elements_);
    if (status < 0) {
        return status;
    }
    setIdentity(s, source->interface_, source->flags_);
    return 0;
}

int32_t cstd_vectorShareable_assign(cstd_vectorShareable* s, const cstd_vectorShareable* source) {
    CSYS_FAULT_POINT("cstd_vectorShareable_assign", return faultStatus_);
    if (s == nullptr || source == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (s == source) {
        return 0;
    }
    const int32_t status = cv::assign(&s->elements_, &source->elements_);
    if (status < 0) {
        return status;
    }
    setIdentity(s, source->interface_, source->flags_);
    return 0;
}

int32_t cstd_vectorShareable_assignElements(cstd_vectorShareable* s, const void* block, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vectorShareable_assignElements", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::assignElements(&s->elements_, block, count);
}

int32_t cstd_vectorShareable_assignVector(cstd_vectorShareable* s, const cstd_vector* plain) {
    CSYS_FAULT_POINT("cstd_vectorShareable_assignVector", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::assign(&s->elements_, plain);
}

int32_t cstd_vectorShareable_destruct(cstd_vectorShareable* s) {
    CSYS_FAULT_POINT("cstd_vectorShareable_destruct", return faultStatus_);
    if (s == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const int32_t status = cv::destruct(&s->elements_);
    if (status < 0) {
        return status;
    }
    setIdentity(s, nullptr, 0);
    return 0;
}

// Empties the vector and releases its element storage; it stays usable.
int32_t cstd_vectorShareable_reset(cstd_vectorShareable* s) {
    CSYS_FAULT_POINT("cstd_vectorShareable_reset", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::clearAndFreeMemory(&s->elements_);
}

int32_t cstd_vectorShareable_resize(cstd_vectorShareable* s, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vectorShareable_resize", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::resize(&s->elements_, count);
}

int32_t cstd_vectorShareable_reserve(cstd_vectorShareable* s, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vectorShareable_reserve", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::reserve(&s->elements_, count);
}

int32_t cstd_vectorShareable_pushBack(cstd_vectorShareable* s, const void* element) {
    CSYS_FAULT_POINT("cstd_vectorShareable_pushBack", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::pushBack(&s->elements_, element);
}

int32_t cstd_vectorShareable_getSize32(const cstd_vectorShareable* s, int32_t* size) {
    CSYS_FAULT_POINT("cstd_vectorShareable_getSize32", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::getSize32(&s->elements_, size);
}

int32_t cstd_vectorShareable_getBeginSize32(cstd_vectorShareable* s, void** begin, int32_t* size) {
    CSYS_FAULT_POINT("cstd_vectorShareable_getBeginSize32", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT
                        : cv::getBeginSize32(&s->elements_, const_cast<const void**>(begin), size);
}

int32_t cstd_vectorShareable_getBeginSize32Const(const cstd_vectorShareable* s, const void** begin,
                                                 int32_t* size) {
    CSYS_FAULT_POINT("cstd_vectorShareable_getBeginSize32Const", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::getBeginSize32(&s->elements_, begin, size);
}

int32_t cstd_vectorShareable_getBeginEnd(cstd_vectorShareable* s, void** begin, void** end) {
    CSYS_FAULT_POINT("cstd_vectorShareable_getBeginEnd", return faultStatus_);
    return s == nullptr
               ? CSYS_STATUS_BAD_ARGUMENT
               : cv::getBeginEnd(&s->elements_, const_cast<const void**>(begin), const_cast<const void**>(end));
}

int32_t cstd_vectorShareable_getBeginEndConst(const cstd_vectorShareable* s, const void** begin,
                                              const void** end) {
    CSYS_FAULT_POINT("cstd_vectorShareable_getBeginEndConst", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::getBeginEnd(&s->elements_, begin, end);
}

int32_t cstd_vectorShareable_getCapacity(const cstd_vectorShareable* s, intptr_t* capacity) {
    CSYS_FAULT_POINT("cstd_vectorShareable_getCapacity", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::getCapacity(&s->elements_, capacity);
}

int32_t cstd_vectorShareable_getElementSize(const cstd_vectorShareable* s, int32_t* elementSize) {
    CSYS_FAULT_POINT("cstd_vectorShareable_getElementSize", return faultStatus_);
    return s == nullptr ? CSYS_STATUS_BAD_ARGUMENT : cv::getElementSize(&s->elements_, elementSize);
}

int32_t cstd_vectorShareable_queryInterfaceByTypenameFinal(cstd_vectorShareable* s, const cstd_utf16* name,
                                                           void** result) {
    CSYS_FAULT_POINT("cstd_vectorShareable_queryInterfaceByTypenameFinal", return faultStatus_);
    return queryFinal(s, name, result);
}

// Asks the object's interface table (which knows the typed name); an object
// without one answers as the Final query does.
int32_t cstd_vectorShareable_queryInterfaceByTypename(cstd_vectorShareable* s, const cstd_utf16* name,
                                                      void** result) {
    CSYS_FAULT_POINT("cstd_vectorShareable_queryInterfaceByTypename", return faultStatus_);
    if (result == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    *result = nullptr;
    if (s == nullptr) {
        return 0;
    }
    if (name == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (s->interface_ != nullptr && s->interface_->queryInterfaceByTypename != nullptr) {
        return s->interface_->queryInterfaceByTypename(s, name, result);
    }
    return queryFinal(s, name, result);
}

}  // extern "C"
