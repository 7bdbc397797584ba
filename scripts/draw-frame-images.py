#!/usr/bin/env python3
"""Draws the main window's pictures (app/ui/res/frame): the status bar, message tab and language icons, the
main tool bar's button strip and the three animation strips of square frames. Plain shapes,
written as RGBA PNG without any imaging library; run it again after changing a picture."""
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


def box(x0, y0, x1, y1, colour):
    return lambda x, y: colour if x0 <= x < x1 and y0 <= y < y1 else None


def layers(*shapes):
    def pixel(x, y):
        for shape in reversed(shapes):
            c = shape(x, y)
            if c is not None:
                return c
        return CLEAR
    return pixel


def flag(colours):
    # Three horizontal bands, for the language icons.
    return layers(box(1, 3, 15, 13, DARK), *(box(2, 4 + i * 3, 14, 7 + i * 3, c) for i, c in enumerate(colours)))


ICONS = {
    "connected.png": layers(disc(8, 8, 7, DARK), disc(8, 8, 6, (40, 180, 60, 255))),
    "connected-blink.png": layers(disc(8, 8, 7, DARK), disc(8, 8, 6, (170, 240, 170, 255))),
    "disconnected.png": layers(disc(8, 8, 7, DARK), disc(8, 8, 6, (200, 40, 40, 255))),
    "messages.png": layers(box(1, 3, 15, 13, DARK), box(2, 4, 14, 12, (250, 250, 250, 255)), box(4, 6, 12, 7, DARK), box(4, 9, 10, 10, DARK)),
    "timesync.png": layers(disc(8, 8, 7, DARK), disc(8, 8, 6, (250, 250, 220, 255)), box(7, 3, 9, 9, DARK), box(8, 7, 12, 9, DARK)),
    "web.png": layers(disc(8, 8, 7, DARK), disc(8, 8, 6, (80, 140, 220, 255)), box(2, 7, 14, 9, DARK), box(7, 2, 9, 14, DARK)),
    "lang-de.png": flag([(0, 0, 0, 255), (220, 0, 0, 255), (255, 200, 0, 255)]),
    "lang-en.png": flag([(200, 16, 46, 255), (250, 250, 250, 255), (1, 33, 105, 255)]),
    "lang-fr.png": layers(box(1, 3, 15, 13, DARK), box(2, 4, 6, 12, (0, 85, 164, 255)), box(6, 4, 10, 12, (250, 250, 250, 255)), box(10, 4, 14, 12, (239, 65, 53, 255))),
    "lang-it.png": layers(box(1, 3, 15, 13, DARK), box(2, 4, 6, 12, (0, 146, 70, 255)), box(6, 4, 10, 12, (250, 250, 250, 255)), box(10, 4, 14, 12, (206, 43, 55, 255))),
}

# One 16 x 15 picture per button of the main tool bar, in button order.
BUTTON_COLOURS = [
    (250, 250, 250), (230, 190, 60), (60, 110, 200), (40, 70, 160), (120, 180, 80), (230, 140, 40), (60, 160, 200),
    (100, 200, 120), (160, 100, 200), (200, 100, 160), (40, 180, 60), (220, 60, 60), (90, 90, 90),
]


def toolbar(x, y):
    index, x = divmod(x, 16)
    r, g, b = BUTTON_COLOURS[index]
    if 2 <= x < 14 and 2 <= y < 13:
        return (r, g, b, 255) if 3 <= x < 13 and 3 <= y < 12 else DARK
    return CLEAR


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
    for name, pixel in ICONS.items():
        write_png(name, 16, 16, pixel)
    write_png("toolbar.png", 16 * len(BUTTON_COLOURS), 15, toolbar)
    write_png("connect.png", *strip(8, 20, turning))
    write_png("valueread.png", *strip(8, 20, reading))
    write_png("warning.png", *strip(8, 20, warning))
