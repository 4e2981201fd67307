# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Sourced by the test scripts that wait for a program of theirs.
# until_true SECONDS COMMAND...: polls COMMAND until it succeeds; false on time-out.
until_true() {
    local deadline=$(($(date +%s%N) / 1000000 + $1 * 1000))
    shift
    while ! "$@" 2>/dev/null; do
        [ $(($(date +%s%N) / 1000000)) -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
