// The exported constant records: the default client data and the null
// record of every type, stamped from the type tables. Each null record
// points at its type's descriptor; every other field is zero.
#include "legacy/ops_for.hpp"

namespace {

template <class R>
constexpr R nullRecord() {
    R record{};
    record.typeDesc = &ti::legacy::TypeDescriptor<ti::legacy::Ops<R>>::value;
    return record;
}

}  // namespace

#define TI_DEFINE_NULL_RECORD(R, P, CODE) constinit const R R##Null = nullRecord<R>();

extern "C" {
constinit const csClientData csClientDataDefault = {{{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}}, 1.0f};
TI_LEGACY_TYPES(TI_DEFINE_NULL_RECORD)
TI_BINARY_TYPES(TI_DEFINE_NULL_RECORD)
}
