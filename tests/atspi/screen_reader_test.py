"""The game as a screen reader meets it, over AT-SPI.

Runs the real window program on an X server with a private D-Bus session (see
run.sh), listens to the accessibility bus as a screen reader does, and plays the
opening of a new game with real key presses:

- while the game starts, no focus event lands on a list or a list row, and the focus
  ends on the plot box;
- a step typed into the scene box shows a notification-role object that carries the
  new place's name, within 2 s;
- before a game the focus rests on an object named by how to begin one (Alt+F);
- a step sends nothing of the scene box's text going or coming, nor a caret move: the
  game's line alone says where the hero is;
- Down in the scene box moves its caret (it can be read line by line);
- the status line under the boxes is a status bar named 按键提示 whose item reads the
  keys of the moment when asked, while nothing of it that a reader would speak by itself
  (a focus, a notification, a text change) comes as the keys change it.

Exit code 0 when all hold; otherwise each failure is printed with what was seen.
"""

import os
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

STEP_TIMEOUT = 2.0  # seconds a spoken line or a caret may take
START_TIMEOUT = 30.0  # the program's start-up on a slow machine

events = []  # (time, kind, role, name, detail) in the order they came
lock = threading.Lock()
failures = []


def note(kind, source, detail=0):
    try:
        role = source.getRoleName()
        name = source.name or ""
    except Exception:  # the object may be gone already
        role, name = "?", ""
    with lock:
        events.append((time.monotonic(), kind, role, name, detail))


def in_status_bar(source):
    try:
        return source.getRoleName() == "status bar" or (
            source.parent is not None and source.parent.getRoleName() == "status bar")
    except Exception:  # the object may be gone already
        return False


def on_event(event):
    kind = event.type
    if in_status_bar(event.source):
        note("status " + kind, event.source, event.detail1)
    if kind.startswith("object:state-changed:focused") and event.detail1 == 1:
        note("focus", event.source)
    elif kind.startswith("object:state-changed:showing") and event.detail1 == 1:
        note("showing", event.source)
    elif kind.startswith("object:property-change:accessible-name"):
        note("renamed", event.source)
    elif kind.startswith("object:text-caret-moved"):
        note("caret", event.source, event.detail1)
    elif kind.startswith("object:text-changed"):
        note("text", event.source, event.detail1)
    elif kind.startswith("object:announcement"):
        note("announcement", event.source)


def since(start):
    with lock:
        return [e for e in events if e[0] >= start]


def wait_for(start, test, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = [e for e in since(start) if test(e)]
        if found:
            return found[0]
        time.sleep(0.05)
    return None


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)


def key(*keys):
    for k in keys:
        xdotool("key", "--clearmodifiers", k)
        time.sleep(0.15)


def find_window(title, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = xdotool("search", "--onlyvisible", "--name", title).stdout.split()
        if found:
            return found[0]
        time.sleep(0.25)
    return None


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def describe(found):
    return "; ".join(f"{kind} {role} '{name[:40]}'" for _, kind, role, name, _ in found) or "nothing"


def status_bar(timeout):
    """The game window's status bar, as a reader's command for it finds it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "lanyu":
                continue
            found = pyatspi.findDescendant(app, lambda o: o.getRoleName() == "status bar")
            if found:
                return found
        time.sleep(0.25)
    return None


def read_status_bar(bar):
    return [bar[i].name for i in range(bar.childCount)]


def spoken(e):
    return (e[1] == "showing" and e[2] == "notification") or e[1] == "announcement"


def play(program, log):
    main = find_window("岚域", START_TIMEOUT)
    if not main:
        fail("the main window 岚域 did not appear within %d s" % START_TIMEOUT)
        return
    first = wait_for(0, lambda e: e[1] == "focus", 5)
    if not first or "Alt加F" not in first[3]:
        fail("the first focus does not say how to begin: " + describe([first] if first else []))
    else:
        print("first focus: %s" % first[3], flush=True)

    # 文件 → 进入新游戏, then 确定 in the creation window. A window that has just
    # appeared may not take keys yet: the menu is tried again a few times.
    creation = None
    for attempt in range(5):
        xdotool("windowfocus", "--sync", main)
        time.sleep(1.0)
        key("Escape")  # a menu left open by the try before
        key("alt+f")
        key("n")
        creation = find_window("注册窗口", 4)
        if creation:
            break
        print("the creation window is not open yet, trying again", flush=True)
    if not creation:
        fail("the creation window did not open from 文件 → 进入新游戏")
        return
    xdotool("windowfocus", "--sync", creation)
    time.sleep(0.5)
    start = time.monotonic()
    key("alt+o")
    landed = wait_for(start, lambda e: e[1] == "focus" and e[3] == "情节", 5)
    time.sleep(0.5)
    focus = [e for e in since(start) if e[1] == "focus"]
    print("focus while the game started:", describe(focus), flush=True)
    if not landed:
        fail("the focus never reached the plot box 情节: " + describe(focus))
    stray = [e for e in focus if e[2] in ("list", "list item", "table cell", "list box")]
    if stray:
        fail("focus events on lists while the game started: " + describe(stray))
    lists = [e for e in focus if e[3] not in ("情节", "岚域", "")]
    if lists:
        print("note: other focus events:", describe(lists), flush=True)

    # Close the prologue; the scene box takes the keys.
    start = status_start = time.monotonic()
    key("Escape")
    if not wait_for(start, lambda e: e[1] == "focus" and e[3] == "场景", 5):
        fail("Esc on the prologue did not focus the scene box 场景: " + describe(since(start)))

    # A step east from the start square lands in the street.
    start = time.monotonic()
    key("f")
    said = wait_for(start, lambda e: spoken(e) and "街道" in e[3], STEP_TIMEOUT)
    if said:
        print("spoken after f: %s (%.2f s)" % (said[3], said[0] - start), flush=True)
    else:
        fail("no notification with the new place 街道 within %.0f s of f: %s"
             % (STEP_TIMEOUT, describe(since(start))))
    time.sleep(0.3)
    told = [e for e in since(start) if e[1] in ("text", "caret") and e[3] == "场景"]
    if told:
        fail("the step's new scene text was sent to the reader besides the game's line: "
             + describe(told))

    # The keys of the street are read from the status bar when asked; as they changed,
    # nothing of the status bar came that a reader speaks by itself: its item only
    # renamed itself, and a reader speaks a new name only of the object in focus.
    bar = status_bar(2)
    if not bar:
        fail("the window has no status bar")
    else:
        items = read_status_bar(bar)
        print("status bar %s: %s" % (bar.name, items), flush=True)
        if bar.name != "按键提示":
            fail("the status bar is named '%s', not 按键提示" % bar.name)
        if not any("F1～F5 侧栏" in item for item in items):
            fail("the status bar's items do not read the scene box's keys: %s" % items)
    heard = [e for e in since(status_start) if e[1].startswith("status")]
    renamed = [e for e in heard if e[2] == "label"
               and e[1].startswith("status object:property-change:accessible-name")]
    noise = [e for e in heard if e not in renamed]
    print("from the status bar:", describe(heard), flush=True)
    if not renamed:
        fail("the status line never changed between the prologue and the street: "
             + describe(heard))
    if noise:
        fail("the status bar sent what a reader speaks by itself: " + describe(noise))

    # Down moves the caret in the scene box: its lines can be read one by one.
    start = time.monotonic()
    key("Down")
    moved = wait_for(start, lambda e: e[1] == "caret" and e[3] == "场景" and e[4] > 0, STEP_TIMEOUT)
    if not moved:
        fail("Down in the scene box moved no caret: " + describe(since(start)))
    else:
        print("caret after Down: offset %d" % moved[4], flush=True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: screen_reader_test.py PATH-TO-lanyu")
    program = os.path.abspath(sys.argv[1])
    registered = False
    for attempt in range(10):  # the accessibility bus starts on first use
        try:
            pyatspi.Registry.registerEventListener(
                on_event, "object:state-changed", "object:text-caret-moved",
                "object:announcement",
                # As a screen reader does: without it the bus keeps names it has read.
                "object:property-change",
                # Everything a reader may speak, to hear whether the status bar sends it.
                "object:state-changed", "object:text-changed")
            registered = True
            break
        except Exception as error:  # noqa: BLE001 - any failure to reach the bus
            print("waiting for the accessibility bus:", error, flush=True)
            time.sleep(1)
    if not registered:
        sys.exit("FAIL: cannot listen on the accessibility bus")

    workdir = tempfile.mkdtemp(prefix="lanyu-atspi-")
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                "SDL_AUDIODRIVER": "dummy", "XDG_CONFIG_HOME": workdir,
                "XDG_DATA_HOME": workdir})
    log = open(os.path.join(workdir, "lanyu.log"), "w")
    game = subprocess.Popen([program], env=env, cwd=workdir, stdout=log, stderr=log)

    def steps():
        try:
            play(program, log)
        except Exception as error:  # noqa: BLE001
            fail("the test itself broke: %r" % error)
        finally:
            GLib.idle_add(pyatspi.Registry.stop)

    watchdog = threading.Timer(120, lambda: (fail("timed out after 120 s"),
                                             GLib.idle_add(pyatspi.Registry.stop)))
    watchdog.start()
    threading.Thread(target=steps, daemon=True).start()
    pyatspi.Registry.start()
    watchdog.cancel()
    game.terminate()
    try:
        game.wait(5)
    except subprocess.TimeoutExpired:
        game.kill()
    if failures:
        print("%d passed, %d failed" % (0, len(failures)))
        sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
