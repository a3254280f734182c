"""Builds the game's sounds: effects from assets/sounds/effects.sh, music from the scores in
assets/sounds/music, each brought to its loudness, encoded to OGG Vorbis and checked.

Usage: build_sounds.py SOURCE_DIR OUTPUT_DIR   (SOURCE_DIR is assets/sounds)
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

import audio_io
import loudness
import score
import sound_check
import sound_levels

# The background music per theme: "music" for theme id 0, "music2" for theme id 1.
MUSIC = {"music": "starry_night.score", "music2": "mint_breeze.score"}
RATE = 44100
EFFECT_QUALITY = 3
# Vorbis' coding noise at the stream's last block is what is left at the seam; q5 keeps it below the
# music's own sharpest steps.
MUSIC_QUALITY = 5


def _levelled(name, channels, rate):
    gain_db = sound_levels.target_lufs(name) - loudness.integrated_loudness(channels, rate)
    return channels * 10.0 ** (gain_db / 20.0)


def build(source, out):
    out.mkdir(parents=True, exist_ok=True)
    written = []
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["sh", str(source / "effects.sh"), work], check=True)
        for wav in sorted(pathlib.Path(work).glob("*.wav")):
            channels, rate = audio_io.read(wav)
            target = out / f"{wav.stem}.ogg"
            audio_io.write(target, _levelled(wav.stem, channels, rate), rate, EFFECT_QUALITY)
            written.append(target)
    for name, file in MUSIC.items():
        piece = score.Score((source / "music" / file).read_text(encoding="utf-8"), file)
        target = out / f"{name}.ogg"
        audio_io.write(target, _levelled(name, score.render(piece, RATE), RATE), RATE, MUSIC_QUALITY)
        written.append(target)
    return written


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    out = pathlib.Path(argv[2])
    written = build(pathlib.Path(argv[1]), out)
    if sound_check.check_folder(out):
        # Nothing half-checked stays behind to look up to date on the next build.
        for path in written:
            path.unlink(missing_ok=True)
        print("sound build: the clips above are outside their limits", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
