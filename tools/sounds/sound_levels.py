"""The loudness plan of the game's sounds: one level for every effect, the music 6 LU below it."""

EFFECT_TARGET_LUFS = -17.0
# Effects stay within this many LU of each other: a window centred on the target.
EFFECT_SPREAD_LU = 3.0
# Every tap plays the click, so it sits at the quiet end of the effects' window.
CLICK_TARGET_LUFS = EFFECT_TARGET_LUFS - EFFECT_SPREAD_LU / 2 + 0.5
CLICK_MAX_SECONDS = 0.05
MUSIC_TARGET_LUFS = EFFECT_TARGET_LUFS - 6.0
MUSIC_TOLERANCE_LU = 1.0
MUSIC_MIN_SECONDS = 120.0
PEAK_MAX_DBFS = -1.0


def is_music(name):
    return name.startswith("music")


def target_lufs(name):
    if is_music(name):
        return MUSIC_TARGET_LUFS
    return CLICK_TARGET_LUFS if name == "click" else EFFECT_TARGET_LUFS


def window_lufs(name):
    """(quietest, loudest) integrated loudness a clip of this name may have."""
    if is_music(name):
        return MUSIC_TARGET_LUFS - MUSIC_TOLERANCE_LU, MUSIC_TARGET_LUFS + MUSIC_TOLERANCE_LU
    return EFFECT_TARGET_LUFS - EFFECT_SPREAD_LU / 2, EFFECT_TARGET_LUFS + EFFECT_SPREAD_LU / 2
