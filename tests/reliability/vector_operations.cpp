// The fault sweep's rows for the typed vectors: every operation of the
// vector table for each element type (plain, shareable and the further
// exports), over a scene of vectors of that element type.
#include "tests/reliability/operation_table.hpp"

namespace ti_reliability {
namespace {

// Per element type: the element type by its name in the operation names,
// and the scene of vectors of that type.
#define TI_REL_VECTOR_SETUP(T, E, S, KIND)                                                        \
    using ElementOf_##T = E;                                                                      \
    void withVectors_##T(Scene& s) {                                                              \
        s.addVectors<cstd_vector_##T, E, cstd_vector_##T##Shareable>(                             \
            #KIND, cstd_vector_##T##_constructFill, cstd_vector_##T##_destruct,                   \
            cstd_vector_##T##Shareable_constructVector, cstd_vector_##T##Shareable_pushBack,      \
            cstd_vector_##T##Shareable_destruct, cstd_vector_##T##_new, cstd_vector_##T##_delete, \
            cstd_vector_##T##Shareable_new, cstd_vector_##T##Shareable_delete);                   \
    }
TI_ELEMENT_TYPES(TI_REL_VECTOR_SETUP)
#undef TI_REL_VECTOR_SETUP

#define TI_REL_VECTOR_ROW(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    exported<ElementOf_##T, &NAME>(#NAME, #name, Family::Vectors, withVectors_##T),
constexpr Row kRows[] = {TI_VECTOR_EACH_OP(TI_REL_VECTOR_ROW)};
#undef TI_REL_VECTOR_ROW

}  // namespace

std::span<const Row> vectorRows() { return kRows; }

}  // namespace ti_reliability
