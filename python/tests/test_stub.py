"""The stub file says what the module has: every public name of the
module and every public member of its classes is declared in
typedimage/__init__.pyi, and the stub declares nothing the module lacks."""

import ast
import os

import pytest

import typedimage as ti

STUB = os.path.join(os.path.dirname(ti.__file__), "__init__.pyi")


def _declared():
    """{name: set of member names} of the stub, classes flattened over their
    stub-only bases (_Record, _ByteRecord); module-level names under ''."""
    tree = ast.parse(open(STUB).read())
    classes, bases, top = {}, {}, set()
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            classes[node.name] = {n.name for n in node.body if isinstance(n, (ast.FunctionDef, ast.AsyncFunctionDef))}
            bases[node.name] = [b.id for b in node.bases if isinstance(b, ast.Name)]
            top.add(node.name)
        elif isinstance(node, ast.FunctionDef):
            top.add(node.name)
        elif isinstance(node, ast.AnnAssign):  # constants; plain assignments are type aliases
            top.add(node.target.id)

    def members(name):
        own = set(classes.get(name, ()))
        for base in bases.get(name, ()):
            own |= members(base)
        return own

    return {name: members(name) for name in classes}, top


def _public(obj):
    return {n for n in dir(obj) if not n.startswith("_")}


def test_module_names_are_declared():
    classes, top = _declared()
    assert {n for n in top if not n.startswith("_")} == set(ti.__all__) == _public(ti._core) - {"_core"}


@pytest.mark.parametrize("name", [n for n in ti.__all__ if isinstance(getattr(ti, n), type)
                                  and not issubclass(getattr(ti, n), BaseException)])
def test_class_members_are_declared(name):
    classes, _ = _declared()
    assert _public(getattr(ti, name)) == {n for n in classes[name] if not n.startswith("_")}


def _undocumented():
    """Public functions, classes and members whose docstring says no more
    than their signature."""
    missing = []

    def said(obj):
        doc = (getattr(obj, "__doc__", None) or "").strip()
        # pybind11 docstrings start with the signature(s): "name(...) -> ...".
        lines = [ln for ln in doc.splitlines() if ln.strip() and not ln.lstrip().startswith(("Overloaded", "1.", "2."))]
        return any("(" not in ln.split(" ")[0] for ln in lines)

    for name in ti.__all__:
        obj = getattr(ti, name)
        if isinstance(obj, int):
            continue
        if not said(obj):
            missing.append(name)
        if isinstance(obj, type) and not issubclass(obj, BaseException):
            for member in _public(obj):
                attr = getattr(obj, member)
                if not said(attr):
                    missing.append(name + "." + member)
    return missing


def test_everything_has_a_docstring():
    assert _undocumented() == []
