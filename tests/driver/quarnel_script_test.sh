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

out=$(printf 'Digit2\nAdd\n\n# comment\nDigit3\nEquals\n' | "$driver")
check "four lines for four commands" 4 "$(printf '%s\n' "$out" | wc -l)"
check "last line" "$(printf '5\t=\tTerminal 14\t100000\t5\t=\tD00')" "$(printf '%s\n' "$out" | tail -n 1)"

# The controls' former names, which older scripts and bug reports use.
out=$(printf 'C2\nCAdd\nC3\nCSubstract\nC1\nCEqual\nOInverse\nCTangen\n' | "$driver")
check "former names" "$(printf '4\ttan~\tTerminal 14\t100000\t4\t=\tD10')" "$(printf '%s\n' "$out" | tail -n 1)"

out=$(printf 'Digit1\nOff\nDigit2\n' | "$driver"); status=$?
check "Off ends the run" 0 "$status"
check "nothing after Off" 2 "$(printf '%s\n' "$out" | wc -l)"

err=$(printf 'C1\nbogus\nC2\n' | "$driver" 2>&1 >/dev/null); status=$?
check "unknown command status" 2 "$status"
check "unknown command message" "quarnel-script: line 2: unknown command 'bogus'" "$err"

# An unknown line is quoted by its first 80 characters, with control bytes
# (C1 ones too), bytes of no character and backslashes escaped: each row is a name, the
# line and its quotation, both as printf formats (X80 is 80 x's, E80 80 é's).
x80=$(printf 'x%.0s' $(seq 80))
e80=$(printf '\\303\\251%.0s' $(seq 80))
while IFS='|' read -r name line quoted; do
    line=${line//X80/$x80} quoted=${quoted//X80/$x80}
    line=${line//E80/$e80} quoted=${quoted//E80/$e80}
    # shellcheck disable=SC2059 # the rows are formats
    check "$name" "quarnel-script: line 1: unknown command '$(printf "$quoted")'" \
        "$(printf "$line\n" | "$driver" 2>&1 >/dev/null)"
done <<'ROWS'
an escape sequence|x\033[31mred\033]0;title\007|x\\x1b[31mred\\x1b]0;title\\x07
a tab, a carriage return and a delete|a\tb\rc\177|a\\x09b\\x0dc\\x7f
a C1 control sequence|\302\23331m|\\xc2\\x9b31m
bytes of no character|\377\300\257 \355\240\200 \303|\\xff\\xc0\\xaf \\xed\\xa0\\x80 \\xc3
a typed backslash, beside an escaped byte|\\x41\033\\|\\\\x41\\x1b\\\\
characters of two bytes and more|\303\251\342\202\254\360\237\231\202|\303\251\342\202\254\360\237\231\202
eighty characters whole|X80|X80
eighty-one cut at eighty|X80y|X80...
eighty of two bytes, then more|E80z|E80...
ROWS
err=$(head -c 10000000 /dev/zero | tr '\0' 'x' | "$driver" 2>&1 >/dev/null)
check "a 10 MB line" "quarnel-script: line 1: unknown command '$x80...'" "$err"

if [ "$failures" -ne 0 ]; then echo "$failures driver checks failed"; exit 1; fi
echo "driver checks passed"
