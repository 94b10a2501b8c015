// Building a shareable vector from nothing: a temporary plain vector of the
// element type is built, handed to the engine together with the type's
// interface table, and ended again on every path through the function's
// clean-up list.
#pragma once

#include "foundations/cleanup.hpp"
#include "vectors/engine_object.hpp"

namespace ti::vectors {

// The temporary plain vector and the family's destruct that ends it.
template <class Plain>
struct TemporaryVector {
    Plain vector;
    ti_status (*destruct)(Plain*);
};

template <class Plain>
ti_status endTemporary(TemporaryVector<Plain>* temporary) {
    return temporary->destruct(&temporary->vector);
}

template <class Shareable, class Plain>
ti_status constructShareable(Shareable* s, intptr_t count, int32_t elementSize,
                             const cstd_vectorVtable* elementTable,
                             const cstd_vectorShareableVtable* interfaceTable, ti_status (*destruct)(Plain*)) {
    TemporaryVector<Plain> temporary{{}, destruct};
    CleanupList list;
    ti_status status =
        cstd_vector__constructWithVtable(engineOf(&temporary.vector), count, elementSize, elementTable);
    if (status >= 0) {
        list.add<&endTemporary<Plain>>(&temporary);
        status = cstd_vectorShareable_construct(engineOf(s), engineOf(&temporary.vector), interfaceTable, 0);
    }
    return list.run(status);
}

}  // namespace ti::vectors
