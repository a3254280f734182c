"""The sound build's meter, check and score renderer (run with tools/sounds on PYTHONPATH)."""
import contextlib
import io
import pathlib
import tempfile
import unittest

import numpy as np

import audio_io
import loudness
import score
import sound_check
import sound_levels

RATE = 44100
# The check's fixtures are made at a low rate: two minutes of loop stay cheap to write and measure.
FIXTURE_RATE = 8000


def sine(freq, seconds, dbfs, rate=RATE):
    t = np.arange(int(seconds * rate)) / rate
    return 10.0 ** (dbfs / 20.0) * np.sin(2.0 * np.pi * freq * t)


def at_loudness(channels, lufs, rate=FIXTURE_RATE):
    channels = np.atleast_2d(channels)
    return channels * 10.0 ** ((lufs - loudness.integrated_loudness(channels, rate)) / 20.0)


def chime(seconds=0.4):
    t = np.arange(int(seconds * FIXTURE_RATE)) / FIXTURE_RATE
    return at_loudness(np.sin(2 * np.pi * 880 * t) * np.exp(-t / 0.15), sound_levels.EFFECT_TARGET_LUFS)


def loop(seconds, whole_cycles=True):
    """A chord that repeats seamlessly when every partial fits a whole number of cycles in the loop."""
    n = int(seconds * FIXTURE_RATE)
    t = np.arange(n) / FIXTURE_RATE
    freqs = (220.0, 277.2, 329.6)
    if whole_cycles:
        freqs = tuple(round(f * seconds) / seconds for f in freqs)
    mono = sum(np.sin(2 * np.pi * f * t) for f in freqs)
    return at_loudness(np.vstack([mono, mono]), sound_levels.MUSIC_TARGET_LUFS)


def with_spike(channels):
    channels = channels.copy()
    channels[:, channels.shape[1] // 2] = 0.999
    return channels


def with_silent_end(channels):
    channels = channels.copy()
    channels[:, -int(0.2 * FIXTURE_RATE):] = 0.0
    return channels


class LoudnessMeterTest(unittest.TestCase):
    def test_reads_the_ebu_reference_signals(self):
        rate = 48000
        cases = [  # (name, [(dBFS of a 1 kHz stereo sine, seconds)], expected LUFS)
            ("steady at -23", [(-23, 20)], -23.0),
            ("steady at -33", [(-33, 20)], -33.0),
            ("quiet parts below the relative gate", [(-36, 10), (-23, 60), (-36, 10)], -23.0),
            ("silent parts below the absolute gate", [(-72, 10), (-36, 10), (-23, 60), (-36, 10), (-72, 10)], -23.0),
        ]
        for name, parts, expected in cases:
            with self.subTest(name):
                mono = np.concatenate([sine(1000, s, level, rate) for level, s in parts])
                self.assertAlmostEqual(loudness.integrated_loudness(np.vstack([mono, mono]), rate), expected, delta=0.1)

    def test_a_clip_shorter_than_a_block_reads_as_loud_as_the_same_tone_held(self):
        for seconds in (0.03, 0.1, 0.3):
            with self.subTest(seconds=seconds):
                self.assertAlmostEqual(loudness.integrated_loudness(sine(1000, seconds, -10), RATE),
                                       loudness.integrated_loudness(sine(1000, 2.0, -10), RATE), delta=0.2)


class SoundCheckTest(unittest.TestCase):
    def run_check(self, name, channels):
        with tempfile.TemporaryDirectory() as folder:
            audio_io.write(pathlib.Path(folder) / f"{name}.wav", channels, FIXTURE_RATE)
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                code = sound_check.main(["sound_check.py", folder])
        return code, output.getvalue()

    def test_fails_each_clip_outside_its_limits_and_passes_the_rest(self):
        cases = [  # (what, clip name, samples, expected problem or None)
            ("effect at its level", "ins", chime(), None),
            ("effect too loud", "ins", chime() * 10 ** (6 / 20), "loudness"),
            ("effect too quiet", "getcoin", chime() * 10 ** (-3 / 20), "loudness"),
            ("effect peaking above -1 dBFS", "hint", with_spike(chime()), "peak"),
            ("click that is too long", "click", at_loudness(chime(0.2), sound_levels.CLICK_TARGET_LUFS), "longer"),
            ("seamless music", "music", loop(121), None),
            ("music clicking at its seam", "music", loop(121, whole_cycles=False), "click at the loop seam"),
            ("music with a gap at its seam", "music2", with_silent_end(loop(121)), "gap at the loop seam"),
            ("music loop too short", "music", loop(30), "shorter"),
            ("music too loud", "music", loop(121) * 10 ** (4 / 20), "loudness"),
        ]
        for what, name, samples, problem in cases:
            with self.subTest(what):
                code, output = self.run_check(name, samples)
                if problem is None:
                    self.assertEqual(code, 0, output)
                    self.assertNotIn("FAIL", output)
                else:
                    self.assertEqual(code, 1, output)
                    self.assertRegex(output, f"FAIL {name}.wav: .*{problem}")

    def test_an_empty_folder_fails(self):
        with tempfile.TemporaryDirectory() as folder, contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(sound_check.main(["sound_check.py", folder]), 1)


TWO_BARS = """
title Test
tempo 120
meter 4
voice lead bell gain=-6 reverb=0.4
voice pad pad gain=-12 low=55
pattern hold 1 chord chord chord chord
section A
chords | C | G7 |
lead | c5 e5 g5 c6 | b5:2 g5:2 |
pad hold
end
form A
"""


class ScoreTest(unittest.TestCase):
    def test_the_rendered_loop_has_the_score_length_and_no_seam(self):
        piece = score.Score(TWO_BARS)
        rendered = score.render(piece, RATE)
        self.assertEqual(rendered.shape, (2, 2 * 4 * RATE // 2))
        # The last note and the reverb ring on past the end: they must come round at the start.
        self.assertGreater(np.abs(rendered[:, :100]).max(), 1e-3)
        self.assertEqual(sound_check.seam_problems(rendered, RATE), [])

    def test_rejects_scores_that_do_not_add_up(self):
        cases = [  # (what, replaced text, replacement, message part)
            ("bar one beat short", "b5:2 g5:2", "b5:2 g5", "bar 2 holds 3.0 beats"),
            ("unknown chord", "| C | G7 |", "| C | Gxyz |", "unknown chord"),
            ("bars of notes and chords differ", "| C | G7 |", "| C | G7 | C |", "3 of chords"),
            ("form names a missing section", "form A", "form A B", "unknown section 'B'"),
            ("pattern that does not exist", "pad hold", "pad sustain", "no pattern 'sustain'"),
            ("tempo off the sample grid", "tempo 120", "tempo 97", "whole number of samples"),
        ]
        for what, old, new, message in cases:
            with self.subTest(what):
                with self.assertRaisesRegex(score.ScoreError, message):
                    score.render(score.Score(TWO_BARS.replace(old, new)), RATE)


if __name__ == "__main__":
    unittest.main()
