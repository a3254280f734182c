#!/usr/bin/env python3
"""Draws the icons of the settings, rating and shop dialogs.

Usage: settings_icons.py OUTPUT_DIR
Writes into OUTPUT_DIR (the packaged sprites folder "settings"), each 128 x 128:
  gear                      the settings button's cog, white
  sound, sound_grey         a speaker with two waves, white / grey (the switch off)
  music, music_grey         a pair of notes, white / grey
  off                       the red slash laid over a switched-off toggle
  language, theme, privacy, contact
                            globe, palette, shield with a tick, envelope; white
  star, star_empty          the rating star lit (gold) and its empty slot (translucent white outline)
  video                     a play sign on a screen, white
  video_1                   the second frame of the level screens' video button: a larger play sign
                            and a spark
  noads                     a screen crossed out, white
The dialogs draw the icons on their own coloured badges, so most icons are plain white.
"""
import math
import os
import sys

from pillow_art import canvas, finish, star_points

SS = 4
SIZE = 128
WHITE = (255, 255, 255, 255)
GREY = (178, 178, 186, 255)
RED = (232, 64, 72, 255)
GOLD = (255, 200, 61, 255)
GOLD_DARK = (214, 150, 20, 255)


def p(x, y):
    return (x * SS, y * SS)


def box(x0, y0, x1, y1):
    return [x0 * SS, y0 * SS, x1 * SS, y1 * SS]


def gear():
    img, d = canvas(SIZE, SIZE, SS)
    c = SIZE / 2
    for i in range(8):
        a = math.radians(i * 45.0)
        dx, dy = math.cos(a), math.sin(a)
        nx, ny = -dy, dx
        w = 11
        pts = [(c + dx * 30 + nx * w, c + dy * 30 + ny * w), (c + dx * 54 + nx * (w - 2), c + dy * 54 + ny * (w - 2)),
               (c + dx * 54 - nx * (w - 2), c + dy * 54 - ny * (w - 2)), (c + dx * 30 - nx * w, c + dy * 30 - ny * w)]
        d.polygon([p(x, y) for x, y in pts], fill=WHITE)
    d.ellipse(box(c - 42, c - 42, c + 42, c + 42), fill=WHITE)
    d.ellipse(box(c - 17, c - 17, c + 17, c + 17), fill=(0, 0, 0, 0))
    return finish(img, SS)


def speaker(colour):
    img, d = canvas(SIZE, SIZE, SS)
    d.rectangle(box(18, 48, 42, 80), fill=colour)
    d.polygon([p(40, 48), p(70, 22), p(70, 106), p(40, 80)], fill=colour)
    for r in (20, 36):
        d.arc(box(70 - r, 64 - r, 70 + r, 64 + r), -50, 50, fill=colour, width=9 * SS)
    return finish(img, SS)


def notes(colour):
    img, d = canvas(SIZE, SIZE, SS)
    d.ellipse(box(22, 82, 50, 106), fill=colour)
    d.ellipse(box(72, 72, 100, 96), fill=colour)
    d.rectangle(box(42, 30, 50, 94), fill=colour)
    d.rectangle(box(92, 20, 100, 84), fill=colour)
    d.polygon([p(42, 30), p(100, 20), p(100, 38), p(42, 48)], fill=colour)
    return finish(img, SS)


def off_mark():
    img, d = canvas(SIZE, SIZE, SS)
    d.line([p(22, 106), p(106, 22)], fill=(255, 255, 255, 255), width=20 * SS)
    d.line([p(22, 106), p(106, 22)], fill=RED, width=12 * SS)
    return finish(img, SS)


def globe():
    img, d = canvas(SIZE, SIZE, SS)
    w = 7 * SS
    d.ellipse(box(16, 16, 112, 112), outline=WHITE, width=w)
    d.ellipse(box(42, 16, 86, 112), outline=WHITE, width=w)
    d.line([p(64, 16), p(64, 112)], fill=WHITE, width=w)
    d.line([p(16, 64), p(112, 64)], fill=WHITE, width=w)
    d.arc(box(22, 20, 106, 60), 200, 340, fill=WHITE, width=w)
    d.arc(box(22, 68, 106, 108), 20, 160, fill=WHITE, width=w)
    return finish(img, SS)


def palette():
    img, d = canvas(SIZE, SIZE, SS)
    d.ellipse(box(12, 18, 116, 110), fill=WHITE)
    d.ellipse(box(70, 66, 96, 92), fill=(0, 0, 0, 0))
    for x, y in ((34, 50), (54, 32), (80, 36), (36, 76)):
        d.ellipse(box(x - 9, y - 9, x + 9, y + 9), fill=(0, 0, 0, 0))
    return finish(img, SS)


def shield():
    img, d = canvas(SIZE, SIZE, SS)
    d.polygon([p(64, 12), p(108, 28), p(104, 70), p(64, 116), p(24, 70), p(20, 28)], fill=WHITE)
    d.line([p(44, 64), p(60, 80), p(88, 46)], fill=(0, 0, 0, 0), width=11 * SS, joint="curve")
    return finish(img, SS)


def envelope():
    img, d = canvas(SIZE, SIZE, SS)
    d.rounded_rectangle(box(14, 30, 114, 98), radius=10 * SS, fill=WHITE)
    d.line([p(20, 38), p(64, 72), p(108, 38)], fill=(0, 0, 0, 0), width=8 * SS, joint="curve")
    return finish(img, SS)


def star_lit():
    img, d = canvas(SIZE, SIZE, SS)
    d.polygon(star_points(66, 70, 58, 25, scale=SS), fill=GOLD_DARK)
    d.polygon(star_points(64, 66, 58, 25, scale=SS), fill=GOLD)
    d.polygon(star_points(64, 66, 30, 13, scale=SS), fill=(255, 232, 150, 255))
    return finish(img, SS)


def star_empty():
    img, d = canvas(SIZE, SIZE, SS)
    star = star_points(64, 66, 58, 25, scale=SS)
    d.polygon(star, fill=(255, 255, 255, 70), outline=(255, 255, 255, 200))
    d.line(star + [star[0]], fill=(255, 255, 255, 210), width=5 * SS, joint="curve")
    return finish(img, SS)


def screen(d):
    d.rounded_rectangle(box(12, 24, 116, 96), radius=14 * SS, fill=WHITE)
    d.rectangle(box(44, 98, 84, 106), fill=WHITE)


def video(grow=0, spark=False):
    img, d = canvas(SIZE, SIZE, SS)
    screen(d)
    d.polygon([p(52 - grow, 40 - grow), p(84 + grow, 60), p(52 - grow, 80 + grow)], fill=(0, 0, 0, 0))
    if spark:
        d.polygon(star_points(106 * SS, 22 * SS, 16 * SS, 7 * SS), fill=GOLD)
    return finish(img, SS)


def noads():
    img, d = canvas(SIZE, SIZE, SS)
    screen(d)
    d.line([p(16, 112), p(112, 12)], fill=(0, 0, 0, 0), width=20 * SS)
    d.line([p(22, 106), p(106, 18)], fill=RED, width=10 * SS)
    return finish(img, SS)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    icons = {
        "gear": gear(),
        "sound": speaker(WHITE),
        "sound_grey": speaker(GREY),
        "music": notes(WHITE),
        "music_grey": notes(GREY),
        "off": off_mark(),
        "language": globe(),
        "theme": palette(),
        "privacy": shield(),
        "contact": envelope(),
        "star": star_lit(),
        "star_empty": star_empty(),
        "video": video(),
        "video_1": video(grow=4, spark=True),
        "noads": noads(),
    }
    for name, image in icons.items():
        image.save(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
