"""Small sound-synthesis kit for the game's effects: oscillators, noise,
envelopes, filters and a few physical models, in plain Python.

Every generator takes an explicit seed where chance is involved, so the same
recipe always yields the same samples.  Signals are lists of floats at SR.
"""

import math
import random

SR = 22050


def count(seconds):
    return max(0, int(round(seconds * SR)))


def silence(seconds):
    return [0.0] * count(seconds)


# ---------------------------------------------------------------- curves


def curve(points, length):
    """Piecewise-linear curve through (time_s, value) points, `length` samples.

    Before the first point the first value holds, after the last the last."""
    pts = sorted(points)
    out = [0.0] * length
    j = 0
    for i in range(length):
        t = i / SR
        while j + 1 < len(pts) and pts[j + 1][0] <= t:
            j += 1
        t0, v0 = pts[j]
        if t <= t0 or j + 1 >= len(pts):
            out[i] = v0
            continue
        t1, v1 = pts[j + 1]
        out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return out


def glide(f0, f1, length, shape="exp"):
    """Frequency sweep from f0 to f1 over `length` samples."""
    if length <= 1:
        return [f0] * length
    if shape == "exp" and f0 > 0 and f1 > 0:
        r = math.log(f1 / f0)
        return [f0 * math.exp(r * i / (length - 1)) for i in range(length)]
    return [f0 + (f1 - f0) * i / (length - 1) for i in range(length)]


def adsr(length, attack=0.01, decay=0.1, sustain=0.7, release=0.1):
    a, d, r = count(attack), count(decay), count(release)
    out = [0.0] * length
    s_end = max(a + d, length - r)
    for i in range(length):
        if i < a:
            out[i] = i / max(1, a)
        elif i < a + d:
            out[i] = 1.0 - (1.0 - sustain) * (i - a) / max(1, d)
        elif i < s_end:
            out[i] = sustain
        else:
            out[i] = sustain * max(0.0, 1.0 - (i - s_end) / max(1, r))
    return out


def decay_env(length, tau, attack=0.002):
    """Fast attack then exponential decay with time constant tau seconds."""
    a = max(1, count(attack))
    k = 1.0 / (tau * SR)
    return [(i / a if i < a else 1.0) * math.exp(-max(0, i - a) * k) for i in range(length)]


def hann_env(length):
    if length < 2:
        return [1.0] * length
    return [0.5 - 0.5 * math.cos(2 * math.pi * i / (length - 1)) for i in range(length)]


# ---------------------------------------------------------------- sources


def osc(freq, seconds=None, shape="sine", phase=0.0, vibrato=None, length=None):
    """Oscillator.  `freq` is a number or a per-sample list of Hz.

    shape: sine, tri, saw, square, pulse25.  Saw and square are band-limited
    by summing harmonics below Nyquist (slow but clean at our rates).
    vibrato: (rate_hz, depth_cents)."""
    if isinstance(seconds, str):
        raise TypeError("osc: pass the shape by keyword when freq is a list")
    if length is None:
        length = len(freq) if isinstance(freq, list) else count(seconds)
    freqs = freq if isinstance(freq, list) else [float(freq)] * length
    out = [0.0] * length
    ph = phase
    two_pi = 2 * math.pi
    for i in range(length):
        f = freqs[i]
        if vibrato:
            f *= 2 ** (vibrato[1] * math.sin(two_pi * vibrato[0] * i / SR) / 1200.0)
        ph += f / SR
        ph -= math.floor(ph)
        if shape == "sine":
            out[i] = math.sin(two_pi * ph)
        elif shape == "tri":
            out[i] = 4.0 * abs(ph - 0.5) - 1.0
        else:
            nmax = int((SR / 2) / max(f, 1.0))
            nmax = max(1, min(nmax, 40))
            v = 0.0
            if shape == "saw":
                for h in range(1, nmax + 1):
                    v += math.sin(two_pi * h * ph) / h
                out[i] = v * 0.6
            elif shape == "square":
                for h in range(1, nmax + 1, 2):
                    v += math.sin(two_pi * h * ph) / h
                out[i] = v * 0.9
            elif shape == "pulse25":
                for h in range(1, nmax + 1):
                    v += math.sin(math.pi * h * 0.25) * math.cos(two_pi * h * ph) / h
                out[i] = v * 0.9
            else:
                raise ValueError(shape)
    return out


def noise(seconds, seed, color="white", length=None):
    rng = random.Random(seed)
    length = count(seconds) if length is None else length
    if color == "white":
        return [rng.uniform(-1.0, 1.0) for _ in range(length)]
    out = [0.0] * length
    if color == "brown":
        v = 0.0
        for i in range(length):
            v = 0.98 * v + 0.12 * rng.uniform(-1.0, 1.0)
            out[i] = v
        return scale(out, 1.0 / max(1e-9, peak(out)))
    # pink: Paul Kellet's economy filter
    b0 = b1 = b2 = 0.0
    for i in range(length):
        w = rng.uniform(-1.0, 1.0)
        b0 = 0.99765 * b0 + w * 0.0990460
        b1 = 0.96300 * b1 + w * 0.2965164
        b2 = 0.57000 * b2 + w * 1.0526913
        out[i] = (b0 + b1 + b2 + w * 0.1848) * 0.2
    return out


def crackle(seconds, seed, density, decay=0.0015, length=None):
    """Random clicks (fire, gravel, rattles): `density` clicks per second."""
    rng = random.Random(seed)
    length = count(seconds) if length is None else length
    out = [0.0] * length
    k = math.exp(-1.0 / max(1.0, decay * SR))
    p = density / SR
    v = 0.0
    for i in range(length):
        if rng.random() < p:
            v += rng.uniform(-1.0, 1.0) * (0.4 + 0.6 * rng.random())
        out[i] = v
        v *= k
    return out


def modal(partials, seconds, strike=0.001):
    """Sum of decaying sine partials: [(freq, amp, tau_s), ...].

    Bells, gongs, wood blocks, metal rings and coins all come from this."""
    length = count(seconds)
    out = [0.0] * length
    a = max(1, count(strike))
    for f, amp, tau in partials:
        if f >= SR / 2:
            continue
        w = 2 * math.pi * f / SR
        k = math.exp(-1.0 / (tau * SR))
        g = amp
        # recursive sine: cheaper than calling sin per sample
        s1, s2 = 0.0, math.sin(-w)
        c = 2 * math.cos(w)
        for i in range(length):
            s0 = c * s1 - s2
            s2, s1 = s1, s0
            out[i] += s0 * g * (i / a if i < a else 1.0)
            g *= k
    return out


def pluck(freq, seconds, seed, damping=0.996, brightness=0.5):
    """Karplus-Strong plucked string."""
    rng = random.Random(seed)
    length = count(seconds)
    period = max(2, int(round(SR / freq)))
    buf = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    # soften the excitation for darker strings
    for _ in range(int((1.0 - brightness) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = [0.0] * length
    idx = 0
    prev = 0.0
    for i in range(length):
        cur = buf[idx]
        out[i] = cur
        nxt = damping * 0.5 * (cur + prev)
        prev = cur
        buf[idx] = nxt
        idx = (idx + 1) % period
    return out


# ---------------------------------------------------------------- filters


def onepole_lp(x, fc):
    a = math.exp(-2 * math.pi * fc / SR)
    out = [0.0] * len(x)
    y = 0.0
    for i, v in enumerate(x):
        y = (1 - a) * v + a * y
        out[i] = y
    return out


def onepole_hp(x, fc):
    low = onepole_lp(x, fc)
    return [a - b for a, b in zip(x, low)]


def _biquad_coeffs(kind, fc, q):
    fc = min(max(fc, 10.0), SR * 0.45)
    w = 2 * math.pi * fc / SR
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(x, kind, fc, q=0.707):
    """RBJ low-pass, high-pass or band-pass (constant peak gain).

    `fc` may be a number or a per-sample list (a sweep); coefficients are
    refreshed every 16 samples."""
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    sweep = isinstance(fc, list)
    coeffs = _biquad_coeffs(kind, fc[0] if sweep else fc, q) if x else None
    for i, v in enumerate(x):
        if sweep and i % 16 == 0:
            coeffs = _biquad_coeffs(kind, fc[i], q)
        b0, b1, b2, a1, a2 = coeffs
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out[i] = y
    return out


def formant(x, formants):
    """Parallel band-pass bank: [(fc, q, gain), ...] — vowels and snouts."""
    out = [0.0] * len(x)
    for fc, q, g in formants:
        for i, v in enumerate(biquad(x, "bp", fc, q)):
            out[i] += v * g
    return out


# ---------------------------------------------------------------- arithmetic


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def scale(x, g):
    return [v * g for v in x]


def mul(x, env):
    return [a * b for a, b in zip(x, env)]


def mix(*layers, length=None):
    """mix((signal, start_s, gain), ...) -> new signal long enough for all."""
    end = 0
    for sig, start, _ in layers:
        end = max(end, count(start) + len(sig))
    out = [0.0] * (end if length is None else length)
    for sig, start, gain in layers:
        o = count(start)
        m = len(sig)
        # every layer gets a 1 ms fade-in and a 10 ms fade-out, so a layer
        # cut off while still ringing never clicks
        a, r = min(m, 22), min(m, 220)
        for i, v in enumerate(sig):
            j = o + i
            if j >= len(out):
                break
            g = gain
            if i < a:
                g *= i / a
            if m - i <= r:
                g *= (m - i - 1) / r
            out[j] += v * g
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def fade(x, fade_in=0.005, fade_out=0.02):
    x = list(x)
    a, r = count(fade_in), count(fade_out)
    for i in range(min(a, len(x))):
        x[i] *= i / a
    for i in range(min(r, len(x))):
        x[-1 - i] *= i / r
    return x


def softclip(x, drive=2.0):
    t = math.tanh(drive)
    return [math.tanh(drive * v) / t for v in x]


def am(x, rate, depth, shape="sine", phase=0.0):
    """Amplitude modulation (tremolo, flutter, purring)."""
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        ph = (rate * i / SR + phase) % 1.0
        m = math.sin(2 * math.pi * ph) if shape == "sine" else (1.0 if ph < 0.5 else -1.0)
        out[i] = v * (1.0 - depth * (0.5 - 0.5 * m))
    return out


def reverse(x):
    return list(reversed(x))
