#!/bin/sh
# Runs the input-method test of the game window: a private X server, a private D-Bus
# session and a private ibus daemon with its pinyin engine, with a home folder of the
# run's own, so nothing of the machine's own desktop or settings is touched.
# Usage: run.sh PATH-TO-lanyu_input_method_probe
set -eu
if [ "${1:-}" != --inside ]; then
    probe=${1:?usage: run.sh PATH-TO-lanyu_input_method_probe}
    for tool in xvfb-run dbus-run-session ibus-daemon ibus xdotool; do
        command -v "$tool" >/dev/null 2>&1 ||
            { echo "FAIL: $tool is missing (tools/install-packages.sh installs it)"; exit 1; }
    done
    [ -x /usr/libexec/ibus-engine-libpinyin ] ||
        { echo "FAIL: the pinyin engine is missing (package ibus-libpinyin)"; exit 1; }
    # Two X servers started at the same moment (tests run side by side) can pick the same
    # display number, and one fails to start: a run that never got inside is tried again.
    inside=$(mktemp "${TMPDIR:-/tmp}/lanyu-ime-inside-XXXXXX")
    trap 'rm -f "$inside"' EXIT
    for attempt in 1 2 3; do
        rm -f "$inside"
        status=0
        xvfb-run -a -s "-screen 0 1280x1024x24" \
            dbus-run-session -- "$0" --inside "$probe" "$inside" || status=$?
        [ -e "$inside" ] && exit "$status"
        echo "the X server or the D-Bus session did not start (try $attempt)"
        sleep "$attempt"
    done
    echo "FAIL: no X server with a D-Bus session could be started"
    exit 1
fi
probe=$2
: >"$3"

home=$(mktemp -d "${TMPDIR:-/tmp}/lanyu-ime-XXXXXX")
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
daemon=""
# The daemon and its engine write their files as they end: the home folder goes once
# they have gone.
finish() {
    if [ -n "$daemon" ]; then
        parts="$daemon $(pgrep -P "$daemon" || true)"
        ibus exit >/dev/null 2>&1 || kill "$daemon" 2>/dev/null || true
        for i in $(seq 50); do
            running=""
            for part in $parts; do kill -0 "$part" 2>/dev/null && running=yes; done
            [ -z "$running" ] && break
            sleep 0.2
        done
    fi
    rm -rf "$home"
}
trap finish EXIT

# The daemon, and the engine chosen for every window. A daemon that is not answering
# after 20 s is started once more.
started=""
for attempt in 1 2; do
    ibus-daemon --replace --panel=disable --emoji-extension=disable \
        >"$home/ibus-daemon.log" 2>&1 &
    daemon=$!
    for i in $(seq 40); do
        if ibus list-engine >/dev/null 2>&1; then started=yes; break; fi
        kill -0 "$daemon" 2>/dev/null || break
        sleep 0.5
    done
    [ -n "$started" ] && break
    echo "ibus-daemon is not answering after 20 s (try $attempt)"
    kill "$daemon" 2>/dev/null || true
done
if [ -z "$started" ]; then
    echo "FAIL: ibus-daemon did not start; its log:"
    cat "$home/ibus-daemon.log"
    exit 1
fi
engine=""
for i in $(seq 40); do
    ibus engine libpinyin >/dev/null 2>&1 || true
    engine=$(ibus engine 2>/dev/null || true)
    [ "$engine" = libpinyin ] && break
    sleep 0.5
done
if [ "$engine" != libpinyin ]; then
    echo "FAIL: ibus did not take the libpinyin engine (it has '$engine')"
    exit 1
fi
echo "ibus $(ibus version 2>/dev/null | sed 's/^IBus //') is running with the libpinyin engine"

export QT_IM_MODULE=ibus QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
status=0
timeout 200 "$probe" || status=$?
[ "$status" -eq 124 ] && echo "FAIL: the probe was stopped after 200 s"
exit "$status"
