#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Quarnel as a native Wayland client of weston's headless compositor, where
# a window cannot learn its place: a start and a close leave the position
# file as they found it, and create none where there was none. The window
# names its desktop entry as its app id. It ends at SIGTERM also when Qt's
# Wayland event thread wakes late.
#   wayland_test.sh path/to/quarnel path/to/late_wake.so
# Needs weston and qt6-wayland.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# weston_run.sh starts the compositor and runs this script again inside it.
[ -n "${QUARNEL_IN_WESTON:-}" ] || exec env QUARNEL_IN_WESTON=1 bash "$here/weston_run.sh" bash "$0" "$@"
binary=$(realpath "$1")
late_wake=$(realpath "$2")
work=$(mktemp -d)
cleanup() {
    kill "${quarnel:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
. "$here/../support/until_true.sh"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# run DIR [VARIABLE=VALUE...]: Quarnel started in DIR, with the variables
# given, until its window shows (its surface has a buffer), then ended by
# SIGTERM, which closes it as Off does.
run() {
    local dir=$1
    shift
    # Emptied before the start: the wait below must not find the last run's window.
    : >"$work/client.log"
    (cd "$dir" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec env "$@" "$binary") 2>>"$work/client.log" &
    quarnel=$!
    # A busy weston has answered the first commit twelve seconds later.
    until_true 60 grep -q 'wl_surface@[0-9]*\.attach' "$work/client.log" ||
        { fail "the window did not show"; tail "$work/client.log"; return 1; }
    kill -TERM "$quarnel"
    # The time bounds only a failure: a program that hangs as it ends.
    if ! until_true 30 ended "$quarnel"; then
        fail "still running 30 s after SIGTERM"
        kill -KILL "$quarnel"
        wait "$quarnel" 2>/dev/null || true
        quarnel=
        return 1
    fi
    local status=0
    wait "$quarnel" || status=$?
    quarnel=
    [ "$status" -eq 0 ] || { fail "ended with status $status"; grep -v '^\[' "$work/client.log" | tail -5; }
}
# ended PID: the child has ended (bash reaps its children as they end).
ended() { ! kill -0 "$1"; }

# A file saved under X11: top 360, left 1035 twips, and bytes of its own after.
mkdir "$work/saved"
printf '\x68\x01\x00\x00\x0b\x04\x00\x00tail' >"$work/saved/Quarnel1.Ini"
cp "$work/saved/Quarnel1.Ini" "$work/before"
run "$work/saved"
if cmp -s "$work/before" "$work/saved/Quarnel1.Ini"; then echo "ok: the saved file keeps its bytes"; else
    fail "the file changed: $(od -An -tx1 "$work/saved/Quarnel1.Ini")"; fi
if grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.quarnel.Quarnel")' "$work/client.log"; then
    echo "ok: app id org.quarnel.Quarnel"
else
    fail "app id: $(grep -o 'set_app_id([^)]*)' "$work/client.log" || echo none)"
fi

mkdir "$work/none"
run "$work/none"
if [ -e "$work/none/Quarnel1.Ini" ]; then fail "a position file was created"; else echo "ok: no file is created"; fi
# Qt's event thread, woken late after the main thread prepared a read for
# it, used to leave that read open as it quit, and the teardown then waited
# for it forever. The asan runtime is not first among the preloaded.
before=$failures
preload="$late_wake${LD_PRELOAD:+ $LD_PRELOAD}"
asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
late=0
for start in 1 2 3; do
    run "$work/none" LD_PRELOAD="$preload" ASAN_OPTIONS="$asan"
    late=$((late + $(grep -c '^late_wake: the event thread wakes late' "$work/client.log" || true)))
done
# One start can end before its event thread ever waits, so the late wakes
# are counted over all three.
[ "$late" -gt 0 ] || fail "the event thread never woke late: the preload missed Qt's Wayland thread"
[ "$failures" -gt "$before" ] || echo "ok: three starts with a late event thread ended ($late late wakes)"
exit $((failures > 0))
