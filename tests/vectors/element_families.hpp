// The thirteen element types as test families, generated from
// TI_ELEMENT_TYPES: each family's C types, kind, element size, type name,
// the image core or engine operations behind its table's slots, its heap and
// interface operations, and its forwarding operations as constant cases.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "support/table_types.hpp"
#include "typedimage/vectors.def"
#include "vector_test_support.hpp"

namespace ti_test::element_types {

enum class Kind { IMAGE, WINDOW, INNER };

// Calls f with every argument value-initialised (null pointers, zero
// counts): safe when the engine operation is armed to fail, since a failing
// stand-in operation does nothing else.
template <class... Args>
ti_status callWithDefaults(ti_status (*f)(Args...)) {
    return f(Args{}...);
}
template <auto F>
ti_status callWithDefaults() {
    return callWithDefaults(F);
}

struct ForwardingOp {
    const char* name;
    const char* engineOp;
    ti_status (*call)();
};

// The image core or engine operation behind each filled slot of a table.
#define TI_TEST_SLOTS_IMAGE(E) \
    { #E "_constructUnbound", #E "_constructCopy", #E "_assign", #E "_destruct" }
#define TI_TEST_SLOTS_WINDOW(E) \
    { #E "_initUnbound", nullptr, nullptr, nullptr }
#define TI_TEST_SLOTS_INNER(E)                                                                   \
    {                                                                                            \
        "cstd_vector__constructWithVtable", "cstd_vector__constructCopy", "cstd_vector__assign", \
            "cstd_vector__destruct"                                                              \
    }

#define TI_TEST_ENGINE_plain "cstd_vector__"
#define TI_TEST_ENGINE_shareable "cstd_vectorShareable_"
#define TI_TEST_FORWARD_ENGINE(NAME, FAMILY, name, target) \
    {#name, TI_TEST_ENGINE_##FAMILY #target, &callWithDefaults<&NAME>},
#define TI_TEST_FORWARD_OWN(NAME, FAMILY, name, target)
#define TI_TEST_FORWARD(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    TI_TEST_FORWARD_##KIND(NAME, FAMILY, name, target)

// The further exports by the name of their implementation: entry_getTypename,
// entry_queryInterfaceByTypenameFinal, entry_referTo.
#define TI_TEST_ENTRY(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    static constexpr auto entry_##name = &NAME;

#define TI_TEST_FAMILY(T, E, S, KIND)                                                                        \
    struct Family_##T {                                                                                      \
        using Element = E;                                                                                   \
        using Plain = cstd_vector_##T;                                                                       \
        using Shareable = cstd_vector_##T##Shareable;                                                        \
        static constexpr Kind kKind = Kind::KIND;                                                            \
        static constexpr int32_t kElementSize = S;                                                           \
        static constexpr std::u16string_view kTypeName = u"cstd_vector_" #T "Shareable";                     \
        static constexpr const char* kSlots[4] = TI_TEST_SLOTS_##KIND(E);                                    \
        static const cstd_vectorVtable* table() { return TI_ELEMENT_TABLE(T); }                              \
        static constexpr auto plainNew = &cstd_vector_##T##_new;                                             \
        static constexpr auto plainNewClone = &cstd_vector_##T##_newClone;                                   \
        static constexpr auto plainDelete = &cstd_vector_##T##_delete;                                       \
        static constexpr auto plainPushBack = &cstd_vector_##T##_pushBack;                                   \
        static constexpr auto plainResize = &cstd_vector_##T##_resize;                                       \
        static constexpr auto plainGetElementConst = &cstd_vector_##T##_getElementConst;                     \
        static constexpr auto plainGetSize = &cstd_vector_##T##_getSize;                                     \
        static constexpr auto shareableNew = &cstd_vector_##T##Shareable_new;                                \
        static constexpr auto shareableNewClone = &cstd_vector_##T##Shareable_newClone;                      \
        static constexpr auto shareableDelete = &cstd_vector_##T##Shareable_delete;                          \
        static constexpr auto shareablePushBack = &cstd_vector_##T##Shareable_pushBack;                      \
        static constexpr auto shareableGetSize = &cstd_vector_##T##Shareable_getSize;                        \
        static constexpr auto shareableQuery = &cstd_vector_##T##Shareable_queryInterfaceByTypename;         \
        TI_VECTOR_FAMILY_OPS(entry, T, E, S, TI_TEST_ENTRY)                                                  \
        static std::span<const ForwardingOp> forwardingOps() {                                               \
            static constexpr ForwardingOp ops[] = {TI_VECTOR_FAMILY_OPS(                                     \
                plain, T, E, S, TI_TEST_FORWARD) TI_VECTOR_FAMILY_OPS(shareable, T, E, S, TI_TEST_FORWARD)}; \
            return ops;                                                                                      \
        }                                                                                                    \
    };
TI_ELEMENT_TYPES(TI_TEST_FAMILY)

#define TI_TEST_FAMILY_NAME(T, E, S, KIND) , Family_##T
using Families = TableTypes<void TI_ELEMENT_TYPES(TI_TEST_FAMILY_NAME)>;

}  // namespace ti_test::element_types
