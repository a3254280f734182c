"""Drawing helpers shared by the Pillow sprite scripts.

Pictures are drawn on a canvas `ss` times the sprite's size and scaled down at the end, which gives
smooth edges; each script chooses its own supersampling.
"""
import math

from PIL import Image, ImageDraw


def mix(a, b, f):
    """The colour the fraction `f` of the way from `a` to `b`."""
    return tuple(round(x + (y - x) * f) for x, y in zip(a, b))


def canvas(w, h, ss):
    """A transparent w x h picture drawn at `ss` times its size, and a pen on it."""
    img = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def finish(img, ss):
    """The supersampled picture scaled down to its sprite size."""
    return img.resize((img.width // ss, img.height // ss), Image.LANCZOS)


def star_points(cx, cy, outer, inner, points=5, turn=-math.pi / 2, scale=1):
    """The corners of a star around (cx, cy), its first tip at `turn` radians (up by default), each
    multiplied by `scale` (for scripts that lay out in sprite pixels)."""
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = turn + k * math.pi / points
        pts.append(((cx + r * math.cos(a)) * scale, (cy + r * math.sin(a)) * scale))
    return pts
