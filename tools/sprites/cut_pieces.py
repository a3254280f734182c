#!/usr/bin/env python3
"""Draws the five pieces of the scene transition for both themes.

Usage: cut_pieces.py FONT OUTPUT_DIR
Writes OUTPUT_DIR/<theme>/<n>.png for theme 0 (deep purple and gold) and theme 1 (light teal and
coral), n = 1 to 5. Each picture is the size of the rectangle its piece fills when the transition is
closed (see AddCutAnim in game/shell/CutAnim.cpp):
  5  upper half of the screen plus an overlap, its lower edge a diagonal     1080 x 1090
  4  lower half plus an overlap, its upper edge the same diagonal            1080 x 1090
  1  the band that covers the diagonal seam, centred on the screen           1080 x 340
  2  the round question-mark emblem in the middle                           560 x 560
  3  the triangle in the top-right corner                                    640 x 640
Pieces 5 and 4 alone cover the whole 1080 x 1920 screen; the script checks that before writing.
"""
import os
import sys

from PIL import Image, ImageChops, ImageFont

from pillow_art import canvas, finish, mix

W, H = 1080, 1920
HALF_H = 1090          # each half reaches 130 past the middle
BAND_H = 340
EMBLEM = 560
CORNER = 640
SS = 2                 # supersampling for smooth edges

# The seam between the halves in screen coordinates (y up): from (0, 1060) to (1080, 860).
SEAM_LEFT, SEAM_RIGHT = 1060, 860
HALF_OVERLAP = 25      # each half reaches this far past the seam
BAND_REACH = 60        # the band covers this far either side of the seam

THEMES = {
    0: {  # deep purple and gold
        "upper": (59, 42, 122), "lower": (45, 31, 99), "stripe": (74, 56, 150),
        "band": (255, 200, 61), "band_edge": (214, 150, 20),
        "emblem": (255, 200, 61), "emblem_ring": (29, 18, 64), "mark": (59, 42, 122),
        "corner": (255, 200, 61), "corner_inner": (90, 68, 168),
    },
    1: {  # light teal and coral
        "upper": (127, 214, 207), "lower": (95, 196, 189), "stripe": (160, 228, 222),
        "band": (255, 127, 107), "band_edge": (224, 92, 74),
        "emblem": (255, 255, 255), "emblem_ring": (255, 127, 107), "mark": (62, 160, 152),
        "corner": (255, 127, 107), "corner_inner": (255, 172, 158),
    },
}


def seam_y(x):
    """Screen y of the seam at screen x."""
    return SEAM_LEFT + (SEAM_RIGHT - SEAM_LEFT) * x / W


def scaled(points):
    return [(x * SS, y * SS) for x, y in points]


def stripes(draw, w, h, colour):
    """Diagonal stripes across a w x h picture."""
    step, width = 180, 46
    for start in range(-h, w + h, step):
        poly = [(start, 0), (start + width, 0), (start + width + h, h), (start + h, h)]
        draw.polygon(scaled(poly), fill=colour)


def upper_half(t):
    # Image rows run down from the screen top: row r is screen y = H - r.
    img, draw = canvas(W, HALF_H, SS)
    draw.rectangle([0, 0, W * SS, HALF_H * SS], fill=t["upper"])
    stripes(draw, W, HALF_H, t["stripe"])
    cut = [(0, H - (seam_y(0) - HALF_OVERLAP)), (W, H - (seam_y(W) - HALF_OVERLAP)), (W, HALF_H), (0, HALF_H)]
    draw.polygon(scaled(cut), fill=(0, 0, 0, 0))
    return finish(img, SS)


def lower_half(t):
    # Row r is screen y = HALF_H - r.
    img, draw = canvas(W, HALF_H, SS)
    draw.rectangle([0, 0, W * SS, HALF_H * SS], fill=t["lower"])
    stripes(draw, W, HALF_H, mix(t["lower"], t["stripe"], 0.35))
    cut = [(0, 0), (W, 0), (W, HALF_H - (seam_y(W) + HALF_OVERLAP)), (0, HALF_H - (seam_y(0) + HALF_OVERLAP))]
    draw.polygon(scaled(cut), fill=(0, 0, 0, 0))
    return finish(img, SS)


def band(t):
    # Centred on the screen middle: row r is screen y = H/2 + BAND_H/2 - r.
    img, draw = canvas(W, BAND_H, SS)
    top = H / 2 + BAND_H / 2

    def strip(reach, colour):
        draw.polygon(scaled([(0, top - (seam_y(0) + reach)), (W, top - (seam_y(W) + reach)),
                             (W, top - (seam_y(W) - reach)), (0, top - (seam_y(0) - reach))]), fill=colour)

    strip(BAND_REACH, t["band_edge"])
    strip(BAND_REACH - 12, t["band"])
    return finish(img, SS)


def emblem(t, font_path):
    img, draw = canvas(EMBLEM, EMBLEM, SS)
    s = EMBLEM * SS
    draw.ellipse([0, 0, s - 1, s - 1], fill=t["emblem_ring"])
    ring = 34 * SS
    draw.ellipse([ring, ring, s - 1 - ring, s - 1 - ring], fill=t["emblem"])
    font = ImageFont.truetype(font_path, 380 * SS)
    draw.text((s / 2, s / 2), "?", font=font, fill=t["mark"], anchor="mm")
    return finish(img, SS)


def corner(t):
    img, draw = canvas(CORNER, CORNER, SS)
    draw.polygon(scaled([(0, 0), (CORNER, 0), (CORNER, CORNER)]), fill=t["corner"])
    inset = 70
    draw.polygon(scaled([(inset * 2.4, inset), (CORNER - inset, inset), (CORNER - inset, CORNER - inset * 2.4)]),
                 fill=t["corner_inner"])
    return finish(img, SS)


def check_halves_cover_screen(upper, lower):
    """Pieces 5 and 4 placed as when closed must leave no screen pixel uncovered."""
    top = Image.new("L", (W, H), 0)
    top.paste(upper.getchannel("A"), (0, 0))
    bottom = Image.new("L", (W, H), 0)
    bottom.paste(lower.getchannel("A"), (0, H - HALF_H))
    screen = ImageChops.lighter(top, bottom)
    lowest = screen.getextrema()[0]
    if lowest < 255:
        hole = next((x, y) for y in range(H) for x in range(W) if screen.getpixel((x, y)) < 255)
        sys.exit(f"cut_pieces: the halves leave the screen uncovered at {hole}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    font_path, out_dir = sys.argv[1], sys.argv[2]
    for theme, colours in THEMES.items():
        pieces = {5: upper_half(colours), 4: lower_half(colours), 1: band(colours),
                  2: emblem(colours, font_path), 3: corner(colours)}
        check_halves_cover_screen(pieces[5], pieces[4])
        folder = os.path.join(out_dir, str(theme))
        os.makedirs(folder, exist_ok=True)
        for n, img in pieces.items():
            img.save(os.path.join(folder, f"{n}.png"), optimize=True)


if __name__ == "__main__":
    main()
