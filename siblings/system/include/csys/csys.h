/*
** System library stand-in: memory blocks, rectangle copy and fill, the
** clean-up list, shared reference handles and the generic vector engine.
** The test support honoured by all four sibling stand-ins (call counts and
** fault injection) is declared in csys/test.h.
**
** Statuses are int32: exactly 0 on success, one of the negative CSYS_STATUS_
** codes below on failure (or, under fault injection, the armed status). The
** vector engine also passes on, unchanged, the failure of an element method
** table, memory table or interface table slot that it calls.
*/
#ifndef CSYS_CSYS_H
#define CSYS_CSYS_H

#include <stddef.h>
#include <stdint.h>

#include "csys/export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CSYS_STATUS_NO_MEMORY (-1001)    /* an allocation failed */
#define CSYS_STATUS_BAD_ARGUMENT (-1002) /* null argument, element size not positive */
#define CSYS_STATUS_OUT_OF_RANGE (-1003) /* negative or too large index, position or count */
#define CSYS_STATUS_OVERFLOW (-1004)     /* a size that cannot be represented */

/* ---- memory ------------------------------------------------------------ */

/* Allocate size bytes into *p (which the caller presets to null). On failure
** *p stays null. Blocks of all three allocators go back through
** csys_memory_free_internal. */
CSYS_API int32_t csys_memory_alloc_internal(size_t size, void** p);
CSYS_API int32_t csys_memory_allocCacheAligned64_internal(size_t size, void** p);
CSYS_API void* cxfCacheAlloc(size_t size);
/* Free *p (null accepted) and leave *p null. */
CSYS_API int32_t csys_memory_free_internal(void** p);

/* Copy rows rows of rowBytes bytes; row r goes from source + r*sourcePitch to
** target + r*targetPitch. Overlapping source and target rows behave as
** memmove. rowBytes or rows <= 0 copy nothing. */
CSYS_API int32_t csys_memory_copyRect(int32_t rowBytes, int32_t rows, int64_t sourcePitch, int64_t targetPitch,
                                      const void* source, void* target);
/* Set rows rows of rowBytes bytes to the low 8 bits of value. */
CSYS_API int32_t csys_memory_fillRect(int32_t value, int32_t rowBytes, int32_t rows, int64_t pitch, void* first);

/* ---- clean-up list ------------------------------------------------------ */

typedef struct csys_cleanupEntry {
    int32_t kind;
    int32_t tag;
    void* object;
    int32_t (*destroy)(void* object);
} csys_cleanupEntry;

/* Destroy the *count registered objects, last registered first; set *count
** to 0. A failing destroy is stored in *status when *status is a success.
** Returns *status. */
CSYS_API int32_t csys_cleanupExecute_(csys_cleanupEntry* entries, int32_t* count, int32_t* status, int32_t mode);

/* ---- shared reference handles ------------------------------------------ */

/* 16 bytes: the shared object and its control block (reference count and
** deleter). An empty handle has both null. */
typedef struct cstd_ptrhConst {
    const void* object;
    void* control;
} cstd_ptrhConst;

CSYS_API int32_t cstd_ptrhConst_constructEmpty(cstd_ptrhConst* handle);
/* Take ownership of object; deleter (may be null) runs when the last handle
** lets go. On failure the deleter is run at once and the handle is empty. */
CSYS_API int32_t cstd_ptrhConst_constructOwning(cstd_ptrhConst* handle, void* object,
                                                void (*deleter)(void* object));
CSYS_API int32_t cstd_ptrhConst_constructCopy(cstd_ptrhConst* handle, const cstd_ptrhConst* source);
/* target lets go of its object and shares source's. */
CSYS_API int32_t cstd_ptrhConst_assign(cstd_ptrhConst* target, const cstd_ptrhConst* source);
/* *object receives the shared object (borrowed); stays as it is (null) for an
** empty handle. */
CSYS_API int32_t cstd_ptrhConst_getWholeShared(const cstd_ptrhConst* handle, const void** object);
CSYS_API int32_t cstd_ptrhConst_getUseCount(const cstd_ptrhConst* handle, int64_t* count);
CSYS_API int32_t cstd_ptrhConst_destruct(cstd_ptrhConst* handle);

/* ---- generic vector engine ---------------------------------------------- */

typedef struct cstd_vectorVtable {
    int32_t (*construct)(void* element);
    int32_t (*constructCopy)(void* destination, const void* source);
    int32_t (*assign)(void* destination, const void* source);
    int32_t (*destruct)(void* element);
    int32_t flags;
} cstd_vectorVtable;

typedef struct cstd_vectorMtable {
    int32_t (*alloc)(size_t size, void** p);
    int32_t (*free)(void** p);
} cstd_vectorMtable;

/* The engine's plain vector object; its fields are the engine's own. */
typedef struct cstd_vector {
    void* begin_;
    intptr_t size_;
    intptr_t capacity_;
    int32_t elementSize_;
    int32_t reserved0_;
    const cstd_vectorVtable* vtable_;
    const cstd_vectorMtable* mtable_;
    void* reserved1_;
} cstd_vector;

#ifdef __cplusplus
typedef char16_t cstd_utf16;
#else
typedef uint16_t cstd_utf16;
#endif

struct cstd_vectorShareable;
typedef struct cstd_vectorShareableVtable {
    int32_t (*queryInterfaceByTypename)(struct cstd_vectorShareable* s, const cstd_utf16* name, void** result);
    int32_t (*getTypename)(const struct cstd_vectorShareable* s, const cstd_utf16** name);
} cstd_vectorShareableVtable;

/* The engine's shareable vector object; its fields are the engine's own. */
typedef struct cstd_vectorShareable {
    cstd_vector elements_;
    const cstd_vectorShareableVtable* interface_;
    int32_t flags_;
    int32_t reserved0_;
    void* reserved1_[5];
} cstd_vectorShareable;

CSYS_API int32_t cstd_vector__constructWithVtable(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                  const cstd_vectorVtable* vtable);
CSYS_API int32_t cstd_vector__constructWithVtableWithMtable(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                            const cstd_vectorVtable* vtable,
                                                            const cstd_vectorMtable* mtable);
CSYS_API int32_t cstd_vector__constructWithVtableUninit(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                        const cstd_vectorVtable* vtable);
CSYS_API int32_t cstd_vector__constructFillWithVtable(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                      const void* fill, const cstd_vectorVtable* vtable);
CSYS_API int32_t cstd_vector__constructFromBlockWithVtable(cstd_vector* v, int32_t elementSize, const void* block,
                                                           intptr_t count, const cstd_vectorVtable* vtable);
CSYS_API int32_t cstd_vector__constructCopy(cstd_vector* v, const cstd_vector* source);
CSYS_API int32_t cstd_vector__assign(cstd_vector* v, const cstd_vector* source);
CSYS_API int32_t cstd_vector__assignElements(cstd_vector* v, const void* block, intptr_t count);
CSYS_API int32_t cstd_vector__destruct(cstd_vector* v);
CSYS_API int32_t cstd_vector__resize(cstd_vector* v, intptr_t count);
CSYS_API int32_t cstd_vector__resizeUninit(cstd_vector* v, intptr_t count);
CSYS_API int32_t cstd_vector__resizeFill(cstd_vector* v, intptr_t count, const void* fill);
CSYS_API int32_t cstd_vector__reserve(cstd_vector* v, intptr_t count);
CSYS_API int32_t cstd_vector__getSize(const cstd_vector* v, intptr_t* size);
CSYS_API int32_t cstd_vector__getSize32(const cstd_vector* v, int32_t* size);
CSYS_API int32_t cstd_vector__getCapacity(const cstd_vector* v, intptr_t* capacity);
CSYS_API int32_t cstd_vector__getElementSize(const cstd_vector* v, int32_t* elementSize);
CSYS_API int32_t cstd_vector__getBeginEnd(cstd_vector* v, void** begin, void** end);
CSYS_API int32_t cstd_vector__getBeginEndConst(const cstd_vector* v, const void** begin, const void** end);
CSYS_API int32_t cstd_vector__getBegin(cstd_vector* v, void** begin);
CSYS_API int32_t cstd_vector__getBeginConst(const cstd_vector* v, const void** begin);
CSYS_API int32_t cstd_vector__getBeginSize(cstd_vector* v, void** begin, intptr_t* size);
CSYS_API int32_t cstd_vector__getBeginSizeConst(const cstd_vector* v, const void** begin, intptr_t* size);
CSYS_API int32_t cstd_vector__getBeginSize32(cstd_vector* v, void** begin, int32_t* size);
CSYS_API int32_t cstd_vector__getBeginSize32Const(const cstd_vector* v, const void** begin, int32_t* size);
CSYS_API int32_t cstd_vector__getElement(cstd_vector* v, intptr_t index, void** element);
CSYS_API int32_t cstd_vector__getElementConst(const cstd_vector* v, intptr_t index, const void** element);
/* *next receives the element after element, or null after the last. */
CSYS_API int32_t cstd_vector__getNextElement(cstd_vector* v, const void* element, void** next);
CSYS_API int32_t cstd_vector__getNextElementConst(const cstd_vector* v, const void* element, const void** next);
CSYS_API int32_t cstd_vector__insert(cstd_vector* v, intptr_t position, const void* block, intptr_t count);
CSYS_API int32_t cstd_vector__insertElement(cstd_vector* v, intptr_t position, const void* element);
CSYS_API int32_t cstd_vector__erase(cstd_vector* v, intptr_t position, intptr_t count);
CSYS_API int32_t cstd_vector__eraseElement(cstd_vector* v, intptr_t position);
CSYS_API int32_t cstd_vector__pushBack(cstd_vector* v, const void* element);
CSYS_API int32_t cstd_vector__popBack(cstd_vector* v);
CSYS_API int32_t cstd_vector__clear(cstd_vector* v);
CSYS_API int32_t cstd_vector__clearAndFreeMemory(cstd_vector* v);
CSYS_API int32_t cstd_vector__append(cstd_vector* v, const cstd_vector* other);
CSYS_API int32_t cstd_vector__swap(cstd_vector* v, cstd_vector* other);

/* s gets its own copy of plain's elements (element size and table too). */
CSYS_API int32_t cstd_vectorShareable_construct(cstd_vectorShareable* s, const cstd_vector* plain,
                                                const cstd_vectorShareableVtable* interfaceTable, int32_t flags);
CSYS_API int32_t cstd_vectorShareable_constructCopy(cstd_vectorShareable* s, const cstd_vectorShareable* source);
CSYS_API int32_t cstd_vectorShareable_assign(cstd_vectorShareable* s, const cstd_vectorShareable* source);
CSYS_API int32_t cstd_vectorShareable_assignElements(cstd_vectorShareable* s, const void* block, intptr_t count);
CSYS_API int32_t cstd_vectorShareable_assignVector(cstd_vectorShareable* s, const cstd_vector* plain);
CSYS_API int32_t cstd_vectorShareable_destruct(cstd_vectorShareable* s);
CSYS_API int32_t cstd_vectorShareable_reset(cstd_vectorShareable* s);
CSYS_API int32_t cstd_vectorShareable_resize(cstd_vectorShareable* s, intptr_t count);
CSYS_API int32_t cstd_vectorShareable_reserve(cstd_vectorShareable* s, intptr_t count);
CSYS_API int32_t cstd_vectorShareable_pushBack(cstd_vectorShareable* s, const void* element);
CSYS_API int32_t cstd_vectorShareable_getSize32(const cstd_vectorShareable* s, int32_t* size);
CSYS_API int32_t cstd_vectorShareable_getBeginSize32(cstd_vectorShareable* s, void** begin, int32_t* size);
CSYS_API int32_t cstd_vectorShareable_getBeginSize32Const(const cstd_vectorShareable* s, const void** begin,
                                                          int32_t* size);
CSYS_API int32_t cstd_vectorShareable_getBeginEnd(cstd_vectorShareable* s, void** begin, void** end);
CSYS_API int32_t cstd_vectorShareable_getBeginEndConst(const cstd_vectorShareable* s, const void** begin,
                                                       const void** end);
CSYS_API int32_t cstd_vectorShareable_getCapacity(const cstd_vectorShareable* s, intptr_t* capacity);
CSYS_API int32_t cstd_vectorShareable_getElementSize(const cstd_vectorShareable* s, int32_t* elementSize);
/* Answers only the engine's own name u"cstd_vectorShareable" (result = s);
** any other name gives *result null and status 0. */
CSYS_API int32_t cstd_vectorShareable_queryInterfaceByTypenameFinal(cstd_vectorShareable* s,
                                                                    const cstd_utf16* name, void** result);
/* Asks the object's interface table, so that the typed name is found. */
CSYS_API int32_t cstd_vectorShareable_queryInterfaceByTypename(cstd_vectorShareable* s, const cstd_utf16* name,
                                                               void** result);

#ifdef __cplusplus
}
#endif

#endif
