#!/bin/sh
# lanyu-tty played in tmux as a player plays it, at 80×24 and at 40×24: a new game, the
# prologue (the terminal resized on a long page), steps, the drugstore, a save, a load of
# a chapter-2 save, a fight to victory and the first save loaded again. After every key the
# cursor must rest at the start of the newest text. Then a hang-up during play and the
# plain stream written to a file.
#
#   play_in_tmux.sh LANYU-TTY LANYU-SCRIPT WINDOW-SAVE-PROBE SAVES-FOLDER [TRANSCRIPT-FOLDER]
#
# The save made in the terminal is loaded by the script driver too, as any other front end
# loads it, and by the window program (WINDOW-SAVE-PROBE, "-" where the window is not
# built), which takes a step and saves again: that save is loaded back in the terminal.
# With a fifth argument the screens of each moment are kept there (capture-pane, with the
# cursor's place), for reading what a screen reader meets.
set -eu
program=$1
driver=$2
window=$3
saves=$(cd "$4" && pwd)
keep=${5:-}
work=$(mktemp -d)
socket=lanyu-tty-test-$$
cleanup() {
    tmux -L "$socket" kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home"
mkdir -p "$HOME"

# Asked for its usage or version it answers and ends; a mistake ends with the usage, 2.
session=command-line
"$program" --help | grep -q "^用法：lanyu-tty" || { echo "FAIL: lanyu-tty --help" >&2; exit 1; }
"$program" --version | grep -q "^岚域 [0-9]" || { echo "FAIL: lanyu-tty --version" >&2; exit 1; }
code=0
out=$("$program" --nonsense 2>"$work/refused") || code=$?
[ "$code" = 2 ] && [ -z "$out" ] && grep -q "^用法：lanyu-tty" "$work/refused" ||
    { echo "FAIL: lanyu-tty --nonsense exits $code: $out $(cat "$work/refused")" >&2; exit 1; }

t() { tmux -L "$socket" -f /dev/null "$@"; }
fail() {
    echo "FAIL ($session): $*" >&2
    t capture-pane -p -t "$session" >&2 || true
    echo "cursor $(t display -p -t "$session" '#{cursor_x},#{cursor_y}' 2>/dev/null)" >&2
    exit 1
}

# start NAME WIDTH HEIGHT ARGUMENTS: the program in a pane of that size; when it ends the
# pane says so and records the terminal's modes.
start() {
    session=$1
    t new-session -d -s "$1" -x "$2" -y "$3" \
        "env TERM=tmux-256color SDL_AUDIODRIVER=dummy $program $4; echo 程序已结束; stty -a > $work/$1.stty; sleep 600"
}
screen() { t capture-pane -p -t "$session"; }
cursor() { t display -p -t "$session" '#{cursor_x},#{cursor_y}'; }

# Waits until the screen shows the text (at most 10 s).
wait_for() {
    i=0
    while ! screen | grep -qF -- "$1"; do
        i=$((i + 1))
        [ $i -gt 100 ] && fail "never showed: $1"
        sleep 0.1
    done
}
# One key, then waiting for what it must show.
key() {
    t send-keys -t "$session" "$1"
    [ -n "${2:-}" ] && wait_for "$2"
    sleep 0.15
}
keys() { for k in $1; do key "$k"; done; }
# The cursor rests at the start of the row that begins with the text, once the update
# is on the screen (at most 10 s: a slow build, the sanitizers', may still be drawing,
# and what the key waited for may have stood on the screen from before).
cursor_at() {
    i=0
    while :; do
        sleep 0.1
        position=$(cursor)
        x=${position%,*}
        y=${position#*,}
        row=$(screen | sed -n "$((y + 1))p")
        case "$x,$row" in
        0,"$1"*) break ;;
        esac
        i=$((i + 1))
        [ $i -lt 100 ] && continue
        [ "$x" = 0 ] || fail "cursor at column $x, not at the start of a row"
        fail "cursor on row $y \"$row\", not at \"$1\""
    done
    moment "$1"
}
moments=0
moment() {
    [ -z "$keep" ] && return 0
    moments=$((moments + 1))
    {
        echo "== $session: $1 (cursor $(cursor))"
        screen
    } >> "$keep/$session.txt"
}
# The screen's text joined with nothing between the rows, to find a wrapped line whole.
joined() { screen | tr -d '\n '; }

# After 继续以前的游戏: a running game is given up when asked, then the file's name.
load_question() {
    i=0
    until screen | tail -1 | grep -qF "文件名："; do
        i=$((i + 1))
        [ $i -gt 50 ] && fail "no question for the file's name"
        # The question whether to give up the game has its keys on the input line; the
        # question for the file (its status line the same) must not be answered here.
        if screen | tail -1 | grep -qxF "Enter 确定　Esc 取消"; then key Enter; else sleep 0.1; fi
    done
}

# The number of the save of that name in the list the question shows, typed over the one
# that stands chosen.
choose_save() {
    number=$(screen | sed -n "s/^\([0-9][0-9]*\) $1，.*/\1/p" | head -1)
    [ -n "$number" ] || fail "$1 is not in the list of saves"
    t send-keys -t "$session" -l "$number"
}

play() {
    width=$1
    start "w$width" "$width" 24 "--seed 1"
    wait_for "文件菜单"
    key M-f "1 进入新游戏"
    key n "【注册窗口】"
    cursor_at "【注册窗口】"
    key o "（回车翻页"
    cursor_at "风云的家："
    key Enter "魔法师的诅咒"
    cursor_at "第一章"
    long="北山脚下有座小城，名叫格士塔，城东北角立着一座古石塔。半年前，一个紫袍外乡人自称巴菲迪，赶走了守塔的老人，自己住进了塔里。"
    key Enter "北山脚下"
    cursor_at "北山脚下"
    # Resized mid-page, narrower and back: the page is laid out again, whole, in order.
    for size in 23 "$width"; do
        t resize-window -t "$session" -x "$size" -y 24
        sleep 0.4
        joined | grep -qF "$long" || fail "the page is not whole at $size columns"
        joined | grep -qF "第一章魔法师的诅咒$long" || fail "the pages are out of order at $size"
        cursor_at "北山脚下"
    done
    key Escape "可去东、西、北。"
    cursor_at "风云的家。"
    # Steps: north into the street, east along it, then north up the main street.
    key e "街道："
    cursor_at "街道："
    keys "f f f f f f f f"
    key e "南大街："
    cursor_at "南大街："
    keys "e e e e e f f f f f f f f f e e"
    key f "药铺："
    cursor_at "药铺："
    key c "面向南；"
    # Where am I, said again, and the story log with its newest line under the cursor.
    key F7 "第一章，魔法师的诅咒。"
    cursor_at "第一章，魔法师的诅咒。"
    told=$(screen | grep -c "^第一章，魔法师的诅咒。")
    key F9
    cursor_at "第一章，魔法师的诅咒。"
    [ "$(screen | grep -c "^第一章，魔法师的诅咒。")" -gt "$told" ] || fail "F9 said nothing again"
    key F8 "剧情记录　第"
    cursor_at "面向南，前方是药店，过不去。" # the newest line the game said
    key Escape "剧情记录已关闭。"
    cursor_at "剧情记录已关闭。"
    # The drugstore: the goods are numbered rows, 1 chooses the first, m buys it.
    key d "【药店】"
    cursor_at "【药店】"
    key 1 "选中：1"
    cursor_at "选中：1"
    key m "买下了1份金疮药"
    cursor_at "风云买下了1份金疮药"
    key Enter "Esc 离开商店"
    key Escape "e s c f 行走"
    # A save under a typed name, and the notice that it was made.
    key C-s "文件名："
    t send-keys -t "$session" -l "tty$width"
    key Enter "保存完毕"
    cursor_at "游戏记录保存完毕！"
    key Enter "e s c f 行走"
    made="$HOME/.local/share/lanyu/tty$width.gsav"
    [ -f "$made" ] || fail "no save in the player's folder"
    printf 'answer file:%s\nmenu 继续以前的游戏(&C)\ndump\n' "$made" | "$driver" |
        grep -qF '坐标：X20；Y10；Z0。' || fail "the terminal's save does not load in the driver"
    # The window loads it through its menu and file dialog, steps west and saves anew.
    if [ "$window" != - ]; then
        env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
            "$window" "$made" "$HOME/.local/share/lanyu/window$width.gsav" >"$work/window.out" 2>&1 ||
            fail "the window did not load and save again: $(cat "$work/window.out")"
        sed -n '/^loaded:/,/^stepped:/p' "$work/window.out" | grep -qF '坐标：X20；Y10；Z0。' ||
            fail "the window loaded another place: $(cat "$work/window.out")"
        sed -n '/^stepped:/,$p' "$work/window.out" | grep -qF '坐标：X19；Y10；Z0。' ||
            fail "the window did not step west: $(cat "$work/window.out")"
    fi
    # Another game: chapter 2's start, loaded by its whole path.
    key M-f "2 继续以前的游戏"
    key c
    load_question
    t send-keys -t "$session" -l "$saves/chapter2-start"
    key Enter "坐标：X6；Y2；Z0。"
    cursor_at "村路："
    key e
    key e "茶棚"
    key Escape
    # North along the road until a fight starts.
    i=0
    while ! screen | grep -qF "敌人出现！"; do
        i=$((i + 1))
        [ $i -gt 30 ] && fail "no fight on the road north"
        key e
    done
    cursor_row=$(screen | sed -n "$(($(cursor | cut -d, -f2) + 1))p")
    moment "a fight starts: $cursor_row"
    # Aim at the first enemy, strike with i, let the enemies answer; notices are read.
    i=0
    while ! screen | grep -qF "e s c f 行走"; do
        i=$((i + 1))
        [ $i -gt 40 ] && fail "the fight never ended"
        if screen | tail -2 | grep -qF "Enter 确定"; then
            key Enter
        else
            keys "1 i Space"
        fi
    done
    screen | grep -qF "打败了所有敌人" || fail "no victory"
    moment "victory"
    # The first game again, from the save made in the drugstore.
    key M-f "2 继续以前的游戏"
    key c
    load_question
    # The question opens where the last file was chosen; ~/ is the home folder.
    t send-keys -t "$session" -l "~/.local/share/lanyu/tty$width"
    key Enter "e s c f 行走"
    cursor_at "药铺："
    screen | grep -qF "坐标：X20；Y10；Z0。" || fail "the drugstore's save did not load"
    # And the window's save, made from it one step west: a fourth load in the same run.
    if [ "$window" != - ]; then
        key M-f "2 继续以前的游戏"
        key c
        load_question
        choose_save "window$width.gsav"
        key Enter "坐标：X19；Y10；Z0。"
        cursor_at "小巷："
    else
        # Without the window, one step west, so that the load below changes the game
        # (loading the game already on the screen writes nothing new).
        key s "小巷："
        cursor_at "小巷："
    fi
    # Twice through the list in one run: the drugstore's save again, by its number.
    key M-f "2 继续以前的游戏"
    key c
    load_question
    choose_save "tty$width.gsav"
    key Enter "坐标：X20；Y10；Z0。"
    cursor_at "药铺："
    # Ctrl+C asks before the game ends.
    key C-c "是否真的要退出游戏?"
    cursor_at "提示：是否真的要退出游戏?"
    key Enter "程序已结束"
    grep -q -- "-icanon" "$work/w$width.stty" && fail "the terminal was left in raw mode"
    t kill-session -t "$session"
}

play 80
play 40

# A hang-up (the connection dropped) or SIGTERM in the middle of play: the program ends at
# once and gives the terminal back, and the game has saved itself first: the autosave,
# last written when the prologue closed, now holds the hero on the street.
autosave="${XDG_DATA_HOME:-$HOME/.local/share}/lanyu/自动存档.gsav"
square() { grep '^10=' "$autosave"; }
for signal in HUP TERM; do
    start "$signal" 80 24 "--seed 1"
    wait_for "文件菜单"
    key M-f "1 进入新游戏"
    key n "【注册窗口】"
    key o "（回车翻页"
    key Escape "可去东、西、北。"
    [ -f "$autosave" ] || fail "no autosave once the prologue was read"
    at_home=$(square)
    key e "街道："
    pid=$(pgrep -P "$(t display -p -t "$signal" '#{pane_pid}')" lanyu-tty)
    kill -s "$signal" "$pid"
    wait_for "程序已结束"
    [ -n "$(square)" ] && [ "$(square)" != "$at_home" ] ||
        fail "the autosave does not hold the step taken before SIG$signal"
    grep -q -- "-icanon" "$work/$signal.stty" && fail "the terminal was left in raw mode"
    grep -q -- " icanon" "$work/$signal.stty" || fail "the terminal's modes were not read back"
    moment "after SIG$signal"
done

# What the hang-up saved plays on: lanyu-tty loads the autosave from its list of saves, and
# the window loads it as it loads any save.
start autosave 80 24 "--seed 1"
wait_for "文件菜单"
key M-f "2 继续以前的游戏"
key c
load_question
choose_save "自动存档.gsav"
key Enter "坐标：X2；Y2；Z0。"
cursor_at "街道："
t kill-session -t autosave
if [ "$window" != - ]; then
    env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        "$window" "$autosave" "$work/from-autosave.gsav" >"$work/window.out" 2>&1 ||
        fail "the window did not load the autosave: $(cat "$work/window.out")"
    sed -n '/^loaded:/,/^stepped:/p' "$work/window.out" | grep -qF '坐标：X2；Y2；Z0。' ||
        fail "the window loaded the autosave elsewhere: $(cat "$work/window.out")"
fi

# The plain stream written to a file: each new line once, in order, no screen control.
session=plain
t new-session -d -s plain -x 80 -y 24 \
    "env SDL_AUDIODRIVER=dummy $program --plain --seed 1 > $work/plain.txt; echo 程序已结束; sleep 600"
sleep 0.5
for k in M-f n o Enter Enter Escape e x; do
    t send-keys -t plain "$k"
    sleep 0.3
done
t send-keys -t plain C-c
sleep 0.3
t send-keys -t plain Enter
wait_for "程序已结束"
out="$work/plain.txt"
if grep -q "$(printf '\033')" "$out"; then fail "screen control in the plain stream"; fi
for line in "【注册窗口】" "一卷用文字写成的江湖" "第一章" "魔法师的诅咒" "风云的家：" "街道：" \
    "这里没有向下的路。" "提示：是否真的要退出游戏?"; do
    [ "$(grep -cxF -- "$line" "$out")" = 1 ] || fail "\"$line\" is not in the stream exactly once"
done
# In order: each later line after the one before.
previous=0
for line in "【注册窗口】" "一卷用文字写成的江湖" "第一章" "北山脚下" "街道：" "这里没有向下的路。"; do
    at=$(grep -nF -- "$line" "$out" | head -1 | cut -d: -f1)
    [ "$at" -gt "$previous" ] || fail "\"$line\" is out of order in the stream"
    previous=$at
done
[ -n "$keep" ] && cp "$out" "$keep/plain.txt"
echo "lanyu-tty in tmux: all passed"
