#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Runs window tests on a real X server whose Xft.dpi is DPI, as a desktop
# set to a larger font DPI has it:
#   font_dpi_test.sh DPI path/to/quarnel_window_tests [gtest arguments...]
# The caller chooses QT_ENABLE_HIGHDPI_SCALING. Needs xvfb and
# x11-xserver-utils (xrdb).
set -euo pipefail
dpi=$1
binary=$2
shift 2
work=$(mktemp -d)
# For a build with LeakSanitizer: what libraries keep is theirs.
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/../wm/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb "$work" -screen 0 1280x1024x24
export DISPLAY=$display
echo "Xft.dpi: $dpi" | xrdb -merge
xrdb -query | grep -q "^Xft.dpi:[[:space:]]*$dpi\$" || { echo "Xft.dpi was not set"; exit 1; }
QT_QPA_PLATFORM=xcb QUARNEL_TEST_FONT_DPI=$dpi XDG_RUNTIME_DIR=$work "$binary" "$@"
