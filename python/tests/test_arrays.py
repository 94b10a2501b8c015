"""numpy.asarray of every object that holds pixels: the same memory as its
array(), over its region, never a 0-d object array; a binary record, whose
pixels are bits, refuses with a TypeError that names its two arrays."""

import numpy as np
import pytest

import typedimage as ti

BYTE_RECORDS = [ti.Image, ti.SImage, ti.LImage, ti.USImage, ti.ULImage, ti.FImage]


def _pixels(dtype):
    return np.arange(7 * 9).reshape(7, 9).astype(dtype)


def _holders():
    """(name, object, the NumPy array of its region)."""
    out = []
    for cls in BYTE_RECORDS:
        record = cls.create(9, 7)
        a = record.array()
        a[...] = _pixels(a.dtype)
        out.append((cls.__name__, record.window(2, 1, 4, 3), a[1:4, 2:6]))
    frame = _pixels(np.uint16)
    view = ti.View(frame)
    view.window(1, 2, 5, 4)
    out.append(("View", view, frame[2:6, 1:6]))
    record, _ = view.window_record()
    out.append(("WindowRecord", record, frame[2:6, 1:6]))
    return out


@pytest.mark.parametrize("index", range(len(_holders())), ids=[h[0] for h in _holders()])
def test_asarray_is_the_region_over_the_same_memory(index):
    _, holder, model = _holders()[index]
    a = np.asarray(holder)
    assert a.ndim == 2 and a.dtype != object
    np.testing.assert_array_equal(a, model)
    assert np.shares_memory(a, holder.array())
    converted = np.asarray(holder, dtype=np.float64)
    assert converted.dtype == np.float64
    np.testing.assert_array_equal(converted, model.astype(np.float64))


def test_asarray_of_an_empty_region_is_an_empty_2d_array():
    record = ti.Image.create(10, 6).window(20, 20, 5, 5)
    a = np.asarray(record)
    assert a.ndim == 2 and a.size == 0


def test_a_binary_record_refuses_with_its_two_arrays_named():
    bits = ti.BImage.create(10, 3)
    with pytest.raises(TypeError, match=r"packed\(\).*to_bool_array\(\)"):
        np.asarray(bits)
    assert bits.packed().ndim == 2
