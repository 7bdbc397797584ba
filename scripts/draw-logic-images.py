#!/usr/bin/env python3
"""Draws the logic editors' pictures (app/ui/res/dialogs), 16 colours each: the switch editor's
switching characteristics (switch-291.bmp to switch-294.bmp, 158 x 23 pixels: the axis of the
leading variable with the marks LB and UB, hatched hysteresis bands H above LB and below UB, and
the output of each range as a green bar (0) or a red bar (1)), and the multi-function timer's
time diagrams (timer-394.bmp to timer-399.bmp, 304 x 74 pixels: green lines on black on a grid,
the input E and the output A between the levels 1 and 0, the spans T1 and T2 marked). Run it
again after changing a picture."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "app", "ui", "res", "dialogs")
WIDTH, HEIGHT = 158, 23

# The 16 colours of the standard palette; the pictures use a few of them.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREY, RED, GREEN, WHITE = 0, 8, 9, 10, 15

# 3 x 5 glyphs of the letters and digits the pictures write.
GLYPHS = {
    "L": ["X..", "X..", "X..", "X..", "XXX"], "B": ["XX.", "X.X", "XX.", "X.X", "XX."],
    "U": ["X.X", "X.X", "X.X", "X.X", "XXX"], "H": ["X.X", "X.X", "XXX", "X.X", "X.X"],
    "0": ["XXX", "X.X", "X.X", "X.X", "XXX"], "1": [".X.", "XX.", ".X.", ".X.", "XXX"],
    "E": ["XXX", "X..", "XX.", "X..", "XXX"], "A": [".X.", "X.X", "XXX", "X.X", "X.X"],
    "T": ["XXX", ".X.", ".X.", ".X.", ".X."], "2": ["XX.", "..X", ".X.", "X..", "XXX"],
}


def text(pixels, x, y, word, colour):
    for glyph in word:
        for row, line in enumerate(GLYPHS[glyph]):
            for column, mark in enumerate(line):
                if mark == "X":
                    pixels[y + row][x + column] = colour
        x += 4


def picture(ranges):
    """`ranges`: the output ranges from low to high, each "0", "1" or "H" with a border label."""
    pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]
    for x in range(2, WIDTH - 2):  # the axis of the leading variable
        pixels[15][x] = BLACK
    for x in range(WIDTH - 6, WIDTH - 2):  # its arrow head
        pixels[15 - (x - (WIDTH - 6)) // 2][x] = BLACK
        pixels[15 + (x - (WIDTH - 6)) // 2][x] = BLACK
    width = (WIDTH - 8) // len(ranges)
    for index, (kind, label) in enumerate(ranges):
        left = 3 + index * width
        right = left + width - 2
        for x in range(left, right):
            for y in range(3, 12):
                if kind == "H":
                    pixels[y][x] = GREY if (x + y) % 3 == 0 else WHITE
                else:
                    pixels[y][x] = GREEN if kind == "0" else RED
        mark = kind if kind != "H" else "H"
        text(pixels, left + (right - left) // 2 - 2, 5, mark, WHITE if kind != "H" else BLACK)
        if label:
            text(pixels, left + (right - left) // 2 - 4, 17, label, BLACK)
    return pixels


def write_bmp(path, pixels):
    height = len(pixels)
    width = len(pixels[0])
    row_bytes = ((width + 1) // 2 + 3) // 4 * 4
    rows = b""
    for line in reversed(pixels):
        packed = bytearray()
        for x in range(0, width, 2):
            high = line[x]
            low = line[x + 1] if x + 1 < width else 0
            packed.append(high << 4 | low)
        rows += bytes(packed) + b"\0" * (row_bytes - len(packed))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(rows), 2835, 2835, 16, 0)
    with open(path, "wb") as out:
        out.write(header + info + palette + rows)


PICTURES = {
    291: [("0", ""), ("H", "LB"), ("1", "")],
    292: [("0", ""), ("H", "LB"), ("1", ""), ("H", "UB"), ("0", "")],
    293: [("1", ""), ("H", "LB"), ("0", "")],
    294: [("1", ""), ("H", "LB"), ("0", ""), ("H", "UB"), ("1", "")],
}

TIMER_WIDTH, TIMER_HEIGHT = 304, 74
DARK_GREY = 8
INPUT_ON, INPUT_OFF = 60, 200
T1, T2 = 60, 60
# The output's "on" spans of each timer type, with the marked spans (label, from, to).
TIMERS = {
    394: ([(INPUT_ON + T1, INPUT_OFF)], [("T1", INPUT_ON, INPUT_ON + T1)]),
    395: ([(INPUT_ON, INPUT_OFF + T2)], [("T2", INPUT_OFF, INPUT_OFF + T2)]),
    396: ([(INPUT_ON + T1, INPUT_OFF + T2)], [("T1", INPUT_ON, INPUT_ON + T1), ("T2", INPUT_OFF, INPUT_OFF + T2)]),
    397: ([(60, 90), (120, 150), (180, 200)], [("T1", 60, 90), ("T2", 90, 120)]),
    398: ([(INPUT_ON, INPUT_ON + T1)], [("T1", INPUT_ON, INPUT_ON + T1)]),
    399: ([(INPUT_OFF, INPUT_OFF + T2)], [("T2", INPUT_OFF, INPUT_OFF + T2)]),
}


def signal(pixels, spans, high, low):
    """A green line between the levels `high` (1) and `low` (0), on within `spans`."""
    for x in range(20, TIMER_WIDTH - 6):
        on = any(start <= x < end for start, end in spans)
        pixels[high if on else low][x] = GREEN
    for start, end in spans:
        for edge in (start, end):
            for y in range(high, low + 1):
                pixels[y][edge] = GREEN


def timer_picture(output, marks):
    pixels = [[BLACK] * TIMER_WIDTH for _ in range(TIMER_HEIGHT)]
    for y in range(TIMER_HEIGHT):
        for x in range(TIMER_WIDTH):
            if x % 20 == 0 or y % 12 == 0:
                pixels[y][x] = DARK_GREY
    text(pixels, 4, 10, "E", WHITE)
    text(pixels, 4, 40, "A", WHITE)
    signal(pixels, [(INPUT_ON, INPUT_OFF)], 6, 24)
    signal(pixels, output, 36, 54)
    for label, start, end in marks:
        for x in range(start, end + 1):
            pixels[62][x] = WHITE
        text(pixels, (start + end) // 2 - 4, 65, label, WHITE)
    return pixels


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for number, ranges in PICTURES.items():
        write_bmp(os.path.join(OUT, "switch-%d.bmp" % number), picture(ranges))
    for number, (output, marks) in TIMERS.items():
        write_bmp(os.path.join(OUT, "timer-%d.bmp" % number), timer_picture(output, marks))
