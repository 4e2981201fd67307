#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Runs a program as a native Wayland client of weston's headless compositor:
#   weston_run.sh program [arguments...]
# Needs weston and qt6-wayland.
set -euo pipefail
work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
    kill "${weston:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=quarnel-test
export LSAN_OPTIONS=fast_unwind_on_malloc=0:suppressions=$(cd "$(dirname "$0")" && pwd)/wayland_lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
unset DISPLAY
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
. "$(dirname "$0")/../support/until_true.sh"
until_true 10 test -S "$work/$WAYLAND_DISPLAY" || { echo "weston did not start"; tail "$work/weston.log"; exit 1; }
status=0
QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
