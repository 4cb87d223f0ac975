#!/bin/sh
# The autosave's moments, played by the script driver: a chapter begun (its opening pages
# read), a riddle solved, a story battle won. After each, a fresh driver loads the
# autosave and finds the game of that moment, and the player's own save is untouched.
# Usage: moments.sh LANYU-SCRIPT FOLDER
set -eu
driver=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
autosave="$folder/自动存档.gsav"
failures=0

# What a dump says of the game a save holds.
held() {
    jq -c 'select(.dump) | .dump.state | [.chapter, .progress_1, .progress_2, .progress_3,
        .progress_4, .pos_x, .pos_y, .pos_z, .gold, .hero.level, .hero.exp, .hero.hp,
        .item_catalog["4"].quantity]' | tail -n 1
}

# A run of the driver in the folder: seed 1, then the lines given.
play() {
    name=$1
    shift
    { printf 'dir %s\nseed 1\n' "$folder"; printf '%s\n' "$@"; } | "$driver" > "$folder/$name.out"
}

# The autosave, loaded by a fresh driver, holds what the run's last dump showed.
expect_autosave() {
    name=$1
    if [ ! -f "$autosave" ]; then
        echo "FAIL: $name: no autosave"
        failures=$((failures + 1))
        return
    fi
    cp "$autosave" "$folder/$name.gsav"
    printf 'dir %s\nanswer file:%s\nmenu 继续以前的游戏(&C)\ndump\n' "$folder" "$folder/$name.gsav" \
        | "$driver" > "$folder/$name-loaded.out"
    told=$(jq -c 'select(has("message")) | .message' "$folder/$name-loaded.out")
    if [ -n "$told" ]; then
        echo "FAIL: $name: the autosave was refused: $told"
        failures=$((failures + 1))
        return
    fi
    played=$(held < "$folder/$name.out")
    loaded=$(held < "$folder/$name-loaded.out")
    if [ "$played" != "$loaded" ]; then
        echo "FAIL: $name: played $played, the autosave loads $loaded"
        failures=$((failures + 1))
    else
        echo "ok: $name: $loaded"
    fi
}

# Chapter 1 begins: the prologue read. Then the player's own save.
play chapter1 'menu 进入新游戏(&N)' 'click 确定按钮' 'key 情节编辑框 Esc' dump \
    "answer file:$folder/mine.gsav" 'menu 另存游戏(&A)'
expect_autosave chapter1
own=$(cksum < "$folder/mine.gsav")

# Chapter 2 begins, in a program that loaded the player's save.
rm -f "$autosave"
play chapter2 "answer file:$folder/mine.gsav" 'menu 继续以前的游戏(&C)' 'set chapter 2' \
    'call clear_chapter' 'call setup_game' 'call open_chapter' dump
if [ -f "$autosave" ]; then
    echo "FAIL: the autosave was written before the opening pages were read"
    failures=$((failures + 1))
fi
play chapter2 "answer file:$folder/mine.gsav" 'menu 继续以前的游戏(&C)' 'set chapter 2' \
    'call clear_chapter' 'call setup_game' 'call open_chapter' 'key 情节编辑框 Esc' dump
expect_autosave chapter2

# A riddle solved: the flag riddle after scene 6, in a program that went on from there.
play riddle "answer file:$folder/chapter2.gsav" 'menu 继续以前的游戏(&C)' 'set progress_1 5' \
    'answer text:y红' 'call ask_riddle 6' dump
expect_autosave riddle

# A story battle won, its pages read.
play battle "answer file:$folder/riddle.gsav" 'menu 继续以前的游戏(&C)' \
    'call start_encounter 11' 'call victory' 'key 情节编辑框 Esc' dump
expect_autosave battle

if [ "$(cksum < "$folder/mine.gsav")" != "$own" ]; then
    echo "FAIL: the player's own save was changed"
    failures=$((failures + 1))
fi
[ ! -e "$folder/mine.gsav.bak" ] || {
    echo "FAIL: the player's own save was written again"
    failures=$((failures + 1))
}
exit $failures
