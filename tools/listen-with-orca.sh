#!/bin/sh
# Plays the opening of a new game in the window with the Orca screen reader listening,
# on a private X server and D-Bus session, and keeps Orca's debug log, whose
# "SPEECH OUTPUT" lines are what a listener hears: start-up, 进入新游戏, the creation
# window, the prologue, two steps east, the items panel opened and closed, F7.
# Needs orca, xvfb, xdotool and at-spi2-core (apt-get install orca xvfb xdotool).
# Usage: tools/listen-with-orca.sh PATH-TO-lanyu OUT-FOLDER
#   then: grep 'SPEECH OUTPUT' OUT-FOLDER/orca.txt
set -eu
if [ "${1:-}" != --inside ]; then
    [ $# -eq 2 ] || { echo "usage: $0 PATH-TO-lanyu OUT-FOLDER" >&2; exit 2; }
    program=$(realpath "$1"); out=$(realpath -m "$2")
    rm -rf "$out"; mkdir -p "$out"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- "$(realpath "$0")" --inside "$program" "$out"
fi
program=$2; out=$3
# A home of its own: no settings or saves of the player's are read or written.
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
mkdir -p "$HOME"
export NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 2
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
orca --replace --debug-file="$out/orca.txt" >"$out/orca.stdout" 2>&1 &
orca_pid=$!
sleep 6
"$program" >"$out/lanyu.stdout" 2>&1 &
game_pid=$!
sleep 6
mark() { echo "=== $1 $(date +%H:%M:%S.%N)" >>"$out/marks.txt"; }
press() { xdotool key --clearmodifiers "$@"; sleep 2.5; }
main=$(xdotool search --onlyvisible --name 岚域 | head -1)
mark start
# A window that has just appeared may not take keys yet: the menu is tried a few times.
creation=
for attempt in 1 2 3 4 5; do
    xdotool windowfocus --sync "$main"; sleep 1
    press Escape; press alt+f; press n
    creation=$(xdotool search --onlyvisible --name 注册窗口 | head -1) && [ -n "$creation" ] && break
done
[ -n "$creation" ] || { echo "the creation window did not open" >&2; exit 1; }
xdotool windowfocus --sync "$creation"; sleep 1
mark create; press alt+o; sleep 3
mark next_page; press Return
mark close_prologue; press Escape
mark step; press f
mark step_again; press f
mark open_panel; press F2
mark close_panel; press Escape; sleep 4
mark where_am_i; press F7; sleep 3
mark end
kill "$game_pid" "$orca_pid" 2>/dev/null || true
