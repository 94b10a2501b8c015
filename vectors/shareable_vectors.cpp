// The shareable typed vectors cstd_vector_<T>Shareable: per row of
// TI_ELEMENT_TYPES the type's UTF-16 name, its interface table, the family
// stamped from TI_SHAREABLE_OP_ROWS and the further exports stamped from
// TI_VECTOR_ENTRY_OP_ROWS (the interface table's two operations and one that
// refers to the whole plain family).
#include "vectors/element_out.hpp"
#include "vectors/element_tables.hpp"
#include "vectors/engine_object.hpp"
#include "vectors/heap_vectors.hpp"
#include "vectors/shareable_construct.hpp"
#include "vectors/stamp_ops.hpp"
#include "vectors/type_queries.hpp"

namespace ti::vectors {
namespace {

// The type name equals the prefix of the family's operations.
#define TI_DEFINE_TYPE_NAME(T, E, S, KIND) constexpr cstd_utf16 typeName_##T[] = u"cstd_vector_" #T "Shareable";
// Adjacent literals join under the u prefix of the first, so the row cimg_image8Const yields
// u"cstd_vector_cimg_image8ConstShareable", terminating zero included; isTypeName relies on that
// zero to stop.
TI_ELEMENT_TYPES(TI_DEFINE_TYPE_NAME)
#undef TI_DEFINE_TYPE_NAME

#define TI_INTERFACE_SLOT_INTERFACE(NAME) &NAME,
#define TI_INTERFACE_SLOT_NONE(NAME)
#define TI_INTERFACE_SLOT(NAME, FAMILY, KIND, T, E, S, name, target, params, args) TI_INTERFACE_SLOT_##KIND(NAME)
#define TI_DEFINE_INTERFACE_TABLE(T, E, S, KIND)                \
    constexpr cstd_vectorShareableVtable interfaceTable_##T = { \
        TI_VECTOR_FAMILY_OPS(entry, T, E, S, TI_INTERFACE_SLOT)};
TI_ELEMENT_TYPES(TI_DEFINE_INTERFACE_TABLE)
#undef TI_DEFINE_INTERFACE_TABLE
#undef TI_INTERFACE_SLOT

// Every operation of a plain family, by address.
using AnyFunction = void (*)();
// The operations differ in signature, so each address is cast to one common pointer type to fit a
// single array. An entry must not be called through AnyFunction without casting it back to its
// real type.
#define TI_REFER_PLAIN_OP(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    reinterpret_cast<AnyFunction>(&NAME),
// Plain const rather than constexpr, because a reinterpret_cast is not allowed in a constant
// expression.
#define TI_DEFINE_PLAIN_FAMILY(T, E, S, KIND) \
    const AnyFunction plainFamily_##T[] = {TI_VECTOR_FAMILY_OPS(plain, T, E, S, TI_REFER_PLAIN_OP)};
TI_ELEMENT_TYPES(TI_DEFINE_PLAIN_FAMILY)
#undef TI_DEFINE_PLAIN_FAMILY
#undef TI_REFER_PLAIN_OP

}  // namespace
}  // namespace ti::vectors

// Fully qualified because the stamped definitions stand outside ti::vectors; members of its
// unnamed namespace are still reachable through the enclosing name.
#define TI_INTERFACE_TABLE(T) ::ti::vectors::interfaceTable_##T
#define TI_TYPE_NAME(T) ::ti::vectors::typeName_##T
#define TI_PLAIN_FAMILY(T) ::ti::vectors::plainFamily_##T

namespace {

// Plain appears only in the type of destruct, so that argument alone decides which temporary
// vector type is built.
template <class Shareable, class Plain>
ti_status ti_vectors_shareable_construct(Shareable* s, intptr_t count, int32_t elementSize,
                                         const cstd_vectorVtable* elementTable,
                                         const cstd_vectorShareableVtable* interfaceTable,
                                         ti_status (*destruct)(Plain*)) {
    // count goes to the engine unchecked. If building the temporary of count elements fails, that
    // status comes back before s is touched.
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
    // No temporary and no clean-up list here: the caller's own vector is handed to the engine and
    // remains the caller's to end. A null s or plain reaches the engine as null.
    return cstd_vectorShareable_construct(TI_ENGINE(s), TI_ENGINE(plain), interfaceTable, 0);
}

template <class Shareable, class Plain>
ti_status ti_vectors_shareable_new(Shareable** p, int32_t elementSize, const cstd_vectorVtable* elementTable,
                                   const cstd_vectorShareableVtable* interfaceTable,
                                   ti_status (*destruct)(Plain*)) {
    // Any old vector at *p is ended and its 112-byte block released before the new block is
    // requested, so a later allocation or build failure does not bring the old contents back.
    return ti::vectors::newVector<ti::vectors::ShareableHeap>(p, [=](Shareable* block) {
        return ti::vectors::constructShareable(block, 0, elementSize, elementTable, interfaceTable, destruct);
    });
}

template <class Shareable, class Plain>
ti_status ti_vectors_shareable_newClone(Shareable** p, const Shareable* source, int32_t elementSize,
                                        const cstd_vectorVtable* elementTable,
                                        const cstd_vectorShareableVtable* interfaceTable,
                                        ti_status (*destruct)(Plain*)) {
    // The lambda runs only for a non-null source other than *p: null deletes *p, and *p itself
    // returns 0 unchanged. Otherwise an empty vector is built first and then assigned from source,
    // so a failed assign has already cost the caller the old vector.
    return ti::vectors::newCloneVector<ti::vectors::ShareableHeap>(p, source, [=](Shareable* block) {
        return ti::vectors::constructShareable(block, 0, elementSize, elementTable, interfaceTable, destruct);
    });
}

template <class Shareable>
ti_status ti_vectors_shareable_delete(Shareable** p) {
    // p must not be null, since *p is read at once; a null *p returns 0 with nothing released.
    return ti::vectors::deleteVector<ti::vectors::ShareableHeap>(p);
}

// A function pointer constant can be called just like a function, so the stamped call by pasted
// name works on it. The engine fallback is fixed at compile time and is all that differs between
// the two queries.
constexpr auto ti_vectors_shareable_queryInterfaceByTypename =
    &ti::vectors::queryByTypename<&cstd_vectorShareable_queryInterfaceByTypename>;
constexpr auto ti_vectors_shareable_queryInterfaceByTypenameFinal =
    &ti::vectors::queryByTypename<&cstd_vectorShareable_queryInterfaceByTypenameFinal>;

// Stamping pastes the family into the helper's name, so the entry family needs this second name
// for the same query.
constexpr auto ti_vectors_entry_queryInterfaceByTypenameFinal = ti_vectors_shareable_queryInterfaceByTypenameFinal;

// Hands out the address without copying, so the array must outlive the caller's use of it; the
// typeName_ arrays have static storage. s may be null, name may not.
ti_status ti_vectors_entry_getTypename(const cstd_vectorShareable* s, const cstd_utf16** name,
                                       const cstd_utf16* typeName) {
    (void)s;  // the name is the type's, not the object's
    *name = typeName;
    return 0;
}

// Keeps the addresses of a plain family's operations referenced.
template <size_t N>
ti_status ti_vectors_entry_referTo(const ti::vectors::AnyFunction (&family)[N]) {
    // The pointer itself is volatile, so storing the array's address cannot be optimised away; no
    // operation is called.
    const ti::vectors::AnyFunction* volatile sink = family;
    (void)sink;
    return 0;
}

}  // namespace

extern "C" {
TI_VECTOR_EACH_FAMILY_OP(shareable, TI_VECTOR_DEFINE_OP)
TI_VECTOR_EACH_FAMILY_OP(entry, TI_VECTOR_DEFINE_OP)
}
