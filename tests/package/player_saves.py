"""A player plays the installed game and saves it, started from a folder where the player
cannot write (run.sh starts this as an unprivileged user, under Xvfb, from /).

Real X key presses: 文件 → 进入新游戏, 确定, Esc on the prologue, one step east, Ctrl+S,
a name typed into the save dialog, Enter, and Enter on the message that the game was
saved. The save must appear in the player's own data folder.

usage: player_saves.py PROGRAM SAVE-FILE LOG     (exit 1 with the reason on failure)"""

import os
import subprocess
import sys
import time


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)


def key(*keys):
    for k in keys:
        xdotool("key", "--clearmodifiers", k)
        time.sleep(0.3)


def find_window(title, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = xdotool("search", "--onlyvisible", "--name", title).stdout.split()
        if found:
            return found[0]
        time.sleep(0.25)
    return None


def focus(window):
    xdotool("windowfocus", "--sync", window)
    time.sleep(0.5)


def play(save):
    main = find_window("岚域", 30)
    if not main:
        return "the main window 岚域 did not appear within 30 s"
    # A window that has just appeared may not take keys yet: the menu is tried again.
    creation = None
    for attempt in range(5):
        focus(main)
        key("Escape", "alt+f", "n")
        creation = find_window("注册窗口", 4)
        if creation:
            break
    if not creation:
        return "文件 → 进入新游戏 opened no creation window"
    focus(creation)
    key("alt+o")
    time.sleep(1.5)
    focus(main)
    key("Escape")  # the prologue
    key("f")  # one step east, into the street
    key("ctrl+s")
    dialog = find_window("保存游戏记录", 10)
    if not dialog:
        return "Ctrl+S opened no save dialog"
    focus(dialog)
    xdotool("type", "--delay", "80", os.path.splitext(os.path.basename(save))[0])
    time.sleep(0.3)
    key("Return")
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and not os.path.exists(save):
        time.sleep(0.25)
    if not os.path.exists(save):
        return "no save at %s after the save dialog" % save
    time.sleep(0.5)
    key("Return")  # 游戏记录保存完毕！
    return None


def main():
    program, save, log_path = sys.argv[1:4]
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.pop("QT_QPA_PLATFORM", None)
    env["SDL_AUDIODRIVER"] = "dummy"
    with open(log_path, "w") as log:
        game = subprocess.Popen([program], env=env, cwd="/", stdout=log, stderr=log)
        try:
            problem = play(save)
        finally:
            game.terminate()
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
    if problem:
        sys.exit(problem)


if __name__ == "__main__":
    main()
