#!/bin/sh
# Start-up of the game's window against the least window of its kind: a window of the
# same size with a menu bar and one line of Chinese in the game's font, so both pay for
# Qt, the font and a first frame. For each: wall time from starting the process to the
# end of its first painted frame, wall time to the end of the process, and peak resident
# memory. The two run alternately, RUNS times each (default 5); the medians are printed,
# and the game's first paint as a multiple of the baseline's.
#
#   tests/qt/measure_startup.sh BUILD_FOLDER [RUNS]
#
# Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise (xcb under xvfb-run).
set -eu
build=${1:?usage: measure_startup.sh BUILD_FOLDER [RUNS]}
runs=${2:-5}
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
log=$(mktemp)
out=$(mktemp)
trap 'rm -f "$log" "$out" "$out.rss"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for program in lanyu_startup_probe baseline_window_probe; do
    "$build/$program" >/dev/null 2>&1 # warm the file cache once
done
for i in $(seq "$runs"); do
    for program in lanyu_startup_probe baseline_window_probe; do
        start=$(date +%s%N)
        /usr/bin/time -f "rss_kib %M" -o "$out.rss" "$build/$program" >"$out" 2>/dev/null
        end=$(date +%s%N)
        painted=$(awk '$1 == "first_paint_ns" { print $2 }' "$out")
        [ -n "$painted" ] || { echo "$program painted nothing" >&2; exit 1; }
        rss=$(awk '$1 == "rss_kib" { print $2 }' "$out.rss")
        echo "$program $(( (painted - start) / 1000 )) $(( (end - start) / 1000 )) $rss" >>"$log"
    done
done
for program in lanyu_startup_probe baseline_window_probe; do
    shown=$(awk -v p="$program" '$1 == p { print $2 / 1000 }' "$log" | median)
    ended=$(awk -v p="$program" '$1 == p { print $3 / 1000 }' "$log" | median)
    rss=$(awk -v p="$program" '$1 == p { print $4 }' "$log" | median)
    echo "$program: first paint ${shown} ms, process end ${ended} ms, peak RSS ${rss} KiB" \
        "(medians of $runs runs, $QT_QPA_PLATFORM)"
    eval "shown_$program=$shown"
done
# shellcheck disable=SC2154
awk -v game="$shown_lanyu_startup_probe" -v base="$shown_baseline_window_probe" \
    'BEGIN { printf "first paint: game / baseline = %.2f\n", game / base }'
