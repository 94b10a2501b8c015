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
- py_grid_*: the same over a grid of shapes: sides 2000, 4096 and 8192, rows
  a power of two of bytes apart (pow2: the window at column 0) or an odd
  number of pixels (odd, as above); the outside fills (uint8, uint16,
  float32) keep a margin of 1 to 400 bytes (wNNN) on every side, so that
  their left and right strips are tall and narrow.
- py_from_bool, py_to_bool: `BImage.from_bool_array` and `to_bool_array`
  against `numpy.packbits` and `unpackbits` along the rows with
  bitorder='little' (rows padded to whole bytes, as the record's are);
  bytes of the bool array per second.

The implementations of one shape (case, size, variant) are set up together
on the same arrays and take turns: each repetition runs every one of them
once, in random order, so that a ratio compares measurements taken side
by side, and the report gives the spread of those per-repetition ratios.

    python_bench.py --out FILE [--min-time S] [--repetitions N] NAME...
    python_bench.py --list     # the case/implementation pairs it has
    python_bench.py --check    # every pair once on small arrays: ours gives what NumPy gives

The JSON has the shape of Google Benchmark's (an iteration entry per
repetition, with its index, and their median as an aggregate), so the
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


def grid_surface(np, dtype, side, pitch, seed=0):
    """A side x side window of a larger array for the grid: with pitch "pow2" at column 0 of rows a power of
    two of bytes apart (the least that holds a row: 2048 bytes for 2000 uint8 pixels), with "odd" placed as
    surface() places it."""
    itemsize = np.dtype(dtype).itemsize
    if pitch == "pow2":
        columns = (1 << (side * itemsize - 1).bit_length()) // itemsize
        x = 0
    else:
        columns, x = side + WINDOW_X + EXTRA_COLUMNS, WINDOW_X
    base = np.empty((side + WINDOW_Y, columns), dtype)
    # Distinct values, cheaply (the copies move them; the fills overwrite them).
    base[...] = (np.arange(columns, dtype=np.uint32) * 7 + seed) % 200
    return base[WINDOW_Y:, x:x + side]


def record_types(ti):
    """The record type of each pixel family of the benchmarks."""
    return {"8": (ti.Image, "uint8"), "16": (ti.USImage, "uint16"), "f": (ti.FImage, "float32")}


def outside_rect(side):
    """The centred half-size rectangle the outside fill keeps: x, y, width, height."""
    return side // 4, side // 4, side // 2, side // 2


def margin_rect(np, dtype, side, variant):
    """The rectangle that leaves a margin of the variant's bytes (wNNN_pitch; at least one pixel) on each side."""
    margin = max(1, int(variant.split("_")[0][1:]) // np.dtype(dtype).itemsize)
    return margin, margin, side - 2 * margin, side - 2 * margin


def outside_statements(a, rect, value):
    """Ours on `record`, and the four NumPy slice assignments on `a` that do the same."""
    x, y, w, h = rect
    ours = f"record.set_outside_reg(({x}, {y}, {w}, {h}), {value})"
    numpy = f"a[:{y}] = {value}; a[{y + h}:] = {value}; a[{y}:{y + h}, :{x}] = {value}; a[{y}:{y + h}, {x + w}:] = {value}"
    return ours, numpy


# Each case: its unit and a function that sets up one (size, variant) for all its implementations at once:
# make(ti, np, size, variant) -> (namespace, work, {implementation: statement}). The implementations of a
# case work on the same arrays, so that their repetitions can take turns on them; `a` is the array the
# check compares, `out` (when set) the result it compares instead.

def call_case(ti, np, size, variant):
    import ti_bench_noop
    return ({"record": ti.Image.create(16, 16), "noop": ti_bench_noop.Noop()}, 1,
            {OURS: "record.width", "pybind11_noop": "noop.width"})


def set_case(family, grid=False):
    def make(ti, np, size, variant):
        cls, dtype = record_types(ti)[family]
        a = grid_surface(np, dtype, int(size), variant) if grid else surface(np, dtype, int(size))
        return {"record": cls.make(a), "a": a}, a.nbytes, {OURS: "record.set(7)", "numpy_slice": "a[...] = 7"}
    return make


def copy_case(family, grid=False):
    def make(ti, np, size, variant):
        cls, dtype = record_types(ti)[family]
        if grid:
            source, target = grid_surface(np, dtype, int(size), variant, 1), grid_surface(np, dtype, int(size), variant, 2)
        else:
            source, target = surface(np, dtype, int(size), 1), surface(np, dtype, int(size), 2)
        namespace = {"source": cls.make(source), "target": cls.make(target), "source_array": source, "a": target}
        return namespace, source.nbytes, {OURS: "source.copy(target)", "numpy_slice": "a[...] = source_array"}
    return make


def outside_case(family, grid=False):
    def make(ti, np, size, variant):
        cls, dtype = record_types(ti)[family]
        side = int(size)
        if grid:
            a = grid_surface(np, dtype, side, variant.split("_")[1])
            rect = margin_rect(np, dtype, side, variant)
        else:
            a = surface(np, dtype, side)
            rect = outside_rect(side)
        ours, numpy = outside_statements(a, rect, 7)
        work = (side * side - rect[2] * rect[3]) * a.itemsize
        return {"record": cls.make(a), "a": a}, work, {OURS: ours, "numpy_slices": numpy}
    return make


def bool_mask(np, side):
    """A side x side bool array of about half True, irregular in every byte."""
    return np.random.default_rng(3).random((side, side)) < 0.5


def from_bool_case(ti, np, size, variant):
    mask = bool_mask(np, int(size))
    namespace = {"ti": ti, "np": np, "mask": mask,
                 # Both results as a bool array of the mask's shape, for the check.
                 "result": lambda ns: (ns["out"].to_bool_array() if isinstance(ns["out"], ti.BImage) else
                                       np.unpackbits(ns["out"], axis=1, count=mask.shape[1], bitorder="little")
                                       .astype(bool))}
    return namespace, mask.size, {OURS: "out = ti.BImage.from_bool_array(mask)",
                                  "numpy_packbits": "out = np.packbits(mask, axis=1, bitorder='little')"}


def to_bool_case(ti, np, size, variant):
    mask = bool_mask(np, int(size))
    namespace = {"np": np, "record": ti.BImage.from_bool_array(mask), "width": mask.shape[1],
                 "packed": np.packbits(mask, axis=1, bitorder="little"), "result": lambda ns: ns["out"]}
    return namespace, mask.size, {OURS: "out = record.to_bool_array()",
                                  "numpy_unpackbits": "out = np.unpackbits(packed, axis=1, count=width, "
                                                      "bitorder='little').view(bool)"}


# Case: its unit and its setup.
CASES = {
    "py_call": ("items", call_case),
    "py_set8": ("bytes", set_case("8")),
    "py_setf": ("bytes", set_case("f")),
    "py_copy8": ("bytes", copy_case("8")),
    "py_copyf": ("bytes", copy_case("f")),
    "py_outside8": ("bytes", outside_case("8")),
    "py_outsidef": ("bytes", outside_case("f")),
    "py_grid_set8": ("bytes", set_case("8", grid=True)),
    "py_grid_setf": ("bytes", set_case("f", grid=True)),
    "py_grid_copy8": ("bytes", copy_case("8", grid=True)),
    "py_grid_copyf": ("bytes", copy_case("f", grid=True)),
    "py_grid_outside8": ("bytes", outside_case("8", grid=True)),
    "py_grid_outside16": ("bytes", outside_case("16", grid=True)),
    "py_grid_outsidef": ("bytes", outside_case("f", grid=True)),
    "py_from_bool": ("bytes", from_bool_case),
    "py_to_bool": ("bytes", to_bool_case),
}
# The implementations of each case, as its setup names them (the setups make no array for these).
IMPLEMENTATIONS = {
    "py_call": (OURS, "pybind11_noop"),
    "py_from_bool": (OURS, "numpy_packbits"),
    "py_to_bool": (OURS, "numpy_unpackbits"),
}
for _case in CASES:
    if _case not in IMPLEMENTATIONS:
        IMPLEMENTATIONS[_case] = (OURS, "numpy_slices" if "outside" in _case else "numpy_slice")


def parse(name):
    """case, implementation, size, variant ("" without) of a benchmark name."""
    parts = name.split("/")
    if len(parts) not in (3, 4) or parts[0] not in CASES or parts[1] not in IMPLEMENTATIONS[parts[0]]:
        sys.exit(f"python_bench: no benchmark {name}")
    return parts[0], parts[1], parts[2], parts[3] if len(parts) == 4 else ""


def calibrate(timer, min_time):
    """The number of statements one measurement runs: at least min_time seconds' worth."""
    number = 1
    while True:
        seconds = timer.timeit(number)
        if seconds >= min_time or number >= 1 << 30:
            return number
        number = max(number * 2, int(number * 1.4 * min_time / max(seconds, 1e-9)))


def run(names, min_time, repetitions):
    """Every benchmark's rate in each repetition. The benchmarks of one shape (case, size, variant) are set
    up together on the same arrays and measured in turns: in each repetition every implementation once, in
    random order, so that a ratio compares measurements taken side by side. One shape's arrays are freed
    before the next shape is set up (the largest are hundreds of megabytes)."""
    import gc
    import numpy as np
    import typedimage as ti
    shapes = {}
    for name in names:
        case, impl, size, variant = parse(name)
        shapes.setdefault((case, size, variant), []).append((impl, name))
    rates, numbers, kinds = {}, {}, {}
    for (case, size, variant), members in shapes.items():
        kind, make = CASES[case]
        namespace, work, statements = make(ti, np, size, variant)
        timers = {name: timeit.Timer(statements[impl], globals=namespace) for impl, name in members}
        for name, timer in timers.items():
            numbers[name] = calibrate(timer, min_time)
            rates[name], kinds[name] = [], kind
        order = list(timers)
        for _ in range(repetitions):
            random.shuffle(order)
            for name in order:
                rates[name].append(work * numbers[name] / timers[name].timeit(numbers[name]))
        del namespace, timers
        gc.collect()
    entries = []
    for name in names:
        kind = kinds[name]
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
    """Runs every statement once on small arrays: ours leaves the array (or gives the result) NumPy's statement
    leaves, and the trivial call returns the record's width."""
    import numpy as np
    import typedimage as ti
    failures = []
    small = {"py_from_bool": ("7", "64"), "py_to_bool": ("7", "64")}
    for case, (kind, make) in CASES.items():
        variants = [""]
        if case.startswith("py_grid_"):
            variants = (["w1_pow2", "w4_odd", "w100_pow2", "w400_odd"] if "outside" in case else ["pow2", "odd"])
        for size in small.get(case, ("7", "64") if not case.startswith("py_grid_") else ("9", "300")):
            for variant in variants:
                arrays = {}
                for impl in IMPLEMENTATIONS[case]:
                    namespace, _, statements = make(ti, np, size, variant)
                    if kind == "items":
                        value = eval(statements[impl], namespace)
                        if impl == OURS and value != namespace["record"].array().shape[1]:
                            failures.append(f"{case}/{impl}: {statements[impl]} gives {value}")
                        continue
                    exec(statements[impl], namespace)
                    arrays[impl] = np.array(namespace["result"](namespace) if "result" in namespace
                                            else namespace["a"])
                for impl, array in arrays.items():
                    if not np.array_equal(arrays[OURS], array):
                        where = "/".join(p for p in (size, variant) if p)
                        failures.append(f"{case}/{impl}/{where} leaves another array than {case}/{OURS}/{where}")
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
        print("\n".join(f"{case}/{impl}" for case, impls in IMPLEMENTATIONS.items() for impl in impls))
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
