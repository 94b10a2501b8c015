"""`pip install` of the source tree into a fresh virtual environment, offline.

Makes WORK/venv (with the system's site packages, where NumPy is), runs
`python -m pip install --no-build-isolation --no-index SOURCE` in it with the
build under WORK/build (kept between runs, so a second run only rebuilds what
changed) and no pip cache, and then, in a fresh interpreter without
PYTHONPATH or LD_LIBRARY_PATH, imports the package from the environment:
its __version__ and the distribution's version are VERSION, the module's
library is loaded from the package's own directory, and a view and a legacy
record work on an array's pixels. The source tree gains no file.

usage: pip_install.py SOURCE WORK VERSION
"""

import os
import pathlib
import shutil
import subprocess
import sys
import textwrap

source, work, version = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve(), sys.argv[3]


def entries():
    """What setuptools or pip could leave in the source tree: the files of
    its top, python/ and the package directory, and build/'s setuptools
    directories."""
    found = set()
    for folder in (source, source / "python", source / "python" / "typedimage"):
        found |= {str(p) for p in folder.iterdir()}
    for pattern in ("lib*", "temp*", "bdist*", "pip"):
        found |= {str(p) for p in (source / "build").glob(pattern)}
    return found


before = entries()
venv = work / "venv"
shutil.rmtree(venv, ignore_errors=True)
subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)], check=True)
python = venv / "bin" / "python"

env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "LD_LIBRARY_PATH", "LD_PRELOAD")}
env.update(TYPEDIMAGE_PIP_BUILD_DIR=str(work / "build"), PIP_NO_CACHE_DIR="1", PIP_DISABLE_PIP_VERSION_CHECK="1")
subprocess.run([str(python), "-m", "pip", "install", "--no-build-isolation", "--no-index", "-q", str(source)],
               check=True, env=env, cwd=work)

littered = sorted(entries() - before)
if littered:
    sys.exit(f"pip install left files in the source tree: {littered}")

check = textwrap.dedent(f"""
    import importlib.metadata, pathlib, sys
    import numpy as np
    import typedimage as ti

    package = pathlib.Path(ti.__file__).resolve().parent
    venv = pathlib.Path({str(venv)!r}).resolve()
    assert venv in package.parents, f"typedimage imported from {{package}}, not from the environment"
    assert ti.__version__ == {version!r} == importlib.metadata.version("typedimage"), (
        ti.__version__, importlib.metadata.version("typedimage"))
    loaded = {{pathlib.Path(line.split()[-1]).resolve() for line in open("/proc/self/maps")
              if line.rstrip().endswith(("libtypedimage.so.1", "libcsys.so.1"))}}
    assert loaded == {{package / "libtypedimage.so.1", package / "libcsys.so.1"}}, loaded

    pixels = np.arange(6 * 9, dtype=np.uint16).reshape(6, 9)
    view = ti.View(pixels)
    assert view.window(5, 2, 10, 10) and view.get_window() == (5, 2, 4, 4)
    ti.to_legacy(view).set_outside_reg((6, 3, 2, 2), 9999)
    expected = np.arange(6 * 9, dtype=np.uint16).reshape(6, 9)
    expected[2:, 5:] = 9999
    expected[3:5, 6:8] = pixels[3:5, 6:8]
    assert (pixels == expected).all(), pixels
    print(f"typedimage {{ti.__version__}} from {{package}}")
""")
subprocess.run([str(python), "-c", check], check=True, env=env, cwd=work)
