// The definition of an exported vector operation from its row of
// TI_VECTOR_EACH_OP and its kin: an ENGINE row is a single call of the
// engine operation (cstd_vector__<target> for a plain vector,
// cstd_vectorShareable_<target> for a shareable one); every other row calls
// the module's own ti_vectors_<family>_<name>.
#pragma once

#include "vectors/element_tables.hpp"

// The vector table's hook for its args, by the module's own names for each.
#define TI_VECTOR_ARG(WHAT, x) TI_VECTOR_ARG_##WHAT(x)
#define TI_VECTOR_ARG_ENGINE(p) TI_ENGINE(p)
#define TI_VECTOR_ARG_OUT(p) TI_ELEMENT_OUT(p)
#define TI_VECTOR_ARG_TABLE(T) TI_ELEMENT_TABLE(T)
#define TI_VECTOR_ARG_INTERFACE(T) (&TI_INTERFACE_TABLE(T))
#define TI_VECTOR_ARG_TYPE_NAME(T) TI_TYPE_NAME(T)
#define TI_VECTOR_ARG_PLAIN_FAMILY(T) TI_PLAIN_FAMILY(T)

#define TI_VECTOR_DEFINE_OP(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    ti_status NAME params { return TI_VECTOR_CALL_##KIND(FAMILY, name, target) args; }
#define TI_VECTOR_CALL_ENGINE(FAMILY, name, target) TI_VECTOR_ENGINE_##FAMILY(target)
#define TI_VECTOR_ENGINE_plain(target) cstd_vector__##target
#define TI_VECTOR_ENGINE_shareable(target) cstd_vectorShareable_##target
#define TI_VECTOR_CALL_OWN(FAMILY, name, target) ti_vectors_##FAMILY##_##name
#define TI_VECTOR_CALL_INTERFACE TI_VECTOR_CALL_OWN
#define TI_VECTOR_CALL_NONE TI_VECTOR_CALL_OWN
