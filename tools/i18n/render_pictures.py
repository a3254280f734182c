#!/usr/bin/env python3
"""Renders the per-language title pictures of the level screen ("Timeup", "incorrect", "excellent",
"good", "great") from our own texts into PNGs: a bold word with a vertical colour gradient, a white
inner rim, a dark outline and a soft drop shadow.

hb-view (HarfBuzz) shapes the text, so Arabic joins right to left and Devanagari and Thai marks sit
where they belong; Pillow only colours the shaped coverage mask.

Usage: render_pictures.py TEXTS_JSON FONTS_DIR OUTPUT_DIR
  TEXTS_JSON  {language: {picture name: text}}
  OUTPUT_DIR  receives <language>/<picture name>.png
"""
import json
import math
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

from PIL import Image, ImageChops, ImageFilter

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
from language_fonts import bold_font, code_points, missing_chars
from languages import LANGUAGES

HB_VIEW = os.environ.get("HB_VIEW", "hb-view")
FONT_SIZE = 150
# The pictures show at their own size on the 1080-wide design canvas; wider words are drawn smaller.
MAX_WIDTH = 900

# Per picture: gradient top colour, gradient bottom colour, outline colour.
STYLES = {
    "Timeup": ((255, 226, 92), (255, 120, 24), (92, 30, 0)),
    "incorrect": ((255, 150, 140), (226, 32, 28), (74, 6, 8)),
    "excellent": ((255, 246, 168), (255, 176, 0), (110, 44, 0)),
    "great": ((220, 255, 120), (52, 196, 60), (10, 62, 20)),
    "good": ((170, 244, 255), (30, 160, 255), (10, 40, 96)),
}


def shaped_mask(text, font_file, size, margin):
    """The coverage mask (mode "L") of `text` shaped and drawn by hb-view."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "text.png")
        subprocess.run([HB_VIEW, "--font-file=" + font_file, "--font-size=%d" % size,
                        "--margin=%d" % margin, "--background=00000000", "--foreground=FFFFFFFF",
                        "--output-format=png", "--output-file=" + out, "--text=" + text],
                       check=True)
        with Image.open(out) as img:
            return img.convert("RGBA").getchannel("A")


def dilate(mask, radius):
    """Grows the mask by a round pen of `radius` pixels: the union of the mask shifted along rings
    3 px apart (glyph strokes are far thicker than that, so the rings leave no gaps)."""
    grown = mask.copy()
    r = radius
    while r > 0:
        steps = max(8, int(2 * math.pi * r))
        for i in range(steps):
            angle = 2 * math.pi * i / steps
            dx = round(r * math.cos(angle))
            dy = round(r * math.sin(angle))
            grown = ImageChops.lighter(grown, ImageChops.offset(mask, dx, dy))
        r -= 3
    return grown


def vertical_gradient(size, top, bottom, y0, y1):
    """An RGB image whose colour runs from `top` at row y0 to `bottom` at row y1."""
    width, height = size
    column = Image.new("RGB", (1, height))
    span = max(1, y1 - y0)
    for y in range(height):
        t = min(1.0, max(0.0, (y - y0) / span))
        column.putpixel((0, y), tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom)))
    return column.resize((width, height))


def scaled_alpha(mask, factor):
    return mask.point(lambda v: int(v * factor))


def render(text, font_file, style):
    top, bottom, outline = style
    size = FONT_SIZE
    while True:
        outline_px = max(4, round(size * 0.10))
        rim_px = max(2, round(size * 0.035))
        shadow_px = max(2, round(size * 0.05))
        # hb-view sizes its surface by the font's ascent and descent; stacked marks (Vietnamese
        # capitals, Thai) reach beyond them, so leave generous room and crop afterwards.
        margin = size // 2 + outline_px + shadow_px
        glyphs = shaped_mask(text, font_file, size, margin)
        box = glyphs.getbbox()
        if box is None:
            raise ValueError("nothing drawn for %r" % text)
        pad = outline_px + shadow_px + 2
        width = box[2] - box[0] + 2 * pad
        if width <= MAX_WIDTH or size <= 40:
            break
        size = int(size * MAX_WIDTH / width)
    # Work only on the drawn area plus room for the outline and the shadow.
    glyphs = glyphs.crop((box[0] - pad, box[1] - pad, box[2] + pad, box[3] + pad))
    box = glyphs.getbbox()

    outer = dilate(glyphs, outline_px)
    rim = dilate(glyphs, rim_px)
    shadow = ImageChops.offset(outer, 0, shadow_px).filter(ImageFilter.GaussianBlur(shadow_px / 2))

    picture = Image.new("RGBA", glyphs.size, (0, 0, 0, 0))
    picture.paste(Image.new("RGB", glyphs.size, (0, 0, 0)), (0, 0), scaled_alpha(shadow, 0.45))
    picture.paste(Image.new("RGB", glyphs.size, outline), (0, 0), outer)
    picture.paste(Image.new("RGB", glyphs.size, (255, 255, 255)), (0, 0), rim)
    picture.paste(vertical_gradient(glyphs.size, top, bottom, box[1], box[3]), (0, 0), glyphs)
    return picture.crop(picture.getchannel("A").getbbox())


def render_file(job):
    """Renders one picture; returns an error line, or None when the picture was written."""
    text, font_file, name, path = job
    missing = missing_chars(text, code_points(font_file))
    if missing:
        return "%s: %s lacks %s" % (path, os.path.basename(font_file),
                                    " ".join("U+%04X" % ord(c) for c in missing))
    render(text, font_file, STYLES[name]).save(path, optimize=True)
    return None


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    texts_file, fonts_dir, out_dir = argv[1:]
    with open(texts_file, encoding="utf-8") as f:
        texts = json.load(f)
    jobs = []
    for language in LANGUAGES:
        os.makedirs(os.path.join(out_dir, language), exist_ok=True)
        for name in STYLES:
            jobs.append((texts[language][name], bold_font(fonts_dir, language), name,
                         os.path.join(out_dir, language, name + ".png")))
    with ProcessPoolExecutor() as pool:
        failures = [line for line in pool.map(render_file, jobs) if line]
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main(sys.argv)
