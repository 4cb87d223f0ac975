#!/bin/sh
# Times a step from the key to the screen: lanyu-tty in tmux at 80×24, a new game, then
# steps east and west in turn; each time from send-keys until capture-pane shows the new
# coordinates. Prints the median and the slowest of the steps, in milliseconds. The
# figure includes tmux reading the program's output and answering capture-pane.
#
#   measure_step.sh LANYU-TTY [STEPS]
set -eu
program=$1
steps=${2:-40}
socket=lanyu-tty-measure-$$
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
t() { tmux -L "$socket" -f /dev/null "$@"; }
export HOME="$work"
t new-session -d -s m -x 80 -y 24 "env TERM=tmux-256color SDL_AUDIODRIVER=dummy $program --seed 1 --no-sound"
wait_for() { until t capture-pane -p -t m | grep -qF -- "$1"; do sleep 0.01; done; }
sleep 0.5
for k in M-f n o Escape; do t send-keys -t m "$k"; sleep 0.3; done
# From the street in front of the house, east and back west along it.
t send-keys -t m e
wait_for "坐标：X2；Y2；Z0。"
: > "$work/times"
i=0
while [ $i -lt "$steps" ]; do
    if [ $((i % 2)) = 0 ]; then key=f; want="坐标：X3；Y2；Z0。"; else key=s; want="坐标：X2；Y2；Z0。"; fi
    before=$(date +%s%N)
    t send-keys -t m "$key"
    until t capture-pane -p -t m | tail -4 | grep -qF -- "$want"; do :; done
    after=$(date +%s%N)
    echo $(((after - before) / 1000)) >> "$work/times"
    i=$((i + 1))
done
sort -n "$work/times" | awk '{ a[NR] = $1 } END { printf "steps %d, median %.1f ms, slowest %.1f ms\n", NR, a[int((NR + 1) / 2)] / 1000, a[NR] / 1000 }'
