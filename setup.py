"""The build of the Python package typedimage for pip (see pyproject.toml).

build_ext configures the project's CMake with only what the package needs
(the module, the stand-ins and the extension; no tests, benchmarks or
examples), builds the extension and installs the components runtime and
python into a staging prefix whose library directory is the package
directory itself. The shared libraries there carry the run path $ORIGIN, and
so does the extension, so the installed package loads them from its own
directory without LD_LIBRARY_PATH. The version is the CMake project's: the
build writes it into typedimage/_version.py, and the distribution's metadata
reads it from the same project() line.

Everything is built under TYPEDIMAGE_PIP_BUILD_DIR, else under build/pip in
the checkout (ignored like the presets' build trees); CMake's build there
is kept, so a second install only rebuilds what changed.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent
BUILD = pathlib.Path(os.environ.get("TYPEDIMAGE_PIP_BUILD_DIR") or ROOT / "build" / "pip").resolve()
SOURCES = ROOT / "python" / "typedimage"


def project_version():
    found = re.search(r"^project\(typedimage\s+VERSION\s+([0-9.]+)", (ROOT / "CMakeLists.txt").read_text(), re.M)
    if not found:
        raise RuntimeError("no project(typedimage VERSION ...) line in CMakeLists.txt")
    return found.group(1)


class CMakeBuild(build_ext):
    """Builds the extension and the libraries with CMake and puts them,
    with the generated _version.py, next to the package's own files."""

    def build_extension(self, ext):
        tree, stage = BUILD / "cmake", BUILD / "stage"
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(tree),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython3_EXECUTABLE={sys.executable}",
            "-DTYPEDIMAGE_BUILD_TESTS=OFF",
            "-DTYPEDIMAGE_BUILD_BENCHMARKS=OFF",
            "-DTYPEDIMAGE_BUILD_EXAMPLES=OFF",
            # The package directory is the library directory: <stage>/typedimage.
            "-DCMAKE_INSTALL_LIBDIR=typedimage",
            "-DTYPEDIMAGE_PYTHON_INSTALL_DIR=.",
        ]
        if not (tree / "CMakeCache.txt").exists() and "CMAKE_GENERATOR" not in os.environ and shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        build = ["cmake", "--build", str(tree), "--target", "typedimage_python"]
        if "CMAKE_BUILD_PARALLEL_LEVEL" not in os.environ:
            build += ["--parallel", str(os.cpu_count() or 1)]
        for command in (configure, build):
            subprocess.run(command, check=True)
        shutil.rmtree(stage, ignore_errors=True)
        for component in ("runtime", "python"):
            subprocess.run(["cmake", "--install", str(tree), "--component", component, "--prefix", str(stage)],
                           check=True)

        # What the build made: the extension, _version.py and each library
        # under its SONAME (the name the loader looks for; the link's target
        # is not copied a second time, wheels hold no links).
        built = stage / "typedimage"
        target = pathlib.Path(self.get_ext_fullpath(ext.name)).parent
        target.mkdir(parents=True, exist_ok=True)
        linked = {p.resolve().name for p in built.iterdir() if p.is_symlink()}
        for path in sorted(built.iterdir()):
            if path.name not in linked and not (SOURCES / path.name).exists():
                shutil.copyfile(path, target / path.name)
                shutil.copymode(path, target / path.name)
        extension = pathlib.Path(self.get_ext_fullpath(ext.name))
        if not extension.exists():
            raise RuntimeError(f"CMake built no {extension.name} for this interpreter")


setup(
    version=project_version(),
    packages=["typedimage"],
    package_dir={"": "python"},
    package_data={"typedimage": ["__init__.pyi", "py.typed"]},
    ext_modules=[Extension("typedimage._core", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": str(BUILD / "setuptools")}, "egg_info": {"egg_base": str(BUILD)}},
)
