"""Every sound effect of the game, one row per file: name -> recipe.

A recipe is a function that returns samples (see dsp.py) and a chain of sox
effects applied before the file is normalised.  To add a sound, add a row;
sounds.py writes data/sounds/NAME.wav for every row."""

import math
import random
from typing import Callable, NamedTuple

from dsp import (SR, am, biquad, count, crackle, curve, decay_env, glide, mix, modal, mul,
                 noise, osc, pluck, reverse)
from effects import (F_HOOT, F_HOWL, F_MOO, F_ROAR, F_SQUEAL, arpeggio, bell, bubbles, buzz, drum,
                     clang, coin, coins, creak, cry, flame, gong, hiss, knock, metal, pulses,
                     rocks, rumble, shimmer_pad, slash, sparkle, splash, steps, surf, thud,
                     thunder, tune, whoosh, wind, wood, zap)
from voices import (bark, croak, crowd, flutter, grind, growl, meow, roar, say, shifted,
                    squeaks, wail)


class Recipe(NamedTuple):
    build: Callable[[], list]
    fx: str = ""          # sox effects, applied before normalising
    loop: bool = False    # a seamless loop: no fades, no trimming


def R(build, fx="", loop=False):
    return Recipe(build, fx, loop)


# ---------------------------------------------------------------- helpers


def seq(*layers):
    """seq((signal, start), ...) with unit gains."""
    return mix(*[(s, t, 1.0) for s, t in layers])


def punch_hit(f, seed, whoosh_len=0.15, w0=1500.0, w1=700.0, tau=0.08, click=0.5, drop=2.0):
    return seq((whoosh(whoosh_len, w0, w1, seed, q=1.0, peak_at=0.7), 0),
               (thud(f, 0.35, seed + 1, click, drop, tau, 1500), whoosh_len * 0.8))


def drum_pattern(times, seed, f=60.0, accent=()):
    return mix(*[(drum(f * (1.12 if k in accent else 1.0), seed + k), t, 1.0 if k in accent else 0.7)
                 for k, t in enumerate(times)])


def loop_hum():
    """Loading hum: every partial and the pulse complete whole cycles in one
    second, and the ticks are folded round, so the file repeats seamlessly."""
    n = SR
    out = [0.0] * (2 * n)
    for i in range(n):
        t = i / SR
        pulse = 0.6 + 0.4 * math.cos(2 * math.pi * 4 * t)
        out[i] = (0.5 * math.sin(2 * math.pi * 220 * t) + 0.25 * math.sin(2 * math.pi * 330 * t)
                  + 0.1 * math.sin(2 * math.pi * 440 * t)) * pulse
    tick = modal([(1760, 1.0, 0.03), (2640, 0.5, 0.02)], 0.5)
    for k in range(4):
        o = k * n // 4
        for i, v in enumerate(tick):
            out[o + i] += 0.35 * v
    return [out[i] + out[i + n] for i in range(n)]


def drink():
    def gulp(f, seed):
        n = count(0.12)
        tone = biquad(osc(glide(f, f * 0.55, n), shape="tri"), "lp", 1200, 2.0)
        pop = biquad(noise(0.12, seed), "bp", f * 3, 2.0)
        return mul(mix((tone, 0, 1.0), (pop, 0, 0.6)), decay_env(n, 0.05, 0.01))
    sigh = mul(biquad(noise(0.3, 71), "bp", 1100, 1.2), curve([(0, 0), (0.05, 1), (0.3, 0)], count(0.3)))
    return mix((gulp(520, 1), 0.02, 1.0), (gulp(470, 2), 0.27, 1.0), (sigh, 0.5, 0.25))


def paper(seed):
    n = count(0.7)
    rust = biquad(crackle(0.7, seed, 600, 0.0006), "hp", 1800, 0.7)
    swish = biquad(noise(0.7, seed + 1), "bp", glide(2500, 4500, n), 1.2)
    env = curve([(0, 0), (0.05, 1), (0.2, 0.3), (0.3, 1), (0.5, 0.3), (0.7, 0)], n)
    return mul(mix((rust, 0, 1.0), (swish, 0, 0.5)), env)


def hooves(seed, seconds=3.0):
    times = []
    t = 0.0
    while t < seconds - 0.3:
        times += [t, t + 0.07, t + 0.16]
        t += 0.42 - 0.03 * (t / seconds)
    layers = [(thud(110, 0.2, seed + k, 0.8, 1.3, 0.025, 2200), tt, 0.6 + 0.4 * (tt / seconds))
              for k, tt in enumerate(times)]
    return mix(*layers)


def crickets(seconds, seed):
    rng = random.Random(seed)
    layers = []
    t = 0.0
    while t < seconds - 0.3:
        m = count(0.12)
        chirp = am(osc(4400 + rng.uniform(-100, 100), 0.12), 30, 1.0)
        layers.append((mul(chirp, curve([(0, 0), (0.02, 1), (0.12, 0)], m)), t, rng.uniform(0.3, 0.6)))
        t += rng.uniform(0.25, 0.45)
    owl = seq((cry([(0, 420), (0.3, 380)], 0.35, seed, F_HOOT, "tri", 0.05), 0),
              (cry([(0, 400), (0.5, 360)], 0.55, seed + 1, F_HOOT, "tri", 0.05), 0.45))
    layers.append((owl, seconds * 0.35, 0.8))
    return mix(*layers, length=count(seconds))


def wind_chimes(seconds, seed):
    rng = random.Random(seed)
    notes = [1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0]
    layers = []
    t = 0.0
    while t < seconds - 0.8:
        f = rng.choice(notes)
        layers.append((modal([(f, 1.0, 0.9), (f * 2.76, 0.3, 0.3), (f * 5.4, 0.1, 0.1)], 1.5), t,
                       rng.uniform(0.3, 1.0)))
        t += rng.expovariate(6.0)
    layers.append((wind(seconds, seed + 5, 300, 700, 2.0), 0, 0.25))
    return mix(*layers, length=count(seconds))


def stream(seconds, seed):
    flow = biquad(noise(seconds, seed, "pink"), "bp", 900, 0.6)
    flow = mul(flow, curve([(0, 0), (0.5, 1), (seconds - 0.5, 1), (seconds, 0)], count(seconds)))
    return mix((flow, 0, 0.6), (bubbles(seconds, seed + 1, 60, 500, 2000), 0, 0.5))


def heartbeat(seconds, seed):
    layers = []
    t = 0.1
    k = 0
    while t < seconds - 0.4:
        layers.append((thud(70, 0.3, seed + k, 0.0, 1.3, 0.07, 400, 0.8), t, 1.0))
        layers.append((thud(62, 0.3, seed + k + 50, 0.0, 1.3, 0.06, 400, 0.8), t + 0.18, 0.7))
        t += 0.78
        k += 1
    drone = mul(osc(110, seconds, "tri"), curve([(0, 0), (1, 0.15), (seconds, 0)], count(seconds)))
    return mix(*layers, (drone, 0, 1.0))


def duel(seed):
    times = [0.0, 0.32, 0.55, 1.05, 1.25, 1.75]
    layers = []
    for k, t in enumerate(times):
        layers.append((slash(seed + k, 0.2), max(0.0, t - 0.12), 0.5))
        layers.append((clang(900 + 130 * (k % 3), 0.7, seed + 10 + k, 0.35), t, 1.0))
    return mix(*layers)


def dark_magic(seconds, seed):
    n = count(seconds)
    drone = mix(*[(osc(glide(f, f * 0.72, n), shape="saw"), 0, 0.5) for f in (110, 110.8, 164.5, 55.2)])
    drone = biquad(drone, "lp", glide(1200, 300, n), 1.0)
    drone = mul(drone, curve([(0, 0), (0.6, 1), (seconds - 0.6, 0.8), (seconds, 0)], n))
    swell = reverse(gong(180, 1.6, seed, 1.0))
    return mix((drone, 0, 1.0), (swell, 0.2, 0.6), (sparkle(seconds, seed + 3, 800, 2500, 10, False), 0, 0.2))


def creature_die_fall(path, seconds, seed, bank, rough=0.4, rate=25.0):
    return roar(path, seconds, seed, bank, rough, rate, 0.4)


# ---------------------------------------------------------------- people


def person(stem, variant, pitch, speed, fx, shout, yell, hey, die):
    """Four cries of one person.  Each line is pinyin text, or (text, extra sox
    effects) when the line needs its own treatment."""
    rows = {}
    for kind, line, base in (("shout", shout, "gain 3"), ("yell", yell, "tempo 0.75"),
                             ("hey", hey, ""), ("die", die, "tempo -s 0.8")):
        text, extra = (line, "") if isinstance(line, str) else line
        p = pitch + {"shout": 8, "yell": 15, "hey": 0, "die": -5}[kind]
        s = speed + {"shout": 20, "yell": 0, "hey": 0, "die": -40}[kind]
        chain = " ".join(x for x in (base, fx, extra) if x)
        rows[stem + kind] = R(lambda t=text, p=p, s=s: say(t, p, s, variant), chain)
    return rows


DIE_BEND = "pad 0 0.3 bend 0.05,-350,0.5 reverb 30"

PEOPLE = {}
PEOPLE.update(person("yangguo", "m3", 48, 165, "pitch -60 reverb 12",
                     "kan4 zhao1!", "a1!", "hei1!", ("a4 a5", DIE_BEND)))
PEOPLE.update(person("huangrong", "f2", 78, 170, "pitch 250 treble +3 reverb 12",
                     "kan4 jian4!", "ai1 ya1!", "heng4!", ("a4 a5", DIE_BEND)))
PEOPLE.update(person("baby", "f4", 92, 185, "pitch 550 treble +4 reverb 8",
                     "hei1 ya1!", "wa1!", "xi1 xi1!", ("wu1 wu1", "pad 0 0.3 bend 0.1,-300,0.4 reverb 20")))
PEOPLE.update(person("yangman", "m1", 55, 180, "pitch -20 reverb 10",
                     "kan4 dao1!", "ai4 yo1!", "hei1!", ("a4", "pad 0 0.3 bend 0,-200,0.4 reverb 25")))
PEOPLE.update(person("tallman", "m2", 28, 150, "pitch -380 bass +4 reverb 18",
                     "sha1!", "wa1 ya1!", "hei1!", ("ao4", "pad 0 0.4 bend 0.05,-300,0.6 reverb 35")))
PEOPLE.update(person("thinman", "m7", 68, 205, "pitch 120 highpass 250 reverb 8",
                     "qiang3!", "ai1 yo1!", "hei1 hei1 hei1!", ("a4 ya1", DIE_BEND)))
PEOPLE.update(person("strongman", "m6", 22, 140, "pitch -450 overdrive 12 bass +3 reverb 15",
                     "heng4 sha1!", "ao4!", "he4!", ("a4", "pad 0 0.4 bend 0,-250,0.5 reverb 35")))
PEOPLE.update(person("oldman", "m4", 35, 130, "pitch -220 tremolo 5.5 45 reverb 15",
                     "kan4 zhang4!", "ai1 yo1 yo1!", "hai4!", ("ai4", "pad 0 0.4 bend 0.05,-300,0.5 reverb 35")))
PEOPLE.update(person("yangkang", "m5", 58, 175, "pitch -120 chorus 0.7 0.9 45 0.3 0.3 1.5 -t reverb 10",
                     "na2 ming4 lai2!", "ke3 wu4!", "heng1!", ("bu4 a4", DIE_BEND)))
PEOPLE.update(person("mary", "f5", 66, 150, "pitch 150 pad 0 0.4 reverb 55 echo 0.8 0.7 90 0.35",
                     "xiu1 zou3!", "a1!", "he1 he1!", ("a4", "bend 0,-300,0.6")))
PEOPLE.update(person("shortman", "m8", 42, 215, "pitch -80 highpass 180 reverb 8",
                     "zhe4 li3!", "wu1!", "heng2!", ("e4", "pad 0 0.3 bend 0,-250,0.3 reverb 25")))
PEOPLE.update(person("madman", "klatt3", 62, 210, "pitch 180 tremolo 11 40 overdrive 6 chorus 0.7 0.9 55 0.4 0.25 2 -t",
                     "ha1 ha1 sha1!", "ao4 ao4!", "hei1 hei1 ha1!", ("ha1 a4", "pad 0 0.3 bend 0.2,-400,0.6 reverb 30")))
PEOPLE.update(person("hongqigong", "m6", 30, 150, "pitch -260 tremolo 4.5 25 bass +3 reverb 20",
                     "kan4 zhang3!", "ai1 ya1 ya1!", "ha1!", ("ai4", "pad 0 0.4 bend 0.05,-250,0.6 reverb 35")))
PEOPLE.update(person("huangyaoshi", "m3", 40, 135, "pitch -170 pad 0 0.3 reverb 45",
                     "zhao1 jian4!", "en4!", "hai2!", ("ai1", "bend 0.05,-300,0.6")))

# ---------------------------------------------------------------- beasts


def beast(stem, shout, yell, hey, die):
    return {stem + "shout": shout, stem + "yell": yell, stem + "hey": hey, stem + "die": die}


BEASTS = {}
BEASTS.update(beast(
    "wolf",
    R(lambda: seq((bark(300, 0.28, 11, 0.5), 0), (bark(270, 0.3, 12, 0.6), 0.3)), "reverb 15"),
    R(lambda: cry([(0, 700), (0.05, 1050), (0.35, 620)], 0.38, 13, F_HOWL, "tri", 0.2), "reverb 15"),
    R(lambda: growl(95, 1.0, 14, shifted(F_ROAR, 1.3), 0.85, 27), "reverb 10"),
    R(lambda: cry([(0, 420), (0.35, 640), (1.2, 590), (1.9, 300)], 2.0, 15, F_HOWL, "tri", 0.1,
                  vibrato=(5, 18)), "pad 0 0.4 reverb 50")))
BEASTS.update(beast(
    "dog",
    R(lambda: seq((bark(420, 0.14, 21, 0.3), 0), (bark(440, 0.14, 22, 0.3), 0.2)), "reverb 10"),
    R(lambda: seq((cry([(0, 950), (0.04, 1350), (0.18, 820)], 0.2, 23, F_SQUEAL, "tri", 0.2), 0),
                  (cry([(0, 900), (0.04, 1250), (0.15, 760)], 0.17, 24, F_SQUEAL, "tri", 0.2), 0.22)), ""),
    R(lambda: growl(140, 0.8, 25, shifted(F_ROAR, 1.6), 0.75, 36), ""),
    R(lambda: cry([(0, 900), (0.5, 1150), (1.2, 480)], 1.3, 26, F_SQUEAL, "tri", 0.1,
                  vibrato=(6, 30)), "reverb 25")))
BEASTS.update(beast(
    "tiger",
    R(lambda: roar([(0, 90), (0.25, 150), (0.9, 115), (1.3, 70)], 1.4, 31), "overdrive 8 reverb 25"),
    R(lambda: roar([(0, 180), (0.1, 235), (0.4, 160)], 0.45, 32, shifted(F_ROAR, 1.2), 0.7, 45, 0.8), "reverb 15"),
    R(lambda: seq((growl(80, 0.22, 33, F_ROAR, 0.6, 20, 1.2), 0), (growl(75, 0.25, 34, F_ROAR, 0.6, 20, 1.2), 0.3)), "reverb 15"),
    R(lambda: creature_die_fall([(0, 140), (0.4, 125), (1.8, 55)], 2.0, 35, F_ROAR, 0.5, 22), "pad 0 0.4 reverb 40")))
BEASTS.update(beast(
    "panther",
    R(lambda: roar([(0, 160), (0.15, 270), (0.7, 180)], 0.8, 41, shifted(F_ROAR, 1.6), 0.6, 38, 0.9), "reverb 15"),
    R(lambda: seq((hiss(0.3, 42, 3800, 0.7), 0), (roar([(0, 260), (0.2, 200)], 0.25, 43, shifted(F_ROAR, 1.8), 0.5, 50, 0.8), 0.12)), ""),
    R(lambda: growl(110, 0.9, 44, shifted(F_ROAR, 1.4), 0.9, 24, 0.6), ""),
    R(lambda: creature_die_fall([(0, 300), (0.3, 260), (1.3, 100)], 1.4, 45, shifted(F_ROAR, 1.5), 0.5, 30), "pad 0 0.3 reverb 35")))
BEASTS.update(beast(
    "cat",
    R(lambda: meow([(0, 330), (0.3, 620), (0.7, 470), (1.0, 300)], 1.0, 51), "reverb 15"),
    R(lambda: meow([(0, 700), (0.08, 950), (0.35, 600)], 0.4, 52, rough=0.5), ""),
    R(lambda: hiss(0.7, 53, 3000, 0.6), ""),
    R(lambda: meow([(0, 520), (0.4, 600), (1.5, 220)], 1.6, 54, rough=0.3), "pad 0 0.3 reverb 35")))
BEASTS.update(beast(
    "boar",
    R(lambda: cry([(0, 600), (0.1, 920), (0.5, 700)], 0.6, 61, F_SQUEAL, "saw", 0.3, 0.5, 60), ""),
    R(lambda: cry([(0, 900), (0.05, 1200), (0.3, 950)], 0.32, 62, F_SQUEAL, "saw", 0.2, 0.4, 70), ""),
    R(lambda: seq(*[(cry([(0, 115), (0.15, 100)], 0.15, 63 + k, F_MOO, "saw", 0.6, 0.9, 20), 0.2 * k)
                    for k in range(3)]), ""),
    R(lambda: seq((cry([(0, 850), (0.2, 1000), (0.9, 450)], 1.0, 66, F_SQUEAL, "saw", 0.3, 0.4, 50), 0),
                  (cry([(0, 100), (0.3, 80)], 0.35, 67, F_MOO, "saw", 0.6, 0.9, 18), 1.0)), "reverb 20")))
BEASTS.update(beast(
    "bull",
    R(lambda: seq((cry([(0, 110), (0.3, 150), (1.0, 120)], 1.1, 71, F_MOO, "saw", 0.2, 0.2, 30), 0),
                  (mul(biquad(noise(0.25, 72), "bp", 700, 1.0), decay_env(count(0.25), 0.08)), 1.05)),
      "reverb 20"),
    R(lambda: cry([(0, 190), (0.1, 225), (0.5, 170)], 0.55, 73, F_MOO, "saw", 0.3, 0.3, 30), ""),
    R(lambda: seq((mul(biquad(noise(0.2, 74), "bp", 800, 1.2), decay_env(count(0.2), 0.06)), 0),
                  (mul(biquad(noise(0.25, 75), "bp", 650, 1.2), decay_env(count(0.25), 0.07)), 0.25)), ""),
    R(lambda: cry([(0, 140), (0.5, 130), (1.6, 68)], 1.7, 76, F_MOO, "saw", 0.2, 0.3, 22), "pad 0 0.3 reverb 35")))
BEASTS.update(beast(
    "ape",
    R(lambda: seq(*[(cry([(0, 300 + 50 * k), (0.12, 380 + 50 * k)], 0.13, 81 + k, F_HOOT, "tri", 0.2), 0.15 * k)
                    for k in range(4)],
                  (cry([(0, 900), (0.1, 1450), (0.45, 1000)], 0.45, 86, F_SQUEAL, "saw", 0.3, 0.3, 40), 0.6)), "reverb 15"),
    R(lambda: cry([(0, 1200), (0.06, 1650), (0.3, 1150)], 0.32, 87, F_SQUEAL, "saw", 0.4, 0.3, 45), ""),
    R(lambda: seq(*[(thud(110, 0.15, 88 + k, 0.6, 1.2, 0.03, 800), 0.09 * k) for k in range(5)],
                  (growl(130, 0.35, 94, F_HOOT, 0.6, 25), 0.5)), ""),
    R(lambda: cry([(0, 600), (0.3, 650), (1.3, 200)], 1.4, 95, F_HOOT, "saw", 0.2, 0.2, 30), "pad 0 0.3 reverb 35")))
BEASTS.update(beast(
    "frog",
    R(lambda: seq((croak(180, 0.22, 101, 38), 0), (croak(200, 0.28, 102, 40), 0.28)), ""),
    R(lambda: croak(320, 0.25, 103, 60), ""),
    R(lambda: croak(120, 0.7, 104, 22), "reverb 15"),
    R(lambda: croak_down(), "reverb 25")))
BEASTS.update(beast(
    "bat",
    R(lambda: mix((squeaks(0.6, 111, 7), 0, 1.0), (flutter(0.6, 112, 18), 0, 0.5)), "reverb 15"),
    R(lambda: mul(osc(glide(4000, 5500, count(0.25)), shape="sine", vibrato=(30, 60)), decay_env(count(0.25), 0.08)), ""),
    R(lambda: mix((flutter(0.55, 113, 14, 700), 0, 1.0), (squeaks(0.55, 114, 2, 3000, 3500, 0.3), 0, 0.4)), ""),
    R(lambda: mul(osc(glide(5000, 1500, count(0.6)), shape="sine", vibrato=(20, 80)),
                  curve([(0, 0), (0.02, 1), (0.6, 0)], count(0.6))), "reverb 25")))
BEASTS.update(beast(
    "bug",
    R(lambda: mul(buzz(260, 0.8, 121, (14, 60), 1500, 1.5, 2), curve([(0, 0), (0.5, 1), (0.8, 0)], count(0.8))), ""),
    R(lambda: mul(buzz(430, 0.35, 122, (20, 80), 2200, 1.5, 1), decay_env(count(0.35), 0.15, 0.01)), ""),
    R(lambda: mix((biquad(pulses(25, 0.5, 123, 0.002), "bp", 3000, 3), 0, 1.0),
                  (buzz(150, 0.5, 124, (8, 30), 800, 2, 1), 0, 0.3)), ""),
    R(lambda: mul(biquad(osc(glide(300, 60, count(1.0)), shape="saw", vibrato=(12, 50)), "bp", 1200, 1.5),
                  curve([(0, 0), (0.05, 1), (1.0, 0)], count(1.0))), "")))
BEASTS.update(beast(
    "snake",
    R(lambda: mul(hiss(0.6, 131, 5200, 0.8), decay_env(count(0.6), 0.25, 0.01)), ""),
    R(lambda: seq((hiss(0.25, 132, 6500, 1.0), 0), (biquad(pulses(55, 0.3, 133, 0.003), "bp", 3500, 2), 0.15)), ""),
    R(lambda: seq((hiss(0.9, 134, 3500, 0.6), 0), *[(modal([(3000, 1, 0.01)], 0.05), 0.2 + 0.08 * k) for k in range(4)]), ""),
    R(lambda: mul(biquad(noise(1.2, 135), "bp", glide(5000, 1500, count(1.2)), 1.5),
                  curve([(0, 0), (0.1, 1), (1.2, 0)], count(1.2))), "reverb 20")))
BEASTS.update(beast(
    "shark",
    R(lambda: mix((roar([(0, 60), (0.4, 90), (1.6, 55)], 1.6, 141, shifted(F_ROAR, 0.7), 0.6, 18), 0, 1.0),
                  (rumble(1.6, 142, 90), 0, 0.5), (bubbles(1.6, 143, 25, 150, 500), 0, 0.3)),
      "overdrive 6 pad 0 0.5 reverb 60"),
    R(lambda: roar([(0, 120), (0.15, 165), (0.6, 120)], 0.6, 144, shifted(F_ROAR, 0.8), 0.6, 24), "overdrive 4 reverb 30"),
    R(lambda: mix((growl(70, 1.0, 145, shifted(F_ROAR, 0.7), 0.9, 16), 0, 1.0),
                  (bubbles(1.0, 146, 40, 100, 400), 0, 0.5)), "reverb 25"),
    R(lambda: mix((creature_die_fall([(0, 90), (0.6, 80), (2.2, 35)], 2.2, 147, shifted(F_ROAR, 0.7), 0.6, 15), 0, 1.0),
                  (splash(1.0, 148), 1.5, 0.5)), "pad 0 0.4 reverb 60")))
BEASTS.update(beast(
    "stone",
    R(lambda: mix((grind(0.9, 151, 380, 30), 0, 1.0), (rocks(0.9, 152, 6, 150, 400), 0.2, 0.6),
                  (rumble(0.9, 153, 80), 0, 0.6)), "reverb 20"),
    R(lambda: seq((mul(biquad(noise(0.1, 154), "hp", 1500, 0.7), decay_env(count(0.1), 0.01)), 0),
                  (rocks(0.5, 155, 6, 200, 600, 0.3), 0.03)), ""),
    R(lambda: grind(0.9, 156, 220, 14), "reverb 15"),
    R(lambda: mix((rocks(1.6, 157, 20, 100, 450, 1.2), 0, 1.0), (rumble(1.6, 158, 100), 0, 1.0)), "reverb 30")))
BEASTS.update(beast(
    "plant",
    R(lambda: mix((creak(0.9, 161, (60, 180), (400, 1000, 2000)), 0, 1.0),
                  (biquad(crackle(0.9, 162, 400, 0.0008), "hp", 2500, 0.7), 0.2, 0.4)), "reverb 15"),
    R(lambda: seq((mul(biquad(noise(0.08, 163), "bp", 1800, 1.0), decay_env(count(0.08), 0.008)), 0),
                  (creak(0.45, 164, (90, 200), (500, 1200, 2400)), 0.04)), ""),
    R(lambda: creak(1.0, 165, (12, 30), (250, 650, 1400)), "reverb 20"),
    R(lambda: seq((creak(1.3, 166, (20, 70), (300, 800, 1600)), 0), (rocks(0.7, 167, 8, 200, 600, 0.4), 1.2)), "reverb 35")))
BEASTS.update(beast(
    "ghost",
    R(lambda: mix((wail([(0, 500), (0.4, 900), (1.2, 750)], 1.2, 171), 0, 1.0),
                  (metal(1320, 1.2, 172, tau=0.8), 0.1, 0.3)), "pad 0 0.6 reverb 80"),
    R(lambda: reverse(mix((whoosh(0.6, 3000, 800, 173, 2.0, 0.2), 0, 1.0), (metal(990, 0.6, 174, tau=0.3), 0, 0.5))), "reverb 50"),
    R(lambda: mix((cry([(0, 250), (0.8, 230)], 0.8, 175, F_HOWL, "tri", 1.5), 0, 1.0),
                  (osc(1650, 0.8, "sine", vibrato=(7, 40)), 0, 0.08)), "pad 0 0.3 reverb 60"),
    R(lambda: mix((wail([(0, 900), (0.5, 800), (2.0, 200)], 2.0, 176, (4, 50)), 0, 1.0),
                  (metal(880, 2.0, 177, tau=1.2), 0, 0.25)), "pad 0 0.6 reverb 80")))
BEASTS.update(beast(
    "monster",
    R(lambda: roar([(0, 70), (0.3, 110), (1.2, 80)], 1.2, 181, shifted(F_ROAR, 0.85), 0.7, 25), "overdrive 12 pitch -300 reverb 25"),
    R(lambda: roar([(0, 150), (0.1, 160), (0.5, 100)], 0.5, 182, F_ROAR, 0.8, 30, 0.6), "overdrive 10 reverb 15"),
    R(lambda: growl(100, 0.7, 183, shifted(F_ROAR, 1.1), 0.9, 45, 0.9), "overdrive 8"),
    R(lambda: mix((creature_die_fall([(0, 100), (0.3, 95), (2.0, 30)], 2.0, 184, F_ROAR, 0.7, 20), 0, 1.0),
                  (bubbles(1.0, 185, 30, 80, 300), 1.0, 0.4)), "overdrive 6 pad 0 0.3 reverb 40")))


def croak_down():
    parts = [(croak(200 - 30 * k, 0.25 + 0.05 * k, 105 + k, 40 - 7 * k), 0.3 * k + 0.03 * k * k)
             for k in range(4)]
    return seq(*parts)


# ---------------------------------------------------------------- the table

SOUNDS = {
    # --- interface
    "button": R(lambda: mix((wood(1400, 0.12, 0.015), 0, 1.0), (noise(0.01, 1), 0, 0.2))),
    "choose": R(lambda: modal([(3200, 1.0, 0.025), (5100, 0.4, 0.012)], 0.12)),
    "ok": R(lambda: tune([("G5", 0, 0.12, 1.0), ("D6", 0.09, 0.3, 1.0)], "chime")),
    "yes": R(lambda: arpeggio(["C5", "E5", "G5"], 0.07, "pluck", 3, 0.4)),
    "cancel": R(lambda: tune([("E5", 0, 0.1, 1.0), ("A4", 0.1, 0.25, 0.8)], "soft", tail=0.2)),
    "not": R(lambda: tune([("E4", 0, 0.12, 1.0), ("C4", 0.15, 0.3, 1.0)], "bell", tail=0.3)),
    "no": R(lambda: mix((thud(90, 0.25, 5, 0.3, 1.5, 0.05), 0, 1.0),
                        (mul(biquad(osc(110, 0.14, "square"), "lp", 700), decay_env(count(0.14), 0.06)), 0.02, 0.6))),
    "ban": R(lambda: seq((mul(biquad(mix((osc(150, 0.12, "square"), 0, 1.0), (osc(212, 0.12, "square"), 0, 0.7)), "lp", 1500),
                              [1.0] * count(0.12)), 0),
                         (mul(biquad(mix((osc(150, 0.14, "square"), 0, 1.0), (osc(212, 0.14, "square"), 0, 0.7)), "lp", 1500),
                              decay_env(count(0.14), 0.08)), 0.18))),
    "error": R(lambda: am(mix((osc(311, 0.32, "square"), 0, 0.6), (osc(440, 0.32, "square"), 0, 0.6)), 25, 0.7),
               "lowpass 2500"),
    "cant": R(lambda: seq((cry([(0, 300), (0.25, 270)], 0.25, 7, F_HOOT, "saw", 0.05), 0),
                          (cry([(0, 270), (0.45, 190)], 0.45, 8, F_HOOT, "saw", 0.05), 0.27)), "reverb 10"),
    "fail": R(lambda: mix((mul(osc(glide(1400, 350, count(0.7)), shape="sine", vibrato=(8, 30)), decay_env(count(0.7), 0.4)), 0, 0.6),
                          (thud(60, 0.4, 9, 0.5, 1.8, 0.1), 0.65, 1.0))),
    "enable": R(lambda: mix((whoosh(0.35, 1200, 5000, 10, 3.0, 0.8), 0, 0.5),
                            (tune([("D5", 0, 0.1, 1.0), ("A5", 0.12, 0.35, 1.0)], "chime"), 0.1, 1.0))),
    # --- moving about
    "door": R(lambda: seq((creak(0.5, 11, (40, 110)), 0), (knock(110, 12, 0.3), 0.45), (thud(60, 0.4, 13, 0.2, 1.3, 0.08), 0.45)),
              "reverb 25"),
    "stairs": R(lambda: mix(*[(steps([0], 20 + k, "wood", 160 + 25 * k), 0.19 * k, 1.0) for k in range(3)])),
    "ladder": R(lambda: mix(*[(knock(430 + 25 * (k % 2), 30 + k, 0.18), 0.15 * k, 1.0) for k in range(4)],
                            (creak(0.7, 35, (60, 140), (700, 1600, 2600)), 0, 0.15))),
    "leap": R(lambda: seq((whoosh(0.35, 600, 2400, 40, 1.2, 0.6), 0), (thud(75, 0.3, 41, 0.5, 1.6, 0.06), 0.36))),
    "jump": R(lambda: seq((whoosh(0.3, 800, 3200, 42, 1.5, 0.7), 0), (knock(260, 43, 0.12), 0.27))),
    "squat": R(lambda: seq((whoosh(0.2, 2500, 600, 44, 1.2, 0.3), 0), (thud(60, 0.25, 45, 0.25, 1.4, 0.05, 500), 0.17))),
    "hit": R(lambda: thud(85, 0.3, 46, 0.7, 2.0, 0.06, 1800)),
    "escape": R(lambda: mix((steps([0.09 * k for k in range(7)], 50, "gravel"), 0, 1.0),
                            (whoosh(0.9, 1500, 400, 51, 1.0, 0.3), 0, 0.4)), "lowpass 4000"),
    "move": R(lambda: mix((am(whoosh(1.0, 300, 4000, 52, 2.0, 0.5), 12, 0.6), 0, 1.0),
                          (mul(osc(glide(200, 1600, count(1.0)), shape="sine"), curve([(0, 0), (0.5, 0.5), (1.0, 0)], count(1.0))), 0, 0.5),
                          (sparkle(1.0, 53, 1500, 5000, 20), 0, 0.5)), "reverb 30"),
    # --- objects and rewards
    "get": R(lambda: arpeggio(["C5", "E5", "G5", "C6"], 0.07, "chime", 60, 0.5)),
    "gain": R(lambda: mix((tune([("A5", 0, 0.1, 1.0), ("E6", 0.08, 0.3, 1.0)], "chime"), 0, 1.0), (coin(61), 0, 0.6))),
    "prize": R(lambda: mix((coins(62, 12, 0.5, 1.4), 0, 0.6),
                           (arpeggio(["G4", "C5", "E5", "G5", "C6"], 0.08, "bell", 63, 0.7), 0, 1.0)), "reverb 15"),
    "empty": R(lambda: mix((whoosh(0.3, 2500, 900, 64, 1.5, 0.4), 0, 1.0), (wood(150, 0.2, 0.08), 0.28, 0.25))),
    "note": R(lambda: paper(65)),
    "question": R(lambda: tune([("A4", 0, 0.2, 1.0), ("E5", 0.22, 0.45, 1.0)], "flute", 66, 0.2), "reverb 30"),
    "shop": R(lambda: mix((bell(1800, 0.9, 0.35), 0, 1.0), (bell(1800, 0.7, 0.3), 0.18, 0.8))),
    "buy": R(lambda: mix((coins(67, 3, 0.15, 0.5), 0, 1.0), (knock(500, 68, 0.15), 0.25, 0.5))),
    "sell": R(lambda: mix((coins(69, 7, 0.35, 0.7), 0, 1.0), (thud(80, 0.25, 70, 0.3, 1.3, 0.04, 1200), 0.42, 0.7))),
    "sleep": R(lambda: mix((tune([("G5", 0, 0.35, 0.8), ("E5", 0.35, 0.35, 0.8), ("D5", 0.7, 0.35, 0.8),
                                  ("C5", 1.05, 0.5, 0.8)], "flute", 72, 0.1), 0, 1.0),
                           (tune([("C4", 0, 1.4, 1.0)], "soft", 73, 0.1), 0, 0.5)), "reverb 40"),
    "save": R(lambda: arpeggio(["C5", "G5", "C6"], 0.1, "bell", 74, 0.7)),
    "initialize": R(loop_hum, loop=True),
    "finish": R(lambda: mix((bell(1046.5, 1.5, 0.6), 0, 1.0), (tune([("C4", 0, 0.8, 1.0), ("G4", 0, 0.8, 1.0)], "pluck", 75), 0, 0.4))),
    "exit": R(lambda: arpeggio(["C6", "A5", "G5", "E5", "D5", "C5"], 0.11, "koto", 76, 0.6), "reverb 35"),
    "weapon": R(lambda: seq((whoosh(0.35, 1500, 6000, 77, 4.0, 0.8), 0), (metal(1300, 0.9, 78, tau=0.7), 0.3))),
    "shield": R(lambda: mix((thud(80, 0.5, 79, 0.2, 1.3, 0.2, 400), 0, 1.0),
                            (am(metal(660, 0.9, 80, tau=0.9), 6, 0.4), 0.05, 0.5)), "reverb 20"),
    "busy": R(lambda: mix((am(biquad(osc(glide(190, 120, count(0.8)), shape="saw"), "lp", 1600), 7, 0.8), 0, 1.0),
                          (clang(2200, 0.3, 81, 0.1), 0, 0.3), (clang(2500, 0.3, 82, 0.1), 0.09, 0.3))),
    "breakbusy": R(lambda: mix((clang(1800, 0.6, 83, 0.25), 0, 1.0),
                               (mul(biquad(noise(0.2, 84), "hp", 2000, 0.7), decay_env(count(0.2), 0.03)), 0, 0.8),
                               (whoosh(0.5, 800, 4000, 85, 1.5, 0.6), 0.1, 0.5),
                               (sparkle(0.7, 86, 2500, 6000, 25), 0.1, 0.5))),
    "eat": R(drink),
    "dump1": R(lambda: mix((thud(75, 0.4, 90, 0.3, 1.5, 0.08, 600, 0.9), 0, 1.0),
                           (mul(biquad(noise(0.2, 89), "bp", 600, 0.8), decay_env(count(0.2), 0.04)), 0, 0.5))),
    "dump2": R(lambda: mix((thud(55, 0.5, 91, 0.4, 1.6, 0.1), 0, 1.0), (clang(700, 0.6, 92, 0.3), 0, 0.6),
                           (clang(760, 0.4, 93, 0.2), 0.15, 0.3))),
    "dump3": R(lambda: mix((thud(70, 0.4, 94, 0.4, 1.5, 0.07), 0, 1.0),
                           *[(knock(240 + 20 * k, 95 + k, 0.15), t, 0.8 - 0.15 * k) for k, t in enumerate((0, 0.09, 0.16, 0.21))])),
    "shuala": R(lambda: seq((whoosh(0.25, 1200, 5000, 96, 1.2, 0.6), 0),
                            (mul(biquad(crackle(0.45, 97, 900, 0.0007), "hp", 2500, 0.7), decay_env(count(0.45), 0.15)), 0.2))),
    # --- battle flow
    "victory": R(lambda: mix((tune([("C5", 0, 0.12, 1.0), ("C5", 0.14, 0.12, 1.0), ("D5", 0.28, 0.12, 1.0),
                                    ("E5", 0.42, 0.25, 1.0), ("G5", 0.7, 0.9, 1.0)], "reed", 100, 0.15), 0, 1.0),
                             (drum_pattern([0, 0.42, 0.7], 101, 65, accent=(2,)), 0, 0.8),
                             (gong(300, 1.3, 102, 1.0), 0.7, 0.4)), "reverb 25"),
    "upgrade": R(lambda: mix((arpeggio(["C5", "D5", "E5", "G5", "A5", "C6"], 0.06, "chime", 103, 0.6), 0, 1.0),
                             (tune([("C5", 0, 0.6, 0.6), ("E5", 0, 0.6, 0.6), ("G5", 0, 0.6, 0.6)], "bell"), 0.38, 0.7),
                             (sparkle(1.0, 104, 2500, 7000, 20), 0.2, 0.4)), "reverb 20"),
    "congradulations": R(lambda: mix((tune([("G4", 0, 0.15, 1.0), ("C5", 0.16, 0.15, 1.0), ("E5", 0.32, 0.15, 1.0),
                                            ("G5", 0.48, 0.3, 1.0), ("E5", 0.8, 0.15, 1.0), ("G5", 0.96, 0.15, 1.0),
                                            ("C6", 1.12, 1.0, 1.0)], "reed", 105, 0.2), 0, 1.0),
                                      (drum_pattern([0, 0.48, 0.8, 0.96, 1.12], 106, 60, accent=(4,)), 0, 0.8),
                                      (gong(160, 1.5, 107, 1.2), 1.12, 0.6)), "reverb 30"),
    "reborn": R(lambda: mix((shimmer_pad(220, 2.0, 110), 0, 1.0), (sparkle(1.8, 111, 1500, 6000, 18), 0, 0.5),
                            (bell(659.3, 1.0, 0.6), 1.3, 0.6)), "reverb 40"),
    "recover": R(lambda: mix((sparkle(1.0, 112, 2000, 6000, 30), 0, 0.7), (shimmer_pad(440, 1.0, 113, 3), 0, 1.0))),
    "recover2": R(lambda: mix((shimmer_pad(330, 1.5, 114), 0, 1.0),
                              (arpeggio(["C5", "E5", "G5", "C6", "E6"], 0.09, "chime", 115, 0.6), 0.1, 0.7),
                              (sparkle(1.4, 116, 2500, 7000, 30), 0, 0.5)), "reverb 30"),
    "curepoison": R(lambda: mix((bubbles(0.5, 117, 30), 0, 1.0),
                                (tune([("A5", 0, 0.15, 1.0), ("E6", 0.12, 0.4, 1.0)], "chime"), 0.45, 0.9),
                                (whoosh(0.5, 1000, 5000, 118, 1.5, 0.7), 0.4, 0.3))),
    # --- skills
    "cuff": R(lambda: punch_hit(90, 200)),
    "cuff2": R(lambda: mix((punch_hit(95, 202), 0, 1.0), (punch_hit(80, 204, 0.12, 1800, 800), 0.2, 1.0))),
    "punch": R(lambda: punch_hit(60, 206, 0.2, 1000, 400, 0.12, 0.8, 3.0), "overdrive 6"),
    "kick": R(lambda: mix((whoosh(0.28, 600, 1800, 208, 1.0, 0.7), 0, 1.0),
                          (thud(70, 0.35, 209, 0.6, 2.2, 0.1, 1000), 0.24, 1.0),
                          (mul(biquad(noise(0.1, 210), "bp", 2000, 1.0), decay_env(count(0.1), 0.02)), 0.24, 0.4))),
    "sword": R(lambda: mix((slash(211), 0, 1.0), (metal(2200, 0.5, 212, tau=0.4), 0.1, 0.15))),
    "sword2": R(lambda: mix((slash(213, 0.25, 6000, 2000), 0, 1.0), (slash(214, 0.25, 2200, 5500), 0.18, 1.0),
                            (metal(2400, 0.5, 215, tau=0.4), 0.3, 0.15))),
    "sword3": R(lambda: mix((whoosh(0.35, 2500, 500, 216, 1.5, 0.6), 0, 1.0), (clang(600, 0.8, 217, 0.5), 0.3, 0.9))),
    "sword4": R(lambda: mix(*[(slash(218 + k, 0.18, 6500 - 500 * k, 2000 + 300 * k), 0.09 * k, 1.0) for k in range(5)],
                            (sparkle(0.8, 224, 3000, 7000, 30), 0.2, 0.4), (metal(2600, 0.6, 225, tau=0.5), 0.45, 0.2))),
    "shoot": R(lambda: mix((biquad(pluck(110, 0.5, 226, 0.99, 0.9), "lp", 2000), 0, 1.0),
                           (whoosh(0.3, 3000, 2000, 227, 6.0, 0.3), 0.05, 0.6))),
    "paw": R(lambda: mix(*[(whoosh(0.08, 4500 - 400 * k, 2000, 228 + k, 2.0, 0.3), 0.06 * k, 1.0) for k in range(3)],
                         (thud(100, 0.25, 231, 0.4, 1.5, 0.05), 0.15, 0.6))),
    "paw2": R(lambda: mix(*[(whoosh(0.1, 4000 - 300 * k, 1500, 232 + k, 1.5, 0.3), 0.07 * k, 1.0) for k in range(3)],
                          (growl(110, 0.5, 235, F_ROAR, 0.7, 30), 0.1, 0.7), (thud(70, 0.3, 236, 0.5, 1.6, 0.07), 0.2, 0.8))),
    "water": R(lambda: mix((splash(1.0, 237), 0, 1.0), (surf(1.1, 238, 1), 0, 0.5))),
    "ray": R(lambda: mix((zap(1800, 300, 0.6, 239), 0, 1.0), (osc(110, 0.6, "saw"), 0, 0.02))),
    "wind": R(lambda: wind(1.2, 240, 400, 1200, 2.0)),
    "wind2": R(lambda: mix((wind(1.5, 241, 600, 1600, 6.0), 0, 1.0),
                           (mul(osc(curve([(0, 900), (0.7, 1400), (1.5, 800)], count(1.5)), shape="sine", vibrato=(5, 40)),
                                curve([(0, 0), (0.5, 0.3), (1.0, 0.2), (1.5, 0)], count(1.5))), 0, 0.5))),
    "multi": R(lambda: mix(*[(punch_hit(80 + 12 * (k % 3), 242 + 2 * k, 0.08, 1800, 900), 0.1 * k, 1.0) for k in range(6)])),
    "light": R(lambda: mix((sparkle(0.8, 260, 3000, 8000, 40), 0, 1.0),
                           (mul(osc(1320, 0.8, "sine", vibrato=(9, 20)), curve([(0, 0), (0.2, 1), (0.8, 0)], count(0.8))), 0, 0.4),
                           (whoosh(0.6, 1500, 6000, 261, 1.5, 0.4), 0, 0.3)), "reverb 25"),
    "finger": R(lambda: mix((whoosh(0.08, 7000, 3000, 262, 2.0, 0.5), 0, 0.8), (modal([(2800, 1, 0.15), (4100, 0.4, 0.06)], 0.3), 0.07, 0.8),
                            (thud(120, 0.15, 263, 0.4, 1.5, 0.03), 0.07, 0.5))),
    "ice": R(lambda: mix((sparkle(0.9, 264, 2000, 7000, 35, rise=False), 0, 1.0),
                         (mul(biquad(noise(0.15, 265), "hp", 3000, 0.7), decay_env(count(0.15), 0.02)), 0, 0.8),
                         (modal([(1568, 0.5, 0.6), (2093, 0.4, 0.5), (2637, 0.3, 0.4)], 0.9), 0.05, 0.5)), "reverb 20"),
    "thunder": R(lambda: thunder(1.6, 266)),
    "bite": R(lambda: mix(*[(mix((biquad(crackle(0.08, 267 + k, 2000, 0.0006), "hp", 1500, 0.7), 0, 1.0),
                                 (thud(130, 0.15, 269 + k, 0.5, 1.5, 0.03), 0, 0.8),
                                 (modal([(2500, 1, 0.01)], 0.05), 0, 0.5)), 0.15 * k, 1.0) for k in range(2)])),
    "fire": R(lambda: mix((flame(1.0, 271), 0, 1.0), (whoosh(0.6, 300, 1200, 272, 0.8, 0.4), 0, 0.6))),
    "fire2": R(lambda: mix((thud(45, 1.0, 273, 0.8, 3.0, 0.3, 600), 0, 1.0), (flame(1.3, 274, 1.2, 1.3), 0.05, 0.9),
                           (rumble(1.3, 275, 150), 0, 0.5)), "overdrive 4 reverb 20"),
    "gong": R(lambda: gong(220, 2.0, 276, 1.5), "reverb 20"),
    "spear": R(lambda: mix((whoosh(0.15, 800, 3000, 277, 3.0, 0.8), 0, 1.0), (thud(110, 0.3, 278, 0.6, 1.4, 0.05, 2500), 0.14, 0.9),
                           (mul(biquad(noise(0.15, 279), "bp", 1800, 2.0), decay_env(count(0.15), 0.04)), 0.15, 0.5))),
    "shake": R(lambda: mix((am(rumble(1.0, 280, 100, (0.05, 0.4)), 8, 0.6), 0, 1.0), (thud(40, 0.6, 281, 0.2, 2.0, 0.2, 300), 0, 0.8))),
    "shake2": R(lambda: mix((am(rumble(1.4, 282, 130, (0.05, 0.5)), 6, 0.5), 0, 1.0), (rocks(1.4, 283, 12), 0.2, 0.7),
                            (thud(35, 0.8, 284, 0.4, 2.5, 0.3, 300), 0, 1.0)), "overdrive 3"),
    "wrestle": R(lambda: mix((am(biquad(noise(0.45, 285), "bp", 1500, 1.0), 6, 0.7), 0, 0.5),
                             (thud(90, 0.2, 286, 0.4, 1.3, 0.04), 0.15, 0.5), (thud(55, 0.5, 287, 0.7, 2.2, 0.15), 0.45, 1.0))),
    "dart": R(lambda: mix((whoosh(0.2, 4000, 2500, 288, 5.0, 0.6), 0, 1.0), (wood(300, 0.2, 0.05), 0.2, 0.8),
                          (modal([(3500, 1, 0.03)], 0.1), 0.2, 0.4))),
    "dart2": R(lambda: mix(*[(whoosh(0.2, 4200 - 300 * k, 2600, 289 + k, 5.0, 0.6), 0.12 * k, 1.0) for k in range(3)],
                           *[(wood(280 + 30 * k, 0.2, 0.05), 0.2 + 0.12 * k, 0.8) for k in range(3)])),
    "whip": R(lambda: mix((whoosh(0.25, 500, 4000, 292, 1.5, 0.9), 0, 0.8),
                          (mul(biquad(noise(0.08, 293), "hp", 2000, 0.7), decay_env(count(0.08), 0.006, 0.0005)), 0.24, 1.0))),
    "hammer": R(lambda: mix((clang(180, 1.0, 294, 0.6), 0, 1.0), (thud(50, 0.6, 295, 0.5, 2.0, 0.15), 0, 0.9)), "overdrive 4"),
    "stone": R(lambda: mix((rocks(0.5, 296, 3, 150, 400, 0.08), 0, 1.0), (thud(90, 0.3, 297, 0.5, 1.5, 0.05), 0, 0.8))),
    "stone2": R(lambda: mix((rocks(1.1, 298, 16, 120, 500), 0, 1.0), (rumble(1.1, 299, 120), 0, 0.8))),
    "rain": R(lambda: mix((biquad(crackle(1.3, 300, 300, 0.002), "bp", 3000, 0.8), 0, 1.0),
                          (hiss(1.3, 301, 6000, 0.7), 0, 0.3),
                          (sparkle(1.2, 302, 3500, 5000, 15, False), 0, 0.2))),
    # --- traps
    "bee": R(lambda: am(mul(buzz(220, 1.3, 310, (11, 60), 900, 1.2, 6, 30), curve([(0, 0), (0.4, 1), (1.0, 0.8), (1.3, 0)], count(1.3))),
                        1.5, 0.5)),
    "arrow": R(lambda: mix((biquad(pluck(140, 0.4, 311, 0.99, 0.9), "lp", 2000), 0, 0.7),
                           *[(whoosh(0.25, 3500, 2200, 312 + k, 5.0, 0.5), 0.05 + 0.1 * k, 1.0) for k in range(3)],
                           *[(wood(250 + 40 * k, 0.2, 0.04), 0.3 + 0.1 * k, 0.8) for k in range(3)])),
    "hawk": R(lambda: mix((cry([(0, 2200), (0.15, 2600), (0.6, 1700)], 0.6, 320, shifted(F_SQUEAL, 1.6), "saw", 0.3,
                               vibrato=(25, 60)), 0, 1.0),
                          *[(whoosh(0.15, 500, 300, 321 + k, 1.0, 0.3), 0.65 + 0.15 * k, 0.6) for k in range(3)]), "reverb 30"),
    "snake": R(lambda: mix((am(hiss(0.9, 330, 5500, 0.8), 4, 0.4), 0, 1.0),
                           (biquad(pulses(45, 0.6, 331, 0.003), "bp", 3000, 2.0), 0.3, 0.5))),
    "machinery": R(lambda: mix(*[(modal([(1500 + 300 * (k % 2), 1.0, 0.03), (3900, 0.4, 0.01)], 0.1), 0.125 * k, 0.8)
                                 for k in range(8)],
                               (am(biquad(noise(1.3, 341), "bp", 300, 1.0), 16, 0.6), 0, 0.3),
                               (clang(300, 0.5, 342, 0.3), 0.9, 0.6)), "reverb 15"),
    "stonedie": R(lambda: mix((rumble(1.0, 350, 140, (0.1, 0.8)), 0, 1.0), (rocks(1.0, 351, 12, 100, 400, 0.5), 0.9, 1.0),
                              (thud(40, 0.7, 352, 0.7, 2.5, 0.25, 500), 0.9, 1.0)), "reverb 20"),
    "falldown": R(lambda: mix((mul(osc(glide(1500, 300, count(0.75)), shape="sine"), curve([(0, 0), (0.1, 0.5), (0.75, 0.3)], count(0.75))), 0, 0.6),
                              (whoosh(0.75, 2000, 600, 353, 1.0, 0.6), 0, 0.5),
                              (thud(45, 0.6, 354, 0.8, 2.5, 0.2, 600), 0.75, 1.0), (rocks(0.5, 355, 5, 150, 400, 0.2), 0.78, 0.5))),
    "gas": R(lambda: mix((hiss(1.4, 356, 3000, 0.5, curve([(0, 0), (0.3, 1), (1.0, 0.9), (1.4, 0)], count(1.4))), 0, 1.0),
                         (bubbles(1.2, 357, 12, 150, 400), 0.1, 0.4))),
    # --- story scenes
    "scene1": R(lambda: mix((thunder(3.5, 400, 1.2), 0, 1.0), (hiss(3.5, 401, 4000, 0.5), 0, 0.15)), "reverb 30"),
    "scene2": R(lambda: mix((wind(3.5, 402, 300, 1100, 5.0, 0.5), 0, 1.0), (wind(3.5, 403, 1200, 2000, 9.0, 0.3), 0, 0.3))),
    "scene3": R(lambda: bell(196, 3.8, 2.5, 0.8), "pad 0 0.2 reverb 50"),
    "scene4": R(lambda: drum_pattern([0, 0.3, 0.6, 0.75, 0.9, 1.2, 1.5, 1.65, 1.8, 2.1, 2.25, 2.4, 2.55], 410, 58,
                                     accent=(0, 4, 8, 12)), "reverb 30"),
    "scene5": R(lambda: gong(110, 4.0, 420, 3.0, 1.5), "reverb 30"),
    "scene6": R(lambda: mix((sparkle(3.0, 421, 1500, 7000, 25), 0, 0.8), (shimmer_pad(261.6, 3.0, 422), 0, 1.0),
                            (arpeggio(["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"], 0.2, "chime", 423, 0.8), 0.5, 0.5)),
                 "reverb 50"),
    "scene7": R(lambda: steps([0.1 + 0.45 * k for k in range(8)], 424, "stone"), "reverb 60"),
    "scene8": R(lambda: crowd(3.5, 425), "reverb 30"),
    "scene9": R(lambda: mix((surf(4.0, 426, 2), 0, 1.0), (bubbles(4.0, 427, 15, 150, 500), 0, 0.2))),
    "scene10": R(lambda: wind_chimes(3.5, 428), "reverb 30"),
    "scene11": R(lambda: mix((biquad(crackle(3.6, 429, 500, 0.002), "bp", 2500, 0.7), 0, 1.0), (hiss(3.6, 430, 3000, 0.4), 0, 0.4),
                             (biquad(thunder(2.0, 431, 0.3), "lp", 400), 1.4, 1.2)), "reverb 20"),
    "scene12": R(lambda: hooves(432, 3.2), "reverb 15"),
    "scene13": R(lambda: heartbeat(3.2, 433)),
    "scene14": R(lambda: crickets(3.5, 434), "reverb 25"),
    "scene15": R(lambda: mix(*[(wood(620, 0.3, 0.05), 0.35 * k, 1.0) for k in range(9)],
                             (bell(880, 1.5, 0.9), 0, 0.5), (bell(880, 1.2, 0.9), 2.1, 0.5)), "reverb 40"),
    "scene16": R(lambda: seq((creak(0.8, 435, (20, 60), (250, 600, 1200)), 0), (thud(45, 0.8, 436, 0.8, 2.0, 0.25, 900), 0.8),
                             (knock(90, 437, 0.4), 0.8)), "pad 0 1.2 reverb 90"),
    "scene17": R(lambda: flame(3.5, 438, 0.7, 1.6), ""),
    "scene18": R(lambda: mix((roar([(0, 55), (0.8, 85), (2.5, 50)], 2.8, 439, shifted(F_ROAR, 0.6), 0.6, 14), 0, 1.0),
                             (rumble(3.0, 440, 80), 0, 0.8)), "lowpass 1500 pad 0 0.5 reverb 70"),
    "scene19": R(lambda: duel(441), "reverb 30"),
    "scene20": R(lambda: dark_magic(3.5, 442), "reverb 50"),
    "scene21": R(lambda: stream(3.5, 443)),
    "scene22": R(lambda: mix((am(rumble(3.8, 444, 140, (0.1, 0.7)), 5, 0.4), 0, 1.0), (rocks(3.5, 445, 28, 90, 500, 3.0), 0.2, 0.8),
                             (thud(35, 1.0, 446, 0.5, 2.5, 0.4, 400), 0, 1.0)), "overdrive 3 reverb 30"),
    "scene23": R(lambda: mix((drum_pattern([0.08 * k * (1 - 0.25 * k / 18) for k in range(18)], 447, 62), 0, 0.7),
                             (gong(150, 2.5, 448, 2.0, 1.2), 1.3, 1.0), (drum(55, 449, 0.3, 0.8), 1.3, 1.0)), "reverb 30"),
    # --- story events
    "gazhi": R(lambda: seq((creak(0.12, 450, (30, 50), (200, 500, 1100)), 0), (creak(0.4, 451, (120, 300), (800, 1800, 3000)), 0.12))),
    "kala": R(lambda: seq((mix((mul(biquad(noise(0.1, 452), "hp", 1200, 0.7), decay_env(count(0.1), 0.01)), 0, 1.0),
                               (modal([(900, 1, 0.05), (2100, 0.5, 0.02)], 0.1), 0, 0.8)), 0),
                          (mul(biquad(crackle(0.4, 453, 300, 0.001), "bp", 2000, 0.8), decay_env(count(0.4), 0.15)), 0.09),
                          (rocks(0.5, 454, 5, 250, 700, 0.3), 0.15))),
    "jumpcliff": R(lambda: mix((whoosh(1.6, 300, 1500, 455, 0.8, 0.8), 0, 1.0),
                               (mul(osc(glide(1800, 500, count(1.5)), shape="sine"), curve([(0, 0), (0.2, 0.4), (1.5, 0.1)], count(1.5))), 0.1, 0.5),
                               (biquad(thud(60, 0.6, 456, 0.5, 2.0, 0.2), "lp", 900), 1.6, 2.0)), "reverb 40"),
    "marylaugh": R(lambda: say("he1 he1 he1 he1 he1", 70, 140, "f5"), "pitch 150 pad 0 0.8 reverb 70 echo 0.8 0.7 120 0.4"),
    "madmanlaugh": R(lambda: say("ha1 ha1 ha1 ha2 ha2 ha4 ha4 ha1", 72, 240, "klatt3"),
                     "pitch 200 tremolo 12 40 overdrive 5 chorus 0.7 0.9 55 0.4 0.25 2 -t reverb 15"),
    "hongqigonglaugh": R(lambda: say("ha1 ha1 ha1 ha1 ha1", 25, 140, "m6"), "pitch -300 tremolo 5 30 bass +4 reverb 25"),
    "babylaugh": R(lambda: say("xi1 xi1 xi1 xi1", 92, 230, "f4"), "pitch 500 tremolo 8 30 reverb 10"),
    "yangmanlaugh": R(lambda: say("ha1 ha1 ha1 ha1", 52, 210, "m1"), "pitch -40 reverb 12"),
    "yixiu1": R(lambda: mix((tune([("E5", 0, 0.35, 1.0), ("D5", 0.35, 0.35, 0.9), ("C5", 0.7, 0.35, 0.9), ("A4", 1.05, 0.5, 1.0),
                                   ("C5", 1.6, 0.3, 0.8), ("D5", 1.9, 0.6, 1.0)], "koto", 460, 0.6), 0, 1.0),
                            (tune([("A3", 0, 2.4, 1.0)], "soft", 461, 0.2), 0, 0.4)), "reverb 40"),
    "yixiu2": R(lambda: mix((tune([("D5", 0, 0.3, 1.0), ("E5", 0.3, 0.3, 0.9), ("G5", 0.6, 0.45, 1.0), ("E5", 1.05, 0.3, 0.9),
                                   ("D5", 1.35, 0.3, 0.9), ("C5", 1.65, 0.8, 1.0)], "koto", 462, 0.7), 0, 1.0),
                            (tune([("C4", 1.65, 1.0, 1.0), ("G3", 0, 1.6, 0.7)], "soft", 463, 0.3), 0, 0.5)), "reverb 40"),
}

SOUNDS.update(PEOPLE)
SOUNDS.update(BEASTS)

