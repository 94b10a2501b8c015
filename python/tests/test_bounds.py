"""What no Python caller can reach: views without pixels raise instead of
giving a buffer, window records bridged from legacy records show only the
record's region whatever window they are given, and empty regions give
empty arrays and empty copies."""

import numpy as np
import pytest
from hypothesis import given, strategies as st

import typedimage as ti


def _unbound_after_resize():
    s = ti.ViewVector8Shareable()
    s.resize(1)
    return s[0]


def _unbound_plain():
    v = ti.ViewVector16Shareable()
    v.resize(2)
    return ti.ViewVector16(list(v))[1]


@pytest.mark.parametrize("make", [_unbound_after_resize, _unbound_plain], ids=["shareable", "plain"])
@pytest.mark.parametrize("take", [np.asarray, memoryview, lambda v: v.array(), np.array],
                         ids=["asarray", "memoryview", "array", "np.array"])
def test_a_view_without_pixels_raises(make, take):
    with pytest.raises(ti.BadArgumentError) as caught:
        take(make())
    assert caught.value.name == "CIMG_STATUS_UNBOUND" and str(caught.value).startswith("View.array: ")


def _span(a):
    """[first byte, end) of the bytes an array's elements occupy."""
    lo = a.__array_interface__["data"][0]
    return lo, lo + (a.shape[0] - 1) * a.strides[0] + a.shape[1] * a.itemsize


@given(size=st.tuples(st.integers(1, 12), st.integers(1, 12), st.integers(0, 5)),
       region=st.tuples(st.integers(0, 11), st.integers(0, 11), st.integers(0, 12), st.integers(0, 12)),
       window=st.tuples(st.integers(-20, 30), st.integers(-20, 30), st.integers(0, 40), st.integers(0, 40)))
def test_a_window_record_of_a_legacy_record_stays_in_its_region(size, region, window):
    height, width, pad = size
    a = np.arange(height * (width + pad), dtype=np.uint16).reshape(height, width + pad)[:, :width]
    record = ti.USImage.make(a).window(*region)
    rx, ry, rw, rh = record.region
    if rw <= 0 or rh <= 0:
        return
    wr = ti.window_from_legacy(record)
    wr.window(*window)
    x, y, w, h = wr.get_window()
    assert rx <= x and x + w <= rx + rw and ry <= y and y + h <= ry + rh
    got = wr.array()
    np.testing.assert_array_equal(got, a[y:y + h, x:x + w])
    if got.size:
        lo, hi = _span(got)
        base_lo, base_hi = _span(a)
        assert base_lo <= lo and hi <= base_hi


def test_the_reported_window_past_the_buffer_is_clipped():
    a = np.zeros((4, 10), np.uint8)
    wr = ti.window_from_legacy(ti.Image.make(a).window(6, 1, 3, 3))
    assert wr.window(6, 1, 10, 3) is True and wr.get_window() == (6, 1, 3, 3)
    assert wr.root_size == (3, 3) and wr.pitch_pixels == 10
    wr.array()[:] = 5
    assert a.sum() == 5 * 9 and (a[1:4, 6:9] == 5).all()


RECORDS = [ti.Image, ti.SImage, ti.LImage, ti.USImage, ti.ULImage, ti.FImage, ti.BImage]


@pytest.mark.parametrize("cls", RECORDS, ids=[c.__name__ for c in RECORDS])
@pytest.mark.parametrize("region", [(20, 20, 5, 5), (0, 0, 0, 3), (-9, 2, 3, 1)])
def test_empty_regions_give_empty_arrays_and_copies(cls, region):
    r = cls.create(10, 6).window(*region)
    assert r.width <= 0 or r.height <= 0
    shows = [r.packed(), r.to_bool_array()] if cls is ti.BImage else [r.array()]
    for a in shows:
        assert a.shape == (max(r.height, 0), max(r.width, 0)) and a.size == 0
    c = r.copy()
    assert type(c) is cls and c.region == (r.x0, r.y0, max(r.width, 0), max(r.height, 0))


def test_an_empty_view_window_gives_an_empty_array():
    v = ti.View(np.zeros((3, 4), np.int16))
    v.window(10, 10, 5, 5)
    assert np.asarray(v).shape == (0, 0) and v.array().dtype == np.int16
