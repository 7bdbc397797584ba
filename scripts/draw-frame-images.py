#!/usr/bin/env python3
"""Draws the main window's animation strips of square frames (app/ui/res/frame). Plain shapes,
written as RGBA PNG without any imaging library; run it again after changing a picture. The icons
and the tool bar's strip are drawn by the build (app/ui/res/pictures.table)."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "ui", "res", "frame")


def write_png(name, width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


CLEAR = (0, 0, 0, 0)
DARK = (40, 40, 40, 255)


def disc(cx, cy, r, colour):
    return lambda x, y: colour if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r else None


def strip(frames, size, frame_pixel):
    return size * frames, size, lambda x, y: frame_pixel(x // size, x % size, y)


def turning(frame, x, y, size=20):
    # A dot circling the centre: a connection being made.
    angle = 2 * math.pi * frame / 8
    cx, cy = size / 2 + 6 * math.cos(angle), size / 2 + 6 * math.sin(angle)
    return disc(cx, cy, 3, (40, 140, 220, 255))(x, y) or disc(size / 2, size / 2, 2, DARK)(x, y) or CLEAR


def reading(frame, x, y, size=20):
    # Three bars rising in turn: values being read.
    for i in range(3):
        height = 4 + ((frame + i * 3) % 8) * 2
        if 3 + i * 5 <= x < 7 + i * 5 and size - 2 - height <= y < size - 2:
            return (40, 180, 60, 255)
    return CLEAR


def warning(frame, x, y, size=20):
    # A red triangle that blinks: the connection failed.
    colour = (220, 40, 40, 255) if frame % 2 == 0 else (250, 160, 60, 255)
    inside = 3 <= y < 17 and abs(x + 0.5 - size / 2) <= (y - 2) / 2
    return colour if inside else CLEAR


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write_png("connect.png", *strip(8, 20, turning))
    write_png("valueread.png", *strip(8, 20, reading))
    write_png("warning.png", *strip(8, 20, warning))
