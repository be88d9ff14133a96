#!/usr/bin/env bash
# Installs the Debian package made from this build folder, starts the installed
# window program under Xvfb on a fresh user's home, pastes a season's match
# list through the clipboard, closes the program, and finds the season file and
# the settings in the user's data folder. The package is removed at the end.
#
# usage: test-install.sh BUILD_DIR CPACK TABLE.txt
# Installing a package needs root (CI runs as root): run by another user it
# exits 77, which ctest reports as skipped. Anything else missing fails.
# With SHOTS=DIR set, screenshots of the paste panel and the pasted season are
# kept there (needs xwd from x11-apps and netpbm).
set -euo pipefail

PACKAGE=tabelix2026
APP_ID=org.example.Tabelix2026

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The window program is driven through the X server as a user would drive it.

visibleWindows() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}

# Prints the id of a visible window of the process whose title matches, if any.
findWindow() {
    local pid="$1" pattern="$2" window name
    for window in $(visibleWindows "$pid"); do
        name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
        if [[ "$name" =~ $pattern ]]; then
            echo "$window"
            return 0
        fi
    done
}

screenshot() {
    [[ -n "${SHOTS:-}" ]] || return 0
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SHOTS/$1"
}

# Prints the id of a visible window of the process whose title matches.
waitForWindow() {
    local pid="$1" pattern="$2" window
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for a window \"$pattern\""
        window="$(findWindow "$pid" "$pattern")"
        if [[ -n "$window" ]]; then
            echo "$window"
            return 0
        fi
        sleep 0.1
    done
    fail "no window \"$pattern\" within 30 s; visible: $(for w in $(visibleWindows "$pid"); do xdotool getwindowname "$w"; done)"
}

waitUntilGone() {
    local window="$1"
    for _ in $(seq 1 100); do
        xdotool getwindowname "$window" >/dev/null 2>&1 || return 0
        [[ "$(xwininfo -id "$window" 2>/dev/null | sed -n 's/.*Map State: //p')" == IsViewable ]] || return 0
        sleep 0.1
    done
    fail "window $window is still open"
}

# Confirms a message box with Return; without a window manager the box gets
# the keyboard focus from xdotool.
confirmBox() {
    local window="$1"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers Return
    waitUntilGone "$window"
}

session() {
    local program="$1" table="$2" data="$3"
    xclip -selection clipboard -in < "$table"

    "$program" &
    local pid=$!
    # A failed step leaves no program behind.
    PROGRAM_PID=$pid
    trap 'kill "$PROGRAM_PID" 2>/dev/null || true' EXIT

    # A first start: no settings file ("OPEN不可" with its path as the title),
    # then no results file; both are confirmed before the window shows.
    confirmBox "$(waitForWindow "$pid" "^${data}Tabelix2026\\.ini\$")"
    confirmBox "$(waitForWindow "$pid" "^Tabelix2026\$")"
    local main
    main="$(waitForWindow "$pid" "^Tabelix2026 ")"
    sleep 0.5

    # Ctrl+V anywhere in the window pastes the clipboard's table.
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers ctrl+v
    for _ in $(seq 1 200); do
        [[ -s "${data}2019VK.VKG" ]] && break
        sleep 0.1
    done
    screenshot pasted.png
    [[ -s "${data}2019VK.VKG" ]] || fail "no season file ${data}2019VK.VKG after the paste"

    # Closing writes the settings.
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers ctrl+q
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after Ctrl+Q"
    wait "$pid" || fail "the program ended with status $?"
}

if [[ "${1:-}" == --session ]]; then
    session "$2" "$3" "$4"
    exit 0
fi

BUILD="$1"
CPACK="$2"
TABLE="$3"

if [[ "$(id -u)" -ne 0 ]]; then
    echo "skipped: installing the package needs root (CI runs this test as root)"
    exit 77
fi
for tool in apt-get:apt dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file xvfb-run:xvfb xclip:xclip \
            xdotool:xdotool xwininfo:x11-utils; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool##*:})"
done
[[ -x "$CPACK" ]] || fail "cpack is missing: $CPACK"
[[ -s "$TABLE" ]] || fail "the table to paste is missing: $TABLE"
[[ -f "$BUILD/CPackConfig.cmake" ]] || fail "no CPackConfig.cmake in $BUILD"

WORK="$(mktemp -d)"
installed=no
cleanup() {
    if [[ "$installed" == yes ]]; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$PACKAGE" >/dev/null || echo "could not remove $PACKAGE" >&2
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

echo "== cpack -G DEB"
(cd "$BUILD" && "$CPACK" -G DEB --config CPackConfig.cmake -B "$WORK/package") > "$WORK/cpack.log" 2>&1 \
    || { cat "$WORK/cpack.log"; fail "cpack failed"; }
DEB="$(find "$WORK/package" -maxdepth 1 -name "${PACKAGE}_*.deb" | head -n 1)"
[[ -n "$DEB" ]] || fail "cpack made no ${PACKAGE}_*.deb"
echo "$(basename "$DEB")"

echo "== what the package holds"
CONTENTS="$(dpkg-deb --contents "$DEB" | awk '{print $NF}')"
for path in ./usr/bin/tabelix2026 ./usr/bin/tabelix ./usr/libexec/tabelix/tabelix-pictures \
            ./usr/share/applications/$APP_ID.desktop ./usr/share/metainfo/$APP_ID.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/tabelix2026.svg \
            ./usr/share/man/man1/tabelix.1.gz ./usr/share/man/man1/tabelix2026.1.gz; do
    grep -qxF "$path" <<< "$CONTENTS" || fail "the package lacks $path"
done
DEPENDS="$(dpkg-deb --field "$DEB" Depends)"
echo "Depends: $DEPENDS"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libicu72 libstdc++6 libc6; do
    grep -q "\\b$library\\b" <<< "$DEPENDS" || fail "Depends does not name $library"
done

echo "== apt-get install"
if dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null | grep -q "install ok installed"; then
    echo "note: $PACKAGE was installed before this test; it is replaced and removed at the end"
fi
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$DEB" > "$WORK/apt.log" 2>&1 \
    || { cat "$WORK/apt.log"; fail "apt-get install failed"; }
for program in /usr/bin/tabelix2026 /usr/bin/tabelix; do
    [[ -x "$program" ]] || fail "$program is not installed"
done
desktop-file-validate /usr/share/applications/$APP_ID.desktop || fail "the installed desktop entry does not validate"
appstreamcli validate --no-net /usr/share/metainfo/$APP_ID.metainfo.xml > "$WORK/appstream.log" 2>&1 \
    || { cat "$WORK/appstream.log"; fail "the installed metadata does not validate"; }
status=0
/usr/bin/tabelix > /dev/null 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "tabelix without arguments ended with $status, not 2 (usage)"

echo "== the installed program on a fresh home"
FRESH_HOME="$(mktemp -d)"
chmod 700 "$FRESH_HOME"
DATA="$FRESH_HOME/.local/share/Tabelix2026/"
cd "$FRESH_HOME"
# A fresh user's environment: no data folder named, the real X display.
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u QT_QPA_PLATFORM HOME="$FRESH_HOME" \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$0" --session /usr/bin/tabelix2026 "$TABLE" "$DATA" || { cd /; rm -rf "$FRESH_HOME"; fail "the session with the installed program failed"; }

echo "== the files in $DATA"
ls -la "$DATA"
check() {
    "$@" || { cd /; rm -rf "$FRESH_HOME"; fail "$*"; }
}
check test -s "$DATA/2019VK.VKG"
check test -f "$DATA/TabelixWORK.VKG"
check grep -qa "^FILE=2019VK.VKG" "$DATA/Tabelix2026.ini"
# The season file is the pasted table: its standings have the 2019 champion on top.
FIRST="$(/usr/bin/tabelix standings "$DATA/2019VK.VKG" | head -n 1)"
echo "tabelix standings: $FIRST"
check grep -q $'^1\t横浜FM\t34\t70\t' <<< "$FIRST"
# Pictures are drawn by the installed helper the tool starts.
check /usr/bin/tabelix view 10 "$DATA/2019VK.VKG" --format svg --out "$FRESH_HOME/view10.svg"
check grep -q "<svg" "$FRESH_HOME/view10.svg"
# Nothing beside the executable.
check test ! -e /usr/bin/Tabelix2026.ini
check test ! -e /usr/bin/TabelixWORK.VKG
cd /
rm -rf "$FRESH_HOME"
echo "PASS"
