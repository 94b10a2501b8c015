// The typed vector families driven by the typed_vectors target: the
// shared families of tests/support/vector_families.hpp (one per row of
// TI_ELEMENT_TYPES) and a dispatch from a decoded index to one of them.
#pragma once

#include <cstddef>

#include "tests/support/vector_families.hpp"

namespace ti_fuzz::vectors {

using namespace ti_test::vector_families;  // Kind, Slot, Family_<T>, kTypeNames

// Calls run.template operator()<Family>() for the family with that index
// (taken modulo their number).
#define TI_FUZZ_FAMILY_TYPE(T, E, S, KIND) , Family_##T
template <class... Families>
struct FamilyList {
    static constexpr size_t kCount = sizeof...(Families);
    template <class Run>
    static void dispatch(size_t index, Run& run) {
        size_t i = 0;
        ((i++ == index % kCount ? run.template operator()<Families>() : void()), ...);
    }
};
template <class Void, class... Families>
using FamilyListOf = FamilyList<Families...>;
using Families = FamilyListOf<void TI_ELEMENT_TYPES(TI_FUZZ_FAMILY_TYPE)>;
#undef TI_FUZZ_FAMILY_TYPE

}  // namespace ti_fuzz::vectors
