// The reference of the Python call-overhead benchmark (python_bench.py): a
// pybind11 module of its own, not part of the typedimage package, whose
// calls do nothing, so that timing them gives what any call from Python
// through pybind11 costs. `Noop.width` is shaped like the trivial record
// accessor it is measured against (`Image.width`): a read-only property of a
// bound object that returns an int.
#include <pybind11/pybind11.h>

#include <string>

namespace {

struct Noop {
    int width = 0;
};

void noop() {}

int width(const Noop& object) { return object.width; }

}  // namespace

PYBIND11_MODULE(ti_bench_noop, m) {
    m.doc() = "No-op calls: the cost of a pybind11 call, for the Python benchmarks of typedimage.";
    m.def("noop", &noop, "Does nothing.");
    pybind11::class_<Noop>(m, "Noop").def(pybind11::init<>()).def_property_readonly("width", &width, "0.");
    m.attr("pybind11_version") = std::to_string(PYBIND11_VERSION_MAJOR) + "." +
                                 std::to_string(PYBIND11_VERSION_MINOR) + "." +
                                 std::to_string(PYBIND11_VERSION_PATCH);
}
