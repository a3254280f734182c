#!/usr/bin/env python3
"""Draws the expert sprites: a portrait, its silhouette and its outline per expert, 256x256 PNG.

    build_portraits.py <NotoColorEmoji.ttf> <experts.tsv> <portraits.tsv> <out-dir>

The portrait is the expert's emoji (the font's own colour bitmap) on a round badge whose metal shows
the quality: bronze, silver, gold. The silhouette ("_shadow", shown for locked experts) keeps the
shapes of badge and figure in two flat dark tones, so the figure still reads; the outline
("_outline") is a white stroke along the edge of the portrait's shape. PNGs of experts that left the
catalogue are removed from <out-dir>.
"""
import io
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "assets"))
from build_category_icons import emoji_png, read_table  # noqa: E402

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter
except ImportError:
    sys.exit("build_portraits.py needs Pillow: install the Debian package python3-pil")
from fontTools.ttLib import TTFont  # noqa: E402

SIZE = 256
SCALE = 4  # the badge is drawn this much larger and reduced, for smooth edges
RADIUS = 112  # leaves room around the badge for the outline stroke
RIM = 12
FIGURE_WIDTH = 172
FIGURE_CENTRE_Y = 134
STROKE_OUT = 6  # pixels of the outline outside the shape's edge
STROKE_IN = 3  # and inside it

# Per quality: the metal of the rim, top and bottom of the face's gradient. The faces are deep colours
# that the mostly yellow emoji stand out from; gold's is purple, apart from bronze's brown.
METALS = {
    0: ((214, 148, 92), (150, 88, 44), (96, 52, 22)),  # bronze
    1: ((222, 228, 236), (120, 134, 156), (70, 82, 104)),  # silver
    2: ((255, 210, 64), (132, 84, 196), (66, 32, 120)),  # gold, on royal purple
}
SHADOW_BADGE = (58, 62, 74)
SHADOW_FIGURE = (26, 28, 35)
OUTLINE = (255, 255, 255)


def read_qualities(path):
    """name → quality of the catalogue's lines."""
    qualities = {}
    for number, line in enumerate(Path(path).read_text("utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) < 2 or not fields[1].isdigit() or int(fields[1]) not in METALS:
            sys.exit(f"{path}:{number}: expected name<TAB>quality 0, 1 or 2")
        qualities[fields[0]] = int(fields[1])
    return qualities


def badge(quality):
    """The round badge without figure, RGBA."""
    rim, top, bottom = METALS[quality]
    big = SIZE * SCALE
    centre, outer, inner = big // 2, RADIUS * SCALE, (RADIUS - RIM) * SCALE
    gradient = Image.new("RGBA", (big, big))
    draw = ImageDraw.Draw(gradient)
    for y in range(big):
        t = min(1.0, max(0.0, (y - (centre - inner)) / (2 * inner)))
        draw.line([(0, y), (big, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    image = Image.new("RGBA", (big, big))
    ImageDraw.Draw(image).ellipse([centre - outer, centre - outer, centre + outer, centre + outer], fill=rim + (255,))
    face = Image.new("L", (big, big))
    ImageDraw.Draw(face).ellipse([centre - inner, centre - inner, centre + inner, centre + inner], fill=255)
    image.paste(gradient, (0, 0), face)
    # A thin light line inside the rim catches the light like a coin's edge.
    edge = inner + SCALE
    ImageDraw.Draw(image).ellipse([centre - edge, centre - edge, centre + edge, centre + edge],
                                  outline=top + (255,), width=2 * SCALE)
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def figure(png):
    """The emoji scaled to the badge, on a transparent canvas of the sprite's size."""
    emoji = Image.open(io.BytesIO(png)).convert("RGBA")
    height = round(emoji.height * FIGURE_WIDTH / emoji.width)
    emoji = emoji.resize((FIGURE_WIDTH, height), Image.LANCZOS)
    canvas = Image.new("RGBA", (SIZE, SIZE))
    canvas.paste(emoji, ((SIZE - FIGURE_WIDTH) // 2, FIGURE_CENTRE_Y - height // 2))
    return canvas


def flat(alpha, colour):
    """A flat colour with the given coverage."""
    image = Image.new("RGBA", (SIZE, SIZE), colour + (255,))
    image.putalpha(alpha)
    return image


def portrait(background, person):
    """The badge with the figure and a soft drop shadow under it."""
    shade = flat(person.getchannel("A").point(lambda a: a * 45 // 100), (0, 0, 0))
    shade = shade.filter(ImageFilter.GaussianBlur(4))
    offset = Image.new("RGBA", (SIZE, SIZE))
    offset.paste(shade, (0, 4))
    return Image.alpha_composite(Image.alpha_composite(background, offset), person)


def silhouette(background, person):
    return Image.alpha_composite(flat(background.getchannel("A"), SHADOW_BADGE),
                                 flat(person.getchannel("A"), SHADOW_FIGURE))


def outline(shape):
    """A white stroke along the edge of `shape`'s coverage."""
    alpha = shape.getchannel("A")
    outer = alpha.filter(ImageFilter.MaxFilter(2 * STROKE_OUT + 1))
    inner = alpha.filter(ImageFilter.MinFilter(2 * STROKE_IN + 1))
    return flat(ImageChops.subtract(outer, inner), OUTLINE)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    font_path, experts_path, portraits_path, out_dir = sys.argv[1:]
    qualities = read_qualities(experts_path)
    emoji = dict(read_table(portraits_path))
    missing = [name for name in qualities if name not in emoji]
    if missing:
        sys.exit(f"{portraits_path}: no portrait for {', '.join(missing)}")
    font = TTFont(font_path)
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    badges = {quality: badge(quality) for quality in METALS}
    written = set()
    for name, quality in qualities.items():
        try:
            person = figure(emoji_png(font, emoji[name]))
        except ValueError as error:
            sys.exit(f"{name}: {error} in {font_path}")
        whole = portrait(badges[quality], person)
        sprites = (("", whole), ("_shadow", silhouette(badges[quality], person)), ("_outline", outline(whole)))
        for suffix, image in sprites:
            path = out / f"{name}{suffix}.png"
            image.save(path, optimize=True)
            written.add(path.name)
    for stale in out.glob("*.png"):
        if stale.name not in written:
            stale.unlink()


if __name__ == "__main__":
    main()
