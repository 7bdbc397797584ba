#!/usr/bin/env python3
"""Draws the pictures of the left pane's trees (app/ui/res/trees): the image strips of the project
and data trees (130 and 430, 27 images of 16 x 16) and of the OPC server tree (370, 21 images) on
the mask colour RGB(0, 255, 0), the three tab icons, the button strips of the three pane tool bars
and the OPC server's busy animation (5 square frames of 30 x 30). Plain shapes, written as PNG
without any imaging library; run it again after changing a picture."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "ui", "res", "trees")
MASK = (0, 255, 0, 255)
CLEAR = (0, 0, 0, 0)
DARK = (40, 40, 40, 255)
RED = (200, 30, 30, 255)
YELLOW = (250, 230, 90, 255)


def write_png(name, width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


def glyph(kind, colour, framed=False, ground=None):
    """A 16 x 16 picture as a function of (x, y) giving a colour or None for the background."""
    def pixel(x, y):
        if ground is not None and 1 <= x <= 14 and 1 <= y <= 14:
            if framed and (x in (1, 14) or y in (1, 14)):
                return RED
            base = ground
        else:
            base = None
        if framed and ground is None and (x in (0, 15) or y in (0, 15)):
            return DARK
        inside = {
            "box": 3 <= x <= 12 and 4 <= y <= 11,
            "house": (4 <= x <= 11 and 7 <= y <= 13) or (abs(x - 7.5) + (y - 2) <= 6 and y <= 7),
            "folder": (2 <= x <= 13 and 5 <= y <= 12) or (2 <= x <= 6 and y == 4),
            "device": 3 <= x <= 12 and 3 <= y <= 12 and not (5 <= x <= 10 and 5 <= y <= 7),
            "disc": (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 20,
            "arrow": (y == 8 and 3 <= x <= 12) or (abs(y - 8) <= 12 - x and x >= 9),
            "cross": abs(x - y) <= 1 or abs(x + y - 15) <= 1,
            "grid": 2 <= x <= 13 and 2 <= y <= 13 and (x % 4 == 2 or y % 4 == 2),
        }[kind]
        if inside:
            return colour
        return base

    return pixel


def strip(name, pictures, size=16, background=MASK):
    def pixel(x, y):
        picture = pictures[x // size]
        c = picture(x % size, y)
        return c if c is not None else background

    write_png(name, size * len(pictures), size, pixel)


BLUE = (40, 80, 200, 255)
GREEN = (20, 140, 40, 255)
BROWN = (150, 90, 40, 255)
GREY = (120, 120, 120, 255)
ORANGE = (230, 140, 20, 255)
PURPLE = (130, 50, 160, 255)
CYAN = (20, 150, 170, 255)

# Project and data trees: 0 workspace, 1 project, 2 building, 3 device, 4 program, 5/6 channel with
# data, 7 device selected, 8 connected device, 9/10 sub-device over TCP/IP, 11/12 over RS485,
# 13-16 unused, 17/18 channel without data, 19 global variables, 20/21 global variable,
# 22 network variables, 23/24 network variable, 25/26 bus channel.
TREE = [glyph("folder", ORANGE), glyph("folder", BLUE), glyph("house", BROWN), glyph("device", BLUE),
        glyph("grid", PURPLE), glyph("disc", GREEN), glyph("disc", GREEN, True), glyph("device", BLUE, True),
        glyph("device", BLUE, True, YELLOW), glyph("device", GREEN), glyph("device", GREEN, True),
        glyph("device", RED), glyph("device", RED, True)] + [glyph("box", GREY)] * 4 + \
       [glyph("disc", GREY), glyph("disc", GREY, True), glyph("folder", CYAN), glyph("box", CYAN),
        glyph("box", CYAN, True), glyph("folder", PURPLE), glyph("box", PURPLE), glyph("box", PURPLE, True),
        glyph("arrow", BROWN), glyph("arrow", BROWN, True)]
assert len(TREE) == 27
# The first edition's strip differs in its devices' colour.
TREE_TBQ = list(TREE)
TREE_TBQ[3] = glyph("device", DARK)
TREE_TBQ[7] = glyph("device", DARK, True)
# OPC server tree: 0 collection, 1/2 network, 3 highlighted network, 4/5 TCP/IP, 6/7 RS485,
# 8/9 data point, 10/11 deactivated network, 12 deactivated connected network, 13-20 the groups.
OPC = [glyph("grid", DARK), glyph("device", BLUE), glyph("device", BLUE, True), glyph("device", BLUE, True, YELLOW),
       glyph("device", GREEN), glyph("device", GREEN, True), glyph("device", RED), glyph("device", RED, True),
       glyph("arrow", BLUE), glyph("arrow", BLUE, True), glyph("cross", BLUE), glyph("cross", BLUE, True),
       glyph("cross", RED, True, YELLOW), glyph("folder", BLUE), glyph("folder", BLUE, True), glyph("grid", ORANGE),
       glyph("grid", ORANGE, True), glyph("box", CYAN), glyph("box", CYAN, True), glyph("disc", PURPLE),
       glyph("disc", PURPLE, True)]
assert len(OPC) == 21

strip("tree.png", TREE)
strip("tree-tbq.png", TREE_TBQ)
strip("opc-tree.png", OPC)
for name, picture in (("network-tab.png", glyph("device", BLUE)), ("data-tab.png", glyph("disc", GREEN)),
                      ("opc-tab.png", glyph("grid", DARK))):
    write_png(name, 16, 16, lambda x, y, p=picture: p(x, y) or CLEAR)


def buttons(name, pictures):
    def pixel(x, y):
        c = pictures[x // 16](x % 16, min(y, 15))
        return c if c is not None else (192, 192, 192, 255)

    write_png(name, 16 * len(pictures), 15, pixel)


buttons("network-toolbar.png", [glyph("cross", DARK), glyph("house", GREEN), glyph("house", RED),
                                glyph("device", GREEN), glyph("device", RED), glyph("arrow", BLUE)])
buttons("data-toolbar.png", [glyph("disc", GREEN), glyph("cross", RED), glyph("box", PURPLE), glyph("box", CYAN),
                             glyph("grid", BLUE), glyph("arrow", ORANGE)])
buttons("opc-toolbar.png", [glyph("device", BLUE), glyph("folder", ORANGE), glyph("arrow", GREEN),
                            glyph("arrow", RED), glyph("disc", BLUE), glyph("box", CYAN), glyph("disc", GREEN),
                            glyph("grid", PURPLE)])


def frame(index):
    def pixel(x, y):
        dx, dy = x - 14.5, y - 14.5
        ring = 60 <= dx * dx + dy * dy <= 150
        sector = int(((__import__("math").atan2(dy, dx) + 3.1416) / 6.2832) * 5) % 5
        return (RED if sector == index else GREY) if ring else CLEAR

    return pixel


write_png("opc-busy.png", 150, 30, lambda x, y: frame(x // 30)(x % 30, y))
