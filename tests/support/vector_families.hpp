// The thirteen typed vector families as C++ types, one per row of
// TI_ELEMENT_TYPES, for the unit tests and the fuzz targets alike: each
// family's element and vector types, kind, element size and shareable type
// name, the exported names of the image core or engine operations behind
// its element slots, and every operation of its plain, shareable and
// interface tables (plain_<op>, shareable_<op>, entry_<op>).
#pragma once

#include <cstdint>
#include <string_view>

#include "typedimage/vectors.def"
#include "typedimage/vectors.h"

namespace ti_test::vector_families {

enum class Kind { IMAGE, WINDOW, INNER };

// Indexes of kSlots, in the order of the element method table.
enum Slot { CONSTRUCT, CONSTRUCT_COPY, ASSIGN, DESTRUCT };

// The operation behind each filled slot by exported name (null: empty slot).
#define TI_FAMILY_SLOTS_IMAGE(E)                                                                         \
    static constexpr const char* kSlots[4] = {#E "_constructUnbound", #E "_constructCopy", #E "_assign", \
                                              #E "_destruct"};
#define TI_FAMILY_SLOTS_WINDOW(E)                                                            \
    static constexpr const char* kSlots[4] = {#E "_initUnbound", nullptr, nullptr, nullptr}; \
    static constexpr auto recordUnbound = &E##_initUnbound;
#define TI_FAMILY_SLOTS_INNER(E)                                                                                \
    static constexpr const char* kSlots[4] = {"cstd_vector__constructWithVtable", "cstd_vector__constructCopy", \
                                              "cstd_vector__assign", "cstd_vector__destruct"};

#define TI_FAMILY_OP(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    static constexpr auto FAMILY##_##name = &NAME;

#define TI_FAMILY(T, E, S, KIND)                                                         \
    struct Family_##T {                                                                  \
        using Element = E;                                                               \
        using Plain = cstd_vector_##T;                                                   \
        using Shareable = cstd_vector_##T##Shareable;                                    \
        static constexpr Kind kKind = Kind::KIND;                                        \
        static constexpr int32_t kElementSize = S;                                       \
        static constexpr std::u16string_view kTypeName = u"cstd_vector_" #T "Shareable"; \
        TI_FAMILY_SLOTS_##KIND(E) TI_VECTOR_FAMILY_OPS(plain, T, E, S, TI_FAMILY_OP)     \
            TI_VECTOR_FAMILY_OPS(shareable, T, E, S, TI_FAMILY_OP)                       \
                TI_VECTOR_FAMILY_OPS(entry, T, E, S, TI_FAMILY_OP)                       \
    };
TI_ELEMENT_TYPES(TI_FAMILY)
#undef TI_FAMILY
#undef TI_FAMILY_OP
#undef TI_FAMILY_SLOTS_IMAGE
#undef TI_FAMILY_SLOTS_WINDOW
#undef TI_FAMILY_SLOTS_INNER

// The shareable type names of all thirteen element types.
#define TI_FAMILY_TYPE_NAME(T, E, S, KIND) u"cstd_vector_" #T "Shareable",
inline constexpr std::u16string_view kTypeNames[] = {TI_ELEMENT_TYPES(TI_FAMILY_TYPE_NAME)};
#undef TI_FAMILY_TYPE_NAME

}  // namespace ti_test::vector_families
