#!/usr/bin/env python3
"""Draws the tab icons of the setup assistant's device search and device pages
(app/ui/res/assistant): plain shapes, written as RGBA PNG without any imaging library; run it
again after changing a picture."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "ui", "res", "assistant")
CLEAR = (0, 0, 0, 0)
DARK = (40, 40, 40, 255)


def write_png(name, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(16)) for y in range(16))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


def device(x, y):
    # A unit with a display and two terminals.
    if 2 <= x < 14 and 3 <= y < 13:
        if 4 <= x < 12 and 5 <= y < 8:
            return (120, 200, 120, 255)
        if y == 10 and x in (5, 10):
            return (200, 40, 40, 255)
        return DARK if x in (2, 13) or y in (3, 12) else (200, 200, 210, 255)
    return CLEAR


def search(x, y):
    # A magnifying glass.
    d = (x + 0.5 - 6) ** 2 + (y + 0.5 - 6) ** 2
    if d <= 16:
        return (170, 210, 250, 255) if d <= 9 else DARK
    if 9 <= x < 15 and 9 <= y < 15 and abs(x - y) <= 1:
        return DARK
    return CLEAR


def clock(x, y):
    # A clock face with its hands at ten past ten.
    d = (x + 0.5 - 8) ** 2 + (y + 0.5 - 8) ** 2
    if d > 49:
        return CLEAR
    if d > 36:
        return DARK
    if (x == 7 and 3 <= y <= 7) or (y == 7 and 7 <= x <= 11):
        return DARK
    return (250, 250, 235, 255)


def warning(x, y):
    # A warning triangle with an exclamation mark.
    half = (y - 1) / 2.0
    if y < 2 or y > 14 or abs(x + 0.5 - 8) > half + 0.5:
        return CLEAR
    if x in (7, 8) and (4 <= y <= 9 or 11 <= y <= 12):
        return DARK
    edge = y == 14 or abs(x + 0.5 - 8) > half - 0.8
    return DARK if edge else (250, 200, 40, 255)


def router(x, y):
    # A gateway with a network plug on top and two bus lines below.
    if 3 <= x < 13 and 5 <= y < 11:
        if y in (7, 8) and x in (5, 7, 9):
            return (120, 200, 120, 255)
        return DARK if x in (3, 12) or y in (5, 10) else (170, 190, 230, 255)
    if 6 <= x < 10 and 1 <= y < 5:
        return DARK if x in (6, 9) or y == 1 else (250, 250, 235, 255)
    if y == 13 and 1 <= x < 15 or (x in (5, 10) and 11 <= y < 13):
        return (200, 40, 40, 255)
    return CLEAR


def modem(x, y):
    # A mobile modem with its antenna and signal bars.
    if 3 <= x < 12 and 6 <= y < 14:
        if 5 <= x < 10 and 8 <= y < 10:
            return (120, 200, 120, 255)
        return DARK if x in (3, 11) or y in (6, 13) else (200, 200, 210, 255)
    if x == 10 and 1 <= y < 6:
        return DARK
    if x == 13 and 9 <= y < 14 or x == 14 and 6 <= y < 14:
        return (40, 110, 200, 255)
    return CLEAR


write_png("device.png", device)
write_png("search.png", search)
write_png("time.png", clock)
write_png("error-state.png", warning)
write_png("router.png", router)
write_png("modem.png", modem)
