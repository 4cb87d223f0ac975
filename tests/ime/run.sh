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
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" --inside "$probe"
fi
probe=$2

home=$(mktemp -d "${TMPDIR:-/tmp}/lanyu-ime-XXXXXX")
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
finish() {
    ibus exit >/dev/null 2>&1 || true
    rm -rf "$home"
}
trap finish EXIT

# The daemon, and the engine chosen for every window. A daemon that is not answering
# after 20 s is started once more.
started=""
for attempt in 1 2; do
    ibus-daemon --daemonize --replace --panel=disable --emoji-extension=disable \
        >"$home/ibus-daemon.log" 2>&1 || true
    for i in $(seq 40); do
        if ibus list-engine >/dev/null 2>&1; then started=yes; break; fi
        sleep 0.5
    done
    [ -n "$started" ] && break
    echo "ibus-daemon is not answering after 20 s (try $attempt)"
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
