#!/usr/bin/env python3
"""Draws the art of the start screens for both themes.

Usage: start_art.py FONT OUTPUT_DIR
Writes OUTPUT_DIR/<theme>/<name>.png for theme 0 (deep purple and gold) and theme 1 (mint, white and
coral), and the theme-independent OUTPUT_DIR/preview_<theme>.png and OUTPUT_DIR/tick.png of the
theme panel. The names and sizes are the ones game/scenes/StartScenes.cpp places:
  bg            the screen background, drawn at half size and stretched     540 x 960
  letter_<i>    the eight letters of "QUIZZARO"                              150 x 200
  ribbon        the band under the title                                     860 x 150
  play          the play button                                              700 x 250
  theme_btn     the round theme button                                       150 x 150
  deco_<i>      six decorations: bubble, bulb, star, small star, trophy, medal  200 x 200
  theme 0 only: round (emblem behind the title, 760 x 760), book (420 x 280), spark (48 x 48)
  theme 1 only: line (760 x 40), linestar_<i> (3 frames, 90 x 90), star (80 x 80),
                bgstar (a sparkle band that tiles sideways, drawn at half size, 1089 x 960)
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from pillow_art import canvas, finish, mix, star_points

SS = 2  # supersampling for smooth edges
TITLE = "QUIZZARO"

THEMES = {
    0: {
        "bg_top": (74, 54, 150), "bg_bottom": (40, 27, 92), "bg_glow": (110, 84, 200),
        "accent": (255, 200, 61), "accent_dark": (214, 150, 20), "accent_light": (255, 231, 150),
        "ink": (29, 18, 64), "card": (255, 248, 236), "soft": (90, 68, 168),
        "letter_top": (255, 226, 120), "letter_bottom": (255, 170, 30), "letter_edge": (29, 18, 64),
        "ribbon": (230, 72, 96), "ribbon_dark": (160, 40, 70),
        "button_top": (255, 214, 90), "button_bottom": (245, 165, 25), "button_edge": (176, 108, 10),
    },
    1: {
        "bg_top": (235, 250, 246), "bg_bottom": (196, 234, 226), "bg_glow": (255, 255, 255),
        "accent": (255, 127, 102), "accent_dark": (222, 88, 68), "accent_light": (255, 190, 176),
        "ink": (31, 59, 77), "card": (255, 255, 255), "soft": (150, 214, 204),
        "letter_top": (255, 150, 128), "letter_bottom": (240, 96, 74), "letter_edge": (31, 59, 77),
        "ribbon": (62, 170, 160), "ribbon_dark": (36, 120, 114),
        "button_top": (255, 150, 124), "button_bottom": (236, 92, 70), "button_edge": (170, 56, 40),
    },
}


def vertical_gradient(w, h, top, bottom):
    grad = Image.new("RGBA", (w, h))
    draw = ImageDraw.Draw(grad)
    for y in range(h):
        draw.line([(0, y), (w, y)], fill=mix(top, bottom, y / max(1, h - 1)) + (255,))
    return grad


def shadow_of(img, offset, blur, alpha):
    """A soft dark copy of `img`'s shape, moved by `offset` (pixels of the supersampled image)."""
    shade = Image.new("RGBA", img.size, (0, 0, 0, 0))
    mask = img.getchannel("A").point(lambda a: a * alpha // 255)
    shade.paste((0, 0, 0, 255), (offset[0], offset[1]), mask)
    return shade.filter(ImageFilter.GaussianBlur(blur))


def with_shadow(img, offset=(0, 10), blur=8, alpha=90):
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.alpha_composite(shadow_of(img, (offset[0] * SS, offset[1] * SS), blur * SS, alpha))
    out.alpha_composite(img)
    return out


def background(t):
    w, h = 540, 960
    img = vertical_gradient(w, h, t["bg_top"], t["bg_bottom"])
    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(glow)
    # A soft light behind the title and fan rays from it.
    cx, cy = w // 2, int(h * 0.2)
    for k in range(16):
        a0 = k * 2 * math.pi / 16
        a1 = a0 + math.pi / 32
        far = 1200
        draw.polygon([(cx, cy), (cx + far * math.cos(a0), cy + far * math.sin(a0)),
                      (cx + far * math.cos(a1), cy + far * math.sin(a1))], fill=t["bg_glow"] + (22,))
    draw.ellipse([cx - 230, cy - 230, cx + 230, cy + 230], fill=t["bg_glow"] + (70,))
    glow = glow.filter(ImageFilter.GaussianBlur(18))
    img.alpha_composite(glow)
    # Faint dots at the bottom give the lower half some texture (drawn on their own layer: drawing
    # translucent colour straight onto the picture would punch holes into it).
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    dots = ImageDraw.Draw(layer)
    for row in range(10):
        for col in range(12):
            x = col * 48 + (24 if row % 2 else 0)
            y = h - 30 - row * 40
            r = 3 + (9 - row) * 0.3
            dots.ellipse([x - r, y - r, x + r, y + r], fill=t["bg_glow"] + (40 - row * 3,))
    img.alpha_composite(layer)
    return img


def letter(t, font, ch):
    w, h = 150, 200
    img, _ = canvas(w, h, SS)
    fill = vertical_gradient(w * SS, h * SS, t["letter_top"], t["letter_bottom"])
    shape = Image.new("L", img.size, 0)
    ImageDraw.Draw(shape).text((w * SS / 2, h * SS / 2 - 6 * SS), ch, font=font, fill=255, anchor="mm")
    edge = Image.new("L", img.size, 0)
    ImageDraw.Draw(edge).text((w * SS / 2, h * SS / 2 - 6 * SS), ch, font=font, fill=255, anchor="mm",
                              stroke_width=11 * SS)
    img.paste(t["letter_edge"] + (255,), (0, 0), edge)
    img.paste(fill, (0, 0), shape)
    # A shine on the upper part of the letter.
    shine = Image.new("L", img.size, 0)
    ImageDraw.Draw(shine).rectangle([0, 0, w * SS, h * SS * 0.42], fill=80)
    shine = Image.composite(shine, Image.new("L", img.size, 0), shape)
    img.paste((255, 255, 255, 255), (0, 0), shine)
    return finish(with_shadow(img, (0, 8), 4, 110), SS)


def emblem(t):
    s = 680
    img, draw = canvas(s, s, SS)
    S = s * SS
    c = S / 2
    for k in range(24):
        a = k * 2 * math.pi / 24
        draw.polygon([(c, c), (c + c * math.cos(a - 0.06), c + c * math.sin(a - 0.06)),
                      (c + c * math.cos(a + 0.06), c + c * math.sin(a + 0.06))], fill=t["accent"] + (60,))
    r = 268 * SS
    draw.ellipse([c - r, c - r, c + r, c + r], fill=t["accent_dark"] + (255,))
    r2 = r - 22 * SS
    draw.ellipse([c - r2, c - r2, c + r2, c + r2], fill=t["soft"] + (255,))
    r3 = r2 - 26 * SS
    draw.ellipse([c - r3, c - r3, c + r3, c + r3], outline=t["accent"] + (160,), width=6 * SS)
    for k in range(12):
        a = k * 2 * math.pi / 12
        x, y = c + (r - 11 * SS) * math.cos(a), c + (r - 11 * SS) * math.sin(a)
        draw.ellipse([x - 7 * SS, y - 7 * SS, x + 7 * SS, y + 7 * SS], fill=t["accent_light"] + (255,))
    return finish(img, SS)


def ribbon(t):
    w, h = 860, 150
    img, draw = canvas(w, h, SS)
    S = SS
    # Folded ends behind, then the band.
    for side in (-1, 1):
        x0 = 0 if side < 0 else w - 150
        tail = [(x0, 40), (x0 + 150, 40), (x0 + 150, 140), (x0, 140), (x0 + (45 if side < 0 else 105), 90)]
        if side > 0:
            tail = [(x0, 40), (x0 + 150, 40), (x0 + 105, 90), (x0 + 150, 140), (x0, 140)]
        draw.polygon([(x * S, y * S) for x, y in tail], fill=t["ribbon_dark"] + (255,))
    draw.rounded_rectangle([90 * S, 10 * S, (w - 90) * S, 118 * S], radius=18 * S, fill=t["ribbon"] + (255,))
    draw.rounded_rectangle([90 * S, 10 * S, (w - 90) * S, 30 * S], radius=10 * S, fill=mix(t["ribbon"], (255, 255, 255), 0.3) + (255,))
    for k, x in enumerate(range(170, w - 150, 104)):
        pts = star_points(x * S, 64 * S, (20 if k % 2 else 14) * S, (9 if k % 2 else 6) * S)
        draw.polygon(pts, fill=t["accent_light"] + (255,) if k % 2 else (255, 255, 255, 220))
    return finish(with_shadow(img, (0, 6), 5, 80), SS)


def book(t):
    w, h = 420, 280
    img, draw = canvas(w, h, SS)
    S = SS
    draw.polygon([(x * S, y * S) for x, y in [(20, 60), (210, 90), (400, 60), (400, 250), (210, 275), (20, 250)]],
                 fill=t["accent_dark"] + (255,))
    draw.polygon([(x * S, y * S) for x, y in [(35, 40), (205, 72), (205, 250), (35, 228)]], fill=t["card"] + (255,))
    draw.polygon([(x * S, y * S) for x, y in [(215, 72), (385, 40), (385, 228), (215, 250)]], fill=t["card"] + (255,))
    for k in range(5):
        y = 95 + k * 28
        draw.line([(60 * S, (y - 4) * S), (185 * S, (y + 16) * S)], fill=t["soft"] + (200,), width=6 * S)
        draw.line([(235 * S, (y + 16) * S), (360 * S, (y - 4) * S)], fill=t["soft"] + (200,), width=6 * S)
    draw.text((330 * S, 62 * S), "?", font=ImageFont.truetype(FONT, 96 * S), fill=t["accent"] + (255,), anchor="mm",
              stroke_width=6 * S, stroke_fill=t["ink"] + (255,))
    return finish(with_shadow(img, (0, 8), 6, 90), SS)


def play_button(t):
    w, h = 700, 250
    img, draw = canvas(w, h, SS)
    S = SS
    draw.rounded_rectangle([0, 16 * S, w * S - 1, h * S - 1], radius=110 * S, fill=t["button_edge"] + (255,))
    face = vertical_gradient(w * S, (h - 24) * S, t["button_top"], t["button_bottom"])
    mask = Image.new("L", face.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * S - 1, (h - 24) * S - 1], radius=110 * S, fill=255)
    img.paste(face, (0, 0), mask)
    # The shine goes on its own layer: translucent colour drawn straight onto the face would replace it.
    shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shine).rounded_rectangle([60 * S, 16 * S, (w - 60) * S, 70 * S], radius=27 * S,
                                            fill=(255, 255, 255, 90))
    img.alpha_composite(shine)
    return finish(with_shadow(img, (0, 12), 10, 110), SS)


def theme_button(t):
    s = 150
    img, draw = canvas(s, s, SS)
    S = SS
    draw.ellipse([4 * S, 10 * S, 146 * S, 146 * S], fill=t["button_edge"] + (255,))
    draw.ellipse([4 * S, 4 * S, 146 * S, 140 * S], fill=t["card"] + (255,))
    # A painter's palette with four colour wells.
    draw.ellipse([28 * S, 34 * S, 122 * S, 112 * S], fill=t["accent"] + (255,))
    draw.ellipse([78 * S, 78 * S, 104 * S, 102 * S], fill=t["card"] + (255,))
    for (x, y), colour in zip([(52, 58), (76, 48), (98, 62), (50, 86)],
                              [(235, 70, 90), (80, 170, 240), (90, 200, 120), (255, 255, 255)]):
        draw.ellipse([(x - 9) * S, (y - 9) * S, (x + 9) * S, (y + 9) * S], fill=colour + (255,))
    return finish(img, SS)


def decoration(t, kind):
    s = 200
    img, draw = canvas(s, s, SS)
    S = SS
    c = s * S / 2
    ink = t["ink"] + (255,)
    if kind == 0:  # speech bubble with a question mark
        draw.rounded_rectangle([20 * S, 24 * S, 180 * S, 150 * S], radius=40 * S, fill=t["card"] + (255,), outline=ink,
                               width=7 * S)
        draw.polygon([(60 * S, 144 * S), (48 * S, 186 * S), (98 * S, 146 * S)], fill=t["card"] + (255,))
        draw.line([(60 * S, 150 * S), (48 * S, 186 * S), (98 * S, 150 * S)], fill=ink, width=7 * S)
        draw.text((c, 88 * S), "?", font=ImageFont.truetype(FONT, 110 * S), fill=t["accent_dark"] + (255,), anchor="mm")
    elif kind == 1:  # light bulb
        draw.ellipse([44 * S, 14 * S, 156 * S, 126 * S], fill=t["accent_light"] + (255,), outline=ink, width=7 * S)
        draw.rectangle([74 * S, 120 * S, 126 * S, 168 * S], fill=t["soft"] + (255,), outline=ink, width=7 * S)
        draw.line([(74 * S, 144 * S), (126 * S, 144 * S)], fill=ink, width=6 * S)
        draw.ellipse([84 * S, 160 * S, 116 * S, 186 * S], fill=ink)
        draw.arc([70 * S, 40 * S, 130 * S, 100 * S], 200, 290, fill=(255, 255, 255, 255), width=8 * S)
    elif kind in (2, 3):  # stars
        outer = 92 if kind == 2 else 70
        draw.polygon(star_points(c, c + 6 * S, outer * S, outer * 0.45 * S), fill=t["accent"] + (255,), outline=ink)
        draw.line(star_points(c, c + 6 * S, outer * S, outer * 0.45 * S) +
                  [star_points(c, c + 6 * S, outer * S, outer * 0.45 * S)[0]], fill=ink, width=6 * S, joint="curve")
        draw.ellipse([c - 26 * S, c - 30 * S, c - 8 * S, c - 12 * S], fill=(255, 255, 255, 200))
    elif kind == 4:  # trophy
        draw.arc([18 * S, 40 * S, 82 * S, 110 * S], 90, 270, fill=ink, width=9 * S)
        draw.arc([118 * S, 40 * S, 182 * S, 110 * S], 270, 90, fill=ink, width=9 * S)
        draw.chord([44 * S, -30 * S, 156 * S, 140 * S], 0, 180, fill=t["accent"] + (255,), outline=ink, width=7 * S)
        draw.rectangle([88 * S, 136 * S, 112 * S, 160 * S], fill=t["accent_dark"] + (255,), outline=ink, width=5 * S)
        draw.rounded_rectangle([56 * S, 156 * S, 144 * S, 186 * S], radius=8 * S, fill=t["accent_dark"] + (255,),
                               outline=ink, width=6 * S)
        draw.polygon(star_points(c, 78 * S, 22 * S, 10 * S), fill=(255, 255, 255, 230))
    else:  # medal on a ribbon
        draw.polygon([(62 * S, 10 * S), (96 * S, 10 * S), (112 * S, 90 * S), (80 * S, 96 * S)], fill=t["ribbon"] + (255,))
        draw.polygon([(104 * S, 10 * S), (138 * S, 10 * S), (120 * S, 96 * S), (88 * S, 90 * S)],
                     fill=t["ribbon_dark"] + (255,))
        draw.ellipse([40 * S, 76 * S, 160 * S, 196 * S], fill=t["accent"] + (255,), outline=ink, width=7 * S)
        draw.ellipse([62 * S, 98 * S, 138 * S, 174 * S], outline=t["accent_dark"] + (255,), width=6 * S)
        draw.text((c, 136 * S), "1", font=ImageFont.truetype(FONT, 64 * S), fill=ink, anchor="mm")
    return finish(with_shadow(img, (0, 6), 5, 80), SS)


def spark(t):
    s = 48
    img, draw = canvas(s, s, SS)
    draw.polygon(star_points(s * SS / 2, s * SS / 2, 23 * SS, 7 * SS, points=4), fill=t["accent_light"] + (255,))
    return finish(img, SS)


def line(t):
    w, h = 760, 40
    img, draw = canvas(w, h, SS)
    S = SS
    pts = [(x * S, (20 + 7 * math.sin(x / 38.0)) * S) for x in range(10, w - 10, 4)]
    draw.line(pts, fill=t["accent"] + (255,), width=9 * S, joint="curve")
    for x in (10, w - 10):
        y = 20 + 7 * math.sin(x / 38.0)
        draw.ellipse([(x - 7) * S, (y - 7) * S, (x + 7) * S, (y + 7) * S], fill=t["accent"] + (255,))
    return finish(img, SS)


def line_star(t, frame):
    s = 90
    img, draw = canvas(s, s, SS)
    c = s * SS / 2
    outer = [40, 33, 26][frame]
    turn = -math.pi / 2 + frame * math.pi / 10
    draw.ellipse([c - 42 * SS, c - 42 * SS, c + 42 * SS, c + 42 * SS], fill=t["accent_light"] + (70 + 30 * frame,))
    draw.polygon(star_points(c, c, outer * SS, outer * 0.42 * SS, turn=turn), fill=t["accent"] + (255,))
    draw.polygon(star_points(c, c, outer * 0.45 * SS, outer * 0.2 * SS, turn=turn), fill=(255, 255, 255, 255))
    return finish(img, SS)


def twinkle(t):
    s = 80
    img, draw = canvas(s, s, SS)
    c = s * SS / 2
    draw.polygon(star_points(c, c, 38 * SS, 8 * SS, points=4), fill=(255, 255, 255, 255))
    draw.ellipse([c - 8 * SS, c - 8 * SS, c + 8 * SS, c + 8 * SS], fill=t["accent_light"] + (255,))
    return finish(img, SS)


def sparkle_band(t):
    """Sparkles that tile sideways: a sparkle near an edge is drawn on the other edge too."""
    w, h = 1089, 960
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    rng = random.Random(7)
    colours = [(255, 255, 255), t["accent_light"], t["soft"]]
    for _ in range(90):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        r = rng.choice([3, 4, 5, 7, 9])
        colour = rng.choice(colours) + (rng.choice([120, 170, 220]),)
        for dx in (-w, 0, w):
            if r >= 7:
                draw.polygon(star_points(x + dx, y, r * 1.8, r * 0.5, points=4), fill=colour)
            else:
                draw.ellipse([x + dx - r, y - r, x + dx + r, y + r], fill=colour)
    return img


def preview(theme):
    """A small picture of a start screen in `theme`, for the theme panel's choices."""
    t = THEMES[theme]
    w, h = 300, 440
    img, draw = canvas(w, h, SS)
    S = SS
    face = vertical_gradient(w * S, h * S, t["bg_top"], t["bg_bottom"])
    mask = Image.new("L", face.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * S - 1, h * S - 1], radius=34 * S, fill=255)
    img.paste(face, (0, 0), mask)
    if theme == 0:
        draw.ellipse([70 * S, 60 * S, 230 * S, 220 * S], fill=t["soft"] + (255,), outline=t["accent"] + (255,),
                     width=8 * S)
    else:
        for x, y in [(50, 60), (250, 90), (70, 250), (240, 300)]:
            draw.polygon(star_points(x * S, y * S, 16 * S, 4 * S, points=4), fill=(255, 255, 255, 255))
    font = ImageFont.truetype(FONT, 52 * S)
    draw.text((150 * S, 140 * S), "Quiz", font=font, fill=t["letter_bottom"] + (255,), anchor="mm",
              stroke_width=5 * S, stroke_fill=t["letter_edge"] + (255,))
    draw.rounded_rectangle([40 * S, 214 * S, 260 * S, 244 * S], radius=10 * S, fill=t["ribbon"] + (255,))
    draw.rounded_rectangle([60 * S, 310 * S, 240 * S, 376 * S], radius=33 * S, fill=t["button_bottom"] + (255,))
    draw.polygon([(138 * S, 326 * S), (138 * S, 360 * S), (166 * S, 343 * S)], fill=(255, 255, 255, 255))
    draw.rounded_rectangle([0, 0, w * S - 1, h * S - 1], radius=34 * S, outline=(255, 255, 255, 255), width=6 * S)
    return finish(with_shadow(img, (0, 8), 6, 90), SS)


def tick():
    s = 96
    img, draw = canvas(s, s, SS)
    S = SS
    draw.ellipse([4 * S, 4 * S, 92 * S, 92 * S], fill=(62, 190, 120, 255), outline=(255, 255, 255, 255), width=7 * S)
    draw.line([(28 * S, 50 * S), (43 * S, 65 * S), (70 * S, 34 * S)], fill=(255, 255, 255, 255), width=11 * S,
              joint="curve")
    return finish(img, SS)


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def main():
    global FONT
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    FONT, out = sys.argv[1], sys.argv[2]
    letter_font = ImageFont.truetype(FONT, 170 * SS)
    for theme, t in THEMES.items():
        d = os.path.join(out, str(theme))
        save(background(t), os.path.join(d, "bg.png"))
        for i, ch in enumerate(TITLE):
            save(letter(t, letter_font, ch), os.path.join(d, f"letter_{i}.png"))
        save(ribbon(t), os.path.join(d, "ribbon.png"))
        save(play_button(t), os.path.join(d, "play.png"))
        save(theme_button(t), os.path.join(d, "theme_btn.png"))
        for k in range(6):
            save(decoration(t, k), os.path.join(d, f"deco_{k}.png"))
        if theme == 0:
            save(emblem(t), os.path.join(d, "round.png"))
            save(book(t), os.path.join(d, "book.png"))
            save(spark(t), os.path.join(d, "spark.png"))
        else:
            save(line(t), os.path.join(d, "line.png"))
            for k in range(3):
                save(line_star(t, k), os.path.join(d, f"linestar_{k}.png"))
            save(twinkle(t), os.path.join(d, "star.png"))
            save(sparkle_band(t), os.path.join(d, "bgstar.png"))
        save(preview(theme), os.path.join(out, f"preview_{theme}.png"))
    save(tick(), os.path.join(out, "tick.png"))


if __name__ == "__main__":
    main()
