#!/usr/bin/env python3
"""Draws the program view's pictures (app/ui/res/programview): the program tool bar's button strip
(17 x 17 a button), the drag images of the entry types (19 x 19 each, 40 entry types and the
4 VE24 types) on the mask colour 0xC0C0C0, and the entry tool bars' button strips (19 x 18 a
button), each button the drag image of its command. Plain shapes through the frame script's PNG writer;
run it again after changing a picture."""
import colorsys
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("frame_images", os.path.join(HERE, "draw-frame-images.py"))
frame = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(frame)
frame.OUT = os.path.join(HERE, "..", "app", "ui", "res", "programview")

MASK = (192, 192, 192, 255)
DARK = frame.DARK
PAPER = (255, 255, 255, 255)
BLUE = (40, 80, 160, 255)


def properties_button(x, y):
    # A sheet with three lines of text.
    if 3 <= x <= 13 and 2 <= y <= 14:
        if x in (3, 13) or y in (2, 14):
            return DARK
        if y in (5, 8, 11) and 5 <= x <= 11:
            return BLUE
        return PAPER
    return frame.CLEAR


def find_button(x, y):
    # A magnifying glass: a ring and its handle.
    d = ((x + 0.5 - 7) ** 2 + (y + 0.5 - 7) ** 2) ** 0.5
    if 3.2 <= d <= 4.8:
        return DARK
    if d < 3.2:
        return (200, 225, 255, 255)
    if 10 <= x <= 14 and 10 <= y <= 14 and abs(x - y) <= 1:
        return DARK
    return frame.CLEAR


BUTTONS = [lambda x, y: frame.CLEAR, properties_button, find_button]


def toolbar(x, y):
    return BUTTONS[x // 17](x % 17, y)


def entry_image(index, count, x, y):
    # A rounded box in the type's own hue, with one to four dots telling neighbours apart.
    if not (2 <= x <= 16 and 2 <= y <= 16) or (x in (2, 16) and y in (2, 16)):
        return MASK
    if x in (2, 16) or y in (2, 16):
        return DARK
    r, g, b = colorsys.hsv_to_rgb(index / count, 0.55, 0.95)
    dots = index % 4 + 1
    if y == 12 and any(x == 5 + 3 * d for d in range(dots)):
        return DARK
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def strip(count):
    return lambda x, y: entry_image(x // 19, count, x % 19, y)


# The entry tool bar's commands in button order (32889 has no button); a command's drag image is
# its offset from the first command.
ENTRY_COMMANDS = [c for c in range(32881, 32908) if c != 32889]


def entry_toolbar(x, y):
    return entry_image(ENTRY_COMMANDS[x // 19] - 32881, 40, x % 19, y)


def ve24_toolbar(x, y):
    return entry_image(x // 19, 4, x % 19, y)


if __name__ == "__main__":
    os.makedirs(frame.OUT, exist_ok=True)
    frame.write_png("toolbar.png", 17 * len(BUTTONS), 17, toolbar)
    frame.write_png("entries.png", 19 * 40, 19, strip(40))
    frame.write_png("ve24entries.png", 19 * 4, 19, strip(4))
    frame.write_png("entrytoolbar.png", 19 * len(ENTRY_COMMANDS), 18, entry_toolbar)
    frame.write_png("ve24entrytoolbar.png", 19 * 4, 18, ve24_toolbar)
