// The fault sweep's rows for the typed vectors: every plain and shareable
// operation of the vector table for each element type, plus the shareable
// interface's own entries, over a scene of vectors of that element type.
#include "tests/reliability/operation_table.hpp"

namespace ti_reliability {
namespace {

// Per element type: the element type by its name in the operation names,
// and the scene of vectors of that type.
#define TI_REL_VECTOR_SETUP(T, E, S, KIND)                                                                 \
    using ElementOf_##T = E;                                                                               \
    void withVectors_##T(Scene& s) {                                                                       \
        s.addVectors<cstd_vector_##T, E, cstd_vector_##T##Shareable>(                                      \
            #KIND, cstd_vector_##T##_constructFill, cstd_vector_##T##_destruct,                            \
            cstd_vector_##T##Shareable_constructVector, cstd_vector_##T##Shareable_pushBack,               \
            cstd_vector_##T##Shareable_destruct, cstd_vector_##T##_new, cstd_vector_##T##_delete,          \
            cstd_vector_##T##Shareable_new, cstd_vector_##T##Shareable_delete);                            \
    }
TI_ELEMENT_TYPES(TI_REL_VECTOR_SETUP)
#undef TI_REL_VECTOR_SETUP

#define TI_REL_VECTOR_ROW(T, FULL, name) \
    exported<ElementOf_##T, &FULL>(#FULL, #name, Family::Vectors, withVectors_##T),
#define TI_REL_PLAIN_OP(T, KIND, name, engineOp, params, args) TI_REL_VECTOR_ROW(T, cstd_vector_##T##_##name, name)
#define TI_REL_SHAREABLE_OP(T, KIND, name, engineOp, params, args) \
    TI_REL_VECTOR_ROW(T, cstd_vector_##T##Shareable_##name, name)
#define TI_REL_VECTOR_TYPE(T, E, S, KIND)                                                                \
    TI_PLAIN_OPS(TI_REL_PLAIN_OP, T, E, S, M)                                                            \
    TI_SHAREABLE_OPS(TI_REL_SHAREABLE_OP, T, E, S, M)                                                    \
    TI_REL_VECTOR_ROW(T, cstd_vector_##T##Shareable_queryInterfaceByTypename_, queryInterfaceByTypename_) \
    TI_REL_VECTOR_ROW(T, cstd_vector_##T##Shareable_getTypename, getTypename)                            \
    TI_REL_VECTOR_ROW(T, cstd_vector_##T##__unused__, __unused__)
constexpr Row kRows[] = {TI_ELEMENT_TYPES(TI_REL_VECTOR_TYPE)};
#undef TI_REL_VECTOR_TYPE
#undef TI_REL_SHAREABLE_OP
#undef TI_REL_PLAIN_OP
#undef TI_REL_VECTOR_ROW

}  // namespace

std::span<const Row> vectorRows() { return kRows; }

}  // namespace ti_reliability
