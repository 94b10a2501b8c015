// The typed vector families driven by the typed_vectors target: the
// shared families of tests/support/vector_families.hpp (one per element
// type of the vector table) and a dispatch from a decoded index to one of
// them.
#pragma once

#include <cstddef>

#include "tests/support/vector_families.hpp"

namespace ti_fuzz::vectors {

using namespace ti_test::vector_families;  // Kind, Slot, Family<E>, ElementTypes, kTypeNames

// Calls run.template operator()<Family>() for the family with that index
// (taken modulo their number).
template <class... Families>
struct FamilyList {
    static constexpr size_t kCount = sizeof...(Families);
    template <class Run>
    static void dispatch(size_t index, Run& run) {
        size_t i = 0;
        ((i++ == index % kCount ? run.template operator()<Families>() : void()), ...);
    }
};
using Families = ElementTypes::map<Family>::apply<FamilyList>;

}  // namespace ti_fuzz::vectors
