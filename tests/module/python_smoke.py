"""The smoke test of an installed typedimage package (module.install and module.packages).

Imports the package from where the check put it (the first PYTHONPATH entry,
which the check passes as the first argument), wraps an array as a view and
a legacy record and checks that both work on the array's own memory.
"""

import pathlib
import sys

import numpy as np

import typedimage as ti

where = pathlib.Path(sys.argv[1]).resolve()
found = pathlib.Path(ti.__file__).resolve()
if where not in found.parents:
    sys.exit(f"typedimage was imported from {found}, not from {where}")

pixels = np.arange(5 * 7, dtype=np.uint8).reshape(5, 7)
view = ti.View(pixels)
assert view.window(4, 3, 10, 10), "a window that sticks out is clipped"
assert np.asarray(view).shape == (2, 3) and np.asarray(view)[0, 0] == pixels[3, 4]

record = ti.Image.make(pixels[1:, 2:])
record.set(200)
assert (pixels[1:, 2:] == 200).all() and (pixels[0] != 200).all() and (pixels[:, :2] != 200).all()

try:
    ti.View(np.zeros((2, 2), dtype=np.float16))
except (TypeError, ValueError):
    pass
else:
    sys.exit("a view of float16 pixels was made")
print(f"typedimage from {found}: views and records work")
