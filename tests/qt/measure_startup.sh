#!/bin/sh
# Start-up of the game's window against a bare Qt window, on Qt's offscreen platform.
# For each probe: wall time from starting the process to the first paint of its window,
# wall time to the end of the process, and peak resident memory. The probes run
# alternately, RUNS times each (default 5); the medians are printed.
#
#   tests/qt/measure_startup.sh BUILD_FOLDER [RUNS]
set -eu
build=${1:?usage: measure_startup.sh BUILD_FOLDER [RUNS]}
runs=${2:-5}
export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
out=$(mktemp)
trap 'rm -f "$log" "$out"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for program in lanyu_startup_probe bare_window_probe; do
    "$build/$program" >/dev/null 2>&1 # warm the file cache once
done
for i in $(seq "$runs"); do
    for program in lanyu_startup_probe bare_window_probe; do
        start=$(date +%s%N)
        /usr/bin/time -f "rss_kib %M" -o "$out.rss" "$build/$program" >"$out" 2>/dev/null
        end=$(date +%s%N)
        painted=$(awk '$1 == "first_paint_ns" { print $2 }' "$out")
        rss=$(awk '$1 == "rss_kib" { print $2 }' "$out.rss")
        echo "$program $(( (painted - start) / 1000 )) $(( (end - start) / 1000 )) $rss" >>"$log"
    done
done
rm -f "$out.rss"
for program in lanyu_startup_probe bare_window_probe; do
    shown=$(awk -v p="$program" '$1 == p { print $2 / 1000 }' "$log" | median)
    ended=$(awk -v p="$program" '$1 == p { print $3 / 1000 }' "$log" | median)
    rss=$(awk -v p="$program" '$1 == p { print $4 }' "$log" | median)
    echo "$program: first paint ${shown} ms, process end ${ended} ms, peak RSS ${rss} KiB" \
        "(medians of $runs runs)"
done
