"""Speaks the game's praise words and "tap to eat" (tools/voices/clips.tsv) into assets/voices/*.mp3.

The voice is Piper's en_US-ljspeech-medium, fetched from Hugging Face and checked against the hashes
below; espeak-ng is the fallback when that voice cannot be had (--engine espeak-ng). Each clip is
spoken with fixed noise scales and its own fixed seed, then shaped by sox in repeatable mode (silence
trimmed, a slightly brighter pitch, a lift on the last word, even words, short fades), levelled to the
loudness of the game's effects and encoded by lame with fixed settings, so one voice file always gives the same
bytes. With --check nothing is written: the clips are made again and compared with the files there.
"""

import argparse
import collections
import hashlib
import math
import os
import shutil
import struct
import subprocess
import sys
import urllib.request
import wave
from pathlib import Path

import loudness

VOICE = "en_US-ljspeech-medium"
VOICE_FOLDER = "en/en_US/ljspeech/medium"
# sha256 of the voice files the checked-in clips were made with.
VOICE_FILES = {
    f"{VOICE}.onnx": "6f52a751e2349abe7a76735eb09dc1875298c77ea2342ffd2fef79ff81b87f22",
    f"{VOICE}.onnx.json": "141d612cc0a95ed7efc1ca936b845c2364967f2e9217c5dbfcf69fc4d6c65860",
    "MODEL_CARD": "fbee1529c89d36b3fe76d7e9f3f832dce17f44900a52d76a9bda735654766b4d",
}

# Synthesis: the voice's own generator noise, livelier phoneme durations than its default (0.333),
# and speech 10% quicker than the voice's natural rate, which reads as eager rather than hurried.
NOISE_SCALE = 0.667
NOISE_W = 0.8
LENGTH_SCALE = 0.9

# Shaping, in cents and seconds: the whole clip a little higher, and the last 40% bent up further so
# the words end bright instead of falling like a read sentence.
PITCH_CENTS = 100
FINAL_LIFT_CENTS = 200
FINAL_LIFT_FROM = 0.6  # share of the clip after which the lift starts
FINAL_LIFT_SECONDS = 0.15
FADE_IN = 0.005
FADE_OUT = 0.04
TAIL_SILENCE = 0.05

# Evens the words out: with peaks normalised to -6 dBFS just before it, levels above -24 dB are
# compressed about 2:1 (-6 dB comes out at -16), instant attack with 3 ms look-ahead, 150 ms release.
COMPAND = ["compand", "0,0.15", "3:-40,-40,-24,-24,-6,-16", "0", "-90", "0.003"]

# Levels: just under the quietest of the former espeak-ng clips (-17.1 LUFS; the effects lie between
# -15 and -19), so no clip stands further above the music bed than the one it replaces; peaks stay
# under -3 dBFS.
TARGET_LUFS = -17.2
PEAK_CEILING_DB = -3.0
# A clip whose peaks would pass the ceiling first is limited by up to this much (1.5 ms look-ahead,
# 60 ms release: the single glottal pulses that stick out, not whole words).
MOST_LIMITING_DB = 6.0
LIMIT_LOOKAHEAD = 0.0015
LIMIT_RELEASE = 0.06

RATE = 44100
LAME = ["lame", "--quiet", "--noreplaygain", "--cbr", "-b", "96", "-m", "m"]


def run(argv):
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL)


def read_clips(table):
    clips = []
    for line in table.read_text(encoding="utf-8").splitlines()[1:]:
        if line and not line.startswith("#"):
            name, text, seed = line.split("\t")
            clips.append((name, text, int(seed)))
    return clips


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def fetch_voice(folder):
    """Downloads the voice files once (plain HTTPS, as huggingface_hub would) and checks their hashes."""
    folder.mkdir(parents=True, exist_ok=True)
    endpoint = os.environ.get("HF_ENDPOINT", "https://huggingface.co").rstrip("/")
    for name, expected in VOICE_FILES.items():
        path = folder / name
        if not path.exists() or sha256(path) != expected:
            url = f"{endpoint}/rhasspy/piper-voices/resolve/main/{VOICE_FOLDER}/{name}"
            with urllib.request.urlopen(url, timeout=300) as response, open(path, "wb") as out:
                shutil.copyfileobj(response, out)
        if sha256(path) != expected:
            raise RuntimeError(f"{name} from Hugging Face is not the file these clips were made with")
    return folder / f"{VOICE}.onnx"


class PiperSpeaker:
    def __init__(self, work):
        self.model = fetch_voice(work / "voice")

    def speak(self, text, seed, path):
        import json

        import numpy as np
        import onnxruntime
        from piper import PiperVoice, SynthesisConfig
        from piper.config import PiperConfig

        # The model draws its noise inside the graph; a fresh session after set_seed draws the same
        # noise, and one thread keeps the sums in one order.
        onnxruntime.set_seed(seed)
        options = onnxruntime.SessionOptions()
        options.intra_op_num_threads = 1
        options.inter_op_num_threads = 1
        session = onnxruntime.InferenceSession(str(self.model), sess_options=options,
                                               providers=["CPUExecutionProvider"])
        config = PiperConfig.from_dict(json.loads(Path(f"{self.model}.json").read_text(encoding="utf-8")))
        voice = PiperVoice(session=session, config=config)
        settings = SynthesisConfig(noise_scale=NOISE_SCALE, noise_w_scale=NOISE_W, length_scale=LENGTH_SCALE,
                                   normalize_audio=False)
        audio = np.concatenate([chunk.audio_float_array for chunk in voice.synthesize(text, settings)])
        with wave.open(str(path), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(config.sample_rate)
            w.writeframes((np.clip(audio, -1, 1) * 32767).astype("<i2").tobytes())


class EspeakSpeaker:
    """The formant voice the game had before; bright female variant, quick, short gaps between words."""

    def speak(self, text, seed, path):
        run(["espeak-ng", "-v", "en-us+f3", "-p", "78", "-s", "150", "-a", "190", "-g", "2", "-w", str(path), text])


def seconds(path):
    with wave.open(str(path), "rb") as w:
        return w.getnframes() / w.getframerate()


def level(source, target, gain_db):
    """Applies the gain, then holds peaks under the ceiling with a look-ahead limiter: the gain each
    sample needs, its minimum over the next LIMIT_LOOKAHEAD seconds, a release that rises back over
    LIMIT_RELEASE, and a moving average as long as the look-ahead, so the gain never jumps and every
    sample still ends under the ceiling."""
    rate, (samples,) = loudness.read_wav(str(source))
    gain = 10 ** (gain_db / 20)
    ceiling = 10 ** (PEAK_CEILING_DB / 20)
    x = [s * gain for s in samples]
    need = [min(1.0, ceiling / abs(s)) if s else 1.0 for s in x]
    ahead = max(1, round(LIMIT_LOOKAHEAD * rate))
    window = collections.deque()  # indices of rising `need` values over the look-ahead window
    lowest = [1.0] * len(x)
    for i in range(len(x) + ahead):
        if i < len(x):
            while window and need[window[-1]] >= need[i]:
                window.pop()
            window.append(i)
        j = i - ahead
        if j < 0:
            continue
        while window[0] < j:
            window.popleft()
        lowest[j] = need[window[0]]
    rise = 1 - math.exp(-1 / (LIMIT_RELEASE * rate))
    held, g = [], 1.0
    for m in lowest:
        g = min(m, g + (1 - g) * rise)
        held.append(g)
    # The average over the last `ahead` samples; before the start it counts the first gain, which is
    # already the lowest the first `ahead` samples need.
    out, total = [], held[0] * ahead
    for i, s in enumerate(x):
        total += held[i] - held[max(i - ahead, 0)]
        out.append(s * total / ahead)
    pcm = struct.pack(f"<{len(out)}h", *(max(-32768, min(32767, round(v * 32767))) for v in out))
    with wave.open(str(target), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm)


def make_clip(speaker, text, seed, work, mp3):
    raw, trimmed, shaped, levelled = (work / f"{step}.wav" for step in ("raw", "trimmed", "shaped", "levelled"))
    speaker.speak(text, seed, raw)
    # sox -R: repeatable; -D: no dither, so nothing random is added when samples are rounded. Peaks at
    # -6 dBFS leave the resampler, bend and pitch room to overshoot without clipping.
    run(["sox", "-R", "-D", str(raw), "-r", str(RATE), "-c", "1", "-b", "16", str(trimmed),
         "silence", "1", "0.01", "-50d", "reverse", "silence", "1", "0.01", "-50d", "reverse", "norm", "-6"])
    lift_at = FINAL_LIFT_FROM * seconds(trimmed)
    # bend (50 analysis frames a second) delays its output by one 1024-sample frame and drops as much
    # at the end: the padding and the trim around it keep the clip in place and whole.
    run(["sox", "-R", "-D", str(trimmed), "-b", "16", str(shaped),
         "pad", "0", "1024s", "bend", "-f", "50", f"{lift_at:.3f},{FINAL_LIFT_CENTS},{FINAL_LIFT_SECONDS:.3f}",
         "trim", "1024s", "pitch", str(PITCH_CENTS), "norm", "-6", *COMPAND,
         "fade", "t", str(FADE_IN), "-0", str(FADE_OUT), "pad", "0", str(TAIL_SILENCE)])
    now = loudness.figures(str(shaped))
    level(shaped, levelled, min(TARGET_LUFS - now["lufs"], PEAK_CEILING_DB - now["peak"] + MOST_LIMITING_DB))
    run(LAME + [str(levelled), str(mp3)])
    return loudness.figures(str(levelled))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--engine", choices=["piper", "espeak-ng"], default="piper")
    parser.add_argument("--work", type=Path, required=True, help="downloads and intermediate files")
    parser.add_argument("--out", type=Path, required=True, help="the assets/voices folder")
    parser.add_argument("--check", action="store_true", help="compare with the files in --out, write nothing")
    args = parser.parse_args()
    args.out = args.out.resolve()

    speaker = PiperSpeaker(args.work) if args.engine == "piper" else EspeakSpeaker()
    clips = read_clips(Path(__file__).with_name("clips.tsv"))
    made = args.work / ("check" if args.check else "made")
    shutil.rmtree(made, ignore_errors=True)
    made.mkdir(parents=True)
    args.out.mkdir(parents=True, exist_ok=True)
    differing = []
    for name, text, seed in clips:
        steps = made / f"{Path(name).stem}-steps"
        steps.mkdir()
        f = make_clip(speaker, text, seed, steps, made / name)
        digest = sha256(made / name)
        print(f"{name:14} {f['lufs']:6.1f} LUFS (loudest 400 ms {f['momentary']:5.1f})  RMS {f['rms']:6.1f} dBFS  peak {f['peak']:5.1f} dBFS  "
              f"{f['seconds']:.3f} s  sha256 {digest}")
        if args.check:
            if not (args.out / name).exists() or sha256(args.out / name) != digest:
                differing.append(name)
        else:
            shutil.copyfile(made / name, args.out / name)
    if differing:
        print("made again, these differ from the files in " + str(args.out) + ": " + ", ".join(differing))
        return 1
    print(("checked: the same bytes as " if args.check else "written to ") + str(args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
