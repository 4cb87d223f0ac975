#!/bin/sh
# Takes the store page's screenshots of the real window under Xvfb with real keys, into
# packaging/screenshots/: the creation window, the prologue's first page, the street
# two steps from home, and the skills panel with the first skill chosen. Needs xvfb,
# xdotool and imagemagick (for import).
# Usage: tools/screenshots.sh [PATH-TO-lanyu]     (default build/lanyu)
set -eu
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/lanyu}")
for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "screenshots.sh: $tool is missing" >&2; exit 1; }
done
out=$(pwd)/packaging/screenshots
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

cat >"$home/shoot.sh" <<'EOF'
set -eu
program=$1
out=$2
window() { # title: the first visible window with that title, waiting for it
    for _ in $(seq 60); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$found" ] && { echo "$found"; return; }
        sleep 0.5
    done
    echo "no window $1" >&2
    exit 1
}
keys() {
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.4
    done
}
"$program" 2>/dev/null &
game=$!
main=$(window 岚域)
sleep 2
xdotool windowfocus --sync "$main"
keys alt+f n
creation=$(window 注册窗口)
xdotool windowfocus --sync "$creation"
keys alt+x alt+t alt+t alt+w
sleep 1
import -window "$creation" "$out/creation.png"
keys alt+o
sleep 2
xdotool windowfocus --sync "$main"
sleep 1
import -window "$main" "$out/prologue.png"
keys Escape f f
sleep 1
import -window "$main" "$out/town.png"
keys F3 Down
sleep 1
import -window "$main" "$out/skills.png"
kill "$game"
EOF
env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x1024x24" sh "$home/shoot.sh" "$program" "$out"
ls -l "$out"
