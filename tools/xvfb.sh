# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that need an X server of their own.
#   start_xvfb FOLDER [Xvfb arguments...]
# starts Xvfb on a display it finds free itself (several may run at once)
# and sets xvfb (its process id) and display (":N") once it is ready.
start_xvfb() {
    local folder=$1
    shift
    Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$folder/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 200); do [ -s "$folder/display" ] && break; sleep 0.05; done
    display=:$(head -n 1 "$folder/display")
}
