#!/usr/bin/env python3
"""Checks that the packaged fonts can draw every character of every UI text.

The text renderer takes a character its font lacks from any other packaged font, so a text is fine
when each of its characters is in at least one of them, in both weights.

Usage: check_glyphs.py FONTS_DIR LOCALIZATION_DIR
Prints one line per text with undrawable characters and exits with 1 when there is any.
"""
import glob
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_keys import load_table  # noqa: E402
from language_fonts import code_points, missing_chars  # noqa: E402
from languages import LANGUAGES  # noqa: E402


def covered_by_weight(fonts_dir):
    """weight name → code points drawn by some packaged font of that weight."""
    weights = {}
    for weight in ("Regular", "Bold"):
        files = glob.glob(os.path.join(fonts_dir, "GameUI*-%s.*" % weight))
        if not files:
            sys.exit("no %s fonts in %s" % (weight, fonts_dir))
        weights[weight] = set().union(*(code_points(f) for f in files))
    return weights


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    fonts_dir, localization_dir = argv[1:]
    weights = covered_by_weight(fonts_dir)
    problems = []
    for language in LANGUAGES:
        for path in sorted(glob.glob(os.path.join(localization_dir, language, "*.json"))):
            for key, text in load_table(path).items():
                for weight, covered in weights.items():
                    missing = missing_chars(text, covered)
                    if missing:
                        problems.append("%s: %r: no %s font draws %s" % (
                            os.path.relpath(path, localization_dir), key, weight,
                            " ".join("%s (U+%04X)" % (c, ord(c)) for c in missing)))
    for line in problems:
        print(line)
    if problems:
        sys.exit(1)
    print("every UI text can be drawn with the packaged fonts")


if __name__ == "__main__":
    main(sys.argv)
