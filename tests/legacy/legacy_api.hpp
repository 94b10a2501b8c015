// Test access to the legacy API by record type: Api<R> holds the exported
// operations of R under their short names (stamped from the tables), so
// that one typed test runs for every record type.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "support/fixture.hpp"
#include "support/table_types.hpp"
#include "typedimage/tables.hpp"
#include "typedimage/legacy.def"
#include "typedimage/legacy.h"

namespace legacy_test {

template <class R>
using Api = ti::tables::Legacy<R>;

// The record types of the tables: the byte-addressed ones, and all.
using ByteTypes = ti_test::ListTypes<ti::tables::ByteLegacyTypes>;
using AllTypes = ti_test::ListTypes<ti::tables::LegacyTypes>;

struct TypeNames {
    template <class R>
    static std::string GetName(int) {
        return Api<R>::kName;
    }
};

// A record made by the module, released at the end of the scope.
template <class R>
struct Held {
    R* record = nullptr;
    explicit Held(R* r) : record(r) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (record != nullptr) {
            Api<R>::Free(record);
        }
    }
    R* operator->() const { return record; }
    R* get() const { return record; }
};

inline csIRegion region(int x0, int y0, int width, int height) { return csIRegion{x0, y0, width, height}; }

inline bool sameRegion(const csIRegion& a, const csIRegion& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.width == b.width && a.height == b.height;
}

inline bool sameClientData(const csClientData& a, const csClientData& b) {
    return std::memcmp(&a, &b, sizeof(csClientData)) == 0;
}

inline csClientData sampleClientData() { return csClientData{{{3.0f, -4.0f, 2.0f, 0.5f, -0.25f, 1.5f}}, 2.5f}; }

inline uintptr_t addr(const void* p) { return reinterpret_cast<uintptr_t>(p); }

inline std::string regionText(const csIRegion& r) {
    const int values[4] = {r.x0, r.y0, r.width, r.height};
    std::string text;
    for (int i = 0; i < 4; ++i) {
        text += i == 0 ? "(" : ", ";
        text += std::to_string(values[i]);
    }
    text += ")";
    return text;
}

// A distinct value of a pixel type for a coordinate; for the binary type a
// bit pattern that is not regular in whole bytes.
template <class R>
typename Api<R>::Pixel patternAt(int x, int y) {
    using P = typename Api<R>::Pixel;
    if constexpr (Api<R>::kBinary) {
        return ((x * 7 + y * 3) % 5) < 2 ? 1 : 0;
    } else {
        return static_cast<P>(1 + ((x * 13 + y * 29) % 97));
    }
}

template <class R>
void fillPattern(R* image) {
    const csIRegion& r = image->region;
    for (int y = r.y0; y < r.y0 + r.height; ++y) {
        for (int x = r.x0; x < r.x0 + r.width; ++x) {
            Api<R>::CPut(image, x, y, patternAt<R>(x, y));
        }
    }
}

}  // namespace legacy_test
