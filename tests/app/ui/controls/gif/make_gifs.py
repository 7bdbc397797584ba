#!/usr/bin/env python3
"""Writes the GIF fixtures of the animation tests, byte by byte from the format's blocks.

one_frame_87a.gif  GIF87a, 8 x 6, one image, no control extension.
animated_89a.gif   GIF89a, 16 x 12, a looping application extension, then three frames, each
                   with a comment before it and a control extension of delay 10; the third
                   frame covers only a 6 x 4 rectangle at (5, 3).
"""
import struct
import sys

PALETTE = [(255, 0, 0), (0, 160, 0), (0, 0, 255), (255, 255, 0)]  # red, green, blue, yellow


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out + b"\x00")


def lzw(pixels, min_code_size=2):
    # Codes stay at min_code_size + 1 bits: a clear code before every pixel run of 2 keeps the
    # table from growing, which every decoder reads.
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    codes = []
    for i, p in enumerate(pixels):
        if i % 2 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    bits, nbits, out = 0, 0, bytearray()
    for c in codes:
        bits |= c << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 0xFF)
    return bytes([min_code_size]) + sub_blocks(bytes(out))


def header(version, width, height):
    packed = 0x80 | 0x01  # global colour table of 2^(1+1) entries
    table = b"".join(bytes(c) for c in PALETTE)
    return b"GIF" + version + struct.pack("<HHBBB", width, height, packed, 0, 0) + table


def image(left, top, width, height, colour):
    descriptor = b"," + struct.pack("<HHHHB", left, top, width, height, 0)
    return descriptor + lzw([colour] * (width * height))


def control(delay):
    return b"\x21\xF9\x04" + struct.pack("<BHB", 0, delay, 0) + b"\x00"


def comment(text):
    return b"\x21\xFE" + sub_blocks(text.encode("ascii"))


def looping():
    return b"\x21\xFF\x0BNETSCAPE2.0" + b"\x03\x01\x00\x00\x00"


def main(folder):
    with open(f"{folder}/one_frame_87a.gif", "wb") as f:
        f.write(header(b"87a", 8, 6) + image(0, 0, 8, 6, 2) + b";")
    frames = [(0, 0, 16, 12, 0), (0, 0, 16, 12, 1), (5, 3, 6, 4, 3)]
    body = looping()
    for n, frame in enumerate(frames):
        body += comment(f"frame {n}") + control(10) + image(*frame)
    with open(f"{folder}/animated_89a.gif", "wb") as f:
        f.write(header(b"89a", 16, 12) + body + b";")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
