"""Legacy records from Python: fills, copies by coordinates and outside
fills against NumPy slicing as the model (Hypothesis), records over
arrays, binary records against numpy.packbits at every start bit, and the
bridges."""

import numpy as np
import pytest
from hypothesis import example, given
from hypothesis import strategies as st

import typedimage as ti


# Each byte-addressed record class with its pixel dtype and a value to fill.
BYTE_TYPES = [
    (ti.Image, np.uint8, 200),
    (ti.SImage, np.int16, -5),
    (ti.LImage, np.int32, -70000),
    (ti.USImage, np.uint16, 65535),
    (ti.ULImage, np.uint32, 4000000000),
    (ti.FImage, np.float32, -2.75),
]
regions = st.tuples(st.integers(-6, 6), st.integers(-6, 6), st.integers(0, 9), st.integers(0, 9))
# Rectangles with negative extents too: they hold no pixel.
any_rects = st.tuples(st.integers(-6, 6), st.integers(-6, 6), st.integers(-3, 9), st.integers(-3, 9))


def clip(shape, rect):
    """rect (x, y, w, h) clipped to an array of shape at (0, 0): the slices."""
    h, w = shape
    x, y, rw, rh = rect
    x1, y1, x2, y2 = max(x, 0), max(y, 0), min(max(x + rw, 0), w), min(max(y + rh, 0), h)
    return slice(y1, max(y1, y2)), slice(x1, max(x1, x2))


def filled(dtype, h, w):
    return (np.arange(h * w).reshape(h, w) % 97).astype(dtype)


@pytest.mark.parametrize("cls,dtype,value", BYTE_TYPES)
@given(h=st.integers(1, 8), w=st.integers(1, 8), pad=st.integers(0, 3), inside=any_rects)
@example(h=3, w=3, pad=0, inside=(2, 2, -1, -1))
def test_set_and_outside_fill_are_the_model(cls, dtype, value, h, w, pad, inside):
    a = filled(dtype, h, w + pad)[:, :w]
    model = a.copy()
    r = cls.make(a)
    r.set_outside_reg(inside, value)
    keep = model[clip(a.shape, inside)].copy()
    model[...] = value
    model[clip(a.shape, inside)] = keep
    np.testing.assert_array_equal(a, model)
    r.set(value)
    assert (a == np.array(value, dtype)).all()


@pytest.mark.parametrize("cls,dtype,value", BYTE_TYPES)
@given(h=st.integers(1, 8), w=st.integers(1, 8), at=st.tuples(st.integers(-8, 8), st.integers(-8, 8)))
def test_copy_by_coordinates_is_the_model(cls, dtype, value, h, w, at):
    src = cls.make(filled(dtype, h, w))
    dst_pixels = np.full((6, 7), value, dtype)
    dst = cls.make(dst_pixels)
    dst.move_to(*at)
    assert src.copy(dst) is dst
    model = np.full((6, 7), value, dtype)
    # Pixel (x, y) of the target gets pixel (x, y) of the source.
    for y in range(6):
        for x in range(7):
            sx, sy = x + at[0], y + at[1]
            if 0 <= sx < w and 0 <= sy < h:
                model[y, x] = filled(dtype, h, w)[sy, sx]
    np.testing.assert_array_equal(dst_pixels, model)
    new = src.copy()
    assert new.region == src.region
    np.testing.assert_array_equal(new.array(), src.array())
    assert not np.shares_memory(new.array(), src.array())


@pytest.mark.parametrize("cls,dtype,value", BYTE_TYPES)
def test_records_over_arrays_and_their_windows(cls, dtype, value):
    a = filled(dtype, 5, 8)
    r = cls.make(a[:, 1:7])
    assert r.region == (0, 0, 6, 5) and r.pitch == a.strides[0]
    w = r.window(2, 1, 10, 2)
    assert w.region == (2, 1, 4, 2)
    np.testing.assert_array_equal(w.array(), a[1:3, 3:7])
    w.put(3, 2, value)
    assert a[2, 4] == np.array(value, dtype) and r.get(3, 2) == w.get(3, 2)
    assert w.zget(0, 0) == 0 and r.within(0, 0) and not w.within(0, 0)
    w.move_to(100, 50)
    np.testing.assert_array_equal(w.array(), a[1:3, 3:7])
    c = cls.create(10, 3)
    assert c.region == (0, 0, 10, 3) and c.pitch % 8 == 0
    assert c.clone().region == c.region


def test_client_data():
    r = ti.Image.create(5, 3)
    assert r.has_client_data and r.client_z_scale == 1
    r.client_coords = [[1, 0, 10], [0, 1, 20]]
    r.set_origin(100, 50)
    np.testing.assert_allclose(r.client_coords, [[1, 0, 110], [0, 1, 70]])
    assert r.compose_client_z_scale(2) == 2
    r.window(0, 0, 1, 1).client_z_scale = 3  # shared with the window
    assert r.client_z_scale == 3


@given(bit=st.integers(0, 7), w=st.integers(0, 30), h=st.integers(0, 4), seed=st.integers(0, 2**32 - 1))
def test_binary_records_against_packbits(bit, w, h, seed):
    bits = np.random.default_rng(seed).integers(0, 2, (h, w)).astype(bool)
    rows = (bit + w + 7) // 8
    packed = np.zeros((h, rows + 1), np.uint8)
    for y in range(h):
        line = np.concatenate([np.zeros(bit, bool), bits[y]])
        got = np.packbits(line, bitorder="little")
        packed[y, : len(got)] = got
    r = ti.BImage.make(packed, w, bit)
    assert r.first_bit == bit and r.region == (0, 0, w, h)
    np.testing.assert_array_equal(r.to_bool_array(), bits)
    assert np.shares_memory(r.packed(), packed) or r.packed().size == 0
    again = ti.BImage.from_bool_array(bits)
    np.testing.assert_array_equal(again.to_bool_array(), bits)
    if w:
        np.testing.assert_array_equal(again.packed(), np.packbits(bits, axis=1, bitorder="little"))
    r.set(0)
    assert not r.to_bool_array().any()
    if w and h:
        r.put(w - 1, h - 1, 1)
        assert r.get(w - 1, h - 1) == 1 and r.to_bool_array().sum() == 1


def test_bridges_share_the_pixels():
    a = filled(np.uint8, 6, 9)
    v = ti.View(a)
    v.window(2, 1, 5, 4)
    v.set_image_from_client([[1, 0, 5], [0, 1, -3]])
    r = ti.to_legacy(v)
    assert isinstance(r, ti.Image) and r.region == (2, 1, 5, 4)
    np.testing.assert_allclose(r.client_coords, [[1, 0, 5], [0, 1, -3]])
    r.set(9)
    assert (a[1:5, 2:7] == 9).all() and a[0, 0] == 0
    whole = ti.to_legacy(v, entire=True)
    assert whole.region == (0, 0, 9, 6)
    w = ti.window_from_legacy(r)
    assert w.get_window() == (2, 1, 5, 4) and w.root == (0, 0)
    np.testing.assert_array_equal(w.array(), a[1:5, 2:7])
    back = ti.to_legacy(w)
    assert back.region == (2, 1, 5, 4) and not back.has_client_data
    rec, clipped = v.window_record((0, 0, 20, 2))
    assert clipped and rec.get_window() == (0, 0, 9, 2)
    for dtype, cls in [(np.int16, ti.SImage), (np.uint16, ti.USImage), (np.uint32, ti.ULImage)]:
        record = ti.to_legacy(ti.View(np.arange(6, dtype=dtype).reshape(2, 3)))
        assert isinstance(record, cls)
        if cls is not ti.SImage:
            window = ti.window_from_legacy(record)
            assert window.dtype == dtype and window.pitch_pixels == 3
            np.testing.assert_array_equal(window.array(), record.array())


# The generic handle: each record class, a stored value and what
# csVImageCGet gives for it.
GENERIC_CASES = [
    (ti.Image, 300, 44),
    (ti.SImage, -1, -1),
    (ti.USImage, 65535, 65535),
    (ti.ULImage, -1, -1),
    (ti.LImage, -7, -7),
    (ti.FImage, 7, 7),
    (ti.BImage, 2, 1),
]


@pytest.mark.parametrize("cls,value,read", GENERIC_CASES, ids=[c[0].__name__ for c in GENERIC_CASES])
def test_the_generic_handle(cls, value, read):
    model = cls.create(3, 2)
    r = ti.create_like(model, (5, 7, 4, 2))
    assert type(r) is cls and r.region == (5, 7, 4, 2) and r.type_code == model.type_code
    r.generic_set(value)
    assert r.generic_get(8, 8) == read
    with pytest.raises(IndexError):
        r.generic_get(0, 0)
