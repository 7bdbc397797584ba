#!/usr/bin/env python3
"""Draws two of the main window's animation strips of square frames (app/ui/res/frame: values
read, warning). Plain shapes, written as RGBA PNG without any imaging library; run it again after
changing a picture. The icons, the tool bar's strip and the connection animation are drawn by the
build (app/ui/res/pictures.table)."""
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


def strip(frames, size, frame_pixel):
    return size * frames, size, lambda x, y: frame_pixel(x // size, x % size, y)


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
    write_png("valueread.png", *strip(8, 20, reading))
    write_png("warning.png", *strip(8, 20, warning))
