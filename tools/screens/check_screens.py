#!/usr/bin/env python3
"""Brings up every reachable screen and dialog of the game headless, in every language, at the given
screen sizes, and checks their geometry from the driver's tree dumps (node rects and what the text
engine measured): nothing interactive outside the screen or on top of another, no text that breaks
inside a word or does not fit its box, no two texts over each other, no stamp or banner over the
question. Nothing is drawn, so the whole matrix runs in seconds.

Usage: check_screens.py QUIZZARO SIZE [SIZE ...] [--languages L1,L2] [--draw] [--keep DIR] [--promo-python PY]
--draw runs the same screens offscreen, so every one of them is also drawn (by SDL's software renderer).
--promo-python names an interpreter with Pillow: it runs tools/promo/promo_server.py on 127.0.0.1, and the
promotion strip over the success panel joins the screens.
Exit status 0 when every screen holds, 1 with one line per finding otherwise.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

LANGUAGES = ["English", "Spanish", "German", "Portuguese", "French", "Italian", "Polish", "Dutch", "Hungarian",
             "Czech", "Arabic", "Japanese", "Korean", "Hindi", "Russian", "Thai", "Vietnamese"]
CLASSIC_LANGUAGES = LANGUAGES[:5]
# A new install takes the system's language.
LOCALES = dict(zip(LANGUAGES, ["en_US", "es_ES", "de_DE", "pt_PT", "fr_FR", "it_IT", "pl_PL", "nl_NL", "hu_HU",
                               "cs_CZ", "ar_SA", "ja_JP", "ko_KR", "hi_IN", "ru_RU", "th_TH", "vi_VN"]))
NOW = "2026/12/23 10:00:00"
SIGNED_IN = 'set Date string "2026/12/23 09:00:00"'
# Passes an alternate level whose first question is up.
THREE_RIGHT = "answer right\nwait 2.5\nanswer right\nwait 2.5\nanswer right"

# Each run is one script; `dump NAME` lines become dump-tree commands into the run's folder.
RUNS = {
    # A new install: the daily reward over the start screen.
    "daily": """
wait 7
dump daily
""",
    # The alternate start screen and every dialog it opens.
    "start": f"""
{SIGNED_IN}
wait 6
dump start
tap Canvas/SettingBtn
wait 0.6
dump settings
tap Canvas/SettingPanel/Language
wait 0.6
dump language
tap Canvas/LanguagePanel/Close
wait 0.6
tap Canvas/SettingPanel/Theme
wait 0.6
dump theme
tap Canvas/ThemePanel/Close
wait 0.6
tap Canvas/SettingPanel/Close
wait 0.6
tap Canvas/CoinNormal/CoinPanel/Plus
wait 0.6
dump shop
back
wait 0.6
back
wait 0.6
dump quit
""",
    # An alternate level: the question, the banner of a right answer, the stamp of a wrong one, the
    # failure dialog and the pause dialog.
    "alternate": f"""
{SIGNED_IN}
wait 6
tap Canvas/PlayBtn/Button
wait 2.5
dump question
answer right
wait 0.7
dump bravo
wait 2
answer wrong
wait 0.8
dump wrong
wait 3
dump failure
""",
    "alternate-success": f"""
{SIGNED_IN}
wait 6
tap Canvas/PlayBtn/Button
wait 2.5
tap Canvas/Back
wait 0.6
dump pause
tap Canvas/PausePanel/Resume
wait 0.6
{THREE_RIGHT}
wait 4
dump success
""",
    # The tutorial experiment's group 1: the first press of each booster shows its step.
    "guide-press": f"""
{SIGNED_IN}
set GuideTestID int 1
wait 6
tap Canvas/PlayBtn/Button
wait 2.5
tap Canvas/Buttons/NdeleteBtn
wait 0.6
dump guide-delete
tap Canvas/Guide/Mask/Bubble
wait 0.6
tap Canvas/Buttons/NresetBtn
wait 0.6
dump guide-skip
""",
}

# Players past the tutorial of the first classic levels.
PAST_TUTORIAL = """set Guide_Step int 5
set Guide_Roll_Step int 3"""

# The cross-promotion strip over the alternate success panel; needs the promotion server (--promo-python).
PROMO_RUNS = {
    "promotion": f"""
{SIGNED_IN}
await-promo
wait 6
tap Canvas/PlayBtn/Button
wait 2.5
{THREE_RIGHT}
wait 4
dump promotion
""",
}

CLASSIC_RUNS = {
    "classic": f"""
set StartVersion string 0.9
{PAST_TUTORIAL}
set ThemeType int 0
set "Total Coin" int 300
set AlreadyRate int 1
{SIGNED_IN}
wait 6
dump classic-start
tap Canvas/PlayBtn/Button
wait 3.2
dump roll
play-category Flag
wait 1.5
dump flag
answer wrong
wait 0.8
dump flag-wrong
wait 3
dump classic-failure
""",
    "classic-success": f"""
set StartVersion string 0.9
{PAST_TUTORIAL}
set ThemeType int 1
set "Total Coin" int 300
set AlreadyRate int 1
{SIGNED_IN}
wait 6
tap Canvas/PlayBtn/Button
wait 3.2
tap Canvas/RollingPanel/Frame/RollItems/Item1
wait 1.5
dump classic-question
answer right
wait 3
answer right
wait 3
answer right
wait 5
dump classic-success
tap Canvas/SuccessPanel/Card/Contents/PassBox/Body/Hit
wait 10
dump classic-reward
""",
    # A new classic player: every step of the tutorial on the first level, the roll's and the level's.
    "tutorial": f"""
set StartVersion string 0.9
set ThemeType int 0
set "Total Coin" int 300
set AlreadyRate int 1
{SIGNED_IN}
wait 6
tap Canvas/PlayBtn/Button
wait 4.6
dump guide-roll
tap Canvas/Guide/Mask/Bubble
wait 0.5
dump guide-pick
tap Canvas/Guide/Mask/RollItems/Item1
wait 1
dump guide-progress
tap Canvas/Guide/Mask/Bubble
wait 0.5
dump guide-question
tap Canvas/Guide/Mask/Bubble
wait 0.5
dump guide-clock
tap Canvas/Guide/Mask/Bubble
wait 0.5
dump guide-luck
""",
}

# Category mode (group "Category" of an older install, in the question languages only): the start
# hint at the category button, the grid's first and last page and the unlock panel, in both themes;
# the hints after a failed and after a passed level.
CATEGORY_PLAYER = f"""
set StartVersion string 3.0
set NewGameTest int 1
set TestCategory_model2 int 1
set "Total Coin" int 120
set AlreadyRate int 1
{SIGNED_IN}
"""
CATEGORY_RUNS = {
    f"category-{theme}": CATEGORY_PLAYER + f"""
set ThemeType int {theme}
set GAME_LEVELENTER int 1
wait 6
dump category-start-hint
tap Canvas/CategoryGuide/Mask/CategoryBtn
wait 0.6
dump category-grid
tap Canvas/CategoryEntersPanel/Right
tap Canvas/CategoryEntersPanel/Right
dump category-grid-last
tap Canvas/CategoryEntersPanel/Left
tap Canvas/CategoryEntersPanel/Left
tap Canvas/CategoryEntersPanel/Cell4
wait 0.6
dump category-unlock
""" for theme in (0, 1)
}
CATEGORY_RUNS["category-locked"] = CATEGORY_PLAYER.replace("3.0", "3.3") + """
set GAME_LEVELENTER int 1
wait 6
tap Canvas/CategoryBtn
wait 0.5
dump category-locked
"""
CATEGORY_RUNS["category-fail-hint"] = CATEGORY_PLAYER + """
wait 6
tap Canvas/PlayBtn/Button
wait 2.5
answer wrong
wait 4
tap Canvas/FailPanel/GiveUp
wait 0.4
dump category-fail-hint
wait 0.4
tapxy 540 1700
wait 0.4
dump category-fail-home
"""
CATEGORY_RUNS["category-pass-hint"] = CATEGORY_PLAYER + f"""
set ThemeType int 1
wait 6
tap Canvas/PlayBtn/Button
wait 2.5
{THREE_RIGHT}
wait 5
dump category-pass-hint
tapxy 540 1700
wait 0.4
dump category-pass-home
"""

# The profile's category tags and a category's played questions, page by page, with a review. The
# progress is stored under each question language's keys (English ones carry no language).
PROFILE_PROGRESS = "\n".join(
    f"set {pre}PlayingLevel int 4\nset {key}Animal_Index int 13\nset {dash}Animal-0 int 1\nset {dash}Animal-1 int 2"
    for pre, key, dash in [(f"{lang}_", "" if lang == "English" else f"{lang}_", "" if lang == "English" else f"{lang}-")
                           for lang in CLASSIC_LANGUAGES])
CLASSIC_RUNS["profile-pages"] = f"""
set StartVersion string 0.9
set ThemeType int 0
set AlreadyRate int 1
{PROFILE_PROGRESS}
set Guide_Step int 5
set Guide_Roll_Step int 3
{SIGNED_IN}
wait 6
tap Canvas/ProfileEnter
wait 2
dump profile
tap Canvas/Card/TagParent/Content/Row0/Tag0
wait 0.6
dump profile-pages
tap Canvas/PageView/Top/Pages/Content/Page2
wait 0.2
dump profile-last-page
tap Canvas/PageView/Top/Pages/Content/Page1
wait 0.2
tap Canvas/PageView/Top/Quests/Quest0
wait 0.6
dump profile-review
"""

# A classic player in a language without classic questions: the notice on the start screen.
NOTICE_RUN = f"""
set StartVersion string 0.9
set ThemeType int 0
set "Total Coin" int 300
set AlreadyRate int 1
{SIGNED_IN}
wait 6
tap Canvas/PlayBtn/Button
wait 0.6
dump classic-notice
"""

EPS = 1.0  # canvas units of slack for rounding in rects


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @staticmethod
    def of(node):
        r = node["rect"]
        return Rect(r["x"], r["y"], r["width"], r["height"])

    def overlap(self, o):
        w = min(self.x + self.w, o.x + o.w) - max(self.x, o.x)
        h = min(self.y + self.h, o.y + o.h) - max(self.y, o.y)
        return max(w, 0) * max(h, 0) if w > EPS and h > EPS else 0.0

    def inside(self, o):
        return (self.x >= o.x - EPS and self.y >= o.y - EPS and self.x + self.w <= o.x + o.w + EPS
                and self.y + self.h <= o.y + o.h + EPS)

    def empty(self):
        return self.w <= EPS or self.h <= EPS


def visible(node):
    return node["active"] and node.get("alpha", 1.0) > 0.02


def ink(node):
    """The rect the text's measured lines take inside its box (horizontally and vertically centred,
    as every label of the game is; left- or right-aligned texts still lie inside their box)."""
    box = Rect.of(node)
    fit = node["fit"]
    w, h = min(fit["width"], box.w), min(fit["height"], box.h)
    return Rect(box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h)


def related(a, b):
    return a == b or a.startswith(b + "/") or b.startswith(a + "/")


def check_dump(doc, where):
    nodes = [n for n in doc["nodes"] if n["scene"] != "DontDestroyOnLoad"]
    by_path = {n["path"]: n for n in nodes}
    canvas = by_path.get("Canvas")
    if not canvas:
        return [f"{where}: no canvas"]
    screen = Rect.of(canvas)

    def shown(n):
        # Visible along its whole chain (a faded parent hides its children).
        p = n["path"]
        while p:
            m = by_path.get(p)
            if m is not None and not visible(m):
                return False
            p = p.rpartition("/")[0]
        return True

    order = {n["path"]: i for i, n in enumerate(nodes)}

    def covered(t):
        # The node a tap at the text's centre reaches is drawn after it and is not part of it:
        # a dialog or its mask lies over the text.
        hit = t.get("hitBy")
        return hit is not None and not related(hit, t["path"]) and order.get(hit, -1) > order[t["path"]]

    found = []
    live = [n for n in nodes if shown(n) and not Rect.of(n).empty()]
    buttons = [n for n in live if n.get("interactive") and n.get("hittable")]
    texts = [n for n in live if "fit" in n and n.get("text", "").strip() and not covered(n)]
    for b in buttons:
        if not Rect.of(b).inside(screen):
            found.append(f"{where}: {b['path']} lies (partly) outside the screen")
    for i, a in enumerate(buttons):
        for b in buttons[i + 1:]:
            if not related(a["path"], b["path"]) and Rect.of(a).overlap(Rect.of(b)) > 0:
                found.append(f"{where}: {a['path']} and {b['path']} overlap")
    for t in texts:
        fit = t["fit"]
        if fit["wordBroken"]:
            found.append(f"{where}: {t['path']} breaks inside a word: {t['text']!r}")
        elif fit["overflows"]:
            found.append(f"{where}: {t['path']} does not fit its box: {t['text']!r}")
        if not ink(t).inside(screen):
            found.append(f"{where}: {t['path']} runs off the screen: {t['text']!r}")
    for i, a in enumerate(texts):
        for b in texts[i + 1:]:
            if not related(a["path"], b["path"]) and ink(a).overlap(ink(b)) > 0:
                found.append(f"{where}: {a['path']} and {b['path']} overlap: {a['text']!r} / {b['text']!r}")
    # The tutor's bubble never lies over what its step lifted above the dimming or marks there.
    bubble = [by_path.get("Canvas/Guide/Mask/Bubble/Tips/" + part)
              for part in ("HeadHolder/Head", "CardHolder/Card")]
    bubble = [b for b in bubble if b and b in live]
    marked = [n for n in live if n["path"].startswith("Canvas/Guide/Mask/") and n["path"].count("/") == 3
              and n["path"] != "Canvas/Guide/Mask/Bubble"]
    card_text = by_path.get("Canvas/Guide/Mask/Bubble/Tips/CardHolder/Card/Text")
    if any(b["path"].endswith("/Card") for b in bubble) and not (
            card_text and shown(card_text) and card_text.get("text", "").strip()):
        found.append(f"{where}: the tutor's bubble shows no text")
    raised = by_path.get("Canvas/ClockHigh/Clock")
    if raised and raised in live:
        marked.append(raised)
    for b in bubble:
        for m in marked:
            if Rect.of(b).overlap(Rect.of(m)) > 0:
                found.append(f"{where}: the tutor's bubble {b['path']} covers {m['path']}")
    question = by_path.get("Canvas/QuestionCard/Question/Text")
    if question and question in texts:
        for cover in ("Canvas/Overlay/FailText/Picture", "Canvas/Overlay/Bravo/Title"):
            c = by_path.get(cover)
            if c and shown(c) and by_path.get(cover).get("sprite") and ink(question).overlap(Rect.of(c)) > 0:
                found.append(f"{where}: {cover} covers the question {question['text']!r}")
    return found


def run_one(exe, mode, size, language, name, script, extra, work):
    folder = os.path.join(work, f"{size}-{language}-{name}")
    os.makedirs(folder, exist_ok=True)
    dumps = []
    lines = [f"set Language string {language}"]
    for line in script.strip().splitlines():
        if line.startswith("dump "):
            dump = line.split(" ", 1)[1]
            dumps.append(dump)
            lines.append(f"dump-tree {os.path.join(folder, dump)}.json")
        else:
            lines.append(line)
    script_path = os.path.join(folder, "run.script")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", LC_ALL=LOCALES[language] + ".UTF-8")
    proc = subprocess.run([exe, mode, "--size", size, "--seed", "5", "--now", NOW, "--data-dir",
                           os.path.join(folder, "data"), "--script", script_path] + extra,
                          capture_output=True, text=True, env=env, timeout=600)
    where = f"{size} {language} {name}"
    found = []
    if proc.returncode != 0:
        last = (proc.stderr.strip().splitlines() or ["?"])[-1]
        found.append(f"{where}: the run failed ({proc.returncode}): {last}")
    for dump in dumps:
        path = os.path.join(folder, dump + ".json")
        if not os.path.exists(path):
            if proc.returncode == 0:
                found.append(f"{where}: no dump {dump}")
            continue
        with open(path, encoding="utf-8") as f:
            found += check_dump(json.load(f), f"{where}/{dump}")
    return found


def start_promo_server(python, exe, work):
    """The promotion server process and its port."""
    here = os.path.dirname(os.path.abspath(__file__))
    fonts = os.path.join(os.path.dirname(os.path.abspath(exe)), "assets", "fonts")
    folder = os.path.join(work, "promo-server")
    proc = subprocess.Popen([python, os.path.join(here, "..", "promo", "promo_server.py"), fonts, folder],
                            stdout=subprocess.PIPE, text=True)
    port = proc.stdout.readline().strip()
    if not port.isdigit():
        proc.kill()
        sys.exit("the promotion server did not start")
    return proc, int(port)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("exe")
    ap.add_argument("sizes", nargs="+")
    ap.add_argument("--languages", default=",".join(LANGUAGES))
    ap.add_argument("--keep", help="keep the scripts and dumps in this folder")
    ap.add_argument("--draw", action="store_true", help="draw every screen offscreen as well")
    ap.add_argument("--promo-python", help="an interpreter with Pillow for the promotion server")
    args = ap.parse_args()
    languages = args.languages.split(",")
    work = args.keep or tempfile.mkdtemp(prefix="screens-")
    server = start_promo_server(args.promo_python, args.exe, work) if args.promo_python else None
    promo = ["--promo-url", f"http://127.0.0.1:{server[1]}/promo"] if server else []
    jobs = []
    for size in args.sizes:
        for language in languages:
            runs = dict(RUNS)
            if language in CLASSIC_LANGUAGES:
                runs.update(CLASSIC_RUNS)
                runs.update(CATEGORY_RUNS)
            else:
                runs["classic-notice"] = NOTICE_RUN
            jobs += [(size, language, name, script, []) for name, script in runs.items()]
            if server:
                jobs += [(size, language, name, script, promo) for name, script in PROMO_RUNS.items()]
    found = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        mode = "--offscreen" if args.draw else "--headless"
        for result in pool.map(lambda j: run_one(args.exe, mode, *j, work), jobs):
            found += result
    if server:
        server[0].terminate()
        server[0].wait()
    if not args.keep:
        subprocess.run(["rm", "-rf", work])
    for line in sorted(found):
        print(line)
    screens = len(jobs)
    print(f"screens: {screens} runs, {len(found)} findings")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
