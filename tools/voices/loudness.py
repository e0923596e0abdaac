"""Loudness of a mono or stereo 16-bit WAV: integrated loudness (ITU-R BS.1770, K-weighted, gated),
the loudest 400 ms (momentary) block, RMS and peak in dBFS, and length in seconds. Standard library only, so the espeak-ng fallback runs
without the voice's Python packages."""

import math
import struct
import sys
import wave


def read_wav(path):
    """Returns (rate, channels as lists of floats in -1..1)."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: 16-bit PCM expected")
        rate, count, frames = w.getframerate(), w.getnchannels(), w.readframes(w.getnframes())
    samples = struct.unpack(f"<{len(frames) // 2}h", frames)
    return rate, [[s / 32768.0 for s in samples[c::count]] for c in range(count)]


def _biquad(x, b, a):
    y, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for s in x:
        out = b[0] * s + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, s, y1, out
        y.append(out)
    return y


def _k_weighting(rate):
    """The two stages of the K filter (a high shelf near 1.7 kHz, a high pass near 38 Hz) at any rate."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    vh = 10 ** (3.999843853973347 / 20)
    vb, q = vh**0.4996667741545416, 0.7071752369554196
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, highpass


def _block_powers(rate, channels):
    """Mean K-weighted power of each 400 ms block, blocks 100 ms apart (summed over channels)."""
    shelf, highpass = _k_weighting(rate)
    weighted = [_biquad(_biquad(c, *shelf), *highpass) for c in channels]
    block, step = int(0.4 * rate), int(0.1 * rate)
    n = len(weighted[0])
    if n < block:  # a clip shorter than one gating block is measured as one block
        block = n
    powers = []
    for start in range(0, n - block + 1, step):
        powers.append(sum(sum(s * s for s in c[start:start + block]) / block for c in weighted))
    return powers


def _lufs(power):
    return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf


def integrated_lufs(rate, channels):
    powers = _block_powers(rate, channels)
    gated = [p for p in powers if _lufs(p) > -70]
    if not gated:
        return -math.inf
    relative = _lufs(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if _lufs(p) > relative]
    return _lufs(sum(gated) / len(gated))


def figures(path):
    rate, channels = read_wav(path)
    samples = [s for c in channels for s in c]
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    peak = max(abs(s) for s in samples)
    db = lambda v: 20 * math.log10(v) if v > 0 else -math.inf
    return {"lufs": integrated_lufs(rate, channels), "momentary": _lufs(max(_block_powers(rate, channels))), "rms": db(rms), "peak": db(peak),
            "seconds": len(channels[0]) / rate}


if __name__ == "__main__":
    for p in sys.argv[1:]:
        f = figures(p)
        print(f"{f['lufs']:7.1f} LUFS  momentary max {f['momentary']:6.1f} LUFS  RMS {f['rms']:6.1f} dBFS  peak {f['peak']:6.1f} dBFS  {f['seconds']:.3f} s  {p}")
