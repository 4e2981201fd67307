#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Paste on a real X server against clipboard owners of the test's own: a
# kind one (whole, and in pieces) is pasted; one that never answers, stops
# half-way, lists a million targets that are no atoms or offers 10^8
# characters holds the window up for a second at most, SIGTERM still ends
# it at once with status 0, and the big text is never fetched; after the
# second the paste is whole again, and a late answer is not taken.
#   clipboard_owner_test.sh path/to/quarnel path/to/clipboard_owner
# Needs xvfb, xdotool and xclip.
set -u
binary=$(realpath "$1")
owner=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/xvfb.sh"
# Absolute, since the script changes into it: a relative TMPDIR makes mktemp's answer relative.
work=$(mktemp -d) && work=$(realpath "$work") || exit 1
cleanup() {
    kill "${app:-}" "${owner_pid:-}" "${xvfb:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" -screen 0 640x480x24
export DISPLAY=$display XDG_RUNTIME_DIR=$work LANGUAGE=en
unset WAYLAND_DISPLAY
# For a build with LeakSanitizer: what libraries keep is theirs.
export LSAN_OPTIONS=suppressions=$here/../wm/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
cd "$work"

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
now() { echo $(($(date +%s%N) / 1000000)); }

# own MODE [VALUE]: the owner, holding the clipboard.
own() {
    "$owner" "$@" >owner.log 2>&1 &
    owner_pid=$!
    for _ in $(seq 200); do grep -q owning owner.log && return; sleep 0.05; done
    fail "the owner ($*) did not take the clipboard"
}
# Quarnel with its window up and focused; sets app and win.
open() {
    QT_QPA_PLATFORM=xcb "$binary" >out 2>err &
    app=$!
    win=
    for _ in $(seq 200); do
        win=$(xdotool search --onlyvisible --pid "$app" --name '^Quarnel$' 2>/dev/null | head -n1) && [ -n "$win" ] && break
        sleep 0.05
    done
    [ -n "$win" ] || { fail "the window did not show: $(cat err)"; exit 1; }
    xdotool windowfocus --sync "$win"
}
# Ends Quarnel by SIGTERM; sets ended_in (milliseconds) and status.
terminate() {
    local from
    from=$(now)
    kill -TERM "$app"
    for _ in $(seq 400); do kill -0 "$app" 2>/dev/null || break; sleep 0.025; done
    ended_in=$(($(now) - from))
    kill -0 "$app" 2>/dev/null && kill -9 "$app"
    wait "$app"
    status=$?
}
disown_clipboard() {
    kill "$owner_pid" 2>/dev/null
    wait "$owner_pid" 2>/dev/null
}
# The display's text, copied by Ctrl+C and read back.
display_text() {
    xdotool key --clearmodifiers ctrl+c
    sleep 0.3
    timeout 2 xclip -o -selection clipboard 2>/dev/null
}

# Kind owners: the text comes, whole or in pieces.
for row in "text 12.5" "pieces 4096"; do
    read -r mode value <<<"$row"
    own "$mode" "$value"
    open
    xdotool key --clearmodifiers ctrl+v
    sleep 0.5
    disown_clipboard
    shown=$(display_text)
    [ "$shown" = "$value" ] || fail "$mode owner: pasted '$shown', not '$value'"
    terminate
    [ "$status" = 0 ] || fail "$mode owner: status $status"
done

# Owners that hold the paste up: SIGTERM right after Ctrl+V ends Quarnel at
# once (Qt's own paste waited ten seconds), and a second later the window
# takes keys again with nothing pasted.
for mode in silent stalls atoms huge; do
    own "$mode"
    open
    xdotool key --clearmodifiers ctrl+v
    sleep 0.2
    terminate
    [ "$status" = 0 ] || fail "$mode owner: status $status"
    [ "$ended_in" -lt 1500 ] || fail "$mode owner: SIGTERM took $ended_in ms"
    open
    xdotool key --clearmodifiers ctrl+v
    sleep 1.2
    xdotool key --clearmodifiers 7
    disown_clipboard
    shown=$(display_text)
    [ "$shown" = 7 ] || fail "$mode owner: the display shows '$shown' a second after the paste, not 7"
    terminate
    warnings=$(grep -c 'bad atom' err)
    [ "$warnings" -le 1 ] || fail "$mode owner: $warnings warnings about atoms"
    [ "$mode" != huge ] || ! grep -q piece owner.log || fail "huge owner: pieces of the text were fetched"
done

# The bound is one second: a Ctrl+V once it has passed after a silent
# owner pastes from the owner there is then, and an answer that comes after
# it (1.5 s late) changes nothing typed since.
own silent
open
xdotool key --clearmodifiers ctrl+v
sleep 1.2
disown_clipboard
own text 12.5
xdotool key --clearmodifiers ctrl+v
sleep 0.5
disown_clipboard
shown=$(display_text)
[ "$shown" = 12.5 ] || fail "a paste a second after a silent owner's: pasted '$shown', not 12.5"
terminate
own late 12.5
open
xdotool key --clearmodifiers ctrl+v
sleep 1.2
xdotool key --clearmodifiers 7
sleep 2
disown_clipboard
shown=$(display_text)
[ "$shown" = 7 ] || fail "an answer after the bound: the display shows '$shown', not 7"
terminate

[ "$failures" -eq 0 ] || { echo "$failures clipboard checks failed"; exit 1; }
echo "clipboard checks passed"
