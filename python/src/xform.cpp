// Binding of typedimage.Xform over the C++ layer's ti::Xform: transform
// handles made from 2x3 or 3x3 arrays, their linear form, inverse and the
// mapping of points and of arrays of points.
#include "common.hpp"

namespace tipy {

// Registers the Python class and its operations, each a lambda that turns Python arguments into
// plain C++ values, makes one layer call and converts the result back. The layer calls go through
// named, or without_gil for arrays of points, with the Python name of the operation, so that a
// failure is reported under that name. The two array inputs checked here are first converted to
// row-major doubles, then tested for shape, and only then read through raw pointers. The two forms
// of map are overloads told apart by their argument count.
void bind_xforms(py::module_& m) {
    py::class_<ti::Xform>(m, "Xform", R"doc(
An owning handle to an immutable transform from client to image
coordinates (or back), shared with views: View.image_from_client_xform()
gives a handle to the view's own transform, set_image_from_client_xform()
lets the view share one.

Xform(matrix=None): the identity, or the linear transform of a 2x3 array
[[a, b, tx], [c, d, ty]], mapping (x, y) to (a x + b y + tx, c x + d y + ty).
)doc")
        .def(py::init([](py::object matrix) {
                 const ti::Linear linear =
                     matrix.is_none() ? ti::Linear() : ti::Linear(linear_arg(matrix, "matrix"));
                 // The class names no holder type, so pybind11 holds instances by std::unique_ptr
                 // and takes this pointer over as the new object's holder.
                 return named("Xform", [&] { return std::make_unique<ti::Xform>(linear); });
             }),
             py::arg("matrix") = py::none())
        .def_static(
            "perspective",
            [](py::handle matrix) {
                auto m3 = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(matrix);
                // The order of the tests matters: a failed conversion leaves m3 null, and shape(1)
                // throws an index error of its own on an array of fewer than two dimensions.
                if (!m3 || m3.ndim() != 2 || m3.shape(0) != 3 || m3.shape(1) != 3) {
                    PyErr_Clear();
                    throw py::value_error("Xform.perspective: matrix must be a 3x3 array");
                }
                double m9[9];
                // c_style makes the nine doubles contiguous even for a transposed or strided
                // input, so element [1][2] lands in m9[5].
                std::copy(m3.data(), m3.data() + 9, m9);
                return named("Xform.perspective", [&] { return ti::Xform::perspective(m9); });
            },
            py::arg("matrix"), "The projective transform of a row-major 3x3 array.")
        .def_property_readonly(
            "is_linear", [](const ti::Xform& x) { return named("Xform.is_linear", [&] { return x.isLinear(); }); },
            "Whether the transform is linear.")
        .def(
            "linear",
            [](const ti::Xform& x) { return linear_array(named("Xform.linear", [&] { return x.linear(); }).c()); },
            "The linear form as a 2x3 array; BadArgumentError (CMATH_STATUS_NOT_LINEAR) when there is none.")
        .def(
            "inverse", [](const ti::Xform& x) { return named("Xform.inverse", [&] { return x.inverse(); }); },
            "A handle to a new transform, the inverse; BadArgumentError (CMATH_STATUS_SINGULAR) when there is "
            "none.")
        .def(
            "map",
            [](const ti::Xform& x, double px, double py_) {
                const ti::Xform::Point p = named("Xform.map", [&] { return x.map({px, py_}); });
                return py::make_tuple(p.x, p.y);
            },
            py::arg("x"), py::arg("y"), "The point (x, y) mapped through the transform.")
        .def(
            "map",
            [](const ti::Xform& x, py::handle points) {
                using Points = py::array_t<double, py::array::c_style | py::array::forcecast>;
                Points in = Points::ensure(points);
                // A single point such as [3, 4] has shape (2,) and is rejected here; an array of
                // shape (0, 2) passes and gives an empty result.
                if (!in || in.ndim() != 2 || in.shape(1) != 2) {
                    PyErr_Clear();
                    throw py::value_error("Xform.map: points must be an array of shape (n, 2)");
                }
                Points out({in.shape(0), py::ssize_t{2}});
                const double* from = in.data();
                double* to = out.mutable_data();
                // Counts points, not doubles: shape (5, 2) gives 5, with row i at from[2 * i] and
                // from[2 * i + 1].
                const auto count = static_cast<std::size_t>(in.shape(0));
                // The lambda uses only the raw pointers and the count, all fetched beforehand,
                // because Python objects must not be touched without the GIL; in and out keep both
                // buffers alive meanwhile.
                without_gil("Xform.map", [&] { x.map(from, to, count); });
                return out;
            },
            py::arg("points"),
            "The points of an (n, 2) array of (x, y) rows mapped through the transform, as a new (n, 2) array. "
            "Releases the GIL.")
        .def(
            "shares",
            [](const ti::Xform& x, const ti::Xform& other) {
                return named("Xform.shares", [&] { return x.shares(other); });
            },
            py::arg("other"), "Whether both handles share one transform object (not merely equal values).");
}

}  // namespace tipy
