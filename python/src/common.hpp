// Shared pieces of the Python extension typedimage._core: statuses turned
// into typedimage.Error, the checks of Python arguments (integers, sizes,
// rectangles, 2x3 transforms, 2-D NumPy arrays) and NumPy arrays over
// pixels that keep their owner alive.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>
#include <utility>

#include "typedimage/typedimage.h"
#include "typedimage/typedimage.hpp"

namespace tipy {

namespace py = pybind11;

// Raises the typedimage.Error subclass that fits status (negative), for a
// failed call of the operation `what`.
[[noreturn]] void raise_status(const char* what, ti_status status);
// The same as the pending Python error, without throwing.
void set_status_error(const std::string& what, ti_status status);
// The exception being handled as the pending Python error, through the
// registered translators: for C slots, which no exception may leave.
void set_error_from_current();
inline ti_status check(const char* what, ti_status status) {
    if (status < 0) raise_status(what, status);
    return status;
}
// f () of the C++ layer, a failure of it raised as one of the operation
// `what` (Python's name): the layer's own names are C names.
template <class F>
decltype(auto) named(const char* what, F&& f) {
    try {
        return f();
    } catch (const ti::Error& e) {
        raise_status(what, e.status());
    }
}
template <class F>
decltype(auto) named(const std::string& what, F&& f) {
    return named(what.c_str(), std::forward<F>(f));
}
// f () of the C++ layer without the GIL, for bulk work: the GIL is taken
// back before a failure is raised as one of `what`. f touches no Python
// object.
template <class F>
decltype(auto) without_gil(const char* what, F&& f) {
    return named(what, [&]() -> decltype(auto) {
        py::gil_scoped_release release;
        return f();
    });
}
template <class F>
decltype(auto) without_gil(const std::string& what, F&& f) {
    return without_gil(what.c_str(), std::forward<F>(f));
}
// A legacy operation returned null: the system library had no memory.
[[noreturn]] void raise_no_memory(const char* what);

// An integer argument in the int32 range: TypeError for a non-integer,
// OverflowError beyond int32, both naming the argument.
int32_t int_arg(py::handle value, const char* name);
// The same, and ValueError when negative.
int32_t size_arg(py::handle value, const char* name);
// A rectangle (x, y, width, height) of four integers.
cstd_rect32 rect_arg(py::handle value, const char* name);
py::tuple rect_tuple(int32_t x, int32_t y, int32_t width, int32_t height);

// A linear transform as a 2x3 array [[d2, d3, d0], [d4, d5, d1]]: the
// matrix with the translation as its last column.
cmath_xformLinear linear_arg(py::handle value, const char* name);
py::array_t<double> linear_array(const cmath_xformLinear& linear);

// The pixel plane of a 2-D NumPy array: ValueError (naming the argument)
// unless it is 2-D, aligned, with contiguous columns
// and a positive row stride that is a multiple of the item size, and, when
// writable is asked for, writable. The dtype (native byte order included)
// is the caller's to check.
struct Plane {
    void* data;
    int32_t width;
    int32_t height;
    int32_t pitch_items;  // row stride in items; at least width
};
Plane plane_arg(const py::array& array, const char* name, bool writable);

// numpy.asarray's protocol for the objects whose array() is their pixels
// without a copy: that array, or a copy of it in dtype when one is asked for.
py::object array_protocol(py::object self, py::object dtype, py::object copy);
// Its docstring.
extern const char* const array_protocol_doc;

// A 2-D array of dtype over height rows of width items, rows pitch_bytes
// apart from first; base keeps the memory alive; read-only when asked.
py::array array_over(const py::dtype& dtype, const void* first, int32_t width, int32_t height, int64_t pitch_bytes,
                     py::handle base, bool readonly);

// The dtype named by a NumPy scalar type, e.g. dtype_of<uint8_t>().
template <class P>
py::dtype dtype_of() {
    return py::dtype::of<P>();
}

// Binding of the parts; called once by the module initialisation.
void bind_xforms(py::module_& m);
void bind_views(py::module_& m);
void bind_legacy(py::module_& m);
void bind_bridges(py::module_& m);
void bind_vectors(py::module_& m);

}  // namespace tipy
