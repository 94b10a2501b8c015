// The exported constant records: the default client data and the null
// record of every type, stamped from TI_LEGACY_EACH_CONSTANT. Each null
// record points at its type's descriptor; every other field is zero.
#include "legacy/ops_for.hpp"

namespace {

// A null record: its type's descriptor, every other field zero.
template <class R>
constexpr R initialValue() {
    R record{};
    record.typeDesc = &ti::legacy::TypeDescriptor<ti::legacy::Ops<R>>::value;
    return record;
}
// The identity transform and a Z scale of 1.
template <>
constexpr csClientData initialValue<csClientData>() {
    return {{{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}}, 1.0f};
}

}  // namespace

#define TI_DEFINE_CONSTANT(NAME, TYPE) constinit const TYPE NAME = initialValue<TYPE>();

extern "C" {
TI_LEGACY_EACH_CONSTANT(TI_DEFINE_CONSTANT)
}
