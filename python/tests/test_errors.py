"""Every error path of the package: failing statuses as typedimage.Error
with .status, .name and .text (BadArgumentError is a ValueError,
NoMemoryError a MemoryError), and wrong arrays and arguments as TypeError,
ValueError, OverflowError or IndexError naming the argument."""

import subprocess
import sys

import numpy as np
import pytest

import typedimage as ti


def _unaligned():
    return np.frombuffer(bytes(33), np.uint16, 16, offset=1).reshape(4, 4)


def _read_only():
    a = np.zeros((2, 2), np.uint8)
    a.flags.writeable = False
    return a


def _view(dtype=np.uint8):
    return ti.View(np.zeros((4, 6), dtype))


def _read_only_record():
    return ti.to_legacy(ti.View(_read_only(), readonly=True))


# (case, call, exception, words the message must hold)
ARGUMENT_CASES = [
    ("1-D array", lambda: ti.View(np.zeros(3, np.uint8)), ValueError, "2-D"),
    ("dtype", lambda: ti.View(np.zeros((2, 2), np.float32)), TypeError, "float32"),
    ("column stride", lambda: ti.View(np.zeros((2, 6), np.uint8)[:, ::2]), ValueError, "contiguous columns"),
    ("negative row stride", lambda: ti.View(np.zeros((3, 2), np.uint8)[::-1]), ValueError, "row stride"),
    ("overlapping rows", lambda: ti.View(np.lib.stride_tricks.as_strided(np.zeros(8, np.uint8), (3, 4), (1, 1))),
     ValueError, "overlapping"),
    ("read-only array", lambda: ti.View(_read_only()), ValueError, "readonly=True"),
    ("unaligned", lambda: ti.View(_unaligned()), ValueError, "aligned"),
    ("byte order", lambda: ti.View(np.zeros((2, 2), ">u2")), TypeError, ">u2"),
    ("non-integral x", lambda: _view().window(1.5, 0, 1, 1), TypeError, "x must be an integer"),
    ("x beyond int32", lambda: _view().window(2**40, 0, 1, 1), OverflowError, "x is out of the int32 range"),
    ("rectangle", lambda: _view().set_window_rect((1, 2)), TypeError, "rect"),
    ("2x3 matrix", lambda: _view().set_image_from_client(np.eye(3)), ValueError, "2x3"),
    ("gcr of another dtype", lambda: _view().gcr(_view(np.uint16)), TypeError,
     "View.gcr: other must be of dtype uint8, not uint16"),
    ("window-record gcr of another dtype",
     lambda: _view().window_record()[0].gcr(_view(np.uint16).window_record()[0]), TypeError,
     "WindowRecord.gcr: other must be of dtype uint8, not uint16"),
    ("transforms of another dtype", lambda: _view().copy_xforms(_view(np.int16)), TypeError,
     "View.copy_xforms: source must be of dtype uint8, not int16"),
    ("record dtype", lambda: ti.Image.make(np.zeros((2, 2), np.uint16)), TypeError, "uint8"),
    ("pixel outside", lambda: ti.Image.create(2, 2).get(2, 0), IndexError, "outside the region"),
    ("value range", lambda: ti.Image.create(2, 2).put(0, 0, 256), OverflowError, "value"),
    ("value type", lambda: ti.SImage.create(2, 2).set("a"), TypeError, "value"),
    ("float32 range", lambda: ti.FImage.create(2, 2).set(1e300), OverflowError, "float32"),
    ("read-only record", lambda: _read_only_record().set(1), ValueError, "read-only"),
    ("no bridge for int32", lambda: ti.to_legacy(_view(np.int32)), TypeError, "int32"),
    ("no whole-image bridge", lambda: ti.to_legacy(_view(np.uint16), entire=True), TypeError, "whole-image"),
    ("bridge of a record", lambda: ti.to_legacy(ti.Image.create(1, 1)), TypeError, "View or a WindowRecord"),
    ("window of an SImage", lambda: ti.window_from_legacy(ti.SImage.create(1, 1)), TypeError, "USImage"),
    ("copy target type", lambda: ti.Image.create(1, 1).copy(ti.SImage.create(1, 1)), TypeError,
     "Image.copy: target must be an Image or None"),
    ("copy target article", lambda: ti.USImage.create(1, 1).copy(ti.Image.create(1, 1)), TypeError,
     "USImage.copy: target must be a USImage or None"),
    ("vector items", lambda: ti.ViewVector8([1]), TypeError, "View"),
    ("vector of vectors items", lambda: ti.ViewVector8ConstVector([_view()]), TypeError, "ViewVector8Const"),
    ("shareable vector items", lambda: ti.WindowVector8Shareable([_view()]), TypeError, "WindowRecord"),
    ("binary start bit", lambda: ti.BImage.make(np.zeros((1, 2), np.uint8), 4, 8), ValueError, "bit"),
    ("binary row bytes", lambda: ti.BImage.make(np.zeros((1, 2), np.uint8), 10, 7), ValueError, "can't hold"),
]


@pytest.mark.parametrize("case,call,error,words", ARGUMENT_CASES, ids=[c[0] for c in ARGUMENT_CASES])
def test_bad_arguments_name_what_is_wrong(case, call, error, words):
    with pytest.raises(error) as caught:
        call()
    assert words in str(caught.value)
    assert not isinstance(caught.value, ti.Error)


def _singular():
    _view().set_client_from_image([[1, 2, 0], [2, 4, 0]])


# (case, call, status name, also a)
STATUS_CASES = [
    ("negative window size", lambda: _view().window(0, 0, -1, 1), "STATUS_BAD_ARGUMENT", ValueError),
    ("sub-window outside", lambda: _view().sub_window(1, 0, 6, 1), "STATUS_BAD_ARGUMENT", ValueError),
    ("negative root window", lambda: _view().window_root_pixels(0, 0, 1, -1), "STATUS_BAD_ARGUMENT", ValueError),
    ("window record size", lambda: _view().window_record((0, 0, -2, 1)), "STATUS_BAD_ARGUMENT", ValueError),
    ("window record window", lambda: _view().window_record()[0].window(0, 0, -1, 0), "STATUS_BAD_ARGUMENT",
     ValueError),
    ("singular", _singular, "CMATH_STATUS_SINGULAR", ValueError),
    ("not linear", lambda: ti.Xform.perspective([[1, 0, 0], [0, 1, 0], [1, 0, 1]]).linear(),
     "CMATH_STATUS_NOT_LINEAR", ValueError),
    ("singular handle", lambda: ti.Xform([[0, 0, 1], [0, 0, 1]]).inverse(), "CMATH_STATUS_SINGULAR", ValueError),
    ("negative vector size", lambda: ti.ViewVector8Shareable().resize(-1), "CSYS_STATUS_OUT_OF_RANGE", ValueError),
]


@pytest.mark.parametrize("case,call,name,builtin", STATUS_CASES, ids=[c[0] for c in STATUS_CASES])
def test_failing_statuses_raise_error(case, call, name, builtin):
    with pytest.raises(ti.Error) as caught:
        call()
    e = caught.value
    assert isinstance(e, builtin) and e.name == name
    assert ti.status_name(e.status) == name and e.text == ti.status_text(e.status)
    assert name in str(e) and e.text in str(e)


# Sizes a record can't have: a negative one is a bad argument (the C++
# layer's rule), a block too large to be had is an allocation failure (the
# core's null), each named by Python's name of the call.
BAD_SIZE_CASES = [
    ("negative width", lambda: ti.Image.create(-1, 2), "Image.create", ti.BadArgumentError),
    ("negative region", lambda: ti.SImage.create_reg((0, 0, 3, -1)), "SImage.create_reg", ti.BadArgumentError),
    ("row too large", lambda: ti.FImage.create(2**31 - 8, 1), "FImage.create", ti.NoMemoryError),
    ("binary block too large", lambda: ti.BImage.create(2**31 - 1, 2**31 - 1), "BImage.create", ti.NoMemoryError),
]


@pytest.mark.parametrize("case,call,where,error", BAD_SIZE_CASES, ids=[c[0] for c in BAD_SIZE_CASES])
def test_bad_sizes(case, call, where, error):
    with pytest.raises(error) as caught:
        call()
    assert type(caught.value) is error
    assert str(caught.value).startswith(where + ": ")


# (case, stand-in operation made to fail, status, call, error class)
FAULT_CASES = [
    ("view without memory", "cimg_image_constructWrap", -4002, lambda: _view(), ti.NoMemoryError),
    ("record without memory", "csys_memory_allocCacheAligned64_internal", -1001,
     lambda: ti.Image.create(4, 4), ti.NoMemoryError),
    ("window without memory", "csys_memory_alloc_internal", -1001,
     lambda: ti.Image.make(np.zeros((2, 2), np.uint8)), ti.NoMemoryError),
    ("transform without memory", "cmath_xformPtrhConst_constructLinear", -3003,
     lambda: ti.Xform(np.eye(2, 3)), ti.NoMemoryError),
    ("entire window", "cimg_imageConst_setEntire", -4003, lambda: _view().get_window_entire(), ti.BadArgumentError),
    ("unknown failure", "cimg_image_constructWrap", -77, lambda: _view(), ti.Error),
]


@pytest.mark.parametrize("case,operation,status,call,error", FAULT_CASES, ids=[c[0] for c in FAULT_CASES])
def test_failures_of_the_siblings(fail_call, case, operation, status, call, error):
    fail_call(operation, status)
    with pytest.raises(error) as caught:
        call()
    e = caught.value
    assert type(e) is error and (status == -1001 or e.status == status)
    assert isinstance(e, MemoryError) == (error is ti.NoMemoryError)
    assert isinstance(e, ValueError) == (error is ti.BadArgumentError)


def test_import_without_numpy_says_what_is_needed():
    code = ("import sys\nsys.modules['numpy'] = None\n"
            "try:\n    import typedimage\nexcept ImportError as e:\n    print(type(e).__name__, e)")
    run = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=120)
    assert run.returncode == 0, run.stderr
    assert "ImportError typedimage needs NumPy" in run.stdout and "python3-numpy" in run.stdout


@pytest.mark.parametrize("call,where", [
    (lambda: ti.View(np.zeros((2, 2), np.uint8)).window(0, 0, -1, 1), "View.window: "),
    (lambda: ti.ViewVector8Shareable().resize(-1), "ViewVector8Shareable.resize: "),
    (lambda: ti.WindowVector16().__delitem__(0), "WindowVector16"),
], ids=["view", "shareable vector", "plain vector"])
def test_messages_start_with_the_python_name(call, where):
    with pytest.raises(Exception) as caught:
        call()
    assert str(caught.value).startswith(where)


def test_a_bulk_call_failing_without_the_gil_raises_with_it(fail_call):
    """Image.copy allocates with the GIL released; its failure is raised
    once the GIL is back, under Python's name of the call."""
    image = ti.Image.create(64, 64)
    fail_call("csys_memory_allocCacheAligned64_internal", -1001)
    with pytest.raises(ti.NoMemoryError) as caught:
        image.copy()
    assert str(caught.value).startswith("Image.copy: ")
    assert image.copy().region == image.region  # the fault was one call's
