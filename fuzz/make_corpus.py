#!/usr/bin/env python3
# Writes the checked-in seed corpus of the fuzz targets: per target a
# handful of small inputs (bytes that decode to int32 extremes, zeros,
# alternating patterns and a few fixed pseudo-random ones) and the inputs
# kept as regression seeds. Deterministic: rerunning writes the same files.
import os
import random
import sys

TARGETS = [
    "view_window",
    "view_subwindow_gcr",
    "window_record",
    "legacy_place",
    "legacy_outside",
    "legacy_copy",
    "binary_pixels",
    "binary_copy",
    "typed_vectors",
]

# Inputs that once showed a difference; kept so that every run replays them.
REGRESSIONS = {
    # csImageSetOutsideReg of region (-12, INT32_MIN, 8, 1) outside
    # (-2, 2, 9, 0): the strips' int32 extents overflow and no pixel is set.
    "legacy_outside": {
        "regression-strips-beyond-int32":
            "19193c3c403c3c3c000000073c3cc59f1b763c3c403c3c3c3cc59f1bc33f767676413c3c3c3c3c3c763c3c403c3c3c3c"
            "3c3c3c3c763c3c403c3c3c3c",
    },
    # csUSImageSet over rows of at least 32 bytes that are not 32-byte
    # aligned: the row fill stored through misaligned vector types.
    "legacy_copy": {
        "regression-misaligned-fill":
            "7c00ffffffff798604ff00794f4f4f4f00797c7979797979797979797900000000070000000000000000000000400000"
            "00ffffffffff7979797979ffff7913797979797900000400000079797979001000637379735f6d656d6f72795f616c6c"
            "6f634361797c4f4f00797c795f616c6c6f6343616379797979797979794f4f4f4f4f4f4f4f00797c4361637979797979"
            "7979794f4f4f4f4f4f4f4f00797c4f4f00797c79001000637379735f6d656d6f72795f616c6c6f634361637979797979"
            "7979794f4f4f4f4f4f4f4f00797c4f4f00797c7c4f4f00797c795f616c6c6f6343616379797979797979794f4f4f4f4f"
            "4f4f4f00797c4f4f00797c79001000637379735f6d656d6f72795f616c6c6f6343616379797979797979794f4f4f4f4f"
            "4f4f4f00797c4f4f00797c",
    },
}


def patterns():
    # The decoder takes integers from the end of the input: runs of 0x00,
    # 0xFF, 0x7F and 0x80 bytes give the int32 edges and range ends.
    yield "zeros", bytes(48)
    yield "ones", b"\xff" * 48
    yield "max", (b"\xff\xff\xff\x7f" * 12)
    yield "min", (b"\x00\x00\x00\x80" * 12)
    yield "alternating", bytes([0x00, 0xFF] * 24)
    yield "ascending", bytes(range(64))
    rng = random.Random(20261222)
    for i in range(4):
        yield "random-%d" % i, bytes(rng.randrange(256) for _ in range(rng.randrange(24, 96)))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    for target in TARGETS:
        folder = os.path.join(root, target)
        os.makedirs(folder, exist_ok=True)
        seeds = dict(patterns())
        for name, hexdata in REGRESSIONS.get(target, {}).items():
            seeds[name] = bytes.fromhex(hexdata)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
