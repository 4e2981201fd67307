#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Quarnel's window is active before the accessibility bus answers it; the
# screen reader must still learn of it (late_bus_check.py plays the late
# bus). Needs xvfb, dbus, at-spi2-core, python3-pyatspi, xdotool:
#   late_bus_test.sh path/to/quarnel
set -euo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    kill "${xvfb:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" -screen 0 1024x768x24
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export DISPLAY=$display HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
dbus-run-session -- /usr/bin/python3 -B "$here/late_bus_check.py" "$binary" "$work"
