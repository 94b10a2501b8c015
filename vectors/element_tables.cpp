// The thirteen element method tables. An image element is constructed,
// copied, assigned and ended by the image core operations of its own view
// type; a window element is only brought into its unbound state (the engine
// copies it as bytes and ends it without a call); an inner-vector element is
// a plain vector of cimg_image8Const views, handled by the engine's own
// plain-vector operations.
#include "vectors/element_tables.hpp"

namespace ti::vectors {
namespace {

// Slot functions: the engine passes untyped elements; each slot hands them,
// unchanged and in the same order, to one operation on the typed record and
// returns its status.
template <class Record, int32_t (*Operation)(Record*)>
int32_t forwardElement(void* element) {
    return Operation(static_cast<Record*>(element));
}

template <class Record, int32_t (*Operation)(Record*, const Record*)>
int32_t forwardElementPair(void* destination, const void* source) {
    return Operation(static_cast<Record*>(destination), static_cast<const Record*>(source));
}

// An inner element starts as an empty vector of cimg_image8Const views, just
// as cstd_vector_cimg_image8Const_constructEmpty builds one.
int32_t constructInnerVector(void* element) {
    return cstd_vector__constructWithVtable(static_cast<cstd_vector*>(element), 0, elementSize_cimg_image8Const,
                                            TI_ELEMENT_TABLE(cimg_image8Const));
}

}  // namespace

// The fifth field is the engine's; every table of the module holds -1 there.
constexpr int32_t kTableFlags = -1;

#define TI_TABLE_IMAGE(E)                                                                     \
    {                                                                                         \
        &forwardElement<E, E##_constructUnbound>, &forwardElementPair<E, E##_constructCopy>,  \
            &forwardElementPair<E, E##_assign>, &forwardElement<E, E##_destruct>, kTableFlags \
    }
#define TI_TABLE_WINDOW(E) \
    { &forwardElement<E, E##_initUnbound>, nullptr, nullptr, nullptr, kTableFlags }
#define TI_TABLE_INNER(E)                                                                    \
    {                                                                                        \
        &constructInnerVector, &forwardElementPair<cstd_vector, cstd_vector__constructCopy>, \
            &forwardElementPair<cstd_vector, cstd_vector__assign>,                           \
            &forwardElement<cstd_vector, cstd_vector__destruct>, kTableFlags                 \
    }

#define TI_DEFINE_ELEMENT_TABLE(T, E, S, KIND) constexpr cstd_vectorVtable elementTable_##T = TI_TABLE_##KIND(E);
TI_ELEMENT_TYPES(TI_DEFINE_ELEMENT_TABLE)
#undef TI_DEFINE_ELEMENT_TABLE

}  // namespace ti::vectors
