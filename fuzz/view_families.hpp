// Every family of views and window records (untyped and typed, read-only
// and writable) as one table of the operations the fuzz targets call, on
// the untyped records, made from the families of typedimage/tables.hpp, so
// that a fuzz target picks the family from its input. All families share
// the record layouts; an operation a family lacks (gcr of a writable one)
// is null.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "typedimage/tables.hpp"

namespace ti_fuzz {

// An untyped record pointer as the family's record type (the same layout).
template <class Self, class Untyped>
Self* as(Untyped* record) {
    return reinterpret_cast<Self*>(record);
}

struct ViewFamily {
    const char* name;
    ti_status (*gcr)(const cimg_imageConst* viewA, const cimg_imageConst* viewB, cstd_rect32* common,
                     int32_t* isNull) = nullptr;
    ti_status (*getWindow)(const cimg_imageConst* view, cstd_rect32* rect) = nullptr;
    ti_status (*getWindowEntire)(const cimg_imageConst* view, cstd_rect32* rect) = nullptr;
    ti_status (*setWindowRect)(cimg_imageConst* view, const cstd_rect32* rect, int32_t* clipped) = nullptr;
    ti_status (*subWindow)(cimg_imageConst* view, int32_t dx, int32_t dy, int32_t width, int32_t height) = nullptr;
    ti_status (*window)(cimg_imageConst* view, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t* clipped) = nullptr;
    ti_status (*windowRootPixels)(cimg_imageConst* view, int32_t x, int32_t y, int32_t width, int32_t height,
                                  int32_t* clipped) = nullptr;
};
struct WindowFamily {
    const char* name;
    ti_status (*gcr)(const cimg_windowConst* windowA, const cimg_windowConst* windowB, cstd_rect32* common,
                     int32_t* isNull) = nullptr;
    ti_status (*getWindow)(const cimg_windowConst* window, cstd_rect32* rect) = nullptr;
    ti_status (*initWindow)(cimg_windowConst* window, const cimg_imageConst* view, const cstd_rect32* rect,
                            int32_t* clipped) = nullptr;
    ti_status (*window)(cimg_windowConst* window, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t* clipped) = nullptr;
    ti_status (*windowRect)(cimg_windowConst* window, const cstd_rect32* rect, int32_t* clipped) = nullptr;
};

// The row of view family Self of pixel type P: each operation of
// ti::tables::Family<P> for records of type Self.
template <class P, class Self>
constexpr ViewFamily viewFamily(const char* name) {
    using F = ti::tables::Family<P>;
    ViewFamily f{name};
    if constexpr (std::is_same_v<Self, typename F::ConstView>) {
        f.gcr = [](const cimg_imageConst* a, const cimg_imageConst* b, cstd_rect32* common, int32_t* isNull) {
            return F::gcr(as<const Self>(a), as<const Self>(b), common, isNull);
        };
    }
    f.getWindow = [](const cimg_imageConst* v, cstd_rect32* rect) {
        return F::getWindow(as<const Self>(v), rect);
    };
    f.getWindowEntire = [](const cimg_imageConst* v, cstd_rect32* rect) {
        return F::getWindowEntire(as<const Self>(v), rect);
    };
    f.setWindowRect = [](cimg_imageConst* v, const cstd_rect32* rect, int32_t* clipped) {
        return F::setWindowRect(as<Self>(v), rect, clipped);
    };
    f.subWindow = [](cimg_imageConst* v, int32_t dx, int32_t dy, int32_t width, int32_t height) {
        return F::subWindow(as<Self>(v), dx, dy, width, height);
    };
    f.window = [](cimg_imageConst* v, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped) {
        return F::window(as<Self>(v), x, y, width, height, clipped);
    };
    f.windowRootPixels = [](cimg_imageConst* v, int32_t x, int32_t y, int32_t width, int32_t height,
                            int32_t* clipped) {
        return F::windowRootPixels(as<Self>(v), x, y, width, height, clipped);
    };
    return f;
}

// The row of window-record family Self of pixel type P, whose views are View.
template <class P, class Self, class View>
constexpr WindowFamily windowFamily(const char* name) {
    using F = ti::tables::Family<P>;
    WindowFamily f{name};
    if constexpr (std::is_same_v<Self, typename F::ConstWindow>) {
        f.gcr = [](const cimg_windowConst* a, const cimg_windowConst* b, cstd_rect32* common, int32_t* isNull) {
            return F::gcr(as<const Self>(a), as<const Self>(b), common, isNull);
        };
    }
    f.getWindow = [](const cimg_windowConst* w, cstd_rect32* rect) {
        return F::getWindow(as<const Self>(w), rect);
    };
    f.initWindow = [](cimg_windowConst* w, const cimg_imageConst* v, const cstd_rect32* rect, int32_t* clipped) {
        return F::initWindow(as<Self>(w), as<const View>(v), rect, clipped);
    };
    f.window = [](cimg_windowConst* w, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* clipped) {
        return F::window(as<Self>(w), x, y, width, height, clipped);
    };
    f.windowRect = [](cimg_windowConst* w, const cstd_rect32* rect, int32_t* clipped) {
        return F::windowRect(as<Self>(w), rect, clipped);
    };
    return f;
}

// The read-only and the writable family of each pixel type, the untyped
// ones first: row K is the read-only (K even) or writable family of the
// pixel type K / 2.
template <class List, class Rows>
struct FamilyRows;
template <class... P, size_t... K>
struct FamilyRows<ti::tables::TypeList<P...>, std::index_sequence<K...>> {
    template <size_t I>
    using PixelAt = std::tuple_element_t<I / 2, std::tuple<P...>>;
    template <size_t I>
    static constexpr ViewFamily viewRow() {
        using F = ti::tables::Family<PixelAt<I>>;
        if constexpr (I % 2 == 0) {
            return viewFamily<PixelAt<I>, typename F::ConstView>(F::kConstViewName);
        } else {
            return viewFamily<PixelAt<I>, typename F::View>(F::kViewName);
        }
    }
    template <size_t I>
    static constexpr WindowFamily windowRow() {
        using F = ti::tables::Family<PixelAt<I>>;
        if constexpr (I % 2 == 0) {
            return windowFamily<PixelAt<I>, typename F::ConstWindow, typename F::ConstView>(F::kConstWindowName);
        } else {
            return windowFamily<PixelAt<I>, typename F::Window, typename F::View>(F::kWindowName);
        }
    }
    static constexpr ViewFamily kViews[] = {viewRow<K>()...};
    static constexpr WindowFamily kWindows[] = {windowRow<K>()...};
};
using Rows =
    FamilyRows<ti::tables::FamilyPixelTypes, std::make_index_sequence<2 * ti::tables::FamilyPixelTypes::kCount>>;
inline constexpr const auto& kViewFamilies = Rows::kViews;
inline constexpr const auto& kWindowFamilies = Rows::kWindows;

}  // namespace ti_fuzz
