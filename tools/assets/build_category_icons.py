#!/usr/bin/env python3
"""Writes one PNG per category icon, taken from the colour bitmaps of Noto Color Emoji.

    build_category_icons.py <NotoColorEmoji.ttf> <category_icons.tsv> <out-dir>

The font keeps each emoji as a ready PNG in its CBDT table (one strike, 136x128); the bytes are
written out unchanged, so the icons are exactly the font's artwork.
"""
import sys
from pathlib import Path

from fontTools.ttLib import TTFont


def read_table(path):
    """(category, code point) pairs of the table, comment lines skipped."""
    rows = []
    for number, line in enumerate(Path(path).read_text("utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) < 2:
            sys.exit(f"{path}:{number}: expected category<TAB>code point")
        rows.append((fields[0], int(fields[1], 16)))
    return rows


def emoji_png(font, code):
    """The font's own PNG of the colour bitmap of one code point; ValueError when it has none."""
    glyph = font.getBestCmap().get(code)
    bitmap = font["CBDT"].strikeData[0].get(glyph) if glyph else None
    if bitmap is None:
        raise ValueError(f"U+{code:04X} has no colour bitmap")
    if bitmap.imageData[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"U+{code:04X} is not stored as PNG")
    return bitmap.imageData


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: build_category_icons.py <NotoColorEmoji.ttf> <category_icons.tsv> <out-dir>")
    font = TTFont(sys.argv[1])
    out = Path(sys.argv[3])
    out.mkdir(parents=True, exist_ok=True)
    for category, code in read_table(sys.argv[2]):
        try:
            png = emoji_png(font, code)
        except ValueError as error:
            sys.exit(f"{category}: {error} in {sys.argv[1]}")
        (out / f"{category}.png").write_bytes(png)


if __name__ == "__main__":
    main()
