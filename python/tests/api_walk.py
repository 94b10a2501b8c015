"""Walks the package's public API as the stub declares it: every class,
member and function, called with generated arguments (int32 and int64 edges,
wrong types, None, empty, one-pixel, non-contiguous and read-only arrays)
on objects in every lifetime state (unbound, emptied, source deleted, a
vector's element after resize or clear). Every call must return or raise a
Python exception; a call that ends the process ends this script with it.

Run as a program (the tests run it as a child, also under -X dev):
python3 api_walk.py [calls per member]. It prints the members it called and
exits 1 when the stub declares a name it could not reach."""

import ast
import gc
import os
import random
import sys

import numpy as np

import typedimage as ti

STUB = os.path.join(os.path.dirname(ti.__file__), "__init__.pyi")


def stub_members():
    """{class name: {member: number of parameters after self/cls}} over the
    stub's classes (flattened over the stub-only bases) and {function:
    number of parameters} of the module level."""
    tree = ast.parse(open(STUB).read())
    own, bases, functions = {}, {}, {}

    def count(node):
        args = node.args.args
        skip = 0 if any(isinstance(d, ast.Name) and d.id == "staticmethod" for d in node.decorator_list) else 1
        return len(args) - skip

    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            members = {}
            for n in node.body:
                if isinstance(n, ast.FunctionDef):
                    setter = any(isinstance(d, ast.Attribute) and d.attr == "setter" for d in n.decorator_list)
                    prop = any(isinstance(d, ast.Name) and d.id == "property" for d in n.decorator_list)
                    key = n.name + ("=" if setter else "")
                    members[key] = -1 if prop else max(members.get(key, 0), count(n))
            own[node.name] = members
            bases[node.name] = [(b.value if isinstance(b, ast.Subscript) else b) for b in node.bases]
            bases[node.name] = [b.id for b in bases[node.name] if isinstance(b, ast.Name)]
        elif isinstance(node, ast.FunctionDef):
            functions[node.name] = max(functions.get(node.name, 0), count(node) + 1)

    def flat(name):
        members = {}
        for base in bases.get(name, ()):
            members.update(flat(base))
        members.update(own.get(name, {}))
        return members

    classes = {name: flat(name) for name in own if not name.startswith("_")}
    return classes, functions


INTS = [0, 1, 2, -1, 7, 8, 2**31 - 1, -(2**31), 2**31, -(2**31) - 1, 2**63 - 1, -(2**63), 2**64]
WRONG = [None, "x", 1.5, float("nan"), float("inf"), True, object(), [], (1, 2, 3, 4), (0, 0, -1, 1),
         (2**31 - 1, 2**31 - 1, 2**31 - 1, 2**31 - 1), (-(2**31), 0, 2**31 - 1, 1), (0, 0, 2**40, 1)]


def arrays():
    out = []
    for dtype in (np.uint8, np.uint16, np.int16, np.uint32, np.int32, np.float32, np.float64, np.bool_):
        out += [np.zeros((0, 0), dtype), np.zeros((1, 1), dtype), np.zeros((0, 3), dtype), np.ones((3, 5), dtype)]
    base = np.arange(60, dtype=np.uint8).reshape(6, 10)
    ro = np.zeros((2, 3), np.uint8)
    ro.flags.writeable = False
    out += [base[::2, ::3], base[:, 2:7], base[::-1], base.T, ro, np.zeros(4, np.uint8), np.zeros((2, 2, 2), np.uint8),
            np.eye(2, 3), np.eye(3), np.zeros((2, 3), ">u2"), np.array([[1, 2, 0], [2, 4, 0]], float),
            np.full((2, 3), np.nan), np.frombuffer(bytes(33), np.uint16, 16, offset=1).reshape(4, 4)]
    return out


def views():
    a = np.zeros((4, 6), np.uint8)
    out = [ti.View(a), ti.View(a, readonly=True), ti.View(np.zeros((0, 0), np.uint8)),
           ti.View(np.zeros((1, 1), np.uint16)), ti.View(np.zeros((3, 3), np.int16)),
           ti.View(np.zeros((2, 2), np.uint32)), ti.View(np.zeros((2, 2), np.int32)),
           ti.View(np.zeros((2, 2), np.float64))]
    gone = np.ones((5, 5), np.uint8)
    out.append(ti.View(gone))  # source deleted: the view keeps it
    del gone
    for cls in (ti.ViewVector8Shareable, ti.ViewVector16ConstShareable, ti.ViewVector32Shareable):
        v = cls()
        v.resize(2)
        out.append(v[1])  # unbound element after resize
    plain = ti.ViewVector8([ti.View(a)])
    element = plain[0]
    plain.clear()
    out.append(element)  # read back before clear
    moved = ti.View(np.zeros((3, 3), np.uint8))
    moved.window(10, 10, 5, 5)  # an empty window
    out.append(moved)
    return out


def windows(vs):
    out = []
    for v in vs:
        try:
            out.append(v.window_record()[0])
        except Exception:
            pass
    a = np.zeros((4, 10), np.uint8)
    out.append(ti.window_from_legacy(ti.Image.make(a).window(6, 1, 3, 3)))
    out.append(ti.window_from_legacy(ti.Image.create(3, 2).window(9, 9, 2, 2)))
    for cls in (ti.WindowVector8Shareable, ti.WindowVector32ConstShareable):
        s = cls()
        s.resize(1)
        out.append(s[0])
    return out


def records(vs):
    out = []
    for cls in (ti.Image, ti.SImage, ti.LImage, ti.USImage, ti.ULImage, ti.FImage, ti.BImage):
        made = [cls.create(3, 2), cls.create(0, 0), cls.create(10, 6).window(20, 20, 5, 5), cls.create(1, 1).clone()]
        for record in made:  # a new record's pixels are not initialised; records are arrays to the calls too
            record.set(0)
        out += made
    out += [ti.Image.make(np.zeros((3, 4), np.uint8)), ti.FImage.make(np.zeros((2, 2), np.float32)),
            ti.BImage.make(np.zeros((2, 3), np.uint8), 17, 3), ti.BImage.from_bool_array(np.eye(5) > 0)]
    for v in vs:
        try:
            out.append(ti.to_legacy(v))
        except Exception:
            pass
    return out


def vectors():
    out = []
    a = np.zeros((3, 3), np.uint8)
    for name in ti.__all__:
        cls = getattr(ti, name)
        if isinstance(cls, type) and "Vector" in name:
            out.append(cls())
            try:
                full = cls()
                if name.startswith("View") and "ConstVector" not in name:
                    dtype = {"8": np.uint8, "16": np.uint16, "32": np.uint32}[name[10:12].rstrip("CS")]
                    full.append(ti.View(np.zeros((2, 2), dtype)))
                elif name.startswith("Window"):
                    dtype = {"8": np.uint8, "16": np.uint16, "32": np.uint32}[name[12:14].rstrip("CS")]
                    full.append(ti.View(np.zeros((2, 2), dtype)).window_record()[0])
                else:
                    full.append(ti.ViewVector8Const([ti.View(a)]))
                out.append(full)
                cleared = cls(full)
                cleared.clear()
                out.append(cleared)
            except Exception:
                pass
    return out


def main():
    per_member = int(sys.argv[1]) if len(sys.argv) > 1 else 8
    rng = random.Random(int(os.environ.get("TI_WALK_SEED", "2027")))
    classes, functions = stub_members()
    vs = views()
    objects = vs + windows(vs) + records(vs) + vectors()
    objects += [ti.Xform(), ti.Xform(np.eye(2, 3)), ti.Xform.perspective(np.eye(3))]
    pool = INTS + WRONG + arrays() + objects + [int, ti.Image]
    reached = set()

    trace = os.environ.get("TI_WALK_TRACE")

    def attempt(f, *args):
        if trace:
            print(getattr(f, "__qualname__", f), [type(a).__name__ for a in args], args, flush=True)
        try:
            f(*args)
        except Exception:
            pass

    def args(n):
        return [rng.choice(pool) for _ in range(n)]

    for name, members in sorted(classes.items()):
        cls = getattr(ti, name, None)
        if cls is None or issubclass(cls, BaseException):
            if cls is not None:
                attempt(cls, "message")
                reached.add(name)
            continue
        instances = [o for o in objects if type(o) is cls]
        reached.add(name)
        for member, n in sorted(members.items()):
            for _ in range(per_member):
                if member == "__init__":
                    attempt(cls, *args(rng.randint(0, n)))
                elif member == "__buffer__":
                    for o in instances:
                        attempt(memoryview, o)
                        attempt(np.asarray, o)
                elif member.endswith("="):
                    for o in instances:
                        attempt(setattr, o, member[:-1], rng.choice(pool))
                elif n < 0:
                    for o in instances:
                        attempt(getattr, o, member)
                elif isinstance(cls.__dict__.get(member), (staticmethod, classmethod)) or not instances:
                    attempt(getattr(cls, member), *args(rng.randint(0, n)))
                else:
                    o = rng.choice(instances)
                    attempt(lambda: getattr(o, member)(*args(rng.randint(0, n))))
            reached.add(name + "." + member.rstrip("="))
    for name, n in sorted(functions.items()):
        for _ in range(per_member * 4):
            attempt(getattr(ti, name), *args(rng.randint(0, n)))
        reached.add(name)
    # Every object once more after its sources went and the collector ran.
    del vs
    gc.collect()
    for o in objects:
        for member in ("array", "get_window", "packed", "to_bool_array", "copy", "__len__", "linear"):
            if hasattr(o, member):
                attempt(getattr(o, member))
        attempt(np.asarray, o)
    declared = set(classes) | set(functions)
    missing = sorted(d for d in declared if d not in reached)
    print(len(reached), "names called;", "unreached:", missing)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
