// The engine object inside a typed vector. Every typed vector (plain or
// shareable) is a record whose only field, engine_, is the engine's object,
// so the typed pointer and the engine pointer are one address. Null gives
// null; the record is never read.
#pragma once

#include <cstddef>
#include <type_traits>

namespace ti::vectors {

template <class Typed>
inline auto* engineOf(Typed* typed) noexcept {
    // Unevaluated: names the field's type (const kept) without touching typed.
    using Engine = std::remove_reference_t<decltype((typed->engine_))>;
    static_assert(std::is_standard_layout_v<Typed> && offsetof(Typed, engine_) == 0,
                  "a typed vector is its engine object");
    return typed != nullptr ? &typed->engine_ : static_cast<Engine*>(nullptr);
}

}  // namespace ti::vectors

// The engine object of typed vector p (the name the vector tables use).
#define TI_ENGINE(p) ::ti::vectors::engineOf(p)
