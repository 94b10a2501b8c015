// The plain typed vectors cstd_vector_<T>: one family of operations per row
// of TI_ELEMENT_TYPES, stamped from TI_PLAIN_OP_ROWS. ENGINE rows are single
// engine calls with the row's arguments; OWN rows (new, newClone, delete)
// manage a vector in a 56-byte heap block.
#include "vectors/element_out.hpp"
#include "vectors/element_tables.hpp"
#include "vectors/engine_object.hpp"
#include "vectors/heap_vectors.hpp"
#include "vectors/stamp_ops.hpp"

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

extern "C" {
TI_VECTOR_EACH_FAMILY_OP(plain, TI_VECTOR_DEFINE_OP)
}
