// The thirteen typed vector families for the unit tests and the fuzz
// targets alike: ti::tables::Vector<E> for each element type E of the vector
// table (its records, kind, element size and shareable type name, the
// exported operations behind its element slots, and its plain and shareable
// operations as PlainOps::op_<op>, ShareableOps::op_<op> and
// ShareableOps::entry_<op>).
#pragma once

#include <string_view>

#include "typedimage/tables.hpp"

namespace ti_test::vector_families {

using Kind = ti::tables::ElementKind;
using ti::tables::ElementTypes;

// Indexes of Vector<E>::kSlots, in the order of the element method table.
enum Slot { CONSTRUCT, CONSTRUCT_COPY, ASSIGN, DESTRUCT };

template <class E>
using Family = ti::tables::Vector<E>;

// The shareable type names of all thirteen element types.
template <class List>
struct TypeNamesOf;
template <class... E>
struct TypeNamesOf<ti::tables::TypeList<E...>> {
    static constexpr std::u16string_view kNames[] = {Family<E>::kTypeName...};
};
inline constexpr const auto& kTypeNames = TypeNamesOf<ElementTypes>::kNames;

}  // namespace ti_test::vector_families
