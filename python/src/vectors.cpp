// Bindings of the typed vectors as Python sequences: the plain families of
// image views, window records and vectors of 8-bit read-only views
// (typedimage.ViewVector8, ... WindowVector32Const, ViewVector8ConstVector)
// and their shareable twins (ViewVector8Shareable, ...
// ViewVector8ConstVectorShareable), one template stamped for every element
// type of the name tables and both families. Each Python vector keeps,
// next to every element, the owner of its pixels.
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "typedimage/vectors.def"
#include "views.hpp"

namespace tipy {

// The two families of each element type.
namespace fam {
struct plain {};
struct shareable {};
}  // namespace fam

// What an element type is: its name T in the tables and its kind.
template <class E>
struct Vec;
#define TIPY_VEC(T, E, S, KIND, F, C)                                        \
    template <>                                                              \
    struct Vec<E> {                                                          \
        static constexpr std::string_view name = #T;                         \
        static constexpr bool views = std::string_view(#KIND) == "IMAGE";    \
        static constexpr bool windows = std::string_view(#KIND) == "WINDOW"; \
        static constexpr bool inner = std::string_view(#KIND) == "INNER";    \
        static constexpr bool read_only = name.ends_with("Const");           \
    };
TI_ELEMENT_TYPES_WITH(TIPY_VEC, , )
#undef TIPY_VEC

namespace {

// A typed vector seen from Python: the C++ layer's container of family F
// and, next to each element, the owner of its pixels, in order.
template <class E, class F>
struct VectorObj {
    std::conditional_t<std::is_same_v<F, fam::shareable>, ti::ShareableVector<E>, ti::Vector<E>> vec;
    std::vector<py::object> owners;
};

// f (k) with k the element index of the Python index i (negative from the
// end) in a vector of n elements; the layer's range error, for an index it
// holds no element at, is Python's IndexError.
template <class F>
decltype(auto) at_index(const std::string& what, intptr_t i, std::size_t n, F&& f) {
    const std::size_t k = static_cast<std::size_t>(i < 0 ? i + static_cast<intptr_t>(n) : i);
    try {
        return f(k);
    } catch (const ti::Error& e) {
        if (e.status() != CSYS_STATUS_OUT_OF_RANGE) raise_status(what.c_str(), e.status());
        throw py::index_error(what + ": index " + std::to_string(i) + " is out of range for " + std::to_string(n) +
                              " elements (" + ti_statusName(e.status()) + ")");
    }
}

// The plain vector of read-only 8-bit views, the element of the inner family.
using InnerObj = VectorObj<cimg_image8Const, fam::plain>;

// The Python object of an element: a View, a WindowRecord or a ViewVector8Const.
template <class E>
using Item = std::conditional_t<Vec<E>::views, ViewObj, std::conditional_t<Vec<E>::windows, WindowObj, InnerObj>>;

template <class E>
const char* item_name() {
    return Vec<E>::views ? "View" : Vec<E>::windows ? "WindowRecord" : "ViewVector8Const";
}

// The pixel type of an element type of views or window records.
template <class E, class... P>
struct ElementPixel {
    using type = void;
};
template <class E, class P, class... Rest>
struct ElementPixel<E, P, Rest...> {
    using F = ti::tables::Family<P>;
    using type =
        std::conditional_t<std::is_same_v<E, typename F::View> || std::is_same_v<E, typename F::ConstView> ||
                               std::is_same_v<E, typename F::Window> || std::is_same_v<E, typename F::ConstWindow>,
                           P, typename ElementPixel<E, Rest...>::type>;
};
template <class E>
struct ElementPixelOf {
    template <class... P>
    using In = ElementPixel<E, P...>;
    using type = typename ti::tables::PixelTypes::apply<In>::type;
};

// An element handed in from Python: its record and what keeps its pixels
// alive (for an inner vector, the list of its elements' owners).
template <class E>
struct Source {
    const E* element;
    py::object owner;
};

// The element a Python object makes, when its type, pixel type and flavour
// fit E (a read-only element takes either flavour); TypeError otherwise.
template <class E>
Source<E> source_of(py::handle item) {
    using I = Item<E>;
    if (!py::isinstance<I>(item))
        throw py::type_error(std::string("items must be ") + item_name<E>() + " objects");
    I& c = item.cast<I&>();
    if constexpr (Vec<E>::inner) {
        py::list owners;
        for (const py::object& o : c.owners) owners.append(o);
        return {named("items", [&] { return c.vec.c(); }), std::move(owners)};
    } else {
        const auto* layer = c.template as<typename ElementPixelOf<E>::type>();
        if (layer == nullptr || (!Vec<E>::read_only && c.readonly)) {
            throw py::type_error(std::string(Vec<E>::views ? "view" : "window record") + " must be of the " +
                                 std::string(Vec<E>::read_only ? "" : "writable ") + std::string(Vec<E>::name) +
                                 " family");
        }
        // The records of one pixel type have one layout in both flavours.
        return {reinterpret_cast<const E*>(layer->c()), c.owner};
    }
}

// A new Python object holding a copy of an element, kept alive by owner.
template <class E>
py::object item_of(const char* what, const E* element, const py::object& owner) {
    if constexpr (Vec<E>::inner) {
        auto c = std::make_unique<InnerObj>(
            InnerObj{named(what, [&] { return ti::Vector<cimg_image8Const>(*element); }), {}});
        for (py::handle o : owner) c->owners.push_back(py::reinterpret_borrow<py::object>(o));
        return py::cast(std::move(c));
    } else {
        using P = typename ElementPixelOf<E>::type;
        if constexpr (Vec<E>::views) {
            using V = std::conditional_t<Vec<E>::read_only, ti::ConstView<P>, ti::View<P>>;
            return py::cast(std::make_unique<ViewObj>(
                ti::ConstView<P>(named(what, [&] { return V::copyOf(*element); })), Vec<E>::read_only, owner));
        } else {
            using W = std::conditional_t<Vec<E>::read_only, ti::ConstWindow<P>, ti::Window<P>>;
            return py::cast(
                std::make_unique<WindowObj>(ti::ConstWindow<P>(W(*element)), Vec<E>::read_only, owner));
        }
    }
}

// The owner an empty element (of resize) has.
template <class E>
py::object empty_owner() {
    if constexpr (Vec<E>::inner) {
        return py::list();
    } else {
        return py::none();
    }
}

// The Python name of the family F of E: ViewVector8, WindowVector16Const,
// ViewVector8ConstVector, with "Shareable" after it for the shareable family.
template <class E, class F>
std::string class_name() {
    std::string base;
    if constexpr (Vec<E>::inner) {
        base = "ViewVector8ConstVector";
    } else {
        const std::string_view prefix = Vec<E>::views ? "cimg_image" : "cimg_window";
        base = (Vec<E>::views ? "ViewVector" : "WindowVector") + std::string(Vec<E>::name.substr(prefix.size()));
    }
    return std::is_same_v<F, fam::shareable> ? base + "Shareable" : base;
}

py::str str_of_utf16(const cstd_utf16* name) {
    size_t n = 0;
    while (name[n] != 0) ++n;
    PyObject* s = PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(name), static_cast<Py_ssize_t>(2 * n),
                                        nullptr, nullptr);
    if (s == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(s);
}

// The zero-terminated UTF-16 form of a Python str.
std::u16string utf16_of(const py::str& name) {
    py::bytes b = py::reinterpret_steal<py::bytes>(PyUnicode_AsUTF16String(name.ptr()));
    if (!b) throw py::error_already_set();
    const std::string bytes = b;  // starts with the byte order mark
    std::u16string units((bytes.size() - 2) / 2, u'\0');
    std::memcpy(units.data(), bytes.data() + 2, bytes.size() - 2);
    return units;
}

template <class E, class F>
void bind_vector(py::module_& m) {
    using Obj = VectorObj<E, F>;
    constexpr bool shareable = std::is_same_v<F, fam::shareable>;
    const std::string name = class_name<E, F>();
    const std::string item = item_name<E>();
    const std::string vector = std::string(shareable ? "shareable" : "plain") + " typed vector of " +
                               std::string(Vec<E>::name) + " elements (cstd_vector_" + std::string(Vec<E>::name) +
                               (shareable ? "Shareable" : "") + ")";
    const std::string doc =
        "A " + vector + " as a Python sequence of " + item +
        " objects: len, indexing (negative from the end) and slices, iteration, append, " +
        (shareable ? "clear, resize, reserve, typename and query_interface" : "insert, del, clear") +
        ". Elements are copies sharing the pixels; the vector keeps each element's owner "
        "alive, and an element read back is a new " +
        item + ".";
    // The element at Python index i of the vector, read back as a new Python
    // object: the layer finds the element (or refuses the index) first.
    auto item_at = [](Obj& o, const std::string& what, intptr_t i) {
        return at_index(what, i, named(what, [&] { return o.vec.size(); }), [&](std::size_t k) {
            const E& element = std::as_const(o.vec)[k];
            return item_of<E>(what.c_str(), &element, o.owners[k]);
        });
    };
    py::class_<Obj> cls(m, name.c_str(), doc.c_str());
    cls.def(py::init([name](py::iterable items) {
                auto o = std::make_unique<Obj>();
                for (py::handle item : items) {
                    Source<E> s = source_of<E>(item);
                    named(name, [&] { o->vec.push_back(*s.element); });
                    o->owners.push_back(std::move(s.owner));
                }
                return o;
            }),
            py::arg("items") = py::tuple())
        .def("__len__", [name](const Obj& o) { return named(name + ".__len__", [&] { return o.vec.size(); }); })
        .def(
            "__getitem__", [name, item_at](Obj& o, intptr_t i) { return item_at(o, name + ".__getitem__", i); },
            py::arg("index"))
        .def(
            "__getitem__",
            [name, item_at](Obj& o, const py::slice& s) {
                const std::string what = name + ".__getitem__";
                size_t start = 0, stop = 0, step = 0, count = 0;
                if (!s.compute(named(what, [&] { return o.vec.size(); }), &start, &stop, &step, &count)) {
                    throw py::error_already_set();
                }
                py::list out;
                for (size_t k = 0; k < count; ++k)
                    out.append(item_at(o, what, static_cast<intptr_t>(start + k * step)));
                return out;
            },
            py::arg("slice"))
        .def(
            "__setitem__",
            [name](Obj& o, intptr_t i, py::handle v) {
                const std::string what = name + ".__setitem__";
                Source<E> s = source_of<E>(v);
                at_index(what, i, named(what, [&] { return o.vec.size(); }), [&](std::size_t k) {
                    o.vec.set(k, *s.element);
                    o.owners[k] = std::move(s.owner);
                });
            },
            py::arg("index"), py::arg("item"))
        .def(
            "append",
            [name](Obj& o, py::handle v) {
                Source<E> s = source_of<E>(v);
                named(name + ".append", [&] { o.vec.push_back(*s.element); });
                o.owners.push_back(std::move(s.owner));
            },
            py::arg("item"), "Appends a copy of the item (sharing its pixels).");
    if constexpr (!shareable) {
        cls.def(
               "__delitem__",
               [name](Obj& o, intptr_t i) {
                   const std::string what = name + ".__delitem__";
                   at_index(what, i, named(what, [&] { return o.vec.size(); }), [&](std::size_t k) {
                       o.vec.erase(&std::as_const(o.vec)[k]);
                       o.owners.erase(o.owners.begin() + static_cast<std::ptrdiff_t>(k));
                   });
               },
               py::arg("index"))
            .def(
                "insert",
                [name](Obj& o, intptr_t i, py::handle v) {
                    const std::string what = name + ".insert";
                    // Where list.insert puts it: a position clipped to 0 .. len.
                    const intptr_t n = static_cast<intptr_t>(named(what, [&] { return o.vec.size(); }));
                    i = i < 0 ? std::max<intptr_t>(i + n, 0) : std::min(i, n);
                    Source<E> s = source_of<E>(v);
                    named(what, [&] { o.vec.insert(std::as_const(o.vec).begin() + i, *s.element); });
                    o.owners.insert(o.owners.begin() + i, std::move(s.owner));
                },
                py::arg("index"), py::arg("item"), "Inserts a copy of the item before index (as list.insert).")
            .def(
                "clear",
                [name](Obj& o) {
                    named(name + ".clear", [&] { o.vec.clear(); });
                    o.owners.clear();
                },
                "Removes every element.");
    } else {
        using Plain = VectorObj<E, fam::plain>;
        cls.def(
               "clear",
               [name](Obj& o) {
                   named(name + ".clear", [&] { o.vec.clear(); });
                   o.owners.clear();
               },
               "Removes every element and releases the element storage (reset).")
            .def(
                "resize",
                [name](Obj& o, py::handle count) {
                    const int32_t n = int_arg(count, "count");
                    // A negative count reaches the engine as itself, which refuses it.
                    named(name + ".resize", [&] { o.vec.resize(static_cast<std::size_t>(n)); });
                    o.owners.resize(static_cast<size_t>(n), empty_owner<E>());
                },
                py::arg("count"),
                "Makes the vector count elements long: new elements are empty (unbound views, window records "
                "without pixels, empty vectors), extra ones are ended.")
            .def(
                "reserve",
                [name](Obj& o, py::handle count) {
                    const int32_t n = int_arg(count, "count");
                    named(name + ".reserve", [&] { o.vec.reserve(static_cast<std::size_t>(n)); });
                },
                py::arg("count"), "Makes room for count elements without changing the length.")
            .def_property_readonly(
                "capacity",
                [name](const Obj& o) { return named(name + ".capacity", [&] { return o.vec.capacity(); }); },
                "How many elements fit before the element storage grows.")
            .def_property_readonly(
                "element_size", [](const Obj&) { return ti::tables::Vector<E>::kElementSize; },
                "The size of one element in bytes.")
            .def_static(
                "typename", []() { return str_of_utf16(decltype(Obj::vec)::typeName()); },
                "The type name of this shareable type (getTypename): its C prefix, e.g. "
                "'cstd_vector_cimg_image8Shareable'.")
            .def(
                "query_interface",
                [name](Obj& o, const py::str& type_name) {
                    const std::u16string n = utf16_of(type_name);
                    return named(name + ".query_interface", [&] { return o.vec.queryInterface(n.c_str()); });
                },
                py::arg("name"),
                "Whether the vector answers to the type name (queryInterfaceByTypename): its own type name "
                "and the engine's names do.")
            .def(
                "copy",
                [name](const Obj& o) {
                    return std::make_unique<Obj>(Obj{named(name + ".copy", [&] { return o.vec; }), o.owners});
                },
                "A new shareable vector with copies of the elements (assign).")
            .def_static(
                "from_vector",
                [name](const Plain& plain) {
                    return std::make_unique<Obj>(
                        Obj{named(name + ".from_vector", [&] { return decltype(Obj::vec)(plain.vec); }),
                            plain.owners});
                },
                py::arg("vector"),
                ("A new shareable vector with copies of the elements of a " + class_name<E, fam::plain>() +
                 " (assignVector).")
                    .c_str());
    }
}

}  // namespace

void bind_vectors(py::module_& m) {
    // Every plain family first: the inner family's elements are the plain
    // vectors of cimg_image8Const.
#define TIPY_BIND_VECTOR(T, E, S, KIND, F, C) bind_vector<E, fam::F>(m);
    TI_ELEMENT_TYPES_WITH(TIPY_BIND_VECTOR, plain, )
    TI_ELEMENT_TYPES_WITH(TIPY_BIND_VECTOR, shareable, )
#undef TIPY_BIND_VECTOR
}

}  // namespace tipy
