// The shareable typed vectors cstd_vector_<T>Shareable: per row of
// TI_ELEMENT_TYPES the type's UTF-16 name, its interface table, the family
// stamped from TI_SHAREABLE_OPS, the interface table's two operations and
// cstd_vector_<T>__unused__, which refers to the whole plain family.
#include "vectors/element_out.hpp"
#include "vectors/element_tables.hpp"
#include "vectors/engine_object.hpp"
#include "vectors/heap_vectors.hpp"
#include "vectors/shareable_construct.hpp"
#include "vectors/type_queries.hpp"

namespace ti::vectors {
namespace {

// The type name equals the prefix of the family's operations.
#define TI_DEFINE_TYPE_NAME(T, E, S, KIND) constexpr cstd_utf16 typeName_##T[] = u"cstd_vector_" #T "Shareable";
TI_ELEMENT_TYPES(TI_DEFINE_TYPE_NAME)
#undef TI_DEFINE_TYPE_NAME

#define TI_DEFINE_INTERFACE_TABLE(T, E, S, KIND)                                                   \
    constexpr cstd_vectorShareableVtable interfaceTable_##T = {                                    \
        &cstd_vector_##T##Shareable_queryInterfaceByTypename_, &cstd_vector_##T##Shareable_getTypename};
TI_ELEMENT_TYPES(TI_DEFINE_INTERFACE_TABLE)
#undef TI_DEFINE_INTERFACE_TABLE

}  // namespace
}  // namespace ti::vectors

#define TI_INTERFACE_TABLE(T) ::ti::vectors::interfaceTable_##T
#define TI_TYPE_NAME(T) ::ti::vectors::typeName_##T

namespace {

template <class Shareable, class Plain>
ti_status ti_vectors_shareable_construct(Shareable* s, intptr_t count, int32_t elementSize,
                                         const cstd_vectorVtable* elementTable,
                                         const cstd_vectorShareableVtable* interfaceTable,
                                         ti_status (*destruct)(Plain*)) {
    return ti::vectors::constructShareable(s, count, elementSize, elementTable, interfaceTable, destruct);
}

template <class Shareable, class Plain>
ti_status ti_vectors_shareable_constructEmpty(Shareable* s, int32_t elementSize,
                                              const cstd_vectorVtable* elementTable,
                                              const cstd_vectorShareableVtable* interfaceTable,
                                              ti_status (*destruct)(Plain*)) {
    return ti::vectors::constructShareable(s, 0, elementSize, elementTable, interfaceTable, destruct);
}

template <class Shareable, class Plain>
ti_status ti_vectors_shareable_constructVector(Shareable* s, const Plain* plain,
                                               const cstd_vectorShareableVtable* interfaceTable) {
    return cstd_vectorShareable_construct(TI_ENGINE(s), TI_ENGINE(plain), interfaceTable, 0);
}

template <class Shareable, class Plain>
ti_status ti_vectors_shareable_new(Shareable** p, int32_t elementSize, const cstd_vectorVtable* elementTable,
                                   const cstd_vectorShareableVtable* interfaceTable,
                                   ti_status (*destruct)(Plain*)) {
    return ti::vectors::newVector<ti::vectors::ShareableHeap>(p, [=](Shareable* block) {
        return ti::vectors::constructShareable(block, 0, elementSize, elementTable, interfaceTable, destruct);
    });
}

template <class Shareable, class Plain>
ti_status ti_vectors_shareable_newClone(Shareable** p, const Shareable* source, int32_t elementSize,
                                        const cstd_vectorVtable* elementTable,
                                        const cstd_vectorShareableVtable* interfaceTable,
                                        ti_status (*destruct)(Plain*)) {
    return ti::vectors::newCloneVector<ti::vectors::ShareableHeap>(p, source, [=](Shareable* block) {
        return ti::vectors::constructShareable(block, 0, elementSize, elementTable, interfaceTable, destruct);
    });
}

template <class Shareable>
ti_status ti_vectors_shareable_delete(Shareable** p) {
    return ti::vectors::deleteVector<ti::vectors::ShareableHeap>(p);
}

constexpr auto ti_vectors_shareable_queryInterfaceByTypename =
    &ti::vectors::queryByTypename<&cstd_vectorShareable_queryInterfaceByTypename>;
constexpr auto ti_vectors_shareable_queryInterfaceByTypenameFinal =
    &ti::vectors::queryByTypename<&cstd_vectorShareable_queryInterfaceByTypenameFinal>;

// Keeps the addresses of a plain family's operations referenced.
using AnyFunction = void (*)();
template <size_t N>
void referTo(const AnyFunction (&family)[N]) {
    const AnyFunction* volatile sink = family;
    (void)sink;
}

}  // namespace

#define TI_SHAREABLE_BODY_ENGINE(name, engineOp, args) return cstd_vectorShareable_##engineOp args;
#define TI_SHAREABLE_BODY_OWN(name, engineOp, args) return ti_vectors_shareable_##name args;
#define TI_DEFINE_SHAREABLE_OP(T, KIND, name, engineOp, params, args) \
    ti_status cstd_vector_##T##Shareable_##name params { TI_SHAREABLE_BODY_##KIND(name, engineOp, args) }
#define TI_REFER_PLAIN_OP(T, KIND, name, engineOp, params, args) \
    reinterpret_cast<AnyFunction>(&cstd_vector_##T##_##name),

#define TI_DEFINE_SHAREABLE_FAMILY(T, E, S, KIND)                                                         \
    TI_SHAREABLE_OPS(TI_DEFINE_SHAREABLE_OP, T, E, S, TI_ELEMENT_TABLE(T))                                \
    ti_status cstd_vector_##T##Shareable_queryInterfaceByTypename_(cstd_vectorShareable* s,              \
                                                                   const cstd_utf16* name, void** result) { \
        return ti_vectors_shareable_queryInterfaceByTypenameFinal(s, name, result, TI_TYPE_NAME(T));     \
    }                                                                                                     \
    ti_status cstd_vector_##T##Shareable_getTypename(const cstd_vectorShareable* s,                      \
                                                     const cstd_utf16** name) {                          \
        (void)s; /* the name is the type's, not the object's */                                           \
        *name = TI_TYPE_NAME(T);                                                                          \
        return 0;                                                                                         \
    }                                                                                                     \
    ti_status cstd_vector_##T##__unused__(void) {                                                         \
        const AnyFunction family[] = {TI_PLAIN_OPS(TI_REFER_PLAIN_OP, T, E, S, 0)};                       \
        referTo(family);                                                                                  \
        return 0;                                                                                         \
    }

extern "C" {
TI_ELEMENT_TYPES(TI_DEFINE_SHAREABLE_FAMILY)
}
