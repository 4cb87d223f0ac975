#!/bin/sh
# Regenerates every generated file under data/: sound effects, music and
# icons, then checks the lot.  The help texts and the desktop entry are
# written by hand and are only checked.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

for tool in python3 sox espeak-ng fluidsynth lame mpg123 rsvg-convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "make_all.sh: $tool is not installed (see README.md)" >&2; exit 1; }
done
[ -f /usr/share/sounds/sf2/FluidR3_GM.sf2 ] || { echo "make_all.sh: FluidR3_GM.sf2 missing (package fluid-soundfont-gm)" >&2; exit 1; }

python3 sounds.py
python3 music.py
python3 icon.py
python3 check_assets.py --decode
