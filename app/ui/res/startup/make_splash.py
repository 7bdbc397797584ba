#!/usr/bin/env python3
"""Draws the splash pictures of the three editions as animated GIF files (GIF89a, looping).

Each picture is 240 x 120: a blue field with a white frame, the edition's name in large block
letters, and a row of eight squares below in which a light one walks from left to right, one
step a frame (eight frames of 150 ms).

    python3 make_splash.py [folder]   writes splash_tbq.gif, splash_lbq.gif and splash_vtm.gif
"""
import struct
import sys

WIDTH, HEIGHT = 240, 120
PALETTE = [
    (16, 48, 112),    # 0 field
    (255, 255, 255),  # 1 frame and letters
    (40, 80, 160),    # 2 squares, dark
    (255, 200, 40),   # 3 square, lit
    (8, 24, 64),      # 4 letter shadow
    (0, 0, 0), (0, 0, 0), (0, 0, 0),
]

# 5 x 7 block letters, one text row per line.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
}


def lzw(pixels, min_code_size):
    """The GIF variant of LZW: variable code width, a clear code when the table is full."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width, next_code = min_code_size + 1, end + 1
    table = {bytes([i]): i for i in range(clear)}
    codes = [(clear, width)]
    current = b""
    for p in pixels:
        candidate = current + bytes([p])
        if candidate in table:
            current = candidate
            continue
        codes.append((table[current], width))
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            codes.append((clear, width))
            table = {bytes([i]): i for i in range(clear)}
            width, next_code = min_code_size + 1, end + 1
        current = bytes([p])
    codes.append((table[current], width))
    codes.append((end, width))
    bits, nbits, out = 0, 0, bytearray()
    for code, size in codes:
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes([min_code_size]) + bytes(blocks) + b"\x00"


def canvas(name):
    pixels = [[0] * WIDTH for _ in range(HEIGHT)]
    for x in range(WIDTH):
        for y in (3, 4, HEIGHT - 5, HEIGHT - 4):
            pixels[y][x] = 1
    for y in range(HEIGHT):
        for x in (3, 4, WIDTH - 5, WIDTH - 4):
            pixels[y][x] = 1
    scale, gap = 8, 8
    text_width = len(name) * 5 * scale + (len(name) - 1) * gap
    left, top = (WIDTH - text_width) // 2, 18
    for n, letter in enumerate(name):
        for row, line in enumerate(GLYPHS[letter]):
            for col, mark in enumerate(line):
                if mark != "#":
                    continue
                x0 = left + n * (5 * scale + gap) + col * scale
                y0 = top + row * scale
                for dy in range(scale):
                    for dx in range(scale):
                        pixels[y0 + dy + 2][x0 + dx + 2] = 4
                for dy in range(scale):
                    for dx in range(scale):
                        pixels[y0 + dy][x0 + dx] = 1
    return pixels


def squares(pixels, lit):
    size, gap = 12, 8
    left = (WIDTH - (8 * size + 7 * gap)) // 2
    for n in range(8):
        colour = 3 if n == lit else 2
        for dy in range(size):
            for dx in range(size):
                pixels[HEIGHT - 26 + dy][left + n * (size + gap) + dx] = colour


def gif(name):
    packed = 0x80 | 0x02  # a global colour table of 8 entries
    out = b"GIF89a" + struct.pack("<HHBBB", WIDTH, HEIGHT, packed, 0, 0)
    out += b"".join(bytes(c) for c in PALETTE)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    base = canvas(name)
    for frame in range(8):
        pixels = [row[:] for row in base]
        squares(pixels, frame)
        out += b"\x21\xF9\x04" + struct.pack("<BHB", 0, 15, 0) + b"\x00"
        out += b"," + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        out += lzw([p for row in pixels for p in row], 3)
    return out + b";"


def main(folder):
    for name in ("TBQ", "LBQ", "VTM"):
        with open(f"{folder}/splash_{name.lower()}.gif", "wb") as f:
            f.write(gif(name))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
