/**
 * @file
 * @brief Typed vectors of image views, window records and vectors of 8-bit
 * read-only views: plain (`cstd_vector_<T>`) and shareable
 * (`cstd_vector_<T>Shareable`), over the system library's vector engine.
 *
 * Generated from include/typedimage/vectors.def by module/headers/write_headers.cmake
 * (template module/headers/vectors.h.in); rewrite it with
 * `cmake --build <build> --target regen_headers`, never by hand.
 *
 * Element types `<T>`: the views cimg_image8, cimg_image16, cimg_image32 and
 * their Const twins (64 bytes each, copied, assigned and destroyed through the
 * image core), the window records cimg_window8, 16, 32 and their Const twins
 * (56 bytes, copied as bytes, nothing to destroy), and
 * vector_cimg_image8Const, a plain vector of cimg_image8Const views held in
 * place. Each operation is a thin typed face over one engine operation
 * (`cstd_vector__<op>`, `cstd_vectorShareable_<op>`), which keeps the
 * elements; the typed layer adds the element size and method table where a
 * vector is built from nothing.
 *
 * Statuses: every operation returns a ::ti_status, 0 on success; failures are
 * the engine's (`CSYS_STATUS_`) or the image core's, passed on unchanged.
 * The typed layer tests nothing itself, not even for a null vector.
 *
 * Ownership: a vector lives in the caller's storage (built by a construct
 * operation, ended by destruct) or on the heap (made by new or newClone into
 * the caller's pointer, ended and freed by delete). Elements handed in are
 * copied into the vector; pointers handed out point into it and stay valid
 * until the vector changes size or ends.
 */
#ifndef TYPEDIMAGE_VECTORS_H
#define TYPEDIMAGE_VECTORS_H

#include <stddef.h>
#include <stdint.h>

#include "cimg/cimg.h"
#include "csys/csys.h"
#include "typedimage/api.h"
#include "typedimage/status.h"

/* Layouts the interface fixes. */
TI_STATIC_ASSERT(sizeof(cstd_vectorVtable) == 40 && offsetof(cstd_vectorVtable, flags) == 32, cstd_vectorVtable_layout);
TI_STATIC_ASSERT(sizeof(cstd_vector) == 56, cstd_vector_size);
TI_STATIC_ASSERT(sizeof(cstd_vectorShareable) == 112, cstd_vectorShareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vectorShareableVtable) == 16, cstd_vectorShareableVtable_size);

#ifdef __cplusplus
extern "C" {
#endif

/** @brief Plain vector of cimg_image8 elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_image8 {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_image8;

/** @brief Shareable vector of cimg_image8 elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_image8Shareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_image8Shareable;

/** @brief Plain vector of cimg_image8Const elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_image8Const {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_image8Const;

/** @brief Shareable vector of cimg_image8Const elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_image8ConstShareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_image8ConstShareable;

/** @brief Plain vector of cimg_image16 elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_image16 {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_image16;

/** @brief Shareable vector of cimg_image16 elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_image16Shareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_image16Shareable;

/** @brief Plain vector of cimg_image16Const elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_image16Const {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_image16Const;

/** @brief Shareable vector of cimg_image16Const elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_image16ConstShareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_image16ConstShareable;

/** @brief Plain vector of cimg_image32 elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_image32 {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_image32;

/** @brief Shareable vector of cimg_image32 elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_image32Shareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_image32Shareable;

/** @brief Plain vector of cimg_image32Const elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_image32Const {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_image32Const;

/** @brief Shareable vector of cimg_image32Const elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_image32ConstShareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_image32ConstShareable;

/** @brief Plain vector of cimg_window8 elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_window8 {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_window8;

/** @brief Shareable vector of cimg_window8 elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_window8Shareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_window8Shareable;

/** @brief Plain vector of cimg_window8Const elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_window8Const {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_window8Const;

/** @brief Shareable vector of cimg_window8Const elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_window8ConstShareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_window8ConstShareable;

/** @brief Plain vector of cimg_window16 elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_window16 {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_window16;

/** @brief Shareable vector of cimg_window16 elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_window16Shareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_window16Shareable;

/** @brief Plain vector of cimg_window16Const elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_window16Const {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_window16Const;

/** @brief Shareable vector of cimg_window16Const elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_window16ConstShareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_window16ConstShareable;

/** @brief Plain vector of cimg_window32 elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_window32 {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_window32;

/** @brief Shareable vector of cimg_window32 elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_window32Shareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_window32Shareable;

/** @brief Plain vector of cimg_window32Const elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_cimg_window32Const {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_cimg_window32Const;

/** @brief Shareable vector of cimg_window32Const elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_cimg_window32ConstShareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_cimg_window32ConstShareable;

/** @brief Plain vector of cstd_vector_cimg_image8Const elements: the engine's vector object, 56 bytes. */
typedef struct cstd_vector_vector_cimg_image8Const {
    /** The engine's object; its fields are the engine's own. */
    cstd_vector engine_;
} cstd_vector_vector_cimg_image8Const;

/** @brief Shareable vector of cstd_vector_cimg_image8Const elements: the engine's shareable object, 112 bytes. */
typedef struct cstd_vector_vector_cimg_image8ConstShareable {
    /** The engine's object; its fields are the engine's own. */
    cstd_vectorShareable engine_;
} cstd_vector_vector_cimg_image8ConstShareable;

TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image8) == 56, cstd_vector_cimg_image8_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image8Shareable) == 112, cstd_vector_cimg_image8Shareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image8Const) == 56, cstd_vector_cimg_image8Const_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image8ConstShareable) == 112, cstd_vector_cimg_image8ConstShareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image16) == 56, cstd_vector_cimg_image16_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image16Shareable) == 112, cstd_vector_cimg_image16Shareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image16Const) == 56, cstd_vector_cimg_image16Const_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image16ConstShareable) == 112, cstd_vector_cimg_image16ConstShareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image32) == 56, cstd_vector_cimg_image32_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image32Shareable) == 112, cstd_vector_cimg_image32Shareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image32Const) == 56, cstd_vector_cimg_image32Const_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_image32ConstShareable) == 112, cstd_vector_cimg_image32ConstShareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window8) == 56, cstd_vector_cimg_window8_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window8Shareable) == 112, cstd_vector_cimg_window8Shareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window8Const) == 56, cstd_vector_cimg_window8Const_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window8ConstShareable) == 112, cstd_vector_cimg_window8ConstShareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window16) == 56, cstd_vector_cimg_window16_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window16Shareable) == 112, cstd_vector_cimg_window16Shareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window16Const) == 56, cstd_vector_cimg_window16Const_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window16ConstShareable) == 112, cstd_vector_cimg_window16ConstShareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window32) == 56, cstd_vector_cimg_window32_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window32Shareable) == 112, cstd_vector_cimg_window32Shareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window32Const) == 56, cstd_vector_cimg_window32Const_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_cimg_window32ConstShareable) == 112, cstd_vector_cimg_window32ConstShareable_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_vector_cimg_image8Const) == 56, cstd_vector_vector_cimg_image8Const_size);
TI_STATIC_ASSERT(sizeof(cstd_vector_vector_cimg_image8ConstShareable) == 112, cstd_vector_vector_cimg_image8ConstShareable_size);

/* ======== vectors of cimg_image8: cstd_vector_cimg_image8 and cstd_vector_cimg_image8Shareable ======== */

/**
 * @name cstd_vector_cimg_image8 and cstd_vector_cimg_image8Shareable: vectors of cimg_image8
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_construct(cstd_vector_cimg_image8* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_constructWithMtable(cstd_vector_cimg_image8* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_constructEmpty(cstd_vector_cimg_image8* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_constructEmptyWithMtable(cstd_vector_cimg_image8* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_constructUninit(cstd_vector_cimg_image8* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_constructFill(cstd_vector_cimg_image8* v, intptr_t count, const cimg_image8* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_constructFromBlock(cstd_vector_cimg_image8* v, const cimg_image8* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_constructCopy(cstd_vector_cimg_image8* v, const cstd_vector_cimg_image8* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_assign(cstd_vector_cimg_image8* v, const cstd_vector_cimg_image8* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_assignElements(cstd_vector_cimg_image8* v, const cimg_image8* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_destruct(cstd_vector_cimg_image8* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_resize(cstd_vector_cimg_image8* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_resizeUninit(cstd_vector_cimg_image8* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_resizeFill(cstd_vector_cimg_image8* v, intptr_t count, const cimg_image8* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_reserve(cstd_vector_cimg_image8* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_image8_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getSize(const cstd_vector_cimg_image8* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getSizeIntPtr(const cstd_vector_cimg_image8* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getSize32(const cstd_vector_cimg_image8* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getCapacity(const cstd_vector_cimg_image8* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getElementSize(const cstd_vector_cimg_image8* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginEnd(cstd_vector_cimg_image8* v, cimg_image8** begin, cimg_image8** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginEndConst(const cstd_vector_cimg_image8* v, const cimg_image8** begin, const cimg_image8** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBegin(cstd_vector_cimg_image8* v, cimg_image8** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginConst(const cstd_vector_cimg_image8* v, const cimg_image8** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image8_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginSize(cstd_vector_cimg_image8* v, cimg_image8** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginSizeIntPtr(cstd_vector_cimg_image8* v, cimg_image8** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginSize32(cstd_vector_cimg_image8* v, cimg_image8** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image8_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginSizeConst(const cstd_vector_cimg_image8* v, const cimg_image8** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginSizeIntPtrConst(const cstd_vector_cimg_image8* v, const cimg_image8** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getBeginSize32Const(const cstd_vector_cimg_image8* v, const cimg_image8** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getElement(cstd_vector_cimg_image8* v, intptr_t index, cimg_image8** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getElementConst(const cstd_vector_cimg_image8* v, intptr_t index, const cimg_image8** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getNextElement(cstd_vector_cimg_image8* v, const cimg_image8* element, cimg_image8** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_getNextElementConst(const cstd_vector_cimg_image8* v, const cimg_image8* element, const cimg_image8** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_insert(cstd_vector_cimg_image8* v, intptr_t position, const cimg_image8* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_insertElement(cstd_vector_cimg_image8* v, intptr_t position, const cimg_image8* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_erase(cstd_vector_cimg_image8* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_eraseElement(cstd_vector_cimg_image8* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_pushBack(cstd_vector_cimg_image8* v, const cimg_image8* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_popBack(cstd_vector_cimg_image8* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_clear(cstd_vector_cimg_image8* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_clearAndFreeMemory(cstd_vector_cimg_image8* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_append(cstd_vector_cimg_image8* v, const cstd_vector_cimg_image8* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_swap(cstd_vector_cimg_image8* v, cstd_vector_cimg_image8* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image8_new or cstd_vector_cimg_image8_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_image8_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_image8_new(cstd_vector_cimg_image8** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image8_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_image8_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_image8_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image8_newClone(cstd_vector_cimg_image8** p, const cstd_vector_cimg_image8* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_image8_new or cstd_vector_cimg_image8_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image8_delete(cstd_vector_cimg_image8** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_assign(cstd_vector_cimg_image8Shareable* s, const cstd_vector_cimg_image8Shareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_assignElements(cstd_vector_cimg_image8Shareable* s, const cimg_image8* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_assignVector(cstd_vector_cimg_image8Shareable* s, const cstd_vector_cimg_image8* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image8Shareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_construct(cstd_vector_cimg_image8Shareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image8Shareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_constructCopy(cstd_vector_cimg_image8Shareable* s, const cstd_vector_cimg_image8Shareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image8Shareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_constructEmpty(cstd_vector_cimg_image8Shareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image8Shareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_constructVector(cstd_vector_cimg_image8Shareable* s, const cstd_vector_cimg_image8* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_image8Shareable_new or cstd_vector_cimg_image8Shareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_delete(cstd_vector_cimg_image8Shareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_destruct(cstd_vector_cimg_image8Shareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_getBeginEnd(cstd_vector_cimg_image8Shareable* s, cimg_image8** begin, cimg_image8** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_getBeginEndConst(const cstd_vector_cimg_image8Shareable* s, const cimg_image8** begin, const cimg_image8** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_getBeginSize(cstd_vector_cimg_image8Shareable* s, cimg_image8** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_getBeginSizeConst(const cstd_vector_cimg_image8Shareable* s, const cimg_image8** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_getCapacity(const cstd_vector_cimg_image8Shareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_getElementSize(const cstd_vector_cimg_image8Shareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_getSize(const cstd_vector_cimg_image8Shareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image8Shareable_new or cstd_vector_cimg_image8Shareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_image8Shareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_new(cstd_vector_cimg_image8Shareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image8Shareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_image8Shareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_image8Shareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_newClone(cstd_vector_cimg_image8Shareable** p, const cstd_vector_cimg_image8Shareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_pushBack(cstd_vector_cimg_image8Shareable* s, const cimg_image8* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image8Shareable.
 *
 * The name "cstd_vector_cimg_image8Shareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_queryInterfaceByTypename(cstd_vector_cimg_image8Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image8Shareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_image8Shareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_image8Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_reserve(cstd_vector_cimg_image8Shareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_reset(cstd_vector_cimg_image8Shareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_resize(cstd_vector_cimg_image8Shareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_image8Shareable; behaves as cstd_vector_cimg_image8Shareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_image8Shareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_image8Shareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_image8Shareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_image8 in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_image8__unused__(void);

/** @} */

/* ======== vectors of cimg_image8Const: cstd_vector_cimg_image8Const and cstd_vector_cimg_image8ConstShareable ======== */

/**
 * @name cstd_vector_cimg_image8Const and cstd_vector_cimg_image8ConstShareable: vectors of cimg_image8Const
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_construct(cstd_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8Const_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_constructWithMtable(cstd_vector_cimg_image8Const* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8Const_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_constructEmpty(cstd_vector_cimg_image8Const* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8Const_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_constructEmptyWithMtable(cstd_vector_cimg_image8Const* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_constructUninit(cstd_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8Const_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_constructFill(cstd_vector_cimg_image8Const* v, intptr_t count, const cimg_image8Const* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8Const_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_constructFromBlock(cstd_vector_cimg_image8Const* v, const cimg_image8Const* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image8Const_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_constructCopy(cstd_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_assign(cstd_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_assignElements(cstd_vector_cimg_image8Const* v, const cimg_image8Const* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_destruct(cstd_vector_cimg_image8Const* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_resize(cstd_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_resizeUninit(cstd_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_resizeFill(cstd_vector_cimg_image8Const* v, intptr_t count, const cimg_image8Const* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_reserve(cstd_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_image8Const_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getSize(const cstd_vector_cimg_image8Const* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getSizeIntPtr(const cstd_vector_cimg_image8Const* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getSize32(const cstd_vector_cimg_image8Const* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getCapacity(const cstd_vector_cimg_image8Const* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getElementSize(const cstd_vector_cimg_image8Const* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginEnd(cstd_vector_cimg_image8Const* v, cimg_image8Const** begin, cimg_image8Const** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginEndConst(const cstd_vector_cimg_image8Const* v, const cimg_image8Const** begin, const cimg_image8Const** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBegin(cstd_vector_cimg_image8Const* v, cimg_image8Const** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginConst(const cstd_vector_cimg_image8Const* v, const cimg_image8Const** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image8Const_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginSize(cstd_vector_cimg_image8Const* v, cimg_image8Const** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginSizeIntPtr(cstd_vector_cimg_image8Const* v, cimg_image8Const** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginSize32(cstd_vector_cimg_image8Const* v, cimg_image8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image8Const_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginSizeConst(const cstd_vector_cimg_image8Const* v, const cimg_image8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginSizeIntPtrConst(const cstd_vector_cimg_image8Const* v, const cimg_image8Const** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getBeginSize32Const(const cstd_vector_cimg_image8Const* v, const cimg_image8Const** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getElement(cstd_vector_cimg_image8Const* v, intptr_t index, cimg_image8Const** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getElementConst(const cstd_vector_cimg_image8Const* v, intptr_t index, const cimg_image8Const** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getNextElement(cstd_vector_cimg_image8Const* v, const cimg_image8Const* element, cimg_image8Const** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_getNextElementConst(const cstd_vector_cimg_image8Const* v, const cimg_image8Const* element, const cimg_image8Const** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_insert(cstd_vector_cimg_image8Const* v, intptr_t position, const cimg_image8Const* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_insertElement(cstd_vector_cimg_image8Const* v, intptr_t position, const cimg_image8Const* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_erase(cstd_vector_cimg_image8Const* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_eraseElement(cstd_vector_cimg_image8Const* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_pushBack(cstd_vector_cimg_image8Const* v, const cimg_image8Const* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_popBack(cstd_vector_cimg_image8Const* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_clear(cstd_vector_cimg_image8Const* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_clearAndFreeMemory(cstd_vector_cimg_image8Const* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_append(cstd_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_swap(cstd_vector_cimg_image8Const* v, cstd_vector_cimg_image8Const* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image8Const_new or cstd_vector_cimg_image8Const_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_image8Const_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_image8Const_new(cstd_vector_cimg_image8Const** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image8Const_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_image8Const_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_image8Const_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image8Const_newClone(cstd_vector_cimg_image8Const** p, const cstd_vector_cimg_image8Const* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_image8Const_new or cstd_vector_cimg_image8Const_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image8Const_delete(cstd_vector_cimg_image8Const** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_assign(cstd_vector_cimg_image8ConstShareable* s, const cstd_vector_cimg_image8ConstShareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_assignElements(cstd_vector_cimg_image8ConstShareable* s, const cimg_image8Const* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_assignVector(cstd_vector_cimg_image8ConstShareable* s, const cstd_vector_cimg_image8Const* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image8ConstShareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_construct(cstd_vector_cimg_image8ConstShareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image8ConstShareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_constructCopy(cstd_vector_cimg_image8ConstShareable* s, const cstd_vector_cimg_image8ConstShareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image8ConstShareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_constructEmpty(cstd_vector_cimg_image8ConstShareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image8ConstShareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_constructVector(cstd_vector_cimg_image8ConstShareable* s, const cstd_vector_cimg_image8Const* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_image8ConstShareable_new or cstd_vector_cimg_image8ConstShareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_delete(cstd_vector_cimg_image8ConstShareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_destruct(cstd_vector_cimg_image8ConstShareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_getBeginEnd(cstd_vector_cimg_image8ConstShareable* s, cimg_image8Const** begin, cimg_image8Const** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_getBeginEndConst(const cstd_vector_cimg_image8ConstShareable* s, const cimg_image8Const** begin, const cimg_image8Const** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_getBeginSize(cstd_vector_cimg_image8ConstShareable* s, cimg_image8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_getBeginSizeConst(const cstd_vector_cimg_image8ConstShareable* s, const cimg_image8Const** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_getCapacity(const cstd_vector_cimg_image8ConstShareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_getElementSize(const cstd_vector_cimg_image8ConstShareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_getSize(const cstd_vector_cimg_image8ConstShareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image8ConstShareable_new or cstd_vector_cimg_image8ConstShareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_image8ConstShareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_new(cstd_vector_cimg_image8ConstShareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image8ConstShareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_image8ConstShareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_image8ConstShareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_newClone(cstd_vector_cimg_image8ConstShareable** p, const cstd_vector_cimg_image8ConstShareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_pushBack(cstd_vector_cimg_image8ConstShareable* s, const cimg_image8Const* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image8ConstShareable.
 *
 * The name "cstd_vector_cimg_image8ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_queryInterfaceByTypename(cstd_vector_cimg_image8ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image8ConstShareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_image8ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_image8ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_reserve(cstd_vector_cimg_image8ConstShareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_reset(cstd_vector_cimg_image8ConstShareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_resize(cstd_vector_cimg_image8ConstShareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_image8ConstShareable; behaves as cstd_vector_cimg_image8ConstShareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_image8ConstShareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_image8ConstShareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_image8ConstShareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_image8Const in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_image8Const__unused__(void);

/** @} */

/* ======== vectors of cimg_image16: cstd_vector_cimg_image16 and cstd_vector_cimg_image16Shareable ======== */

/**
 * @name cstd_vector_cimg_image16 and cstd_vector_cimg_image16Shareable: vectors of cimg_image16
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_construct(cstd_vector_cimg_image16* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_constructWithMtable(cstd_vector_cimg_image16* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_constructEmpty(cstd_vector_cimg_image16* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_constructEmptyWithMtable(cstd_vector_cimg_image16* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_constructUninit(cstd_vector_cimg_image16* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_constructFill(cstd_vector_cimg_image16* v, intptr_t count, const cimg_image16* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_constructFromBlock(cstd_vector_cimg_image16* v, const cimg_image16* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_constructCopy(cstd_vector_cimg_image16* v, const cstd_vector_cimg_image16* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_assign(cstd_vector_cimg_image16* v, const cstd_vector_cimg_image16* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_assignElements(cstd_vector_cimg_image16* v, const cimg_image16* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_destruct(cstd_vector_cimg_image16* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_resize(cstd_vector_cimg_image16* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_resizeUninit(cstd_vector_cimg_image16* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_resizeFill(cstd_vector_cimg_image16* v, intptr_t count, const cimg_image16* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_reserve(cstd_vector_cimg_image16* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_image16_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getSize(const cstd_vector_cimg_image16* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getSizeIntPtr(const cstd_vector_cimg_image16* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getSize32(const cstd_vector_cimg_image16* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getCapacity(const cstd_vector_cimg_image16* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getElementSize(const cstd_vector_cimg_image16* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginEnd(cstd_vector_cimg_image16* v, cimg_image16** begin, cimg_image16** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginEndConst(const cstd_vector_cimg_image16* v, const cimg_image16** begin, const cimg_image16** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBegin(cstd_vector_cimg_image16* v, cimg_image16** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginConst(const cstd_vector_cimg_image16* v, const cimg_image16** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image16_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginSize(cstd_vector_cimg_image16* v, cimg_image16** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginSizeIntPtr(cstd_vector_cimg_image16* v, cimg_image16** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginSize32(cstd_vector_cimg_image16* v, cimg_image16** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image16_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginSizeConst(const cstd_vector_cimg_image16* v, const cimg_image16** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginSizeIntPtrConst(const cstd_vector_cimg_image16* v, const cimg_image16** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getBeginSize32Const(const cstd_vector_cimg_image16* v, const cimg_image16** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getElement(cstd_vector_cimg_image16* v, intptr_t index, cimg_image16** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getElementConst(const cstd_vector_cimg_image16* v, intptr_t index, const cimg_image16** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getNextElement(cstd_vector_cimg_image16* v, const cimg_image16* element, cimg_image16** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_getNextElementConst(const cstd_vector_cimg_image16* v, const cimg_image16* element, const cimg_image16** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_insert(cstd_vector_cimg_image16* v, intptr_t position, const cimg_image16* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_insertElement(cstd_vector_cimg_image16* v, intptr_t position, const cimg_image16* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_erase(cstd_vector_cimg_image16* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_eraseElement(cstd_vector_cimg_image16* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_pushBack(cstd_vector_cimg_image16* v, const cimg_image16* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_popBack(cstd_vector_cimg_image16* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_clear(cstd_vector_cimg_image16* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_clearAndFreeMemory(cstd_vector_cimg_image16* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_append(cstd_vector_cimg_image16* v, const cstd_vector_cimg_image16* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_swap(cstd_vector_cimg_image16* v, cstd_vector_cimg_image16* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image16_new or cstd_vector_cimg_image16_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_image16_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_image16_new(cstd_vector_cimg_image16** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image16_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_image16_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_image16_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image16_newClone(cstd_vector_cimg_image16** p, const cstd_vector_cimg_image16* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_image16_new or cstd_vector_cimg_image16_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image16_delete(cstd_vector_cimg_image16** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_assign(cstd_vector_cimg_image16Shareable* s, const cstd_vector_cimg_image16Shareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_assignElements(cstd_vector_cimg_image16Shareable* s, const cimg_image16* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_assignVector(cstd_vector_cimg_image16Shareable* s, const cstd_vector_cimg_image16* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image16Shareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_construct(cstd_vector_cimg_image16Shareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image16Shareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_constructCopy(cstd_vector_cimg_image16Shareable* s, const cstd_vector_cimg_image16Shareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image16Shareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_constructEmpty(cstd_vector_cimg_image16Shareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image16Shareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_constructVector(cstd_vector_cimg_image16Shareable* s, const cstd_vector_cimg_image16* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_image16Shareable_new or cstd_vector_cimg_image16Shareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_delete(cstd_vector_cimg_image16Shareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_destruct(cstd_vector_cimg_image16Shareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_getBeginEnd(cstd_vector_cimg_image16Shareable* s, cimg_image16** begin, cimg_image16** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_getBeginEndConst(const cstd_vector_cimg_image16Shareable* s, const cimg_image16** begin, const cimg_image16** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_getBeginSize(cstd_vector_cimg_image16Shareable* s, cimg_image16** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_getBeginSizeConst(const cstd_vector_cimg_image16Shareable* s, const cimg_image16** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_getCapacity(const cstd_vector_cimg_image16Shareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_getElementSize(const cstd_vector_cimg_image16Shareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_getSize(const cstd_vector_cimg_image16Shareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image16Shareable_new or cstd_vector_cimg_image16Shareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_image16Shareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_new(cstd_vector_cimg_image16Shareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image16Shareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_image16Shareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_image16Shareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_newClone(cstd_vector_cimg_image16Shareable** p, const cstd_vector_cimg_image16Shareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_pushBack(cstd_vector_cimg_image16Shareable* s, const cimg_image16* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image16Shareable.
 *
 * The name "cstd_vector_cimg_image16Shareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_queryInterfaceByTypename(cstd_vector_cimg_image16Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image16Shareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_image16Shareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_image16Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_reserve(cstd_vector_cimg_image16Shareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_reset(cstd_vector_cimg_image16Shareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_resize(cstd_vector_cimg_image16Shareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_image16Shareable; behaves as cstd_vector_cimg_image16Shareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_image16Shareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_image16Shareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_image16Shareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_image16 in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_image16__unused__(void);

/** @} */

/* ======== vectors of cimg_image16Const: cstd_vector_cimg_image16Const and cstd_vector_cimg_image16ConstShareable ======== */

/**
 * @name cstd_vector_cimg_image16Const and cstd_vector_cimg_image16ConstShareable: vectors of cimg_image16Const
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_construct(cstd_vector_cimg_image16Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16Const_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_constructWithMtable(cstd_vector_cimg_image16Const* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16Const_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_constructEmpty(cstd_vector_cimg_image16Const* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16Const_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_constructEmptyWithMtable(cstd_vector_cimg_image16Const* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_constructUninit(cstd_vector_cimg_image16Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16Const_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_constructFill(cstd_vector_cimg_image16Const* v, intptr_t count, const cimg_image16Const* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16Const_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_constructFromBlock(cstd_vector_cimg_image16Const* v, const cimg_image16Const* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image16Const_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_constructCopy(cstd_vector_cimg_image16Const* v, const cstd_vector_cimg_image16Const* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_assign(cstd_vector_cimg_image16Const* v, const cstd_vector_cimg_image16Const* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_assignElements(cstd_vector_cimg_image16Const* v, const cimg_image16Const* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_destruct(cstd_vector_cimg_image16Const* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_resize(cstd_vector_cimg_image16Const* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_resizeUninit(cstd_vector_cimg_image16Const* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_resizeFill(cstd_vector_cimg_image16Const* v, intptr_t count, const cimg_image16Const* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_reserve(cstd_vector_cimg_image16Const* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_image16Const_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getSize(const cstd_vector_cimg_image16Const* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getSizeIntPtr(const cstd_vector_cimg_image16Const* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getSize32(const cstd_vector_cimg_image16Const* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getCapacity(const cstd_vector_cimg_image16Const* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getElementSize(const cstd_vector_cimg_image16Const* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginEnd(cstd_vector_cimg_image16Const* v, cimg_image16Const** begin, cimg_image16Const** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginEndConst(const cstd_vector_cimg_image16Const* v, const cimg_image16Const** begin, const cimg_image16Const** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBegin(cstd_vector_cimg_image16Const* v, cimg_image16Const** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginConst(const cstd_vector_cimg_image16Const* v, const cimg_image16Const** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image16Const_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginSize(cstd_vector_cimg_image16Const* v, cimg_image16Const** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginSizeIntPtr(cstd_vector_cimg_image16Const* v, cimg_image16Const** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginSize32(cstd_vector_cimg_image16Const* v, cimg_image16Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image16Const_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginSizeConst(const cstd_vector_cimg_image16Const* v, const cimg_image16Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginSizeIntPtrConst(const cstd_vector_cimg_image16Const* v, const cimg_image16Const** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getBeginSize32Const(const cstd_vector_cimg_image16Const* v, const cimg_image16Const** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getElement(cstd_vector_cimg_image16Const* v, intptr_t index, cimg_image16Const** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getElementConst(const cstd_vector_cimg_image16Const* v, intptr_t index, const cimg_image16Const** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getNextElement(cstd_vector_cimg_image16Const* v, const cimg_image16Const* element, cimg_image16Const** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_getNextElementConst(const cstd_vector_cimg_image16Const* v, const cimg_image16Const* element, const cimg_image16Const** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_insert(cstd_vector_cimg_image16Const* v, intptr_t position, const cimg_image16Const* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_insertElement(cstd_vector_cimg_image16Const* v, intptr_t position, const cimg_image16Const* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_erase(cstd_vector_cimg_image16Const* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_eraseElement(cstd_vector_cimg_image16Const* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_pushBack(cstd_vector_cimg_image16Const* v, const cimg_image16Const* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_popBack(cstd_vector_cimg_image16Const* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_clear(cstd_vector_cimg_image16Const* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_clearAndFreeMemory(cstd_vector_cimg_image16Const* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_append(cstd_vector_cimg_image16Const* v, const cstd_vector_cimg_image16Const* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_swap(cstd_vector_cimg_image16Const* v, cstd_vector_cimg_image16Const* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image16Const_new or cstd_vector_cimg_image16Const_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_image16Const_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_image16Const_new(cstd_vector_cimg_image16Const** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image16Const_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_image16Const_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_image16Const_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image16Const_newClone(cstd_vector_cimg_image16Const** p, const cstd_vector_cimg_image16Const* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_image16Const_new or cstd_vector_cimg_image16Const_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image16Const_delete(cstd_vector_cimg_image16Const** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_assign(cstd_vector_cimg_image16ConstShareable* s, const cstd_vector_cimg_image16ConstShareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_assignElements(cstd_vector_cimg_image16ConstShareable* s, const cimg_image16Const* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_assignVector(cstd_vector_cimg_image16ConstShareable* s, const cstd_vector_cimg_image16Const* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image16ConstShareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_construct(cstd_vector_cimg_image16ConstShareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image16ConstShareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_constructCopy(cstd_vector_cimg_image16ConstShareable* s, const cstd_vector_cimg_image16ConstShareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image16ConstShareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_constructEmpty(cstd_vector_cimg_image16ConstShareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image16ConstShareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_constructVector(cstd_vector_cimg_image16ConstShareable* s, const cstd_vector_cimg_image16Const* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_image16ConstShareable_new or cstd_vector_cimg_image16ConstShareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_delete(cstd_vector_cimg_image16ConstShareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_destruct(cstd_vector_cimg_image16ConstShareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_getBeginEnd(cstd_vector_cimg_image16ConstShareable* s, cimg_image16Const** begin, cimg_image16Const** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_getBeginEndConst(const cstd_vector_cimg_image16ConstShareable* s, const cimg_image16Const** begin, const cimg_image16Const** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_getBeginSize(cstd_vector_cimg_image16ConstShareable* s, cimg_image16Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_getBeginSizeConst(const cstd_vector_cimg_image16ConstShareable* s, const cimg_image16Const** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_getCapacity(const cstd_vector_cimg_image16ConstShareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_getElementSize(const cstd_vector_cimg_image16ConstShareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_getSize(const cstd_vector_cimg_image16ConstShareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image16ConstShareable_new or cstd_vector_cimg_image16ConstShareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_image16ConstShareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_new(cstd_vector_cimg_image16ConstShareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image16ConstShareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_image16ConstShareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_image16ConstShareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_newClone(cstd_vector_cimg_image16ConstShareable** p, const cstd_vector_cimg_image16ConstShareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_pushBack(cstd_vector_cimg_image16ConstShareable* s, const cimg_image16Const* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image16ConstShareable.
 *
 * The name "cstd_vector_cimg_image16ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_queryInterfaceByTypename(cstd_vector_cimg_image16ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image16ConstShareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_image16ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_image16ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_reserve(cstd_vector_cimg_image16ConstShareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_reset(cstd_vector_cimg_image16ConstShareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_resize(cstd_vector_cimg_image16ConstShareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_image16ConstShareable; behaves as cstd_vector_cimg_image16ConstShareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_image16ConstShareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_image16ConstShareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_image16ConstShareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_image16Const in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_image16Const__unused__(void);

/** @} */

/* ======== vectors of cimg_image32: cstd_vector_cimg_image32 and cstd_vector_cimg_image32Shareable ======== */

/**
 * @name cstd_vector_cimg_image32 and cstd_vector_cimg_image32Shareable: vectors of cimg_image32
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_construct(cstd_vector_cimg_image32* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_constructWithMtable(cstd_vector_cimg_image32* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_constructEmpty(cstd_vector_cimg_image32* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_constructEmptyWithMtable(cstd_vector_cimg_image32* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_constructUninit(cstd_vector_cimg_image32* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_constructFill(cstd_vector_cimg_image32* v, intptr_t count, const cimg_image32* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_constructFromBlock(cstd_vector_cimg_image32* v, const cimg_image32* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_constructCopy(cstd_vector_cimg_image32* v, const cstd_vector_cimg_image32* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_assign(cstd_vector_cimg_image32* v, const cstd_vector_cimg_image32* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_assignElements(cstd_vector_cimg_image32* v, const cimg_image32* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_destruct(cstd_vector_cimg_image32* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_resize(cstd_vector_cimg_image32* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_resizeUninit(cstd_vector_cimg_image32* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_resizeFill(cstd_vector_cimg_image32* v, intptr_t count, const cimg_image32* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_reserve(cstd_vector_cimg_image32* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_image32_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getSize(const cstd_vector_cimg_image32* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getSizeIntPtr(const cstd_vector_cimg_image32* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getSize32(const cstd_vector_cimg_image32* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getCapacity(const cstd_vector_cimg_image32* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getElementSize(const cstd_vector_cimg_image32* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginEnd(cstd_vector_cimg_image32* v, cimg_image32** begin, cimg_image32** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginEndConst(const cstd_vector_cimg_image32* v, const cimg_image32** begin, const cimg_image32** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBegin(cstd_vector_cimg_image32* v, cimg_image32** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginConst(const cstd_vector_cimg_image32* v, const cimg_image32** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image32_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginSize(cstd_vector_cimg_image32* v, cimg_image32** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginSizeIntPtr(cstd_vector_cimg_image32* v, cimg_image32** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginSize32(cstd_vector_cimg_image32* v, cimg_image32** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image32_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginSizeConst(const cstd_vector_cimg_image32* v, const cimg_image32** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginSizeIntPtrConst(const cstd_vector_cimg_image32* v, const cimg_image32** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getBeginSize32Const(const cstd_vector_cimg_image32* v, const cimg_image32** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getElement(cstd_vector_cimg_image32* v, intptr_t index, cimg_image32** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getElementConst(const cstd_vector_cimg_image32* v, intptr_t index, const cimg_image32** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getNextElement(cstd_vector_cimg_image32* v, const cimg_image32* element, cimg_image32** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_getNextElementConst(const cstd_vector_cimg_image32* v, const cimg_image32* element, const cimg_image32** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_insert(cstd_vector_cimg_image32* v, intptr_t position, const cimg_image32* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_insertElement(cstd_vector_cimg_image32* v, intptr_t position, const cimg_image32* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_erase(cstd_vector_cimg_image32* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_eraseElement(cstd_vector_cimg_image32* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_pushBack(cstd_vector_cimg_image32* v, const cimg_image32* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_popBack(cstd_vector_cimg_image32* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_clear(cstd_vector_cimg_image32* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_clearAndFreeMemory(cstd_vector_cimg_image32* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_append(cstd_vector_cimg_image32* v, const cstd_vector_cimg_image32* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_swap(cstd_vector_cimg_image32* v, cstd_vector_cimg_image32* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image32_new or cstd_vector_cimg_image32_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_image32_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_image32_new(cstd_vector_cimg_image32** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image32_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_image32_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_image32_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image32_newClone(cstd_vector_cimg_image32** p, const cstd_vector_cimg_image32* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_image32_new or cstd_vector_cimg_image32_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image32_delete(cstd_vector_cimg_image32** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_assign(cstd_vector_cimg_image32Shareable* s, const cstd_vector_cimg_image32Shareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_assignElements(cstd_vector_cimg_image32Shareable* s, const cimg_image32* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_assignVector(cstd_vector_cimg_image32Shareable* s, const cstd_vector_cimg_image32* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image32Shareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_construct(cstd_vector_cimg_image32Shareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image32Shareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_constructCopy(cstd_vector_cimg_image32Shareable* s, const cstd_vector_cimg_image32Shareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image32Shareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_constructEmpty(cstd_vector_cimg_image32Shareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image32Shareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_constructVector(cstd_vector_cimg_image32Shareable* s, const cstd_vector_cimg_image32* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_image32Shareable_new or cstd_vector_cimg_image32Shareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_delete(cstd_vector_cimg_image32Shareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_destruct(cstd_vector_cimg_image32Shareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_getBeginEnd(cstd_vector_cimg_image32Shareable* s, cimg_image32** begin, cimg_image32** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_getBeginEndConst(const cstd_vector_cimg_image32Shareable* s, const cimg_image32** begin, const cimg_image32** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_getBeginSize(cstd_vector_cimg_image32Shareable* s, cimg_image32** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_getBeginSizeConst(const cstd_vector_cimg_image32Shareable* s, const cimg_image32** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_getCapacity(const cstd_vector_cimg_image32Shareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_getElementSize(const cstd_vector_cimg_image32Shareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_getSize(const cstd_vector_cimg_image32Shareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image32Shareable_new or cstd_vector_cimg_image32Shareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_image32Shareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_new(cstd_vector_cimg_image32Shareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image32Shareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_image32Shareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_image32Shareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_newClone(cstd_vector_cimg_image32Shareable** p, const cstd_vector_cimg_image32Shareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_pushBack(cstd_vector_cimg_image32Shareable* s, const cimg_image32* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image32Shareable.
 *
 * The name "cstd_vector_cimg_image32Shareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_queryInterfaceByTypename(cstd_vector_cimg_image32Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image32Shareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_image32Shareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_image32Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_reserve(cstd_vector_cimg_image32Shareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_reset(cstd_vector_cimg_image32Shareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_resize(cstd_vector_cimg_image32Shareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_image32Shareable; behaves as cstd_vector_cimg_image32Shareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_image32Shareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_image32Shareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_image32Shareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_image32 in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_image32__unused__(void);

/** @} */

/* ======== vectors of cimg_image32Const: cstd_vector_cimg_image32Const and cstd_vector_cimg_image32ConstShareable ======== */

/**
 * @name cstd_vector_cimg_image32Const and cstd_vector_cimg_image32ConstShareable: vectors of cimg_image32Const
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_construct(cstd_vector_cimg_image32Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32Const_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_constructWithMtable(cstd_vector_cimg_image32Const* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32Const_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_constructEmpty(cstd_vector_cimg_image32Const* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32Const_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_constructEmptyWithMtable(cstd_vector_cimg_image32Const* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_constructUninit(cstd_vector_cimg_image32Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32Const_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_constructFill(cstd_vector_cimg_image32Const* v, intptr_t count, const cimg_image32Const* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32Const_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_constructFromBlock(cstd_vector_cimg_image32Const* v, const cimg_image32Const* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_image32Const_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_constructCopy(cstd_vector_cimg_image32Const* v, const cstd_vector_cimg_image32Const* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_assign(cstd_vector_cimg_image32Const* v, const cstd_vector_cimg_image32Const* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_assignElements(cstd_vector_cimg_image32Const* v, const cimg_image32Const* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_destruct(cstd_vector_cimg_image32Const* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_resize(cstd_vector_cimg_image32Const* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_resizeUninit(cstd_vector_cimg_image32Const* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_resizeFill(cstd_vector_cimg_image32Const* v, intptr_t count, const cimg_image32Const* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_reserve(cstd_vector_cimg_image32Const* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_image32Const_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getSize(const cstd_vector_cimg_image32Const* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getSizeIntPtr(const cstd_vector_cimg_image32Const* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getSize32(const cstd_vector_cimg_image32Const* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getCapacity(const cstd_vector_cimg_image32Const* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getElementSize(const cstd_vector_cimg_image32Const* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginEnd(cstd_vector_cimg_image32Const* v, cimg_image32Const** begin, cimg_image32Const** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginEndConst(const cstd_vector_cimg_image32Const* v, const cimg_image32Const** begin, const cimg_image32Const** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBegin(cstd_vector_cimg_image32Const* v, cimg_image32Const** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginConst(const cstd_vector_cimg_image32Const* v, const cimg_image32Const** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image32Const_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginSize(cstd_vector_cimg_image32Const* v, cimg_image32Const** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginSizeIntPtr(cstd_vector_cimg_image32Const* v, cimg_image32Const** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginSize32(cstd_vector_cimg_image32Const* v, cimg_image32Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_image32Const_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginSizeConst(const cstd_vector_cimg_image32Const* v, const cimg_image32Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginSizeIntPtrConst(const cstd_vector_cimg_image32Const* v, const cimg_image32Const** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getBeginSize32Const(const cstd_vector_cimg_image32Const* v, const cimg_image32Const** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getElement(cstd_vector_cimg_image32Const* v, intptr_t index, cimg_image32Const** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getElementConst(const cstd_vector_cimg_image32Const* v, intptr_t index, const cimg_image32Const** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getNextElement(cstd_vector_cimg_image32Const* v, const cimg_image32Const* element, cimg_image32Const** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_getNextElementConst(const cstd_vector_cimg_image32Const* v, const cimg_image32Const* element, const cimg_image32Const** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_insert(cstd_vector_cimg_image32Const* v, intptr_t position, const cimg_image32Const* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_insertElement(cstd_vector_cimg_image32Const* v, intptr_t position, const cimg_image32Const* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_erase(cstd_vector_cimg_image32Const* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_eraseElement(cstd_vector_cimg_image32Const* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_pushBack(cstd_vector_cimg_image32Const* v, const cimg_image32Const* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_popBack(cstd_vector_cimg_image32Const* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_clear(cstd_vector_cimg_image32Const* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_clearAndFreeMemory(cstd_vector_cimg_image32Const* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_append(cstd_vector_cimg_image32Const* v, const cstd_vector_cimg_image32Const* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_swap(cstd_vector_cimg_image32Const* v, cstd_vector_cimg_image32Const* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image32Const_new or cstd_vector_cimg_image32Const_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_image32Const_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_image32Const_new(cstd_vector_cimg_image32Const** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image32Const_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_image32Const_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_image32Const_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image32Const_newClone(cstd_vector_cimg_image32Const** p, const cstd_vector_cimg_image32Const* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_image32Const_new or cstd_vector_cimg_image32Const_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image32Const_delete(cstd_vector_cimg_image32Const** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_assign(cstd_vector_cimg_image32ConstShareable* s, const cstd_vector_cimg_image32ConstShareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_assignElements(cstd_vector_cimg_image32ConstShareable* s, const cimg_image32Const* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_assignVector(cstd_vector_cimg_image32ConstShareable* s, const cstd_vector_cimg_image32Const* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image32ConstShareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_construct(cstd_vector_cimg_image32ConstShareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image32ConstShareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_constructCopy(cstd_vector_cimg_image32ConstShareable* s, const cstd_vector_cimg_image32ConstShareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image32ConstShareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_constructEmpty(cstd_vector_cimg_image32ConstShareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_image32ConstShareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_constructVector(cstd_vector_cimg_image32ConstShareable* s, const cstd_vector_cimg_image32Const* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_image32ConstShareable_new or cstd_vector_cimg_image32ConstShareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_delete(cstd_vector_cimg_image32ConstShareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_destruct(cstd_vector_cimg_image32ConstShareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_getBeginEnd(cstd_vector_cimg_image32ConstShareable* s, cimg_image32Const** begin, cimg_image32Const** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_getBeginEndConst(const cstd_vector_cimg_image32ConstShareable* s, const cimg_image32Const** begin, const cimg_image32Const** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_getBeginSize(cstd_vector_cimg_image32ConstShareable* s, cimg_image32Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_getBeginSizeConst(const cstd_vector_cimg_image32ConstShareable* s, const cimg_image32Const** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_getCapacity(const cstd_vector_cimg_image32ConstShareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_getElementSize(const cstd_vector_cimg_image32ConstShareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_getSize(const cstd_vector_cimg_image32ConstShareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_image32ConstShareable_new or cstd_vector_cimg_image32ConstShareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_image32ConstShareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_new(cstd_vector_cimg_image32ConstShareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_image32ConstShareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_image32ConstShareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_image32ConstShareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_newClone(cstd_vector_cimg_image32ConstShareable** p, const cstd_vector_cimg_image32ConstShareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_pushBack(cstd_vector_cimg_image32ConstShareable* s, const cimg_image32Const* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image32ConstShareable.
 *
 * The name "cstd_vector_cimg_image32ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_queryInterfaceByTypename(cstd_vector_cimg_image32ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_image32ConstShareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_image32ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_image32ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_reserve(cstd_vector_cimg_image32ConstShareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_reset(cstd_vector_cimg_image32ConstShareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_resize(cstd_vector_cimg_image32ConstShareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_image32ConstShareable; behaves as cstd_vector_cimg_image32ConstShareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_image32ConstShareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_image32ConstShareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_image32ConstShareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_image32Const in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_image32Const__unused__(void);

/** @} */

/* ======== vectors of cimg_window8: cstd_vector_cimg_window8 and cstd_vector_cimg_window8Shareable ======== */

/**
 * @name cstd_vector_cimg_window8 and cstd_vector_cimg_window8Shareable: vectors of cimg_window8
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_construct(cstd_vector_cimg_window8* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_constructWithMtable(cstd_vector_cimg_window8* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_constructEmpty(cstd_vector_cimg_window8* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_constructEmptyWithMtable(cstd_vector_cimg_window8* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_constructUninit(cstd_vector_cimg_window8* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_constructFill(cstd_vector_cimg_window8* v, intptr_t count, const cimg_window8* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_constructFromBlock(cstd_vector_cimg_window8* v, const cimg_window8* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_constructCopy(cstd_vector_cimg_window8* v, const cstd_vector_cimg_window8* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_assign(cstd_vector_cimg_window8* v, const cstd_vector_cimg_window8* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_assignElements(cstd_vector_cimg_window8* v, const cimg_window8* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_destruct(cstd_vector_cimg_window8* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_resize(cstd_vector_cimg_window8* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_resizeUninit(cstd_vector_cimg_window8* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_resizeFill(cstd_vector_cimg_window8* v, intptr_t count, const cimg_window8* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_reserve(cstd_vector_cimg_window8* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_window8_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getSize(const cstd_vector_cimg_window8* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getSizeIntPtr(const cstd_vector_cimg_window8* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getSize32(const cstd_vector_cimg_window8* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getCapacity(const cstd_vector_cimg_window8* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getElementSize(const cstd_vector_cimg_window8* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginEnd(cstd_vector_cimg_window8* v, cimg_window8** begin, cimg_window8** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginEndConst(const cstd_vector_cimg_window8* v, const cimg_window8** begin, const cimg_window8** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBegin(cstd_vector_cimg_window8* v, cimg_window8** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginConst(const cstd_vector_cimg_window8* v, const cimg_window8** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window8_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginSize(cstd_vector_cimg_window8* v, cimg_window8** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginSizeIntPtr(cstd_vector_cimg_window8* v, cimg_window8** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginSize32(cstd_vector_cimg_window8* v, cimg_window8** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window8_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginSizeConst(const cstd_vector_cimg_window8* v, const cimg_window8** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginSizeIntPtrConst(const cstd_vector_cimg_window8* v, const cimg_window8** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getBeginSize32Const(const cstd_vector_cimg_window8* v, const cimg_window8** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getElement(cstd_vector_cimg_window8* v, intptr_t index, cimg_window8** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getElementConst(const cstd_vector_cimg_window8* v, intptr_t index, const cimg_window8** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getNextElement(cstd_vector_cimg_window8* v, const cimg_window8* element, cimg_window8** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_getNextElementConst(const cstd_vector_cimg_window8* v, const cimg_window8* element, const cimg_window8** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_insert(cstd_vector_cimg_window8* v, intptr_t position, const cimg_window8* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_insertElement(cstd_vector_cimg_window8* v, intptr_t position, const cimg_window8* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_erase(cstd_vector_cimg_window8* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_eraseElement(cstd_vector_cimg_window8* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_pushBack(cstd_vector_cimg_window8* v, const cimg_window8* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_popBack(cstd_vector_cimg_window8* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_clear(cstd_vector_cimg_window8* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_clearAndFreeMemory(cstd_vector_cimg_window8* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_append(cstd_vector_cimg_window8* v, const cstd_vector_cimg_window8* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_swap(cstd_vector_cimg_window8* v, cstd_vector_cimg_window8* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window8_new or cstd_vector_cimg_window8_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_window8_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_window8_new(cstd_vector_cimg_window8** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window8_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_window8_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_window8_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window8_newClone(cstd_vector_cimg_window8** p, const cstd_vector_cimg_window8* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_window8_new or cstd_vector_cimg_window8_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window8_delete(cstd_vector_cimg_window8** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_assign(cstd_vector_cimg_window8Shareable* s, const cstd_vector_cimg_window8Shareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_assignElements(cstd_vector_cimg_window8Shareable* s, const cimg_window8* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_assignVector(cstd_vector_cimg_window8Shareable* s, const cstd_vector_cimg_window8* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window8Shareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_construct(cstd_vector_cimg_window8Shareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window8Shareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_constructCopy(cstd_vector_cimg_window8Shareable* s, const cstd_vector_cimg_window8Shareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window8Shareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_constructEmpty(cstd_vector_cimg_window8Shareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window8Shareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_constructVector(cstd_vector_cimg_window8Shareable* s, const cstd_vector_cimg_window8* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_window8Shareable_new or cstd_vector_cimg_window8Shareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_delete(cstd_vector_cimg_window8Shareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_destruct(cstd_vector_cimg_window8Shareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_getBeginEnd(cstd_vector_cimg_window8Shareable* s, cimg_window8** begin, cimg_window8** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_getBeginEndConst(const cstd_vector_cimg_window8Shareable* s, const cimg_window8** begin, const cimg_window8** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_getBeginSize(cstd_vector_cimg_window8Shareable* s, cimg_window8** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_getBeginSizeConst(const cstd_vector_cimg_window8Shareable* s, const cimg_window8** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_getCapacity(const cstd_vector_cimg_window8Shareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_getElementSize(const cstd_vector_cimg_window8Shareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_getSize(const cstd_vector_cimg_window8Shareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window8Shareable_new or cstd_vector_cimg_window8Shareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_window8Shareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_new(cstd_vector_cimg_window8Shareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window8Shareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_window8Shareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_window8Shareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_newClone(cstd_vector_cimg_window8Shareable** p, const cstd_vector_cimg_window8Shareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_pushBack(cstd_vector_cimg_window8Shareable* s, const cimg_window8* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window8Shareable.
 *
 * The name "cstd_vector_cimg_window8Shareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_queryInterfaceByTypename(cstd_vector_cimg_window8Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window8Shareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_window8Shareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_window8Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_reserve(cstd_vector_cimg_window8Shareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_reset(cstd_vector_cimg_window8Shareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_resize(cstd_vector_cimg_window8Shareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_window8Shareable; behaves as cstd_vector_cimg_window8Shareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_window8Shareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_window8Shareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_window8Shareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_window8 in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_window8__unused__(void);

/** @} */

/* ======== vectors of cimg_window8Const: cstd_vector_cimg_window8Const and cstd_vector_cimg_window8ConstShareable ======== */

/**
 * @name cstd_vector_cimg_window8Const and cstd_vector_cimg_window8ConstShareable: vectors of cimg_window8Const
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_construct(cstd_vector_cimg_window8Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8Const_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_constructWithMtable(cstd_vector_cimg_window8Const* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8Const_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_constructEmpty(cstd_vector_cimg_window8Const* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8Const_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_constructEmptyWithMtable(cstd_vector_cimg_window8Const* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_constructUninit(cstd_vector_cimg_window8Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8Const_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_constructFill(cstd_vector_cimg_window8Const* v, intptr_t count, const cimg_window8Const* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8Const_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_constructFromBlock(cstd_vector_cimg_window8Const* v, const cimg_window8Const* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window8Const_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_constructCopy(cstd_vector_cimg_window8Const* v, const cstd_vector_cimg_window8Const* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_assign(cstd_vector_cimg_window8Const* v, const cstd_vector_cimg_window8Const* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_assignElements(cstd_vector_cimg_window8Const* v, const cimg_window8Const* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_destruct(cstd_vector_cimg_window8Const* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_resize(cstd_vector_cimg_window8Const* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_resizeUninit(cstd_vector_cimg_window8Const* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_resizeFill(cstd_vector_cimg_window8Const* v, intptr_t count, const cimg_window8Const* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_reserve(cstd_vector_cimg_window8Const* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_window8Const_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getSize(const cstd_vector_cimg_window8Const* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getSizeIntPtr(const cstd_vector_cimg_window8Const* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getSize32(const cstd_vector_cimg_window8Const* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getCapacity(const cstd_vector_cimg_window8Const* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getElementSize(const cstd_vector_cimg_window8Const* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginEnd(cstd_vector_cimg_window8Const* v, cimg_window8Const** begin, cimg_window8Const** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginEndConst(const cstd_vector_cimg_window8Const* v, const cimg_window8Const** begin, const cimg_window8Const** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBegin(cstd_vector_cimg_window8Const* v, cimg_window8Const** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginConst(const cstd_vector_cimg_window8Const* v, const cimg_window8Const** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window8Const_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginSize(cstd_vector_cimg_window8Const* v, cimg_window8Const** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginSizeIntPtr(cstd_vector_cimg_window8Const* v, cimg_window8Const** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginSize32(cstd_vector_cimg_window8Const* v, cimg_window8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window8Const_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginSizeConst(const cstd_vector_cimg_window8Const* v, const cimg_window8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginSizeIntPtrConst(const cstd_vector_cimg_window8Const* v, const cimg_window8Const** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getBeginSize32Const(const cstd_vector_cimg_window8Const* v, const cimg_window8Const** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getElement(cstd_vector_cimg_window8Const* v, intptr_t index, cimg_window8Const** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getElementConst(const cstd_vector_cimg_window8Const* v, intptr_t index, const cimg_window8Const** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getNextElement(cstd_vector_cimg_window8Const* v, const cimg_window8Const* element, cimg_window8Const** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_getNextElementConst(const cstd_vector_cimg_window8Const* v, const cimg_window8Const* element, const cimg_window8Const** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_insert(cstd_vector_cimg_window8Const* v, intptr_t position, const cimg_window8Const* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_insertElement(cstd_vector_cimg_window8Const* v, intptr_t position, const cimg_window8Const* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_erase(cstd_vector_cimg_window8Const* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_eraseElement(cstd_vector_cimg_window8Const* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_pushBack(cstd_vector_cimg_window8Const* v, const cimg_window8Const* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_popBack(cstd_vector_cimg_window8Const* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_clear(cstd_vector_cimg_window8Const* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_clearAndFreeMemory(cstd_vector_cimg_window8Const* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_append(cstd_vector_cimg_window8Const* v, const cstd_vector_cimg_window8Const* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_swap(cstd_vector_cimg_window8Const* v, cstd_vector_cimg_window8Const* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window8Const_new or cstd_vector_cimg_window8Const_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_window8Const_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_window8Const_new(cstd_vector_cimg_window8Const** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window8Const_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_window8Const_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_window8Const_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window8Const_newClone(cstd_vector_cimg_window8Const** p, const cstd_vector_cimg_window8Const* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_window8Const_new or cstd_vector_cimg_window8Const_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window8Const_delete(cstd_vector_cimg_window8Const** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_assign(cstd_vector_cimg_window8ConstShareable* s, const cstd_vector_cimg_window8ConstShareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_assignElements(cstd_vector_cimg_window8ConstShareable* s, const cimg_window8Const* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_assignVector(cstd_vector_cimg_window8ConstShareable* s, const cstd_vector_cimg_window8Const* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window8ConstShareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_construct(cstd_vector_cimg_window8ConstShareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window8ConstShareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_constructCopy(cstd_vector_cimg_window8ConstShareable* s, const cstd_vector_cimg_window8ConstShareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window8ConstShareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_constructEmpty(cstd_vector_cimg_window8ConstShareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window8ConstShareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_constructVector(cstd_vector_cimg_window8ConstShareable* s, const cstd_vector_cimg_window8Const* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_window8ConstShareable_new or cstd_vector_cimg_window8ConstShareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_delete(cstd_vector_cimg_window8ConstShareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_destruct(cstd_vector_cimg_window8ConstShareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_getBeginEnd(cstd_vector_cimg_window8ConstShareable* s, cimg_window8Const** begin, cimg_window8Const** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_getBeginEndConst(const cstd_vector_cimg_window8ConstShareable* s, const cimg_window8Const** begin, const cimg_window8Const** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_getBeginSize(cstd_vector_cimg_window8ConstShareable* s, cimg_window8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_getBeginSizeConst(const cstd_vector_cimg_window8ConstShareable* s, const cimg_window8Const** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_getCapacity(const cstd_vector_cimg_window8ConstShareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_getElementSize(const cstd_vector_cimg_window8ConstShareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_getSize(const cstd_vector_cimg_window8ConstShareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window8ConstShareable_new or cstd_vector_cimg_window8ConstShareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_window8ConstShareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_new(cstd_vector_cimg_window8ConstShareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window8ConstShareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_window8ConstShareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_window8ConstShareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_newClone(cstd_vector_cimg_window8ConstShareable** p, const cstd_vector_cimg_window8ConstShareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_pushBack(cstd_vector_cimg_window8ConstShareable* s, const cimg_window8Const* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window8ConstShareable.
 *
 * The name "cstd_vector_cimg_window8ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_queryInterfaceByTypename(cstd_vector_cimg_window8ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window8ConstShareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_window8ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_window8ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_reserve(cstd_vector_cimg_window8ConstShareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_reset(cstd_vector_cimg_window8ConstShareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_resize(cstd_vector_cimg_window8ConstShareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_window8ConstShareable; behaves as cstd_vector_cimg_window8ConstShareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_window8ConstShareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_window8ConstShareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_window8ConstShareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_window8Const in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_window8Const__unused__(void);

/** @} */

/* ======== vectors of cimg_window16: cstd_vector_cimg_window16 and cstd_vector_cimg_window16Shareable ======== */

/**
 * @name cstd_vector_cimg_window16 and cstd_vector_cimg_window16Shareable: vectors of cimg_window16
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_construct(cstd_vector_cimg_window16* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_constructWithMtable(cstd_vector_cimg_window16* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_constructEmpty(cstd_vector_cimg_window16* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_constructEmptyWithMtable(cstd_vector_cimg_window16* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_constructUninit(cstd_vector_cimg_window16* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_constructFill(cstd_vector_cimg_window16* v, intptr_t count, const cimg_window16* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_constructFromBlock(cstd_vector_cimg_window16* v, const cimg_window16* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_constructCopy(cstd_vector_cimg_window16* v, const cstd_vector_cimg_window16* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_assign(cstd_vector_cimg_window16* v, const cstd_vector_cimg_window16* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_assignElements(cstd_vector_cimg_window16* v, const cimg_window16* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_destruct(cstd_vector_cimg_window16* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_resize(cstd_vector_cimg_window16* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_resizeUninit(cstd_vector_cimg_window16* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_resizeFill(cstd_vector_cimg_window16* v, intptr_t count, const cimg_window16* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_reserve(cstd_vector_cimg_window16* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_window16_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getSize(const cstd_vector_cimg_window16* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getSizeIntPtr(const cstd_vector_cimg_window16* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getSize32(const cstd_vector_cimg_window16* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getCapacity(const cstd_vector_cimg_window16* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getElementSize(const cstd_vector_cimg_window16* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginEnd(cstd_vector_cimg_window16* v, cimg_window16** begin, cimg_window16** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginEndConst(const cstd_vector_cimg_window16* v, const cimg_window16** begin, const cimg_window16** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBegin(cstd_vector_cimg_window16* v, cimg_window16** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginConst(const cstd_vector_cimg_window16* v, const cimg_window16** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window16_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginSize(cstd_vector_cimg_window16* v, cimg_window16** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginSizeIntPtr(cstd_vector_cimg_window16* v, cimg_window16** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginSize32(cstd_vector_cimg_window16* v, cimg_window16** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window16_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginSizeConst(const cstd_vector_cimg_window16* v, const cimg_window16** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginSizeIntPtrConst(const cstd_vector_cimg_window16* v, const cimg_window16** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getBeginSize32Const(const cstd_vector_cimg_window16* v, const cimg_window16** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getElement(cstd_vector_cimg_window16* v, intptr_t index, cimg_window16** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getElementConst(const cstd_vector_cimg_window16* v, intptr_t index, const cimg_window16** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getNextElement(cstd_vector_cimg_window16* v, const cimg_window16* element, cimg_window16** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_getNextElementConst(const cstd_vector_cimg_window16* v, const cimg_window16* element, const cimg_window16** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_insert(cstd_vector_cimg_window16* v, intptr_t position, const cimg_window16* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_insertElement(cstd_vector_cimg_window16* v, intptr_t position, const cimg_window16* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_erase(cstd_vector_cimg_window16* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_eraseElement(cstd_vector_cimg_window16* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_pushBack(cstd_vector_cimg_window16* v, const cimg_window16* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_popBack(cstd_vector_cimg_window16* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_clear(cstd_vector_cimg_window16* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_clearAndFreeMemory(cstd_vector_cimg_window16* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_append(cstd_vector_cimg_window16* v, const cstd_vector_cimg_window16* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_swap(cstd_vector_cimg_window16* v, cstd_vector_cimg_window16* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window16_new or cstd_vector_cimg_window16_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_window16_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_window16_new(cstd_vector_cimg_window16** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window16_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_window16_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_window16_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window16_newClone(cstd_vector_cimg_window16** p, const cstd_vector_cimg_window16* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_window16_new or cstd_vector_cimg_window16_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window16_delete(cstd_vector_cimg_window16** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_assign(cstd_vector_cimg_window16Shareable* s, const cstd_vector_cimg_window16Shareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_assignElements(cstd_vector_cimg_window16Shareable* s, const cimg_window16* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_assignVector(cstd_vector_cimg_window16Shareable* s, const cstd_vector_cimg_window16* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window16Shareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_construct(cstd_vector_cimg_window16Shareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window16Shareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_constructCopy(cstd_vector_cimg_window16Shareable* s, const cstd_vector_cimg_window16Shareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window16Shareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_constructEmpty(cstd_vector_cimg_window16Shareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window16Shareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_constructVector(cstd_vector_cimg_window16Shareable* s, const cstd_vector_cimg_window16* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_window16Shareable_new or cstd_vector_cimg_window16Shareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_delete(cstd_vector_cimg_window16Shareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_destruct(cstd_vector_cimg_window16Shareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_getBeginEnd(cstd_vector_cimg_window16Shareable* s, cimg_window16** begin, cimg_window16** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_getBeginEndConst(const cstd_vector_cimg_window16Shareable* s, const cimg_window16** begin, const cimg_window16** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_getBeginSize(cstd_vector_cimg_window16Shareable* s, cimg_window16** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_getBeginSizeConst(const cstd_vector_cimg_window16Shareable* s, const cimg_window16** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_getCapacity(const cstd_vector_cimg_window16Shareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_getElementSize(const cstd_vector_cimg_window16Shareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_getSize(const cstd_vector_cimg_window16Shareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window16Shareable_new or cstd_vector_cimg_window16Shareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_window16Shareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_new(cstd_vector_cimg_window16Shareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window16Shareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_window16Shareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_window16Shareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_newClone(cstd_vector_cimg_window16Shareable** p, const cstd_vector_cimg_window16Shareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_pushBack(cstd_vector_cimg_window16Shareable* s, const cimg_window16* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window16Shareable.
 *
 * The name "cstd_vector_cimg_window16Shareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_queryInterfaceByTypename(cstd_vector_cimg_window16Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window16Shareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_window16Shareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_window16Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_reserve(cstd_vector_cimg_window16Shareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_reset(cstd_vector_cimg_window16Shareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_resize(cstd_vector_cimg_window16Shareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_window16Shareable; behaves as cstd_vector_cimg_window16Shareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_window16Shareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_window16Shareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_window16Shareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_window16 in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_window16__unused__(void);

/** @} */

/* ======== vectors of cimg_window16Const: cstd_vector_cimg_window16Const and cstd_vector_cimg_window16ConstShareable ======== */

/**
 * @name cstd_vector_cimg_window16Const and cstd_vector_cimg_window16ConstShareable: vectors of cimg_window16Const
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_construct(cstd_vector_cimg_window16Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16Const_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_constructWithMtable(cstd_vector_cimg_window16Const* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16Const_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_constructEmpty(cstd_vector_cimg_window16Const* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16Const_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_constructEmptyWithMtable(cstd_vector_cimg_window16Const* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_constructUninit(cstd_vector_cimg_window16Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16Const_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_constructFill(cstd_vector_cimg_window16Const* v, intptr_t count, const cimg_window16Const* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16Const_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_constructFromBlock(cstd_vector_cimg_window16Const* v, const cimg_window16Const* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window16Const_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_constructCopy(cstd_vector_cimg_window16Const* v, const cstd_vector_cimg_window16Const* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_assign(cstd_vector_cimg_window16Const* v, const cstd_vector_cimg_window16Const* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_assignElements(cstd_vector_cimg_window16Const* v, const cimg_window16Const* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_destruct(cstd_vector_cimg_window16Const* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_resize(cstd_vector_cimg_window16Const* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_resizeUninit(cstd_vector_cimg_window16Const* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_resizeFill(cstd_vector_cimg_window16Const* v, intptr_t count, const cimg_window16Const* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_reserve(cstd_vector_cimg_window16Const* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_window16Const_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getSize(const cstd_vector_cimg_window16Const* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getSizeIntPtr(const cstd_vector_cimg_window16Const* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getSize32(const cstd_vector_cimg_window16Const* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getCapacity(const cstd_vector_cimg_window16Const* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getElementSize(const cstd_vector_cimg_window16Const* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginEnd(cstd_vector_cimg_window16Const* v, cimg_window16Const** begin, cimg_window16Const** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginEndConst(const cstd_vector_cimg_window16Const* v, const cimg_window16Const** begin, const cimg_window16Const** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBegin(cstd_vector_cimg_window16Const* v, cimg_window16Const** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginConst(const cstd_vector_cimg_window16Const* v, const cimg_window16Const** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window16Const_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginSize(cstd_vector_cimg_window16Const* v, cimg_window16Const** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginSizeIntPtr(cstd_vector_cimg_window16Const* v, cimg_window16Const** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginSize32(cstd_vector_cimg_window16Const* v, cimg_window16Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window16Const_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginSizeConst(const cstd_vector_cimg_window16Const* v, const cimg_window16Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginSizeIntPtrConst(const cstd_vector_cimg_window16Const* v, const cimg_window16Const** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getBeginSize32Const(const cstd_vector_cimg_window16Const* v, const cimg_window16Const** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getElement(cstd_vector_cimg_window16Const* v, intptr_t index, cimg_window16Const** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getElementConst(const cstd_vector_cimg_window16Const* v, intptr_t index, const cimg_window16Const** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getNextElement(cstd_vector_cimg_window16Const* v, const cimg_window16Const* element, cimg_window16Const** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_getNextElementConst(const cstd_vector_cimg_window16Const* v, const cimg_window16Const* element, const cimg_window16Const** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_insert(cstd_vector_cimg_window16Const* v, intptr_t position, const cimg_window16Const* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_insertElement(cstd_vector_cimg_window16Const* v, intptr_t position, const cimg_window16Const* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_erase(cstd_vector_cimg_window16Const* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_eraseElement(cstd_vector_cimg_window16Const* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_pushBack(cstd_vector_cimg_window16Const* v, const cimg_window16Const* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_popBack(cstd_vector_cimg_window16Const* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_clear(cstd_vector_cimg_window16Const* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_clearAndFreeMemory(cstd_vector_cimg_window16Const* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_append(cstd_vector_cimg_window16Const* v, const cstd_vector_cimg_window16Const* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_swap(cstd_vector_cimg_window16Const* v, cstd_vector_cimg_window16Const* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window16Const_new or cstd_vector_cimg_window16Const_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_window16Const_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_window16Const_new(cstd_vector_cimg_window16Const** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window16Const_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_window16Const_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_window16Const_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window16Const_newClone(cstd_vector_cimg_window16Const** p, const cstd_vector_cimg_window16Const* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_window16Const_new or cstd_vector_cimg_window16Const_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window16Const_delete(cstd_vector_cimg_window16Const** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_assign(cstd_vector_cimg_window16ConstShareable* s, const cstd_vector_cimg_window16ConstShareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_assignElements(cstd_vector_cimg_window16ConstShareable* s, const cimg_window16Const* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_assignVector(cstd_vector_cimg_window16ConstShareable* s, const cstd_vector_cimg_window16Const* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window16ConstShareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_construct(cstd_vector_cimg_window16ConstShareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window16ConstShareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_constructCopy(cstd_vector_cimg_window16ConstShareable* s, const cstd_vector_cimg_window16ConstShareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window16ConstShareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_constructEmpty(cstd_vector_cimg_window16ConstShareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window16ConstShareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_constructVector(cstd_vector_cimg_window16ConstShareable* s, const cstd_vector_cimg_window16Const* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_window16ConstShareable_new or cstd_vector_cimg_window16ConstShareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_delete(cstd_vector_cimg_window16ConstShareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_destruct(cstd_vector_cimg_window16ConstShareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_getBeginEnd(cstd_vector_cimg_window16ConstShareable* s, cimg_window16Const** begin, cimg_window16Const** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_getBeginEndConst(const cstd_vector_cimg_window16ConstShareable* s, const cimg_window16Const** begin, const cimg_window16Const** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_getBeginSize(cstd_vector_cimg_window16ConstShareable* s, cimg_window16Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_getBeginSizeConst(const cstd_vector_cimg_window16ConstShareable* s, const cimg_window16Const** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_getCapacity(const cstd_vector_cimg_window16ConstShareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_getElementSize(const cstd_vector_cimg_window16ConstShareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_getSize(const cstd_vector_cimg_window16ConstShareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window16ConstShareable_new or cstd_vector_cimg_window16ConstShareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_window16ConstShareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_new(cstd_vector_cimg_window16ConstShareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window16ConstShareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_window16ConstShareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_window16ConstShareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_newClone(cstd_vector_cimg_window16ConstShareable** p, const cstd_vector_cimg_window16ConstShareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_pushBack(cstd_vector_cimg_window16ConstShareable* s, const cimg_window16Const* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window16ConstShareable.
 *
 * The name "cstd_vector_cimg_window16ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_queryInterfaceByTypename(cstd_vector_cimg_window16ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window16ConstShareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_window16ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_window16ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_reserve(cstd_vector_cimg_window16ConstShareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_reset(cstd_vector_cimg_window16ConstShareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_resize(cstd_vector_cimg_window16ConstShareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_window16ConstShareable; behaves as cstd_vector_cimg_window16ConstShareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_window16ConstShareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_window16ConstShareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_window16ConstShareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_window16Const in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_window16Const__unused__(void);

/** @} */

/* ======== vectors of cimg_window32: cstd_vector_cimg_window32 and cstd_vector_cimg_window32Shareable ======== */

/**
 * @name cstd_vector_cimg_window32 and cstd_vector_cimg_window32Shareable: vectors of cimg_window32
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_construct(cstd_vector_cimg_window32* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_constructWithMtable(cstd_vector_cimg_window32* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_constructEmpty(cstd_vector_cimg_window32* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_constructEmptyWithMtable(cstd_vector_cimg_window32* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_constructUninit(cstd_vector_cimg_window32* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_constructFill(cstd_vector_cimg_window32* v, intptr_t count, const cimg_window32* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_constructFromBlock(cstd_vector_cimg_window32* v, const cimg_window32* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_constructCopy(cstd_vector_cimg_window32* v, const cstd_vector_cimg_window32* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_assign(cstd_vector_cimg_window32* v, const cstd_vector_cimg_window32* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_assignElements(cstd_vector_cimg_window32* v, const cimg_window32* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_destruct(cstd_vector_cimg_window32* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_resize(cstd_vector_cimg_window32* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_resizeUninit(cstd_vector_cimg_window32* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_resizeFill(cstd_vector_cimg_window32* v, intptr_t count, const cimg_window32* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_reserve(cstd_vector_cimg_window32* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_window32_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getSize(const cstd_vector_cimg_window32* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getSizeIntPtr(const cstd_vector_cimg_window32* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getSize32(const cstd_vector_cimg_window32* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getCapacity(const cstd_vector_cimg_window32* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getElementSize(const cstd_vector_cimg_window32* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginEnd(cstd_vector_cimg_window32* v, cimg_window32** begin, cimg_window32** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginEndConst(const cstd_vector_cimg_window32* v, const cimg_window32** begin, const cimg_window32** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBegin(cstd_vector_cimg_window32* v, cimg_window32** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginConst(const cstd_vector_cimg_window32* v, const cimg_window32** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window32_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginSize(cstd_vector_cimg_window32* v, cimg_window32** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginSizeIntPtr(cstd_vector_cimg_window32* v, cimg_window32** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginSize32(cstd_vector_cimg_window32* v, cimg_window32** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window32_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginSizeConst(const cstd_vector_cimg_window32* v, const cimg_window32** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginSizeIntPtrConst(const cstd_vector_cimg_window32* v, const cimg_window32** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getBeginSize32Const(const cstd_vector_cimg_window32* v, const cimg_window32** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getElement(cstd_vector_cimg_window32* v, intptr_t index, cimg_window32** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getElementConst(const cstd_vector_cimg_window32* v, intptr_t index, const cimg_window32** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getNextElement(cstd_vector_cimg_window32* v, const cimg_window32* element, cimg_window32** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_getNextElementConst(const cstd_vector_cimg_window32* v, const cimg_window32* element, const cimg_window32** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_insert(cstd_vector_cimg_window32* v, intptr_t position, const cimg_window32* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_insertElement(cstd_vector_cimg_window32* v, intptr_t position, const cimg_window32* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_erase(cstd_vector_cimg_window32* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_eraseElement(cstd_vector_cimg_window32* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_pushBack(cstd_vector_cimg_window32* v, const cimg_window32* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_popBack(cstd_vector_cimg_window32* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_clear(cstd_vector_cimg_window32* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_clearAndFreeMemory(cstd_vector_cimg_window32* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_append(cstd_vector_cimg_window32* v, const cstd_vector_cimg_window32* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_swap(cstd_vector_cimg_window32* v, cstd_vector_cimg_window32* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window32_new or cstd_vector_cimg_window32_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_window32_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_window32_new(cstd_vector_cimg_window32** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window32_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_window32_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_window32_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window32_newClone(cstd_vector_cimg_window32** p, const cstd_vector_cimg_window32* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_window32_new or cstd_vector_cimg_window32_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window32_delete(cstd_vector_cimg_window32** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_assign(cstd_vector_cimg_window32Shareable* s, const cstd_vector_cimg_window32Shareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_assignElements(cstd_vector_cimg_window32Shareable* s, const cimg_window32* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_assignVector(cstd_vector_cimg_window32Shareable* s, const cstd_vector_cimg_window32* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window32Shareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_construct(cstd_vector_cimg_window32Shareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window32Shareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_constructCopy(cstd_vector_cimg_window32Shareable* s, const cstd_vector_cimg_window32Shareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window32Shareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_constructEmpty(cstd_vector_cimg_window32Shareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window32Shareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_constructVector(cstd_vector_cimg_window32Shareable* s, const cstd_vector_cimg_window32* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_window32Shareable_new or cstd_vector_cimg_window32Shareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_delete(cstd_vector_cimg_window32Shareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_destruct(cstd_vector_cimg_window32Shareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_getBeginEnd(cstd_vector_cimg_window32Shareable* s, cimg_window32** begin, cimg_window32** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_getBeginEndConst(const cstd_vector_cimg_window32Shareable* s, const cimg_window32** begin, const cimg_window32** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_getBeginSize(cstd_vector_cimg_window32Shareable* s, cimg_window32** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_getBeginSizeConst(const cstd_vector_cimg_window32Shareable* s, const cimg_window32** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_getCapacity(const cstd_vector_cimg_window32Shareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_getElementSize(const cstd_vector_cimg_window32Shareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_getSize(const cstd_vector_cimg_window32Shareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window32Shareable_new or cstd_vector_cimg_window32Shareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_window32Shareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_new(cstd_vector_cimg_window32Shareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window32Shareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_window32Shareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_window32Shareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_newClone(cstd_vector_cimg_window32Shareable** p, const cstd_vector_cimg_window32Shareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_pushBack(cstd_vector_cimg_window32Shareable* s, const cimg_window32* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window32Shareable.
 *
 * The name "cstd_vector_cimg_window32Shareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_queryInterfaceByTypename(cstd_vector_cimg_window32Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window32Shareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_window32Shareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_window32Shareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_reserve(cstd_vector_cimg_window32Shareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_reset(cstd_vector_cimg_window32Shareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_resize(cstd_vector_cimg_window32Shareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_window32Shareable; behaves as cstd_vector_cimg_window32Shareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_window32Shareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_window32Shareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_window32Shareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_window32 in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_window32__unused__(void);

/** @} */

/* ======== vectors of cimg_window32Const: cstd_vector_cimg_window32Const and cstd_vector_cimg_window32ConstShareable ======== */

/**
 * @name cstd_vector_cimg_window32Const and cstd_vector_cimg_window32ConstShareable: vectors of cimg_window32Const
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_construct(cstd_vector_cimg_window32Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32Const_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_constructWithMtable(cstd_vector_cimg_window32Const* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32Const_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_constructEmpty(cstd_vector_cimg_window32Const* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32Const_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_constructEmptyWithMtable(cstd_vector_cimg_window32Const* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_constructUninit(cstd_vector_cimg_window32Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32Const_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_constructFill(cstd_vector_cimg_window32Const* v, intptr_t count, const cimg_window32Const* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32Const_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_constructFromBlock(cstd_vector_cimg_window32Const* v, const cimg_window32Const* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_cimg_window32Const_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_constructCopy(cstd_vector_cimg_window32Const* v, const cstd_vector_cimg_window32Const* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_assign(cstd_vector_cimg_window32Const* v, const cstd_vector_cimg_window32Const* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_assignElements(cstd_vector_cimg_window32Const* v, const cimg_window32Const* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_destruct(cstd_vector_cimg_window32Const* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_resize(cstd_vector_cimg_window32Const* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_resizeUninit(cstd_vector_cimg_window32Const* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_resizeFill(cstd_vector_cimg_window32Const* v, intptr_t count, const cimg_window32Const* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_reserve(cstd_vector_cimg_window32Const* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_cimg_window32Const_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getSize(const cstd_vector_cimg_window32Const* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getSizeIntPtr(const cstd_vector_cimg_window32Const* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getSize32(const cstd_vector_cimg_window32Const* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getCapacity(const cstd_vector_cimg_window32Const* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getElementSize(const cstd_vector_cimg_window32Const* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginEnd(cstd_vector_cimg_window32Const* v, cimg_window32Const** begin, cimg_window32Const** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginEndConst(const cstd_vector_cimg_window32Const* v, const cimg_window32Const** begin, const cimg_window32Const** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBegin(cstd_vector_cimg_window32Const* v, cimg_window32Const** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginConst(const cstd_vector_cimg_window32Const* v, const cimg_window32Const** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window32Const_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginSize(cstd_vector_cimg_window32Const* v, cimg_window32Const** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginSizeIntPtr(cstd_vector_cimg_window32Const* v, cimg_window32Const** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginSize32(cstd_vector_cimg_window32Const* v, cimg_window32Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_cimg_window32Const_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginSizeConst(const cstd_vector_cimg_window32Const* v, const cimg_window32Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginSizeIntPtrConst(const cstd_vector_cimg_window32Const* v, const cimg_window32Const** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getBeginSize32Const(const cstd_vector_cimg_window32Const* v, const cimg_window32Const** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getElement(cstd_vector_cimg_window32Const* v, intptr_t index, cimg_window32Const** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getElementConst(const cstd_vector_cimg_window32Const* v, intptr_t index, const cimg_window32Const** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getNextElement(cstd_vector_cimg_window32Const* v, const cimg_window32Const* element, cimg_window32Const** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_getNextElementConst(const cstd_vector_cimg_window32Const* v, const cimg_window32Const* element, const cimg_window32Const** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_insert(cstd_vector_cimg_window32Const* v, intptr_t position, const cimg_window32Const* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_insertElement(cstd_vector_cimg_window32Const* v, intptr_t position, const cimg_window32Const* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_erase(cstd_vector_cimg_window32Const* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_eraseElement(cstd_vector_cimg_window32Const* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_pushBack(cstd_vector_cimg_window32Const* v, const cimg_window32Const* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_popBack(cstd_vector_cimg_window32Const* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_clear(cstd_vector_cimg_window32Const* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_clearAndFreeMemory(cstd_vector_cimg_window32Const* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_append(cstd_vector_cimg_window32Const* v, const cstd_vector_cimg_window32Const* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_swap(cstd_vector_cimg_window32Const* v, cstd_vector_cimg_window32Const* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window32Const_new or cstd_vector_cimg_window32Const_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_cimg_window32Const_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_cimg_window32Const_new(cstd_vector_cimg_window32Const** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window32Const_new; must not be null.
 * On success it receives the copy, released with cstd_vector_cimg_window32Const_delete.
 * @param source the vector copied; null makes this cstd_vector_cimg_window32Const_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window32Const_newClone(cstd_vector_cimg_window32Const** p, const cstd_vector_cimg_window32Const* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_cimg_window32Const_new or cstd_vector_cimg_window32Const_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window32Const_delete(cstd_vector_cimg_window32Const** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_assign(cstd_vector_cimg_window32ConstShareable* s, const cstd_vector_cimg_window32ConstShareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_assignElements(cstd_vector_cimg_window32ConstShareable* s, const cimg_window32Const* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_assignVector(cstd_vector_cimg_window32ConstShareable* s, const cstd_vector_cimg_window32Const* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window32ConstShareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_construct(cstd_vector_cimg_window32ConstShareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window32ConstShareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_constructCopy(cstd_vector_cimg_window32ConstShareable* s, const cstd_vector_cimg_window32ConstShareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window32ConstShareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_constructEmpty(cstd_vector_cimg_window32ConstShareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_cimg_window32ConstShareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_constructVector(cstd_vector_cimg_window32ConstShareable* s, const cstd_vector_cimg_window32Const* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_cimg_window32ConstShareable_new or cstd_vector_cimg_window32ConstShareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_delete(cstd_vector_cimg_window32ConstShareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_destruct(cstd_vector_cimg_window32ConstShareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_getBeginEnd(cstd_vector_cimg_window32ConstShareable* s, cimg_window32Const** begin, cimg_window32Const** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_getBeginEndConst(const cstd_vector_cimg_window32ConstShareable* s, const cimg_window32Const** begin, const cimg_window32Const** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_getBeginSize(cstd_vector_cimg_window32ConstShareable* s, cimg_window32Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_getBeginSizeConst(const cstd_vector_cimg_window32ConstShareable* s, const cimg_window32Const** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_getCapacity(const cstd_vector_cimg_window32ConstShareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_getElementSize(const cstd_vector_cimg_window32ConstShareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_getSize(const cstd_vector_cimg_window32ConstShareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_cimg_window32ConstShareable_new or cstd_vector_cimg_window32ConstShareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_cimg_window32ConstShareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_new(cstd_vector_cimg_window32ConstShareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_cimg_window32ConstShareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_cimg_window32ConstShareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_cimg_window32ConstShareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_newClone(cstd_vector_cimg_window32ConstShareable** p, const cstd_vector_cimg_window32ConstShareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_pushBack(cstd_vector_cimg_window32ConstShareable* s, const cimg_window32Const* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window32ConstShareable.
 *
 * The name "cstd_vector_cimg_window32ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_queryInterfaceByTypename(cstd_vector_cimg_window32ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_cimg_window32ConstShareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_cimg_window32ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_queryInterfaceByTypenameFinal(cstd_vector_cimg_window32ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_reserve(cstd_vector_cimg_window32ConstShareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_reset(cstd_vector_cimg_window32ConstShareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_resize(cstd_vector_cimg_window32ConstShareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_cimg_window32ConstShareable; behaves as cstd_vector_cimg_window32ConstShareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_cimg_window32ConstShareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_cimg_window32ConstShareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_cimg_window32ConstShareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_cimg_window32Const in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_cimg_window32Const__unused__(void);

/** @} */

/* ======== vectors of cstd_vector_cimg_image8Const: cstd_vector_vector_cimg_image8Const and cstd_vector_vector_cimg_image8ConstShareable ======== */

/**
 * @name cstd_vector_vector_cimg_image8Const and cstd_vector_vector_cimg_image8ConstShareable: vectors of cstd_vector_cimg_image8Const
 * @{
 */

/**
 * @brief Builds a vector of @p count empty elements (unbound views, unbound window records or empty vectors) in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_vector_cimg_image8Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_construct(cstd_vector_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count empty elements whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_vector_cimg_image8Const_destruct.
 * @param count the number of elements.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_constructWithMtable(cstd_vector_vector_cimg_image8Const* v, intptr_t count, const cstd_vectorMtable* mtable);

/**
 * @brief Builds an empty vector in the caller's storage.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_vector_cimg_image8Const_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_constructEmpty(cstd_vector_vector_cimg_image8Const* v);

/**
 * @brief Builds an empty vector whose memory comes through a memory table.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_vector_cimg_image8Const_destruct.
 * @param mtable the engine's memory table, kept by the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_constructEmptyWithMtable(cstd_vector_vector_cimg_image8Const* v, const cstd_vectorMtable* mtable);

/**
 * @brief Builds a vector of @p count elements left as raw storage (the engine constructs none).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_vector_cimg_image8Const_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_constructUninit(cstd_vector_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief Builds a vector of @p count copies of one element.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_vector_cimg_image8Const_destruct.
 * @param count the number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_constructFill(cstd_vector_vector_cimg_image8Const* v, intptr_t count, const cstd_vector_cimg_image8Const* fill);

/**
 * @brief Builds a vector of copies of @p count consecutive elements.
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_vector_cimg_image8Const_destruct.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_constructFromBlock(cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const* block, intptr_t count);

/**
 * @brief Builds a vector as a copy of another, element by element (element size and table from the source).
 *
 * @param v raw storage for the vector; must not be null. End it with cstd_vector_vector_cimg_image8Const_destruct.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_constructCopy(cstd_vector_vector_cimg_image8Const* v, const cstd_vector_vector_cimg_image8Const* source);

/**
 * @brief Gives a vector the elements of another, copied.
 *
 * @param v the vector.
 * @param source the vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_assign(cstd_vector_vector_cimg_image8Const* v, const cstd_vector_vector_cimg_image8Const* source);

/**
 * @brief Gives a vector copies of @p count consecutive elements.
 *
 * @param v the vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_assignElements(cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const* block, intptr_t count);

/**
 * @brief Ends a vector built in the caller's storage, destroying its elements; the storage is raw again.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_destruct(cstd_vector_vector_cimg_image8Const* v);

/**
 * @brief Changes the number of elements; new elements are empty, elements beyond the new count are destroyed.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_resize(cstd_vector_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief Changes the number of elements, leaving new elements as raw storage.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_resizeUninit(cstd_vector_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief Changes the number of elements; new elements are copies of one element.
 *
 * @param v the vector.
 * @param count the new number of elements.
 * @param fill the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_resizeFill(cstd_vector_vector_cimg_image8Const* v, intptr_t count, const cstd_vector_cimg_image8Const* fill);

/**
 * @brief Makes room for at least @p count elements without changing the number of elements.
 *
 * @param v the vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_reserve(cstd_vector_vector_cimg_image8Const* v, intptr_t count);

/**
 * @brief The number of elements, as 32 bits (the same operation as cstd_vector_vector_cimg_image8Const_getSize32).
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getSize(const cstd_vector_vector_cimg_image8Const* v, int32_t* size);

/**
 * @brief The number of elements, in pointer width.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getSizeIntPtr(const cstd_vector_vector_cimg_image8Const* v, intptr_t* size);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param v the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getSize32(const cstd_vector_vector_cimg_image8Const* v, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param v the vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getCapacity(const cstd_vector_vector_cimg_image8Const* v, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param v the vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getElementSize(const cstd_vector_vector_cimg_image8Const* v, int32_t* elementSize);

/**
 * @brief The first element and the end (one past the last) of the vector's elements.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginEnd(cstd_vector_vector_cimg_image8Const* v, cstd_vector_cimg_image8Const** begin, cstd_vector_cimg_image8Const** end);

/**
 * @brief The first element and the end of the vector's elements, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginEndConst(const cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const** begin, const cstd_vector_cimg_image8Const** end);

/**
 * @brief The first element of the vector.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBegin(cstd_vector_vector_cimg_image8Const* v, cstd_vector_cimg_image8Const** begin);

/**
 * @brief The first element of the vector, read-only.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginConst(const cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const** begin);

/**
 * @brief The first element and the number of elements as 32 bits (the same operation as cstd_vector_vector_cimg_image8Const_getBeginSize32).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginSize(cstd_vector_vector_cimg_image8Const* v, cstd_vector_cimg_image8Const** begin, int32_t* size);

/**
 * @brief The first element and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginSizeIntPtr(cstd_vector_vector_cimg_image8Const* v, cstd_vector_cimg_image8Const** begin, intptr_t* size);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginSize32(cstd_vector_vector_cimg_image8Const* v, cstd_vector_cimg_image8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits (the same operation as cstd_vector_vector_cimg_image8Const_getBeginSize32Const).
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginSizeConst(const cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements in pointer width.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginSizeIntPtrConst(const cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const** begin, intptr_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param v the vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getBeginSize32Const(const cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const** begin, int32_t* size);

/**
 * @brief The element at an index.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getElement(cstd_vector_vector_cimg_image8Const* v, intptr_t index, cstd_vector_cimg_image8Const** element);

/**
 * @brief The element at an index, read-only.
 *
 * @param v the vector.
 * @param index the index, from 0.
 * @param element receives the element; it points into the vector.
 * @return 0 on success; the engine's failure (an index out of range), passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getElementConst(const cstd_vector_vector_cimg_image8Const* v, intptr_t index, const cstd_vector_cimg_image8Const** element);

/**
 * @brief The element after an element of the vector.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getNextElement(cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const* element, cstd_vector_cimg_image8Const** next);

/**
 * @brief The element after an element of the vector, read-only.
 *
 * @param v the vector.
 * @param element an element of the vector.
 * @param next receives the next element, or null after the last.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_getNextElementConst(const cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const* element, const cstd_vector_cimg_image8Const** next);

/**
 * @brief Inserts copies of @p count consecutive elements before a position.
 *
 * @param v the vector.
 * @param position the index the first copy gets, 0 to the number of elements.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_insert(cstd_vector_vector_cimg_image8Const* v, intptr_t position, const cstd_vector_cimg_image8Const* block, intptr_t count);

/**
 * @brief Inserts a copy of one element before a position.
 *
 * @param v the vector.
 * @param position the index the copy gets, 0 to the number of elements.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_insertElement(cstd_vector_vector_cimg_image8Const* v, intptr_t position, const cstd_vector_cimg_image8Const* element);

/**
 * @brief Destroys and removes @p count elements from a position on.
 *
 * @param v the vector.
 * @param position the index of the first element removed.
 * @param count the number of elements removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_erase(cstd_vector_vector_cimg_image8Const* v, intptr_t position, intptr_t count);

/**
 * @brief Destroys and removes the element at a position.
 *
 * @param v the vector.
 * @param position the index of the element removed.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_eraseElement(cstd_vector_vector_cimg_image8Const* v, intptr_t position);

/**
 * @brief Appends a copy of an element.
 *
 * @param v the vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_pushBack(cstd_vector_vector_cimg_image8Const* v, const cstd_vector_cimg_image8Const* element);

/**
 * @brief Destroys and removes the last element.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_popBack(cstd_vector_vector_cimg_image8Const* v);

/**
 * @brief Destroys and removes every element; the capacity stays.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_clear(cstd_vector_vector_cimg_image8Const* v);

/**
 * @brief Destroys and removes every element and releases the vector's element memory.
 *
 * @param v the vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_clearAndFreeMemory(cstd_vector_vector_cimg_image8Const* v);

/**
 * @brief Appends copies of the elements of another vector.
 *
 * @param v the vector.
 * @param other the vector whose elements are copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_append(cstd_vector_vector_cimg_image8Const* v, const cstd_vector_vector_cimg_image8Const* other);

/**
 * @brief Exchanges the contents of two vectors.
 *
 * @param v the first vector.
 * @param other the second vector.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_swap(cstd_vector_vector_cimg_image8Const* v, cstd_vector_vector_cimg_image8Const* other);

/**
 * @brief Makes an empty vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_vector_cimg_image8Const_new or cstd_vector_vector_cimg_image8Const_newClone; must not be null. On success it receives
 * the new vector, released with cstd_vector_vector_cimg_image8Const_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on (then
 * @p p is null if the old vector was released, else unchanged).
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_new(cstd_vector_vector_cimg_image8Const** p);

/**
 * @brief Makes a copy of a vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_vector_cimg_image8Const_new; must not be null.
 * On success it receives the copy, released with cstd_vector_vector_cimg_image8Const_delete.
 * @param source the vector copied; null makes this cstd_vector_vector_cimg_image8Const_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_newClone(cstd_vector_vector_cimg_image8Const** p, const cstd_vector_vector_cimg_image8Const* source);

/**
 * @brief Ends and frees a vector made by cstd_vector_vector_cimg_image8Const_new or cstd_vector_vector_cimg_image8Const_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const_delete(cstd_vector_vector_cimg_image8Const** p);

/**
 * @brief Gives a shareable vector the elements of another.
 *
 * @param s the shareable vector.
 * @param source the shareable vector whose elements are taken.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_assign(cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_vector_vector_cimg_image8ConstShareable* source);

/**
 * @brief Gives a shareable vector copies of @p count consecutive elements.
 *
 * @param s the shareable vector.
 * @param block the first element copied; the caller keeps the elements.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_assignElements(cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_vector_cimg_image8Const* block, intptr_t count);

/**
 * @brief Gives a shareable vector copies of the elements of a plain vector.
 *
 * @param s the shareable vector.
 * @param plain the plain vector copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_assignVector(cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_vector_vector_cimg_image8Const* plain);

/**
 * @brief Builds a shareable vector of @p count empty elements in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_vector_cimg_image8ConstShareable_destruct.
 * @param count the number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_construct(cstd_vector_vector_cimg_image8ConstShareable* s, intptr_t count);

/**
 * @brief Builds a shareable vector from another.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_vector_cimg_image8ConstShareable_destruct.
 * @param source the shareable vector copied.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_constructCopy(cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_vector_vector_cimg_image8ConstShareable* source);

/**
 * @brief Builds an empty shareable vector in the caller's storage.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_vector_cimg_image8ConstShareable_destruct.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_constructEmpty(cstd_vector_vector_cimg_image8ConstShareable* s);

/**
 * @brief Builds a shareable vector holding copies of the elements of a plain vector.
 *
 * @param s raw storage for the shareable vector; must not be null. End it with
 * cstd_vector_vector_cimg_image8ConstShareable_destruct.
 * @param plain the plain vector copied; the caller keeps it and still ends it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_constructVector(cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_vector_vector_cimg_image8Const* plain);

/**
 * @brief Ends and frees a shareable vector made by cstd_vector_vector_cimg_image8ConstShareable_new or cstd_vector_vector_cimg_image8ConstShareable_newClone; the caller's pointer becomes null.
 *
 * @param p the address of the caller's pointer, which may hold null (nothing is done); must not be null.
 * @return 0 on success; the engine's or the system library's failure, passed on (when ending
 * fails, the vector stays allocated and pointed to).
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_delete(cstd_vector_vector_cimg_image8ConstShareable** p);

/**
 * @brief Ends a shareable vector built in the caller's storage; the storage is raw again.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_destruct(cstd_vector_vector_cimg_image8ConstShareable* s);

/**
 * @brief The first element and the end (one past the last) of the elements.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_getBeginEnd(cstd_vector_vector_cimg_image8ConstShareable* s, cstd_vector_cimg_image8Const** begin, cstd_vector_cimg_image8Const** end);

/**
 * @brief The first element and the end of the elements, read-only.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param end receives the end.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_getBeginEndConst(const cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_vector_cimg_image8Const** begin, const cstd_vector_cimg_image8Const** end);

/**
 * @brief The first element and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_getBeginSize(cstd_vector_vector_cimg_image8ConstShareable* s, cstd_vector_cimg_image8Const** begin, int32_t* size);

/**
 * @brief The first element, read-only, and the number of elements as 32 bits.
 *
 * @param s the shareable vector.
 * @param begin receives the first element; it points into the vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_getBeginSizeConst(const cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_vector_cimg_image8Const** begin, int32_t* size);

/**
 * @brief The number of elements the vector holds room for.
 *
 * @param s the shareable vector.
 * @param capacity receives the capacity.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_getCapacity(const cstd_vector_vector_cimg_image8ConstShareable* s, intptr_t* capacity);

/**
 * @brief The size of one element in bytes.
 *
 * @param s the shareable vector.
 * @param elementSize receives the element size.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_getElementSize(const cstd_vector_vector_cimg_image8ConstShareable* s, int32_t* elementSize);

/**
 * @brief The number of elements, as 32 bits.
 *
 * @param s the shareable vector.
 * @param size receives the number of elements.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_getSize(const cstd_vector_vector_cimg_image8ConstShareable* s, int32_t* size);

/**
 * @brief Makes an empty shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, which holds null or a vector made by
 * cstd_vector_vector_cimg_image8ConstShareable_new or cstd_vector_vector_cimg_image8ConstShareable_newClone; must not be null. On
 * success it receives the new vector, released with cstd_vector_vector_cimg_image8ConstShareable_delete.
 * @return 0 on success; the engine's or the system library's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_new(cstd_vector_vector_cimg_image8ConstShareable** p);

/**
 * @brief Makes a copy of a shareable vector on the heap into the caller's pointer, ending and freeing the one it held.
 *
 * @param p the address of the caller's pointer, as for cstd_vector_vector_cimg_image8ConstShareable_new; must not
 * be null. On success it receives the copy, released with cstd_vector_vector_cimg_image8ConstShareable_delete.
 * @param source the shareable vector copied; null makes this cstd_vector_vector_cimg_image8ConstShareable_delete (@p p).
 * @return 0 on success; the engine's, the image core's or the system library's failure,
 * passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_newClone(cstd_vector_vector_cimg_image8ConstShareable** p, const cstd_vector_vector_cimg_image8ConstShareable* source);

/**
 * @brief Appends a copy of an element.
 *
 * @param s the shareable vector.
 * @param element the element copied; the caller keeps it.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_pushBack(cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_vector_cimg_image8Const* element);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_vector_cimg_image8ConstShareable.
 *
 * The name "cstd_vector_vector_cimg_image8ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name is asked of the engine.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_queryInterfaceByTypename(cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Asks an object by type name whether it is a cstd_vector_vector_cimg_image8ConstShareable, falling back on the engine's final query.
 *
 * The name "cstd_vector_vector_cimg_image8ConstShareable" (exact, case-sensitive) answers the object itself;
 * any other name goes to the engine's final query.
 * @param s the object; may be null (then the answer is null and the name is not read).
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_queryInterfaceByTypenameFinal(cstd_vector_vector_cimg_image8ConstShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief Makes room for at least @p count elements.
 *
 * @param s the shareable vector.
 * @param count the capacity wanted.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_reserve(cstd_vector_vector_cimg_image8ConstShareable* s, intptr_t count);

/**
 * @brief Destroys and removes every element.
 *
 * @param s the shareable vector.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_reset(cstd_vector_vector_cimg_image8ConstShareable* s);

/**
 * @brief Changes the number of elements; new elements are empty.
 *
 * @param s the shareable vector.
 * @param count the new number of elements.
 * @return 0 on success; the engine's or the image core's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_resize(cstd_vector_vector_cimg_image8ConstShareable* s, intptr_t count);

/**
 * @brief The query slot of the interface table of cstd_vector_vector_cimg_image8ConstShareable; behaves as cstd_vector_vector_cimg_image8ConstShareable_queryInterfaceByTypenameFinal.
 *
 * @param s the object; may be null.
 * @param name a zero-terminated UTF-16 type name.
 * @param result must not be null; receives null first, then the object answered.
 * @return 0 on success; the engine's failure, passed on.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_queryInterfaceByTypename_(cstd_vectorShareable* s, const cstd_utf16* name, void** result);

/**
 * @brief The type-name slot of the interface table of cstd_vector_vector_cimg_image8ConstShareable.
 *
 * @param s not read; may be null.
 * @param name must not be null; receives the constant UTF-16 name "cstd_vector_vector_cimg_image8ConstShareable",
 * valid while the library is loaded.
 * @return 0, always.
 */
TI_API ti_status cstd_vector_vector_cimg_image8ConstShareable_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name);

/**
 * @brief Keeps the plain family of cstd_vector_vector_cimg_image8Const in the library; offers no service.
 *
 * @return 0.
 */
TI_API ti_status cstd_vector_vector_cimg_image8Const__unused__(void);

/** @} */


#ifdef __cplusplus
}
#endif

#endif
