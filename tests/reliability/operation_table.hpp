// The operations of the fault sweep: every row of the name tables (views,
// window records and their typed facades, plain and shareable vectors,
// legacy records and the generic handle, bridges) and the members of
// cxImage95 that call a sibling, each with the scene it needs and one
// representative call per operation kind. A row is data: the exported
// function with its type erased, and the runner that restores the type and
// makes the call, one runner per function type. The rows of each family are
// stamped over the types by the tables' own list macros in a source file of
// their own.
#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/reliability/sweep_scene.hpp"
#include "typedimage/views.def"
#include "typedimage/legacy.def"
#include "typedimage/vectors.def"
#include "typedimage/bridges.def"

namespace ti_reliability {

enum class Family { Views, Vectors, Legacy, Bridges, Adapter };

struct Operation;
using Setup = void (*)(Scene&);
using Runner = Outcome (*)(Scene&, const Operation&);

// A row as the family sources write it.
struct Row {
    const char* name;  // the exported name
    const char* kind;  // the operation of the table row
    Family family;
    Setup setup;     // builds the scene the call needs
    Runner runner;   // makes the representative call
    const void* fn;  // where the exported function's pointer is kept, its type erased
    Answers answers;
};

struct Operation {
    std::string name;
    std::string kind;
    Family family;
    Setup setup;
    Runner runner;
    const void* fn;
    Answers answers;

    Outcome run(Scene& s) const { return runner(s, *this); }
};

// Int arguments per operation kind (the rest take 1): requests that stick
// out of view A's root (root (6, -1) is image (16, 19)), sizes of new
// records, a pitch for Make; constructUninit makes no element, since its
// elements would be raw bytes that no destroy may see.
inline const std::vector<int64_t>& intsFor(const std::string& kind) {
    static const std::map<std::string, std::vector<int64_t>> table = {
        {"window", {16, 19, 4, 3}},  {"windowRootPixels", {6, -1, 4, 3}},
        {"subWindow", {0, 0, 1, 1}}, {"Create", {3, 2}},
        {"Make", {2, 2, 8}},         {"MoveTo", {5, 7}},
        {"MoveBy", {-2, 3}},         {"SetOrigin", {5, 7}},
        {"MoveToCenter", {5, 7}},    {"CPut", {1, 1, 9}},
        {"FPut", {1, 1, 9}},         {"ZPut", {1, 1, 9}},
        {"constructUninit", {0}},
    };
    static const std::vector<int64_t> none;
    const auto it = table.find(kind);
    return it == table.end() ? none : it->second;
}

// The pointer to an exported function, kept where a row can point to it.
template <auto Fn>
inline constexpr decltype(Fn) kFunction = Fn;

// The runner of an exported function of type Ret(Ps...): E is the element
// type of a vector scene (void otherwise).
template <class E, class Ret, class... Ps>
Outcome callExported(Scene& s, const Operation& op) {
    Ret (*const fn)(Ps...) = *static_cast<Ret (*const*)(Ps...)>(op.fn);
    return invoke<E>(fn, s, op.kind, intsFor(op.kind), op.answers);
}
template <class E, class Ret, class... Ps>
constexpr Runner runnerFor(Ret (*)(Ps...)) {
    return &callExported<E, Ret, Ps...>;
}

// A row for an exported function: made at compile time, so that a table of
// rows is constant data.
template <class E, auto Fn>
constexpr Row exported(const char* name, const char* kind, Family family, Setup setup,
                       Answers answers = Answers::Status) {
    return {name, kind, family, setup, runnerFor<E>(Fn), &kFunction<Fn>, answers};
}

// Scenes shared by several families.
template <int32_t PixelSize>
void withViews(Scene& s) {
    s.addViews(PixelSize);
}
template <class R, R* (*Create)(int, int)>
void withLegacy(Scene& s) {
    s.addLegacy<R>(Create);
}

// The rows of each family, each stamped in its own source file.
std::span<const Row> viewRows();
std::span<const Row> vectorRows();
std::span<const Row> legacyRows();
std::span<const Row> bridgeRows();  // the bridges and cxImage95

inline std::vector<Operation> operationTable() {
    std::vector<Operation> ops;
    for (auto rows : {viewRows, vectorRows, legacyRows, bridgeRows}) {
        for (const Row& r : rows()) ops.push_back({r.name, r.kind, r.family, r.setup, r.runner, r.fn, r.answers});
    }
    return ops;
}

}  // namespace ti_reliability
