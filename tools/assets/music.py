#!/usr/bin/env python3
"""Composes, renders and encodes the game's looping music into data/music.

usage: music.py [--keep DIR] [--jobs N] [NAME ...]   (no names: every piece)

For each piece of music_table.py: compose a MIDI file, render it with
fluidsynth and the FluidR3 General MIDI soundfont, cut it to exactly the
loop length, lay the reverb tail that rang past the end back over the start
(so the loop joins without a gap or a jump), normalise, and encode CBR
64 kbps MP3 with its LAME tag, which lets the player drop the encoder's
padding and loop seamlessly.  The decoded file is then checked: its length
must equal the loop length and neither end may be silent."""

import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from arranger import build  # noqa: E402
from compose import write_midi  # noqa: E402
from music_table import PIECES  # noqa: E402

OUT_DIR = os.path.join(HERE, "..", "..", "data", "music")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 22050
TAIL_SECONDS = 6.0


def run(cmd):
    proc = subprocess.run(cmd, capture_output=True)
    if proc.returncode != 0:
        raise RuntimeError(" ".join(cmd[:2]) + " failed: " + proc.stderr.decode(errors="replace"))
    return proc


def sox(*args):
    return run(["sox", "-R", "-D"] + list(args))


def edge_rms_db(path, seconds=0.02):
    with wave.open(path, "rb") as w:
        n, ch, rate = w.getnframes(), w.getnchannels(), w.getframerate()
        data = w.readframes(n)
    samples = struct.unpack("<%dh" % (len(data) // 2), data)
    m = int(seconds * rate) * ch

    def db(part):
        rms = math.sqrt(sum(s * s for s in part) / max(1, len(part)))
        return 20 * math.log10(max(rms, 1e-9) / 32768)
    return n, db(samples[:m]), db(samples[-m:])


def render(piece, keep_dir=None):
    loop_samples = int(round(piece.seconds * RATE))
    tracks = build(piece)
    out = os.path.join(OUT_DIR, piece.name + ".mp3")
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, piece.name + ".mid")
        tail_beats = TAIL_SECONDS * piece.tempo / 60.0
        write_midi(mid, piece.tempo, (piece.beats, 4), tracks, piece.total_beats + tail_beats)
        if keep_dir:
            shutil.copy(mid, keep_dir)
        full = os.path.join(tmp, "full.wav")
        run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-R", "1", "-C", "1", "-r", "44100",
             "-O", "float", "-T", "wav", "-o", "synth.reverb.room-size=0.7",
             "-o", "synth.reverb.width=0.9", "-F", full, SOUNDFONT, mid])
        down = os.path.join(tmp, "down.wav")
        sox(full, "-e", "floating-point", "-b", "32", down, "rate", "-v", str(RATE))
        body = os.path.join(tmp, "body.wav")
        tail = os.path.join(tmp, "tail.wav")
        sox(down, body, "trim", "0", "%ds" % loop_samples)
        sox(down, tail, "trim", "%ds" % loop_samples)
        looped = os.path.join(tmp, "looped.wav")
        sox("-m", "-v", "1", body, "-v", "1", tail, looped)
        final = os.path.join(tmp, "final.wav")
        sox(looped, "-e", "signed-integer", "-b", "16", final, "gain", "-n", "-1.5")
        run(["lame", "--silent", "-b", "64", "--cbr", "-q", "2", final, out])
        decoded = os.path.join(tmp, "decoded.wav")
        run(["mpg123", "-q", "-w", decoded, out])
        n, head_db, tail_db = edge_rms_db(decoded)
    report = "%-11s %5.1f s  %4d KB  loop %d samples, decoded %d (%+.1f ms), edges %.0f / %.0f dBFS" % (
        piece.name, piece.seconds, os.path.getsize(out) // 1024, loop_samples, n,
        1000.0 * (n - loop_samples) / RATE, head_db, tail_db)
    if abs(n - loop_samples) > RATE * 0.005 or head_db < -50 or tail_db < -50:
        raise RuntimeError("loop check failed: " + report)
    return report


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("names", nargs="*")
    ap.add_argument("--keep", metavar="DIR", help="also keep the MIDI files in DIR")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()
    by_name = {p.name: p for p in PIECES}
    names = args.names or [p.name for p in PIECES]
    unknown = [n for n in names if n not in by_name]
    if unknown:
        print("unknown pieces: " + " ".join(unknown), file=sys.stderr)
        return 2
    for p in PIECES:
        if not 30.0 <= p.seconds <= 60.0:
            print("%s lasts %.1f s; a loop must last 30 to 60 s" % (p.name, p.seconds), file=sys.stderr)
            return 2
    os.makedirs(OUT_DIR, exist_ok=True)
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        for line in pool.map(render, [by_name[n] for n in names], [args.keep] * len(names)):
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
