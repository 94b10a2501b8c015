// Access to view and window records under their untyped read-only types:
// every typed and writable record has the layout of the untyped one and is
// reached through these casts (all view and window record types are
// may_alias, so this breaks no aliasing rule), plus the window fields shared
// by both kinds of record.
#pragma once

#include <cstdint>

#include "foundations/siblings.hpp"
#include "foundations/wrap_math.hpp"

namespace ti::views {

// Any view record (typed, writable or read-only) as the untyped read-only
// view; constness of the pointer is kept.
template <class Record>
const cimg_imageConst* asView(const Record* record) {
    static_assert(sizeof(Record) == sizeof(cimg_imageConst), "a view record");
    return reinterpret_cast<const cimg_imageConst*>(record);
}
template <class Record>
cimg_imageConst* asView(Record* record) {
    static_assert(sizeof(Record) == sizeof(cimg_imageConst), "a view record");
    return reinterpret_cast<cimg_imageConst*>(record);
}

// Any window record as the untyped read-only window record.
template <class Record>
const cimg_windowConst* asWindow(const Record* record) {
    static_assert(sizeof(Record) == sizeof(cimg_windowConst), "a window record");
    return reinterpret_cast<const cimg_windowConst*>(record);
}
template <class Record>
cimg_windowConst* asWindow(Record* record) {
    static_assert(sizeof(Record) == sizeof(cimg_windowConst), "a window record");
    return reinterpret_cast<cimg_windowConst*>(record);
}

using ::ti::wrapAdd;
using ::ti::wrapSub;

// The window {x0, y0, width, height} of a view or window record, in image
// coordinates (both records start with the same six window fields).
template <class Record>
cstd_rect32 imageWindowOf(const Record& record) {
    return cstd_rect32{record.x0, record.y0, record.width, record.height};
}

}  // namespace ti::views
