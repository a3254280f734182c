#!/usr/bin/env python3
"""Draws the sprites of the coin, energy and fame counters.

Usage: counter_icons.py OUTPUT_DIR
Writes into OUTPUT_DIR (the packaged sprites folder "counters"):
  coin_0 .. coin_5      one spinning gold coin, 6 frames squashed horizontally   128 x 128
  energy                a lightning bolt in a rounded badge                      128 x 128
  fame_0 .. fame_7      the flying fame star, tinted per player level            128 x 128
  level_0 .. level_7    the player-level badge: laurels around a star            160 x 160
  sparkle               the white-gold burst where a coin or energy icon lands   128 x 128
  sparkle_0 .. sparkle_7  the same burst tinted per player level (fame icons)    128 x 128
Levels run from bronze (0) to diamond (7).
"""
import math
import os
import sys

from pillow_art import canvas, finish, mix, star_points

SS = 4  # supersampling for smooth edges

GOLD = (255, 200, 61)
GOLD_DARK = (214, 150, 20)
GOLD_LIGHT = (255, 232, 150)

# Bronze, silver, gold, emerald, sapphire, amethyst, ruby, diamond.
LEVEL_COLOURS = [
    (205, 127, 50), (192, 197, 206), (255, 200, 61), (46, 204, 113),
    (58, 123, 213), (155, 89, 182), (224, 36, 94), (170, 236, 255),
]
SPIN_FRAMES = 6
LEVELS = len(LEVEL_COLOURS)


def darker(c, f=0.7):
    return tuple(round(x * f) for x in c)


def lighter(c, f=0.45):
    return mix(c, (255, 255, 255), f)


def ellipse(draw, cx, cy, rx, ry, fill):
    draw.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=fill)


def coin_frame(k):
    """Frame k of the spin: the face narrows as cos of the turn, showing the rim's edge."""
    size = 128
    img, d = canvas(size, size, SS)
    c = size * SS / 2
    r = 56 * SS
    squash = abs(math.cos(math.pi * k / SPIN_FRAMES))
    rx = max(r * squash, 6 * SS)
    # The rim shows as a darker band beside the face while it is turned.
    edge = (1.0 - squash) * 10 * SS
    ellipse(d, c + edge / 2, c, rx + edge / 2, r, darker(GOLD_DARK, 0.8))
    ellipse(d, c - edge / 2, c, rx, r, GOLD_DARK)
    ellipse(d, c - edge / 2, c, rx * 0.86, r * 0.86, GOLD)
    # Embossed star, squashed with the face; hidden when the coin is nearly edge-on.
    if squash > 0.3:
        pts = star_points(0, 0, r * 0.55, r * 0.23)
        pts = [(c - edge / 2 + x * squash, c + y) for x, y in pts]
        shadow = [(x + 3 * SS * squash, y + 3 * SS) for x, y in pts]
        d.polygon(shadow, fill=GOLD_DARK)
        d.polygon(pts, fill=GOLD_LIGHT)
    # A highlight on the upper left of the face.
    ellipse(d, c - edge / 2 - rx * 0.35, c - r * 0.5, rx * 0.18, r * 0.12, (255, 248, 220, 170))
    return finish(img, SS)


def rounded_badge(d, x0, y0, x1, y1, radius, fill):
    d.rounded_rectangle([x0, y0, x1, y1], radius=radius, fill=fill)


def energy_icon():
    size = 128
    img, d = canvas(size, size, SS)
    s = SS
    rounded_badge(d, 8 * s, 10 * s, 120 * s, 122 * s, 30 * s, (22, 96, 160))
    rounded_badge(d, 8 * s, 6 * s, 120 * s, 116 * s, 30 * s, (52, 170, 240))
    rounded_badge(d, 16 * s, 14 * s, 112 * s, 108 * s, 24 * s, (90, 200, 255))
    bolt = [(72, 18), (34, 70), (60, 70), (50, 110), (94, 52), (67, 52), (80, 18)]
    d.polygon([((x + 3) * s, (y + 4) * s) for x, y in bolt], fill=(20, 80, 140))
    d.polygon([(x * s, y * s) for x, y in bolt], fill=(255, 226, 64))
    inner = [(70, 26), (46, 62), (60, 62)]
    d.polygon([(x * s, y * s) for x, y in inner], fill=(255, 246, 190))
    return finish(img, SS)


def fame_icon(level):
    size = 128
    colour = LEVEL_COLOURS[level]
    img, d = canvas(size, size, SS)
    c = size * SS / 2
    pts = star_points(c, c + 4 * SS, 60 * SS, 26 * SS)
    d.polygon(star_points(c + 3 * SS, c + 8 * SS, 60 * SS, 26 * SS), fill=darker(colour, 0.55))
    d.polygon(pts, fill=darker(colour, 0.8))
    d.polygon(star_points(c, c + 4 * SS, 48 * SS, 21 * SS), fill=colour)
    d.polygon(star_points(c - 6 * SS, c - 4 * SS, 18 * SS, 8 * SS), fill=lighter(colour, 0.6))
    return finish(img, SS)


def leaf(d, cx, cy, length, width, angle, fill):
    """A pointed leaf centred at (cx, cy), its long axis at `angle` radians."""
    pts = []
    for i in range(24):
        t = i / 23 * 2 * math.pi
        x = math.cos(t) * length / 2
        y = math.sin(t) * width / 2 * abs(math.cos(t)) ** 0.3
        pts.append((cx + x * math.cos(angle) - y * math.sin(angle), cy + x * math.sin(angle) + y * math.cos(angle)))
    d.polygon(pts, fill=fill)


def level_badge(level):
    size = 160
    colour = LEVEL_COLOURS[level]
    img, d = canvas(size, size, SS)
    s = SS
    c = size * s / 2
    green = mix((64, 150, 70), colour, 0.35)
    # Laurel branches: leaves along the lower two thirds of a circle on each side.
    for side in (-1, 1):
        for i in range(7):
            # theta runs from near the bottom (20 degrees) up the side; image y grows downwards.
            theta = math.radians(20 + i * 24)
            r = 64 * s
            x = c + side * r * math.sin(theta)
            y = c + r * math.cos(theta)
            tangent = math.atan2(-math.sin(theta), side * math.cos(theta))
            leaf(d, x, y, 30 * s, 13 * s, tangent + side * 0.5, darker(green, 0.75))
            leaf(d, x - side * 2 * s, y - 2 * s, 26 * s, 10 * s, tangent + side * 0.5, green)
    # The disc with its ring and the star.
    ellipse(d, c, c + 4 * s, 48 * s, 48 * s, darker(colour, 0.5))
    ellipse(d, c, c, 48 * s, 48 * s, darker(colour, 0.75))
    ellipse(d, c, c, 41 * s, 41 * s, colour)
    ellipse(d, c - 10 * s, c - 14 * s, 22 * s, 14 * s, lighter(colour, 0.35) + (150,))
    d.polygon(star_points(c + 2 * s, c + 4 * s, 30 * s, 13 * s), fill=darker(colour, 0.55))
    d.polygon(star_points(c, c + 1 * s, 30 * s, 13 * s), fill=(255, 255, 255))
    # Pips under the star count the level (none for the first).
    for i in range(level):
        row = i // 4
        in_row = min(4, level - row * 4)
        x = c + (i % 4 - (in_row - 1) / 2) * 9 * s
        ellipse(d, x, c + (66 + row * 9) * s, 3.5 * s, 3.5 * s, (255, 255, 255))
    return finish(img, SS)


def sparkle(colour):
    size = 128
    img, d = canvas(size, size, SS)
    c = size * SS / 2
    # Soft glow, then long and short rays, then a bright core.
    for i in range(10, 0, -1):
        alpha = round(90 * (1 - i / 10) ** 1.5)
        ellipse(d, c, c, i * 6 * SS, i * 6 * SS, colour + (alpha,))
    for k in range(8):
        a = k * math.pi / 4
        length = (60 if k % 2 == 0 else 36) * SS
        w = (7 if k % 2 == 0 else 5) * SS
        tip = (c + length * math.cos(a), c + length * math.sin(a))
        side = (w * math.cos(a + math.pi / 2), w * math.sin(a + math.pi / 2))
        d.polygon([(c + side[0], c + side[1]), tip, (c - side[0], c - side[1])], fill=lighter(colour, 0.5) + (235,))
    ellipse(d, c, c, 14 * SS, 14 * SS, (255, 255, 255, 255))
    return finish(img, SS)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: counter_icons.py OUTPUT_DIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    sprites = {}
    for k in range(SPIN_FRAMES):
        sprites[f"coin_{k}"] = coin_frame(k)
    sprites["energy"] = energy_icon()
    sprites["sparkle"] = sparkle(GOLD_LIGHT)
    for level in range(LEVELS):
        sprites[f"fame_{level}"] = fame_icon(level)
        sprites[f"level_{level}"] = level_badge(level)
        sprites[f"sparkle_{level}"] = sparkle(LEVEL_COLOURS[level])
    for name, img in sprites.items():
        img.save(os.path.join(out, f"{name}.png"), optimize=True)


if __name__ == "__main__":
    main()
