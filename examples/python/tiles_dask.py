#!/usr/bin/env python3
"""Tiles on a Dask cluster: a large 16-bit image, block by block through typedimage.

The image is a raw file of uint16 pixels (written here with a pattern),
memory-mapped and seen as a dask.array of square blocks. Every block runs on
a worker process of a dask.distributed.LocalCluster:

1. The block arrives as an array over the mapped file (mapped copy-on-write:
   the block is writable, what is written stays in the worker's pages and
   never reaches the file). A View over it shares its pixels: no copy.
2. The legacy record over the view (to_legacy) fills the block's margin, the
   MARGIN pixels along its edges, with 0: set_outside_reg of the block less
   its margin.
3. The pixels at or above LEVEL become a binary record (BImage), whose
   packed rows (bit 0 is the leftmost pixel) are the block's result: an
   eighth of a pixel's byte each.

Block widths are multiples of 8, so the blocks' packed rows side by side are
the packed rows of the whole image. The result is checked against NumPy on
the whole file; the script fails (status 1) when they differ. It prints the
seconds the blocks took on each cluster, and apart from them the seconds of
joining their packed rows and sending them to the script's process. Without
dask and distributed it says so and exits with status 77.

    tiles_dask.py --size 16384 --workers 1 2 3 4 --repeat 3

runs the same blocks on clusters of 1, 2, 3 and 4 worker processes (one
thread each) and prints the best of three runs on each.
"""

import argparse
import logging
import os
import sys
import tempfile
import time

import numpy as np

import typedimage as ti

try:
    import dask.array as da
    from dask.distributed import Client, LocalCluster, wait
except ImportError as error:
    print(f"tiles_dask: skipped, dask.array and dask.distributed are needed ({error}; "
          "Debian: python3-dask, python3-distributed)", file=sys.stderr)
    sys.exit(77)


class MappedImage:
    """A raw file of pixels as an array-like for dask.array.from_array: each
    block read maps the file (copy-on-write) and gives a slice of the map.
    Only the file's name travels to the workers."""

    def __init__(self, path, shape, dtype):
        self.path, self.shape, self.dtype, self.ndim = path, tuple(shape), np.dtype(dtype), len(shape)

    def __getitem__(self, key):
        return np.memmap(self.path, dtype=self.dtype, mode="c", shape=self.shape)[key]

    def __dask_tokenize__(self):
        return (self.path, self.shape, self.dtype.str, os.stat(self.path).st_mtime_ns)


def tile(block, level, margin):
    """One block: a view over its pixels, the margin filled with 0 through
    the view's legacy record, then the threshold into a binary record;
    returns its packed rows."""
    view = ti.View(block)
    pixels = np.asarray(view)
    assert np.shares_memory(pixels, block), "the view copied the block"
    height, width = block.shape
    inside = (margin, margin, max(width - 2 * margin, 0), max(height - 2 * margin, 0))
    ti.to_legacy(view).set_outside_reg(inside, 0)
    return ti.BImage.from_bool_array(pixels >= level).packed()


def write_pattern(path, size, rows=1024):
    """A size x size uint16 image with bright and dark stripes and some
    texture, written a stripe of rows at a time."""
    image = np.memmap(path, dtype=np.uint16, mode="w+", shape=(size, size))
    x = np.arange(size, dtype=np.uint32)
    for y0 in range(0, size, rows):
        y = np.arange(y0, min(y0 + rows, size), dtype=np.uint32)[:, None]
        image[y0 : y0 + len(y)] = ((x * 37 + y * 11) ^ (x * y >> 3)) & 0xFFFF
    image.flush()
    del image


def inner_mask(chunks, margin):
    """Along one axis: True where a pixel is more than margin pixels from
    its block's edges."""
    keep = np.zeros(sum(chunks), dtype=bool)
    start = 0
    for length in chunks:
        keep[start + margin : start + length - margin] = True
        start += length
    return keep


def expected(path, shape, chunks, level, margin):
    """The blocks' result by NumPy alone, a stripe of block rows at a time."""
    image = np.memmap(path, dtype=np.uint16, mode="r", shape=shape)
    rows, cols = inner_mask(chunks[0], margin), inner_mask(chunks[1], margin)
    stripes, y0 = [], 0
    for height in chunks[0]:
        kept = (image[y0 : y0 + height] >= level) & rows[y0 : y0 + height, None] & cols[None, :]
        stripes.append(np.packbits(kept, axis=1, bitorder="little"))
        y0 += height
    return np.concatenate(stripes)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--size", type=int, default=16384, help="image width and height, a multiple of 8")
    parser.add_argument("--block", type=int, default=1024, help="block width and height, a multiple of 8")
    parser.add_argument("--margin", type=int, default=16, help="pixels filled with 0 along each block edge")
    parser.add_argument("--level", type=int, default=40000, help="pixels at or above it are set in the mask")
    parser.add_argument("--workers", type=int, nargs="+", default=[2], help="worker processes, one cluster each")
    parser.add_argument("--repeat", type=int, default=1, help="runs on each cluster; the best is shown")
    args = parser.parse_args()
    if args.size <= 0 or args.size % 8 or args.block <= 0 or args.block % 8:
        parser.error("--size and --block must be positive multiples of 8")
    if args.margin < 0 or not args.workers or min(args.workers) < 1 or args.repeat < 1:
        parser.error("--margin must not be negative, --workers and --repeat must be positive")

    with tempfile.TemporaryDirectory(prefix="tiles_dask.") as scratch:
        path = os.path.join(scratch, "image.u16")
        write_pattern(path, args.size)
        mapped = MappedImage(path, (args.size, args.size), np.uint16)
        image = da.from_array(mapped, chunks=args.block, asarray=True, meta=np.empty((0, 0), np.uint16))
        packed_chunks = (image.chunks[0], tuple(width // 8 for width in image.chunks[1]))
        packed = image.map_blocks(tile, args.level, args.margin, dtype=np.uint8, chunks=packed_chunks)
        want = expected(path, mapped.shape, image.chunks, args.level, args.margin)

        print(f"{args.size} x {args.size} uint16 ({args.size * args.size * 2 / 2**20:.0f} MiB), "
              f"{image.numblocks[0] * image.numblocks[1]} blocks of {args.block} x {args.block}, "
              f"margin {args.margin}, level {args.level}")
        # Worker processes, one thread each, no dashboard; their scratch
        # space in the temporary directory.
        for workers in args.workers:
            with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None,
                              local_directory=scratch, silence_logs=logging.ERROR) as cluster, \
                    Client(cluster) as client:
                work = gather = float("inf")
                for _ in range(args.repeat):
                    start = time.perf_counter()
                    blocks = client.persist(packed)  # the blocks' results, kept on the workers
                    wait(blocks)
                    done = time.perf_counter()
                    got = client.compute(blocks).result()  # joined and sent to this process
                    work, gather = min(work, done - start), min(gather, time.perf_counter() - done)
                    del blocks
                    if got.shape != want.shape or not np.array_equal(got, want):
                        wrong = np.argwhere(got != want)[:3] if got.shape == want.shape else got.shape
                        print(f"{workers} workers: the result differs from NumPy's at {wrong}")
                        return 1
                print(f"{workers} worker process{'es' if workers > 1 else ''}: blocks {work:.3f} s "
                      f"({args.size * args.size * 2 / work / 1e9:.2f} GB/s), result to this process {gather:.3f} s; "
                      "equal to NumPy's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
