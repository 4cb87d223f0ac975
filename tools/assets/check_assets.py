#!/usr/bin/env python3
"""Checks the generated game data: every required sound and piece of music is
present and well formed, the help texts, the icon set and the menu entry's
template (packaging/lanyu.desktop.in).

usage: check_assets.py [--data DIR] [--decode]

--decode also decodes every MP3 with mpg123 (when installed) to confirm the
gapless length and that neither end of a loop is silent.  Exit status 1 when
anything is wrong; each problem is printed on its own line."""

import argparse
import hashlib
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

EFFECTS = """babylaugh ban breakbusy busy button buy cancel cant choose congradulations curepoison door
dump1 dump2 dump3 empty enable error escape exit fail finish get hit initialize jump ladder leap no
not note ok prize question reborn recover recover2 save sell shield shop shuala sleep squat stairs
tallmanhey upgrade victory weapon yangmanhey yangmanlaugh yes gain move eat""".split()
SKILLS = """cuff cuff2 kick sword sword2 sword3 sword4 shoot paw paw2 water ray recover curepoison punch
wind wind2 multi light finger ice thunder bite fire fire2 gong spear shake shake2 wrestle dart dart2
whip hammer stone stone2 rain""".split()
STORY = ["scene%d" % k for k in range(1, 24)] + """gazhi kala jumpcliff marylaugh madmanlaugh
hongqigonglaugh yixiu1 yixiu2 dart""".split()
TRAPS = "bee arrow hawk snake machinery stonedie falldown water gas".split()
VOICE_STEMS = """yangguo huangrong baby yangman tallman thinman wolf bug stone strongman panther oldman
frog bat shark yangkang boar cat mary shortman madman dog hongqigong ghost snake bull plant
huangyaoshi ape tiger monster""".split()
VOICES = [stem + kind for stem in VOICE_STEMS for kind in ("shout", "yell", "hey", "die")]
SOUNDS = sorted(set(EFFECTS + SKILLS + STORY + TRAPS + VOICES))
LOOPING_SOUNDS = {"initialize"}

MUSIC = """begin gamefail zd1 zd2 zd3 zd4 lyu1 lyu2 lyu3 lyu4 lyu5 yixiu1 yixiu2 over1 over2
smallboss1 smallboss2 smallboss3 smallboss5 bigboss1 bigboss3""".split()

# folder under hicolor -> the PNG's side in pixels
ICON_SIZES = {"%dx%d" % (s, s): s for s in [16, 22, 24, 32, 48, 64, 128, 256, 512]}
ICON_SIZES.update({"%dx%d@2" % (s, s): 2 * s for s in [64, 128]})

problems = []


def problem(text):
    problems.append(text)


# ------------------------------------------------------------------ sounds


def read_wav(path):
    with wave.open(path, "rb") as w:
        params = (w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getcomptype())
        frames = w.readframes(w.getnframes())
    return params, frames


def check_sound(path, name, seen):
    try:
        (rate, channels, width, comp), frames = read_wav(path)
    except (wave.Error, EOFError, OSError) as e:
        problem("%s: not a readable PCM WAV file (%s)" % (name, e))
        return
    if (rate, channels, width, comp) != (22050, 1, 2, "NONE"):
        problem("%s: format is %d Hz, %d channel(s), %d-bit; want 22050 Hz mono 16-bit PCM"
                % (name, rate, channels, width * 8))
        return
    samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
    n = len(samples)
    seconds = n / rate
    if not 0.05 <= seconds <= 4.5:
        problem("%s: %.3f s long; want 0.05 to 4.5 s" % (name, seconds))
    if n == 0:
        return
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / n)
    mean = sum(samples) / n
    peak_db = 20 * math.log10(max(peak, 1) / 32768)
    rms_db = 20 * math.log10(max(rms, 1e-9) / 32768)
    if peak >= 32767 or samples.count(-32768):
        problem("%s: clipped (samples at full scale)" % name)
    if not -6.0 <= peak_db <= -1.0:
        problem("%s: peak %.1f dBFS; want about -3 dBFS" % (name, peak_db))
    if rms_db < -40:
        problem("%s: nearly silent (RMS %.1f dBFS)" % (name, rms_db))
    if abs(mean) > 0.005 * 32768:
        problem("%s: DC offset %.4f of full scale" % (name, mean / 32768))
    if name in LOOPING_SOUNDS:
        # the jump from the last sample back to the first must look like any
        # other step of the waveform, or the loop clicks
        steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(n - 1))
        typical = steps[int(0.99 * (len(steps) - 1))]
        if abs(samples[0] - samples[-1]) > max(typical * 1.5, 50):
            problem("%s: loop seam jumps by %d (typical step %d)" % (name, abs(samples[0] - samples[-1]), typical))
    else:
        edge = 0.02 * 32768
        if abs(samples[0]) > edge or abs(samples[-1]) > edge:
            problem("%s: starts or ends abruptly (first %d, last %d)" % (name, samples[0], samples[-1]))
    digest = hashlib.sha256(frames).hexdigest()
    if digest in seen:
        problem("%s: same samples as %s" % (name, seen[digest]))
    seen.setdefault(digest, name)


# ------------------------------------------------------------------ music

BITRATES_V1 = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]
BITRATES_V2 = [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]
RATES = {3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000]}


def parse_mp3(data):
    """Walks the frames of an MP3 file.  Returns a dict with the frame count,
    the bitrates met, the sample rate, samples per frame, and the encoder
    delay and padding from the LAME tag (None when there is no tag)."""
    pos = 0
    if data[:3] == b"ID3":
        size = (data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9]
        pos = 10 + size
    frames = 0
    bitrates = set()
    rate = spf = None
    tag = None
    first = True
    while pos + 4 <= len(data):
        h = struct.unpack(">I", data[pos:pos + 4])[0]
        if (h >> 21) & 0x7FF != 0x7FF:
            if data[pos:pos + 3] == b"TAG":
                break
            raise ValueError("lost frame sync at byte %d" % pos)
        version = (h >> 19) & 3
        layer = (h >> 17) & 3
        br_index = (h >> 12) & 15
        sr_index = (h >> 10) & 3
        padding = (h >> 9) & 1
        mono = ((h >> 6) & 3) == 3
        if layer != 1 or version == 1 or br_index in (0, 15) or sr_index == 3:
            raise ValueError("not an MPEG layer III frame at byte %d" % pos)
        kbps = (BITRATES_V1 if version == 3 else BITRATES_V2)[br_index]
        rate = RATES[version][sr_index]
        spf = 1152 if version == 3 else 576
        size = (144 if version == 3 else 72) * kbps * 1000 // rate + padding
        frame = data[pos:pos + size]
        if first:
            first = False
            side = (17 if mono else 32) if version == 3 else (9 if mono else 17)
            at = 4 + side
            if frame[at:at + 4] in (b"Xing", b"Info"):
                tag = {"kind": frame[at:at + 4].decode()}
                lame = at + 120
                if frame[lame:lame + 4] == b"LAME":
                    d = frame[lame + 21:lame + 24]
                    tag["delay"] = (d[0] << 4) | (d[1] >> 4)
                    tag["padding"] = ((d[1] & 15) << 8) | d[2]
                pos += size
                bitrates.add(kbps)
                continue
        frames += 1
        bitrates.add(kbps)
        pos += size
    return {"frames": frames, "bitrates": bitrates, "rate": rate, "spf": spf, "tag": tag}


def decoded_check(path, name, want_samples, rate):
    mpg123 = shutil.which("mpg123")
    if not mpg123:
        problem("mpg123 is not installed; cannot decode %s" % name)
        return
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "d.wav")
        subprocess.run([mpg123, "-q", "-w", out, path], check=True)
        with wave.open(out, "rb") as w:
            n = w.getnframes()
            ch = w.getnchannels()
            got_rate = w.getframerate()
            frames = w.readframes(n)
    if got_rate != rate:
        problem("%s: decodes at %d Hz, expected %d" % (name, got_rate, rate))
        return
    if abs(n - want_samples) > rate * 0.005:
        problem("%s: decodes to %d samples, LAME tag says %d (gapless looping needs them equal)"
                % (name, n, want_samples))
    samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
    edge = int(0.02 * rate) * ch
    for label, part in (("first", samples[:edge]), ("last", samples[-edge:])):
        rms = math.sqrt(sum(s * s for s in part) / max(1, len(part)))
        if rms < 32768 * 10 ** (-50 / 20):
            problem("%s: the %s 20 ms are silent, the loop would have a gap" % (name, label))


def check_music(path, name, decode):
    with open(path, "rb") as f:
        data = f.read()
    try:
        info = parse_mp3(data)
    except ValueError as e:
        problem("%s: %s" % (name, e))
        return
    if info["bitrates"] != {64}:
        problem("%s: bitrates %s kbps; want constant 64" % (name, sorted(info["bitrates"])))
    tag = info["tag"]
    if not tag or "delay" not in tag:
        problem("%s: no LAME/Info tag, players cannot loop it without a gap" % name)
        return
    samples = info["frames"] * info["spf"] - tag["delay"] - tag["padding"]
    seconds = samples / info["rate"]
    if not 30.0 <= seconds <= 60.0:
        problem("%s: %.2f s long; want 30 to 60 s" % (name, seconds))
    if decode:
        decoded_check(path, name, samples, info["rate"])
    return seconds, len(data)


# ------------------------------------------------------------------ the rest


def check_text(path, name, must_contain):
    try:
        with open(path, "rb") as f:
            raw = f.read()
        text = raw.decode("utf-8")
    except (OSError, UnicodeDecodeError) as e:
        problem("%s: unreadable or not UTF-8 (%s)" % (name, e))
        return
    if "\r" in text:
        problem("%s: contains carriage returns; lines must end in \\n" % name)
    if not text.endswith("\n"):
        problem("%s: the last line has no line break" % name)
    if sum(1 for c in text if "\u4e00" <= c <= "\u9fff") < 200:
        problem("%s: hardly any Chinese text" % name)
    for needle in must_contain:
        if needle not in text:
            problem("%s: does not mention %s" % (name, needle))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_icons(data):
    svg = os.path.join(data, "icons", "lanyu.svg")
    try:
        root = ET.parse(svg).getroot()
        if not root.tag.endswith("svg"):
            problem("icons/lanyu.svg: root element is not <svg>")
    except (OSError, ET.ParseError) as e:
        problem("icons/lanyu.svg: %s" % e)
    for folder, s in ICON_SIZES.items():
        rel = "icons/hicolor/%s/apps/lanyu.png" % folder
        path = os.path.join(data, rel)
        if not os.path.exists(path):
            problem(rel + ": missing")
        elif png_size(path) != (s, s):
            problem("%s: not a %dx%d PNG (%s)" % (rel, s, s, png_size(path)))


def check_desktop(data):
    path = os.path.join(data, "..", "packaging", "lanyu.desktop.in")
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except (OSError, UnicodeDecodeError) as e:
        problem("lanyu.desktop.in: %s" % e)
        return
    if not lines or lines[0] != "[Desktop Entry]":
        problem("lanyu.desktop.in: first line must be [Desktop Entry]")
    keys = dict(line.split("=", 1) for line in lines if "=" in line and not line.startswith("#"))
    want = {"Type": "Application", "Name[zh]": "岚域", "Exec": "lanyu",
            "Icon": "@LANYU_APP_ID@", "Categories": "Game;RolePlaying;"}
    for k, v in want.items():
        if keys.get(k) != v:
            problem("lanyu.desktop.in: %s=%s, want %s" % (k, keys.get(k), v))
    comment = keys.get("Comment[zh]", "")
    if not any("\u4e00" <= c <= "\u9fff" for c in comment):
        problem("lanyu.desktop.in: Comment should be in Chinese")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=os.path.join(HERE, "..", "..", "data"))
    ap.add_argument("--decode", action="store_true", help="decode the MP3s with mpg123 too")
    args = ap.parse_args()
    data = args.data

    seen = {}
    for name in SOUNDS:
        path = os.path.join(data, "sounds", name + ".wav")
        if not os.path.exists(path):
            problem("sounds/%s.wav: missing" % name)
        else:
            check_sound(path, name, seen)
    # a file nobody asked for is fine, but it must be as sound as the rest
    sound_dir = os.path.join(data, "sounds")
    extra = sorted(f[:-4] for f in os.listdir(sound_dir) if f.endswith(".wav") and f[:-4] not in SOUNDS) \
        if os.path.isdir(sound_dir) else []
    for name in extra:
        check_sound(os.path.join(sound_dir, name + ".wav"), name, seen)

    total_seconds = total_bytes = 0
    for name in MUSIC:
        path = os.path.join(data, "music", name + ".mp3")
        if not os.path.exists(path):
            problem("music/%s.mp3: missing" % name)
            continue
        result = check_music(path, name, args.decode)
        if result:
            total_seconds += result[0]
            total_bytes += result[1]

    check_text(os.path.join(data, "readme.txt"), "readme.txt",
               ["F1", "F6", "Esc", "Ctrl+S", "Ctrl+A", "Shift+F1", "Shift+F6", "Shift+F7", "Tab"])
    check_text(os.path.join(data, "instruction.txt"), "instruction.txt", ["各章攻略"])
    check_icons(data)
    check_desktop(data)

    print("checked %d sounds (%d extra), %d pieces of music (%.0f s, %.0f KB)"
          % (len(SOUNDS), len(extra), len(MUSIC), total_seconds, total_bytes / 1024))
    for p in problems:
        print("PROBLEM: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
