"""Checks packaged clips: loudness window, peaks, the click's length, the music's length and its loop seam.

Usage: sound_check.py FOLDER — checks every .ogg/.wav there (names starting "music" are loops); prints
one line per clip and exits 1 when any clip is outside its limits.
"""
import math
import pathlib
import sys

import numpy as np

import audio_io
import loudness
import sound_levels

SEAM_WINDOW_S = 0.05
# A seam step this many times above the sharpest step near it, and above it by the floor, is a click.
# The floor (about -46 dBFS) lets through Vorbis' coding noise in a stream's last block, which reaches a
# few thousandths at the seam and is not heard.
SEAM_STEP_RATIO = 4.0
SEAM_STEP_FLOOR = 0.005
# Either side of the seam quieter than the loop's typical level by this much is a gap.
SEAM_GAP_DB = 30.0


def _rms_db(samples):
    value = math.sqrt(float(np.mean(samples * samples))) if samples.size else 0.0
    return 20.0 * math.log10(value) if value > 0 else float("-inf")


def seam_problems(channels, rate):
    """What is wrong where the loop's end meets its start: a click (a step out of line with its
    neighbourhood) or a gap (silence on either side)."""
    problems = []
    span = int(SEAM_WINDOW_S * rate)
    around = np.concatenate((channels[:, -span:], channels[:, :span]), axis=1)
    curvature = np.abs(np.diff(around, n=2, axis=1))
    seam = curvature[:, span - 2:span]  # the two second differences that straddle the joint
    near = np.delete(curvature, [span - 2, span - 1], axis=1)
    step, reference = float(seam.max()), float(near.max()) + 1e-6
    if step > max(SEAM_STEP_RATIO * reference, reference + SEAM_STEP_FLOOR):
        problems.append(f"click at the loop seam (step {step:.4f}, {step / reference:.1f}× the steps around it)")
    blocks = channels[:, :channels.shape[1] // span * span].reshape(channels.shape[0], -1, span)
    typical = float(np.median(20.0 * np.log10(np.sqrt(np.mean(blocks ** 2, axis=(0, 2))) + 1e-12)))
    for side, piece in (("end", channels[:, -span:]), ("start", channels[:, :span])):
        if _rms_db(piece) < typical - SEAM_GAP_DB:
            problems.append(f"gap at the loop seam: the {side} is silent")
    return problems


def clip_report(name, channels, rate):
    """(measurements line, problems) of one clip."""
    seconds = channels.shape[1] / rate
    lufs = loudness.integrated_loudness(channels, rate)
    peak = loudness.peak_dbfs(channels)
    problems = []
    low, high = sound_levels.window_lufs(name)
    if not low <= lufs <= high:
        problems.append(f"loudness {lufs:.1f} LUFS outside {low:.1f}..{high:.1f}")
    if peak > sound_levels.PEAK_MAX_DBFS:
        problems.append(f"peak {peak:.2f} dBFS above {sound_levels.PEAK_MAX_DBFS:.1f}")
    if sound_levels.is_music(name):
        if seconds < sound_levels.MUSIC_MIN_SECONDS:
            problems.append(f"loop of {seconds:.1f} s, shorter than {sound_levels.MUSIC_MIN_SECONDS:.0f} s")
        problems += seam_problems(channels, rate)
    elif name == "click" and seconds > sound_levels.CLICK_MAX_SECONDS:
        problems.append(f"click of {seconds * 1000:.0f} ms, longer than {sound_levels.CLICK_MAX_SECONDS * 1000:.0f} ms")
    return f"{name}: {lufs:.1f} LUFS, peak {peak:.1f} dBFS, {seconds:.2f} s", problems


def check_folder(folder):
    """Prints a line per clip in `folder`; returns the number of clips with problems."""
    clips = sorted(p for p in pathlib.Path(folder).iterdir() if p.suffix in (".ogg", ".wav"))
    if not clips:
        print(f"sound check: no clips in {folder}")
        return 1
    failed = 0
    for path in clips:
        channels, rate = audio_io.read(path)
        line, problems = clip_report(path.stem, channels, rate)
        print(line)
        for problem in problems:
            print(f"  FAIL {path.name}: {problem}")
        failed += bool(problems)
    return failed


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    failed = check_folder(argv[1])
    if failed:
        print(f"sound check: {failed} clip(s) outside their limits")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
