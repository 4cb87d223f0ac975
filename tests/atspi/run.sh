#!/bin/sh
# Runs the AT-SPI test of the game window: a private X server and a private D-Bus
# session, so nothing of the machine's own desktop is touched.
# Usage: run.sh PATH-TO-lanyu
set -eu
here="$(dirname "$0")"
# The system Python, which has the bindings of the system's accessibility libraries.
python=/usr/bin/python3
for tool in xvfb-run dbus-run-session xdotool "$python"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (tools/install-packages.sh installs it)"; exit 1; }
done
"$python" -c "import pyatspi" 2>/dev/null || { echo "FAIL: python3-pyatspi is missing"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi2-core is missing"; exit 1; }
export NO_AT_BRIDGE=0
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$python" -u "$here/screen_reader_test.py" "$1"
