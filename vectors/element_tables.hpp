// The element method tables handed to the vector engine: one constant table
// and one element size per row of TI_ELEMENT_TYPES, named
// ti::vectors::elementTable_<T> and ti::vectors::elementSize_<T>; the table
// by element type, ti::vectors::elementTableOf<E>().
#pragma once

#include "foundations/siblings.hpp"
#include "typedimage/vectors.h"
#include "typedimage/vectors.def"

namespace ti::vectors {

// The element method table of element type E: &elementTable_<T>.
template <class E>
const cstd_vectorVtable* elementTableOf() noexcept;

#define TI_DECLARE_ELEMENT_TABLE(T, E, S, KIND)                    \
    extern const cstd_vectorVtable elementTable_##T;               \
    inline constexpr int32_t elementSize_##T = S;                  \
    template <>                                                    \
    inline const cstd_vectorVtable* elementTableOf<E>() noexcept { \
        return &elementTable_##T;                                  \
    }                                                              \
    static_assert(sizeof(E) == S, "the engine's element size is the record's");
TI_ELEMENT_TYPES(TI_DECLARE_ELEMENT_TABLE)
#undef TI_DECLARE_ELEMENT_TABLE

}  // namespace ti::vectors

// The element method table of element type T.
#define TI_ELEMENT_TABLE(T) (&::ti::vectors::elementTable_##T)
