#!/bin/sh
# The game as a player gets it. Builds the Debian package from a built build folder,
# validates it, installs it with apt-get, plays the installed programs (every recorded
# script, a player who saves from a folder where they cannot write, a broken
# installation without its sounds, the screen-reader check against the installed
# window), and purges it, checking that nothing of it is left. Each failure names the
# missing file, dependency or step.
#
# Installs and removes the package: runs as root on a Debian 12 machine, as CI does.
# Usage: tests/package/run.sh BUILD-FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "run.sh installs a package: run it as root" >&2; exit 1; }
export DEBIAN_FRONTEND=noninteractive

work=$(mktemp -d /tmp/lanyu-package.XXXXXX)
chmod 755 "$work"
passed=0
failed=0
started=$(date +%s)
step_started=$started
step() {
    now=$(date +%s)
    echo "== $1 (at $((now - started)) s)"
    step_started=$now
}
done_step() {
    echo "   took $(($(date +%s) - step_started)) s"
}
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}
pass() {
    passed=$((passed + 1))
}
check() { # description command...: passes when the command succeeds
    what=$1
    shift
    if "$@"; then pass; else fail "$what"; fi
}
finish() {
    echo "== package checks: $passed passed, $failed failed in $(($(date +%s) - started)) s"
    [ "$failed" -eq 0 ]
}
# The names the project gives the package's parts, read where they are set.
app_id=$(sed -n 's/^set(LANYU_APP_ID \([^)]*\))$/\1/p' "$source/CMakeLists.txt")
programs=$(sed -n 's/^set(LANYU_PLAYER_PROGRAMS \([^)]*\))$/\1/p' "$source/CMakeLists.txt")
[ -n "$app_id" ] && [ -n "$programs" ] || { echo "cannot read the application id or the programs" >&2; exit 1; }

step "tools to build and judge a package"
tools="dpkg-dev lintian desktop-file-utils appstream man-db fontconfig xvfb xauth xdotool dbus at-spi2-core
python3-pyatspi"
missing=""
for tool in $tools; do
    dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $tool"
done
if [ -n "$missing" ]; then
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >"$work/tools.log" ||
        { cat "$work/tools.log"; exit 1; }
fi
done_step

step "cpack -G DEB"
rm -f "$build"/lanyu_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$build"/lanyu_*.deb)
echo "   $(basename "$deb"): $(du -h "$deb" | cut -f1)"
dpkg-deb -c "$deb" | awk '{print $6 ($7 == "->" ? " -> " $8 : "")}' | sed 's|^\./|/|' >"$work/contents"
sed 's/ -> .*//' "$work/contents" | grep -v '/$' >"$work/files"
# Where the programs are installed (games/ under the prefix).
bindir=$(sed -n 's|/lanyu$||p' "$work/files" | head -1)
[ -n "$bindir" ] || { echo "FAIL: the package holds no program lanyu"; exit 1; }
echo "   $(wc -l <"$work/files") files, the programs in $bindir"
echo "   Depends: $(dpkg-deb -f "$deb" Depends)"
echo "   Recommends: $(dpkg-deb -f "$deb" Recommends)"
done_step

step "what the package holds"
expected="/usr/share/lanyu/readme.txt /usr/share/lanyu/instruction.txt
/usr/share/lanyu/icons/lanyu.svg
/usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml
/usr/share/icons/hicolor/scalable/apps/$app_id.svg
/usr/share/doc/lanyu/copyright /usr/share/doc/lanyu/changelog.gz
/usr/share/doc/lanyu/readme.txt /usr/share/doc/lanyu/instruction.txt"
for size in $(ls "$source/data/icons/hicolor"); do
    expected="$expected /usr/share/icons/hicolor/$size/apps/$app_id.png"
done
for folder in sounds music; do
    for file in $(ls "$source/data/$folder"); do
        expected="$expected /usr/share/lanyu/$folder/$file"
    done
done
for program in $programs; do
    expected="$expected $bindir/$program /usr/share/man/man6/$program.6.gz"
done
for file in $expected; do
    grep -qx "$file" "$work/files" || fail "the package lacks $file"
done
pass
for program in $(grep -E '^/usr/(s?bin|games)/' "$work/files"); do
    case " $programs " in
    *" ${program##*/} "*) ;;
    *) fail "the package holds $program, which is not a player's program" ;;
    esac
done
for field in "Section: games" "Priority: optional"; do
    dpkg-deb -f "$deb" "${field%%:*}" | grep -qx "${field#*: }" || fail "the package's ${field%%:*} is not ${field#*: }"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libsdl2-mixer-2.0-0 libinih1 libstdc++6 \
    qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk; do
    printf '%s' "$depends" | grep -q "\\b$package\\b" || fail "the package does not depend on $package"
done
for package in orca at-spi2-core; do
    dpkg-deb -f "$deb" Recommends | grep -q "\\b$package\\b" || fail "the package does not recommend $package"
done
pass
done_step

step "desktop-file-validate, appstreamcli validate --no-net, lintian"
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop" >"$work/desktop.log" 2>&1 &&
    [ ! -s "$work/desktop.log" ] && pass || { cat "$work/desktop.log"; fail "desktop-file-validate"; }
if appstreamcli validate --no-net --explain "$work/root/usr/share/metainfo/$app_id.metainfo.xml" \
    >"$work/appstream.log" 2>&1; then pass; else fail "appstreamcli validate"; fi
sed 's/^/   /' "$work/appstream.log"
if lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1; then pass; else fail "lintian found errors"; fi
sed 's/^/   /' "$work/lintian.log"
done_step

step "apt-get install ./$(basename "$deb")"
apt-get install -y -qq --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt-get install"; finish; exit 1; }
for file in $(cat "$work/files"); do
    [ -e "$file" ] || [ -L "$file" ] || fail "installed, yet $file is not there"
done
pass
done_step

step "ldd, and what Qt loads without linking"
for program in $programs; do
    ldd "$bindir/$program" >"$work/ldd.log" 2>&1 || fail "ldd $bindir/$program"
    if grep "not found" "$work/ldd.log"; then fail "$bindir/$program lacks the libraries above"; fi
done
pass
check "the window system's plug-in (qt6-qpa-plugins)" sh -c 'ls /usr/lib/*/qt6/plugins/platforms/libqxcb.so >/dev/null'
check "the Chinese of Qt's dialogs (qt6-translations-l10n)" test -f /usr/share/qt6/translations/qtbase_zh_CN.qm
check "the game's font (fonts-noto-cjk)" sh -c 'fc-list ":family=Noto Sans CJK SC" | grep -q .'
done_step

step "lanyu and lanyu-tty: --version, --help, --nonsense (no display)"
nodisplay="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
out=$($nodisplay "$bindir/lanyu" --version) || fail "lanyu --version exits $?"
echo "   lanyu --version: $out"
printf '%s' "$out" | grep -q "^岚域 [0-9]" || fail "lanyu --version says '$out'"
$nodisplay "$bindir/lanyu" --help | grep -q "^用法：lanyu" || fail "lanyu --help shows no usage"
code=0
$nodisplay "$bindir/lanyu" --nonsense 2>"$work/nonsense.log" || code=$?
[ "$code" -eq 2 ] || fail "lanyu --nonsense exits $code, not 2"
grep -q "不认识的选项“--nonsense”" "$work/nonsense.log" || fail "lanyu --nonsense: $(cat "$work/nonsense.log")"
grep -q "^用法：lanyu" "$work/nonsense.log" || fail "lanyu --nonsense shows no usage"
man -l "/usr/share/man/man6/lanyu.6.gz" 2>&1 | grep -q "存档" || fail "man 6 lanyu does not read"
if [ -x "$bindir/lanyu-tty" ]; then
    out=$($nodisplay "$bindir/lanyu-tty" --help 2>/dev/null) || fail "lanyu-tty --help exits $?"
    printf '%s' "$out" | grep -q "^用法：lanyu-tty" || fail "lanyu-tty --help shows no usage"
    out=$($nodisplay "$bindir/lanyu-tty" --version 2>/dev/null) || fail "lanyu-tty --version exits $?"
    printf '%s' "$out" | grep -q "^岚域 [0-9]" || fail "lanyu-tty --version says '$out'"
    code=0
    $nodisplay "$bindir/lanyu-tty" --nonsense 2>/dev/null || code=$?
    [ "$code" -eq 2 ] || fail "lanyu-tty --nonsense exits $code, not 2"
fi
pass
done_step

step "the installed lanyu-script plays every recorded script"
mkdir "$work/scripts"
for script in "$source"/tests/scripts/*.script; do
    name=$(basename "$script" .script)
    if ! (cd "$work/scripts" && "$bindir/lanyu-script" "$script" >"$name.out" 2>"$name.err"); then
        fail "lanyu-script $name.script: $(cat "$work/scripts/$name.err")"
    elif ! python3 -B "$here/compare_output.py" "${script%.script}.expected" "$work/scripts/$name.out"; then
        fail "lanyu-script $name.script does not give $name.expected"
    fi
done
printf 'answer file:%s\nmenu 继续以前的游戏(&C)\n' "$source/tests/saves/finished.gsav" |
    "$bindir/lanyu-script" >"$work/finished.out"
grep -q '"message":"游戏过关!' "$work/finished.out" || fail "the finished save, loaded, did not end the game"
echo "   $(ls "$source"/tests/scripts/*.script | wc -l) scripts and the finished save"
pass
done_step

step "a player who cannot write where the game starts saves in their own folder"
home="$work/player"
mkdir -p "$home" /tmp/.X11-unix
chmod 1777 /tmp/.X11-unix
cp "$here/player_saves.py" "$work/"
chown nobody:nogroup "$home"
save="$home/.local/share/lanyu/journey.gsav"
if runuser -u nobody -- env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 sh -c \
    "cd / && xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- \
     python3 -B '$work/player_saves.py' '$bindir/lanyu' '$save' '$home/lanyu.log'"; then
    pass
else
    fail "the player's game: $(cat "$home/lanyu.log" 2>/dev/null)"
fi
[ -f "$home/.config/lanyu/lanyu.conf" ] || fail "the settings are not in ~/.config/lanyu/lanyu.conf"
if grep -E "translations are not installed|platform plugin" "$home/lanyu.log"; then
    fail "the installed window missed a runtime piece (above)"
fi
(cd "$home" && find . -type f | sort | sed 's/^/   /')
if [ -f "$save" ]; then
    printf 'answer file:%s\nmenu 继续以前的游戏(&C)\n' "$save" |
        runuser -u nobody -- env -i HOME="$home" sh -c "cd / && '$bindir/lanyu-script'" >"$work/load.out"
    grep -q '"say":"街道' "$work/load.out" ||
        fail "the player's save does not load in the street: $(tail -3 "$work/load.out")"
fi
done_step

step "a broken installation without its sounds starts silent"
mkdir -p "$work/broken"
mv /usr/share/lanyu/sounds "$work/sounds"
code=0
env HOME="$work/broken" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    timeout 5 "$bindir/lanyu" >"$work/broken.log" 2>&1 || code=$?
mv "$work/sounds" /usr/share/lanyu/sounds
[ "$code" -eq 124 ] || fail "without its sounds the game ended with $code: $(cat "$work/broken.log")"
grep -q "找不到音效文件夹 /usr/share/lanyu/sounds" "$work/broken.log" ||
    fail "the missing sounds were not told: $(cat "$work/broken.log")"
sed 's/^/   /' "$work/broken.log"
pass
done_step

step "the screen-reader check against the installed window"
if "$source/tests/atspi/run.sh" "$bindir/lanyu" >"$work/atspi.log" 2>&1; then pass; else fail "the AT-SPI check"; fi
sed 's/^/   /' "$work/atspi.log"
done_step

step "apt-get purge lanyu"
apt-get purge -y -qq lanyu >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge"; }
for file in $(cat "$work/files") /usr/share/lanyu /usr/share/doc/lanyu; do
    if [ -e "$file" ] || [ -L "$file" ]; then fail "purged, yet $file is left"; fi
done
pass
done_step

rm -rf "$work"
finish
