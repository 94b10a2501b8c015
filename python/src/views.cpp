// Bindings of the image views (typedimage.View), window records
// (typedimage.WindowRecord) and transform handles (typedimage.Xform).
#include <memory>
#include <string>
#include <tuple>

#include "views.hpp"

namespace tipy {

namespace {

// The NumPy array over a window record's pixels, keeping base alive.
template <class W>
py::array window_array(const W& w, const py::dtype& dtype, py::handle base, bool readonly) {
    // The stride handed on is in bytes: pitch in pixels times bytes per pixel, so a pitch of 640
    // pixels of 2 bytes gives 1280. The pitch is widened to 64 bits before the product, since a
    // large pitch could overflow a 32-bit multiplication.
    return array_over(dtype, w.data(), w.width(), w.height(),
                      static_cast<int64_t>(w.pitchPixels()) * w.pixelSize(), base, readonly);
}

// The NumPy array over a view's window, keeping the view (self) alive.
py::array view_array(ViewObj& v, py::handle self) {
    // call runs the generic lambda on the view in its actual pixel type, so one body serves the
    // different pixel types. The base is the Python object self and not the pixel owner, which is
    // why callers pass the handle next to the ViewObj: the array holds the View, and the View
    // holds the source array.
    return v.call("View.array",
                  [&](const auto& view) { return window_array(view.pixels(), v.dtype(), self, v.readonly); });
}

// The buffer protocol of View: the buffer of view.array(), so that a view
// without pixels or a read-only view refused a writable buffer raises the
// same error as array() does. A slot of the type, called from C: no C++
// exception may leave it.
int view_getbuffer(PyObject* self, Py_buffer* buffer, int flags) {
    // The buffer protocol wants obj to be null when a request fails, so it is cleared before
    // anything below can throw.
    buffer->obj = nullptr;
    // Both the cast and view_array can throw, so they stay inside this block together with the
    // request to the array.
    try {
        py::handle h(self);
        py::object array = view_array(h.cast<ViewObj&>(), h);
        // The array forwards the request and becomes the exporter: the filled buffer holds its own
        // reference to it, so the local variable may go away here. That reference keeps the array,
        // and through its base the view, alive until the buffer is released. If the array refuses
        // the flags, its -1 and its Python error pass through unchanged.
        return PyObject_GetBuffer(array.ptr(), buffer, flags);
    } catch (py::error_already_set& e) {
        // Catching the exception took the error out of the interpreter; restore puts it back, so
        // the C caller finds it set together with the -1 below.
        e.restore();
    } catch (...) {
        // This has to run inside the handler, where the exception being handled can still be
        // looked up.
        set_error_from_current();
    }
    // Reached only from the two handlers, so a Python error goes with the failure code.
    return -1;
}

// Builds a view in the pixel type that matches the array's dtype. The dtype picks the type P at
// run time, and the lambda is then run with a tag for it; a dtype that matches no family leaves v
// null and ends in the TypeError below.
std::unique_ptr<ViewObj> make_view(const py::array& array, bool readonly) {
    std::unique_ptr<ViewObj> v;
    const bool known = with_pixel_of(array.dtype(), [&](auto tag) {
        using P = typename decltype(tag)::type;
        // The last argument is true only for a writable view, so the demands on the array follow
        // the flavour asked for. This comes before the view is made: a refused array throws here
        // and no ViewObj exists yet.
        Plane plane = plane_arg(array, "array", !readonly);
        // The layer view is a ConstView in both flavours; whether Python may write is held by the
        // readonly flag alone, so code that gives out pixels has to pass that flag on. The array
        // is stored as the owner because the wrapped view only points into its memory.
        v = std::make_unique<ViewObj>(named("View",
                                            [&] {
                                                return ti::ConstView<P>::wrap(static_cast<const P*>(plane.data),
                                                                              plane.width, plane.height,
                                                                              plane.pitch_items);
                                            }),
                                      readonly, array);
    });
    // Tested after the call because an unknown dtype does not run the lambda; the message lists
    // the dtypes that would have worked.
    if (!known) {
        throw py::type_error("array: dtype " + std::string(py::str(array.dtype())) + " has no view family (" +
                             kind_names() + ")");
    }
    return v;
}

py::tuple rect_of(const ti::Rect& r) { return rect_tuple(r.x, r.y, r.width, r.height); }

}  // namespace

// The list is built on the first call and kept for the life of the process. That first call
// creates dtype objects and strings, so it needs the Python interpreter.
const char* kind_names() {
    static const std::string names = [] {
        std::string s;
        // A tuple with one value of each pixel type. The values are not used; the tuple only lets
        // std::apply below deduce the types as a pack.
        ti::tables::PixelTypes::apply<std::tuple> none;
        // The fold over the comma operator runs left to right, so the names keep the order of the
        // type list. The separator goes in front of a name only when the string already has text:
        // uint8 followed by uint16 gives "uint8, uint16", with no comma at either end.
        std::apply(
            [&](auto... p) {
                ((s += (s.empty() ? "" : ", ") + std::string(py::str(dtype_of<decltype(p)>()))), ...);
            },
            none);
        return s;
    }();
    // The pointer stays valid after the return because the string is static and is not changed
    // again.
    return names.c_str();
}

void bind_views(py::module_& m) {
    py::class_<ViewObj> view(m, "View", py::buffer_protocol(), R"doc(
An image view over the pixels of a 2-D NumPy array, without a copy.

View(array, readonly=False): array is 2-D of dtype uint8, uint16, int16,
uint32, int32 or float64 (the families 8, 16, 16s, 32, 32s and D), with
contiguous columns and any positive row stride that is a multiple of the
item size (slices and padded rows work). The view keeps the array alive.
Its window starts as the whole array at image coordinates (0, 0) with the
identity transform. numpy.asarray(view) and view.array() give the window's
pixels as an array over the same memory, which keeps the view alive; a
read-only view gives read-only arrays.
)doc");
    // The buffer_protocol tag above makes pybind11 set up the buffer slots of the type, so
    // tp_as_buffer can be written through here.
    auto* view_type = reinterpret_cast<PyTypeObject*>(view.ptr());
    // Replaces pybind11's own slot, which relies on a def_buffer callback; none is registered for
    // View.
    view_type->tp_as_buffer->bf_getbuffer = view_getbuffer;
    // No release hook is needed: the exporter recorded in the buffer is the NumPy array, so a
    // release goes to the array's type and not to View.
    view_type->tp_as_buffer->bf_releasebuffer = nullptr;
    view.def(py::init([](const py::array& array, bool readonly) { return make_view(array, readonly); }),
             py::arg("array"), py::arg("readonly") = false)
        .def_property_readonly(
            "readonly", [](const ViewObj& v) { return v.readonly; }, "Whether the pixels are read-only.")
        .def_property_readonly(
            "dtype", [](const ViewObj& v) { return v.dtype(); }, "The pixel dtype.")
        .def_property_readonly(
            "base", [](const ViewObj& v) { return v.owner; }, "The array whose pixels the view shows.")
        .def(
            "array", [](py::object self) { return view_array(self.cast<ViewObj&>(), self); },
            "The window's pixels as a NumPy array over the same memory; keeps the view alive.")
        .def("__array__", &array_protocol, py::arg("dtype") = py::none(), py::arg("copy") = py::none(),
             array_protocol_doc)
        .def(
            "copy",
            [](const ViewObj& v, bool readonly) {
                // The copy takes over the owner of the pixels and not the view it came from, so
                // the first view may be dropped while the copy lives on. The flags are joined with
                // or, so copy(readonly=False) of a read-only view stays read-only. The lambda
                // names ViewObj::Any as its result because the typed views differ per pixel type
                // and call needs one common type.
                return std::make_unique<ViewObj>(
                    v.call("View.copy", [](const auto& view) -> ViewObj::Any { return view; }),
                    v.readonly || readonly, v.owner);
            },
            py::arg("readonly") = false,
            "A second view of the same pixels, window and transform (read-only if this one is or readonly is "
            "asked for).")
        .def(
            "window",
            [](ViewObj& v, py::handle x, py::handle y, py::handle w, py::handle h) {
                // The arguments are converted in the order written and before the view is touched,
                // so with several bad ones the first is reported and the window stays as it was.
                const int32_t a[] = {int_arg(x, "x"), int_arg(y, "y"), int_arg(w, "width"), int_arg(h, "height")};
                // On a fresh view of an array 100 wide and 80 high, window(90, 70, 20, 20) sets
                // (90, 70, 10, 10) and gives True.
                return v.call("View.window", [&](auto& view) { return view.window(a[0], a[1], a[2], a[3]); });
            },
            py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"),
            "Sets the window to the rectangle in image coordinates clipped to the whole image; True when it "
            "had to clip. A negative size raises BadArgumentError.")
        .def(
            "window_root_pixels",
            [](ViewObj& v, py::handle x, py::handle y, py::handle w, py::handle h) {
                const int32_t a[] = {int_arg(x, "x"), int_arg(y, "y"), int_arg(w, "width"), int_arg(h, "height")};
                // On a fresh view this agrees with window, because its image coordinates start at
                // (0, 0) on the first pixel of the array.
                return v.call("View.window_root_pixels",
                              [&](auto& view) { return view.windowRootPixels(a[0], a[1], a[2], a[3]); });
            },
            py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"),
            "As window, with x and y in root pixel coordinates (row and column of the array).")
        .def(
            "set_window_rect",
            [](ViewObj& v, py::handle rect) {
                const ti::Rect r = rect_arg(rect, "rect");
                return v.call("View.set_window_rect", [&](auto& view) { return view.setWindowRect(r); });
            },
            py::arg("rect"), "As window, with the rectangle (x, y, width, height) as one argument.")
        .def(
            "sub_window",
            [](ViewObj& v, py::handle dx, py::handle dy, py::handle w, py::handle h) {
                const int32_t a[] = {int_arg(dx, "dx"), int_arg(dy, "dy"), int_arg(w, "width"),
                                     int_arg(h, "height")};
                // The offset counts from the current window and not from the image: with the
                // window at (10, 20, 100, 50), sub_window(5, 5, 20, 10) gives (15, 25, 20, 10).
                // Repeated calls therefore add up their offsets.
                v.call("View.sub_window", [&](auto& view) { view.subWindow(a[0], a[1], a[2], a[3]); });
            },
            py::arg("dx"), py::arg("dy"), py::arg("width"), py::arg("height"),
            "Narrows the window to the rectangle at offset (dx, dy) from its first pixel, which must lie inside "
            "the current window (no clipping; BadArgumentError otherwise).")
        .def(
            "get_window",
            [](const ViewObj& v) {
                return rect_of(v.call("View.get_window", [](const auto& view) { return view.getWindow(); }));
            },
            "The window (x, y, width, height) in image coordinates.")
        .def(
            "get_window_entire",
            [](const ViewObj& v) {
                return rect_of(
                    v.call("View.get_window_entire", [](const auto& view) { return view.getWindowEntire(); }));
            },
            "The window (x, y, width, height) the view would have over its whole image; the view keeps its "
            "window.")
        .def(
            "gcr",
            [](ViewObj& v, const ViewObj& other) {
                // with runs the lambda on both views in their actual pixel types. Both come in as
                // const, so neither window changes.
                const ti::Overlap o =
                    v.with("View.gcr", other, "other", [](const auto& a, const auto& b) { return ti::gcr(a, b); });
                // Windows (0, 0, 10, 10) and (5, 5, 10, 10) give ((5, 5, 5, 5), False).
                return py::make_tuple(rect_of(o.common), o.isNull);
            },
            py::arg("other"),
            "The common rectangle of the two windows in image coordinates and whether it is empty: "
            "((x, y, width, height), is_null). Meaningful for views of the same image.")
        .def(
            "get_image_from_client",
            [](const ViewObj& v) {
                // The transform returned by call is a temporary that lives until the end of this
                // statement, so nothing taken from c() may be kept beyond it.
                return linear_array(v.call("View.get_image_from_client", [](const auto& view) {
                                         return view.getLinearImageFromClientXform();
                                     }).c());
            },
            "The linear image-from-client transform as a 2x3 array [[a, b, tx], [c, d, ty]].")
        .def(
            "get_client_from_image",
            [](const ViewObj& v) {
                return linear_array(v.call("View.get_client_from_image", [](const auto& view) {
                                         return view.getLinearClientFromImageXform();
                                     }).c());
            },
            "The inverse of the linear image-from-client transform, as a 2x3 array.")
        .def(
            "set_image_from_client",
            [](ViewObj& v, py::handle matrix) {
                // Converted before the view is touched, so a matrix that is refused leaves the old
                // transform in place.
                const ti::Linear l(linear_arg(matrix, "matrix"));
                v.call("View.set_image_from_client", [&](auto& view) { view.setLinearImageFromClientXform(l); });
            },
            py::arg("matrix"), "Gives the view a new image-from-client transform from a 2x3 array.")
        .def(
            "set_client_from_image",
            [](ViewObj& v, py::handle matrix) {
                const ti::Linear l(linear_arg(matrix, "matrix"));
                // What is stored is the inverse: [[2, 0, 10], [0, 2, 0]] makes the
                // image-from-client transform [[0.5, 0, -5], [0, 0.5, 0]].
                v.call("View.set_client_from_image", [&](auto& view) { view.setLinearClientFromImageXform(l); });
            },
            py::arg("matrix"),
            "Stores the inverse of the 2x3 client-from-image transform; a singular one raises "
            "BadArgumentError and keeps the transform.")
        .def(
            "set_identity",
            [](ViewObj& v) {
                v.call("View.set_identity", [](auto& view) { view.setImageFromClientXformIdentity(); });
            },
            "Resets the transform to the identity.")
        .def_property_readonly(
            "is_linear",
            [](const ViewObj& v) {
                return v.call("View.is_linear", [](const auto& view) { return view.getIsLinearXform(); });
            },
            "Whether the view's transform is linear.")
        .def(
            "image_from_client_xform",
            [](const ViewObj& v) {
                return v.call("View.image_from_client_xform",
                              [](const auto& view) { return view.getImageFromClientXform(); });
            },
            "A handle sharing the view's image-from-client transform.")
        .def(
            "client_from_image_xform",
            [](const ViewObj& v) {
                return v.call("View.client_from_image_xform",
                              [](const auto& view) { return view.getClientFromImageXform(); });
            },
            "A handle to a new transform, the inverse of the view's.")
        .def(
            "set_image_from_client_xform",
            [](ViewObj& v, const ti::Xform& x) {
                v.call("View.set_image_from_client_xform", [&](auto& view) { view.setImageFromClientXform(x); });
            },
            py::arg("xform"), "The view shares the handle's transform.")
        .def(
            "set_client_from_image_xform",
            [](ViewObj& v, const ti::Xform& x) {
                v.call("View.set_client_from_image_xform", [&](auto& view) { view.setClientFromImageXform(x); });
            },
            py::arg("xform"), "The view stores the inverse of the handle's transform.")
        .def(
            "copy_xforms",
            [](ViewObj& v, const ViewObj& source) {
                // Only the first view is taken as mutable; the source is read through a const
                // reference.
                v.with("View.copy_xforms", source, "source",
                       [](auto& view, const auto& from) { view.copyXforms(from); });
            },
            py::arg("source"), "The view shares the source view's transform.")
        .def(
            "window_record",
            [](py::object self, py::object rect) {
                // The method takes self as a Python object because the record needs it as its
                // owner; the reference is for the calls below.
                ViewObj& v = self.cast<ViewObj&>();
                const bool whole = rect.is_none();
                // The empty rectangle is only a placeholder for None, which rect_arg must not be
                // given; it is not read when whole is true.
                const ti::Rect given = whole ? ti::Rect{} : rect_arg(rect, "rect");
                bool clipped = false;
                WindowObj::Any w = v.call("View.window_record", [&](const auto& view) -> WindowObj::Any {
                    using W = ti::ConstWindow<pixel_of<decltype(view)>>;
                    // The clip is against the whole image and not the current window, so rect may
                    // reach outside the window. On an array 100 wide and 80 high, (50, 50, 100,
                    // 100) gives a record of (50, 50, 50, 30) and sets clipped.
                    return W::of(view, whole ? view.getWindow() : given, &clipped);
                });
                // The call above has finished, so clipped has its final value. The record is a
                // ConstWindow in both flavours and takes its flavour from v.readonly. Its owner is
                // the view itself, unlike in copy, which passes on the view's owner.
                return py::make_tuple(std::make_unique<WindowObj>(std::move(w), v.readonly, self), clipped);
            },
            py::arg("rect") = py::none(),
            "A window record for rect (default: the window) clipped to the whole image, and whether it had to "
            "clip: (record, clipped). The record keeps the view alive.")
        .def("__repr__", [](const ViewObj& v) {
            const ti::Rect r = v.call("View.__repr__", [](const auto& view) { return view.getWindow(); });
            // A read-only view of a whole uint8 array 640 wide and 480 high prints as View(uint8,
            // window=(0, 0, 640, 480), readonly).
            return "View(" + std::string(py::str(v.dtype())) + ", window=(" + std::to_string(r.x) + ", " +
                   std::to_string(r.y) + ", " + std::to_string(r.width) + ", " + std::to_string(r.height) + ")" +
                   (v.readonly ? ", readonly" : "") + ")";
        });

    // No constructor is bound, so Python code gets a record from calls such as View.window_record
    // and cannot make one by calling the class. The type has no buffer protocol either; NumPy
    // reaches the pixels through __array__.
    py::class_<WindowObj>(m, "WindowRecord", R"doc(
A window record: the flat form of a window (size, image and root
coordinates, root size, pitch, first pixel, pixel size). It holds no
reference of the image core; the Python object keeps the owner of the
pixels (a view or a legacy record) alive.
)doc")
        .def_property_readonly(
            "dtype", [](const WindowObj& w) { return w.dtype(); }, "The pixel dtype.")
        .def_property_readonly(
            "readonly", [](const WindowObj& w) { return w.readonly; }, "Whether the pixels are read-only.")
        .def_property_readonly(
            "root",
            [](const WindowObj& w) {
                return w.call("WindowRecord.root",
                              [](const auto& r) { return py::make_tuple(r.rootX(), r.rootY()); });
            },
            "The first pixel (root x, root y) in the root pixel block.")
        .def_property_readonly(
            "root_size",
            [](const WindowObj& w) {
                return w.call("WindowRecord.root_size",
                              [](const auto& r) { return py::make_tuple(r.rootWidth(), r.rootHeight()); });
            },
            "The size (width, height) of the root pixel block.")
        .def_property_readonly(
            "pitch_pixels",
            [](const WindowObj& w) {
                // Multiplied by pixel_size this gives the row stride in bytes, as window_array
                // computes it for the array.
                return w.call("WindowRecord.pitch_pixels", [](const auto& r) { return r.pitchPixels(); });
            },
            "Row stride in pixels.")
        .def_property_readonly(
            "pixel_size",
            [](const WindowObj& w) {
                return w.call("WindowRecord.pixel_size", [](const auto& r) { return r.pixelSize(); });
            },
            "Bytes per pixel.")
        .def(
            "get_window",
            [](const WindowObj& w) {
                return rect_of(w.call("WindowRecord.get_window", [](const auto& r) { return r.getWindow(); }));
            },
            "The window (x, y, width, height) in image coordinates.")
        .def(
            "window",
            [](WindowObj& w, py::handle x, py::handle y, py::handle wd, py::handle h) {
                const int32_t a[] = {int_arg(x, "x"), int_arg(y, "y"), int_arg(wd, "width"), int_arg(h, "height")};
                // This changes the record in place and does not go back to the view it was made
                // from, whose window stays as it is.
                return w.call("WindowRecord.window", [&](auto& r) { return r.window(a[0], a[1], a[2], a[3]); });
            },
            py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"),
            "Moves the window to the rectangle clipped to the root pixel block; True when it had to clip.")
        .def(
            "gcr",
            [](WindowObj& w, const WindowObj& other) {
                // The const references in the lambda keep both records unchanged, although w
                // itself is bound as mutable.
                const ti::Overlap o = w.with("WindowRecord.gcr", other, "other",
                                             [](const auto& a, const auto& b) { return ti::gcr(a, b); });
                return py::make_tuple(rect_of(o.common), o.isNull);
            },
            py::arg("other"), "The common rectangle of two windows and whether it is empty.")
        .def(
            "array",
            [](py::object self) {
                const WindowObj& w = self.cast<const WindowObj&>();
                // The base is the record's Python object, so for a record made by
                // View.window_record the chain of references runs from the array through the
                // record and the view to the source array. The record's readonly flag decides
                // whether the array may be written.
                return w.call("WindowRecord.array",
                              [&](const auto& r) { return window_array(r, w.dtype(), self, w.readonly); });
            },
            "The window's pixels as a NumPy array over the same memory; keeps the record alive.")
        .def("__array__", &array_protocol, py::arg("dtype") = py::none(), py::arg("copy") = py::none(),
             array_protocol_doc);
}

}  // namespace tipy
