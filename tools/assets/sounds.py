#!/usr/bin/env python3
"""Writes data/sounds/NAME.wav for every row of the sound table.

usage: sounds.py [--list] [--jobs N] [NAME ...]   (no names: all of them)

Each recipe's samples go to sox as raw floats; sox applies the recipe's
effects, removes DC, trims the silent tail, fades both ends (loops excepted)
and normalises the peak to -3 dBFS, writing 22050 Hz mono 16-bit PCM.
sox runs with -R (repeatable) and -D (no dither) so output is byte-stable."""

import argparse
import array
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from dsp import SR, peak  # noqa: E402
from sound_table import SOUNDS  # noqa: E402

OUT_DIR = os.path.join(HERE, "..", "..", "data", "sounds")

# First pass: recipe effects, DC removal, trimming of the silent tail.
# Second pass (the length is known by then): fades and the final level.
TRIM = "highpass 12 gain -n -3 reverse silence 1 0.005 -60d reverse"
FINISH = "fade q 0.004 -0 0.03 gain -n -3"
FINISH_LOOP = "gain -n -3"
RAW_IN = ["-t", "raw", "-e", "floating-point", "-b", "32", "-L", "-r", str(SR), "-c", "1", "-"]
WAV_OUT = ["-t", "wav", "-e", "signed-integer", "-b", "16", "-r", str(SR), "-c", "1"]


def sox(args, name, data=None):
    proc = subprocess.run(["sox", "-R", "-D"] + args, input=data, capture_output=True)
    if proc.returncode != 0:
        raise RuntimeError(name + ": sox failed: " + proc.stderr.decode(errors="replace"))


def render(name):
    recipe = SOUNDS[name]
    samples = recipe.build()
    pk = peak(samples)
    if pk == 0:
        raise RuntimeError(name + ": the recipe made silence")
    data = array.array("f", (v * 0.5 / pk for v in samples))
    if sys.byteorder != "little":
        data.byteswap()
    out = os.path.join(OUT_DIR, name + ".wav")
    if recipe.loop:
        sox(RAW_IN + WAV_OUT + [out] + (recipe.fx + " " + FINISH_LOOP).split(), name, data.tobytes())
        return name
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "pass1.wav")
        sox(RAW_IN + ["-t", "wav", "-e", "floating-point", "-b", "32", mid] + (recipe.fx + " " + TRIM).split(),
            name, data.tobytes())
        sox([mid] + WAV_OUT + [out] + FINISH.split(), name)
    return name


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("names", nargs="*")
    ap.add_argument("--list", action="store_true", help="print the names and exit")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()
    if args.list:
        print("\n".join(sorted(SOUNDS)))
        return 0
    names = args.names or sorted(SOUNDS)
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        print("unknown sounds: " + " ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(OUT_DIR, exist_ok=True)
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        for done in pool.map(render, names):
            print("sounds/" + done + ".wav")
    return 0


if __name__ == "__main__":
    sys.exit(main())
