#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# What a task switcher or dock reads from the window on a real X server: an
# icon in every size it may ask for, and the desktop entry it belongs to.
#   x11_identity_test.sh path/to/quarnel
# Needs xvfb, x11-utils (xprop) and xdotool.
set -euo pipefail
binary=$(realpath "$1")
work=$(mktemp -d)
cleanup() {
    kill "${quarnel:-}" 2>/dev/null || true
    kill "${xvfb:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb "$work" -screen 0 1024x768x24
export DISPLAY=$display XDG_RUNTIME_DIR=$work
(cd "$work" && QT_QPA_PLATFORM=xcb exec "$binary") >"$work/quarnel.log" 2>&1 &
quarnel=$!
window=
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Quarnel$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || { echo "FAIL: the window did not show"; cat "$work/quarnel.log"; exit 1; }

failures=0
icon_sizes() {
    xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9x \n' |
        awk '{ print $1 "x" $3 }' | sort -n | uniq | tr '\n' ' '
}
# The icon comes once the window is up.
for _ in $(seq 100); do [ -n "$(icon_sizes)" ] && break; sleep 0.05; done
sizes=$(icon_sizes)
for size in 16 24 32 48 64 128 256; do
    case " $sizes" in
        *" ${size}x$size "*) echo "ok: icon ${size}x$size" ;;
        *) echo "FAIL: no ${size}x$size icon among: $sizes"; failures=$((failures + 1)) ;;
    esac
done
desktop=$(xprop -id "$window" _KDE_NET_WM_DESKTOP_FILE)
if [ "$desktop" = '_KDE_NET_WM_DESKTOP_FILE(UTF8_STRING) = "org.quarnel.Quarnel"' ]; then
    echo "ok: $desktop"
else
    echo "FAIL: desktop file name: $desktop"; failures=$((failures + 1))
fi
exit $((failures > 0))
