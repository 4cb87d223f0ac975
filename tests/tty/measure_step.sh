#!/bin/sh
# Times a step from the key to the screen: lanyu-tty in tmux at 80×24 under strace, a new
# game, then steps east and west in turn. For each step: from the program reading the key
# to its last byte written for it (the screen's update), by strace's clock; and from
# tmux's send-keys until capture-pane shows the new coordinates, which adds tmux and the
# starting of its client processes. Prints the median and the slowest of both, in ms.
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
t new-session -d -s m -x 80 -y 24 \
    "env TERM=tmux-256color strace -ttt -e trace=read,write,poll -o $work/trace $program --seed 1 --no-sound"
wait_for() { until t capture-pane -p -t m | grep -qF -- "$1"; do sleep 0.01; done; }
sleep 0.5
for k in M-f n o Escape; do t send-keys -t m "$k"; sleep 0.3; done
# From the street in front of the house, east and back west along it.
t send-keys -t m e
wait_for "坐标：X2；Y2；Z0。"
sleep 0.3
: > "$work/times"
echo measuring > "$work/mark"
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
report() {
    sort -n | awk -v what="$1" '{ a[NR] = $1 } END {
        printf "%s: %d steps, median %.2f ms, slowest %.2f ms\n", what, NR, a[int((NR + 1) / 2)] / 1000, a[NR] / 1000 }'
}
# In the trace: a step key read, then its writes, until the program waits again.
awk '/read\(0, "[fs]", / { start = $1; last = 0; next }
     start && /write\(1,/ { last = $1 }
     start && /poll\(\[\{fd=[0-9]+, events=POLLIN\}, \{fd=0/ { if (last) printf "%d\n", (last - start) * 1000000; start = 0 }' \
    "$work/trace" | tail -n "$steps" | report "key read to screen written (program)"
report "send-keys to capture-pane (with tmux)" < "$work/times"
