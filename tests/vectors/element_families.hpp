// The thirteen element types as test families, generated from
// TI_ELEMENT_TYPES: each family's C types, kind, element size, type name,
// the image core or engine operations behind its table's slots, its heap and
// interface operations, and its forwarding operations as constant cases.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string_view>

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
#define TI_TEST_SLOTS_IMAGE(E) {#E "_constructUnbound", #E "_constructCopy", #E "_assign", #E "_destruct"}
#define TI_TEST_SLOTS_WINDOW(E) {#E "_initUnbound", nullptr, nullptr, nullptr}
#define TI_TEST_SLOTS_INNER(E) \
    {"cstd_vector__constructWithVtable", "cstd_vector__constructCopy", "cstd_vector__assign", "cstd_vector__destruct"}

#define TI_TEST_FORWARD_PLAIN_ENGINE(T, name, engineOp) \
    {#name, "cstd_vector__" #engineOp, &callWithDefaults<&cstd_vector_##T##_##name>},
#define TI_TEST_FORWARD_SHAREABLE_ENGINE(T, name, engineOp) \
    {#name, "cstd_vectorShareable_" #engineOp, &callWithDefaults<&cstd_vector_##T##Shareable_##name>},
#define TI_TEST_FORWARD_PLAIN_OWN(T, name, engineOp)
#define TI_TEST_FORWARD_SHAREABLE_OWN(T, name, engineOp)
#define TI_TEST_FORWARD_PLAIN(T, KIND, name, engineOp, params, args) TI_TEST_FORWARD_PLAIN_##KIND(T, name, engineOp)
#define TI_TEST_FORWARD_SHAREABLE(T, KIND, name, engineOp, params, args) \
    TI_TEST_FORWARD_SHAREABLE_##KIND(T, name, engineOp)

#define TI_TEST_FAMILY(T, E, S, KIND)                                                                    \
    struct Family_##T {                                                                                  \
        using Element = E;                                                                               \
        using Plain = cstd_vector_##T;                                                                   \
        using Shareable = cstd_vector_##T##Shareable;                                                    \
        static constexpr Kind kKind = Kind::KIND;                                                        \
        static constexpr int32_t kElementSize = S;                                                       \
        static constexpr std::u16string_view kTypeName = u"cstd_vector_" #T "Shareable";                 \
        static constexpr const char* kSlots[4] = TI_TEST_SLOTS_##KIND(E);                                \
        static const cstd_vectorVtable* table() { return TI_ELEMENT_TABLE(T); }                          \
        static constexpr auto plainNew = &cstd_vector_##T##_new;                                         \
        static constexpr auto plainNewClone = &cstd_vector_##T##_newClone;                               \
        static constexpr auto plainDelete = &cstd_vector_##T##_delete;                                   \
        static constexpr auto plainPushBack = &cstd_vector_##T##_pushBack;                               \
        static constexpr auto plainResize = &cstd_vector_##T##_resize;                                   \
        static constexpr auto plainGetElementConst = &cstd_vector_##T##_getElementConst;                 \
        static constexpr auto plainGetSize = &cstd_vector_##T##_getSize;                                 \
        static constexpr auto shareableNew = &cstd_vector_##T##Shareable_new;                            \
        static constexpr auto shareableNewClone = &cstd_vector_##T##Shareable_newClone;                  \
        static constexpr auto shareableDelete = &cstd_vector_##T##Shareable_delete;                      \
        static constexpr auto shareablePushBack = &cstd_vector_##T##Shareable_pushBack;                  \
        static constexpr auto shareableGetSize = &cstd_vector_##T##Shareable_getSize;                    \
        static constexpr auto shareableQuery = &cstd_vector_##T##Shareable_queryInterfaceByTypename;     \
        static constexpr auto getTypename = &cstd_vector_##T##Shareable_getTypename;                     \
        static constexpr auto queryFinal_ = &cstd_vector_##T##Shareable_queryInterfaceByTypename_;       \
        static constexpr auto unused = &cstd_vector_##T##__unused__;                                     \
        static std::span<const ForwardingOp> forwardingOps() {                                           \
            static constexpr ForwardingOp ops[] = {TI_PLAIN_OPS(TI_TEST_FORWARD_PLAIN, T, E, S, M)       \
                                                       TI_SHAREABLE_OPS(TI_TEST_FORWARD_SHAREABLE, T, E, S, M)}; \
            return ops;                                                                                  \
        }                                                                                                \
    };
TI_ELEMENT_TYPES(TI_TEST_FAMILY)

// The generated list starts with a comma; the first type only absorbs it.
template <class First, class... Families>
struct DropFirst {
    using Types = ::testing::Types<Families...>;
};
#define TI_TEST_FAMILY_NAME(T, E, S, KIND) , Family_##T
using Families = DropFirst<void TI_ELEMENT_TYPES(TI_TEST_FAMILY_NAME)>::Types;

}  // namespace ti_test::element_types
