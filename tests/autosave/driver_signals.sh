#!/bin/sh
# SIGTERM and SIGHUP sent to lanyu-script while a game runs: the game saves itself before
# the driver ends, and a fresh driver loads the autosave into the game of that moment.
# Sent while the player's saves are being written: the save is finished, and both the
# player's file and the autosave load.
# Usage: driver_signals.sh LANYU-SCRIPT FOLDER
set -u
driver=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
autosave="$folder/自动存档.gsav"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

held() {
    jq -c 'select(.dump) | .dump.state | [.chapter, .progress_1, .pos_x, .pos_y, .pos_z,
        .gold, .hero.facing, .hero.hp]' | tail -n 1
}

# A fresh driver loads FILE; prints what it holds, or nothing when it was refused.
load() {
    printf 'answer file:%s\nmenu 继续以前的游戏(&C)\ndump\n' "$1" | "$driver" > "$folder/load.out"
    [ -z "$(jq -c 'select(has("message"))' "$folder/load.out")" ] && held < "$folder/load.out"
}

# Waits up to ten seconds for a line matching PATTERN in FILE.
wait_for() {
    i=0
    while ! grep -q "$2" "$1" 2>/dev/null; do
        i=$((i + 1))
        [ $i -gt 100 ] && return 1
        sleep 0.1
    done
}

# Mid-game: a new game, a few steps, and the player away from the keys.
for signal in TERM HUP; do
    rm -f "$autosave" "$autosave.bak"
    out="$folder/mid-$signal.out"
    printf '%s\n' "dir $folder" 'seed 2' 'menu 进入新游戏(&N)' 'click 确定按钮' \
        'key 情节编辑框 Esc' 'type 文字编辑框 e' 'type 文字编辑框 f' 'type 文字编辑框 e' dump \
        'call wait_for_signal 30' 'type 文字编辑框 s' dump > "$folder/mid.script"
    rm -f "$autosave"
    "$driver" "$folder/mid.script" > "$out" &
    pid=$!
    wait_for "$out" '"dump"' || fail "SIG$signal: the driver never reached the wait"
    # The prologue's autosave is there; the signal's must replace it.
    rm -f "$autosave"
    kill -"$signal" $pid
    wait $pid
    code=$?
    echo "SIG$signal mid-game: exit $code"
    [ "$(kill -l $code)" = "$signal" ] || fail "SIG$signal: exit $code, not ended by the signal"
    [ "$(grep -c '"dump"' "$out")" = 1 ] || fail "SIG$signal: the script went on after the signal"
    played=$(held < "$out")
    loaded=$(load "$autosave")
    [ -n "$loaded" ] && [ "$played" = "$loaded" ] || fail "SIG$signal: played $played, autosave $loaded"
    echo "  played $played, the autosave loads $loaded"
done

# While saves are being written: a walk with a save after every step, ended at moments
# spread over it.
{
    printf '%s\n' "dir $folder" 'seed 3' 'menu 进入新游戏(&N)' 'click 确定按钮' \
        'key 情节编辑框 Esc' dump "answer file:$folder/mine.gsav" 'menu 另存游戏(&A)'
    i=0
    while [ $i -lt 400 ]; do
        printf 'type 文字编辑框 e\nmenu 保存游戏(&S)\ntype 文字编辑框 f\nmenu 保存游戏(&S)\n'
        i=$((i + 1))
    done
} > "$folder/saving.script"
for delay in 0.05 0.1 0.2 0.3 0.5; do
    for signal in TERM HUP; do
        rm -f "$folder/mine.gsav" "$folder/mine.gsav.bak" "$autosave"
        out="$folder/saving.out"
        rm -f "$out"
        "$driver" "$folder/saving.script" > "$out" &
        pid=$!
        # The moments are counted from the game's start: before it (the creation window)
        # the system ending the driver rightly leaves no autosave, and a slow build
        # (the sanitizers) takes longer than the shortest delay to get there.
        wait_for "$out" '"dump"' || fail "SIG$signal after ${delay}s: the game never started"
        sleep $delay
        kill -"$signal" $pid
        wait $pid
        code=$?
        for file in "$folder/mine.gsav" "$autosave"; do
            [ -e "$file" ] || continue
            [ -n "$(load "$file")" ] || fail "SIG$signal after ${delay}s: $file does not load"
        done
        [ -e "$autosave" ] || fail "SIG$signal after ${delay}s: no autosave"
        echo "SIG$signal after ${delay}s while saving: exit $code; own save $(test -e "$folder/mine.gsav" && echo loads || echo 'not yet made'), autosave loads"
        leftover=$(find "$folder" -name '*.tmp*' -o -name '.*gsav*' | head -n 1)
        [ -z "$leftover" ] || echo "  (a stopped writer's temporary file: $leftover)"
    done
done
exit $failures
