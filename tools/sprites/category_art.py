#!/usr/bin/env python3
"""Draws the pictures of the category grid and its unlock panel.

Usage: category_art.py OUTPUT_DIR
Writes into OUTPUT_DIR (the packaged sprites folder "category"), each 128 x 128, white so that the
screens tint them with their theme's colours:
  lock      a padlock, the veil of a locked category and of the locked category button
  arrow     a chevron pointing right; the grid's left arrow is the same picture mirrored
  grid      nine rounded squares, the category button's icon
  done      a tick in a ring, the badge of a category whose questions are all played, and the mark of
            a question answered right
  cross     a cross in a ring, the mark of a question answered wrong
"""
import os
import sys

from pillow_art import canvas, finish

SS = 4
SIZE = 128
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def p(x, y):
    return (x * SS, y * SS)


def box(x0, y0, x1, y1):
    return [x0 * SS, y0 * SS, x1 * SS, y1 * SS]


def lock():
    img, d = canvas(SIZE, SIZE, SS)
    d.rounded_rectangle(box(38, 14, 90, 78), radius=26 * SS, outline=WHITE, width=12 * SS)
    d.rounded_rectangle(box(22, 56, 106, 118), radius=14 * SS, fill=WHITE)
    d.ellipse(box(56, 74, 72, 90), fill=CLEAR)
    d.rectangle(box(60, 84, 68, 104), fill=CLEAR)
    return finish(img, SS)


def arrow():
    img, d = canvas(SIZE, SIZE, SS)
    d.line([p(44, 18), p(90, 64), p(44, 110)], fill=WHITE, width=22 * SS, joint="curve")
    for x, y in ((44, 18), (44, 110)):
        d.ellipse(box(x - 11, y - 11, x + 11, y + 11), fill=WHITE)
    return finish(img, SS)


def grid():
    img, d = canvas(SIZE, SIZE, SS)
    for row in range(3):
        for col in range(3):
            x, y = 12 + col * 38, 12 + row * 38
            d.rounded_rectangle(box(x, y, x + 28, y + 28), radius=7 * SS, fill=WHITE)
    return finish(img, SS)


def done():
    img, d = canvas(SIZE, SIZE, SS)
    d.ellipse(box(6, 6, 122, 122), fill=WHITE)
    d.line([p(34, 66), p(56, 88), p(94, 44)], fill=CLEAR, width=16 * SS, joint="curve")
    return finish(img, SS)


def cross():
    img, d = canvas(SIZE, SIZE, SS)
    d.ellipse(box(6, 6, 122, 122), fill=WHITE)
    d.line([p(42, 42), p(86, 86)], fill=CLEAR, width=16 * SS)
    d.line([p(86, 42), p(42, 86)], fill=CLEAR, width=16 * SS)
    return finish(img, SS)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, image in {"lock": lock(), "arrow": arrow(), "grid": grid(), "done": done(), "cross": cross()}.items():
        image.save(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
