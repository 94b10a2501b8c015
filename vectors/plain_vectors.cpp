// The plain typed vectors cstd_vector_<T>: one family of operations per row
// of TI_ELEMENT_TYPES, stamped from TI_PLAIN_OPS. ENGINE rows are single
// engine calls with the row's arguments; OWN rows (new, newClone, delete)
// manage a vector in a 56-byte heap block.
#include "vectors/element_out.hpp"
#include "vectors/element_tables.hpp"
#include "vectors/engine_object.hpp"
#include "vectors/heap_vectors.hpp"

namespace {

template <class Plain>
ti_status ti_vectors_plain_new(Plain** p, int32_t elementSize, const cstd_vectorVtable* elementTable) {
    return ti::vectors::newVector<ti::vectors::PlainHeap>(p, [=](Plain* block) {
        return cstd_vector__constructWithVtable(TI_ENGINE(block), 0, elementSize, elementTable);
    });
}

template <class Plain>
ti_status ti_vectors_plain_newClone(Plain** p, const Plain* source, int32_t elementSize,
                                    const cstd_vectorVtable* elementTable) {
    return ti::vectors::newCloneVector<ti::vectors::PlainHeap>(p, source, [=](Plain* block) {
        return cstd_vector__constructWithVtable(TI_ENGINE(block), 0, elementSize, elementTable);
    });
}

template <class Plain>
ti_status ti_vectors_plain_delete(Plain** p) {
    return ti::vectors::deleteVector<ti::vectors::PlainHeap>(p);
}

}  // namespace

#define TI_PLAIN_BODY_ENGINE(name, engineOp, args) return cstd_vector__##engineOp args;
#define TI_PLAIN_BODY_OWN(name, engineOp, args) return ti_vectors_plain_##name args;
#define TI_DEFINE_PLAIN_OP(T, KIND, name, engineOp, params, args) \
    ti_status cstd_vector_##T##_##name params { TI_PLAIN_BODY_##KIND(name, engineOp, args) }
#define TI_DEFINE_PLAIN_FAMILY(T, E, S, KIND) TI_PLAIN_OPS(TI_DEFINE_PLAIN_OP, T, E, S, TI_ELEMENT_TABLE(T))

extern "C" {
TI_ELEMENT_TYPES(TI_DEFINE_PLAIN_FAMILY)
}
