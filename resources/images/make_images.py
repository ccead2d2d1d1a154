#!/usr/bin/env python3
"""Draws the program's two images: Kvadrel.png (window icon) and edit.png (the picture of
the entry dialogs). Run it from anywhere; it writes beside itself. Only the standard
library is used, and the output is the same on every run."""

import os
import struct
import zlib

SAMPLES = 4  # per axis and pixel, for smooth edges

BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
YELLOW = (255, 255, 0, 255)
GREY = (96, 96, 96, 255)
WOOD = (232, 190, 130, 255)
PINK = (236, 120, 140, 255)
STEEL = (170, 170, 180, 255)
PENCIL = (250, 200, 40, 255)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def inside(poly, x, y):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        (xi, yi), (xj, yj) = poly[i], poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def render(size, shapes):
    """Paints the (polygon, colour) pairs in order over a transparent square."""
    pixels = []
    step = 1.0 / SAMPLES
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) * step
                    y = py + (sy + 0.5) * step
                    colour = (0, 0, 0, 0)
                    for poly, fill in shapes:
                        if inside(poly, x, y):
                            colour = fill
                    for k in range(4):
                        acc[k] += colour[k] * (colour[3] if k < 3 else 1)
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(acc[k] / n / alpha) for k in range(3)) + (round(alpha),))
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def grid_shapes(x0, y0, cells, cell, line, blocked, highlighted):
    """A crossword grid: squares of `cell` pixels inside lines `line` pixels wide."""
    extent = cells * cell + line
    shapes = [(rect(x0, y0, x0 + extent, y0 + extent), BLACK)]
    for r in range(cells):
        for c in range(cells):
            if (c, r) in blocked:
                continue
            fill = YELLOW if (c, r) in highlighted else WHITE
            left, top = x0 + c * cell + line, y0 + r * cell + line
            shapes.append((rect(left, top, left + cell - line, top + cell - line), fill))
    return shapes


def icon():
    # A 4 x 4 grid with its top word highlighted, as the board shows the current word.
    shapes = grid_shapes(1, 1, 4, 15, 2, {(3, 1), (1, 2)}, {(0, 0), (1, 0), (2, 0), (3, 0)})
    return render(64, shapes)


def edit():
    # A grid square with a pencil writing into it.
    shapes = grid_shapes(1, 9, 2, 11, 1, {(1, 1)}, set())

    def along(t, side):
        # A point t along the pencil's axis from its tip, `side` pixels off the axis.
        tip, end = (9.0, 23.0), (30.0, 2.0)
        dx, dy = end[0] - tip[0], end[1] - tip[1]
        length = (dx * dx + dy * dy) ** 0.5
        ux, uy = dx / length, dy / length
        return (tip[0] + ux * t - uy * side, tip[1] + uy * t + ux * side)

    def band(t0, t1, half):
        return [along(t0, -half), along(t1, -half), along(t1, half), along(t0, half)]

    shapes += [
        (band(6, 29.5, 3.8), BLACK),
        (band(6.8, 22.5, 2.8), PENCIL),
        (band(22.5, 24.5, 2.8), STEEL),
        (band(24.5, 28.7, 2.8), PINK),
        ([along(0, 0), along(7.2, -3.8), along(7.2, 3.8)], BLACK),
        ([along(1.2, 0), along(6.8, -2.8), along(6.8, 2.8)], WOOD),
        ([along(0, 0), along(2.8, -1.2), along(2.8, 1.2)], GREY),
    ]
    return render(32, shapes)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "Kvadrel.png"), icon())
    write_png(os.path.join(here, "edit.png"), edit())


if __name__ == "__main__":
    main()
