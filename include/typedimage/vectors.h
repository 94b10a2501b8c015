/*
** typedimage: typed vectors of image views, window records and vectors of
** 8-bit read-only views, plain (cstd_vector_<T>) and shareable
** (cstd_vector_<T>Shareable), over the system library's vector engine.
** Every operation returns a ti_status.
*/
#ifndef TYPEDIMAGE_VECTORS_H
#define TYPEDIMAGE_VECTORS_H

#include <stddef.h>
#include <stdint.h>

#include "cimg/cimg.h"
#include "csys/csys.h"
#include "typedimage/status.h"
#include "typedimage/vectors.def"

#ifdef __cplusplus
#define TI_STATIC_ASSERT_V static_assert
#else
#define TI_STATIC_ASSERT_V _Static_assert
#endif

TI_STATIC_ASSERT_V(sizeof(cstd_vectorVtable) == 40 && offsetof(cstd_vectorVtable, flags) == 32,
                   "element method table is 40 bytes");
TI_STATIC_ASSERT_V(sizeof(cstd_vector) == 56, "plain vector is 56 bytes");
TI_STATIC_ASSERT_V(sizeof(cstd_vectorShareable) == 112, "shareable vector is 112 bytes");
TI_STATIC_ASSERT_V(sizeof(cstd_vectorShareableVtable) == 16, "interface table is two pointers");

TI_EXTERN_C_BEGIN

/* Each typed vector is the engine's object under a type of its own. */
#define TI_DECLARE_VECTOR_TYPES(T, E, S, KIND)                                                 \
    typedef struct cstd_vector_##T { cstd_vector engine_; } cstd_vector_##T;                   \
    typedef struct cstd_vector_##T##Shareable { cstd_vectorShareable engine_; } cstd_vector_##T##Shareable; \
    TI_STATIC_ASSERT_V(sizeof(cstd_vector_##T) == 56, "cstd_vector_" #T " is 56 bytes");       \
    TI_STATIC_ASSERT_V(sizeof(cstd_vector_##T##Shareable) == 112, "cstd_vector_" #T "Shareable is 112 bytes");
TI_ELEMENT_TYPES(TI_DECLARE_VECTOR_TYPES)
#undef TI_DECLARE_VECTOR_TYPES

#define TI_DECLARE_PLAIN_OP(T, KIND, name, engineOp, params, args) TI_API ti_status cstd_vector_##T##_##name params;
#define TI_DECLARE_SHAREABLE_OP(T, KIND, name, engineOp, params, args) \
    TI_API ti_status cstd_vector_##T##Shareable_##name params;
#define TI_DECLARE_VECTOR_OPS(T, E, S, KIND)                                                               \
    TI_PLAIN_OPS(TI_DECLARE_PLAIN_OP, T, E, S, 0)                                                          \
    TI_SHAREABLE_OPS(TI_DECLARE_SHAREABLE_OP, T, E, S, 0)                                                  \
    TI_API ti_status cstd_vector_##T##Shareable_queryInterfaceByTypename_(cstd_vectorShareable* s,         \
                                                                          const cstd_utf16* name, void** result); \
    TI_API ti_status cstd_vector_##T##Shareable_getTypename(const cstd_vectorShareable* s,                 \
                                                            const cstd_utf16** name);                      \
    TI_API ti_status cstd_vector_##T##__unused__(void);
TI_ELEMENT_TYPES(TI_DECLARE_VECTOR_OPS)
#undef TI_DECLARE_VECTOR_OPS
#undef TI_DECLARE_SHAREABLE_OP
#undef TI_DECLARE_PLAIN_OP

TI_EXTERN_C_END

#endif
