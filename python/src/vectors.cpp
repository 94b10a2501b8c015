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

// The families of the name tables, by their names there.
namespace fam {
struct plain {};
struct shareable {};
struct entry {};  // the interface-table operations of a shareable type
}  // namespace fam

// The operations of family F of element type E: Ops<E, fam::plain>::op_pushBack
// is cstd_vector_<T>_pushBack, Ops<E, fam::shareable>::op_pushBack
// cstd_vector_<T>Shareable_pushBack, and so on for every row of the tables.
template <class E, class F>
struct Ops;
#define TIPY_VECTOR_TYPE_plain(T) cstd_vector_##T
#define TIPY_VECTOR_TYPE_shareable(T) cstd_vector_##T##Shareable
#define TIPY_VECTOR_TYPE_entry(T) void
#define TIPY_OPS_MEMBER(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    static constexpr auto op_##name = NAME;
#define TIPY_OPS(T, E, S, KIND, FAMILY, C)                     \
    template <>                                                \
    struct Ops<E, fam::FAMILY> {                               \
        using Vector = TIPY_VECTOR_TYPE_##FAMILY(T);           \
        TI_VECTOR_FAMILY_OPS(FAMILY, T, E, S, TIPY_OPS_MEMBER) \
    };
TI_ELEMENT_TYPES_WITH(TIPY_OPS, plain, )
TI_ELEMENT_TYPES_WITH(TIPY_OPS, shareable, )
TI_ELEMENT_TYPES_WITH(TIPY_OPS, entry, )
#undef TIPY_OPS
#undef TIPY_OPS_MEMBER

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

template <class E, class F>
struct VectorObj {
    using O = Ops<E, F>;
    typename O::Vector vec{};
    bool constructed = false;
    std::vector<py::object> owners;  // the owner of each element's pixels, in order

    VectorObj() {
        check("vector", O::op_constructEmpty(&vec));
        constructed = true;
    }
    VectorObj(const VectorObj&) = delete;
    VectorObj& operator=(const VectorObj&) = delete;
    ~VectorObj() {
        if (constructed) O::op_destruct(&vec);
    }

    intptr_t size() {
        int32_t n = 0;
        check("__len__", O::op_getSize(&vec, &n));
        return n;
    }
    // index as Python reads it (negative from the end); IndexError outside.
    intptr_t index(const std::string& what, intptr_t i) {
        const intptr_t n = size();
        const intptr_t given = i;
        if (i < 0) i += n;
        if (i < 0 || i >= n) {
            throw py::index_error(what + ": index " + std::to_string(given) + " is out of range for " +
                                  std::to_string(n) + " elements");
        }
        return i;
    }
    // The element at a checked index: through getElement where the family
    // has it, else through the block of getBeginSize.
    const E* at(const char* what, intptr_t i) {
        const E* element = nullptr;
        if constexpr (std::is_same_v<F, fam::plain>) {
            check(what, O::op_getElementConst(&vec, i, &element));
        } else {
            int32_t n = 0;
            check(what, O::op_getBeginSizeConst(&vec, &element, &n));
            element += i;
        }
        return element;
    }
    E* at_mut(const char* what, intptr_t i) {
        E* element = nullptr;
        if constexpr (std::is_same_v<F, fam::plain>) {
            check(what, O::op_getElement(&vec, i, &element));
        } else {
            int32_t n = 0;
            check(what, O::op_getBeginSize(&vec, &element, &n));
            element += i;
        }
        return element;
    }
};

// The plain vector of read-only 8-bit views, the element of the inner family.
using InnerObj = VectorObj<cimg_image8Const, fam::plain>;

// The Python object of an element: a View, a WindowRecord or a ViewVector8Const.
template <class E>
using Item =
    std::conditional_t<Vec<E>::views, ViewCore, std::conditional_t<Vec<E>::windows, WindowCore, InnerObj>>;

template <class E>
const char* item_name() {
    return Vec<E>::views ? "View" : Vec<E>::windows ? "WindowRecord" : "ViewVector8Const";
}

// The pixel kind of an element type of views or window records.
template <class E>
PixelKind kind_of_element() {
#define TIPY_KIND_OF(T)                                                                \
    if (std::is_same_v<E, cimg_image##T> || std::is_same_v<E, cimg_image##T##Const> || \
        std::is_same_v<E, cimg_window##T> || std::is_same_v<E, cimg_window##T##Const>) \
        return PixelKind::k##T;
    TI_PIXEL_TYPES(TIPY_KIND_OF)
#undef TIPY_KIND_OF
    throw std::logic_error("element of no pixel kind");
}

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
        return {&c.vec, std::move(owners)};
    } else {
        if (c.kind != kind_of_element<E>() || (!Vec<E>::read_only && c.readonly)) {
            throw py::type_error(std::string(Vec<E>::views ? "view" : "window record") + " must be of the " +
                                 std::string(Vec<E>::read_only ? "" : "writable ") + std::string(Vec<E>::name) +
                                 " family");
        }
        return {reinterpret_cast<const E*>(&c.record), c.owner};
    }
}

// A new Python object holding a copy of an element, kept alive by owner.
template <class E>
py::object item_of(const char* what, const E* element, const py::object& owner) {
    if constexpr (Vec<E>::inner) {
        auto c = std::make_unique<InnerObj>();
        check(what, InnerObj::O::op_assign(&c->vec, element));
        for (py::handle o : owner) c->owners.push_back(py::reinterpret_borrow<py::object>(o));
        return py::cast(std::move(c));
    } else {
        auto c = std::make_unique<Item<E>>();
        c->kind = kind_of_element<E>();
        c->readonly = Vec<E>::read_only;
        if constexpr (Vec<E>::views) {
            check(what, cimg_imageConst_constructCopy(reinterpret_cast<cimg_imageConst*>(&c->record),
                                                      reinterpret_cast<const cimg_imageConst*>(element)));
            c->constructed = true;
        } else {
            std::memcpy(&c->record, element, sizeof c->record);  // window records are copied as their bytes
        }
        c->owner = owner;
        return py::cast(std::move(c));
    }
}

// Assigns source to an element in place, as the element type does.
template <class E>
void assign_element(const char* what, E* element, const E* source) {
    if constexpr (Vec<E>::views) {
        check(what, cimg_imageConst_assign(reinterpret_cast<cimg_imageConst*>(element),
                                           reinterpret_cast<const cimg_imageConst*>(source)));
    } else if constexpr (Vec<E>::inner) {
        check(what, InnerObj::O::op_assign(element, source));
    } else {
        *element = *source;  // window records are assigned as their bytes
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
    py::class_<Obj> cls(m, name.c_str(), doc.c_str());
    cls.def(py::init([name](py::iterable items) {
                auto o = std::make_unique<Obj>();
                for (py::handle item : items) {
                    Source<E> s = source_of<E>(item);
                    check(name.c_str(), Obj::O::op_pushBack(&o->vec, s.element));
                    o->owners.push_back(std::move(s.owner));
                }
                return o;
            }),
            py::arg("items") = py::tuple())
        .def("__len__", [](Obj& o) { return o.size(); })
        .def(
            "__getitem__",
            [name](Obj& o, intptr_t i) {
                i = o.index(name + ".__getitem__", i);
                return item_of<E>("__getitem__", o.at("__getitem__", i), o.owners[static_cast<size_t>(i)]);
            },
            py::arg("index"))
        .def(
            "__getitem__",
            [](Obj& o, const py::slice& s) {
                size_t start = 0, stop = 0, step = 0, count = 0;
                if (!s.compute(static_cast<size_t>(o.size()), &start, &stop, &step, &count)) {
                    throw py::error_already_set();
                }
                py::list out;
                for (size_t k = 0; k < count; ++k) {
                    const size_t i = start + k * step;
                    out.append(
                        item_of<E>("__getitem__", o.at("__getitem__", static_cast<intptr_t>(i)), o.owners[i]));
                }
                return out;
            },
            py::arg("slice"))
        .def(
            "__setitem__",
            [name](Obj& o, intptr_t i, py::handle v) {
                i = o.index(name + ".__setitem__", i);
                Source<E> s = source_of<E>(v);
                assign_element<E>("__setitem__", o.at_mut("__setitem__", i), s.element);
                o.owners[static_cast<size_t>(i)] = std::move(s.owner);
            },
            py::arg("index"), py::arg("item"))
        .def(
            "append",
            [name](Obj& o, py::handle v) {
                Source<E> s = source_of<E>(v);
                check((name + ".append").c_str(), Obj::O::op_pushBack(&o.vec, s.element));
                o.owners.push_back(std::move(s.owner));
            },
            py::arg("item"), "Appends a copy of the item (sharing its pixels).");
    if constexpr (!shareable) {
        cls.def(
               "__delitem__",
               [name](Obj& o, intptr_t i) {
                   i = o.index(name + ".__delitem__", i);
                   check((name + ".__delitem__").c_str(), Obj::O::op_eraseElement(&o.vec, i));
                   o.owners.erase(o.owners.begin() + i);
               },
               py::arg("index"))
            .def(
                "insert",
                [name](Obj& o, intptr_t i, py::handle v) {
                    const intptr_t n = o.size();
                    i = i < 0 ? std::max<intptr_t>(i + n, 0) : std::min(i, n);
                    Source<E> s = source_of<E>(v);
                    check((name + ".insert").c_str(), Obj::O::op_insertElement(&o.vec, i, s.element));
                    o.owners.insert(o.owners.begin() + i, std::move(s.owner));
                },
                py::arg("index"), py::arg("item"), "Inserts a copy of the item before index (as list.insert).")
            .def(
                "clear",
                [name](Obj& o) {
                    check((name + ".clear").c_str(), Obj::O::op_clear(&o.vec));
                    o.owners.clear();
                },
                "Removes every element.");
    } else {
        using Entry = Ops<E, fam::entry>;
        using Plain = VectorObj<E, fam::plain>;
        cls.def(
               "clear",
               [name](Obj& o) {
                   check((name + ".clear").c_str(), Obj::O::op_reset(&o.vec));
                   o.owners.clear();
               },
               "Removes every element and releases the element storage (reset).")
            .def(
                "resize",
                [name](Obj& o, py::handle count) {
                    const int32_t n = int_arg(count, "count");
                    check((name + ".resize").c_str(), Obj::O::op_resize(&o.vec, n));
                    o.owners.resize(static_cast<size_t>(n), empty_owner<E>());
                },
                py::arg("count"),
                "Makes the vector count elements long: new elements are empty (unbound views, window records "
                "without pixels, empty vectors), extra ones are ended.")
            .def(
                "reserve",
                [name](Obj& o, py::handle count) {
                    check((name + ".reserve").c_str(), Obj::O::op_reserve(&o.vec, int_arg(count, "count")));
                },
                py::arg("count"), "Makes room for count elements without changing the length.")
            .def_property_readonly(
                "capacity",
                [name](Obj& o) {
                    intptr_t n = 0;
                    check((name + ".capacity").c_str(), Obj::O::op_getCapacity(&o.vec, &n));
                    return n;
                },
                "How many elements fit before the element storage grows.")
            .def_property_readonly(
                "element_size",
                [name](Obj& o) {
                    int32_t n = 0;
                    check((name + ".element_size").c_str(), Obj::O::op_getElementSize(&o.vec, &n));
                    return n;
                },
                "The size of one element in bytes.")
            .def_static(
                "typename",
                [name]() {
                    const cstd_utf16* n = nullptr;
                    check((name + ".typename").c_str(), Entry::op_getTypename(nullptr, &n));
                    return str_of_utf16(n);
                },
                "The type name of this shareable type (getTypename): its C prefix, e.g. "
                "'cstd_vector_cimg_image8Shareable'.")
            .def(
                "query_interface",
                [name](Obj& o, const py::str& type_name) {
                    const std::u16string n = utf16_of(type_name);
                    void* result = nullptr;
                    check((name + ".query_interface").c_str(),
                          Obj::O::op_queryInterfaceByTypename(&o.vec, n.c_str(), &result));
                    return result == static_cast<void*>(&o.vec);
                },
                py::arg("name"),
                "Whether the vector answers to the type name (queryInterfaceByTypename): its own type name "
                "and the engine's names do.")
            .def(
                "copy",
                [name](Obj& o) {
                    auto c = std::make_unique<Obj>();
                    check((name + ".copy").c_str(), Obj::O::op_assign(&c->vec, &o.vec));
                    c->owners = o.owners;
                    return c;
                },
                "A new shareable vector with copies of the elements (assign).")
            .def_static(
                "from_vector",
                [name](const Plain& plain) {
                    auto c = std::make_unique<Obj>();
                    check((name + ".from_vector").c_str(), Obj::O::op_assignVector(&c->vec, &plain.vec));
                    c->owners = plain.owners;
                    return c;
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
