"""EBU R128 integrated loudness (ITU-R BS.1770-4) and sample peak of a clip, with numpy only.

K-weighting is applied in the frequency domain: the two biquads' exact response on the rfft bins of the
zero-padded clip is linear filtering up to the filters' (millisecond) decay, without scipy.
"""
import math

import numpy as np

BLOCK_S = 0.4
STEP_S = 0.1
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0


def _k_weighting(rate):
    """The two biquads (b, a) of the K-weighting for `rate` (libebur128's derivation)."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10.0 ** (gain_db / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1.0 + k / q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0])
    return shelf, highpass


def _weighted_squares(channels, rate):
    """K-weighted squared samples, summed over channels (all channel weights are 1 for mono/stereo)."""
    length = channels.shape[1]
    size = 1 << int(math.ceil(math.log2(length + rate)))
    filters = _k_weighting(rate)
    total = np.zeros(length)
    for channel in channels:
        spectrum = np.fft.rfft(channel, size)
        # The response bin by bin, a slice at a time: the whole one would hold several copies of a
        # music loop's spectrum at once.
        for start in range(0, len(spectrum), 1 << 18):
            z = np.exp(-1j * np.pi * np.arange(start, min(start + (1 << 18), len(spectrum))) / (size // 2))
            for b, a in filters:
                spectrum[start:start + len(z)] *= (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
        weighted = np.fft.irfft(spectrum, size)[:length]
        total += weighted * weighted
    return total


def integrated_loudness(channels, rate):
    """Gated loudness in LUFS of `channels` (array channels × samples, floats in −1..1).

    A clip shorter than one gating block is measured as one block of its own length: the ear sums a
    sound's power over roughly its first 100-200 ms, so padding a tap with silence to 400 ms would
    read it several LU quieter than it is heard. Returns −inf for silence.
    """
    channels = np.atleast_2d(np.asarray(channels, dtype=np.float64))
    block = min(int(round(BLOCK_S * rate)), channels.shape[1])
    step = int(round(STEP_S * rate))
    squares = _weighted_squares(channels, rate)
    sums = np.concatenate(([0.0], np.cumsum(squares)))
    starts = np.arange(0, len(squares) - block + 1, step)
    powers = (sums[starts + block] - sums[starts]) / block
    powers = powers[powers > 0]
    loud = -0.691 + 10.0 * np.log10(powers) if len(powers) else powers
    kept = powers[loud > ABSOLUTE_GATE]
    if not len(kept):
        return float("-inf")
    relative = -0.691 + 10.0 * math.log10(kept.mean()) + RELATIVE_GATE
    kept = powers[(loud > ABSOLUTE_GATE) & (loud > relative)]
    return -0.691 + 10.0 * math.log10(kept.mean())


def peak_dbfs(channels):
    """The largest sample magnitude in dBFS (−inf for silence)."""
    peak = float(np.max(np.abs(channels))) if np.size(channels) else 0.0
    return 20.0 * math.log10(peak) if peak > 0 else float("-inf")
