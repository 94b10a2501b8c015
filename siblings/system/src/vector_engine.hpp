// Internal paths of the generic vector engine: the plain-vector operations
// behind the exported entry points, shared with the shareable vectors. They
// are neither counted nor failed by the test support; element method table
// slots and memory table slots are still called through their pointers.
#pragma once

#include "csys/csys.h"

namespace csys_vector {

int32_t constructCopy(cstd_vector* v, const cstd_vector* source);
int32_t assign(cstd_vector* v, const cstd_vector* source);
int32_t assignElements(cstd_vector* v, const void* block, intptr_t count);
int32_t destruct(cstd_vector* v);
int32_t resize(cstd_vector* v, intptr_t count);
int32_t reserve(cstd_vector* v, intptr_t count);
int32_t pushBack(cstd_vector* v, const void* element);
int32_t clearAndFreeMemory(cstd_vector* v);
int32_t getSize32(const cstd_vector* v, int32_t* size);
int32_t getCapacity(const cstd_vector* v, intptr_t* capacity);
int32_t getElementSize(const cstd_vector* v, int32_t* elementSize);
int32_t getBeginEnd(const cstd_vector* v, const void** begin, const void** end);
int32_t getBeginSize32(const cstd_vector* v, const void** begin, int32_t* size);

}  // namespace csys_vector
