"""The instruments of our music: each renders one note to a mono float array.

Every instrument takes (frequency Hz, held seconds, velocity 0..1, rate) and returns the note including
its release tail. Sounds are kept simple and soft: FM bells and keys, wavetable pads, decaying partials.
"""
import numpy as np

TABLE_SIZE = 4096


def _table(amplitudes):
    """One cycle of a waveform made of harmonics 1..n with the given amplitudes."""
    phase = np.arange(TABLE_SIZE) * 2.0 * np.pi / TABLE_SIZE
    wave = sum(a * np.sin((n + 1) * phase) for n, a in enumerate(amplitudes))
    return wave / np.max(np.abs(wave))


SOFT_SAW = _table([1.0 / (n ** 1.7) for n in range(1, 14)])
ROUND_BASS = _table([1.0, 0.35, 0.12, 0.05])
FLUTE = _table([1.0, 0.22, 0.08, 0.03])


def _oscillate(table, frequency, length, rate, vibrato=0.0, vibrato_hz=5.0, delay_s=0.0):
    t = np.arange(length) / rate
    depth = vibrato * np.clip((t - delay_s) / 0.3, 0.0, 1.0) if vibrato else 0.0
    step = frequency * (1.0 + depth * np.sin(2.0 * np.pi * vibrato_hz * t)) * TABLE_SIZE / rate
    phase = np.cumsum(np.broadcast_to(step, (length,))) % TABLE_SIZE
    return table[phase.astype(np.int64)]


def _adsr(length, rate, held_s, attack_s, decay_s, sustain, release_s):
    """Attack, decay to `sustain` while held, then a release that starts at `held_s`."""
    t = np.arange(length) / rate
    env = np.where(t < attack_s, t / max(attack_s, 1e-6),
                   sustain + (1.0 - sustain) * np.exp(-(t - attack_s) / max(decay_s, 1e-6)))
    at_release = np.interp(held_s, t, env) if held_s < t[-1] else env[-1]
    tail = at_release * np.exp(-(t - held_s) / max(release_s / 4.0, 1e-6))
    return np.where(t < held_s, env, np.minimum(env, tail))


def _fade_edges(note, rate, fade_s=0.004):
    n = min(len(note) // 2, int(fade_s * rate))
    if n:
        note[:n] *= np.linspace(0.0, 1.0, n)
        note[-n:] *= np.linspace(1.0, 0.0, n)
    return note


def bell(frequency, held_s, velocity, rate):
    """A celesta-like FM bell: a bright strike that mellows quickly."""
    length = int((held_s + 1.6) * rate)
    t = np.arange(length) / rate
    index = 1.6 * velocity * np.exp(-t / 0.25) + 0.08
    tone = np.sin(2 * np.pi * frequency * t + index * np.sin(2 * np.pi * frequency * 3.5 * t))
    env = np.exp(-t / 0.55) * _adsr(length, rate, held_s + 0.4, 0.002, 10.0, 1.0, 1.2)
    return _fade_edges(velocity * tone * env, rate)


def keys(frequency, held_s, velocity, rate):
    """An electric-piano-like FM tone: round body, a small bell tine on the strike."""
    length = int((held_s + 0.6) * rate)
    t = np.arange(length) / rate
    index = 1.3 * velocity * np.exp(-t / 0.4) + 0.15
    body = np.sin(2 * np.pi * frequency * t + index * np.sin(2 * np.pi * frequency * t))
    tine = 0.12 * np.sin(2 * np.pi * frequency * 7.0 * t) * np.exp(-t / 0.05)
    env = np.exp(-t / 1.6) * _adsr(length, rate, held_s, 0.003, 10.0, 1.0, 0.3)
    return _fade_edges(velocity * (body + tine) * env, rate)


def marimba(frequency, held_s, velocity, rate):
    """A wooden mallet: a fundamental with the bar's high partials decaying fast."""
    length = int((min(held_s, 0.6) + 0.9) * rate)
    t = np.arange(length) / rate
    decay = 0.45 * min(1.0, 500.0 / frequency) ** 0.5
    tone = (np.sin(2 * np.pi * frequency * t) * np.exp(-t / decay)
            + 0.25 * np.sin(2 * np.pi * frequency * 3.93 * t) * np.exp(-t / (decay * 0.25))
            + 0.06 * np.sin(2 * np.pi * frequency * 9.2 * t) * np.exp(-t / (decay * 0.1)))
    attack = np.clip(t / 0.0015, 0.0, 1.0)
    return _fade_edges(velocity * tone * attack, rate)


def pluck(frequency, held_s, velocity, rate):
    """A nylon-string-like pluck: harmonics that fade faster the higher they are."""
    length = int((held_s + 0.5) * rate)
    t = np.arange(length) / rate
    tone = sum((1.0 / n) * np.sin(2 * np.pi * frequency * n * t) * np.exp(-t * (1.5 + 1.8 * n))
               for n in range(1, 8) if frequency * n < rate / 2.5)
    env = _adsr(length, rate, held_s, 0.002, 10.0, 1.0, 0.15)
    return _fade_edges(velocity * tone * env, rate)


def pad(frequency, held_s, velocity, rate):
    """A soft string pad: three slightly detuned soft saws, slow swell and release."""
    length = int((held_s + 1.2) * rate)
    tone = sum(_oscillate(SOFT_SAW, frequency * ratio, length, rate) for ratio in (0.9966, 1.0, 1.0034)) / 3.0
    env = _adsr(length, rate, held_s, 0.5, 1.0, 0.8, 1.2)
    return _fade_edges(velocity * tone * env, rate)


def flute(frequency, held_s, velocity, rate):
    """A breathy flute: a near-sine with delayed vibrato and a little air on the onset."""
    length = int((held_s + 0.25) * rate)
    tone = _oscillate(FLUTE, frequency, length, rate, vibrato=0.004, vibrato_hz=5.2, delay_s=0.25)
    noise = np.random.default_rng(int(frequency * 100)).standard_normal(length)
    air = np.convolve(noise, np.ones(6) / 6.0, mode="same") * 0.04
    env = _adsr(length, rate, held_s, 0.06, 0.3, 0.8, 0.2)
    return _fade_edges(velocity * (tone + air) * env, rate)


def bass(frequency, held_s, velocity, rate):
    """A round finger bass: mostly fundamental, a plucked attack that settles."""
    length = int((held_s + 0.12) * rate)
    tone = _oscillate(ROUND_BASS, frequency, length, rate)
    env = _adsr(length, rate, held_s, 0.006, 0.35, 0.55, 0.1)
    return _fade_edges(velocity * tone * env, rate)


def _noise(length, seed):
    return np.random.default_rng(seed).standard_normal(length)


def _band(signal, rate, low_hz, high_hz):
    """Band-limits `signal` with a brick-wall band in the frequency domain (drum hits are short)."""
    spectrum = np.fft.rfft(signal)
    freqs = np.fft.rfftfreq(len(signal), 1.0 / rate)
    spectrum[(freqs < low_hz) | (freqs > high_hz)] = 0.0
    return np.fft.irfft(spectrum, len(signal))


def _drum(kind, velocity, rate, seed):
    if kind == "k":  # soft kick: a falling sine thump
        t = np.arange(int(0.35 * rate)) / rate
        sweep = 45.0 + 70.0 * np.exp(-t / 0.04)
        phase = 2 * np.pi * np.cumsum(sweep) / rate
        hit = np.sin(phase) * np.exp(-t / 0.16) * np.clip(t / 0.002, 0, 1)
    elif kind == "s":  # brushed snare: band noise with a little body
        t = np.arange(int(0.3 * rate)) / rate
        hit = (_band(_noise(len(t), seed), rate, 900, 7000) * 0.18 * np.exp(-t / 0.09)
               + 0.35 * np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.04))
    elif kind == "r":  # rim click
        t = np.arange(int(0.08 * rate)) / rate
        hit = (0.5 * np.sin(2 * np.pi * 820 * t) + 0.3 * np.sin(2 * np.pi * 1650 * t)) * np.exp(-t / 0.012)
    elif kind == "h":  # closed hat
        t = np.arange(int(0.09 * rate)) / rate
        hit = _band(_noise(len(t), seed), rate, 6000, 16000) * 0.25 * np.exp(-t / 0.025)
    elif kind == "o":  # open hat
        t = np.arange(int(0.4 * rate)) / rate
        hit = _band(_noise(len(t), seed), rate, 5500, 15000) * 0.18 * np.exp(-t / 0.14)
    elif kind == "x":  # shaker: a short swell of high noise
        t = np.arange(int(0.12 * rate)) / rate
        hit = _band(_noise(len(t), seed), rate, 3500, 11000) * 0.15 * np.clip(t / 0.018, 0, 1) * np.exp(-t / 0.035)
    else:
        raise ValueError(f"unknown drum '{kind}'")
    return _fade_edges(velocity * hit, rate, 0.002)


def drum(kind, velocity, rate, seed):
    """One drum hit by its letter: k kick, s snare, r rim, h hat, o open hat, x shaker."""
    return _drum(kind, velocity, rate, seed)


MELODIC = {"bell": bell, "keys": keys, "marimba": marimba, "pluck": pluck, "pad": pad, "flute": flute, "bass": bass}
