#!/usr/bin/env python3
"""The application icon from a render of one of the example objects.

    make_icons.py RENDER.png OUTDIR

RENDER.png is a viewer frame as `3dotool render` writes it (640x350, colour index 0 the
background, the banner at the top). The object below the banner is cut out in a square as the
window shows it (the 640x350 screen stretched to 4:3), the background made transparent, and
written as OUTDIR/SIZExSIZE/apps/tessaloom.png for each size of the hicolor theme used.
"""

import os
import sys

from PIL import Image

SIZES = (48, 128, 192, 256, 512)
BANNER_BOTTOM = 50  # the banner's rows, left out of the icon
# The window shows the 350 rows of the viewer's screen as 480.
ROW_STRETCH = 480 / 350
MARGIN = 0.06  # of the icon's side, left clear all round


def object_box(image):
    """The smallest box (left, top, right, bottom; exclusive) of the object's pixels."""
    pixels = image.load()
    width, height = image.size
    xs, ys = [], []
    for y in range(BANNER_BOTTOM, height):
        for x in range(width):
            if pixels[x, y] != 0:
                xs.append(x)
                ys.append(y)
    if not xs:
        sys.exit("make_icons: the render shows no object below the banner")
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def square_crop(box):
    """A box around the object that is square as shown, in screen pixels (fractional)."""
    left, top, right, bottom = box
    side = max(right - left, (bottom - top) * ROW_STRETCH) / (1 - 2 * MARGIN)
    centre_x = (left + right) / 2
    centre_y = (top + bottom) / 2
    half_rows = side / ROW_STRETCH / 2
    return (centre_x - side / 2, centre_y - half_rows, centre_x + side / 2, centre_y + half_rows)


def transparent(image):
    """The frame in RGBA, its background (index 0) fully transparent."""
    rgba = image.convert("RGBA")
    index = image.load()
    pixels = rgba.load()
    width, height = image.size
    for y in range(height):
        for x in range(width):
            if index[x, y] == 0:
                pixels[x, y] = (0, 0, 0, 0)
    return rgba


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    frame = Image.open(sys.argv[1])
    if frame.mode != "P" or frame.size != (640, 350):
        sys.exit("make_icons: expected a 640x350 palette PNG from 3dotool render")
    crop = square_crop(object_box(frame))
    # Premultiplied while resampling, so that the transparent black does not darken the edges.
    picture = transparent(frame).convert("RGBa")
    for size in SIZES:
        icon = picture.resize((size, size), Image.LANCZOS, box=crop).convert("RGBA")
        folder = os.path.join(sys.argv[2], f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        icon.save(os.path.join(folder, "tessaloom.png"), optimize=True)


if __name__ == "__main__":
    main()
