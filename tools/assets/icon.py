#!/usr/bin/env python3
"""Draws the game's icon — a vermilion sun bearing the character 岚 above
ink-green ridges wrapped in mist — as data/icons/lanyu.svg, and renders the
hicolor PNG sizes with rsvg-convert: every size a desktop's menus, docks and
software centres ask for, and the doubled sizes of high-density screens that
software centres use (64x64@2 and 128x128@2).

The character is drawn as brush strokes, not set in a font, so the icon
looks the same on every machine."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ICON_DIR = os.path.join(HERE, "..", "..", "data", "icons")
SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
DOUBLED = [64, 128]

# 岚 in a 100 x 100 box: 山 above, 风 below, one path per stroke.
LAN_STROKES = [
    "M50 7 L50 38",                                 # 山: middle
    "M25 19 L25 38 L75 38",                         # 山: left and floor
    "M75 19 L75 38",                                # 山: right
    "M32 50 L32 71 Q31 86 17 95",                   # 风: left-falling stroke
    "M32 50 L68 50 L68 81 Q69 92 80 92 L89 92 L89 84",  # 风: bent hook
    "M58 59 L42 84",                                # 风: inner sweep
    "M43 63 L59 83",                                # 风: inner dot
]


def ridge(points, bottom=256):
    """A closed mountain silhouette through alternating valley and peak
    points: straight slopes, every vertex slightly rounded."""
    d = "M%g %d L%g %g" % (points[0][0], bottom, points[0][0], points[0][1])
    for prev, (x, y), nxt in zip(points, points[1:], points[2:] + [points[-1]]):
        ax, ay = x + (prev[0] - x) * 0.18, y + (prev[1] - y) * 0.18
        bx, by = x + (nxt[0] - x) * 0.18, y + (nxt[1] - y) * 0.18
        d += " L%.1f %.1f Q%g %g %.1f %.1f" % (ax, ay, x, y, bx, by)
    d += " L%g %g L%g %d Z" % (points[-1][0], points[-1][1], points[-1][0], bottom)
    return d


def svg():
    far = ridge([(-4, 140), (36, 100), (72, 146), (100, 130), (128, 148), (160, 128), (200, 92),
                 (234, 134), (260, 118)])
    near = ridge([(-4, 184), (28, 148), (66, 190), (104, 162), (142, 198), (186, 152), (226, 192),
                  (260, 170)])
    mist1 = "M-10 176 C40 164 70 184 120 174 S200 162 266 174 L266 188 C210 178 170 194 120 188 S40 182 -10 190 Z"
    mist2 = "M-10 214 C50 202 90 222 140 210 S220 204 266 212 L266 230 C200 220 160 236 110 228 S30 224 -10 232 Z"
    strokes = "\n".join('    <path d="%s"/>' % d for d in LAN_STROKES)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>岚域</title>
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f4efe1"/>
      <stop offset="0.6" stop-color="#d6e6de"/>
      <stop offset="1" stop-color="#9fc4bb"/>
    </linearGradient>
    <radialGradient id="sun" cx="0.42" cy="0.38" r="0.7">
      <stop offset="0" stop-color="#dc5a3f"/>
      <stop offset="1" stop-color="#a82a22"/>
    </radialGradient>
    <clipPath id="tile">
      <rect x="4" y="4" width="248" height="248" rx="44"/>
    </clipPath>
  </defs>
  <g clip-path="url(#tile)">
    <rect width="256" height="256" fill="url(#sky)"/>
    <circle cx="128" cy="96" r="70" fill="url(#sun)"/>
    <path d="{far}" fill="#7ea7a0"/>
    <path d="{mist1}" fill="#ffffff" fill-opacity="0.75"/>
    <path d="{near}" fill="#2f5f5a"/>
    <path d="{mist2}" fill="#ffffff" fill-opacity="0.8"/>
  </g>
  <rect x="4" y="4" width="248" height="248" rx="44" fill="none" stroke="#2f5f5a" stroke-opacity="0.35" stroke-width="3"/>
  <g transform="translate(83 50) scale(0.9)" fill="none" stroke="#fbf4e4" stroke-width="9"
     stroke-linecap="round" stroke-linejoin="round">
{strokes}
  </g>
</svg>
"""


def main():
    os.makedirs(ICON_DIR, exist_ok=True)
    path = os.path.join(ICON_DIR, "lanyu.svg")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg())
    print("icons/lanyu.svg")
    squares = [("%dx%d" % (size, size), size) for size in SIZES]
    squares += [("%dx%d@2" % (size, size), 2 * size) for size in DOUBLED]
    for folder, pixels in squares:
        out_dir = os.path.join(ICON_DIR, "hicolor", folder, "apps")
        os.makedirs(out_dir, exist_ok=True)
        out = os.path.join(out_dir, "lanyu.png")
        subprocess.run(["rsvg-convert", "-w", str(pixels), "-h", str(pixels), "-o", out, path],
                       check=True)
        print("icons/hicolor/%s/apps/lanyu.png" % folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
