#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# The program's command line end to end: --help and --version without any
# display, the status and message of a wrong option, and Qt's own options
# counting as a choice of display (on the offscreen platform and on an
# Xvfb named only by -display). Needs xvfb.
#   command_line_test.sh path/to/quarnel VERSION
set -u
binary=$(realpath "$1")
version=$2
. "$(dirname "$0")/../../tools/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    kill "${xvfb:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"  # a window that opens may write its position file here
export LANGUAGE=en  # the rows below read the English texts

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# Runs the program with no window system in the environment; sets status,
# out and err. A window that opens is ended after two seconds: status 124.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 2 "$binary" "$@" >out 2>err
    status=$?
    out=$(cat out)
    err=$(cat err)
}

# Each row: name | expected status | arguments | a text standard output or
# standard error must hold ("out:..." / "err:...").
while IFS='|' read -r name expected arguments wanted; do
    [ -n "$name" ] || continue
    read -r -a words <<<"$arguments"
    run "${words[@]}"
    [ "$status" = "$expected" ] || fail "$name: status $status, expected $expected; stderr: $err"
    case $wanted in
        out:*) [[ $out == *"${wanted#out:}"* ]] || fail "$name: standard output lacks '${wanted#out:}': $out" ;;
        err:*) [[ $err == *"${wanted#err:}"* ]] || fail "$name: standard error lacks '${wanted#err:}': $err" ;;
    esac
done <<EOF
help|0|--help|out:--version
short help|0|-h|out:--platform <name>
help lists -display|0|--help|out:--display <display>
version|0|--version|out:quarnel $version
short version|0|-v|out:quarnel $version
unknown option|2|--no-such-option|err:Unknown option 'no-such-option'
unknown one-dash option|2|-frobnicate|err:Unknown option 'frobnicate'
wrong option points to help|2|--no-such-option|err:Try 'quarnel --help'
an argument|2|stray|err:Unexpected argument 'stray'
platform without its name|2|-platform|err:Missing value after '-platform'
no display named anywhere|1||err:needs a graphical session
-platform is a choice of display|124|-platform offscreen|
--platform too|124|--platform offscreen|
other Qt options pass through|124|-platform offscreen -style Fusion -reverse -qwindowtitle Q|
-platform reaches Qt|134|-platform no-such-plugin|err:no-such-plugin
-display reaches Qt|134|-display :no-such-display|err:could not connect to display
EOF

# In the user's language: Quarnel's own texts, and Qt's where the system has
# Qt's translations (qt6-translations-l10n).
LANGUAGE=de run --help
[[ $out == *"Ein kleiner wissenschaftlicher Taschenrechner."* ]] || fail "German help: $out"
[[ $out == *"Optionen:"* ]] || fail "German help without Qt's own texts: $out"
LANGUAGE=fr run --no-such-option
[[ $err == *"« quarnel --help »"* && $err == *"Option inconnue"* ]] || fail "French error: $err"
# Qt's texts come in the language Quarnel speaks, not in the first one asked
# for where Qt has that one and Quarnel has not.
LANGUAGE=ja:de run --help
[[ $out == *"Ein kleiner wissenschaftlicher Taschenrechner."* && $out == *"Optionen:"* ]] ||
    fail "help for Japanese, then German: $out"

# Help and version never load a platform plugin.
QT_QPA_PLATFORM=no-such-plugin "$binary" --version >out 2>err ||
    fail "--version loaded the platform plugin: $(cat err)"
[ "$(cat out)" = "quarnel $version" ] || fail "--version printed '$(cat out)'"
[ -s err ] && fail "--version wrote to standard error: $(cat err)"

# -display alone names the X server.
start_xvfb "$work" -screen 0 640x480x24
run -display "$display"
[ "$status" = 124 ] || fail "-display $display: status $status; stderr: $err"
# On Wayland with XWayland beside it, the window still goes through xcb.
env -u QT_QPA_PLATFORM DISPLAY="$display" WAYLAND_DISPLAY=no-such-compositor timeout 2 "$binary" >out 2>err
status=$?
[ "$status" = 124 ] || fail "DISPLAY with WAYLAND_DISPLAY: status $status; stderr: $(cat err)"

[ "$failures" -eq 0 ] || { echo "$failures command-line checks failed"; exit 1; }
echo "command-line checks passed"
