#!/usr/bin/env python3
"""The Python benchmarks of the typedimage package, run by bench/report.

Each benchmark is named case/implementation/size as in bench/cases.def
(TI_BENCH_PYTHON_CASES and TI_BENCH_PYTHON_REFERENCES), which bench/report
reads and passes the names of to this script:

- py_call: a trivial accessor of a record (the property `Image.width`)
  against a no-op pybind11 property of the same shape (ti_bench_noop, a
  module of its own);
  items per second, one item a call; both timed by the same timeit loop.
- py_set8, py_setf, py_copy8, py_copyf, py_outside8, py_outsidef: `set`,
  `copy` and `set_outside_reg` of records made over NumPy arrays, against
  the NumPy slice assignments doing the same work on the same arrays (for
  the outside fill the four slices around a centred half-size rectangle);
  bytes per second. The arrays are windows of a larger array, as in the C++
  suite: the first pixel at column 3 and row 1, rows side + 11 pixels apart.
  The float cases are float32, the module's floating-point record type.

    python_bench.py --out FILE [--min-time S] [--repetitions N] NAME...
    python_bench.py --list     # the case/implementation pairs it has
    python_bench.py --check    # every pair once on small arrays: ours gives what NumPy gives

The JSON has the shape of Google Benchmark's (an iteration entry per
repetition, run in random order, and their median as an aggregate), so the
report reads both alike.
"""

import argparse
import json
import platform
import random
import statistics
import sys
import timeit

OURS = "ours"
# Where the window starts in its surface, and how much wider the surface is.
WINDOW_X, WINDOW_Y, EXTRA_COLUMNS = 3, 1, 11


def surface(np, dtype, side, seed=0):
    """A side x side window of a larger array: its first pixel off alignment, its rows an odd pitch apart."""
    rng = np.random.default_rng(seed)
    base = rng.integers(0, 200, size=(side + WINDOW_Y, side + WINDOW_X + EXTRA_COLUMNS)).astype(dtype)
    return base[WINDOW_Y:, WINDOW_X:WINDOW_X + side]


def record_types(ti):
    """The record type of each pixel family of the benchmarks."""
    return {"8": (ti.Image, "uint8"), "f": (ti.FImage, "float32")}


def outside_rect(side):
    """The centred half-size rectangle the outside fill keeps: x, y, width, height."""
    return side // 4, side // 4, side // 2, side // 2


# Each benchmark: (statement, its globals, units per statement). The statements
# of a case's implementations do the same work on the same kind of arrays.

def call_case(ti, np, size, impl):
    if impl == OURS:
        record = ti.Image.create(16, 16)
        return "record.width", {"record": record}, 1
    import ti_bench_noop
    return "noop.width", {"noop": ti_bench_noop.Noop()}, 1


def set_case(family):
    def make(ti, np, size, impl):
        cls, dtype = record_types(ti)[family]
        side = int(size)
        a = surface(np, dtype, side)
        work = a.nbytes
        if impl == OURS:
            return "record.set(7)", {"record": cls.make(a), "a": a}, work
        return "a[...] = 7", {"a": a}, work
    return make


def copy_case(family):
    def make(ti, np, size, impl):
        cls, dtype = record_types(ti)[family]
        side = int(size)
        source, target = surface(np, dtype, side, 1), surface(np, dtype, side, 2)
        work = source.nbytes
        if impl == OURS:
            return ("source.copy(target)", {"source": cls.make(source), "target": cls.make(target),
                                            "a": target}, work)
        return "target[...] = source", {"source": source, "target": target, "a": target}, work
    return make


def outside_case(family):
    def make(ti, np, size, impl):
        cls, dtype = record_types(ti)[family]
        side = int(size)
        a = surface(np, dtype, side)
        x, y, w, h = outside_rect(side)
        work = (side * side - w * h) * a.itemsize
        if impl == OURS:
            return f"record.set_outside_reg(({x}, {y}, {w}, {h}), 7)", {"record": cls.make(a), "a": a}, work
        statement = f"a[:{y}] = 7; a[{y + h}:] = 7; a[{y}:{y + h}, :{x}] = 7; a[{y}:{y + h}, {x + w}:] = 7"
        return statement, {"a": a}, work
    return make


# Case: its implementations and how each is set up.
CASES = {
    "py_call": ("items", {OURS: call_case, "pybind11_noop": call_case}),
    "py_set8": ("bytes", {OURS: set_case("8"), "numpy_slice": set_case("8")}),
    "py_setf": ("bytes", {OURS: set_case("f"), "numpy_slice": set_case("f")}),
    "py_copy8": ("bytes", {OURS: copy_case("8"), "numpy_slice": copy_case("8")}),
    "py_copyf": ("bytes", {OURS: copy_case("f"), "numpy_slice": copy_case("f")}),
    "py_outside8": ("bytes", {OURS: outside_case("8"), "numpy_slices": outside_case("8")}),
    "py_outsidef": ("bytes", {OURS: outside_case("f"), "numpy_slices": outside_case("f")}),
}


def setup(ti, np, name):
    parts = name.split("/")
    if len(parts) != 3 or parts[0] not in CASES or parts[1] not in CASES[parts[0]][1]:
        sys.exit(f"python_bench: no benchmark {name}")
    case, impl, size = parts
    kind, impls = CASES[case]
    statement, namespace, work = impls[impl](ti, np, size, impl)
    return kind, timeit.Timer(statement, globals=namespace), work


def calibrate(timer, min_time):
    """The number of statements one measurement runs: at least min_time seconds' worth."""
    number = 1
    while True:
        seconds = timer.timeit(number)
        if seconds >= min_time or number >= 1 << 30:
            return number
        number = max(number * 2, int(number * 1.4 * min_time / max(seconds, 1e-9)))


def run(names, min_time, repetitions):
    import numpy as np
    import typedimage as ti
    benchmarks = {name: setup(ti, np, name) for name in names}
    numbers = {name: calibrate(timer, min_time) for name, (_, timer, _) in benchmarks.items()}
    rates = {name: [] for name in names}
    order = list(names)
    for _ in range(repetitions):
        random.shuffle(order)
        for name in order:
            _, timer, work = benchmarks[name]
            rates[name].append(work * numbers[name] / timer.timeit(numbers[name]))
    entries = []
    for name in names:
        kind = benchmarks[name][0]
        for index, rate in enumerate(rates[name]):
            entries.append({"name": name, "run_name": name, "run_type": "iteration", "repetitions": repetitions,
                            "repetition_index": index, "iterations": numbers[name], f"{kind}_per_second": rate})
        entries.append({"name": f"{name}_median", "run_name": name, "run_type": "aggregate",
                        "aggregate_name": "median", "repetitions": repetitions,
                        f"{kind}_per_second": statistics.median(rates[name])})
    return entries


def versions():
    import numpy as np
    import ti_bench_noop
    return {"python": platform.python_version(), "numpy": np.__version__, "pybind11": ti_bench_noop.pybind11_version}


def check():
    """Runs every statement once on small arrays: ours leaves the array NumPy's statement leaves, and the
    trivial call returns the record's width."""
    import numpy as np
    import typedimage as ti
    failures = []
    for case, (kind, impls) in CASES.items():
        for size in ("7", "64"):
            arrays = {}
            for impl, make in impls.items():
                statement, namespace, _ = make(ti, np, size, impl)
                if kind == "items":
                    value = eval(statement, namespace)
                    if impl == OURS and value != namespace["record"].array().shape[1]:
                        failures.append(f"{case}/{impl}: {statement} gives {value}")
                    continue
                exec(statement, namespace)
                arrays[impl] = np.array(namespace["a"])
            for impl, array in arrays.items():
                if not np.array_equal(arrays[OURS], array):
                    failures.append(f"{case}/{impl}/{size} leaves another array than {case}/{OURS}/{size}")
    if failures:
        sys.exit("python_bench: " + "; ".join(failures))
    print(f"python_bench: ours agrees with every reference on {len(CASES)} cases")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="the JSON to write")
    parser.add_argument("--min-time", type=float, default=0.1, help="seconds of each measurement, at least")
    parser.add_argument("--repetitions", type=int, default=3, help="measurements of each benchmark")
    parser.add_argument("--list", action="store_true", help="print the case/implementation pairs and stop")
    parser.add_argument("--check", action="store_true", help="check ours against the references and stop")
    parser.add_argument("names", nargs="*", help="case/implementation/size")
    args = parser.parse_args()
    if args.list:
        print("\n".join(f"{case}/{impl}" for case, (_, impls) in CASES.items() for impl in impls))
        return
    if args.check:
        check()
        return
    if not args.out or not args.names:
        parser.error("--out and at least one name are needed")
    entries = run(args.names, args.min_time, max(1, args.repetitions))
    with open(args.out, "w") as f:
        json.dump({"context": versions(), "benchmarks": entries}, f, indent=2)


if __name__ == "__main__":
    main()
