#!/bin/sh
# Installs the Debian packages the game needs to build, play and test, skipping those
# already present. Runs apt-get as root, or through sudo.
set -eu

packages="g++ cmake ninja-build pkg-config git
qt6-base-dev libsdl2-mixer-dev libinih-dev nlohmann-json3-dev fonts-noto-cjk
libgtest-dev libbenchmark-dev xauth xvfb python3 dpkg-dev
qt6-translations-l10n dbus at-spi2-core python3-pyatspi xdotool
ibus ibus-libpinyin
libncurses-dev libunistring-dev tmux"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and this is not root:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -qq
# shellcheck disable=SC2086
$as_root apt-get install -y -qq --no-install-recommends $missing
