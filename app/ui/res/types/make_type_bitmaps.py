#!/usr/bin/env python3
"""Draws the command-type pictures of the template preview: one 16-colour BMP of 20 x 18 pixels a
command type, a frame in the type group's colour with a short label. Run from this folder; the
files are kept in the repository, so the build does not need this script."""
import struct

# The standard 16-colour palette (index: blue, green, red, reserved).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]  # as (red, green, blue)
BLACK, DARKGREY, WHITE = 0, 8, 15

# Type group: (dark accent, light background).
INPUT, BUS, CALC, TIME, MESSAGE, MODULE = (6, 14), (4, 12), (2, 10), (3, 11), (1, 9), (5, 13)

TYPES = [
    ("DEF_READ_TEMP", "TMP", INPUT), ("DEF_READ_AD", "AD", INPUT), ("DEF_READ_COUNTER", "CNT", INPUT),
    ("DEF_READ_STATE", "ST", INPUT), ("DEF_READ_MBUS", "MB", BUS), ("DEF_MBUS_SYNC", "MBS", BUS),
    ("DEF_READ_MODBUS", "MOD", BUS), ("DEF_MODBUSTCP", "TCP", BUS), ("DEF_READ_FIELD", "FR", BUS),
    ("DEF_WRITE_FIELD", "FW", BUS), ("DEF_LONBUS", "LON", BUS), ("DEF_CALCULATOR", "CAL", CALC),
    ("DEF_TIMER", "TIM", TIME), ("DEF_SWITCH", "SW", TIME), ("DEF_HEATCOLDMETER", "WMZ", CALC),
    ("DEF_HEATCOLDMETER_X", "WMX", CALC), ("DEF_STATEINTEGRATOR", "SI", CALC),
    ("DEF_PEAKLOADOPTIMIZER", "PK", CALC), ("DEF_MULTIFUNCTIONTIMER", "MFT", TIME),
    ("DEF_MESSAGEONWORKING", "MW", MESSAGE), ("DEF_MESSAGEONDATA", "MD", MESSAGE),
    ("DEF_MESSAGEONCOND", "MC", MESSAGE), ("DEF_VE24ANALOG", "VA", MODULE), ("DEF_VE24COUNTER", "VC", MODULE),
    ("DEF_VE24SWITCH", "VS", MODULE), ("DEF_VE24STATE", "VZ", MODULE), ("DEF_SBUS", "SB", BUS),
    ("DEF_PID_CONTROL", "PID", CALC), ("DEF_CLBUS", "CL", BUS), ("DEF_HX_CALC", "HX", CALC),
    ("DEF_CALCULATOR_EXT", "CX", CALC),
]

# Glyphs five rows high; '#' is ink.
GLYPHS = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"], "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": [".##", "#..", "#..", "#..", ".##"], "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "F": ["###", "#..", "##.", "#..", "#.."], "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"], "K": ["#.#", "##.", "#..", "##.", "#.#"],
    "L": ["#..", "#..", "#..", "#..", "###"], "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"], "O": [".#.", "#.#", "#.#", "#.#", ".#."],
    "P": ["##.", "#.#", "##.", "#..", "#.."], "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "S": [".##", "#..", ".#.", "..#", "##."], "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "V": ["#.#", "#.#", "#.#", "#.#", ".#."], "W": ["#...#", "#...#", "#.#.#", "##.##", "#...#"],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"], "Z": ["###", "..#", ".#.", "#..", "###"],
}

WIDTH, HEIGHT = 20, 18


def draw(label, group):
    accent, light = group
    pixels = [[light] * WIDTH for _ in range(HEIGHT)]
    for x in range(WIDTH):
        pixels[0][x] = pixels[HEIGHT - 1][x] = DARKGREY
        for y in range(1, 4):
            pixels[y][x] = accent
    for y in range(HEIGHT):
        pixels[y][0] = pixels[y][WIDTH - 1] = DARKGREY
    text_width = sum(len(GLYPHS[c][0]) for c in label) + len(label) - 1
    x = (WIDTH - text_width) // 2
    top = 4 + (HEIGHT - 5 - 5) // 2
    for c in label:
        for row, line in enumerate(GLYPHS[c]):
            for column, ink in enumerate(line):
                if ink == "#":
                    pixels[top + row][x + column] = BLACK
        x += len(GLYPHS[c][0]) + 1
    for x in range(2, WIDTH - 2, 3):  # a row of dots under the accent band
        pixels[2][x] = WHITE
    return pixels


def bmp(pixels):
    row_bytes = ((WIDTH * 4 + 31) // 32) * 4
    bits = bytearray()
    for row in reversed(pixels):  # bottom-up
        packed = bytearray()
        for x in range(0, WIDTH, 2):
            packed.append((row[x] << 4) | (row[x + 1] if x + 1 < WIDTH else 0))
        bits += packed + bytes(row_bytes - len(packed))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(bits), 2835, 2835, 16, 0)
    return header + info + palette + bytes(bits)


for name, label, group in TYPES:
    with open(name + ".bmp", "wb") as out:
        out.write(bmp(draw(label, group)))
