// Image views and window records as Python objects: each holds the C++
// layer's object of its pixel type (ti::ConstView<P>, ti::ConstWindow<P>,
// one variant over the pixel types of the tables) and what Python adds: the
// owner of the pixels it keeps alive and whether arrays of it are read-only.
// The layer's read-only flavour is the one body for all: no operation of
// either class writes pixels; arrays do, and the flag says whether they may.
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "common.hpp"
#include "families.hpp"

namespace tipy {

// The pixel type of a layer object (a view or window record, either flavour).
template <class T>
using pixel_of = std::remove_const_t<typename std::remove_cvref_t<T>::pixel_type>;

namespace detail {
template <class... P>
struct FirstPixel {
    template <class F>
    static bool of(const py::dtype& dtype, F& f) {
        return ((dtype.equal(dtype_of<P>()) ? (f(PixelTag<P>{}), true) : false) || ...);
    }
};
}  // namespace detail

// f (PixelTag<P>) for the pixel type P of the tables whose dtype is dtype;
// false when none has it.
template <class F>
bool with_pixel_of(const py::dtype& dtype, F&& f) {
    return ti::tables::PixelTypes::apply<detail::FirstPixel>::of(dtype, f);
}
const char* kind_names();  // "uint8, uint16, ..." for messages

// What a view and a window record share: the layer's object, the owner of
// the pixels, the read-only flag; their dtype, and the layer's calls under
// Python's name of the operation.
template <template <class> class Of>
struct LayerObject {
    template <class... P>
    using VariantOf = std::variant<Of<P>...>;
    using Any = ti::tables::PixelTypes::apply<VariantOf>;

    Any layer;
    bool readonly = false;
    py::object owner;  // the array, view or record that holds the pixels

    LayerObject(Any layer_, bool readonly_, py::object owner_)
        : layer(std::move(layer_)), readonly(readonly_), owner(std::move(owner_)) {}

    py::dtype dtype() const {
        return std::visit([](const auto& o) { return dtype_of<pixel_of<decltype(o)>>(); }, layer);
    }
    // f (layer object), a failure of the layer raised as one of `what`.
    template <class F>
    decltype(auto) call(const char* what, F&& f) {
        return named(what, [&]() -> decltype(auto) { return std::visit(f, layer); });
    }
    template <class F>
    decltype(auto) call(const char* what, F&& f) const {
        return named(what, [&]() -> decltype(auto) { return std::visit(f, layer); });
    }
    // f (this layer object, other's of the same type) when other has the
    // same dtype; TypeError naming the argument otherwise.
    template <class F>
    decltype(auto) with(const char* what, const LayerObject& other, const char* name, F&& f) {
        if (other.layer.index() != layer.index()) {
            throw py::type_error(std::string(what) + ": " + name + " must be of dtype " +
                                 std::string(py::str(dtype())) + ", not " + std::string(py::str(other.dtype())));
        }
        return call(what, [&](auto& mine) -> decltype(auto) {
            return f(mine, std::get<std::remove_cvref_t<decltype(mine)>>(other.layer));
        });
    }
    // The layer object when it is of pixel type P, else null.
    template <class P>
    const Of<P>* as() const {
        return std::get_if<Of<P>>(&layer);
    }
};

// typedimage.View: a view over pixels that `owner` keeps alive.
struct ViewObj : LayerObject<ti::ConstView> {
    using LayerObject::LayerObject;
};
// typedimage.WindowRecord: the flat form of a window, valid while `owner`
// keeps the pixels alive.
struct WindowObj : LayerObject<ti::ConstWindow> {
    using LayerObject::LayerObject;
};

}  // namespace tipy
