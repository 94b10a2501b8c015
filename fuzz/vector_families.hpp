// The typed vector families driven by the typed_vectors target, made from
// TI_ELEMENT_TYPES: per element type (image view, window record or inner
// vector) its element, its plain, shareable and interface operations
// (plain_<op>, shareable_<op>, entry_<op>), the image core or engine
// operations behind its element slots by exported name, and its shareable
// type name.
#pragma once

#include <string_view>

#include "typedimage/vectors.def"
#include "typedimage/vectors.h"

namespace ti_fuzz::vectors {

enum class Kind { IMAGE, WINDOW, INNER };

#define TI_FUZZ_VECTOR_OP(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    static constexpr auto FAMILY##_##name = &NAME;

// The exported names of the image core or engine operations behind the
// element slots (null: empty slot) and the record operations the target
// uses to make and end its elements.
#define TI_FUZZ_SLOTS_IMAGE(E)                                            \
    static constexpr const char* kConstructSlot = #E "_constructUnbound"; \
    static constexpr const char* kCopySlot = #E "_constructCopy";         \
    static constexpr const char* kAssignSlot = #E "_assign";              \
    static constexpr const char* kDestructSlot = #E "_destruct";
#define TI_FUZZ_SLOTS_WINDOW(E)                                      \
    static constexpr const char* kConstructSlot = #E "_initUnbound"; \
    static constexpr const char* kCopySlot = nullptr;                \
    static constexpr const char* kAssignSlot = nullptr;              \
    static constexpr const char* kDestructSlot = nullptr;            \
    static constexpr auto recordUnbound = &E##_initUnbound;

#define TI_FUZZ_SLOTS_INNER(E)                                                        \
    static constexpr const char* kConstructSlot = "cstd_vector__constructWithVtable"; \
    static constexpr const char* kCopySlot = "cstd_vector__constructCopy";            \
    static constexpr const char* kAssignSlot = "cstd_vector__assign";                 \
    static constexpr const char* kDestructSlot = "cstd_vector__destruct";

#define TI_FUZZ_FAMILY_BODY(T, E, S, KIND)                                               \
    struct Family_##T {                                                                  \
        using Element = E;                                                               \
        using Plain = cstd_vector_##T;                                                   \
        using Shareable = cstd_vector_##T##Shareable;                                    \
        static constexpr Kind kKind = Kind::KIND;                                        \
        static constexpr int32_t kElementSize = S;                                       \
        static constexpr std::u16string_view kTypeName = u"cstd_vector_" #T "Shareable"; \
        TI_FUZZ_SLOTS_##KIND(E) TI_VECTOR_FAMILY_OPS(plain, T, E, S, TI_FUZZ_VECTOR_OP)  \
            TI_VECTOR_FAMILY_OPS(shareable, T, E, S, TI_FUZZ_VECTOR_OP)                  \
                TI_VECTOR_FAMILY_OPS(entry, T, E, S, TI_FUZZ_VECTOR_OP)                  \
    };
TI_ELEMENT_TYPES(TI_FUZZ_FAMILY_BODY)

// The shareable type names of all thirteen element types: names of other
// types for the queries.
#define TI_FUZZ_TYPE_NAME(T, E, S, KIND) u"cstd_vector_" #T "Shareable",
inline constexpr std::u16string_view kTypeNames[] = {TI_ELEMENT_TYPES(TI_FUZZ_TYPE_NAME)};
#undef TI_FUZZ_TYPE_NAME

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
