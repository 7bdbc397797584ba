#!/usr/bin/env python3
"""Draws the OPC server's busy animation of the left pane (app/ui/res/trees: 5 square frames of
30 x 30). Plain shapes, written as PNG without any imaging library; run it again after changing
it. The trees' image lists, tab icons and tool bar strips are drawn by the build
(app/ui/res/pictures.table)."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "ui", "res", "trees")
CLEAR = (0, 0, 0, 0)
RED = (200, 30, 30, 255)


def write_png(name, width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


def frame(index):
    def pixel(x, y):
        dx, dy = x - 14.5, y - 14.5
        ring = 60 <= dx * dx + dy * dy <= 150
        sector = int(((__import__("math").atan2(dy, dx) + 3.1416) / 6.2832) * 5) % 5
        return (RED if sector == index else GREY) if ring else CLEAR

    return pixel


GREY = (120, 120, 120, 255)

write_png("opc-busy.png", 150, 30, lambda x, y: frame(x // 30)(x % 30, y))
