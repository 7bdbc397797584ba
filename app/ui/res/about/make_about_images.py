#!/usr/bin/env python3
"""Draws the about dialog's pictures: the three edition icons (32 x 32, a tile in the edition's
colour with its letter) and the component images of the system information (nine of 16 x 16 in
one strip, pure green where the list shows through). Run from this folder; the files are kept in
the repository, so the build does not need this script."""
import struct
import zlib

GREEN = (0, 255, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# Glyphs five rows high, three wide; '#' is ink.
GLYPHS = {
    "T": ["###", ".#.", ".#.", ".#.", ".#."], "L": ["#..", "#..", "#..", "#..", "###"],
    "V": ["#.#", "#.#", "#.#", "#.#", ".#."], "E": ["###", "#..", "##.", "#..", "###"],
    "F": ["###", "#..", "##.", "#..", "#.."], "I": ["###", ".#.", ".#.", ".#.", "###"],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"], "O": [".#.", "#.#", "#.#", "#.#", ".#."],
    "A": [".#.", "#.#", "###", "#.#", "#.#"], "D": ["##.", "#.#", "#.#", "#.#", "##."],
}


def png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def tile(size, background, face, letters, ink, scale):
    pixels = [[background] * size for _ in range(size)]
    for y in range(1, size - 1):
        for x in range(1, size - 1):
            edge = x in (1, size - 2) or y in (1, size - 2)
            pixels[y][x] = BLACK if edge else face
    width = (len(letters) * 4 - 1) * scale
    left, top = (size - width) // 2, (size - 5 * scale) // 2
    for n, letter in enumerate(letters):
        for row, line in enumerate(GLYPHS[letter]):
            for column, cell in enumerate(line):
                if cell == "#":
                    for dy in range(scale):
                        for dx in range(scale):
                            pixels[top + row * scale + dy][left + (n * 4 + column) * scale + dx] = ink
    return pixels


EDITIONS = [("tbq.png", (0, 96, 160), "T"), ("lbq.png", (160, 64, 0), "L"), ("vtm.png", (0, 128, 64), "V")]
for name, colour, letter in EDITIONS:
    png(name, tile(32, (212, 208, 200), colour, letter, WHITE, 3))

# Library, program, library of the makers, OPC server, TBQ program, English, French, Italian,
# control.
COMPONENTS = [((128, 128, 128), "D"), ((0, 0, 160), "A"), ((128, 64, 0), "D"), ((128, 0, 128), "O"),
              ((0, 96, 160), "T"), ((0, 0, 128), "E"), ((0, 64, 192), "F"), ((0, 140, 70), "I"),
              ((192, 0, 0), "X")]
strip = [[] for _ in range(16)]
for colour, letter in COMPONENTS:
    image = tile(16, GREEN, colour, letter, WHITE, 2)
    for y in range(16):
        strip[y].extend(image[y])
png("components.png", strip)
