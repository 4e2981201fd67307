#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Starts Quarnel under Xvfb with the accessibility bus and reads it from
# outside the process (atspi_check.py). Needs xvfb, dbus, at-spi2-core and
# python3-pyatspi:  atspi_test.sh path/to/quarnel
set -euo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    kill "${app:-}" "${bus:-}" "${xvfb:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" -screen 0 1024x768x24
export DISPLAY=$display XDG_RUNTIME_DIR=$work

# One session bus for the bus launcher, Quarnel and the reader.
exec_in_session() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    # Quarnel looks for the accessibility bus once, as it starts.
    local tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || { echo "the accessibility bus does not start"; return 1; }
        sleep 0.05
    done
    (cd "$work" && LANGUAGE=en QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$binary") &
    app=$!
    /usr/bin/python3 -B "$here/atspi_check.py"
}
export -f exec_in_session
export binary here work
# Quarnel saves its place when it ends: wait for it before the folder goes.
dbus-run-session -- bash -c 'exec_in_session; status=$?; kill %1 %2 2>/dev/null; wait; exit $status'
