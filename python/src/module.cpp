// The module typedimage._core: the exception classes, the argument checks
// shared by the bindings, and the module initialisation.
#include <algorithm>
#include <string>

#include "common.hpp"

namespace tipy {

namespace {

// typedimage.Error and its subclasses, made once at import.
PyObject* error_base = nullptr;
// These hold strong references that are never released, so the classes outlive any deletion of
// their names from the module. All three are null until the module initialisation runs, so nothing
// may raise a status before that.
PyObject* error_argument = nullptr;
PyObject* error_memory = nullptr;

// The class of each failing status, by its value: allocation failures are
// NoMemoryError; every other failure code of the module and of its four
// siblings (bad arguments, records or transforms that can't serve) is
// BadArgumentError; any other negative status (an unknown code) is Error
// alone. The guide's section "From Python" lists the same table.
enum class ErrorKind { base, argument, memory };
// A row holds a kind, not a class pointer, because the table is constexpr while the class objects
// exist only after import; class_of makes the step from kind to class at call time.
struct StatusClass {
    ti_status status;
    ErrorKind kind;
};
// A new allocation status needs its own row here. Left out, it would fall through to Error alone,
// and Python code that catches MemoryError would miss it.
constexpr StatusClass status_classes[] = {
    {STATUS_BAD_ARGUMENT, ErrorKind::argument},       {STATUS_UNBOUND, ErrorKind::argument},
    {CSYS_STATUS_NO_MEMORY, ErrorKind::memory},       {CSYS_STATUS_BAD_ARGUMENT, ErrorKind::argument},
    {CSYS_STATUS_OUT_OF_RANGE, ErrorKind::argument},  {CSYS_STATUS_OVERFLOW, ErrorKind::argument},
    {CSTD_STATUS_BAD_ARGUMENT, ErrorKind::argument},  {CMATH_STATUS_SINGULAR, ErrorKind::argument},
    {CMATH_STATUS_NOT_LINEAR, ErrorKind::argument},   {CMATH_STATUS_NO_MEMORY, ErrorKind::memory},
    {CMATH_STATUS_BAD_ARGUMENT, ErrorKind::argument}, {CIMG_STATUS_BAD_ARGUMENT, ErrorKind::argument},
    {CIMG_STATUS_NO_MEMORY, ErrorKind::memory},       {CIMG_STATUS_UNBOUND, ErrorKind::argument},
};

// Linear search by value, where the first matching row wins. The sign of the status is not
// checked, so callers must pass only failing codes: any unlisted value, even a success, gets
// Error. The returned pointer is borrowed.
PyObject* class_of(ti_status status) {
    for (const StatusClass& c : status_classes) {
        if (c.status == status) return c.kind == ErrorKind::memory ? error_memory : error_argument;
    }
    return error_base;
}

// Makes the class under its qualified name, typedimage.Error and so on, and adds it to the module
// under the short one. add_object takes a reference of its own, so the one from
// PyErr_NewExceptionWithDoc stays with the caller. bases may be a single class or a tuple of
// classes.
PyObject* new_error_class(py::module_& m, const char* name, const char* doc, PyObject* bases) {
    std::string qualified = std::string("typedimage.") + name;
    PyObject* cls = PyErr_NewExceptionWithDoc(qualified.c_str(), doc, bases, nullptr);
    if (!cls) throw py::error_already_set();
    m.add_object(name, py::handle(cls));
    return cls;
}

}  // namespace

// Leaves a Python error pending and returns; it throws only if building the exception itself
// fails. Callers in C++ code that must unwind use raise_status instead. The GIL must be held.
void set_status_error(const std::string& what, ti_status status) {
    PyObject* cls = class_of(status);
    std::string message =
        what + ": " + ti_statusName(status) + " (" + std::to_string(status) + "): " + ti_statusText(status);
    // The instance is built by hand because the class takes just the message; the three attributes
    // have to be set on it before it becomes the pending error.
    py::object error = py::reinterpret_borrow<py::object>(cls)(message);
    error.attr("status") = status;
    error.attr("name") = ti_statusName(status);
    error.attr("text") = ti_statusText(status);
    PyErr_SetObject(cls, error.ptr());
}

// Turns the C++ exception being handled into a pending Python error. Call it only inside a catch
// block, since std::current_exception() is null elsewhere.
void set_error_from_current() {
    // pybind11's translators in their order, as a bound function's caller
    // runs them: each rethrows what it does not know.
    std::exception_ptr last = std::current_exception();
    for (auto& translator : py::detail::get_internals().registered_exception_translators) {
        try {
            // A normal return means the translator has dealt with the exception. A throw means it
            // passed, perhaps with a different exception, so the newest one goes to the next
            // translator.
            translator(last);
            return;
        } catch (...) {
            last = std::current_exception();
        }
    }
    PyErr_SetString(PyExc_SystemError, "an unknown C++ exception");
}

void raise_status(const char* what, ti_status status) {
    set_status_error(what, status);
    // error_already_set takes over the pending Python error, so the error must be set before this
    // object is constructed.
    throw py::error_already_set();
}

void raise_no_memory(const char* what) { raise_status(what, CSYS_STATUS_NO_MEMORY); }

// Accepts whatever implements __index__, such as Python and NumPy integers, and rejects floats.
// bool is refused by name because it is a subclass of int and would otherwise pass as 0 or 1.
int32_t int_arg(py::handle value, const char* name) {
    if (PyBool_Check(value.ptr()) || !PyIndex_Check(value.ptr())) {
        throw py::type_error(std::string(name) + " must be an integer, not " +
                             std::string(py::str(py::type::handle_of(value).attr("__name__"))));
    }
    // PyNumber_Index returns a new reference, hence steal, or null with a Python error set, which
    // the next line passes on.
    py::int_ number = py::reinterpret_steal<py::int_>(PyNumber_Index(value.ptr()));
    if (!number) throw py::error_already_set();
    int overflow = 0;
    long long v = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
    // The overflow flag must be tested as well as the range: for 2**70 the call returns -1, which
    // alone would look like a valid int32.
    if (overflow != 0 || v < INT32_MIN || v > INT32_MAX) {
        PyErr_SetString(PyExc_OverflowError, (std::string(name) + " is out of the int32 range").c_str());
        throw py::error_already_set();
    }
    return static_cast<int32_t>(v);
}

// Zero is accepted. Type and range errors come from int_arg, so only negative values are reported
// here.
int32_t size_arg(py::handle value, const char* name) {
    int32_t v = int_arg(value, name);
    if (v < 0) throw py::value_error(std::string(name) + " must not be negative, got " + std::to_string(v));
    return v;
}

cstd_rect32 rect_arg(py::handle value, const char* name) {
    if (!PySequence_Check(value.ptr()) || PySequence_Size(value.ptr()) != 4) {
        // PySequence_Size gives -1 with an error set when the length can't be had; that error is
        // dropped in favour of the TypeError below.
        PyErr_Clear();
        throw py::type_error(std::string(name) + " must be a sequence (x, y, width, height)");
    }
    py::sequence seq = py::reinterpret_borrow<py::sequence>(value);
    std::string n(name);
    // Braced initialisers are evaluated left to right, so with several bad items the first is the
    // one reported, under a name such as "rect.x" when name is "rect".
    return cstd_rect32{int_arg(seq[0], (n + ".x").c_str()), int_arg(seq[1], (n + ".y").c_str()),
                       int_arg(seq[2], (n + ".width").c_str()), int_arg(seq[3], (n + ".height").c_str())};
}

py::tuple rect_tuple(int32_t x, int32_t y, int32_t width, int32_t height) {
    return py::make_tuple(x, y, width, height);
}

// The translation column comes first in d: [[2, 0, 10], [0, 3, 20]] becomes {10, 20, 2, 0, 0, 3}.
// linear_array undoes this order, so the two must change together.
cmath_xformLinear linear_arg(py::handle value, const char* name) {
    py::array_t<double, py::array::c_style | py::array::forcecast> m;
    try {
        // forcecast lets nested lists and other dtypes convert to double, so the array read below
        // may be a temporary copy; the values are copied out before it goes.
        m = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(value);
    } catch (py::error_already_set&) {
        // A default array is not 2x3, so the shape test below rejects it with the common message.
        m = {};
    }
    if (!m || m.ndim() != 2 || m.shape(0) != 2 || m.shape(1) != 3) {
        PyErr_Clear();
        throw py::value_error(std::string(name) + " must be a 2x3 array [[a, b, tx], [c, d, ty]]");
    }
    auto r = m.unchecked<2>();
    return cmath_xformLinear{{r(0, 2), r(1, 2), r(0, 0), r(0, 1), r(1, 0), r(1, 1)}};
}

py::array_t<double> linear_array(const cmath_xformLinear& l) {
    py::array_t<double> m({2, 3});
    auto r = m.mutable_unchecked<2>();
    r(0, 0) = l.d[2];
    r(0, 1) = l.d[3];
    r(0, 2) = l.d[0];
    r(1, 0) = l.d[4];
    r(1, 1) = l.d[5];
    r(1, 2) = l.d[1];
    return m;
}

// Checks that an array can be addressed as rows of adjacent items and returns its pointer, sizes
// and pitch, the pitch counted in items, not bytes. No copy is made and no reference taken here,
// so the array must outlive every use of the pointer.
Plane plane_arg(const py::array& a, const char* name, bool writable) {
    std::string n(name);
    if (a.ndim() != 2) throw py::value_error(n + " must be 2-D, got " + std::to_string(a.ndim()) + "-D");
    const int flags = py::detail::array_proxy(a.ptr())->flags;
    if (!(flags & py::detail::npy_api::NPY_ARRAY_ALIGNED_)) throw py::value_error(n + " must be aligned");
    // This is the only guard for writing: the const_cast at the end drops const for read-only
    // arrays too, so callers that will write must pass writable as true.
    if (writable && !a.writeable()) throw py::value_error(n + " is read-only (pass readonly=True)");
    const py::ssize_t item = a.itemsize();
    const py::ssize_t height = a.shape(0), width = a.shape(1);
    if (height > INT32_MAX || width > INT32_MAX) throw py::value_error(n + " is too large (int32 sizes)");
    // An array without pixels has no strides that matter.
    if (height > 0 && width > 1 && a.strides(1) != item) {
        throw py::value_error(n + " must have contiguous columns (column stride " + std::to_string(item) +
                              ", got " + std::to_string(a.strides(1)) + ")");
    }
    // With one row or no pixels the row stride is not consulted, and the pitch is simply the
    // width.
    py::ssize_t pitch = width;
    if (height > 1 && width > 0) {
        const py::ssize_t stride = a.strides(0);
        // Rejects flipped rows (negative stride), broadcast rows (stride 0) and strides that can't
        // be expressed in whole items.
        if (stride <= 0 || stride % item != 0) {
            throw py::value_error(n + " must have a positive row stride that is a multiple of the item size " +
                                  std::to_string(item) + ", got " + std::to_string(stride));
        }
        // For a 50-column slice of a 100-column float32 array the stride is 400 bytes, so the
        // pitch is 400 / 4 = 100 items while the width stays 50.
        pitch = stride / item;
        if (pitch < width) {
            throw py::value_error(n + " has overlapping rows (row stride " + std::to_string(stride) +
                                  " bytes is less than a row)");
        }
        if (pitch > INT32_MAX) throw py::value_error(n + " has a row stride beyond the int32 range");
    }
    return Plane{const_cast<void*>(a.data()), static_cast<int32_t>(width), static_cast<int32_t>(height),
                 static_cast<int32_t>(pitch)};
}

// Looks up array() on the Python object, so one function serves every class that has that method,
// and its exceptions pass through unchanged.
py::object array_protocol(py::object self, py::object dtype, py::object /*copy*/) {
    py::object a = self.attr("array")();
    return dtype.is_none() ? a : a.attr("astype")(dtype);
}

const char* const array_protocol_doc =
    "The pixels for numpy.asarray: the same array as array(), over the same memory (a copy only when "
    "another dtype is asked for), and its errors.";

// Wraps existing pixels as a NumPy array without copying. base is what keeps the memory alive: the
// array holds a reference to it. It must not be null when there are pixels, because pybind11
// copies the data if no base is given. Here the pitch is in bytes, unlike that of plane_arg.
py::array array_over(const py::dtype& dtype, const void* first, int32_t width, int32_t height, int64_t pitch_bytes,
                     py::handle base, bool readonly) {
    const py::ssize_t item = dtype.itemsize();
    py::array a;
    if (width <= 0 || height <= 0) {
        // No pixels: an empty array of its own, shape (max(height, 0), max(width, 0)).
        a = py::array(
            dtype, {static_cast<py::ssize_t>(std::max(height, 0)), static_cast<py::ssize_t>(std::max(width, 0))});
    } else {
        a = py::array(dtype, {static_cast<py::ssize_t>(height), static_cast<py::ssize_t>(width)},
                      {static_cast<py::ssize_t>(pitch_bytes), item}, first, base);
    }
    // Clearing the flag affects this array object only, not the base.
    if (readonly) py::detail::array_proxy(a.ptr())->flags &= ~py::detail::npy_api::NPY_ARRAY_WRITEABLE_;
    return a;
}

}  // namespace tipy

namespace py = pybind11;

PYBIND11_MODULE(_core, m) {
    m.doc() =
        "typedimage: image views over NumPy arrays without copies, the legacy image records, and the "
        "bridges between them.";
    py::object value_error = py::reinterpret_borrow<py::object>(PyExc_ValueError);
    py::object memory_error = py::reinterpret_borrow<py::object>(PyExc_MemoryError);
    tipy::error_base = tipy::new_error_class(
        m, "Error",
        "A failing status of the module or of its sibling libraries. Attributes: status (the int32 code), "
        "name (ti_statusName) and text (ti_statusText).",
        PyExc_Exception);
    // Error must exist before this tuple is built. With both bases, Python code can catch the
    // exception either as Error or as ValueError.
    py::tuple argument_bases = py::make_tuple(py::handle(tipy::error_base), value_error);
    tipy::error_argument = tipy::new_error_class(
        m, "BadArgumentError",
        "A failing status about the arguments or the state of a record: a bad size, a view without pixels, a "
        "transform that can't be inverted. Also a ValueError.",
        argument_bases.ptr());
    py::tuple memory_bases = py::make_tuple(py::handle(tipy::error_base), memory_error);
    tipy::error_memory = tipy::new_error_class(
        m, "NoMemoryError", "A failing status of an allocation. Also a MemoryError.", memory_bases.ptr());
    // A failure the C++ layer reports: the same class and message as one the
    // bindings find. The operation's name is what() up to the status text
    // the exception appends.
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const ti::Error& e) {
            std::string what = e.what();
            // set_status_error appends the status text again, so a matching tail is cut off to
            // keep it from appearing twice. If the message does not end that way, it is used
            // whole.
            const std::string tail = ": " + e.code().message();
            if (what.size() >= tail.size() && what.compare(what.size() - tail.size(), tail.size(), tail) == 0) {
                what.resize(what.size() - tail.size());
            }
            tipy::set_status_error(what, e.status());
        }
    });
    m.attr("STATUS_BAD_ARGUMENT") = STATUS_BAD_ARGUMENT;
    m.attr("STATUS_UNBOUND") = STATUS_UNBOUND;
    m.def(
        "status_name", [](int32_t status) { return ti_statusName(status); }, py::arg("status"),
        "The name of a status: ti_statusName.");
    m.def(
        "status_text", [](int32_t status) { return ti_statusText(status); }, py::arg("status"),
        "What a status means: ti_statusText.");
    // The bindings come after the classes and the translator, so a status raised while they
    // register already finds its class.
    tipy::bind_xforms(m);
    tipy::bind_views(m);
    tipy::bind_legacy(m);
    tipy::bind_bridges(m);
    tipy::bind_vectors(m);
}
