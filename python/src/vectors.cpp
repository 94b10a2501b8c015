// Bindings of the plain typed vectors of image views as Python sequences
// (typedimage.ViewVector8, ViewVector8Const, ... ViewVector32Const), one
// template stamped for the view element types of the name tables. Each
// Python vector keeps, next to every element, the owner of its pixels.
#include <string>
#include <string_view>
#include <vector>

#include "typedimage/vectors.def"
#include "views.hpp"

namespace tipy {

namespace {

// The plain family of element type E: Vec<E>::op_pushBack is
// cstd_vector_<T>_pushBack, and so on for every operation of the table.
template <class E>
struct Vec;
#define TIPY_VEC_MEMBER(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    static constexpr auto op_##name = NAME;
#define TIPY_VEC(T, E, S, KIND, F, C)                                     \
    template <>                                                           \
    struct Vec<E> {                                                       \
        using Vector = cstd_vector_##T;                                   \
        static constexpr std::string_view name = #T;                      \
        static constexpr bool views = std::string_view(#KIND) == "IMAGE"; \
        static constexpr bool read_only = name.ends_with("Const");        \
        TI_VECTOR_FAMILY_OPS(plain, T, E, S, TIPY_VEC_MEMBER)             \
    };
TI_ELEMENT_TYPES_WITH(TIPY_VEC, , )
#undef TIPY_VEC
#undef TIPY_VEC_MEMBER

template <class E>
struct VectorObj {
    typename Vec<E>::Vector vec{};
    bool constructed = false;
    std::vector<py::object> owners;  // the owner of each element's pixels, in order

    VectorObj() {
        check("ViewVector", Vec<E>::op_constructEmpty(&vec));
        constructed = true;
    }
    VectorObj(const VectorObj&) = delete;
    VectorObj& operator=(const VectorObj&) = delete;
    ~VectorObj() {
        if (constructed) Vec<E>::op_destruct(&vec);
    }

    intptr_t size() {
        int32_t n = 0;
        check("ViewVector.__len__", Vec<E>::op_getSize(&vec, &n));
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

// The element a Python view makes: its record, when the view's pixel type
// and flavour fit E (a read-only element takes any view of its type).
template <class E>
const E* element_of(ViewCore& v) {
    auto same = [](auto* p, auto) { return std::is_same_v<std::remove_pointer_t<decltype(p)>, E>; };
    const bool fits = Vec<E>::read_only ? v.visit<true>(same) : (!v.readonly && v.visit(same));
    if (!fits) {
        throw py::type_error("view must be a " + std::string(Vec<E>::read_only ? "" : "writable ") +
                             "view of the " + std::string(Vec<E>::name) + " family");
    }
    return reinterpret_cast<const E*>(&v.record);
}

template <class E>
std::unique_ptr<ViewCore> view_at(VectorObj<E>& vec, intptr_t i) {
    const E* element = nullptr;
    check("ViewVector.__getitem__", Vec<E>::op_getElementConst(&vec.vec, i, &element));
    auto v = std::make_unique<ViewCore>();
    v->readonly = Vec<E>::read_only;
    check("ViewVector.__getitem__",
          cimg_imageConst_constructCopy(reinterpret_cast<cimg_imageConst*>(&v->record),
                                        reinterpret_cast<const cimg_imageConst*>(element)));
    v->constructed = true;
    // The kind: the one pixel kind whose family E belongs to.
#define TIPY_KIND_OF(T) \
    if (std::is_same_v<E, cimg_image##T> || std::is_same_v<E, cimg_image##T##Const>) v->kind = PixelKind::k##T;
    TI_PIXEL_TYPES(TIPY_KIND_OF)
#undef TIPY_KIND_OF
    v->owner = vec.owners[static_cast<size_t>(i)];
    return v;
}

template <class E>
void bind_vector(py::module_& m) {
    using Obj = VectorObj<E>;
    const std::string name =
        "ViewVector" + std::string(Vec<E>::name.substr(std::string_view("cimg_image").size()));
    const std::string doc = "A plain typed vector of " + std::string(Vec<E>::name) + " views (cstd_vector_" +
                            std::string(Vec<E>::name) +
                            ") as a Python sequence: len, indexing (negative from the end), iteration, append, "
                            "insert, del, clear. Elements are copies of views sharing their pixels; the vector "
                            "keeps each element's array alive, and an element read back is a new View.";
    py::class_<Obj>(m, name.c_str(), doc.c_str())
        .def(py::init([](py::iterable items) {
                 auto o = std::make_unique<Obj>();
                 for (py::handle item : items) {
                     if (!py::isinstance<ViewCore>(item)) throw py::type_error("views must hold View objects");
                     ViewCore& v = item.cast<ViewCore&>();
                     check("ViewVector", Vec<E>::op_pushBack(&o->vec, element_of<E>(v)));
                     o->owners.push_back(v.owner);
                 }
                 return o;
             }),
             py::arg("views") = py::tuple())
        .def("__len__", [](Obj& o) { return o.size(); })
        .def(
            "__getitem__", [](Obj& o, intptr_t i) { return view_at(o, o.index(i)); }, py::arg("index"))
        .def(
            "__getitem__",
            [](Obj& o, const py::slice& s) {
                size_t start = 0, stop = 0, step = 0, count = 0;
                if (!s.compute(static_cast<size_t>(o.size()), &start, &stop, &step, &count)) {
                    throw py::error_already_set();
                }
                py::list out;
                for (size_t k = 0; k < count; ++k) out.append(view_at(o, static_cast<intptr_t>(start + k * step)));
                return out;
            },
            py::arg("slice"))
        .def(
            "__setitem__",
            [](Obj& o, intptr_t i, ViewCore& v) {
                i = o.index(i);
                const E* source = element_of<E>(v);
                E* element = nullptr;
                check("ViewVector.__setitem__", Vec<E>::op_getElement(&o.vec, i, &element));
                check("ViewVector.__setitem__",
                      cimg_imageConst_assign(reinterpret_cast<cimg_imageConst*>(element),
                                             reinterpret_cast<const cimg_imageConst*>(source)));
                o.owners[static_cast<size_t>(i)] = v.owner;
            },
            py::arg("index"), py::arg("view"))
        .def(
            "__delitem__",
            [](Obj& o, intptr_t i) {
                i = o.index(i);
                check("ViewVector.__delitem__", Vec<E>::op_eraseElement(&o.vec, i));
                o.owners.erase(o.owners.begin() + i);
            },
            py::arg("index"))
        .def(
            "append",
            [](Obj& o, ViewCore& v) {
                check("ViewVector.append", Vec<E>::op_pushBack(&o.vec, element_of<E>(v)));
                o.owners.push_back(v.owner);
            },
            py::arg("view"), "Appends a copy of the view (sharing its pixels).")
        .def(
            "insert",
            [](Obj& o, intptr_t i, ViewCore& v) {
                const intptr_t n = o.size();
                i = i < 0 ? std::max<intptr_t>(i + n, 0) : std::min(i, n);
                check("ViewVector.insert", Vec<E>::op_insertElement(&o.vec, i, element_of<E>(v)));
                o.owners.insert(o.owners.begin() + i, v.owner);
            },
            py::arg("index"), py::arg("view"), "Inserts a copy of the view before index (as list.insert).")
        .def(
            "clear",
            [](Obj& o) {
                check("ViewVector.clear", Vec<E>::op_clear(&o.vec));
                o.owners.clear();
            },
            "Removes every element.");
}

}  // namespace

void bind_vectors(py::module_& m) {
#define TIPY_BIND_VECTOR(T, E, S, KIND, F, C) \
    if constexpr (Vec<E>::views) bind_vector<E>(m);
    TI_ELEMENT_TYPES_WITH(TIPY_BIND_VECTOR, , )
#undef TIPY_BIND_VECTOR
}

}  // namespace tipy
