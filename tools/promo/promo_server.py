#!/usr/bin/python3
"""A local stand-in for the maker's server, for screenshots and screen checks.

It writes a promotion folder (PushConfig and one tile package per sibling app, tiles drawn here with
Pillow from our own shapes and words) and, with --update, an update manifest, then serves the folder
on 127.0.0.1 until it is stopped. The port it took is printed on the first line of its output.

Usage: promo_server.py FONT_DIR OUT_DIR [--update dismissible|blocking --version CODE]
A tile package is JSON: {"Assets": [{"Picture": "<PNG, Base64>"}]} (see game/promo/PushPackage.h);
make_package() is the one way this script builds one.
"""
import base64
import functools
import http.server
import io
import json
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

TILE = 220
SS = 3

# Sibling apps of the demo: package id, name on the tile, two colours, the symbol drawn.
APPS = [
    ("app.quizzaro.words", "Wordzaro", (43, 179, 160), (22, 120, 110), "letters"),
    ("app.quizzaro.maths", "Mathzaro", (255, 126, 95), (200, 74, 60), "plus"),
    ("app.quizzaro.flags", "Flagzaro", (92, 141, 199), (52, 90, 150), "flag"),
]


def rounded(draw, box, radius, fill):
    draw.rounded_rectangle(box, radius=radius, fill=fill)


def draw_symbol(draw, kind, cx, cy, s, ink):
    if kind == "plus":
        w = 0.16 * s
        draw.rounded_rectangle((cx - 0.42 * s, cy - w, cx + 0.42 * s, cy + w), radius=w, fill=ink)
        draw.rounded_rectangle((cx - w, cy - 0.42 * s, cx + w, cy + 0.42 * s), radius=w, fill=ink)
    elif kind == "flag":
        pole = 0.07 * s
        draw.rounded_rectangle((cx - 0.42 * s, cy - 0.48 * s, cx - 0.42 * s + pole, cy + 0.5 * s), radius=pole / 2,
                               fill=ink)
        pts = []
        for i in range(25):
            t = i / 24
            pts.append((cx - 0.35 * s + 0.8 * s * t, cy - 0.45 * s + 0.06 * s * math.sin(t * 2 * math.pi)))
        for i in range(24, -1, -1):
            t = i / 24
            pts.append((cx - 0.35 * s + 0.8 * s * t, cy + 0.05 * s + 0.06 * s * math.sin(t * 2 * math.pi)))
        draw.polygon(pts, fill=ink)
    else:
        for k, dx in enumerate((-0.3, 0.3)):
            box = (cx + (dx - 0.26) * s, cy - 0.3 * s, cx + (dx + 0.26) * s, cy + 0.3 * s)
            draw.rounded_rectangle(box, radius=0.1 * s, fill=ink)


def draw_tile(name, light, dark, kind, font_path):
    size = TILE * SS
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    rounded(draw, (0, 0, size - 1, size - 1), 44 * SS, dark)
    rounded(draw, (0, 0, size - 1, size - 10 * SS), 44 * SS, light)
    draw_symbol(draw, kind, size / 2, size * 0.4, size * 0.42, (255, 255, 255, 255))
    if kind == "letters":
        letter_font = ImageFont.truetype(font_path, 40 * SS)
        for dx, letter in ((-0.126, "A"), (0.126, "Z")):
            draw.text((size * (0.5 + dx), size * 0.4), letter, font=letter_font, fill=dark, anchor="mm")
    font = ImageFont.truetype(font_path, 34 * SS)
    draw.text((size / 2, size * 0.82), name, font=font, fill=(255, 255, 255, 255), anchor="mm")
    img = img.resize((TILE, TILE), Image.LANCZOS)
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=True)
    return out.getvalue()


def make_package(picture_png):
    return json.dumps({"Assets": [{"Picture": base64.b64encode(picture_png).decode("ascii")}]}).encode("ascii")


def write_folder(font_dir, out_dir, update, version):
    promo = os.path.join(out_dir, "promo")
    os.makedirs(promo, exist_ok=True)
    font = os.path.join(font_dir, "GameUI-Bold.ttf")
    items = []
    for package, name, light, dark, kind in APPS:
        data = make_package(draw_tile(name, light, dark, kind, font))
        with open(os.path.join(promo, package), "wb") as f:
            f.write(data)
        items.append({"packageName": package, "assetSize": len(data), "PushMode_Install": False})
    config = {"PushList": items, "minPushCount": 1, "PushMode_random": False, "PushMode_Install": False,
              "PanelSetting": {"PanelWidth": 1080, "PanelHeight": 300, "ItemWidth": 220, "ItemHeight": 220,
                               "SpacingWidth": 40, "SpaceHeight": 20}}
    with open(os.path.join(promo, "PushConfig"), "w") as f:
        json.dump(config, f)
    if update:
        times = 100 if update == "blocking" else 3
        manifest = {"Update": {"NewAppID": "app.quizzaro.next",
                               "Type": [{"RemindTimes": times, "Country": "", "RemindVersion": version}]}}
        with open(os.path.join(out_dir, "quizzaro.json"), "w") as f:
            json.dump(manifest, f)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    font_dir, out_dir = argv[1], argv[2]
    update = argv[argv.index("--update") + 1] if "--update" in argv else None
    version = argv[argv.index("--version") + 1] if "--version" in argv else ""
    write_folder(font_dir, out_dir, update, version)
    handler = functools.partial(QuietHandler, directory=out_dir)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        print(server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main(sys.argv)
