"""The typed vectors, plain and shareable, of every element type (views,
window records, vectors of views) against a Python list of the same
items: the sequence operations, what the shareable families add (resize,
type name, interface query, copies), a failing append, and the flavour a
vector of writable views takes."""

import numpy as np
import pytest

import typedimage as ti

# The C element type of each Python family name, without "Shareable".
C_NAMES = {"ViewVector": "cimg_image", "WindowVector": "cimg_window"}


def _c_name(cls):
    base = cls.__name__.removesuffix("Shareable")
    if base == "ViewVector8ConstVector":
        return "vector_cimg_image8Const"
    prefix = "ViewVector" if base.startswith("ViewVector") else "WindowVector"
    return C_NAMES[prefix] + base[len(prefix):]


def _view_at(a, k):
    v = ti.View(a)
    v.window(k, k, 2, 3)
    return v


def _window_record_at(a, k):
    return ti.View(a).window_record((k, k, 2, 3))[0]


def _views_at(a, k):
    return ti.ViewVector8Const([_view_at(a, k + j) for j in range(1 + k % 2)])


def _key(item):
    """What an item shows of its elements: the window, or the windows."""
    if isinstance(item, ti.ViewVector8Const):
        return tuple(x.get_window() for x in item)
    return item.get_window()


def _pixels(item):
    return item[0].array() if isinstance(item, ti.ViewVector8Const) else item.array()


FAMILIES = sorted(n for n in ti.__all__ if "Vector" in n)


def _family(name):
    """(class, item maker, dtype, element size, shareable) of a family."""
    cls = getattr(ti, name)
    c = _c_name(cls)
    bits = "".join(ch for ch in c if ch.isdigit())
    dtype = {"8": np.uint8, "16": np.uint16, "32": np.uint32}[bits]
    if c.startswith("vector_"):
        return cls, _views_at, dtype, 56, name.endswith("Shareable")
    if c.startswith("cimg_image"):
        return cls, _view_at, dtype, 64, name.endswith("Shareable")
    return cls, _window_record_at, dtype, 56, name.endswith("Shareable")


# Steps done to a vector and to a list alike; the plain families only for
# the last ones.
STEPS = [
    ("append", lambda s, v: s.append(v[2]), False),
    ("set", lambda s, v: s.__setitem__(1, v[3]), False),
    ("set negative", lambda s, v: s.__setitem__(-1, v[0]), False),
    ("insert", lambda s, v: s.insert(1, v[3]), True),
    ("insert past the end", lambda s, v: s.insert(99, v[0]), True),
    ("insert negative", lambda s, v: s.insert(-1, v[1]), True),
    ("del", lambda s, v: s.__delitem__(0), True),
    ("del negative", lambda s, v: s.__delitem__(-1), True),
    ("set after del", lambda s, v: s.__setitem__(1, v[3]), False),
]


@pytest.mark.parametrize("name", FAMILIES)
def test_vectors_follow_a_list(name):
    cls, item, dtype, _, shareable = _family(name)
    a = np.arange(64, dtype=dtype).reshape(8, 8)
    items = [item(a, k) for k in range(4)]
    vec, model = cls(items[:2]), list(items[:2])
    for _, step, plain_only in STEPS:
        if plain_only and shareable:
            assert not hasattr(vec, "insert")
            continue
        step(vec, items)
        step(model, items)
        assert [_key(x) for x in vec] == [_key(x) for x in model]
        assert [_key(x) for x in vec[::-2]] == [_key(x) for x in model[::-2]]
    assert len(vec) == len(model) and _key(vec[-1]) == _key(model[-1])
    np.testing.assert_array_equal(_pixels(vec[0]), _pixels(model[0]))
    assert np.shares_memory(_pixels(vec[0]), a)
    with pytest.raises(IndexError):
        vec[len(model)]
    with pytest.raises(TypeError):  # no vectors of int16 elements
        vec.append(item(np.zeros((4, 4), np.int16), 0))
    vec.clear()
    assert len(vec) == 0 and list(vec) == []


SHAREABLE = [n for n in FAMILIES if n.endswith("Shareable")]


@pytest.mark.parametrize("name", SHAREABLE)
def test_shareable_vectors(name):
    cls, item, dtype, element_size, _ = _family(name)
    plain_cls = getattr(ti, name.removesuffix("Shareable"))
    a = np.arange(64, dtype=dtype).reshape(8, 8)
    items = [item(a, k) for k in range(1, 4)]
    own = "cstd_vector_" + _c_name(cls) + "Shareable"
    assert cls.typename() == own
    vec = cls.from_vector(plain_cls(items))
    assert [_key(x) for x in vec] == [_key(x) for x in items]
    assert vec.element_size == element_size
    assert vec.query_interface(own) and vec.query_interface("cstd_vectorShareable")
    for other in ["", own + "X", own.upper(), own.replace("Shareable", "shareable"),
                  "cstd_vector_" + ("cimg_window8" if "image" in own else "cimg_image8") + "Shareable"]:
        assert not vec.query_interface(other), other
    copy = vec.copy()
    copy.append(items[0])
    assert len(copy) == len(vec) + 1 and _key(copy[0]) == _key(vec[0])
    vec.resize(5)
    empty = vec[4]
    assert len(vec) == 5 and _key(empty) in ((0, 0, 0, 0), ())
    vec.resize(1)
    assert [_key(x) for x in vec] == [_key(items[0])]
    vec.reserve(10)
    assert vec.capacity >= 10 and len(vec) == 1


@pytest.mark.parametrize("name", ["ViewVector8Shareable", "ViewVector8ConstVector", "WindowVector16Shareable"])
def test_a_failing_append_leaves_the_vector(fail_call, name):
    cls, item, dtype, _, shareable = _family(name)
    a = np.arange(64, dtype=dtype).reshape(8, 8)
    vec = cls([item(a, 1)])
    fail_call("cstd_vectorShareable_pushBack" if shareable else "cstd_vector__pushBack", -1001)
    with pytest.raises(ti.NoMemoryError):
        vec.append(item(a, 2))
    assert len(vec) == 1 and _key(vec[0]) == _key(item(a, 1))
    vec.append(item(a, 2))
    assert [_key(x) for x in vec] == [_key(item(a, 1)), _key(item(a, 2))]


def test_vectors_of_writable_views_take_writable_views_only():
    ro = ti.View(np.zeros((2, 2), np.uint8), readonly=True)
    ti.ViewVector8Const([ro])
    with pytest.raises(TypeError):
        ti.ViewVector8([ro])
