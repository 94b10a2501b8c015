// The thirteen element types as typed-test families: the shared families of
// support/vector_families.hpp, each with the module's element method table
// of its type and its forwarding operations as constant cases.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "support/table_types.hpp"
#include "support/vector_families.hpp"
#include "typedimage/vectors.def"
#include "vector_test_support.hpp"

namespace ti_test::element_types {

using vector_families::Kind;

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

#define TI_TEST_ENGINE_plain "cstd_vector__"
#define TI_TEST_ENGINE_shareable "cstd_vectorShareable_"
#define TI_TEST_FORWARD_ENGINE(NAME, FAMILY, name, target) \
    {#name, TI_TEST_ENGINE_##FAMILY #target, &callWithDefaults<&NAME>},
#define TI_TEST_FORWARD_OWN(NAME, FAMILY, name, target)
#define TI_TEST_FORWARD(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    TI_TEST_FORWARD_##KIND(NAME, FAMILY, name, target)

// The forwarding operations of each element type's plain and shareable
// families, as constant cases.
template <class E>
struct Forwarding;
#define TI_TEST_FORWARDING(T, E, S, KIND)                                                                    \
    template <>                                                                                              \
    struct Forwarding<E> {                                                                                   \
        static std::span<const ForwardingOp> forwardingOps() {                                               \
            static constexpr ForwardingOp ops[] = {TI_VECTOR_FAMILY_OPS(                                     \
                plain, T, E, S, TI_TEST_FORWARD) TI_VECTOR_FAMILY_OPS(shareable, T, E, S, TI_TEST_FORWARD)}; \
            return ops;                                                                                      \
        }                                                                                                    \
    };
TI_ELEMENT_TYPES(TI_TEST_FORWARDING)

// Each family of the shared list, with its element method table and its
// forwarding operations.
template <class E>
struct Family : vector_families::Family<E>, Forwarding<E> {
    static const cstd_vectorVtable* table() { return ti::vectors::elementTableOf<E>(); }
};
using Families = ListTypes<ti::tables::ElementTypes::map<Family>>;

}  // namespace ti_test::element_types
