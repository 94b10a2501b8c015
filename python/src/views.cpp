// Bindings of the image views (typedimage.View), window records
// (typedimage.WindowRecord) and transform handles (typedimage.Xform).
#include <string>

#include "views.hpp"

namespace tipy {

namespace {

#define TIPY_DTYPE(T) dtype_of<TIPY_PIXEL(T)>(),
py::dtype kind_dtype(PixelKind kind) {
    const py::dtype all[] = {TI_PIXEL_TYPES(TIPY_DTYPE)};
    return all[static_cast<int>(kind)];
}
#undef TIPY_DTYPE

cstd_rect32 get_window(ViewCore& v) {
    cstd_rect32 r{};
    v.visit([&](auto* view, auto tag) {
        return ti::tables::Family<typename decltype(tag)::type>::getWindow(view, &r);
    });
    return r;
}

// The NumPy array over a view's window, keeping the view (self) alive.
py::array view_array(ViewCore& v, py::handle self) {
    cimg_windowConst w{};
    check("View.array", cimg_windowConst_init(&w, reinterpret_cast<const cimg_imageConst*>(&v.record)));
    return array_over(kind_dtype(v.kind), w.firstPixel, w.width, w.height,
                      static_cast<int64_t>(w.pitchPixels) * w.pixelSize, self, v.readonly);
}

// The buffer protocol of View: the buffer of view.array(), so that a view
// without pixels or a read-only view refused a writable buffer raises the
// same error as array() does. A slot of the type, called from C: no C++
// exception may leave it.
int view_getbuffer(PyObject* self, Py_buffer* buffer, int flags) {
    buffer->obj = nullptr;
    try {
        py::handle h(self);
        py::object array = view_array(h.cast<ViewCore&>(), h);
        return PyObject_GetBuffer(array.ptr(), buffer, flags);
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (...) {
        set_error_from_current();
    }
    return -1;
}

std::unique_ptr<ViewCore> make_view(const py::array& array, bool readonly) {
    PixelKind kind{};
    if (!kind_of(array.dtype(), &kind)) {
        throw py::type_error("array: dtype " + std::string(py::str(array.dtype())) + " has no view family (" +
                             kind_names() + ")");
    }
    Plane plane = plane_arg(array, "array", !readonly);
    auto v = std::make_unique<ViewCore>();
    v->kind = kind;
    v->readonly = readonly;
    check("View", cimg_image_constructWrap(&v->record, plane.data, plane.width, plane.height, plane.pitch_items,
                                           static_cast<int32_t>(array.itemsize())));
    v->constructed = true;
    v->owner = array;
    return v;
}

// A second view of the same pixels and transform, with the same window.
std::unique_ptr<ViewCore> copy_view(ViewCore& v, bool readonly) {
    auto c = std::make_unique<ViewCore>();
    c->kind = v.kind;
    c->readonly = v.readonly || readonly;
    check("View.copy", cimg_imageConst_constructCopy(reinterpret_cast<cimg_imageConst*>(&c->record),
                                                     reinterpret_cast<const cimg_imageConst*>(&v.record)));
    c->constructed = true;
    c->owner = v.owner;
    return c;
}

ViewCore& same_kind(ViewCore& v, ViewCore& other, const char* name) {
    if (other.kind != v.kind) {
        throw py::type_error(std::string(name) + " must be a view of dtype " +
                             std::string(py::str(kind_dtype(v.kind))) + ", not " +
                             std::string(py::str(kind_dtype(other.kind))));
    }
    return other;
}

// The C++ layer's stamps of the view and window-record operations of the
// pixel type of a visit's tag.
#define TIPY_FAMILY_OF(tag) ti::tables::Family<typename decltype(tag)::type>
// Runs operation op of the typed family of view v on it with the further
// arguments, raising typedimage.Error for a failing status named `what`.
#define TIPY_VIEW_CALL(v, what, op, ...)                                                \
    (v).visit([&](auto* view_, auto tag_) {                                             \
        return check(what, TIPY_FAMILY_OF(tag_)::op(view_ __VA_OPT__(, ) __VA_ARGS__)); \
    })

}  // namespace

bool kind_of(const py::dtype& dtype, PixelKind* kind) {
#define TIPY_MATCH(T)                             \
    if (dtype.equal(dtype_of<TIPY_PIXEL(T)>())) { \
        *kind = PixelKind::k##T;                  \
        return true;                              \
    }
    TI_PIXEL_TYPES(TIPY_MATCH)
#undef TIPY_MATCH
    return false;
}

py::dtype dtype_of_kind(PixelKind kind) { return kind_dtype(kind); }

const char* kind_names() {
    static const std::string names = [] {
        std::string s;
#define TIPY_NAME(T) s += (s.empty() ? "" : ", ") + std::string(py::str(dtype_of<TIPY_PIXEL(T)>()));
        TI_PIXEL_TYPES(TIPY_NAME)
#undef TIPY_NAME
        return s;
    }();
    return names.c_str();
}

ViewCore::~ViewCore() {
    if (constructed) cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&record));
}

void bind_views(py::module_& m) {
    py::class_<ViewCore> view(m, "View", py::buffer_protocol(), R"doc(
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
    auto* view_type = reinterpret_cast<PyTypeObject*>(view.ptr());
    view_type->tp_as_buffer->bf_getbuffer = view_getbuffer;
    view_type->tp_as_buffer->bf_releasebuffer = nullptr;
    view.def(py::init([](const py::array& array, bool readonly) { return make_view(array, readonly); }),
             py::arg("array"), py::arg("readonly") = false)
        .def_property_readonly(
            "readonly", [](const ViewCore& v) { return v.readonly; }, "Whether the pixels are read-only.")
        .def_property_readonly(
            "dtype", [](const ViewCore& v) { return kind_dtype(v.kind); }, "The pixel dtype.")
        .def_property_readonly(
            "base", [](const ViewCore& v) { return v.owner; }, "The array whose pixels the view shows.")
        .def(
            "array", [](py::object self) { return view_array(self.cast<ViewCore&>(), self); },
            "The window's pixels as a NumPy array over the same memory; keeps the view alive.")
        .def(
            "__array__",
            [](py::object self, py::object dtype, py::object /*copy*/) {
                py::object a = view_array(self.cast<ViewCore&>(), self);
                return dtype.is_none() ? a : a.attr("astype")(dtype);
            },
            py::arg("dtype") = py::none(), py::arg("copy") = py::none(),
            "The window's pixels for numpy.asarray when the buffer can't be had: the same as array(), and "
            "its errors.")
        .def(
            "copy", [](ViewCore& v, bool readonly) { return copy_view(v, readonly); }, py::arg("readonly") = false,
            "A second view of the same pixels, window and transform (read-only if this one is or readonly is "
            "asked for).")
        .def(
            "window",
            [](ViewCore& v, py::handle x, py::handle y, py::handle w, py::handle h) {
                int32_t args[] = {int_arg(x, "x"), int_arg(y, "y"), int_arg(w, "width"), int_arg(h, "height")};
                int32_t clipped = 0;
                TIPY_VIEW_CALL(v, "View.window", window, args[0], args[1], args[2], args[3], &clipped);
                return clipped != 0;
            },
            py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"),
            "Sets the window to the rectangle in image coordinates clipped to the whole image; True when it "
            "had to clip. A negative size raises BadArgumentError.")
        .def(
            "window_root_pixels",
            [](ViewCore& v, py::handle x, py::handle y, py::handle w, py::handle h) {
                int32_t args[] = {int_arg(x, "x"), int_arg(y, "y"), int_arg(w, "width"), int_arg(h, "height")};
                int32_t clipped = 0;
                TIPY_VIEW_CALL(v, "View.window_root_pixels", windowRootPixels, args[0], args[1], args[2], args[3],
                               &clipped);
                return clipped != 0;
            },
            py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"),
            "As window, with x and y in root pixel coordinates (row and column of the array).")
        .def(
            "set_window_rect",
            [](ViewCore& v, py::handle rect) {
                cstd_rect32 r = rect_arg(rect, "rect");
                int32_t clipped = 0;
                TIPY_VIEW_CALL(v, "View.set_window_rect", setWindowRect, &r, &clipped);
                return clipped != 0;
            },
            py::arg("rect"), "As window, with the rectangle (x, y, width, height) as one argument.")
        .def(
            "sub_window",
            [](ViewCore& v, py::handle dx, py::handle dy, py::handle w, py::handle h) {
                int32_t args[] = {int_arg(dx, "dx"), int_arg(dy, "dy"), int_arg(w, "width"), int_arg(h, "height")};
                TIPY_VIEW_CALL(v, "View.sub_window", subWindow, args[0], args[1], args[2], args[3]);
            },
            py::arg("dx"), py::arg("dy"), py::arg("width"), py::arg("height"),
            "Narrows the window to the rectangle at offset (dx, dy) from its first pixel, which must lie inside "
            "the current window (no clipping; BadArgumentError otherwise).")
        .def(
            "get_window",
            [](ViewCore& v) {
                cstd_rect32 r = get_window(v);
                return rect_tuple(r.x, r.y, r.width, r.height);
            },
            "The window (x, y, width, height) in image coordinates.")
        .def(
            "get_window_entire",
            [](ViewCore& v) {
                cstd_rect32 r{};
                TIPY_VIEW_CALL(v, "View.get_window_entire", getWindowEntire, &r);
                return rect_tuple(r.x, r.y, r.width, r.height);
            },
            "The window (x, y, width, height) the view would have over its whole image; the view keeps its "
            "window.")
        .def(
            "gcr",
            [](ViewCore& v, ViewCore& other) {
                same_kind(v, other, "other");
                cstd_rect32 common{};
                int32_t is_null = 0;
                v.visit<true>([&](auto* view, auto tag) {
                    using Self = std::remove_pointer_t<decltype(view)>;
                    return check("View.gcr",
                                 TIPY_FAMILY_OF(tag)::gcr(view, reinterpret_cast<const Self*>(&other.record),
                                                          &common, &is_null));
                });
                return py::make_tuple(rect_tuple(common.x, common.y, common.width, common.height), is_null != 0);
            },
            py::arg("other"),
            "The common rectangle of the two windows in image coordinates and whether it is empty: "
            "((x, y, width, height), is_null). Meaningful for views of the same image.")
        .def(
            "get_image_from_client",
            [](ViewCore& v) {
                cmath_xformLinear l{};
                TIPY_VIEW_CALL(v, "View.get_image_from_client", getLinearImageFromClientXform, &l);
                return linear_array(l);
            },
            "The linear image-from-client transform as a 2x3 array [[a, b, tx], [c, d, ty]].")
        .def(
            "get_client_from_image",
            [](ViewCore& v) {
                cmath_xformLinear l{};
                TIPY_VIEW_CALL(v, "View.get_client_from_image", getLinearClientFromImageXform, &l);
                return linear_array(l);
            },
            "The inverse of the linear image-from-client transform, as a 2x3 array.")
        .def(
            "set_image_from_client",
            [](ViewCore& v, py::handle matrix) {
                cmath_xformLinear l = linear_arg(matrix, "matrix");
                TIPY_VIEW_CALL(v, "View.set_image_from_client", setLinearImageFromClientXform, &l);
            },
            py::arg("matrix"), "Gives the view a new image-from-client transform from a 2x3 array.")
        .def(
            "set_client_from_image",
            [](ViewCore& v, py::handle matrix) {
                cmath_xformLinear l = linear_arg(matrix, "matrix");
                TIPY_VIEW_CALL(v, "View.set_client_from_image", setLinearClientFromImageXform, &l);
            },
            py::arg("matrix"),
            "Stores the inverse of the 2x3 client-from-image transform; a singular one raises "
            "BadArgumentError and keeps the transform.")
        .def(
            "set_identity",
            [](ViewCore& v) { TIPY_VIEW_CALL(v, "View.set_identity", setImageFromClientXformIdentity); },
            "Resets the transform to the identity.")
        .def_property_readonly(
            "is_linear",
            [](ViewCore& v) {
                int32_t linear = 0;
                TIPY_VIEW_CALL(v, "View.is_linear", getIsLinearXform, &linear);
                return linear != 0;
            },
            "Whether the view's transform is linear.")
        .def(
            "image_from_client_xform",
            [](ViewCore& v) {
                auto x = std::make_unique<ti::Xform>();
                TIPY_VIEW_CALL(v, "View.image_from_client_xform", getImageFromClientXform, x->c());
                return x;
            },
            "A handle sharing the view's image-from-client transform.")
        .def(
            "client_from_image_xform",
            [](ViewCore& v) {
                auto x = std::make_unique<ti::Xform>();
                TIPY_VIEW_CALL(v, "View.client_from_image_xform", getClientFromImageXform, x->c());
                return x;
            },
            "A handle to a new transform, the inverse of the view's.")
        .def(
            "set_image_from_client_xform",
            [](ViewCore& v, const ti::Xform& x) {
                TIPY_VIEW_CALL(v, "View.set_image_from_client_xform", setImageFromClientXform, x.c());
            },
            py::arg("xform"), "The view shares the handle's transform.")
        .def(
            "set_client_from_image_xform",
            [](ViewCore& v, const ti::Xform& x) {
                TIPY_VIEW_CALL(v, "View.set_client_from_image_xform", setClientFromImageXform, x.c());
            },
            py::arg("xform"), "The view stores the inverse of the handle's transform.")
        .def(
            "copy_xforms",
            [](ViewCore& v, ViewCore& source) {
                same_kind(v, source, "source");
                v.visit([&](auto* view, auto tag) {
                    using Self = std::remove_pointer_t<decltype(view)>;
                    return check("View.copy_xforms", TIPY_FAMILY_OF(tag)::copyXforms(
                                                         view, reinterpret_cast<const Self*>(&source.record)));
                });
            },
            py::arg("source"), "The view shares the source view's transform.")
        .def(
            "window_record",
            [](py::object self, py::object rect) {
                ViewCore& v = self.cast<ViewCore&>();
                cstd_rect32 r = rect.is_none() ? get_window(v) : rect_arg(rect, "rect");
                auto w = std::make_unique<WindowCore>();
                w->kind = v.kind;
                w->readonly = v.readonly;
                w->owner = self;
                int32_t clipped = 0;
                v.visit([&](auto* view, auto) {
                    return check("View.window_record",
                                 cimg_windowConst_initWindow(
                                     &w->record, reinterpret_cast<const cimg_imageConst*>(view), &r, &clipped));
                });
                return py::make_tuple(std::move(w), clipped != 0);
            },
            py::arg("rect") = py::none(),
            "A window record for rect (default: the window) clipped to the whole image, and whether it had to "
            "clip: (record, clipped). The record keeps the view alive.")
        .def("__repr__", [](ViewCore& v) {
            cstd_rect32 r = get_window(v);
            return "View(" + std::string(py::str(kind_dtype(v.kind))) + ", window=(" + std::to_string(r.x) + ", " +
                   std::to_string(r.y) + ", " + std::to_string(r.width) + ", " + std::to_string(r.height) + ")" +
                   (v.readonly ? ", readonly" : "") + ")";
        });

    py::class_<WindowCore>(m, "WindowRecord", R"doc(
A window record: the flat form of a window (size, image and root
coordinates, root size, pitch, first pixel, pixel size). It holds no
reference of the image core; the Python object keeps the owner of the
pixels (a view or a legacy record) alive.
)doc")
        .def_property_readonly(
            "dtype", [](const WindowCore& w) { return kind_dtype(w.kind); }, "The pixel dtype.")
        .def_property_readonly(
            "readonly", [](const WindowCore& w) { return w.readonly; }, "Whether the pixels are read-only.")
        .def_property_readonly(
            "root", [](const WindowCore& w) { return py::make_tuple(w.record.rootX, w.record.rootY); },
            "The first pixel (root x, root y) in the root pixel block.")
        .def_property_readonly(
            "root_size",
            [](const WindowCore& w) { return py::make_tuple(w.record.rootWidth, w.record.rootHeight); },
            "The size (width, height) of the root pixel block.")
        .def_property_readonly(
            "pitch_pixels", [](const WindowCore& w) { return w.record.pitchPixels; }, "Row stride in pixels.")
        .def_property_readonly(
            "pixel_size", [](const WindowCore& w) { return w.record.pixelSize; }, "Bytes per pixel.")
        .def(
            "get_window",
            [](WindowCore& w) {
                cstd_rect32 r{};
                w.visit([&](auto* win, auto tag) { return TIPY_FAMILY_OF(tag)::getWindow(win, &r); });
                return rect_tuple(r.x, r.y, r.width, r.height);
            },
            "The window (x, y, width, height) in image coordinates.")
        .def(
            "window",
            [](WindowCore& w, py::handle x, py::handle y, py::handle wd, py::handle h) {
                int32_t args[] = {int_arg(x, "x"), int_arg(y, "y"), int_arg(wd, "width"), int_arg(h, "height")};
                int32_t clipped = 0;
                w.visit([&](auto* win, auto tag) {
                    return check("WindowRecord.window",
                                 TIPY_FAMILY_OF(tag)::window(win, args[0], args[1], args[2], args[3], &clipped));
                });
                return clipped != 0;
            },
            py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"),
            "Moves the window to the rectangle clipped to the root pixel block; True when it had to clip.")
        .def(
            "gcr",
            [](WindowCore& w, WindowCore& other) {
                cstd_rect32 common{};
                int32_t is_null = 0;
                check("WindowRecord.gcr", cimg_windowConst_gcr(&w.record, &other.record, &common, &is_null));
                return py::make_tuple(rect_tuple(common.x, common.y, common.width, common.height), is_null != 0);
            },
            py::arg("other"), "The common rectangle of two windows and whether it is empty.")
        .def(
            "array",
            [](py::object self) {
                WindowCore& w = self.cast<WindowCore&>();
                return array_over(kind_dtype(w.kind), w.record.firstPixel, w.record.width, w.record.height,
                                  static_cast<int64_t>(w.record.pitchPixels) * w.record.pixelSize, self,
                                  w.readonly);
            },
            "The window's pixels as a NumPy array over the same memory; keeps the record alive.");
}

}  // namespace tipy
