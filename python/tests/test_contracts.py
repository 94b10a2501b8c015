"""Rules that hold across the package's calls: the int32 edges of every
integer argument, 2x3 matrices that are not symmetric going in and out in
the same order, and the read-only flag carried by every record derived
from a read-only one. NumPy is the model wherever it can compute the same."""

import numpy as np
import pytest

import typedimage as ti

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1

# Neither symmetric nor with equal off-diagonal terms, so a transposed or
# swapped read gives other numbers.
SKEW = np.array([[2.0, 3.0, 5.0], [7.0, 11.0, 13.0]])


def _map_model(matrix, x, y):
    return tuple(matrix @ np.array([x, y, 1.0]))


def test_a_matrix_goes_in_and_out_in_its_order():
    xform = ti.Xform(SKEW)
    np.testing.assert_array_equal(xform.linear(), SKEW)
    assert xform.map(1.0, 0.0) == _map_model(SKEW, 1.0, 0.0)
    assert xform.map(0.0, 1.0) == _map_model(SKEW, 0.0, 1.0)


def test_a_views_transform_goes_in_and_out_in_its_order():
    view = ti.View(np.zeros((4, 4), np.uint8))
    view.set_image_from_client(SKEW)
    np.testing.assert_array_equal(view.get_image_from_client(), SKEW)
    np.testing.assert_array_equal(view.image_from_client_xform().linear(), SKEW)
    inverse = np.linalg.inv(np.vstack([SKEW, [0.0, 0.0, 1.0]]))[:2]
    np.testing.assert_allclose(view.get_client_from_image(), inverse)


def test_points_map_as_numpy_maps_them():
    points = np.array([[1.0, 0.0], [0.0, 1.0], [-2.5, 4.0]])
    mapped = ti.Xform(SKEW).map(points)
    np.testing.assert_array_equal(mapped, points @ SKEW[:, :2].T + SKEW[:, 2])


@pytest.mark.parametrize("x", [INT32_MIN, -1, 0, INT32_MAX])
def test_int32_edges_are_accepted(x):
    record = ti.Image.create(2, 2)
    record.move_to(x, 0)
    assert record.x0 == x
    assert record.region[0] == x


@pytest.mark.parametrize("x", [INT32_MIN - 1, INT32_MAX + 1, 2**63, -(2**63) - 1])
def test_beyond_int32_is_an_overflow(x):
    record = ti.Image.create(2, 2)
    with pytest.raises(OverflowError):
        record.move_to(x, 0)
    assert record.x0 == 0


def _read_only_record():
    pixels = np.arange(12, dtype=np.uint8).reshape(3, 4)
    pixels.flags.writeable = False
    return ti.Image.make(pixels, readonly=True), pixels


# Every way to get a record from a read-only one.
DERIVED = [
    ("window", lambda r: r.window(0, 0, 2, 2)),
    ("clone", lambda r: r.clone()),
    ("window of a clone", lambda r: r.clone().window(1, 1, 2, 2)),
]


@pytest.mark.parametrize("case,derive", DERIVED, ids=[c[0] for c in DERIVED])
def test_records_of_a_read_only_record_are_read_only(case, derive):
    record, pixels = _read_only_record()
    derived = derive(record)
    assert derived.readonly
    with pytest.raises(ValueError):
        derived.set(0)
    with pytest.raises(ValueError):
        ti.Image.create(4, 3).copy(derived)
    np.testing.assert_array_equal(pixels, np.arange(12).reshape(3, 4))


@pytest.mark.parametrize("case,derive", DERIVED, ids=[c[0] for c in DERIVED])
def test_records_of_a_writable_record_are_writable(case, derive):
    pixels = np.zeros((3, 4), np.uint8)
    derived = derive(ti.Image.make(pixels))
    assert not derived.readonly
    derived.set(7)
    assert pixels[1, 1] == 7


def test_a_copy_of_a_read_only_record_is_its_own_and_writable():
    record, pixels = _read_only_record()
    copy = record.copy()
    assert not copy.readonly
    copy.set(1)
    np.testing.assert_array_equal(pixels, np.arange(12).reshape(3, 4))


def test_copy_into_a_read_only_record_is_refused():
    record, pixels = _read_only_record()
    source = ti.Image.create(4, 3)
    source.set(200)
    with pytest.raises(ValueError, match="read-only"):
        source.copy(record)
    np.testing.assert_array_equal(pixels, np.arange(12).reshape(3, 4))


def test_a_copy_of_a_read_only_view_is_read_only():
    pixels = np.zeros((3, 4), np.uint8)
    view = ti.View(pixels, readonly=True)
    for copy in (view.copy(), view.copy(readonly=False)):
        assert copy.readonly
        assert not np.asarray(copy).flags.writeable
        with pytest.raises(ValueError):
            np.asarray(copy)[0, 0] = 1
    assert not ti.View(pixels).copy().readonly
    assert ti.View(pixels).copy(readonly=True).readonly


@pytest.mark.parametrize("make", [ti.View, ti.Image.make], ids=["View", "Image.make"])
def test_rows_in_reverse_are_refused(make):
    pixels = np.zeros((4, 5), np.uint8)
    with pytest.raises(ValueError, match="row stride"):
        make(pixels[::-1])


def _tag(vector, index):
    return int(np.asarray(vector[index])[0, 0])


@pytest.mark.parametrize("index", [-100, -4, -3, -1, 0, 2, 3, 100])
def test_insert_puts_the_item_where_list_insert_does(index):
    arrays = [np.full((1, 1), t, np.uint8) for t in (10, 20, 30)]
    vector = ti.ViewVector8([ti.View(a) for a in arrays])
    model = [10, 20, 30]
    vector.insert(index, ti.View(np.full((1, 1), 99, np.uint8)))
    model.insert(index, 99)
    assert [_tag(vector, i) for i in range(len(vector))] == model


def test_item_assignment_keeps_the_new_items_pixels_alive_and_lets_the_old_go():
    import gc
    import weakref

    old, new = np.full((2, 2), 1, np.uint8), np.full((2, 2), 2, np.uint8)
    old_ref, new_ref = weakref.ref(old), weakref.ref(new)
    vector = ti.ViewVector8([ti.View(old)])
    vector[0] = ti.View(new)
    del old, new
    gc.collect()
    assert old_ref() is None
    assert new_ref() is not None
    assert _tag(vector, 0) == 2
