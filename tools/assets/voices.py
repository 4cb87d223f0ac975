"""Voices of the game's people and beasts.

People speak short Mandarin interjections through espeak-ng's pinyin voice
(tone digits after each syllable); the sound table then bends, drives and
reverberates them with sox so they read as cries rather than speech.
Beasts, monsters and spirits are synthesised from the kit in dsp.py."""

import io
import os
import random
import subprocess
import tempfile
import wave

from dsp import SR, am, biquad, count, curve, decay_env, glide, mix, mul, noise, osc, peak
from effects import F_BARK, F_CROAK, F_MEOW, F_ROAR, cry

VOICE = "cmn-latn-pinyin"


def say(text, pitch=50, speed=160, variant=None, amp=150, gap=0):
    """Speak pinyin with tone digits; returns trimmed samples at SR."""
    voice = VOICE + ("+" + variant if variant else "")
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "say.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed),
                        "-a", str(amp), "-g", str(gap), "-w", path, text],
                       check=True, capture_output=True)
        with open(path, "rb") as f:
            data = f.read()
    with wave.open(io.BytesIO(data)) as w:
        if w.getframerate() != SR or w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise RuntimeError("espeak-ng gave an unexpected format")
        frames = w.readframes(w.getnframes())
    samples = [int.from_bytes(frames[i:i + 2], "little", signed=True) / 32768.0
               for i in range(0, len(frames), 2)]
    return trim(samples)


def trim(x, threshold=0.02, keep=0.01):
    pk = peak(x)
    if pk == 0:
        return x
    idx = [i for i, v in enumerate(x) if abs(v) >= threshold * pk]
    a = max(0, idx[0] - count(keep))
    b = min(len(x), idx[-1] + count(keep))
    return x[a:b]


def crowd(seconds, seed, talkers=12):
    """A murmuring crowd: many quiet speakers saying random syllables."""
    syllables = ["ni3", "hao3", "ta1", "shi4", "zhe4", "na4", "mai3", "qian2", "le5", "ma5",
                 "shen2", "me5", "lai2", "qu4", "ren2", "dou1", "you3", "mei2", "bu4", "dui4",
                 "zou3", "kan4", "jia1", "li3", "chi1", "fan4", "cheng2", "wai4"]
    rng = random.Random(seed)
    layers = []
    for k in range(talkers):
        words = " ".join(rng.choice(syllables) for _ in range(rng.randint(4, 8)))
        voice = rng.choice(["m1", "m2", "m3", "m4", "f1", "f2", "f3", "m7"])
        sig = say(words, rng.randint(25, 75), rng.randint(150, 210), voice)
        start = rng.uniform(-0.4, seconds - 0.6)
        if start < 0:
            sig = sig[count(-start):]
            start = 0.0
        layers.append((sig, start, rng.uniform(0.3, 1.0)))
    body = mix(*layers, length=count(seconds))
    body = biquad(body, "lp", 2200, 0.7)
    env = curve([(0, 0), (0.4, 1), (seconds - 0.5, 1), (seconds, 0)], count(seconds))
    return mul(body, env)


# ------------------------------------------------------------------ beasts
# Each returns samples; the recipes in the sound table pick the parameters.


def bark(f, seconds, seed, rough=0.35):
    return cry([(0, f * 0.8), (seconds * 0.3, f * 1.15), (seconds, f * 0.9)], seconds, seed,
               F_BARK, breath=0.4, rough=rough, rough_rate=45,
               amp_pts=[(0, 0), (0.01, 1), (seconds * 0.5, 0.7), (seconds, 0)])


def growl(f, seconds, seed, bank=F_ROAR, rough=0.8, rate=28.0, breath=0.5):
    return cry([(0, f), (seconds * 0.5, f * 1.1), (seconds, f * 0.9)], seconds, seed, bank,
               breath=breath, rough=rough, rough_rate=rate)


def roar(path, seconds, seed, bank=F_ROAR, rough=0.6, rate=30.0, breath=0.5):
    return cry(path, seconds, seed, bank, breath=breath, rough=rough, rough_rate=rate,
               amp_pts=[(0, 0), (0.12, 1), (seconds * 0.7, 0.85), (seconds, 0)])


def shifted(bank, factor):
    return [(f * factor, q, g) for f, q, g in bank]


def meow(path, seconds, seed, bank=F_MEOW, rough=0.0):
    """A cat's cry: the mouth opens and closes, so the formants sweep."""
    n = count(seconds)
    opening = curve([(0, 0.6), (seconds * 0.4, 1.2), (seconds, 0.7)], n)
    src = osc(curve(path, n), shape="saw", vibrato=(6, 15))
    if rough:
        src = am(src, 40, rough)
    out = [0.0] * n
    for fc, q, g in bank:
        for i, v in enumerate(biquad(src, "bp", [fc * o for o in opening], q)):
            out[i] += v * g
    env = curve([(0, 0), (0.04, 1), (seconds * 0.8, 0.8), (seconds, 0)], n)
    return mul(out, env)


def squeaks(seconds, seed, count_=6, lo=3500.0, hi=5200.0, gap=0.07):
    rng = random.Random(seed)
    layers = []
    for k in range(count_):
        f = rng.uniform(lo, hi)
        d = rng.uniform(0.03, 0.06)
        m = count(d)
        s = mul(osc(glide(f, f * 0.75, m)), decay_env(m, d / 2.5, 0.004))
        layers.append((s, k * gap * rng.uniform(0.8, 1.2), 1.0))
    return mix(*layers, length=count(seconds))


def flutter(seconds, seed, rate=18.0, fc=900.0):
    n = count(seconds)
    wings = biquad(noise(seconds, seed, "pink"), "bp", fc, 1.0)
    return mul(am(wings, rate, 0.9, "square"), curve([(0, 0), (0.05, 1), (seconds, 0)], n))


def croak(f, seconds, seed, rate=35.0):
    """Frog: a throat pulse train chopped into a rattling croak."""
    src = cry([(0, f), (seconds, f * 0.85)], seconds, seed, F_CROAK, shape="pulse25",
              breath=0.1, rough=1.0, rough_rate=rate)
    return src


def grind(seconds, seed, fc=350.0, rate=30.0):
    """Stone on stone: rough low noise chopped by friction."""
    n = count(seconds)
    src = biquad(noise(seconds, seed, "brown"), "bp", fc, 1.5)
    chop = [0.0] * n
    rng = random.Random(seed)
    ph = 0.0
    for i in range(n):
        ph += rate * (1 + rng.uniform(-0.6, 0.6)) / SR
        chop[i] = 0.35 + 0.65 * ((ph % 1.0) < 0.4)
    env = curve([(0, 0), (0.08, 1), (seconds * 0.8, 0.8), (seconds, 0)], n)
    return mul(mul(src, chop), env)


def wail(path, seconds, seed, vib=(5.5, 35)):
    """Eerie spirit wail: pure tone with a wide slow vibrato and air."""
    n = count(seconds)
    pitch = curve(path, n)
    tone = osc(pitch, shape="tri", vibrato=vib)
    air = biquad(noise(seconds, seed), "bp", [p * 2 for p in pitch], 4)
    env = curve([(0, 0), (seconds * 0.25, 1), (seconds * 0.7, 0.8), (seconds, 0)], n)
    return mul(mix((tone, 0, 1.0), (air, 0, 0.6)), env)
