"""Reading and writing clips as float arrays (channels × samples) through sox."""
import subprocess

import numpy as np


def _info(path, flag):
    return subprocess.run(["soxi", flag, str(path)], check=True, capture_output=True, text=True).stdout.strip()


def read(path):
    """(channels × samples float64 array, rate) of any file sox reads (WAV, OGG)."""
    channels = int(_info(path, "-c"))
    rate = int(float(_info(path, "-r")))
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-"],
                         check=True, capture_output=True).stdout
    samples = np.frombuffer(raw, dtype="<f4").astype(np.float64)
    return samples.reshape(-1, channels).T, rate


def write(path, channels, rate, quality=None):
    """Writes `channels` to `path` (format by its extension); `quality` is the OGG Vorbis -C level."""
    channels = np.atleast_2d(channels)
    interleaved = np.ascontiguousarray(channels.T, dtype="<f4").tobytes()
    command = ["sox", "-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(rate), "-c", str(len(channels)), "-"]
    if quality is not None:
        command += ["-C", str(quality)]
    else:
        command += ["-b", "16"]
    subprocess.run(command + [str(path)], input=interleaved, check=True)
