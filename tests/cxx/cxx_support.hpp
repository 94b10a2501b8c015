// Shared pieces of the C++ layer's tests: the pixel types of the view table
// and the legacy record types of the legacy table as GoogleTest type lists,
// and the fixture that checks the stand-ins' live counts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <system_error>

#include "support/fixture.hpp"
#include "support/table_types.hpp"
#include "typedimage/typedimage.hpp"

namespace cxx_test {

using PixelTypes = ti_test::ListTypes<ti::tables::PixelTypes>;
using LegacyTypes = ti_test::ListTypes<ti::tables::LegacyTypes>;
using ByteLegacyTypes = ti_test::ListTypes<ti::tables::ByteLegacyTypes>;

using LayerTest = ti_test::StandInTest;

template <class A, class B>
bool sameBytes(const A& a, const B& b) {
    static_assert(sizeof(A) == sizeof(B), "records of one layout, without padding");
    return std::memcmp(&a, &b, sizeof(A)) == 0;
}

// Window records field by field (the record has padding).
template <class A, class B>
bool sameWindow(const A& a, const B& b) {
    return a.width == b.width && a.height == b.height && a.x0 == b.x0 && a.y0 == b.y0 && a.rootX == b.rootX &&
           a.rootY == b.rootY && a.rootWidth == b.rootWidth && a.rootHeight == b.rootHeight &&
           a.pitchPixels == b.pitchPixels && a.firstPixel == b.firstPixel && a.pixelSize == b.pixelSize;
}

// A failure through both forms: the code and its category, and no
// exception from the std::error_code form; with namesWhat, what() begins
// with the case's name (the C call or the layer's function blamed).
struct ErrorCase {
    const char* name;
    ti_status expected;
    std::function<void(std::error_code*)> run;  // null: the throwing form
    bool namesWhat = false;
};

inline void expectBothForms(const ErrorCase& c) {
    SCOPED_TRACE(c.name);
    try {
        c.run(nullptr);
        ADD_FAILURE() << "nothing thrown";
    } catch (const ti::Error& e) {
        EXPECT_EQ(e.status(), c.expected);
        EXPECT_EQ(&e.code().category(), &ti::category());
        EXPECT_NE(std::string(e.what()).find(ti_statusText(c.expected)), std::string::npos);
        if (c.namesWhat) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string(c.name) + ": ", 0), 0U) << e.what();
        }
    }
    std::error_code ec = ti::make_error_code(-1);
    EXPECT_NO_THROW(c.run(&ec));
    EXPECT_EQ(ec, ti::make_error_code(c.expected));
    EXPECT_EQ(ec.message(), ti_statusText(c.expected));
}

inline bool sameRect(const cstd_rect32& a, const cstd_rect32& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace cxx_test
