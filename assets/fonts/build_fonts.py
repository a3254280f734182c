#!/usr/bin/env python3
"""Builds the packaged UI fonts from the system's Debian font packages.

No single free font covers all 17 interface languages, so we cut the scripts we need out of several
families and merge them:
  GameUI-{Regular,Bold}.ttf          Latin incl. Vietnamese (Comfortaa), Cyrillic and a few bold
                                     Vietnamese capitals (Noto Sans),
                                     Arabic, Devanagari, Thai (Noto UI)
  GameUI-Sans-{Regular,Bold}.ttf     digits and ASCII punctuation of Noto Sans, for the digits and
                                     marks inside Cyrillic, Arabic, Devanagari and Thai text, so they
                                     match the weight of the words around them
  GameUI-Korean-{Regular,Bold}.ttf   Nanum Square Round, cut to the 2,350 KS X 1001 syllables
  GameUI-Japanese-{Regular,Bold}.otf M+ 1, cut to kana and JIS X 0208 level-1 kanji

Usage: build_fonts.py OUTPUT_DIR
"""
import os
import sys
import tempfile

from fontTools import subset
from fontTools.merge import Merger
from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/truetype/noto"
COMFORTAA = "/usr/share/fonts/truetype/comfortaa"
NANUM = "/usr/share/fonts/truetype/nanum"
MPLUS = "/usr/share/fonts/opentype/mplus"

# Latin-1, Latin Extended A/B, IPA, spacing and combining marks, Vietnamese, punctuation, currency,
# letterlike symbols, arrows: everything but Cyrillic comes from Comfortaa.
LATIN = "U+0000-03FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-21FF,U+25A0-25FF,U+FB00-FB06"
CYRILLIC = "U+0400-052F"
# Comfortaa Bold lists these Vietnamese capitals but draws them without their tone mark (Ấ Ầ Ẩ Ắ Ằ Ẳ
# Ế Ề Ể Ố Ồ Ổ): the bold font takes them from Noto Sans instead.
BROKEN_BOLD_CAPITALS = [0x1EA4, 0x1EA6, 0x1EA8, 0x1EAE, 0x1EB0, 0x1EB2, 0x1EBE, 0x1EC0, 0x1EC2, 0x1ED0, 0x1ED2,
                        0x1ED4]
# Everything shared with the Latin font (digits, punctuation, spaces) stays in the first font, so the
# script fonts contribute only their own blocks.
ARABIC = "U+0600-06FF,U+0750-077F,U+08A0-08FF,U+FB50-FDFF,U+FE70-FEFF,U+200C-200F,U+25CC"
DEVANAGARI = "U+0900-097F,U+A8E0-A8FF,U+1CD0-1CFF,U+25CC"
THAI = "U+0E00-0E7F,U+25CC"
# Digits, ASCII punctuation and the common marks, in the Noto Sans weight of the script fonts.
SANS_SHARED = "U+0020-0040,U+005B-0060,U+007B-007E,U+00A0-00BF,U+2010-2027,U+2030-203A"
# Shared punctuation every CJK font must keep: ASCII, Latin-1, general punctuation, CJK symbols,
# full-width forms.
CJK_COMMON = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x3000, 0x303F), (0xFF00, 0xFFEF)]


def without(unicodes, excluded):
    """The ranges of `unicodes` ("U+0000-03FF,...") less the excluded code points, as a list."""
    picked = []
    for part in unicodes.split(","):
        lo, _, hi = part[2:].partition("-")
        picked += [cp for cp in range(int(lo, 16), int(hi or lo, 16) + 1) if cp not in excluded]
    return ",".join("U+%04X" % cp for cp in picked)


def ranges(spans):
    return ",".join("U+%04X-%04X" % span for span in spans)


def korean_unicodes():
    """Latin and punctuation plus the Hangul syllables of KS X 1001 (the ones EUC-KR can encode)."""
    syllables = [cp for cp in range(0xAC00, 0xD7A4) if encodes(chr(cp), "euc_kr")]
    jamo = [(0x3131, 0x318E)]
    return ranges(CJK_COMMON + jamo) + "," + ",".join("U+%04X" % cp for cp in syllables)


def japanese_unicodes():
    """Kana plus the JIS X 0208 level-1 kanji (rows 16 to 47) and the symbol rows 1 to 8."""
    picked = []
    for row in list(range(1, 9)) + list(range(16, 48)):
        for cell in range(1, 95):
            try:
                ch = bytes([0xA0 + row, 0xA0 + cell]).decode("euc_jp")
            except UnicodeDecodeError:
                continue
            picked.append(ord(ch))
    kana = [(0x3040, 0x309F), (0x30A0, 0x30FF), (0x31F0, 0x31FF)]
    return ranges(CJK_COMMON + kana) + "," + ",".join("U+%04X" % cp for cp in sorted(set(picked)))


def encodes(ch, codec):
    try:
        ch.encode(codec)
        return True
    except UnicodeEncodeError:
        return False


def cut(source, unicodes, output):
    subset.main([source, "--unicodes=" + unicodes, "--layout-features=*", "--notdef-outline",
                 "--name-IDs=*", "--name-legacy", "--name-languages=*", "--output-file=" + output])


def set_family(font, family, style):
    """Renames the merged font so fontconfig and the registry see one family."""
    name = font["name"]
    for record in list(name.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17):
            name.removeNames(nameID=record.nameID)
    full = family if style == "Regular" else family + " " + style
    ps = family.replace(" ", "") + "-" + style
    for name_id, value in ((1, family), (2, style), (3, ps), (4, full), (6, ps)):
        name.setName(value, name_id, 3, 1, 0x409)
        name.setName(value, name_id, 1, 0, 0)


def widen_metrics(font, sources):
    """The first merged font sets the line metrics; take the widest so tall marks are not clipped."""
    ascent = max(TTFont(s)["hhea"].ascent for s in sources)
    descent = min(TTFont(s)["hhea"].descent for s in sources)
    font["hhea"].ascent, font["hhea"].descent = ascent, descent
    os2 = font["OS/2"]
    os2.sTypoAscender, os2.sTypoDescender = ascent, descent
    os2.usWinAscent, os2.usWinDescent = ascent, -descent


def build_game_ui(style, out_dir, work):
    latin, cyrillic = LATIN, CYRILLIC
    if style == "Bold":
        latin = without(LATIN, set(BROKEN_BOLD_CAPITALS))
        cyrillic = CYRILLIC + "," + ",".join("U+%04X" % cp for cp in BROKEN_BOLD_CAPITALS)
    parts = [
        (os.path.join(COMFORTAA, "Comfortaa-%s.ttf" % style), latin),
        (os.path.join(NOTO, "NotoSans-%s.ttf" % style), cyrillic),
        (os.path.join(NOTO, "NotoSansArabicUI-%s.ttf" % style), ARABIC),
        (os.path.join(NOTO, "NotoSansDevanagariUI-%s.ttf" % style), DEVANAGARI),
        (os.path.join(NOTO, "NotoSansThaiUI-%s.ttf" % style), THAI),
    ]
    pieces = []
    for i, (source, unicodes) in enumerate(parts):
        piece = os.path.join(work, "%s-%d.ttf" % (style, i))
        cut(source, unicodes, piece)
        pieces.append(piece)
    merged = Merger().merge(pieces)
    widen_metrics(merged, pieces)
    set_family(merged, "GameUI", style)
    merged.save(os.path.join(out_dir, "GameUI-%s.ttf" % style))


def build_cut(source, unicodes, family, style, ext, out_dir, work):
    piece = os.path.join(work, "%s-%s.%s" % (family, style, ext))
    cut(source, unicodes, piece)
    font = TTFont(piece)
    set_family(font, family, style)
    font.save(os.path.join(out_dir, "%s-%s.%s" % (family, style, ext)))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for style in ("Regular", "Bold"):
            build_game_ui(style, out_dir, work)
        build_cut(os.path.join(NOTO, "NotoSans-%s.ttf" % "Regular"), SANS_SHARED, "GameUI-Sans", "Regular", "ttf",
                  out_dir, work)
        build_cut(os.path.join(NOTO, "NotoSans-%s.ttf" % "Bold"), SANS_SHARED, "GameUI-Sans", "Bold", "ttf",
                  out_dir, work)
        korean = korean_unicodes()
        build_cut(os.path.join(NANUM, "NanumSquareRoundR.ttf"), korean, "GameUI-Korean", "Regular", "ttf",
                  out_dir, work)
        build_cut(os.path.join(NANUM, "NanumSquareRoundB.ttf"), korean, "GameUI-Korean", "Bold", "ttf",
                  out_dir, work)
        japanese = japanese_unicodes()
        build_cut(os.path.join(MPLUS, "Mplus1-Regular.otf"), japanese, "GameUI-Japanese", "Regular", "otf",
                  out_dir, work)
        build_cut(os.path.join(MPLUS, "Mplus1-Bold.otf"), japanese, "GameUI-Japanese", "Bold", "otf",
                  out_dir, work)


if __name__ == "__main__":
    main()
