# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that need an X server of their own.
#   start_xvfb FOLDER [Xvfb arguments...]
# starts Xvfb, without autorepeat, on a display it finds free itself
# (several may run at once) and sets xvfb (its process id) and display
# (":N") once it is ready; ends the script when no server is up within ten
# seconds. What the server says goes to FOLDER/xvfb.log.
start_xvfb() {
    local folder
    # Made absolute: a caller that changes folder afterwards (a TMPDIR given
    # as a relative path makes mktemp's answer one) still finds the file.
    folder=$(cd "${1:-}" 2>/dev/null && pwd) || { echo "start_xvfb: no folder '${1:-}' to work in" >&2; exit 1; }
    shift
    : >"$folder/display" || { echo "start_xvfb: cannot write in $folder" >&2; exit 1; }
    # -noreset: a server whose last client leaves resets, and refuses the
    # next connection meanwhile. -r: no autorepeat, since a key a script taps
    # is a press and a release sent apart, and a sender or server held up
    # between them past the repeat delay would type it twice.
    Xvfb -displayfd 3 -noreset -nolisten tcp -r "$@" 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
    xvfb=$!
    # The number and its newline are written once the server listens.
    for _ in $(seq 200); do [ "$(wc -l <"$folder/display")" -ge 1 ] && break; sleep 0.05; done
    [ "$(wc -l <"$folder/display")" -ge 1 ] || { echo "Xvfb did not start" >&2; tail -5 "$folder/xvfb.log" >&2; exit 1; }
    display=:$(head -n 1 "$folder/display")
}
