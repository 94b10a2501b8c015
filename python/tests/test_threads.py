"""The bulk operations release the GIL: while one runs, another Python
thread gets to run. Shown without any duration: with a switch interval of
a minute the GIL changes hands only where a thread lets it go, so a spinner
that advances during an operation proves the operation let it go, and an
operation that keeps the GIL never sees the spinner advance. On a loaded
machine the spinner may not be woken in time during one run, so an
operation gets many runs to show it (stopping at the first that does); the
control runs as many times and must never see the spinner move."""

import sys
import threading
import time

import numpy as np
import pytest

import typedimage as ti

# Large enough that each operation usually outlasts the wake-up of the
# spinner; TRIES runs for those that don't.
N = 4096
TRIES = 200


def _spinner_advanced(op, tries):
    """How many of up to tries runs of op saw the spinner thread advance
    (counting stops at the first)."""
    count = [0]
    stop = threading.Event()

    def spin():
        while not stop.is_set():
            count[0] += 1
            time.sleep(0)  # lets the GIL go; nothing else does

    old = sys.getswitchinterval()
    sys.setswitchinterval(60.0)
    spinner = threading.Thread(target=spin)
    spinner.start()
    seen = 0
    try:
        for _ in range(tries):
            before = count[0]
            op()
            seen += count[0] != before
            if seen:
                break
    finally:
        stop.set()
        spinner.join()
        sys.setswitchinterval(old)
    return seen


def _bulk_cases():
    a = ti.Image.create(N, N)
    b = ti.Image.create(N, N)
    f = ti.FImage.create(N, N)
    bits = ti.BImage.create(8 * N, N)
    small_bits = ti.BImage.create(N, N // 2)
    mask = np.ones((N // 2, N), bool)
    xform = ti.Xform(np.array([[2.0, 3.0, 5.0], [7.0, 11.0, 13.0]]))
    points = np.ones((N * 64, 2))
    for record in (a, b, f, bits, small_bits):  # read below: no uninitialised pixels
        record.set(0)
    return [
        ("Image.set", lambda: a.set(3), True),
        ("FImage.set", lambda: f.set(1.5), True),
        ("Image.copy", lambda: a.copy(b), True),
        ("Image.set_outside_reg", lambda: a.set_outside_reg((1, 1, 2, 2), 9), True),
        ("BImage.to_bool_array", small_bits.to_bool_array, True),
        ("BImage.from_bool_array", lambda: ti.BImage.from_bool_array(mask), True),
        ("BImage.set", lambda: bits.set(0), True),
        ("Xform.map", lambda: xform.map(points), True),
        # The control: a small operation that keeps the GIL.
        ("Image.get", lambda: a.get(0, 0), False),
    ]


@pytest.mark.parametrize("index", range(len(_bulk_cases())), ids=[c[0] for c in _bulk_cases()])
def test_bulk_operations_release_the_gil(index):
    name, op, releases = _bulk_cases()[index]
    seen = _spinner_advanced(op, TRIES)
    if releases:
        assert seen > 0, name + " kept the GIL"
    else:
        assert seen == 0, name + " let the GIL go"
