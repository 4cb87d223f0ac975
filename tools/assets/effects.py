"""Families of game sounds built from the kit in dsp.py: thuds, whooshes,
metal, bells, gongs, wood, water, fire, steps, stone and tunes.

Each function returns a list of float samples at dsp.SR; the loudness is
arbitrary because every sound is normalised when it is written."""

import math
import random

from dsp import (SR, adsr, biquad, concat, count, crackle, curve, decay_env, formant,
                 glide, mix, modal, mul, noise, onepole_lp, osc, peak, pluck, scale, silence)

# Pentatonic note names used by the little tunes below (gong mode on C).
PENTA = {"C4": 261.63, "D4": 293.66, "E4": 329.63, "G4": 392.0, "A4": 440.0,
         "C5": 523.25, "D5": 587.33, "E5": 659.26, "G5": 783.99, "A5": 880.0,
         "C6": 1046.5, "D6": 1174.66, "E6": 1318.5, "G6": 1568.0, "A6": 1760.0,
         "C3": 130.81, "D3": 146.83, "E3": 164.81, "G3": 196.0, "A3": 220.0,
         "G2": 98.0, "A2": 110.0, "C2": 65.41}


def hz(note):
    return PENTA[note] if isinstance(note, str) else float(note)


# ---------------------------------------------------------------- impacts


def thud(f=70.0, seconds=0.4, seed=1, click=0.4, drop=2.0, tau=0.09, noise_fc=900.0, mid=0.5):
    """A body landing or a fist meeting flesh: a falling sine for the weight,
    a short band of noise a few octaves up for the knock (so the blow still
    reads on small speakers) and a noise slap for the contact."""
    n = count(seconds)
    body = mul(osc(glide(f * drop, f, n)), decay_env(n, tau))
    knock_band = mul(biquad(noise(seconds, seed + 7), "bp", f * 5, 1.2), decay_env(n, tau * 0.4))
    slap = mul(biquad(noise(seconds, seed), "lp", noise_fc, 0.8), decay_env(n, 0.018))
    return mix((body, 0, 1.0), (knock_band, 0, mid * 2.5), (slap, 0, click))


def drum(f, seed, tau=0.18, click=0.5):
    """A big barrel drum (taiko, war drum): the boom plus the skin's slap."""
    n = count(0.9)
    skin = mul(biquad(noise(0.9, seed + 3), "bp", f * 4.5, 1.5), decay_env(n, 0.045))
    over = modal([(f * 2.3, 0.4, tau * 0.5), (f * 3.6, 0.2, tau * 0.3)], 0.9)
    return mix((thud(f, 0.9, seed, click, 1.6, tau, 700, 0.3), 0, 1.0), (skin, 0, 1.2), (over, 0, 0.8))


def whoosh(seconds, f0, f1, seed, q=1.2, peak_at=0.5, color="white"):
    """Air moved fast: band-passed noise swept from f0 to f1."""
    n = count(seconds)
    src = noise(seconds, seed, color)
    env = curve([(0, 0.0), (seconds * peak_at, 1.0), (seconds, 0.0)], n)
    env = [e * e for e in env]
    return mul(biquad(src, "bp", glide(f0, f1, n), q), env)


def slash(seed, seconds=0.35, f0=5000.0, f1=1500.0):
    return whoosh(seconds, f0, f1, seed, q=2.0, peak_at=0.35)


def metal(f, seconds, seed, ratios=(1.0, 2.76, 5.40, 8.93, 13.34), tau=0.6, spread=0.02):
    """A struck metal bar or blade: inharmonic partials, higher ones shorter."""
    rng = random.Random(seed)
    parts = []
    for k, r in enumerate(ratios):
        ff = f * r * (1 + rng.uniform(-spread, spread))
        parts.append((ff, 1.0 / (1 + k * 0.7), tau / (1 + k * 0.6)))
        parts.append((ff * (1.003 + rng.uniform(0, 0.004)), 0.5 / (1 + k), tau / (1 + k * 0.5)))
    return modal(parts, seconds)


def clang(f, seconds, seed, tau=0.5):
    n = count(seconds)
    hitnoise = mul(biquad(noise(seconds, seed), "hp", 2500, 0.7), decay_env(n, 0.01))
    return mix((metal(f, seconds, seed, tau=tau), 0, 1.0), (hitnoise, 0, 0.6))


def wood(f, seconds=0.25, tau=0.05):
    """Wood block, knock on a door or a rung."""
    return modal([(f, 1.0, tau), (f * 2.71, 0.5, tau * 0.5), (f * 4.16, 0.3, tau * 0.3),
                  (f * 0.5, 0.3, tau * 1.5)], seconds)


def knock(f, seed, seconds=0.2):
    n = count(seconds)
    tap = mul(biquad(noise(seconds, seed), "bp", f * 3, 1.5), decay_env(n, 0.006))
    return mix((wood(f, seconds, 0.04), 0, 1.0), (tap, 0, 0.5))


def bell(f, seconds, tau=1.2, bright=1.0):
    """Temple or hand bell: hum, prime, tierce, quint and nominal partials."""
    ratios = [(0.5, 0.6, 1.6), (1.0, 1.0, 1.0), (1.19, 0.5 * bright, 0.6), (1.5, 0.35 * bright, 0.5),
              (2.0, 0.45 * bright, 0.4), (2.51, 0.25 * bright, 0.25), (3.0, 0.2 * bright, 0.2),
              (4.07, 0.12 * bright, 0.12)]
    return modal([(f * r, a, tau * t) for r, a, t in ratios] +
                 [(f * 1.004, 0.6, tau * 0.9)], seconds)


def gong(f, seconds, seed, tau=2.5, shimmer=1.0):
    """Opera gong or large tam-tam: a dense cluster of partials whose upper
    part swells after the strike, with a slight downward pitch."""
    rng = random.Random(seed)
    n = count(seconds)
    low = []
    for k in range(1, 14):
        r = k * (1 + rng.uniform(-0.08, 0.08)) ** 1.5
        low.append((f * r, 1.0 / k, tau / (0.6 + 0.25 * k)))
    core = modal(low, seconds)
    # bloom: high inharmonic noise band that swells and fades
    hiss = biquad(noise(seconds, seed + 1), "bp", f * 9, 0.9)
    bloom = curve([(0, 0.1), (0.25, 1.0), (seconds, 0.0)], n)
    bloom = [b * math.exp(-i / (tau * 0.7 * SR)) for i, b in enumerate(bloom)]
    strike = mul(biquad(noise(seconds, seed + 2), "lp", 1500, 0.7), decay_env(n, 0.02))
    return mix((core, 0, 1.0), (mul(hiss, bloom), 0, 0.25 * shimmer), (strike, 0, 0.5))


def coin(seed, f=None, seconds=0.35):
    rng = random.Random(seed)
    f = f or rng.uniform(2400, 3400)
    return modal([(f, 1.0, 0.12), (f * 1.51, 0.6, 0.08), (f * 2.34, 0.4, 0.05),
                  (f * 0.72, 0.3, 0.1)], seconds)


def coins(seed, hits, spread, seconds):
    rng = random.Random(seed)
    layers = []
    for k in range(hits):
        layers.append((coin(seed * 31 + k, None, 0.3), rng.uniform(0, spread), rng.uniform(0.5, 1.0)))
    return mix(*layers, length=count(seconds))


# ---------------------------------------------------------------- tunes


def tone_note(f, seconds, kind="bell", seed=1):
    """One note of a little tune in the chosen colour."""
    n = count(seconds)
    if kind == "bell":
        return bell(f, seconds, tau=0.5)
    if kind == "pluck":
        return pluck(f, seconds, seed, damping=0.995, brightness=0.7)
    if kind == "koto":
        p = pluck(f, seconds, seed, damping=0.997, brightness=0.9)
        return mix((p, 0, 1.0), (mul(osc(f * 2, seconds), decay_env(n, 0.15)), 0, 0.2))
    if kind == "flute":
        env = adsr(n, 0.04, 0.1, 0.8, min(0.2, seconds * 0.4))
        tone = osc(f, seconds, "sine", vibrato=(5.0, 12))
        breath = biquad(noise(seconds, seed), "bp", f * 2, 3.0)
        return mul(mix((tone, 0, 1.0), (osc(f * 2, seconds), 0, 0.15), (breath, 0, 0.25)), env)
    if kind == "chime":
        return modal([(f, 1.0, 0.4), (f * 2.0, 0.3, 0.2), (f * 3.01, 0.2, 0.1), (f * 5.2, 0.1, 0.05)],
                     seconds)
    if kind == "reed":  # suona-like bright double reed
        env = adsr(n, 0.02, 0.05, 0.85, min(0.12, seconds * 0.3))
        src = osc(f, seconds, "saw", vibrato=(6.0, 25))
        return mul(biquad(src, "bp", f * 3, 0.8), env)
    if kind == "soft":
        env = adsr(n, 0.08, 0.2, 0.6, seconds * 0.5)
        return mul(mix((osc(f, seconds, "tri"), 0, 1.0), (osc(f * 2.001, seconds), 0, 0.2)), env)
    raise ValueError(kind)


def tune(notes, kind="bell", seed=1, tail=0.6):
    """notes: [(note, start_s, length_s, gain), ...]"""
    layers = []
    for k, (nt, start, dur, gain) in enumerate(notes):
        layers.append((tone_note(hz(nt), dur + tail, kind, seed + k), start, gain))
    return mix(*layers)


def arpeggio(names, step, kind="bell", seed=1, each=0.6, gain_ramp=0.0):
    return tune([(nm, i * step, each, 1.0 + gain_ramp * i) for i, nm in enumerate(names)],
                kind, seed)


def sparkle(seconds, seed, lo=2000.0, hi=6000.0, density=25.0, rise=True):
    """Glittering short pings, drifting upward in pitch when `rise`."""
    rng = random.Random(seed)
    n = count(seconds)
    layers = []
    t = 0.0
    while t < seconds - 0.1:
        frac = t / seconds
        centre = lo + (hi - lo) * (frac if rise else 1 - frac)
        f = centre * rng.uniform(0.85, 1.15)
        layers.append((modal([(f, 1.0, 0.08), (f * 2.3, 0.3, 0.04)], 0.3), t, rng.uniform(0.4, 1.0)))
        t += rng.expovariate(density)
    return mix(*layers, length=n)


def shimmer_pad(f, seconds, seed, voices=5, detune=8.0):
    """Soft chorus of detuned sines: magic, healing, revival."""
    rng = random.Random(seed)
    n = count(seconds)
    layers = []
    for k in range(voices):
        cents = rng.uniform(-detune, detune)
        mult = [1, 1.5, 2, 3, 4][k % 5]
        layers.append((osc(f * mult * 2 ** (cents / 1200), seconds, "sine",
                           vibrato=(rng.uniform(3, 6), 6)), 0, 1.0 / (1 + k * 0.5)))
    env = curve([(0, 0), (seconds * 0.35, 1), (seconds, 0)], n)
    return mul(mix(*layers), env)


# ---------------------------------------------------------------- nature


def rumble(seconds, seed, fc=120.0, swell=(0.1, 0.5)):
    """Earth or thunder rumble: deep brown noise plus a quieter band around
    350 Hz that carries it on small speakers."""
    n = count(seconds)
    deep = onepole_lp(onepole_lp(noise(seconds, seed, "brown"), fc), fc)
    deep = scale(deep, 1.0 / max(1e-9, peak(deep)))
    body = biquad(noise(seconds, seed + 5, "pink"), "bp", 350, 0.8)
    body = mul(body, crackle_env(seconds, seed + 6, 7.0))
    body = scale(body, 1.0 / max(1e-9, peak(body)))
    env = curve([(0, 0), (seconds * swell[0], 1.0), (seconds * swell[1], 0.8), (seconds, 0)], n)
    return mul(mix((deep, 0, 1.0), (body, 0, 0.35)), env)


def thunder(seconds, seed, crack=1.0):
    n = count(seconds)
    crack_sig = mul(biquad(noise(seconds, seed), "hp", 600, 0.7), decay_env(n, 0.12))
    crack_sig = mul(crack_sig, crackle_env(seconds, seed + 3, 30.0))
    roll = rumble(seconds, seed + 1, fc=220, swell=(0.08, 0.35))
    roll = mul(roll, crackle_env(seconds, seed + 2, 9.0))
    return mix((crack_sig, 0, 0.7 * crack), (roll, 0.03, 1.0))


def crackle_env(seconds, seed, rate):
    """Slow random loudness wobble (rolling thunder, crowd, surf)."""
    rng = random.Random(seed)
    pts = []
    t = 0.0
    while t <= seconds + 0.2:
        pts.append((t, rng.uniform(0.35, 1.0)))
        t += 1.0 / rate
    return curve(pts, count(seconds))


def wind(seconds, seed, lo=300.0, hi=900.0, q=2.5, gust_rate=0.8):
    n = count(seconds)
    rng = random.Random(seed)
    pts = [(t / 10 * seconds, rng.uniform(lo, hi)) for t in range(11)]
    centre = curve(pts, n)
    src = biquad(noise(seconds, seed, "pink"), "bp", centre, q)
    env = curve([(0, 0), (seconds * 0.3, 1.0), (seconds * 0.7, 0.8), (seconds, 0)], n)
    gust = [0.7 + 0.3 * math.sin(2 * math.pi * gust_rate * i / SR + seed) for i in range(n)]
    return mul(mul(src, env), gust)


def bubbles(seconds, seed, rate=20.0, lo=300.0, hi=1200.0):
    """Bubbles: short sine chirps rising in pitch as they leave the water."""
    rng = random.Random(seed)
    layers = []
    t = 0.0
    while t < seconds - 0.08:
        f = rng.uniform(lo, hi)
        d = rng.uniform(0.03, 0.08)
        m = count(d)
        chirp = mul(osc(glide(f, f * 1.8, m)), decay_env(m, d / 3))
        layers.append((chirp, t, rng.uniform(0.3, 1.0)))
        t += rng.expovariate(rate)
    return mix(*layers, length=count(seconds))


def splash(seconds, seed):
    n = count(seconds)
    hiss = mul(biquad(noise(seconds, seed), "bp", glide(3000, 1200, n), 0.8), decay_env(n, seconds / 4))
    return mix((hiss, 0, 1.0), (bubbles(seconds, seed + 1, 35), 0.05, 0.6),
               (thud(90, seconds, seed + 2, 0.2, 1.5, 0.05), 0, 0.4))


def surf(seconds, seed, waves=2):
    n = count(seconds)
    src = biquad(noise(seconds, seed, "pink"), "lp", 2500, 0.7)
    pts = []
    per = seconds / waves
    for k in range(waves):
        pts += [(k * per, 0.15), (k * per + per * 0.45, 1.0), (k * per + per * 0.95, 0.2)]
    pts.append((seconds, 0))
    return mul(src, curve(pts, n))


def flame(seconds, seed, roar=1.0, crack=1.0):
    n = count(seconds)
    body = mix((biquad(noise(seconds, seed, "brown"), "lp", 500, 0.7), 0, 1.0),
               (biquad(noise(seconds, seed + 3, "pink"), "bp", 900, 0.7), 0, 0.6))
    body = mul(body, crackle_env(seconds, seed + 1, 14))
    pops = biquad(crackle(seconds, seed + 2, 40, 0.0008), "hp", 1500, 0.7)
    env = curve([(0, 0), (0.08, 1), (seconds * 0.6, 0.7), (seconds, 0)], n)
    return mul(mix((body, 0, roar), (pops, 0, 0.8 * crack)), env)


def rocks(seconds, seed, count_hits=8, lo=120.0, hi=500.0, spread=None):
    rng = random.Random(seed)
    spread = seconds * 0.7 if spread is None else spread
    layers = []
    for k in range(count_hits):
        f = rng.uniform(lo, hi)
        d = 0.25
        m = count(d)
        hit = mix((mul(biquad(noise(d, seed * 7 + k), "bp", f * 3, 1.2), decay_env(m, 0.03)), 0, 1.0),
                  (modal([(f, 0.6, 0.04), (f * 2.3, 0.3, 0.02)], d), 0, 0.8))
        layers.append((hit, rng.uniform(0, spread), rng.uniform(0.4, 1.0)))
    return mix(*layers, length=count(seconds))


def steps(times, seed, surface="wood", f=None):
    """Footsteps at the given times (s) on wood, stone, gravel or grass."""
    layers = []
    for k, t in enumerate(times):
        d = 0.18
        m = count(d)
        if surface == "wood":
            s = mix((knock(f or 180 + 15 * k, seed + k, d), 0, 1.0),
                    (thud(70, d, seed + k, 0.2, 1.5, 0.03), 0, 0.6))
        elif surface == "gravel":
            s = mul(biquad(crackle(d, seed + k, 900, 0.0007), "bp", 2200, 0.6), decay_env(m, 0.05))
            s = mix((s, 0, 1.0), (thud(60, d, seed + k, 0.1, 1.3, 0.03), 0, 0.5))
        elif surface == "stone":
            s = mix((thud(f or 95, d, seed + k, 0.7, 1.4, 0.02, 2500), 0, 1.0),
                    (mul(biquad(noise(d, seed + k), "hp", 3000, 0.7), decay_env(m, 0.008)), 0, 0.3))
        else:  # grass
            s = mul(biquad(noise(d, seed + k), "bp", 1500, 0.8), curve([(0, 0), (0.03, 1), (d, 0)], m))
        layers.append((s, t, 1.0))
    return mix(*layers)


def creak(seconds, seed, rate=(30.0, 90.0), res=(350.0, 900.0, 1700.0), jitter=0.3):
    """Stick-slip creak of wood: an irregular click train through wood
    resonances; the click rate follows a slow random path."""
    rng = random.Random(seed)
    n = count(seconds)
    pts = [(t / 6 * seconds, rng.uniform(*rate)) for t in range(7)]
    r = curve(pts, n)
    train = [0.0] * n
    ph = 0.0
    for i in range(n):
        ph += r[i] * (1 + rng.uniform(-jitter, jitter)) / SR
        if ph >= 1.0:
            ph -= 1.0
            train[i] = 1.0
    out = [0.0] * n
    for k, f in enumerate(res):
        for i, v in enumerate(biquad(train, "bp", f, 12)):
            out[i] += v / (1 + k * 0.5)
    env = curve([(0, 0), (0.04, 1), (seconds * 0.8, 0.9), (seconds, 0)], n)
    return mul(out, env)


def zap(f0, f1, seconds, seed, shape="saw", q=3.0):
    """Energy beam: a sweeping tone with a fast laser wobble, band-passed."""
    n = count(seconds)
    src = osc(glide(f0, f1, n), shape=shape, vibrato=(38.0, 150))
    return mul(biquad(src, "bp", glide(f0 * 2, f1 * 2, n), q / 3), decay_env(n, seconds / 3, 0.005))


def buzz(freq, seconds, seed, vibrato=(9.0, 40), fc=1200.0, q=1.5, voices=1, spread=6.0):
    """Insect wings: sawtooth swarm, detuned when there is more than one."""
    rng = random.Random(seed)
    n = count(seconds)
    layers = []
    for k in range(voices):
        f = freq * 2 ** (rng.uniform(-spread, spread) / 100)
        v = (vibrato[0] * rng.uniform(0.8, 1.2), vibrato[1])
        layers.append((osc(f, seconds, "saw", phase=rng.random(), vibrato=v), 0, 1.0))
    return biquad(mix(*layers), "bp", fc, q) if n else []


def hiss(seconds, seed, fc=5000.0, q=0.8, shape=None):
    n = count(seconds)
    src = biquad(noise(seconds, seed), "hp", fc * 0.6, 0.7)
    src = biquad(src, "bp", fc, q)
    env = shape or curve([(0, 0), (seconds * 0.15, 1), (seconds * 0.7, 0.8), (seconds, 0)], n)
    return mul(src, env)


# ---------------------------------------------------------------- creatures


def cry(pitch_pts, seconds, seed, formants, shape="saw", breath=0.15, rough=0.0,
        rough_rate=35.0, vibrato=None, amp_pts=None):
    """An animal voice: a glottal source following a pitch path through a
    formant bank.  `rough` adds the growl of a fast amplitude flutter."""
    n = count(seconds)
    f = curve(pitch_pts, n)
    src = osc(f, shape=shape, vibrato=vibrato)
    if rough > 0:
        rng = random.Random(seed)
        flutter = [0.0] * n
        ph = 0.0
        for i in range(n):
            ph += rough_rate * (1 + rng.uniform(-0.4, 0.4)) / SR
            flutter[i] = 1.0 - rough * (0.5 + 0.5 * math.cos(2 * math.pi * ph))
        src = mul(src, flutter)
    air = noise(seconds, seed + 99)
    raw = mix((src, 0, 1.0), (air, 0, breath))
    out = formant(raw, formants)
    env = curve(amp_pts, n) if amp_pts else curve(
        [(0, 0), (min(0.05, seconds * 0.2), 1), (seconds * 0.75, 0.8), (seconds, 0)], n)
    return mul(out, env)


# vowel-ish formant banks for beasts (centre Hz, Q, gain)
F_ROAR = [(300, 3, 1.0), (700, 4, 0.8), (1300, 5, 0.4), (2600, 6, 0.2)]
F_HOWL = [(500, 6, 1.0), (900, 6, 0.5), (2400, 8, 0.2)]
F_BARK = [(600, 3, 1.0), (1200, 4, 0.7), (2500, 5, 0.3)]
F_SQUEAL = [(1200, 4, 1.0), (2500, 5, 0.6), (3800, 6, 0.3)]
F_MOO = [(250, 4, 1.0), (600, 5, 0.6), (1100, 6, 0.3)]
F_HOOT = [(400, 5, 1.0), (800, 6, 0.3)]
F_MEOW = [(800, 4, 1.0), (1600, 5, 0.6), (3000, 6, 0.3)]
F_CROAK = [(450, 5, 1.0), (1100, 6, 0.5)]


def pulses(rate, seconds, seed, width=0.004, jitter=0.1):
    """Click train (croaks, rattles, gears, hooves)."""
    rng = random.Random(seed)
    n = count(seconds)
    out = [0.0] * n
    m = max(1, count(width))
    t = 0.0
    while t < seconds:
        i0 = count(t)
        for j in range(m):
            if i0 + j < n:
                out[i0 + j] += math.sin(math.pi * j / m)
        t += (1.0 / rate) * (1 + rng.uniform(-jitter, jitter))
    return out


def silence_then(sig, pre):
    return concat(silence(pre), sig)
