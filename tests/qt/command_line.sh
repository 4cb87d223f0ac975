#!/bin/sh
# The game program as a player starts it from a terminal: --version and --help answer and
# exit without a display, a mistake exits 2 with the usage, and a game whose sounds
# folder is missing (a broken installation) starts all the same, silent, saying why.
# Usage: command_line.sh PATH-TO-lanyu SCRATCH-FOLDER (on the program's file system)
set -u
program=$1
scratch=$2
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# No display at all: the answers come before any window system is asked for.
run() { # args...; sets out, err, code
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" 2>"$scratch.err")
    code=$?
    err=$(cat "$scratch.err")
}
rm -rf "$scratch"
mkdir -p "$scratch"

run --version
[ "$code" -eq 0 ] || fail "--version exits $code"
printf '%s' "$out" | grep -q '^岚域 [0-9]' || fail "--version says '$out'"
run --help
[ "$code" -eq 0 ] || fail "--help exits $code"
printf '%s' "$out" | grep -q '^用法：lanyu' || fail "--help says '$out'"
run --nonsense
[ "$code" -eq 2 ] || fail "--nonsense exits $code, not 2"
printf '%s' "$err" | grep -q '不认识的选项“--nonsense”' || fail "--nonsense is not named: '$err'"
printf '%s' "$err" | grep -q '^用法：lanyu' || fail "--nonsense shows no usage: '$err'"
[ -z "$out" ] || fail "--nonsense wrote to the standard output: '$out'"

# A copy of the program beside its help and music but no sounds folder: the data is
# found beside the program, as in a build tree. A hard link keeps the program's own path.
game="$scratch/game"
mkdir -p "$game/music" "$scratch/home"
ln "$program" "$game/lanyu" 2>/dev/null || cp "$program" "$game/lanyu"
data=$(dirname "$program")
cp "$data/readme.txt" "$data/instruction.txt" "$game/"
env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" XDG_DATA_HOME="$scratch/home/data" \
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    timeout 5 "$game/lanyu" >/dev/null 2>"$scratch.err"
code=$?
err=$(cat "$scratch.err")
[ "$code" -eq 124 ] || fail "without its sounds folder the game ended (exit $code) instead of playing on: $err"
printf '%s' "$err" | grep -q "找不到音效文件夹 $game/sounds" ||
    fail "the missing sounds folder was not told: '$err'"
if [ "$(printf '%s\n' "$err" | grep -c 'missing file: sounds/')" -ne 0 ]; then
    fail "each missing sound was told as well: '$err'"
fi

rm -rf "$scratch" "$scratch.err"
if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "the command line and a broken installation: all good"
