/**
 * @file
 * @brief System library stand-in: memory blocks, rectangle copy and fill, the
 * clean-up list, shared reference handles and the generic vector engine.
 *
 * The test support honoured by all four sibling stand-ins (call counts and
 * fault injection) is declared in csys/test.h.
 *
 * Statuses are int32: exactly 0 on success, one of the negative CSYS_STATUS_
 * codes below on failure (or, under fault injection, the armed status). The
 * vector engine also passes on, unchanged, the failure of an element method
 * table, memory table or interface table slot that it calls.
 *
 * Vector engine rules (the typed vectors of typedimage/vectors.h are faces
 * over it): every vector has its own element block; elements are made,
 * copied, assigned and ended through the element method table (an empty slot
 * means zero bytes, a byte copy, nothing to end). A failing operation writes
 * none of its outputs; elements it made before the failure are ended again
 * and the vector keeps its old content (an assign in place keeps the elements
 * assigned so far); a failing destruct ends and removes the elements behind
 * the failing one and keeps the rest, so that it can be repeated. A construct
 * that fails leaves the storage raw.
 */
#ifndef CSYS_CSYS_H
#define CSYS_CSYS_H

#include <stddef.h>
#include <stdint.h>

#include "csys/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup siblings_csys System library: csys/csys.h
 * @ingroup siblings
 * @brief Memory blocks, the clean-up list, shared reference handles and the
 * generic vector engine.
 * @{
 */

#define CSYS_STATUS_NO_MEMORY (-1001)    /**< an allocation failed */
#define CSYS_STATUS_BAD_ARGUMENT (-1002) /**< null argument, element size not positive */
#define CSYS_STATUS_OUT_OF_RANGE (-1003) /**< negative or too large index, position or count */
#define CSYS_STATUS_OVERFLOW (-1004)     /**< a size that cannot be represented */

/* ---- memory ------------------------------------------------------------ */

/**
 * @brief Allocate size bytes into *p (which the caller presets to null).
 *
 * On failure *p stays null. Blocks of all three allocators go back through
 * csys_memory_free_internal.
 */
CSYS_API int32_t csys_memory_alloc_internal(size_t size, void** p);
/** @brief As csys_memory_alloc_internal, the block aligned to 64 bytes. */
CSYS_API int32_t csys_memory_allocCacheAligned64_internal(size_t size, void** p);
/** @brief A block of size bytes aligned to 64 bytes, or null. */
CSYS_API void* cxfCacheAlloc(size_t size);
/** @brief Free *p (null accepted) and leave *p null. */
CSYS_API int32_t csys_memory_free_internal(void** p);

/**
 * @brief Copy rows rows of rowBytes bytes; row r goes from source + r*sourcePitch to target + r*targetPitch.
 *
 * Overlapping source and target rows behave as memmove. rowBytes or
 * rows <= 0 copy nothing.
 */
CSYS_API int32_t csys_memory_copyRect(int32_t rowBytes, int32_t rows, int64_t sourcePitch, int64_t targetPitch,
                                      const void* source, void* target);
/** @brief Set rows rows of rowBytes bytes, pitch bytes apart, to the low 8 bits of value. */
CSYS_API int32_t csys_memory_fillRect(int32_t value, int32_t rowBytes, int32_t rows, int64_t pitch, void* first);

/* ---- clean-up list ------------------------------------------------------ */

/** @brief One entry of a local clean-up list: an object and its destroy operation. */
typedef struct csys_cleanupEntry {
    /** The entry's kind (0 for an object with a destroy operation). */
    int32_t kind;
    /** The entry's tag. */
    int32_t tag;
    /** The object to destroy. */
    void* object;
    /** Its destroy operation, returning a status. */
    int32_t (*destroy)(void* object);
} csys_cleanupEntry;

/**
 * @brief Destroy the *count registered objects, last registered first; set *count to 0.
 *
 * A failing destroy is stored in *status when *status is a success. Returns
 * *status.
 */
CSYS_API int32_t csys_cleanupExecute_(csys_cleanupEntry* entries, int32_t* count, int32_t* status, int32_t mode);

/* ---- shared reference handles ------------------------------------------ */

/**
 * @brief Shared reference handle, 16 bytes: the shared object and its control
 * block (reference count and deleter). An empty handle has both null.
 *
 * Views hold their root pixel block (`root`) and, inside a
 * cmath_xformPtrhConst, their transform through such handles.
 */
typedef struct cstd_ptrhConst {
    /** The shared object, or null. */
    const void* object;
    /** The control block (reference count and deleter), or null. */
    void* control;
} cstd_ptrhConst;

/** @brief handle := an empty handle. */
CSYS_API int32_t cstd_ptrhConst_constructEmpty(cstd_ptrhConst* handle);
/**
 * @brief Take ownership of object; deleter (may be null) runs when the last handle lets go.
 *
 * On failure the deleter is run at once and the handle is empty.
 */
CSYS_API int32_t cstd_ptrhConst_constructOwning(cstd_ptrhConst* handle, void* object,
                                                void (*deleter)(void* object));
/** @brief handle := a second holder of source's object. */
CSYS_API int32_t cstd_ptrhConst_constructCopy(cstd_ptrhConst* handle, const cstd_ptrhConst* source);
/** @brief target lets go of its object and shares source's. */
CSYS_API int32_t cstd_ptrhConst_assign(cstd_ptrhConst* target, const cstd_ptrhConst* source);
/** @brief *object receives the shared object (borrowed); stays as it is (null) for an empty handle. */
CSYS_API int32_t cstd_ptrhConst_getWholeShared(const cstd_ptrhConst* handle, const void** object);
/**
 * @brief *count := the number of handles that share the handle's object (0 for an empty handle).
 *
 * A view, each copy of it (in a vector too) and each handle a caller
 * received from it count as holders of its root pixel block.
 */
CSYS_API int32_t cstd_ptrhConst_getUseCount(const cstd_ptrhConst* handle, int64_t* count);
/** @brief Lets go of the object (the last holder runs the deleter); the handle is empty afterwards. */
CSYS_API int32_t cstd_ptrhConst_destruct(cstd_ptrhConst* handle);

/* ---- generic vector engine ---------------------------------------------- */

/**
 * @brief Element method table: how the engine makes, copies, assigns and ends
 * an element. A null slot: zero bytes, a byte copy, nothing to end.
 */
typedef struct cstd_vectorVtable {
    /** Brings raw storage into the element type's empty state. */
    int32_t (*construct)(void* element);
    /** Makes raw destination storage a copy of a live source element. */
    int32_t (*constructCopy)(void* destination, const void* source);
    /** Gives a live destination the source's value. */
    int32_t (*assign)(void* destination, const void* source);
    /** Ends a live element. */
    int32_t (*destruct)(void* element);
    /** Not read by the engine; -1 in every table of the module. */
    int32_t flags;
} cstd_vectorVtable;

/** @brief Memory table: where a vector built WithMtable takes its element storage from. */
typedef struct cstd_vectorMtable {
    /** Allocates size bytes into *p. */
    int32_t (*alloc)(size_t size, void** p);
    /** Frees *p and leaves it null. */
    int32_t (*free)(void** p);
} cstd_vectorMtable;

/** @brief The engine's plain vector object (56 bytes); its fields are the engine's own. */
typedef struct cstd_vector {
    /** The engine's own. */
    void* begin_;
    /** The engine's own. */
    intptr_t size_;
    /** The engine's own. */
    intptr_t capacity_;
    /** The engine's own. */
    int32_t elementSize_;
    /** The engine's own. */
    int32_t reserved0_;
    /** The engine's own. */
    const cstd_vectorVtable* vtable_;
    /** The engine's own. */
    const cstd_vectorMtable* mtable_;
    /** The engine's own. */
    void* reserved1_;
} cstd_vector;

#ifdef __cplusplus
/** @brief A UTF-16 code unit of a type name (char16_t in C++, uint16_t in C). */
typedef char16_t cstd_utf16;
#else
/** @brief A UTF-16 code unit of a type name (char16_t in C++, uint16_t in C). */
typedef uint16_t cstd_utf16;
#endif

struct cstd_vectorShareable;
/** @brief Interface table of a shareable vector type: its query by type name and its type name. */
typedef struct cstd_vectorShareableVtable {
    /** Answers the object for the type's own name. */
    int32_t (*queryInterfaceByTypename)(struct cstd_vectorShareable* s, const cstd_utf16* name, void** result);
    /** Stores the address of the type's name. */
    int32_t (*getTypename)(const struct cstd_vectorShareable* s, const cstd_utf16** name);
} cstd_vectorShareableVtable;

/**
 * @brief The engine's shareable vector object (112 bytes): a plain vector of
 * its own plus a type identity (interface table); its fields are the engine's own.
 */
typedef struct cstd_vectorShareable {
    /** The engine's own: the elements. */
    cstd_vector elements_;
    /** The engine's own: the interface table. */
    const cstd_vectorShareableVtable* interface_;
    /** The engine's own. */
    int32_t flags_;
    /** The engine's own. */
    int32_t reserved0_;
    /** The engine's own. */
    void* reserved1_[5];
} cstd_vectorShareable;

/** @brief Builds a vector of count empty elements of elementSize bytes in raw storage. */
CSYS_API int32_t cstd_vector__constructWithVtable(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                  const cstd_vectorVtable* vtable);
/** @brief As cstd_vector__constructWithVtable, its storage from a memory table. */
CSYS_API int32_t cstd_vector__constructWithVtableWithMtable(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                            const cstd_vectorVtable* vtable,
                                                            const cstd_vectorMtable* mtable);
/** @brief Builds a vector of count elements left raw. */
CSYS_API int32_t cstd_vector__constructWithVtableUninit(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                        const cstd_vectorVtable* vtable);
/** @brief Builds a vector of count copies of fill. */
CSYS_API int32_t cstd_vector__constructFillWithVtable(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                      const void* fill, const cstd_vectorVtable* vtable);
/** @brief Builds a vector of copies of count consecutive elements from block. */
CSYS_API int32_t cstd_vector__constructFromBlockWithVtable(cstd_vector* v, int32_t elementSize, const void* block,
                                                           intptr_t count, const cstd_vectorVtable* vtable);
/** @brief Builds a vector as an element-by-element copy of source (element size and table from it). */
CSYS_API int32_t cstd_vector__constructCopy(cstd_vector* v, const cstd_vector* source);
/** @brief v's elements become copies of source's; source is unchanged. */
CSYS_API int32_t cstd_vector__assign(cstd_vector* v, const cstd_vector* source);
/** @brief v's elements become copies of count consecutive elements from block. */
CSYS_API int32_t cstd_vector__assignElements(cstd_vector* v, const void* block, intptr_t count);
/** @brief Ends every element and releases the storage; v is raw again. */
CSYS_API int32_t cstd_vector__destruct(cstd_vector* v);
/** @brief Changes the count; new elements empty, surplus ones ended. */
CSYS_API int32_t cstd_vector__resize(cstd_vector* v, intptr_t count);
/** @brief Changes the count; new elements left raw. */
CSYS_API int32_t cstd_vector__resizeUninit(cstd_vector* v, intptr_t count);
/** @brief Changes the count; new elements copies of fill. */
CSYS_API int32_t cstd_vector__resizeFill(cstd_vector* v, intptr_t count, const void* fill);
/** @brief Makes room for count elements. */
CSYS_API int32_t cstd_vector__reserve(cstd_vector* v, intptr_t count);
/** @brief *size := the count, pointer width. */
CSYS_API int32_t cstd_vector__getSize(const cstd_vector* v, intptr_t* size);
/** @brief *size := the count, 32 bits (CSYS_STATUS_OVERFLOW beyond). */
CSYS_API int32_t cstd_vector__getSize32(const cstd_vector* v, int32_t* size);
/** @brief *capacity := the room, in elements. */
CSYS_API int32_t cstd_vector__getCapacity(const cstd_vector* v, intptr_t* capacity);
/** @brief *elementSize := the size of one element in bytes. */
CSYS_API int32_t cstd_vector__getElementSize(const cstd_vector* v, int32_t* elementSize);
/** @brief *begin, *end := the first element and one past the last. */
CSYS_API int32_t cstd_vector__getBeginEnd(cstd_vector* v, void** begin, void** end);
/** @brief The same as cstd_vector__getBeginEnd, read-only. */
CSYS_API int32_t cstd_vector__getBeginEndConst(const cstd_vector* v, const void** begin, const void** end);
/** @brief *begin := the first element. */
CSYS_API int32_t cstd_vector__getBegin(cstd_vector* v, void** begin);
/** @brief The same as cstd_vector__getBegin, read-only. */
CSYS_API int32_t cstd_vector__getBeginConst(const cstd_vector* v, const void** begin);
/** @brief *begin := the first element, *size := the count (pointer width). */
CSYS_API int32_t cstd_vector__getBeginSize(cstd_vector* v, void** begin, intptr_t* size);
/** @brief The same as cstd_vector__getBeginSize, read-only. */
CSYS_API int32_t cstd_vector__getBeginSizeConst(const cstd_vector* v, const void** begin, intptr_t* size);
/** @brief *begin := the first element, *size := the count (32 bits). */
CSYS_API int32_t cstd_vector__getBeginSize32(cstd_vector* v, void** begin, int32_t* size);
/** @brief The same as cstd_vector__getBeginSize32, read-only. */
CSYS_API int32_t cstd_vector__getBeginSize32Const(const cstd_vector* v, const void** begin, int32_t* size);
/** @brief *element := the element at index (CSYS_STATUS_OUT_OF_RANGE outside). */
CSYS_API int32_t cstd_vector__getElement(cstd_vector* v, intptr_t index, void** element);
/** @brief The same as cstd_vector__getElement, read-only. */
CSYS_API int32_t cstd_vector__getElementConst(const cstd_vector* v, intptr_t index, const void** element);
/** @brief *next receives the element after element, or null after the last. */
CSYS_API int32_t cstd_vector__getNextElement(cstd_vector* v, const void* element, void** next);
/** @brief The same as cstd_vector__getNextElement, read-only. */
CSYS_API int32_t cstd_vector__getNextElementConst(const cstd_vector* v, const void* element, const void** next);
/** @brief Inserts copies of count elements from block before position. */
CSYS_API int32_t cstd_vector__insert(cstd_vector* v, intptr_t position, const void* block, intptr_t count);
/** @brief Inserts a copy of element before position. */
CSYS_API int32_t cstd_vector__insertElement(cstd_vector* v, intptr_t position, const void* element);
/** @brief Ends and removes count elements from position on. */
CSYS_API int32_t cstd_vector__erase(cstd_vector* v, intptr_t position, intptr_t count);
/** @brief Ends and removes the element at position. */
CSYS_API int32_t cstd_vector__eraseElement(cstd_vector* v, intptr_t position);
/** @brief Appends a copy of element. */
CSYS_API int32_t cstd_vector__pushBack(cstd_vector* v, const void* element);
/** @brief Ends and removes the last element. */
CSYS_API int32_t cstd_vector__popBack(cstd_vector* v);
/** @brief Ends and removes every element; the storage stays. */
CSYS_API int32_t cstd_vector__clear(cstd_vector* v);
/** @brief Ends and removes every element and releases the storage. */
CSYS_API int32_t cstd_vector__clearAndFreeMemory(cstd_vector* v);
/** @brief Appends copies of other's elements (same element size and table). */
CSYS_API int32_t cstd_vector__append(cstd_vector* v, const cstd_vector* other);
/** @brief Exchanges the contents of two vectors, memory tables included. */
CSYS_API int32_t cstd_vector__swap(cstd_vector* v, cstd_vector* other);

/** @brief s gets its own copy of plain's elements (element size and table too). */
CSYS_API int32_t cstd_vectorShareable_construct(cstd_vectorShareable* s, const cstd_vector* plain,
                                                const cstd_vectorShareableVtable* interfaceTable, int32_t flags);
/** @brief s gets its own copy of source's elements and type identity. */
CSYS_API int32_t cstd_vectorShareable_constructCopy(cstd_vectorShareable* s, const cstd_vectorShareable* source);
/** @brief s's elements become copies of source's; s takes source's type identity. */
CSYS_API int32_t cstd_vectorShareable_assign(cstd_vectorShareable* s, const cstd_vectorShareable* source);
/** @brief s's elements become copies of count elements from block. */
CSYS_API int32_t cstd_vectorShareable_assignElements(cstd_vectorShareable* s, const void* block, intptr_t count);
/** @brief s's elements become copies of plain's. */
CSYS_API int32_t cstd_vectorShareable_assignVector(cstd_vectorShareable* s, const cstd_vector* plain);
/** @brief Ends every element and releases the storage; s is raw again. */
CSYS_API int32_t cstd_vectorShareable_destruct(cstd_vectorShareable* s);
/** @brief Empties the vector and releases its element storage; it stays usable. */
CSYS_API int32_t cstd_vectorShareable_reset(cstd_vectorShareable* s);
/** @brief Changes the count; new elements empty. */
CSYS_API int32_t cstd_vectorShareable_resize(cstd_vectorShareable* s, intptr_t count);
/** @brief Makes room for count elements. */
CSYS_API int32_t cstd_vectorShareable_reserve(cstd_vectorShareable* s, intptr_t count);
/** @brief Appends a copy of element. */
CSYS_API int32_t cstd_vectorShareable_pushBack(cstd_vectorShareable* s, const void* element);
/** @brief *size := the count, 32 bits. */
CSYS_API int32_t cstd_vectorShareable_getSize32(const cstd_vectorShareable* s, int32_t* size);
/** @brief *begin := the first element, *size := the count (32 bits). */
CSYS_API int32_t cstd_vectorShareable_getBeginSize32(cstd_vectorShareable* s, void** begin, int32_t* size);
/** @brief The same as cstd_vectorShareable_getBeginSize32, read-only. */
CSYS_API int32_t cstd_vectorShareable_getBeginSize32Const(const cstd_vectorShareable* s, const void** begin,
                                                          int32_t* size);
/** @brief *begin, *end := the first element and one past the last. */
CSYS_API int32_t cstd_vectorShareable_getBeginEnd(cstd_vectorShareable* s, void** begin, void** end);
/** @brief The same as cstd_vectorShareable_getBeginEnd, read-only. */
CSYS_API int32_t cstd_vectorShareable_getBeginEndConst(const cstd_vectorShareable* s, const void** begin,
                                                       const void** end);
/** @brief *capacity := the room, in elements. */
CSYS_API int32_t cstd_vectorShareable_getCapacity(const cstd_vectorShareable* s, intptr_t* capacity);
/** @brief *elementSize := the size of one element in bytes. */
CSYS_API int32_t cstd_vectorShareable_getElementSize(const cstd_vectorShareable* s, int32_t* elementSize);
/**
 * @brief Answers only the engine's own name u"cstd_vectorShareable" (result = s).
 *
 * Any other name gives *result null and status 0.
 */
CSYS_API int32_t cstd_vectorShareable_queryInterfaceByTypenameFinal(cstd_vectorShareable* s,
                                                                    const cstd_utf16* name, void** result);
/** @brief Asks the object's interface table, so that the typed name is found. */
CSYS_API int32_t cstd_vectorShareable_queryInterfaceByTypename(cstd_vectorShareable* s, const cstd_utf16* name,
                                                               void** result);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
