"""Which packaged font draws which interface language, and what a font can draw.

The packaged fonts come from assets/fonts/build_fonts.py: one merged file for the Latin, Cyrillic,
Arabic, Devanagari and Thai languages, and one file each for Korean and Japanese.
"""
import os

from fontTools.ttLib import TTFont

_FAMILY_BY_LANGUAGE = {"Korean": "GameUI-Korean-Bold.ttf", "Japanese": "GameUI-Japanese-Bold.otf"}
_DEFAULT_FAMILY = "GameUI-Bold.ttf"
# Characters that are layout controls rather than glyphs.
_NOT_DRAWN = {"\n", "\u200c", "\u200d", "\u200e", "\u200f"}


def bold_font(fonts_dir, language):
    """The bold packaged font file that renders `language`."""
    return os.path.join(fonts_dir, _FAMILY_BY_LANGUAGE.get(language, _DEFAULT_FAMILY))


def code_points(font_file):
    """The set of code points the font maps to a glyph."""
    with TTFont(font_file, lazy=True) as font:
        return set(font.getBestCmap())


def missing_chars(text, covered):
    """Characters of `text` that no font in `covered` (a set of code points) can draw, in order."""
    seen = []
    for ch in text:
        if ch not in _NOT_DRAWN and ord(ch) not in covered and ch not in seen:
            seen.append(ch)
    return seen
