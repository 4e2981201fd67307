#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# The driver end to end: its output lines, its exit codes, its messages.
set -u
driver=$1
failures=0
check() {  # name expected actual
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}

out=$(printf 'C2\nCAdd\n\n# comment\nC3\nCEqual\n' | "$driver")
check "four lines for four commands" 4 "$(printf '%s\n' "$out" | wc -l)"
check "last line" "$(printf '5\t=\tTerminal 14\t100000\t5\t=\tD00')" "$(printf '%s\n' "$out" | tail -n 1)"

out=$(printf 'C1\nCOff\nC2\n' | "$driver"); status=$?
check "Off ends the run" 0 "$status"
check "nothing after Off" 2 "$(printf '%s\n' "$out" | wc -l)"

err=$(printf 'C1\nbogus\nC2\n' | "$driver" 2>&1 >/dev/null); status=$?
check "unknown command status" 2 "$status"
check "unknown command message" "quarnel-script: line 2: unknown command 'bogus'" "$err"

if [ "$failures" -ne 0 ]; then echo "$failures driver checks failed"; exit 1; fi
echo "driver checks passed"
