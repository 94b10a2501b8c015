"""Views over NumPy arrays: zero-copy both ways, windows against NumPy
slicing as the model (Hypothesis), and the transforms."""

import numpy as np
import pytest
from hypothesis import given
from hypothesis import strategies as st

import typedimage as ti

DTYPES = [np.uint8, np.uint16, np.int16, np.uint32, np.int32, np.float64]


@st.composite
def padded_arrays(draw):
    """A 2-D array of a view dtype inside a larger block: padded rows, a
    column offset, and every other row when asked (row stride of several
    rows)."""
    dtype = draw(st.sampled_from(DTYPES))
    h = draw(st.integers(1, 9))
    w = draw(st.integers(1, 9))
    pad = draw(st.integers(0, 5))
    step = draw(st.integers(1, 3))
    off = draw(st.integers(0, pad))
    block = np.arange(h * step * (w + pad), dtype=np.int64).reshape(h * step, w + pad).astype(dtype)
    return block[::step, off : off + w]


rects = st.tuples(st.integers(-12, 12), st.integers(-12, 12), st.integers(0, 14), st.integers(0, 14))


def model_window(shape, rect):
    """The clipped window that NumPy slicing gives, and the clipped flag."""
    h, w = shape
    x, y, rw, rh = rect
    x1, y1 = max(x, 0), max(y, 0)
    x2, y2 = min(x + rw, w), min(y + rh, h)
    inside = x >= 0 and y >= 0 and x + rw <= w and y + rh <= h
    return (x1, y1, max(x2 - x1, 0), max(y2 - y1, 0)), not inside


@given(padded_arrays(), rects)
def test_window_is_the_model_slice(a, rect):
    v = ti.View(a)
    clipped = v.window(*rect)
    (x, y, w, h), model_clipped = model_window(a.shape, rect)
    assert clipped == model_clipped
    got = np.asarray(v)
    assert got.shape[::-1] == v.get_window()[2:]
    if w and h:
        assert v.get_window() == (x, y, w, h)
        np.testing.assert_array_equal(got, a[y : y + h, x : x + w])
        np.testing.assert_array_equal(v.array(), got)
        assert np.shares_memory(got, a)
    assert v.get_window_entire() == (0, 0, a.shape[1], a.shape[0])


@given(padded_arrays(), st.data())
def test_writes_through_the_view_reach_the_array(a, data):
    v = ti.View(a)
    y = data.draw(st.integers(0, a.shape[0] - 1))
    x = data.draw(st.integers(0, a.shape[1] - 1))
    v.window(x, y, 1, 1)
    v.array()[0, 0] = 3
    assert a[y, x] == 3


def test_window_operations_of_the_guide():
    a = np.zeros((479, 643), np.uint8)[:, :641]
    v = ti.View(a)
    assert v.window(597, 400, 100, 100) is True
    assert v.get_window() == (597, 400, 44, 79)
    v.sub_window(2, 1, 3, 2)
    assert v.get_window() == (599, 401, 3, 2)
    assert v.set_window_rect((10, 20, 30, 40)) is False
    assert v.window_root_pixels(-5, 0, 10, 10) is True
    assert v.get_window() == (0, 0, 5, 10)
    common, empty = v.gcr(v.copy())
    assert common == (0, 0, 5, 10) and empty is False


def test_read_only_views_give_read_only_arrays():
    a = np.zeros((3, 4), np.int16)
    a.flags.writeable = False
    v = ti.View(a, readonly=True)
    assert v.readonly and v.dtype == np.int16
    for arr in (v.array(), np.asarray(v)):
        assert not arr.flags.writeable
    with pytest.raises(TypeError):
        memoryview(v)[0, 0] = 1
    assert not ti.to_legacy(v).array().flags.writeable


def test_transforms_as_2x3_arrays_and_handles():
    v = ti.View(np.zeros((4, 4), np.uint16))
    np.testing.assert_array_equal(v.get_image_from_client(), [[1, 0, 0], [0, 1, 0]])
    m = np.array([[2.0, 0, 5], [0, 2, -3]])
    v.set_image_from_client(m)
    np.testing.assert_allclose(v.get_image_from_client(), m)
    np.testing.assert_allclose(v.get_client_from_image(), [[0.5, 0, -2.5], [0, 0.5, 1.5]])
    x = ti.Xform(m)
    v.set_image_from_client_xform(x)
    assert v.image_from_client_xform().shares(x)
    assert not v.client_from_image_xform().shares(x)
    assert x.map(1, 1) == (7.0, -1.0)
    np.testing.assert_allclose(x.inverse().linear(), v.get_client_from_image())
    other = ti.View(np.zeros((2, 2), np.uint16))
    other.copy_xforms(v)
    assert other.image_from_client_xform().shares(x)
    v.set_identity()
    assert other.image_from_client_xform().shares(x) and v.is_linear


@given(st.lists(st.tuples(st.floats(-1e6, 1e6), st.floats(-1e6, 1e6)), max_size=20))
def test_arrays_of_points_map_as_single_points(points):
    x = ti.Xform([[2.0, -1, 5], [0.5, 3, -3]])
    p = ti.Xform.perspective([[1, 0, 0], [0, 1, 0], [0.001, 0, 1]])
    for xf in (x, p, x.inverse()):
        got = xf.map(np.array(points, float).reshape(-1, 2))
        assert got.shape == (len(points), 2)
        for (px, py), row in zip(points, got):
            assert tuple(row) == xf.map(px, py)


def test_a_point_sent_to_infinity_fails_the_array():
    p = ti.Xform.perspective([[1, 0, 0], [0, 1, 0], [1, 0, 0]])
    with pytest.raises(ti.BadArgumentError) as caught:
        p.map([[1.0, 2.0], [0.0, 1.0]])
    assert caught.value.name == "CMATH_STATUS_SINGULAR" and str(caught.value).startswith("Xform.map: ")
    with pytest.raises(ValueError, match=r"shape \(n, 2\)"):
        p.map(np.zeros((2, 3)))
