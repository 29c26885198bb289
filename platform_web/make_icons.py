#!/usr/bin/env python3
"""Draws the game's home-screen icons (a sprout on a plot of soil under the sun) as PNG
files, so the repository keeps no pictures: make_icons.py OUT_DIR."""
import math
import struct
import sys
import zlib

SKY = (155, 211, 240)
FIELD = (118, 170, 84)
SOIL = (139, 90, 43)
SOIL_DARK = (110, 70, 33)
STEM = (46, 125, 50)
LEAF = (92, 184, 72)
SUN = (255, 213, 79)


def rounded_box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def ellipse(px, py, cx, cy, rx, ry, angle):
    c, s = math.cos(angle), math.sin(angle)
    x, y = (px - cx) * c + (py - cy) * s, -(px - cx) * s + (py - cy) * c
    return (math.hypot(x / rx, y / ry) - 1) * min(rx, ry)


def segment(px, py, ax, ay, bx, by, r):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - ax - vx * t, py - ay - vy * t) - r


# Back to front: (distance to the shape's edge at a point in 0..1 space, colour).
SHAPES = [
    (lambda x, y: 0.58 - 0.06 * math.cos((x - 0.5) * 3) - y, FIELD),
    (lambda x, y: math.hypot(x - 0.77, y - 0.2) - 0.085, SUN),
    (lambda x, y: rounded_box(x, y, 0.5, 0.72, 0.3, 0.12, 0.06), SOIL),
    (lambda x, y: rounded_box(x, y, 0.5, 0.72, 0.22, 0.012, 0.012), SOIL_DARK),
    (lambda x, y: segment(x, y, 0.5, 0.69, 0.5, 0.42, 0.022), STEM),
    (lambda x, y: ellipse(x, y, 0.39, 0.44, 0.12, 0.055, -0.55), LEAF),
    (lambda x, y: ellipse(x, y, 0.615, 0.37, 0.12, 0.055, 0.55), LEAF),
]


def draw(size, scale):
    """The icon at `size` pixels; `scale` below 1 keeps the picture inside a maskable safe zone."""
    rows = []
    pixel = 1.0 / size
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            x = ((i + 0.5) / size - 0.5) / scale + 0.5
            y = ((j + 0.5) / size - 0.5) / scale + 0.5
            color = SKY
            for shape, shape_color in SHAPES:
                # Half a pixel of ramp either side of the edge: smooth edges at any size.
                cover = max(0.0, min(1.0, 0.5 - shape(x, y) * scale / pixel))
                if cover > 0:
                    color = tuple(round(c + (s - c) * cover) for c, s in zip(color, shape_color))
            row += bytes(color)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    out = sys.argv[1]
    for name, size, scale in [("icon-180.png", 180, 1.0), ("icon-192.png", 192, 1.0), ("icon-512.png", 512, 1.0),
                              ("icon-maskable-512.png", 512, 0.8)]:
        with open(f"{out}/{name}", "wb") as f:
            f.write(png(size, draw(size, scale)))


if __name__ == "__main__":
    main()
