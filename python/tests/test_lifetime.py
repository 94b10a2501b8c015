"""Lifetimes across the Python objects: views and records outliving the
arrays they wrap, arrays outliving the views and records they came from,
and after the last of them the stand-ins' live blocks and shared objects
back at their start and the wrapped array freed."""

import gc
import weakref

import numpy as np
import pytest

import typedimage as ti


def _view_of(a):
    return ti.View(a)


def _window_array(a):
    v = ti.View(a)
    v.window(1, 1, 2, 2)
    return v.array()


def _buffer(a):
    return np.asarray(ti.View(a))


def _record(a):
    return ti.Image.make(a)


def _record_window(a):
    return ti.Image.make(a).window(1, 0, 2, 2)


def _record_array(a):
    return ti.Image.make(a).clone().array()


def _bridged(a):
    v = ti.View(a)
    v.window(1, 1, 2, 2)
    return ti.to_legacy(v)


def _bridged_window(a):
    return ti.window_from_legacy(ti.to_legacy(ti.View(a)))


def _window_record_array(a):
    return ti.View(a).window_record()[0].array()


def _packed(a):
    return ti.BImage.make(a, 8).packed()


def _vector_element(a):
    return ti.ViewVector8([ti.View(a)])[0]


def _vector(a):
    return ti.ViewVector8Const([ti.View(a)])


def _window_vector_element(a):
    return ti.WindowVector8Const([ti.View(a).window_record()[0]])[0]


def _shareable_vector(a):
    return ti.WindowVector8ConstShareable([ti.View(a).window_record()[0]])


def _shareable_element(a):
    return ti.ViewVector8Shareable.from_vector(ti.ViewVector8([ti.View(a)]))[0]


def _vector_of_vectors(a):
    return ti.ViewVector8ConstVector([ti.ViewVector8Const([ti.View(a)])])


def _vector_of_vectors_element(a):
    return ti.ViewVector8ConstVectorShareable([ti.ViewVector8Const([ti.View(a)])]).copy()[0]


# Each case makes, from a 4x4 uint8 array, an object that must keep working
# after the array and every intermediate object are gone.
CASES = [_view_of, _window_array, _buffer, _record, _record_window, _record_array, _bridged, _bridged_window,
         _window_record_array, _packed, _vector_element, _vector,
         _window_vector_element, _shareable_vector, _shareable_element, _vector_of_vectors,
         _vector_of_vectors_element]


def _pixels(obj):
    """What the object shows of the array, read after the array is dropped."""
    while hasattr(obj, "append"):  # a typed vector: its first element
        obj = obj[0]
    if isinstance(obj, (ti.View, ti.Image, ti.WindowRecord)):
        return np.asarray(obj.array())
    return np.asarray(obj)


@pytest.mark.parametrize("make", CASES, ids=[c.__name__ for c in CASES])
def test_objects_outlive_what_they_came_from(live, make):
    start = live.counts()
    a = np.arange(16, dtype=np.uint8).reshape(4, 4)
    expected = _pixels(make(a.copy())).copy()
    gone = weakref.ref(a)
    obj = make(a)
    del a
    gc.collect()
    assert gone() is not None  # kept alive by obj
    np.testing.assert_array_equal(_pixels(obj), expected)
    del obj
    assert gone() is None
    assert live.counts() == start


def test_views_of_one_array_share_it(live):
    start = live.counts()
    a = np.zeros((3, 3), np.int32)
    views = [ti.View(a) for _ in range(3)]
    views[0].copy().array()[0, 0] = 7
    assert all(v.array()[0, 0] == 7 for v in views)
    assert live.counts() != start
    del views
    assert live.counts() == start


def test_transform_handles_outlive_their_view(live):
    start = live.counts()
    v = ti.View(np.zeros((2, 2), np.uint8))
    v.set_image_from_client([[2, 0, 1], [0, 2, 1]])
    x = v.image_from_client_xform()
    del v
    np.testing.assert_array_equal(x.linear(), [[2, 0, 1], [0, 2, 1]])
    del x
    assert live.counts() == start
