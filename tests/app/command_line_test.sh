#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# The program's command line end to end: --help and --version without any
# display, the status and message of a wrong option, and Qt's own options
# counting as a choice of display (on the offscreen platform and on an
# Xvfb named only by -display), and a dead DISPLAY beside a Wayland display
# (weston's headless one, where weston is there). Needs xvfb.
#   command_line_test.sh path/to/quarnel VERSION
set -u
binary=$(realpath "$1")
version=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/xvfb.sh"
. "$here/../support/until_true.sh"
# Absolute, since the script changes into it: a relative TMPDIR makes mktemp's answer relative.
work=$(mktemp -d) && work=$(realpath "$work") || exit 1
cleanup() {
    # A child signalled after its fork, before its exec, would run this too.
    [ "$BASHPID" = "$$" ] || return 0
    kill "${xvfb:-}" "${weston:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"  # a window that opens may write its position file here
# For a build with LeakSanitizer: what libraries keep is theirs.
export LSAN_OPTIONS=suppressions=$here/../wm/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
export LANGUAGE=en  # the rows below read the English texts
export QUARNEL_TEST_SHOWN=1

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# Runs the program with no window system in the environment; sets status,
# out and err. A program that shows its window (on $shown_on where that is
# set, else it says so on standard error) is ended by SIGTERM: status
# "window" when it then saves its place and ends cleanly.
run() {
    rm -f out err  # read while the program starts: nothing of the row before
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >out 2>err &
    ended_or_window $!
}
# ended_or_window PID: waits up to a minute (a loaded sanitizer build starts
# slowly) for the program to end or to show its window; sets status, out and
# err, and geometry (the window's size on $shown_on) where it showed there.
ended_or_window() {
    local pid=$1
    rm -f Quarnel1.Ini
    until_true 60 ended_or_shown "$pid" || kill -9 "$pid"
    geometry=
    if window_up "$pid"; then
        if [ -n "${shown_on:-}" ]; then
            geometry=$(DISPLAY=$shown_on xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 |
                xargs -r env DISPLAY="$shown_on" xdotool getwindowgeometry 2>/dev/null | sed -n 's/^ *Geometry: //p')
        fi
        kill -TERM "$pid"
        wait "$pid"
        status=$?
        [ "$status" = 0 ] && [ -s Quarnel1.Ini ] && status=window
    else
        wait "$pid"
        status=$?
    fi
    out=$(cat out)
    err=$(cat err)
}
# The shell collects an ended child at once: its id goes, its status stays for wait.
ended_or_shown() { ! kill -0 "$1" 2>/dev/null || window_up "$1"; }
# Known from the window itself: mapped on the X server, or shown offscreen.
# Until then a SIGTERM ends the start with status 0 and nothing saved.
window_up() {
    if [ -n "${shown_on:-}" ]; then
        [ -n "$(DISPLAY=$shown_on xdotool search --onlyvisible --pid "$1" 2>/dev/null)" ]
    else
        grep -qx 'quarnel: shown' err
    fi
}

# Each row: name | expected status | arguments | a text standard output or
# standard error must hold ("out:..." / "err:...").
while IFS='|' read -r name expected arguments wanted; do
    [ -n "$name" ] || continue
    read -r -a words <<<"$arguments"
    run "$binary" "${words[@]}"
    [ "$status" = "$expected" ] || fail "$name: status $status, expected $expected; stderr: $err"
    [ "$status" = window ] || [ "$status" -lt 128 ] || fail "$name: ended by a signal (status $status)"
    case $wanted in
        out:*) [[ $out == *"${wanted#out:}"* ]] || fail "$name: standard output lacks '${wanted#out:}': $out" ;;
        err:*) [[ $err == *"${wanted#err:}"* ]] || fail "$name: standard error lacks '${wanted#err:}': $err" ;;
    esac
done <<EOF
help|0|--help|out:--version
short help|0|-h|out:--platform <name>
help lists -display|0|--help|out:--display <display>
help with Qt's own options|0|--help-all|out:--platform <name>
version|0|--version|out:quarnel $version
short version|0|-v|out:quarnel $version
unknown option|2|--no-such-option|err:quarnel: unknown option 'no-such-option'
unknown one-dash option|2|-frobnicate|err:quarnel: unknown option 'frobnicate'
wrong option points to help|2|--no-such-option|err:Try 'quarnel --help'
an argument|2|stray|err:quarnel: unexpected argument 'stray'
an argument after --|2|-platform offscreen -- stray|err:quarnel: unexpected argument 'stray'
an option after -- is an argument|2|-- -platform=offscreen|err:quarnel: unexpected argument '-platform=offscreen'
platform without its name|2|-platform|err:quarnel: missing value after '-platform'
display without its name|2|-platform offscreen --display|err:quarnel: missing value after '--display'
no display named anywhere|1||err:needs a graphical session
-platform is a choice of display|window|-platform offscreen|
--platform too|window|--platform offscreen|
other Qt options pass through|window|-platform offscreen -style Fusion -reverse -qwindowtitle Q|
platform with an empty name|2|-platform=|err:quarnel: empty value for '-platform'
--platform with an empty name|2|--platform=|err:quarnel: empty value for '-platform'
display with an empty name|2|-display=|err:quarnel: empty value for '-display'
--display with an empty name|2|--display=|err:quarnel: empty value for '-display'
-platform= is a choice of display|window|-platform=offscreen|
--platform= too|window|--platform=offscreen|
= forms of other Qt options pass through|window|--platform=offscreen --style=Fusion -qwindowtitle=Q|
-platform reaches Qt|1|-platform no-such-plugin|err:no-such-plugin
-platform= reaches Qt|1|-platform=no-such-plugin|err:no-such-plugin
no plugin ends with a message of ours|1|--platform=no-such-plugin|err:the window system could not be started
-display reaches Qt|1|-display :no-such-display|err:could not connect to display :no-such-display
-display= reaches Qt|1|-display=:no-such-display|err:could not connect to display :no-such-display
--display= reaches Qt|1|--display=:no-such-display|err:could not connect to display :no-such-display
--display reaches Qt|1|--display :no-such-display|err:could not connect to display :no-such-display
EOF

# In the user's language: Quarnel's own texts, and Qt's where the system has
# Qt's translations (qt6-translations-l10n).
LANGUAGE=de run "$binary" --help
[[ $out == *"Ein kleiner wissenschaftlicher Taschenrechner."* ]] || fail "German help: $out"
[[ $out == *"Optionen:"* ]] || fail "German help without Qt's own texts: $out"
LANGUAGE=fr run "$binary" --no-such-option
nbsp=$(printf '\302\240')  # inside French quotation marks
[[ $err == *"«${nbsp}quarnel --help${nbsp}»"* && $err == *"quarnel: option inconnue «${nbsp}no-such-option${nbsp}»"* ]] ||
    fail "French error: $err"
# The help wholly in the user's language: no line of the English help, its
# options set aside, is printed in another.
LANGUAGE=en run "$binary" --help
english=$(sed -E 's/^ *(-[-a-z]+(, )?( <[^>]*>)?)* *//' <<<"$out" | grep '[a-z]')
for language in de fr es; do
    LANGUAGE=$language run "$binary" --help
    while IFS= read -r line; do
        [[ $out != *"$line"* ]] || fail "$language help holds the English line '$line': $out"
    done <<<"$english"
done
# Every message after "quarnel: " goes on in lower case, in every language.
for language in en de fr es; do
    for arguments in --no-such-option "-platform" "stray" "--platform="; do
        LANGUAGE=$language run "$binary" $arguments
        grep -q '^quarnel: [[:lower:]]' <<<"$err" || fail "$language, $arguments: not in lower case after the name: $err"
    done
    LANGUAGE=$language QT_SCALE_FACTOR=-1 run "$binary" -platform offscreen
    grep -qE '^quarnel: ([[:lower:]].*)?QT_SCALE_FACTOR' <<<"$err" ||
        fail "$language, QT_SCALE_FACTOR=-1: not in lower case after the name: $err"
done
# Qt's texts come in the language Quarnel speaks, not in the first one asked
# for where Qt has that one and Quarnel has not.
LANGUAGE=ja:de run "$binary" --help
[[ $out == *"Ein kleiner wissenschaftlicher Taschenrechner."* && $out == *"Optionen:"* ]] ||
    fail "help for Japanese, then German: $out"

# Help and version never load a platform plugin.
QT_QPA_PLATFORM=no-such-plugin "$binary" --version >out 2>err ||
    fail "--version loaded the platform plugin: $(cat err)"
[ "$(cat out)" = "quarnel $version" ] || fail "--version printed '$(cat out)'"
[ -s err ] && fail "--version wrote to standard error: $(cat err)"

# An empty QT_QPA_PLATFORM is no choice: without a display that is the
# ordinary message, with one the window opens there.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 2 "$binary" >out 2>err
status=$?
[ "$status" = 1 ] && grep -q 'needs a graphical session' err || fail "empty QT_QPA_PLATFORM: status $status; $(cat err)"

# -display alone names the X server, in each of its forms, also where
# DISPLAY names another.
start_xvfb "$work" -screen 0 640x480x24
for form in "-display $display" "-display=$display" "--display=$display" "--display $display"; do
    read -r -a words <<<"$form"
    shown_on=$display run "$binary" "${words[@]}"
    [ "$status" = window ] || fail "$form: status $status; stderr: $err"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:no-such-display "$binary" "${words[@]}" >out 2>err &
    shown_on=$display ended_or_window $!
    [ "$status" = window ] || fail "$form with another DISPLAY: status $status; stderr: $err"
done
env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM= "$binary" >out 2>err &
shown_on=$display ended_or_window $!
[ "$status" = window ] || fail "empty QT_QPA_PLATFORM with DISPLAY: status $status; stderr: $err"
# On Wayland with XWayland beside it, the window still goes through xcb.
env -u QT_QPA_PLATFORM DISPLAY="$display" WAYLAND_DISPLAY=no-such-compositor "$binary" >out 2>err &
shown_on=$display ended_or_window $!
[ "$status" = window ] || fail "DISPLAY with WAYLAND_DISPLAY: status $status; stderr: $err"

# DISPLAY set but dead beside a Wayland display: the window opens natively
# there, saying once that its place is not kept; with no compositor either,
# the start fails as before.
if command -v weston >/dev/null; then
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --socket=quarnel-cl --idle-time=0 >"$work/weston.log" 2>&1 &
    weston=$!
    until_true 10 test -S "$XDG_RUNTIME_DIR/quarnel-cl" || fail "weston did not start: $(tail -3 "$work/weston.log")"
    rm -f Quarnel1.Ini out err
    # What the Wayland libraries keep at the end is theirs (as in weston_run.sh).
    cat "$here/../wm/lsan.supp" "$here/../window/wayland_lsan.supp" >"$work/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0:suppressions=$work/lsan.supp \
        env -u QT_QPA_PLATFORM DISPLAY=:no-such-display WAYLAND_DISPLAY=quarnel-cl "$binary" >out 2>err &
    pid=$!
    # Where the place is not kept, no file is written: the window is up once it says so.
    until_true 20 eval 'window_up "$pid" || ! kill -0 "$pid" 2>/dev/null'
    kill -0 "$pid" 2>/dev/null || fail "dead DISPLAY with a Wayland display: the program ended; $(cat err)"
    kill -TERM "$pid"
    wait "$pid" || fail "dead DISPLAY with a Wayland display: status $? on SIGTERM; $(cat err)"
    [ "$(grep -c 'opens on Wayland, where its place is neither restored nor saved' err)" = 1 ] ||
        fail "dead DISPLAY with a Wayland display: stderr $(cat err)"
    [ -e Quarnel1.Ini ] && fail "dead DISPLAY with a Wayland display: the place was saved"
    kill "$weston"
    wait "$weston" 2>/dev/null
    env -u QT_QPA_PLATFORM DISPLAY=:no-such-display WAYLAND_DISPLAY=quarnel-cl "$binary" >out 2>err &
    ended_or_window $!
    [ "$status" = 1 ] || fail "dead DISPLAY and no compositor: status $status; $(cat out err)"
fi

# Qt's scaling variables: a value that is not a number from 1/64 to 64 (for
# the font DPI, 96 times that) is left out, with one line naming the
# variable, and the window opens at its normal size and saves its design
# place (Qt 6.4 crashes painting at a scale of about -0.75 to -2 on X11;
# from 100 on it cuts the window to X's 32767 pixels, off the screen, and at
# 1e308 or 1e-308 shows none). Each row: variable | value | whether it is
# left out.
while IFS='|' read -r variable value dropped; do
    [ -n "$variable" ] || continue
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$variable=$value" "$binary" >out 2>err &
    shown_on=$display ended_or_window $!
    row="$variable='$value'"
    [ "$status" = window ] || fail "$row: status $status; stderr: $err"
    if [ "$dropped" = yes ]; then
        [ "$(grep -c "^quarnel: $variable is left out" err)" = 1 ] || fail "$row: not one line of it on stderr: $err"
        [ "$geometry" = 329x298 ] || fail "$row: the window is $geometry"
        [ "$(od -An -tx1 Quarnel1.Ini | tr -d ' ')" = 680100000b040000 ] ||
            fail "$row: saved $(od -An -tx1 Quarnel1.Ini), not the design place"
    else
        [[ $err != *"is left out"* ]] || fail "$row: left out: $err"
    fi
done <<ROWS
QT_SCALE_FACTOR|-0.75|yes
QT_SCALE_FACTOR|-1|yes
QT_SCALE_FACTOR|-2|yes
QT_SCALE_FACTOR|0|yes
QT_SCALE_FACTOR|-0|yes
QT_SCALE_FACTOR|nan|yes
QT_SCALE_FACTOR|inf|yes
QT_SCALE_FACTOR|-inf|yes
QT_SCALE_FACTOR|1e999|yes
QT_SCALE_FACTOR|1e308|yes
QT_SCALE_FACTOR|1e10|yes
QT_SCALE_FACTOR|99999|yes
QT_SCALE_FACTOR|100|yes
QT_SCALE_FACTOR|64.01|yes
QT_SCALE_FACTOR|1e-308|yes
QT_SCALE_FACTOR|4.9e-324|yes
QT_SCALE_FACTOR|0.0156|yes
QT_SCALE_FACTOR|0.015625|no
QT_SCALE_FACTOR|garbage|yes
QT_SCALE_FACTOR|1.5x|yes
QT_SCALE_FACTOR||no
QT_SCALE_FACTOR|1.25|no
QT_SCALE_FACTOR| +1.5 |no
QT_SCREEN_SCALE_FACTORS|-0.75|yes
QT_SCREEN_SCALE_FACTORS|1;-2|yes
QT_SCREEN_SCALE_FACTORS|screen=nan|yes
QT_SCREEN_SCALE_FACTORS|a=1;b=0|yes
QT_SCREEN_SCALE_FACTORS|1;|yes
QT_SCREEN_SCALE_FACTORS|1e308|yes
QT_SCREEN_SCALE_FACTORS|1;65|yes
QT_SCREEN_SCALE_FACTORS|screen=1e-308|yes
QT_SCREEN_SCALE_FACTORS||no
QT_SCREEN_SCALE_FACTORS|1.5;2|no
QT_SCREEN_SCALE_FACTORS|screen=1.5;other=1|no
QT_FONT_DPI|-96|yes
QT_FONT_DPI|0|yes
QT_FONT_DPI|inf|yes
QT_FONT_DPI|none|yes
QT_FONT_DPI|999999999|yes
QT_FONT_DPI|6145|yes
QT_FONT_DPI|1|yes
QT_FONT_DPI||no
QT_FONT_DPI|1.5|no
QT_FONT_DPI|144|no
ROWS
# The same with the scale switched off: the value is left out all the same.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=-1.5 \
    "$binary" >out 2>err &
shown_on=$display ended_or_window $!
[ "$status" = window ] && [[ $err == *"QT_SCALE_FACTOR is left out"* ]] ||
    fail "QT_SCALE_FACTOR=-1.5 without scaling: status $status; stderr: $err"

# At a scale within the bounds that leaves the window larger than every
# screen (64 times over on 640x480), the window opens, and SIGTERM ends it
# with status 0 and the place saved before as it was.
printf '\270\013\000\000\334\005\000\000' >Quarnel1.Ini
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" QT_SCALE_FACTOR=64 "$binary" >out 2>err &
pid=$!
shown_on=$display until_true 60 eval 'window_up "$pid" || ! kill -0 "$pid" 2>/dev/null'
kill -TERM "$pid"
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "a window larger than every screen: status $status; $(cat err)"
[ "$(od -An -tx1 Quarnel1.Ini | tr -d ' ')" = b80b0000dc050000 ] ||
    fail "a window larger than every screen: the place became $(od -An -tx1 Quarnel1.Ini)"

# A pipe closed behind stderr (quarnel 2>&1 | less, then q): Qt's warnings
# (every category on here) go nowhere, and SIGTERM still ends the program
# with status 0 and its place saved. Python ignores SIGPIPE, and an ignored
# signal stays ignored across exec: the child gets the default back first.
closed_stderr='import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
r, w = os.pipe()
os.close(r)
os.dup2(w, 2)
os.execvp(sys.argv[1], sys.argv[1:])'
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" QT_LOGGING_RULES='*=true' \
    python3 -c "$closed_stderr" "$binary" >out 2>err &
shown_on=$display ended_or_window $!
[ "$status" = window ] || fail "stderr a closed pipe: status $status"

[ "$failures" -eq 0 ] || { echo "$failures command-line checks failed"; exit 1; }
echo "command-line checks passed"
