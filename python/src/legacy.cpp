// Bindings of the legacy records (typedimage.Image, SImage, LImage,
// USImage, ULImage, FImage and the binary BImage), one template stamped
// for every record type of the name tables, and of the bridges between
// them and views or window records (to_legacy, window_from_legacy).
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "views.hpp"

namespace tipy {

namespace {

// A legacy record seen from Python. rec is the record the layer's owner
// holds (a record block of the module, freed by ti::Image) or the layer's
// reference (a record bridged from a view or a window record); keep holds
// whatever owns the pixels. The
// object never moves (pybind11 holds it by its unique_ptr), so rec stays
// valid.
template <class R>
struct Record {
    // Holds the record for create, create_reg, window, clone, copy and make. For a record bridged
    // by to_legacy it stays empty, and ref is used instead.
    ti::Image<R> owner;
    ti::ImageRef<R> ref;
    // A plain pointer to the record inside owner or ref, for calls that take a C record, such as
    // L::Window, L::Clone and ti::toWindow. It owns nothing and has to be set again whenever owner
    // or ref is replaced.
    R* rec = nullptr;
    // Enforced by the bindings alone: each method that writes pixels calls writable() first, and
    // array() and packed() pass the flag on to NumPy. A new binding that writes pixels has to do
    // the same.
    bool readonly = false;
    // None for a record that owns its pixels. Otherwise it is the Python object the pixels came
    // from: the parent record of a window or clone, the array given to make, or the bridged view
    // or window record.
    py::object keep;

    Record() = default;
    // A copied rec would still point to the record of the object it was copied from.
    Record(const Record&) = delete;
    // f (the layer's object over rec): the owner, else the reference.
    template <class F>
    decltype(auto) layer(F&& f) const {
        // Both branches are compiled for every f, so f has to be generic and give the same type
        // for ti::Image<R> and ti::ImageRef<R>.
        return owner.holds() ? f(owner) : f(ref);
    }
    // The overload for methods that change the record. It hands f a mutable owner or ref, while
    // the const one limits f to reading operations.
    template <class F>
    decltype(auto) layer(F&& f) {
        return owner.holds() ? f(owner) : f(ref);
    }
    Record& operator=(const Record&) = delete;
};

// Wraps an owner that already holds its record. Failures have been raised before this point, by
// named(), by without_gil() or by the null check in the overload below.
template <class R>
std::unique_ptr<Record<R>> owned_record(ti::Image<R> owner, py::object keep, bool readonly) {
    auto r = std::make_unique<Record<R>>();
    r->owner = std::move(owner);
    // Read from r->owner after the move, so that rec names the record this object now holds.
    r->rec = r->owner.get();
    r->readonly = readonly;
    r->keep = std::move(keep);
    return r;
}

// A record block of the module that the operation `what` returned.
template <class R>
std::unique_ptr<Record<R>> owned_record(R* rec, const std::string& what, py::object keep, bool readonly) {
    // The null test comes before adopt, so a failed operation raises the out-of-memory error for
    // `what` and no record is built around null.
    if (!rec) raise_no_memory(what.c_str());
    // From adopt on, ti::Image is responsible for freeing the record block, also when building the
    // Record fails.
    return owned_record<R>(ti::Image<R>::adopt(rec), std::move(keep), readonly);
}

// Throws ValueError for a read-only record and otherwise does nothing. It builds a Python
// exception, so callers run it while they still hold the GIL.
template <class R>
void writable(const Record<R>& r, const char* what) {
    if (r.readonly) throw py::value_error(std::string(what) + ": the record's pixels are read-only");
}

// A pixel value of record type R from Python: the pixel type's range,
// OverflowError (naming the argument) beyond it; binary records take any
// integer or bool, non-zero meaning 1.
template <class R>
typename Legacy<R>::Pixel pixel_arg(py::handle value, const char* name) {
    using P = typename Legacy<R>::Pixel;
    if constexpr (std::is_floating_point_v<P>) {
        // Takes a float or anything with __index__. An object that offers just __float__, such as
        // decimal.Decimal, gets the TypeError that names the argument.
        if (!PyFloat_Check(value.ptr()) && !PyIndex_Check(value.ptr())) {
            throw py::type_error(std::string(name) + " must be a number");
        }
        const double d = PyFloat_AsDouble(value.ptr());
        // -1.0 is both a valid value and PyFloat_AsDouble's error marker, so the pending error
        // decides. An integer too large for a double, such as 10**400, leaves through here with
        // Python's own OverflowError.
        if (d == -1.0 && PyErr_Occurred()) throw py::error_already_set();
        // Just finite values are range-checked: 1e39 raises OverflowError, while infinity and NaN
        // pass through and are stored as such. The test also keeps the cast below within what
        // float can represent.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<P>::max())) {
            PyErr_SetString(PyExc_OverflowError, (std::string(name) + " is out of the float32 range").c_str());
            throw py::error_already_set();
        }
        return static_cast<P>(d);
    } else {
        if (!PyIndex_Check(value.ptr())) throw py::type_error(std::string(name) + " must be an integer");
        // PyNumber_Index returns a new reference, which reinterpret_steal takes over without
        // counting it again.
        py::object number = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
        if (!number) throw py::error_already_set();
        int overflow = 0;
        // An integer beyond long long sets overflow to 1 or -1 and raises nothing, so both
        // branches below can decide for themselves what such a value means.
        const long long v = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
        if constexpr (Legacy<R>::kBinary) {
            // The overflow test matters for huge integers: 2**70 does not fit in v but is
            // non-zero, so it gives 1.
            return overflow != 0 || v != 0 ? 1 : 0;
        } else {
            // long long holds the limits of every integer pixel type, uint32 included, so the
            // comparison itself cannot wrap. For uint8 both 256 and -1 raise OverflowError;
            // nothing is reduced to its low bits as in generic_set.
            if (overflow != 0 || v < static_cast<long long>(std::numeric_limits<P>::min()) ||
                v > static_cast<long long>(std::numeric_limits<P>::max())) {
                PyErr_SetString(PyExc_OverflowError,
                                (std::string(name) + " is out of the range of the pixel type " +
                                 std::string(py::str(dtype_of<P>())))
                                    .c_str());
                throw py::error_already_set();
            }
            return static_cast<P>(v);
        }
    }
}

// Shared by the region property, __repr__ and the message of check_within, so all three print the
// region in the same form.
template <class R>
py::tuple region_of(const Record<R>& r) {
    const csIRegion g = r.layer([](const auto& i) { return i.region(); });
    return rect_tuple(g.x0, g.y0, g.width, g.height);
}

csIRegion region_arg(py::handle value, const char* name) {
    cstd_rect32 r = rect_arg(value, name);
    return csIRegion{r.x, r.y, r.width, r.height};
}

// Chooses the Python type from the pixel type. A float32 pixel is widened to double, so a stored
// 0.1 reads back as 0.10000000149011612.
template <class R>
py::object pixel_value(typename Legacy<R>::Pixel value) {
    if constexpr (std::is_floating_point_v<typename Legacy<R>::Pixel>) {
        return py::float_(value);
    } else {
        return py::int_(value);
    }
}

// Turns coordinates outside the region into IndexError for get, put and generic_get, which call it
// before they touch the pixel. zget and zput do without it, because outside coordinates are no
// error there.
template <class R>
void check_within(const Record<R>& r, int32_t x, int32_t y) {
    if (!r.layer([&](const auto& i) { return i.within(x, y); })) {
        throw py::index_error("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                              ") is outside the region " + std::string(py::str(region_of(r))));
    }
}

csFXform fxform_of(const cmath_xformLinear& l) {
    csFXform f{};
    for (int i = 0; i < 6; ++i) {
        // A finite coefficient such as 1e39 is refused here because float cannot hold it. Infinity
        // and NaN pass, since the cast below is defined for them.
        if (std::isfinite(l.d[i]) && std::fabs(l.d[i]) > FLT_MAX) throw py::value_error("matrix: beyond float32");
        f.d[i] = static_cast<float>(l.d[i]);
    }
    return f;
}

// Widening float to double is exact, so a matrix that went in through fxform_of comes back as its
// float32 values, with no second rounding.
cmath_xformLinear linear_of(const csFXform& f) {
    cmath_xformLinear l{};
    for (int i = 0; i < 6; ++i) l.d[i] = f.d[i];
    return l;
}

template <class R>
std::string class_name() {
    // Drops the first two characters of the C name: csImage becomes Image, csUSImage becomes
    // USImage.
    return std::string(Legacy<R>::kName).substr(2);
}

// "an Image", "an SImage", "a USImage": the article as the name is spoken.
std::string with_article(const std::string& name) {
    // The list holds the letters whose spoken names begin with a vowel sound. B and U are not
    // among them, which gives "a BImage" and "a ULImage".
    return (std::string("AEFHILMNORSX").find(name.front()) != std::string::npos ? "an " : "a ") + name;
}

// Builds the Python class for one record type. The methods common to all types come first; the `if
// constexpr` at the end adds make with array access for whole-item pixels, or make with packed and
// bool access for bits. The lambdas capture name by value because they live on after this function
// returns.
template <class R>
void bind_record(py::module_& m) {
    using L = Legacy<R>;
    using P = typename L::Pixel;
    using Rec = Record<R>;
    const std::string name = class_name<R>();
    const std::string pixel = L::kBinary ? std::string("bit") : std::string(py::str(dtype_of<P>()));
    const std::string doc = "The legacy record " + std::string(L::kName) + " (pixels " + pixel + ", type code " +
                            std::to_string(L::kCode) +
                            "): a region of valid coordinates, a pitch in bytes, client data and the address "
                            "of pixel (0, 0). Made by create, create_reg, make, window, clone, copy, or from a "
                            "view by to_legacy. Records that borrow pixels keep their owner alive.";
    // No py::init is defined, so calling the class from Python raises TypeError and records come
    // from the static methods, from other records or from the bridges.
    py::class_<Rec> c(m, name.c_str(), doc.c_str());
    c.def_static(
         "create",
         [name](py::handle w, py::handle h) {
             // int_arg lets a negative size through to ti::Image::create. If that throws a
             // ti::Error, named() raises it again under the Python name, for example Image.create.
             const int32_t width = int_arg(w, "width"), height = int_arg(h, "height");
             return owned_record<R>(named(name + ".create", [&] { return ti::Image<R>::create(width, height); }),
                                    py::none(), false);
         },
         py::arg("width"), py::arg("height"),
         "A new record with its own pixels, region (0, 0, width, height); the pixels are not initialised.")
        .def_static(
            "create_reg",
            [name](py::handle region) {
                csIRegion g = region_arg(region, "region");
                return owned_record<R>(named(name + ".create_reg", [&] { return ti::Image<R>::createReg(g); }),
                                       py::none(), false);
            },
            py::arg("region"), "A new record with its own pixels over the region (x0, y0, width, height).")
        .def(
            "window",
            [name](py::object self, py::handle x, py::handle y, py::handle w, py::handle h) {
                // self is taken as a Python object and not as Rec&, because the same object
                // becomes keep of the new record. A window of a window therefore holds the whole
                // chain down to the owner of the pixels.
                Rec& r = self.cast<Rec&>();
                // Braces evaluate from left to right, so when several arguments are bad the error
                // names the first of them.
                csIRegion g{int_arg(x, "x"), int_arg(y, "y"), int_arg(w, "width"), int_arg(h, "height")};
                // The null target asks for a new record block, which owned_record adopts. The
                // window writes to the same pixels as its parent, so it takes over the parent's
                // readonly flag.
                return owned_record<R>(L::Window(r.rec, nullptr, &g), name + ".window", self, r.readonly);
            },
            py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"),
            "A record for the part of this one inside the rectangle, sharing its pixels and client data.")
        .def(
            "clone",
            [name](py::object self) {
                Rec& r = self.cast<Rec&>();
                // The clone has its own record block but not its own pixels, hence self as keep
                // and the inherited readonly flag.
                return owned_record<R>(L::Clone(r.rec, nullptr, nullptr), name + ".clone", self, r.readonly);
            },
            "A second record for the same pixels, with its own copy of the client data.")
        .def(
            "copy",
            [name](py::object self, py::object target) -> py::object {
                Rec& r = self.cast<Rec&>();
                if (target.is_none()) {
                    const csIRegion g = r.layer([](const auto& i) { return i.region(); });
                    // An empty region takes its own path, with negative sizes raised to 0: the
                    // region (5, 7, -3, 4) yields a new record of region (5, 7, 0, 4).
                    if (g.width <= 0 || g.height <= 0) {
                        // No pixels to copy: a new record of the empty region at the same place.
                        const csIRegion empty{g.x0, g.y0, std::max(g.width, 0), std::max(g.height, 0)};
                        return py::cast(
                            owned_record<R>(named(name + ".copy", [&] { return ti::Image<R>::createReg(empty); }),
                                            py::none(), false));
                    }
                    // Only the C++ copy runs without the GIL. The GIL is back before a failure is
                    // raised and before the Python object is made below. The result owns its
                    // pixels, so it is writable even when the source is read-only.
                    ti::Image<R> made = without_gil(name + ".copy", [&] { return ti::Image<R>::copyOf(r.rec); });
                    return py::cast(owned_record<R>(std::move(made), py::none(), false));
                }
                // The target has to be of the same record class as self; pixels are not converted
                // between types.
                if (!py::isinstance<Rec>(target)) {
                    throw py::type_error(name + ".copy: target must be " + with_article(name) + " or None");
                }
                Rec& t = target.cast<Rec&>();
                // Both checks of the target can raise a Python exception, so they stand before the
                // release of the GIL.
                writable(t, (name + ".copy").c_str());
                {
                    // The inner block ends the release before target is returned, because
                    // returning it touches a Python reference count.
                    py::gil_scoped_release release;
                    // Pixels are matched by image coordinates, not by their position in memory.
                    // With self at region (0, 0, 10, 10) and target at (5, 5, 10, 10), the 25
                    // pixels with x and y from 5 to 9 are copied.
                    t.layer([&](auto& target) { target.copyFrom(r.rec); });
                }
                return target;
            },
            py::arg("target") = py::none(),
            "Copies the pixels the two regions have in common by coordinates into target and returns it; "
            "without a target, a new record with this region and its own pixels. Releases the GIL.")
        .def(
            "set",
            [name](Rec& r, py::handle value) {
                writable(r, (name + ".set").c_str());
                // Converting the value calls into Python and can raise, so it has to finish before
                // the GIL is released on the next line.
                const P v = pixel_arg<R>(value, "value");
                py::gil_scoped_release release;
                r.layer([&](auto& i) { i.set(v); });
            },
            py::arg("value"), "Sets every pixel of the region to value. Releases the GIL.")
        .def(
            "move_to",
            [](Rec& r, py::handle x, py::handle y) {
                // The braces fix the order of evaluation, which the arguments of a function call
                // would not: with two bad values the error names x. Both are converted before the
                // record is touched, so a failure leaves it unchanged. The methods below use the
                // same pattern.
                const int32_t a[] = {int_arg(x, "x"), int_arg(y, "y")};
                r.layer([&](auto& i) { i.moveTo(a[0], a[1]); });
            },
            py::arg("x"), py::arg("y"), "Gives the region's top-left corner the coordinates (x, y); pixels stay.")
        .def(
            "move_by",
            [](Rec& r, py::handle dx, py::handle dy) {
                const int32_t a[] = {int_arg(dx, "dx"), int_arg(dy, "dy")};
                r.layer([&](auto& i) { i.moveBy(a[0], a[1]); });
            },
            py::arg("dx"), py::arg("dy"), "Shifts the region by (dx, dy); pixels stay.")
        .def(
            "move_to_center",
            [](Rec& r, py::handle x, py::handle y) {
                const int32_t a[] = {int_arg(x, "cx"), int_arg(y, "cy")};
                // The centre follows the formula of the center property: a region 5 pixels wide
                // moved to cx 10 starts at x0 = 8, since 8 + 5 // 2 is 10.
                r.layer([&](auto& i) { i.moveToCenter(a[0], a[1]); });
            },
            py::arg("cx"), py::arg("cy"), "Puts the region's centre at (cx, cy).")
        .def(
            "move_to_roi",
            [](Rec& r, py::handle roi) {
                csIRegion g = region_arg(roi, "roi");
                r.layer([&](auto& i) { i.moveToRoi(g); });
            },
            py::arg("roi"), "Puts the region's top-left corner at the centre of roi (x0, y0, width, height).")
        .def(
            "set_origin",
            [](Rec& r, py::handle x, py::handle y) {
                const int32_t a[] = {int_arg(x, "x"), int_arg(y, "y")};
                r.layer([&](auto& i) { i.setOrigin(a[0], a[1]); });
            },
            py::arg("x"), py::arg("y"),
            "As move_to, keeping every pixel's client coordinates (composes a translation into the client "
            "data).")
        .def(
            "set_origin_center", [](Rec& r) { r.layer([](auto& i) { i.setOriginCenter(); }); },
            "set_origin so that image (0, 0) is the region's centre pixel.")
        .def_property_readonly(
            "region", [](const Rec& r) { return region_of(r); }, "The region (x0, y0, width, height).")
        .def_property_readonly(
            "x0", [](const Rec& r) { return r.layer([](const auto& i) { return i.x0(); }); },
            "The region's left column.")
        .def_property_readonly(
            "y0", [](const Rec& r) { return r.layer([](const auto& i) { return i.y0(); }); },
            "The region's top row.")
        .def_property_readonly(
            "width", [](const Rec& r) { return r.layer([](const auto& i) { return i.width(); }); },
            "The region's width.")
        .def_property_readonly(
            "height", [](const Rec& r) { return r.layer([](const auto& i) { return i.height(); }); },
            "The region's height.")
        .def_property_readonly(
            "pitch", [](const Rec& r) { return r.layer([](const auto& i) { return i.pitch(); }); },
            "Bytes from one row to the next.")
        .def_property_readonly(
            "center",
            [](const Rec& r) {
                return r.layer([](const auto& i) { return py::make_tuple(i.getCenterX(), i.getCenterY()); });
            },
            "The centre (x0 + width // 2, y0 + height // 2).")
        .def_property_readonly(
            "type_code", [](Rec& r) { return r.layer([](auto& i) { return ti::VImage(i).type(); }); },
            "The type code of the record's descriptor (csVImageType).")
        .def_property_readonly(
            "readonly", [](const Rec& r) { return r.readonly; },
            "Whether the pixels are read-only (a record over a read-only view or array).")
        .def(
            "within",
            [](const Rec& r, py::handle x, py::handle y) {
                const int32_t a[] = {int_arg(x, "x"), int_arg(y, "y")};
                return r.layer([&](const auto& i) { return i.within(a[0], a[1]); });
            },
            py::arg("x"), py::arg("y"), "Whether (x, y) lies in the region.")
        .def(
            "get",
            [](const Rec& r, py::handle x, py::handle y) {
                // The underscore is needed because a variable called py would hide the pybind11
                // namespace alias inside this lambda.
                const int32_t px = int_arg(x, "x"), py_ = int_arg(y, "y");
                // Must come before cGet, so that coordinates outside the region end as IndexError
                // and are never used to read a pixel.
                check_within(r, px, py_);
                return pixel_value<R>(r.layer([&](const auto& i) { return i.cGet(px, py_); }));
            },
            py::arg("x"), py::arg("y"), "The pixel at (x, y); IndexError outside the region.")
        .def(
            "put",
            [name](Rec& r, py::handle x, py::handle y, py::handle value) {
                const int32_t px = int_arg(x, "x"), py_ = int_arg(y, "y");
                // The order of the checks decides which error is seen: on a read-only record a put
                // outside the region raises ValueError, not IndexError. The value is converted
                // last, and the pixel is written once everything has passed.
                writable(r, (name + ".put").c_str());
                check_within(r, px, py_);
                const P v = pixel_arg<R>(value, "value");
                r.layer([&](auto& i) { i.cPut(px, py_, v); });
            },
            py::arg("x"), py::arg("y"), py::arg("value"),
            "Writes the pixel at (x, y); IndexError outside the region.")
        .def(
            "zget",
            [](const Rec& r, py::handle x, py::handle y) {
                const int32_t a[] = {int_arg(x, "x"), int_arg(y, "y")};
                return pixel_value<R>(r.layer([&](const auto& i) { return i.zGet(a[0], a[1]); }));
            },
            py::arg("x"), py::arg("y"), "The pixel at (x, y), or 0 outside the region.")
        .def(
            "zput",
            [name](Rec& r, py::handle x, py::handle y, py::handle value) {
                writable(r, (name + ".zput").c_str());
                const int32_t a[] = {int_arg(x, "x"), int_arg(y, "y")};
                // Converted whether or not (x, y) lies in the region, so a value beyond the pixel
                // type raises even where nothing would be written.
                const P v = pixel_arg<R>(value, "value");
                r.layer([&](auto& i) { i.zPut(a[0], a[1], v); });
            },
            py::arg("x"), py::arg("y"), py::arg("value"), "Writes the pixel at (x, y) when it lies in the region.")
        .def_property_readonly(
            "has_client_data", [](const Rec& r) { return r.rec->clientData != nullptr; },
            "Whether the record has client data of its own (else it reads the defaults).")
        .def_property(
            "client_coords",
            [](const Rec& r) {
                // The array is made from a temporary transform. Changing one of its elements does
                // not reach the record; to change the coordinates, assign a whole matrix to the
                // property.
                return linear_array(linear_of(r.layer([](const auto& i) { return i.clientCoords(); })));
            },
            [](Rec& r, py::handle matrix) {
                // Converted completely before the record is touched: a matrix with an unusable
                // element raises and leaves the old client coordinates in place.
                csFXform f = fxform_of(linear_arg(matrix, "client_coords"));
                r.layer([&](auto& i) { i.setClientCoords(f); });
            },
            "The client-to-image transform as a 2x3 array (float32 values); setting it stores nothing on a "
            "record without client data.")
        .def_property(
            "client_z_scale", [](const Rec& r) { return r.layer([](const auto& i) { return i.clientZScale(); }); },
            [](Rec& r, float z) { r.layer([&](auto& i) { i.setClientZScale(z); }); },
            "The Z scale of the client data (1 by default).")
        .def(
            "compose_client_coords",
            [](Rec& r, py::handle matrix) {
                csFXform f = fxform_of(linear_arg(matrix, "matrix"));
                // Composes and reads back within one call, so the returned matrix is what the
                // record reports afterwards, with its float32 rounding, and not a separate
                // calculation in double.
                return linear_array(linear_of(r.layer([&](auto& i) {
                    i.composeClientCoords(f);
                    return i.clientCoords();
                })));
            },
            py::arg("matrix"), "Composes the 2x3 transform (applied first) into the client coordinates.")
        .def(
            "compose_client_z_scale",
            [](Rec& r, float z) {
                return r.layer([&](auto& i) {
                    i.composeClientZScale(z);
                    // Read back from the record after the multiplication: a record whose own scale
                    // is 2 returns 6 for z = 3.
                    return i.clientZScale();
                });
            },
            py::arg("z"), "Multiplies the Z scale by z and returns the new scale.")
        .def(
            "generic_get",
            [](Rec& r, py::handle x, py::handle y) {
                const int32_t px = int_arg(x, "x"), py_ = int_arg(y, "y");
                // The generic path, VImageOps::CGet and then the descriptor's cget slot, hands the
                // coordinates on without comparing them with the region, so they are checked here.
                check_within(r, px, py_);
                // The slot converts with IntValue::toInt. The uint32 pixel 4294967295 comes back
                // as -1, the float pixels 2.9 and -2.9 as 2 and -2, and NaN as 0.
                return r.layer([&](auto& i) { return ti::VImage(i).cGet(px, py_); });
            },
            py::arg("x"), py::arg("y"),
            "The pixel at (x, y) as an int through the generic handle (csVImageCGet): unsigned values "
            "zero-extended, int16 sign-extended, uint32 as its bit pattern, float32 truncated, a bit as 0 or 1. "
            "IndexError outside the region.")
        .def(
            "generic_set",
            [name](Rec& r, py::handle value) {
                writable(r, (name + ".generic_set").c_str());
                // Checked against int32 and not against the pixel type, unlike in set: 300 stores
                // 44 in a uint8 record, where set would raise OverflowError. To store 3000000000
                // in a uint32 record through this method, pass -1294967296, which has the same
                // bits.
                const int32_t v = int_arg(value, "value");
                py::gil_scoped_release release;
                r.layer([&](auto& i) { ti::VImage(i).set(v); });
            },
            py::arg("value"),
            "Sets every pixel of the region to the int value through the generic handle (csVImageSet: the low "
            "bits for the integer types, the nearest float for FImage, non-zero as 1 for BImage). Releases the "
            "GIL.")
        .def("__repr__", [name](const Rec& r) {
            return name + "(region=" + std::string(py::str(region_of(r))) +
                   ", pitch=" + std::to_string(r.layer([](const auto& i) { return i.pitch(); })) +
                   (r.readonly ? ", readonly" : "") + ")";
        });

    // Splits on how pixels are addressed: an ordinary pixel has an address of its own and maps to
    // one NumPy item, while a bit needs a byte address and a bit number.
    if constexpr (!L::kBinary) {
        c.def_static(
             "make",
             [name](const py::array& array, bool readonly) {
                 // plane_arg leaves the dtype to its caller. A mismatch, non-native byte order
                 // included, is refused and not converted, because a converted copy would no
                 // longer share pixels with the caller's array.
                 if (!array.dtype().equal(dtype_of<P>())) {
                     throw py::type_error("array: dtype must be " + std::string(py::str(dtype_of<P>())) +
                                          ", not " + std::string(py::str(array.dtype())));
                 }
                 // Writable memory is required unless the caller passes readonly=True, so a
                 // read-only array has to be wrapped explicitly as a read-only record.
                 Plane p = plane_arg(array, "array", !readonly);
                 // The stride in items fits int32, but in bytes it may not: 600000000 uint32 items
                 // are 2400000000 bytes, above 2147483647. Hence the product in 64 bits and the
                 // check before the cast.
                 const int64_t pitch = static_cast<int64_t>(p.pitch_items) * static_cast<int64_t>(sizeof(P));
                 if (pitch > INT32_MAX) throw py::value_error("array: a row stride beyond the int32 range");
                 return owned_record<R>(
                     L::Make(p.width, p.height, static_cast<int32_t>(pitch), static_cast<P*>(p.data), nullptr),
                     name + ".make", array, readonly);
             },
             py::arg("array"), py::arg("readonly") = false,
             "A record over the pixels of a 2-D array of the record's dtype (pitch: the array's row stride in "
             "bytes), region (0, 0, width, height), with default client data; keeps the array alive.")
            .def(
                "set_outside_reg",
                [name](Rec& r, py::handle inside, py::handle value) {
                    writable(r, (name + ".set_outside_reg").c_str());
                    csIRegion g = region_arg(inside, "inside");
                    const P v = pixel_arg<R>(value, "value");
                    py::gil_scoped_release release;
                    // With region (0, 0, 10, 10) and inside (2, 2, 4, 4), 84 pixels are set and 16
                    // keep their values.
                    r.layer([&](auto& i) { i.setOutsideReg(g, v); });
                },
                py::arg("inside"), py::arg("value"),
                "Sets every pixel of the region outside the rectangle inside (x0, y0, width, height) to value and "
                "keeps those inside. Releases the GIL.")
            .def(
                "array",
                [](py::object self) {
                    Rec& r = self.cast<Rec&>();
                    return r.layer([&](const auto& i) {
                        // Starts at the region's first pixel and not at image (0, 0), so array
                        // indices are relative to the region: for x0 = 5 and y0 = 7, element [2,
                        // 3] is the pixel (8, 9). self is the base, which keeps the pixels alive
                        // as long as the array.
                        return array_over(dtype_of<P>(), i.pixAddr(i.x0(), i.y0()), i.width(), i.height(),
                                          i.pitch(), self, r.readonly);
                    });
                },
                "The region's pixels as a NumPy array over the record's memory (row stride: the pitch); keeps the "
                "record alive.")
            .def("__array__", &array_protocol, py::arg("dtype") = py::none(), py::arg("copy") = py::none(),
                 array_protocol_doc);
    } else {
        c.def_static(
             "make",
             [name](const py::array& array, py::handle w, py::handle b, bool readonly) {
                 if (!array.dtype().equal(dtype_of<uint8_t>())) throw py::type_error("array: dtype must be uint8");
                 // For uint8 data the items of Plane are bytes: p.width counts the bytes in a row,
                 // not pixels, and p.pitch_items is already the pitch in bytes.
                 Plane p = plane_arg(array, "array", !readonly);
                 const int32_t width = size_arg(w, "width"), bit = size_arg(b, "bit");
                 // size_arg has refused negative values, so this completes the range 0 to 7.
                 if (bit > 7) throw py::value_error("bit must be between 0 and 7");
                 // Counts the bytes a row touches, including the bits skipped at its start. Twelve
                 // pixels from bit 5 occupy bits 5 to 16, which takes 3 bytes, so an array with
                 // rows of 2 bytes is refused.
                 if (ti::Image<csBImage>::rowBytes(bit, width) > p.width) {
                     throw py::value_error("array: rows of " + std::to_string(p.width) + " bytes can't hold " +
                                           std::to_string(width) + " pixels from bit " + std::to_string(bit));
                 }
                 csBitAddr first{static_cast<uint8_t*>(p.data), bit};
                 return owned_record<R>(L::Make(width, p.height, p.pitch_items, first, nullptr), name + ".make",
                                        array, readonly);
             },
             py::arg("array"), py::arg("width"), py::arg("bit") = 0, py::arg("readonly") = false,
             "A binary record over the packed rows of a 2-D uint8 array: width pixels a row, the first at bit "
             "`bit` of each row's first byte, least significant bit first; keeps the array alive.")
            .def_property_readonly(
                "first_bit",
                [](const Rec& r) { return r.layer([](const auto& i) { return i.pixAddr(i.x0(), i.y0()).bit; }); },
                "The bit of the first pixel of each row in the first byte of packed().")
            .def(
                "packed",
                [](py::object self) {
                    const Rec& r = self.cast<const Rec&>();
                    return r.layer([&](const auto& i) {
                        // Begins at the byte that holds the first pixel, and rowBytes() covers the
                        // leading bits too: with first_bit 3 and width 10 a row is 2 bytes, and
                        // pixel 6 is bit 1 of byte 1. The outer bytes can also hold bits that are
                        // not in the region, so code that writes through this array must leave
                        // those as they are.
                        return array_over(dtype_of<uint8_t>(), i.pixAddr(i.x0(), i.y0()).byteAddr,
                                          static_cast<int32_t>(i.rowBytes()), i.height(), i.pitch(), self,
                                          r.readonly);
                    });
                },
                "The bytes that hold the region's rows as a uint8 array over the record's memory: pixel x of a "
                "row "
                "is bit (first_bit + x) % 8, least significant first, of byte (first_bit + x) // 8. Keeps the "
                "record alive.")
            .def(
                "__array__",
                [](py::object, py::object, py::object) -> py::object {
                    // Without an __array__ method numpy.asarray would wrap the record in a 0-d
                    // object array and not fail, so the refusal has to be explicit.
                    throw py::type_error(
                        "BImage: a binary record is not an array of its pixels; use packed() for the bytes that "
                        "hold its rows, or to_bool_array() for one bool a pixel");
                },
                py::arg("dtype") = py::none(), py::arg("copy") = py::none(),
                "Refuses numpy.asarray with TypeError: the pixels are bits; packed() and to_bool_array() are the "
                "two arrays of a binary record.")
            .def(
                "to_bool_array",
                [](const Rec& r) {
                    const ti::ImageRef<R> ref = ti::ImageRef<R>::clone(r.rec);
                    // A negative size is raised to 0, because NumPy accepts no negative dimension:
                    // the region (0, 0, -3, 4) gives shape (4, 0).
                    py::array_t<bool> out({static_cast<py::ssize_t>(std::max(ref.height(), 0)),
                                           static_cast<py::ssize_t>(std::max(ref.width(), 0))});
                    // Taken while the GIL is held, because mutable_data looks at the Python array.
                    // A NumPy bool is one byte, so unpackMask can fill the array as uint8.
                    uint8_t* data = reinterpret_cast<uint8_t*>(out.mutable_data());
                    // Declared after out, so it is destroyed first and the GIL is held again
                    // before out could be dropped.
                    py::gil_scoped_release release;
                    // The new array is contiguous, so its rows lie width bytes apart.
                    ref.unpackMask(data, ref.width());
                    return out;
                },
                "The region's pixels unpacked into a new bool array (a copy); an empty region gives shape "
                "(max(height, 0), max(width, 0)). Releases the GIL.")
            .def_static(
                "from_bool_array",
                [name](const py::array& array) {
                    // Comes first because the tests below read shape(1) and strides(1), which need
                    // two dimensions.
                    if (array.ndim() != 2) {
                        throw py::value_error("array must be 2-D, got " + std::to_string(array.ndim()) + "-D");
                    }
                    // One byte a pixel with contiguous columns is packed where it is; anything else
                    // through its bool form (non-zero is 1).
                    py::array bytes = array;
                    // With a single column the column stride plays no part, so it is not tested.
                    // Flipped rows and items wider than a byte take the copy: an int16 256 has a
                    // zero low byte, yet as a bool it is 1.
                    if (array.itemsize() != 1 || array.dtype().kind() == 'V' ||
                        (array.shape(1) > 1 && array.strides(1) != 1) || array.strides(0) < 0) {
                        // astype may keep a column-major layout, so c_style is still needed to
                        // make the columns contiguous for packMask.
                        bytes = py::array_t<bool, py::array::c_style | py::array::forcecast>::ensure(
                            array.attr("astype")(py::dtype::of<bool>()));
                        if (!bytes) throw py::error_already_set();
                    }
                    // Checked before the casts to int32, which would otherwise cut a larger size
                    // down silently.
                    if (bytes.shape(0) > INT32_MAX || bytes.shape(1) > INT32_MAX) {
                        throw py::value_error("array is too large (int32 sizes)");
                    }
                    const int32_t width = static_cast<int32_t>(bytes.shape(1)),
                                  height = static_cast<int32_t>(bytes.shape(0));
                    auto r = owned_record<R>(
                        named(name + ".from_bool_array", [&] { return ti::Image<R>::create(width, height); }),
                        py::none(), false);
                    const auto* in = static_cast<const uint8_t*>(bytes.data());
                    // The stride of a dimension of length 0 or 1 carries no meaning in NumPy, so
                    // for such an array the width stands in for it.
                    const std::ptrdiff_t in_pitch = height > 1 ? bytes.strides(0) : width;
                    ti::Image<R>& image = r->owner;
                    {
                        py::gil_scoped_release release;
                        // Fresh rows: the bits past the width become 0 too.
                        for (int32_t y = 0; y < height; ++y) {
                            // Clears the whole pitch and not just the bytes in use, so padding is
                            // zero as well. Ten pixels take 2 bytes, and the 6 bits left over in
                            // the second stay 0 after packing.
                            std::memset(image.pixAddr(0, y).byteAddr, 0, static_cast<size_t>(image.pitch()));
                        }
                        // Has to follow the clearing loop, which would otherwise wipe the packed
                        // pixels. bytes stays in scope until the end, so the memory behind in
                        // remains valid without the GIL.
                        image.packMask(in, in_pitch);
                    }
                    return r;
                },
                py::arg("array"),
                "A new binary record with the pixels of a 2-D array (non-zero is 1), packed. Releases the GIL.");
    }
}

// The bridges are the C++ layer's: toLegacy of a view or a window record
// (toLegacyEntire for the whole image) into a ti::ImageRef, with the legacy
// record type of the pixel type from its bridge table.
template <class R>
py::object bridged(py::object self, bool readonly, ti::ImageRef<R> ref) {
    auto r = std::make_unique<Record<R>>();
    r->ref = std::move(ref);
    // A null descriptor has to be replaced, because the generic operations reach their functions
    // through typeDesc and would dereference null.
    if (r->ref.get()->typeDesc == nullptr) {
        // An unbound view sets only the region: a record of no pixels, (0, 0, 0, 0), that
        // every operation can take.
        static typename Legacy<R>::Pixel no_pixels{};
        // The static pixel gives the empty record a non-null address that stays valid for the life
        // of the program. With width and height 0 no pixel lies in the region.
        r->ref = named("to_legacy", [&] { return ti::ImageRef<R>::make(0, 0, 0, &no_pixels); });
    }
    // Set after the possible replacement above, so that rec names the record that ref finally
    // holds.
    r->rec = r->ref.get();
    r->readonly = readonly;
    r->keep = std::move(self);
    return py::cast(std::move(r));
}

// std::visit instantiates the lambda for each pixel type a view can have. The bridge tables are
// queried at compile time, and a pixel type without a row compiles to the TypeError, since the
// bridge call would not compile for it.
py::object view_to_legacy(py::object self, bool entire) {
    const ViewObj& v = self.cast<const ViewObj&>();
    return std::visit(
        [&](const auto& view) -> py::object {
            using P = pixel_of<decltype(view)>;
            if (entire) {
                if constexpr (requires { typename ti::tables::EntireBridge<P>::Legacy; }) {
                    return bridged(self, v.readonly, named("to_legacy", [&] { return ti::toLegacyEntire(view); }));
                } else {
                    throw py::type_error("to_legacy: no whole-image bridge for views of dtype " +
                                         std::string(py::str(v.dtype())));
                }
            } else if constexpr (requires { typename ti::tables::ViewBridge<P>::Legacy; }) {
                return bridged(self, v.readonly, named("to_legacy", [&] { return ti::toLegacy(view); }));
            } else {
                throw py::type_error("to_legacy: no legacy record for views of dtype " +
                                     std::string(py::str(v.dtype())));
            }
        },
        v.layer);
}

py::object window_to_legacy(py::object self) {
    const WindowObj& w = self.cast<const WindowObj&>();
    return std::visit(
        [&](const auto& window) -> py::object {
            using P = pixel_of<decltype(window)>;
            if constexpr (requires { typename ti::tables::ViewBridge<P>::Legacy; }) {
                using R = typename ti::tables::ViewBridge<P>::Legacy;
                // A second test is needed because a pixel type can have a legacy record for views
                // but no bridge for window records; int16 and uint32 are such cases. They have no
                // return here and fall through to the TypeError below.
                if constexpr (requires(const cimg_windowConst* c, R* l) { ti::tables::windowBridge(c, l); }) {
                    return bridged(self, w.readonly, named("to_legacy", [&] { return ti::toLegacy<R>(window); }));
                }
            }
            throw py::type_error("to_legacy: no legacy record for window records of dtype " +
                                 std::string(py::str(w.dtype())));
        },
        w.layer);
}

}  // namespace

void bind_legacy(py::module_& m) {
#define TIPY_BIND_RECORD(KIND, R, P, A, CODE, C) bind_record<R>(m);
    TI_LEGACY_EACH_TYPE(TIPY_BIND_RECORD, )
#undef TIPY_BIND_RECORD
    m.def(
        "create_like",
        [](py::handle model, py::handle region) -> py::object {
            // Converted before the model is looked at, so with both arguments wrong the error is
            // about the region.
            csIRegion g = region_arg(region, "region");
// Expands to one `if` per record type. The matching one calls createReg through the generic
// handle, which uses the slot of the model's own descriptor. The new record owns its pixels, so
// the model is not kept alive.
#define TIPY_CREATE_LIKE(KIND, R, P, A, CODE, C)                                                               \
    if (py::isinstance<Record<R>>(model)) {                                                                    \
        Record<R>& rec = model.cast<Record<R>&>();                                                             \
        ti::Image<R> made = named(                                                                             \
            "create_like", [&] { return rec.layer([&](auto& i) { return ti::VImage(i).createReg<R>(g); }); }); \
        return py::cast(owned_record<R>(std::move(made), py::none(), false));                                  \
    }
            TI_LEGACY_EACH_TYPE(TIPY_CREATE_LIKE, )
#undef TIPY_CREATE_LIKE
            throw py::type_error("model must be a legacy record");
        },
        py::arg("model"), py::arg("region"),
        "A new record of the model's type with its own pixels over region (x0, y0, width, height), made "
        "through the generic handle (csVImageCreateReg); the pixels are not initialised.");
}

// A window record bridged from a legacy record has its root at the region's
// first pixel, pitchPixels wide: on the region's last row that reaches past
// what the record's pixels are known to hold (the region), possibly past the
// end of the buffer. Python narrows the root to the region, so that every
// window the record accepts, and so every array of it, lies in the region.
template <class W>
W clipped_to_region(W window) {
    // window is a by-value parameter, so only the returned record is narrowed. For a uint8 region
    // 100 wide with a pitch of 128, rootWidth goes from 128 to 100, while the row pitch is left
    // alone.
    window.c()->rootWidth = window.width();
    window.c()->rootHeight = window.height();
    return window;
}

// The window record of record when it is a Record<R> and the layer bridges
// R to a window record; else null.
template <class R>
py::object window_of_legacy(py::handle record) {
    // For a record type without a row in the bridge table the body is empty, so even a record of
    // exactly that type gives null and ends in the caller's TypeError.
    if constexpr (requires { typename ti::tables::LegacyWindow<R>::Pixel; }) {
        if (py::isinstance<Record<R>>(record)) {
            const Record<R>& r = record.cast<const Record<R>&>();
            auto window = named("window_from_legacy", [&] { return ti::toWindow(r.rec); });
            // The window record points into the record's pixels, so it holds a reference to the
            // Python record and takes over its readonly flag.
            return py::cast(std::make_unique<WindowObj>(clipped_to_region(window), r.readonly,
                                                        py::reinterpret_borrow<py::object>(record)));
        }
    }
    // A null handle, not Python's None: it tells the caller to try the next record type.
    return py::object();
}

void bind_bridges(py::module_& m) {
    m.def(
        "to_legacy",
        [](py::object view, bool entire) {
            if (py::isinstance<ViewObj>(view)) return view_to_legacy(view, entire);
            // A window record with entire=True does not match here, so it reaches the TypeError
            // that asks for a View.
            if (py::isinstance<WindowObj>(view) && !entire) return window_to_legacy(view);
            throw py::type_error(entire ? "to_legacy: entire=True needs a View"
                                        : "to_legacy: view must be a View or a WindowRecord");
        },
        py::arg("view"), py::arg("entire") = false,
        "The legacy record over the same pixels as a view's window (uint8: Image, int16: SImage, uint16: "
        "USImage, uint32: ULImage; the view's linear transform as its client coordinates; entire=True, uint8 "
        "only, covers the whole image) or as a window record (uint8: Image, uint16: USImage; no client "
        "coordinates). The record keeps its source alive and is read-only when the source is.");
    m.def(
        "window_from_legacy",
        [](py::object record) {
// The condition tests whether the handle is null, not whether the Python object is truthy. The
// first record type that yields a window record ends the search.
#define TIPY_WINDOW_OF(KIND, R, P, A, CODE, C) \
    if (py::object w = window_of_legacy<R>(record)) return w;
            TI_LEGACY_EACH_TYPE(TIPY_WINDOW_OF, )
#undef TIPY_WINDOW_OF
            throw py::type_error("window_from_legacy: record must be an Image, USImage or ULImage");
        },
        py::arg("record"),
        "The window record of a legacy record's region (Image, USImage, ULImage); its root is the region "
        "(from its first pixel, the region's width and height), so windows clip to the region. Keeps the "
        "record alive.");
}

}  // namespace tipy
