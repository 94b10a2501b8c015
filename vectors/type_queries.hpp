// Queries by UTF-16 type name of shareable vectors: the type's own name is
// answered here, every other name by the engine's query.
#pragma once

#include "foundations/siblings.hpp"

namespace ti::vectors {

// Exact, case-sensitive comparison, one code unit at a time; stops at the
// first unequal unit or after the own name's terminating zero, so a longer
// or shorter name never matches and name is never read past its end.
inline bool isTypeName(const cstd_utf16* name, const cstd_utf16* ownName) noexcept {
    for (size_t i = 0;; ++i) {
        if (name[i] != ownName[i]) {
            return false;
        }
        if (ownName[i] == 0) {
            return true;
        }
    }
}

using EngineQuery = int32_t (*)(cstd_vectorShareable*, const cstd_utf16*, void**);

// *result is cleared first; a null s answers 0 without reading name.
template <EngineQuery Fallback>
ti_status queryByTypename(cstd_vectorShareable* s, const cstd_utf16* name, void** result,
                          const cstd_utf16* ownName) {
    *result = nullptr;
    if (s == nullptr) {
        return 0;
    }
    if (isTypeName(name, ownName)) {
        *result = s;
        return 0;
    }
    return Fallback(s, name, result);
}

}  // namespace ti::vectors
