#!/bin/sh
# One whole game by the bot, from a new game through the last chapter to the finished save;
# then a fresh program loads that save, which must show the completion message and close.
# Usage: whole_game.sh LANYU-BOT LANYU-SCRIPT FOLDER
set -e
bot=$1
script=$2
folder=$3
rm -rf "$folder"
mkdir -p "$folder"
"$bot" --seeds 1 --save-dir "$folder"
printf 'answer file:%s\nmenu 继续以前的游戏(&C)\ndump\n' "$folder/1-finished.gsav" \
    | "$script" > "$folder/load.out"
grep -q '"message":"游戏过关!' "$folder/load.out" || {
    echo "the finished save did not show the completion message" >&2
    exit 1
}
grep -q '"MainWindow":{"open":false' "$folder/load.out" || {
    echo "the finished save left the window open" >&2
    exit 1
}
