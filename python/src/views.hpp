// Image views and window records as Python objects: a view over the pixels
// of a NumPy array (which it keeps alive), a window record filled from a
// view or a legacy record, and the dispatch from their pixel type, known
// at run time, to the typed family of the name tables.
#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "common.hpp"
#include "families.hpp"

namespace tipy {

// The pixel types of the typed families, in the order of TI_PIXEL_TYPES.
enum class PixelKind : int {
#define TIPY_KIND(T) k##T,
    TI_PIXEL_TYPES(TIPY_KIND)
#undef TIPY_KIND
};

// The pixel kind of a pixel type.
template <class Pixel>
constexpr PixelKind kind_of_pixel() {
#define TIPY_KIND_OF_PIXEL(T) \
    if constexpr (std::is_same_v<Pixel, TIPY_PIXEL(T)>) return PixelKind::k##T;
    TI_PIXEL_TYPES(TIPY_KIND_OF_PIXEL)
#undef TIPY_KIND_OF_PIXEL
}

// The pixel kind of a dtype; false when no family has it.
bool kind_of(const py::dtype& dtype, PixelKind* kind);
py::dtype dtype_of_kind(PixelKind kind);
const char* kind_names();  // "uint8, uint16, ..." for messages

// A view record of the image core over pixels that `owner` keeps alive.
struct ViewCore {
    cimg_image record{};
    PixelKind kind{};
    bool readonly = false;
    bool constructed = false;
    py::object owner;  // the array (or whatever holds the pixels)

    ViewCore() = default;
    ViewCore(const ViewCore&) = delete;
    ViewCore& operator=(const ViewCore&) = delete;
    ~ViewCore();

    // f (Self* view, PixelTag<Pixel>) with Self the typed family of the
    // view's kind, read-only when the view is or AsConst is asked for.
    template <bool AsConst = false, class F>
    decltype(auto) visit(F&& f) {
#define TIPY_VISIT(T)                                                                                            \
    if (kind == PixelKind::k##T) {                                                                               \
        if constexpr (AsConst) {                                                                                 \
            return f(reinterpret_cast<cimg_image##T##Const*>(&record), PixelTag<TIPY_PIXEL(T)>{});               \
        } else {                                                                                                 \
            if (readonly) return f(reinterpret_cast<cimg_image##T##Const*>(&record), PixelTag<TIPY_PIXEL(T)>{}); \
            return f(reinterpret_cast<cimg_image##T*>(&record), PixelTag<TIPY_PIXEL(T)>{});                      \
        }                                                                                                        \
    }
        TI_PIXEL_TYPES(TIPY_VISIT)
#undef TIPY_VISIT
        throw std::logic_error("view of no pixel kind");
    }
};

// A window record: the flat form of a window, valid while `owner` keeps
// the pixels alive.
struct WindowCore {
    cimg_windowConst record{};
    PixelKind kind{};
    bool readonly = true;
    py::object owner;

    template <class F>
    decltype(auto) visit(F&& f) {
#define TIPY_VISIT(T)                                                                                         \
    if (kind == PixelKind::k##T) {                                                                            \
        if (readonly) return f(reinterpret_cast<cimg_window##T##Const*>(&record), PixelTag<TIPY_PIXEL(T)>{}); \
        return f(reinterpret_cast<cimg_window##T*>(&record), PixelTag<TIPY_PIXEL(T)>{});                      \
    }
        TI_PIXEL_TYPES(TIPY_VISIT)
#undef TIPY_VISIT
        throw std::logic_error("window record of no pixel kind");
    }
};

}  // namespace tipy
