#!/usr/bin/env python3
"""Peak RSS (/usr/bin/time -v, KiB) of the program offscreen: a new install's boot to the daily panel
(5 s), and a run through N alternate levels (every answer right, the level-up panel tapped away where
it opens over the success panel, Continue to the next level).

Usage: peak_rss.py QUIZZARO [--levels N] [--gl]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

NOW = "2026/12/20 10:00:00"


def levels_script(levels):
    out = ['set Date string "2026/12/20 09:00:00"', "set AlreadyRate int 1", "wait 6",
           "tap Canvas/PlayBtn/Button", "wait 3"]
    for level in range(1, levels + 1):
        for _ in range(3 if level <= 10 else 4):  # questions of a level
            out += ["answer right", "wait 2.5"]
        # The level-up panel (at some levels) closes on a tap anywhere; elsewhere this spot of the
        # success panel takes no tap.
        out += ["wait 4", "tapxy 540 100", "wait 1.5", "tap Canvas/NewSuccessPanel/Card/ContinueBtn", "wait 3"]
    return "\n".join(out) + "\n"


def peak_kib(program, args, script_text, work):
    script = os.path.join(work, "run.script")
    with open(script, "w") as f:
        f.write(script_text)
    data = tempfile.mkdtemp(dir=work)
    run = subprocess.run(["/usr/bin/time", "-v", program, "--offscreen", *args, "--data-dir", data,
                          "--script", script], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("run failed:\n" + run.stderr[-2000:])
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--levels", type=int, default=100)
    parser.add_argument("--gl", action="store_true")
    options = parser.parse_args()
    extra = ["--gl"] if options.gl else []
    with tempfile.TemporaryDirectory() as work:
        boot = peak_kib(options.program, extra, "wait 5\n", work)
        print(f"boot: {boot} KiB ({boot / 1024:.1f} MiB)")
        played = peak_kib(options.program, extra + ["--ads", "none", "--seed", "3", "--now", NOW],
                          levels_script(options.levels), work)
        print(f"{options.levels} levels: {played} KiB ({played / 1024:.1f} MiB)")


if __name__ == "__main__":
    main()
