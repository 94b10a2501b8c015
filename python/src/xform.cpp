// Binding of typedimage.Xform: transform handles made from 2x3 or 3x3
// arrays, their linear form, inverse and the mapping of points.
#include "xform.hpp"

namespace tipy {

// Exposes transform handles to Python as immutable values: construction and inversion each fill a
// new Xform, and the other bindings only read one. Input arrays are converted to doubles first,
// then handed to the math library, whose status goes through check so that a failure surfaces as a
// Python exception. Results come back through out-parameters and are repacked as a bool, tuple,
// array or new handle.
void bind_xforms(py::module_& m) {
    py::class_<Xform>(m, "Xform", R"doc(
An owning handle to an immutable transform from client to image
coordinates (or back), shared with views: View.image_from_client_xform()
gives a handle to the view's own transform, set_image_from_client_xform()
lets the view share one.

Xform(matrix=None): the identity, or the linear transform of a 2x3 array
[[a, b, tx], [c, d, ty]], mapping (x, y) to (a x + b y + tx, c x + d y + ty).
)doc")
        .def(py::init([](py::object matrix) {
                 // The Xform constructor has already made the handle empty, so if linear_arg or
                 // check throws, the unique_ptr destroys a handle in a valid state. Xform can't be
                 // copied, so ownership passes to Python through this pointer.
                 auto x = std::make_unique<Xform>();
                 if (matrix.is_none()) {
                     check("Xform", cmath_xformPtrhConst_construct(&x->handle));
                 } else {
                     cmath_xformLinear l = linear_arg(matrix, "matrix");
                     check("Xform", cmath_xformPtrhConst_constructLinear(&x->handle, &l));
                 }
                 return x;
             }),
             py::arg("matrix") = py::none())
        .def_static(
            "perspective",
            [](py::handle matrix) {
                // The flags force a contiguous row-major array of doubles, converting lists or
                // integer arrays, so data() can be read as nine consecutive values. m3 may be a
                // temporary copy and must stay alive through the construct call.
                auto m3 = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(matrix);
                // The order matters: a failed conversion gives a null m3, and shape(1) is an error
                // on a one-dimensional array, so both are ruled out before the shape is read.
                if (!m3 || m3.ndim() != 2 || m3.shape(0) != 3 || m3.shape(1) != 3) {
                    // Drops any Python error still pending from the conversion, so that only the
                    // ValueError below reaches the caller.
                    PyErr_Clear();
                    throw py::value_error("matrix must be a 3x3 array");
                }
                auto x = std::make_unique<Xform>();
                check("Xform.perspective", cmath_xformPtrhConst_constructPerspective(&x->handle, m3.data()));
                return x;
            },
            py::arg("matrix"), "The projective transform of a row-major 3x3 array.")
        .def_property_readonly(
            "is_linear",
            [](const Xform& x) {
                int32_t linear = 0;
                check("Xform.is_linear", cmath_xformPtrhConst_getIsLinear(&x.handle, &linear));
                return linear != 0;
            },
            "Whether the transform is linear.")
        .def(
            "linear",
            [](const Xform& x) {
                cmath_xformLinear l{};
                check("Xform.linear", cmath_xformPtrhConst_getLinear(&x.handle, nullptr, &l));
                return linear_array(l);
            },
            "The linear form as a 2x3 array; BadArgumentError (CMATH_STATUS_NOT_LINEAR) when there is none.")
        .def(
            "inverse",
            [](const Xform& x) {
                // The inverse gets its own handle; x is only read and stays usable even when the
                // call fails.
                auto inv = std::make_unique<Xform>();
                check("Xform.inverse", cmath_xformPtrhConst_getInverseConst(&x.handle, &inv->handle));
                return inv;
            },
            "A handle to a new transform, the inverse; BadArgumentError (CMATH_STATUS_SINGULAR) when there is "
            "none.")
        .def(
            "map",
            [](const Xform& x, double px, double py_) {
                double ox = 0, oy = 0;
                check("Xform.map", cmath_xformPtrhConst_map(&x.handle, px, py_, &ox, &oy));
                return py::make_tuple(ox, oy);
            },
            py::arg("x"), py::arg("y"), "The point (x, y) mapped through the transform.")
        .def(
            "shares",
            [](const Xform& x, const Xform& other) {
                const void* a = nullptr;
                const void* b = nullptr;
                check("Xform.shares", cstd_ptrhConst_getWholeShared(&x.handle.handle, &a));
                check("Xform.shares", cstd_ptrhConst_getWholeShared(&other.handle.handle, &b));
                // Addresses are compared, not coefficients, so equal matrices held in two separate
                // objects give false. Without the null test, two empty handles would count as
                // sharing.
                return a != nullptr && a == b;
            },
            py::arg("other"), "Whether both handles share one transform object (not merely equal values).");
}

}  // namespace tipy
