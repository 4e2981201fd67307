#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Runs window tests on an Xvfb of its own, 2560 x 1600 as two RandR monitors
# side by side, with no window manager:
#   x11_desktop_test.sh path/to/quarnel_window_tests [gtest arguments...]
# Needs xvfb and x11-xserver-utils (xrandr).
set -euo pipefail
binary=$1
shift
work=$(mktemp -d)
# For a build with LeakSanitizer: what libraries keep is theirs.
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/../wm/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb "$work" -screen 0 2560x1600x24
export DISPLAY=$display
xrandr --setmonitor L 1280/338x1600/422+0+0 screen >/dev/null
xrandr --setmonitor R 1280/338x1600/422+1280+0 none >/dev/null
[ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || { echo "the two monitors did not take"; exit 1; }
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work "$binary" "$@"
