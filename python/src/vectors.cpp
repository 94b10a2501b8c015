// Bindings of the plain typed vectors of image views and window records as
// Python sequences (typedimage.ViewVector8, ViewVector8Const, ...
// WindowVector32Const), one template stamped for the view and window
// element types of the name tables. Each Python vector keeps, next to
// every element, the owner of its pixels.
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "typedimage/vectors.def"
#include "views.hpp"

namespace tipy {

// The plain family of element type E: Vec<E>::op_pushBack is
// cstd_vector_<T>_pushBack, and so on for every operation of the table.
template <class E>
struct Vec;
#define TIPY_VEC_MEMBER(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    static constexpr auto op_##name = NAME;
#define TIPY_VEC(T, E, S, KIND, F, C)                                        \
    template <>                                                              \
    struct Vec<E> {                                                          \
        using Vector = cstd_vector_##T;                                      \
        static constexpr std::string_view name = #T;                         \
        static constexpr bool views = std::string_view(#KIND) == "IMAGE";    \
        static constexpr bool windows = std::string_view(#KIND) == "WINDOW"; \
        static constexpr bool read_only = name.ends_with("Const");           \
        TI_VECTOR_FAMILY_OPS(plain, T, E, S, TIPY_VEC_MEMBER)                \
    };
TI_ELEMENT_TYPES_WITH(TIPY_VEC, , )
#undef TIPY_VEC
#undef TIPY_VEC_MEMBER

namespace {

template <class E>
struct VectorObj {
    typename Vec<E>::Vector vec{};
    bool constructed = false;
    std::vector<py::object> owners;  // the owner of each element's pixels, in order

    VectorObj() {
        check("vector", Vec<E>::op_constructEmpty(&vec));
        constructed = true;
    }
    VectorObj(const VectorObj&) = delete;
    VectorObj& operator=(const VectorObj&) = delete;
    ~VectorObj() {
        if (constructed) Vec<E>::op_destruct(&vec);
    }

    intptr_t size() {
        int32_t n = 0;
        check("__len__", Vec<E>::op_getSize(&vec, &n));
        return n;
    }
    // index as Python reads it (negative from the end); IndexError outside.
    intptr_t index(intptr_t i, intptr_t extra = 0) {
        const intptr_t n = size() + extra;
        if (i < 0) i += n;
        if (i < 0 || i >= n) throw py::index_error("vector index out of range");
        return i;
    }
};

// The Python object of an element: a View or a WindowRecord.
template <class E>
using Core = std::conditional_t<Vec<E>::views, ViewCore, WindowCore>;

// The pixel kind of an element type.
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

// The element a Python view or window record makes: its record, when its
// pixel type and flavour fit E (a read-only element takes either flavour).
template <class E>
const E* element_of(Core<E>& c) {
    if (c.kind != kind_of_element<E>() || (!Vec<E>::read_only && c.readonly)) {
        throw py::type_error(std::string(Vec<E>::views ? "view" : "window record") + " must be of the " +
                             std::string(Vec<E>::read_only ? "" : "writable ") + std::string(Vec<E>::name) +
                             " family");
    }
    return reinterpret_cast<const E*>(&c.record);
}

template <class E>
std::unique_ptr<Core<E>> item_at(VectorObj<E>& vec, intptr_t i) {
    const E* element = nullptr;
    check("__getitem__", Vec<E>::op_getElementConst(&vec.vec, i, &element));
    auto c = std::make_unique<Core<E>>();
    c->kind = kind_of_element<E>();
    c->readonly = Vec<E>::read_only;
    if constexpr (Vec<E>::views) {
        check("__getitem__", cimg_imageConst_constructCopy(reinterpret_cast<cimg_imageConst*>(&c->record),
                                                           reinterpret_cast<const cimg_imageConst*>(element)));
        c->constructed = true;
    } else {
        // Window records are copied as their bytes.
        std::memcpy(&c->record, element, sizeof c->record);
    }
    c->owner = vec.owners[static_cast<size_t>(i)];
    return c;
}

template <class E>
void bind_vector(py::module_& m) {
    using Obj = VectorObj<E>;
    using C = Core<E>;
    const std::string_view prefix = Vec<E>::views ? "cimg_image" : "cimg_window";
    const std::string item = Vec<E>::views ? "View" : "WindowRecord";
    const std::string name =
        (Vec<E>::views ? "ViewVector" : "WindowVector") + std::string(Vec<E>::name.substr(prefix.size()));
    const std::string doc = "A plain typed vector of " + std::string(Vec<E>::name) + " elements (cstd_vector_" +
                            std::string(Vec<E>::name) + ") as a Python sequence of " + item +
                            " objects: len, indexing (negative from the end) and slices, iteration, append, "
                            "insert, del, clear. Elements are copies sharing the pixels; the vector keeps each "
                            "element's owner alive, and an element read back is a new " +
                            item + ".";
    py::class_<Obj>(m, name.c_str(), doc.c_str())
        .def(py::init([](py::iterable items) {
                 auto o = std::make_unique<Obj>();
                 for (py::handle item : items) {
                     if (!py::isinstance<C>(item))
                         throw py::type_error("items must be " +
                                              std::string(Vec<E>::views ? "View" : "WindowRecord") + " objects");
                     C& v = item.cast<C&>();
                     check("vector", Vec<E>::op_pushBack(&o->vec, element_of<E>(v)));
                     o->owners.push_back(v.owner);
                 }
                 return o;
             }),
             py::arg("items") = py::tuple())
        .def("__len__", [](Obj& o) { return o.size(); })
        .def(
            "__getitem__", [](Obj& o, intptr_t i) { return item_at(o, o.index(i)); }, py::arg("index"))
        .def(
            "__getitem__",
            [](Obj& o, const py::slice& s) {
                size_t start = 0, stop = 0, step = 0, count = 0;
                if (!s.compute(static_cast<size_t>(o.size()), &start, &stop, &step, &count)) {
                    throw py::error_already_set();
                }
                py::list out;
                for (size_t k = 0; k < count; ++k) out.append(item_at(o, static_cast<intptr_t>(start + k * step)));
                return out;
            },
            py::arg("slice"))
        .def(
            "__setitem__",
            [](Obj& o, intptr_t i, C& v) {
                i = o.index(i);
                const E* source = element_of<E>(v);
                E* element = nullptr;
                check("__setitem__", Vec<E>::op_getElement(&o.vec, i, &element));
                if constexpr (Vec<E>::views) {
                    check("__setitem__", cimg_imageConst_assign(reinterpret_cast<cimg_imageConst*>(element),
                                                                reinterpret_cast<const cimg_imageConst*>(source)));
                } else {
                    *element = *source;  // window records are assigned as their bytes
                }
                o.owners[static_cast<size_t>(i)] = v.owner;
            },
            py::arg("index"), py::arg("item"))
        .def(
            "__delitem__",
            [](Obj& o, intptr_t i) {
                i = o.index(i);
                check("__delitem__", Vec<E>::op_eraseElement(&o.vec, i));
                o.owners.erase(o.owners.begin() + i);
            },
            py::arg("index"))
        .def(
            "append",
            [](Obj& o, C& v) {
                check("append", Vec<E>::op_pushBack(&o.vec, element_of<E>(v)));
                o.owners.push_back(v.owner);
            },
            py::arg("item"), "Appends a copy of the item (sharing its pixels).")
        .def(
            "insert",
            [](Obj& o, intptr_t i, C& v) {
                const intptr_t n = o.size();
                i = i < 0 ? std::max<intptr_t>(i + n, 0) : std::min(i, n);
                check("insert", Vec<E>::op_insertElement(&o.vec, i, element_of<E>(v)));
                o.owners.insert(o.owners.begin() + i, v.owner);
            },
            py::arg("index"), py::arg("item"), "Inserts a copy of the item before index (as list.insert).")
        .def(
            "clear",
            [](Obj& o) {
                check("clear", Vec<E>::op_clear(&o.vec));
                o.owners.clear();
            },
            "Removes every element.");
}

}  // namespace

void bind_vectors(py::module_& m) {
#define TIPY_BIND_VECTOR(T, E, S, KIND, F, C) \
    if constexpr (Vec<E>::views || Vec<E>::windows) bind_vector<E>(m);
    TI_ELEMENT_TYPES_WITH(TIPY_BIND_VECTOR, , )
#undef TIPY_BIND_VECTOR
}

}  // namespace tipy
