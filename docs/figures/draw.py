#!/usr/bin/env python3
"""Draws the guide's pictures from what the typedimage package does.

    docs/figures/draw.py [--out DIR]     # default: the directory of this script

Writes four PNGs, each drawn from the library's own results on a synthetic
scene (made here, the same on every run):

- windows.png: the scene wrapped as a view, a window asked for across its
  corner and the clipped window the view got (guide section 3);
- bridge.png: that window bridged to a legacy record, whose array is the
  view's memory (section 11);
- outside.png: an outside fill of a record over the scene (section 7);
- binary.png: a binary record made from a mask, its pixels and its packed
  bytes with the bit of each pixel (section 9).

Needs matplotlib (Debian's python3-matplotlib); without it the script says so
and exits with status 77, which ctest reads as a skip.
"""

import argparse
import pathlib
import sys

import numpy as np

import typedimage as ti

SKIP = 77
# The sizes of the guide's drawings.
SCENE_W, SCENE_H = 641, 479
REQUEST = (597, 400, 100, 100)


def scene():
    """A grey-level scene of 641 x 479 pixels: a lit background, a few parts on a belt, a dark hole pattern."""
    y, x = np.mgrid[0:SCENE_H, 0:SCENE_W].astype(np.float64)
    image = 70 + 60 * (x / SCENE_W) + 30 * np.sin(y / 37.0)
    image[300:380, :] = 40                                    # the belt
    for cx, cy, r in ((120, 170, 70), (330, 210, 95), (560, 140, 55)):
        image[(x - cx) ** 2 + (y - cy) ** 2 <= r * r] = 210
        image[(x - cx) ** 2 + (y - cy) ** 2 <= (r / 3) ** 2] = 25
    image[330:350, 20:620:40] = 230                           # marks on the belt
    for i in range(6):
        image[400 + 12 * i:406 + 12 * i, 470:640] = 120 + 20 * i
    rng = np.random.default_rng(19)
    image += rng.normal(0, 4, image.shape)
    return np.clip(image, 0, 255).astype(np.uint8)


def rectangle(plt, rect, **style):
    x, y, w, h = rect
    return plt.Rectangle((x - 0.5, y - 0.5), w, h, fill=False, **style)


def draw_windows(plt, pixels, out):
    view = ti.View(pixels, readonly=True)
    clipped = view.window(*REQUEST)
    window = tuple(view.get_window())
    fig, (left, right) = plt.subplots(1, 2, figsize=(9.6, 4.2), gridspec_kw={"width_ratios": [3, 1]})
    left.imshow(pixels, cmap="gray", vmin=0, vmax=255)
    left.add_patch(rectangle(plt, REQUEST, edgecolor="tab:orange", linestyle="--", linewidth=1.5))
    left.add_patch(rectangle(plt, window, edgecolor="tab:red", linewidth=2))
    left.set_xlim(-10, REQUEST[0] + REQUEST[2] + 10)
    left.set_ylim(REQUEST[1] + REQUEST[3] + 10, -10)
    left.set_title(f"view of {SCENE_W} x {SCENE_H}; window({', '.join(map(str, REQUEST))})\n"
                   f"clipped = {clipped}, get_window() = {window}", fontsize=9)
    left.text(REQUEST[0] + 2, REQUEST[1] + REQUEST[3] + 6, "asked for", color="tab:orange", fontsize=8, va="top")
    right.imshow(np.asarray(view), cmap="gray", vmin=0, vmax=255,
                 extent=(window[0] - 0.5, window[0] + window[2] - 0.5, window[1] + window[3] - 0.5, window[1] - 0.5))
    right.set_title(f"numpy.asarray(view)\nshape {np.asarray(view).shape}", fontsize=9)
    save(fig, out / "windows.png")
    return view


def draw_bridge(plt, pixels, out):
    view = ti.View(pixels)
    view.window(*REQUEST)
    record = ti.to_legacy(view)
    array = record.array()
    shared = np.shares_memory(array, pixels)
    region = tuple(record.region)
    fig, (left, right) = plt.subplots(1, 2, figsize=(6.4, 4.0))
    for ax, data, title in ((left, np.asarray(view), "the view's window"),
                            (right, array, f"to_legacy(view): Image, region {region}\n"
                                           f"pitch {array.strides[0]} bytes; shares the view's memory: {shared}")):
        ax.imshow(data, cmap="gray", vmin=0, vmax=255,
                  extent=(region[0] - 0.5, region[0] + region[2] - 0.5, region[1] + region[3] - 0.5, region[1] - 0.5))
        ax.set_title(title, fontsize=8)
    save(fig, out / "bridge.png")


def draw_outside(plt, pixels, out):
    filled = pixels.copy()
    record = ti.Image.make(filled)
    inside = (200, 120, 260, 200)
    record.set_outside_reg(inside, 0)
    fig, ax = plt.subplots(figsize=(5.6, 4.4))
    ax.imshow(filled, cmap="gray", vmin=0, vmax=255)
    ax.add_patch(rectangle(plt, inside, edgecolor="tab:red", linewidth=1.5, linestyle="--"))
    ax.set_title(f"Image.make(pixels).set_outside_reg({inside}, 0)\n"
                 "every pixel of the region outside the rectangle is 0; those inside are kept", fontsize=8)
    save(fig, out / "outside.png")


def draw_binary(plt, pixels, out):
    # A mask of 12 x 3 pixels across the edge of a bright part of the scene, as a binary record, copied (by coordinates) into a
    # record whose rows start at bit 5 of their first byte, as in the guide's example.
    mask = pixels[90:93, 530:542] > 150
    rows, width = mask.shape
    source = ti.BImage.from_bool_array(mask)
    bits = np.zeros((rows, 3), dtype=np.uint8)
    record = ti.BImage.make(bits, width, 5)
    source.copy(record)
    back = record.to_bool_array()
    assert (back == mask).all()
    packed, first = record.packed(), record.first_bit
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(8.4, 4.8), gridspec_kw={"height_ratios": [1, 1.3]})
    top.imshow(back, cmap="gray_r", vmin=0, vmax=2.5, aspect="equal")
    for y in range(rows):
        for x in range(width):
            top.text(x, y, int(back[y, x]), ha="center", va="center", fontsize=8,
                     color="white" if back[y, x] else "black")
    top.set_xticks(range(width))
    top.set_yticks(range(rows))
    top.set_title(f"BImage.make(bits, {width}, {first}) after copy from a mask: "
                  f"to_bool_array(), pixel x = 0 ... {width - 1}", fontsize=9)
    # Each byte of packed() drawn as the guide draws it: b7 on the left, b0 on the right.
    nbytes = packed.shape[1]
    bottom.set_xlim(-0.5, 9 * nbytes - 1.5)
    bottom.set_ylim(rows - 0.2, -1.6)
    for y in range(rows):
        for b in range(nbytes):
            for bit in range(8):
                cx = b * 9 + (7 - bit)
                x = 8 * b + bit - first
                pixel = 0 <= x < width
                on = bool(packed[y, b] >> bit & 1)
                bottom.add_patch(plt.Rectangle((cx - 0.5, y - 0.5), 1, 1, facecolor="0.25" if on else "white",
                                               edgecolor="black" if pixel else "0.75"))
                bottom.text(cx, y, str(int(on)) if pixel else "-", ha="center", va="center", fontsize=8,
                            color="white" if on else "black")
                if y == 0:
                    bottom.text(cx, -0.6, f"b{bit}\nx{x}" if pixel else f"b{bit}\n--", ha="center", va="bottom",
                                fontsize=6)
            if y == 0:
                bottom.text(b * 9 + 3.5, -1.5, f"bits[{b}]", ha="center", va="bottom", fontsize=8)
    bottom.axis("off")
    bottom.set_title(f"packed(): pixel x is bit ({first} + x) % 8 of byte ({first} + x) // 8, least significant "
                     "first; grey bits hold no pixel", fontsize=9, pad=30)
    save(fig, out / "binary.png")


def save(fig, path):
    fig.tight_layout()
    fig.savefig(path, dpi=80, metadata={"Software": None})
    print(f"draw.py: wrote {path}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(pathlib.Path(__file__).resolve().parent), help="where to write the PNGs")
    args = parser.parse_args()
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("draw.py: matplotlib not found (Debian: python3-matplotlib): no figures drawn", file=sys.stderr)
        return SKIP
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    pixels = scene()
    draw_windows(plt, pixels, out)
    draw_bridge(plt, pixels, out)
    draw_outside(plt, pixels, out)
    draw_binary(plt, pixels, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
