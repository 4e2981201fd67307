#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Shows that a test run left the checkout as it found it: no bytecode
# cache, scratch file or output beside a script, no tracked file changed.
#   tools/tree-state.sh save FILE                  writes the checkout's state to FILE
#   tools/tree-state.sh compare FILE [PATTERN...]  fails, naming each path, where the
#                                                  checkout now holds what FILE did not,
#                                                  other than paths that match a PATTERN
#                                                  (build folders, written "build/")
# Outside a git checkout (a source package) there is nothing to compare:
# both say so and succeed.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: tools/tree-state.sh save|compare FILE [PATTERN...]" >&2; exit 2; }
mode=$1 file=$2
shift 2

# A save that found no checkout says so in the file, so that a compare
# after git came (scripts/setup-deps installs it) compares nothing either.
unknown="# not a git checkout"
if ! command -v git >/dev/null 2>&1 || [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$PWD" ] ||
    { [ "$mode" = compare ] && [ "$(head -n 1 "$file" 2>/dev/null)" = "$unknown" ]; }; then
    [ "$mode" != save ] || echo "$unknown" >"$file"
    echo "tree-state: $PWD was no git checkout at the start or is none now; nothing to compare"
    exit 0
fi
# Untracked, ignored and changed paths, a new folder as one line.
state() { git status --porcelain=v1 --ignored | LC_ALL=C sort; }

case $mode in
    save) state >"$file" ;;
    compare)
        [ -f "$file" ] || { echo "tree-state: no saved state in $file" >&2; exit 2; }
        left=$(LC_ALL=C comm -13 "$file" <(state) | while IFS= read -r line; do
            path=${line:3}
            # shellcheck disable=SC2053 # the patterns are globs
            for pattern in "$@"; do [[ $path == $pattern ]] && continue 2; done
            printf '%s\n' "$line"
        done)
        if [ -n "$left" ]; then
            echo "FAIL the run left these in the checkout (git status: ?? new, !! ignored, M changed):"
            printf '  %s\n' "$left"
            exit 1
        fi
        echo "the checkout is as the run found it"
        ;;
    *) echo "usage: tools/tree-state.sh save|compare FILE [PATTERN...]" >&2; exit 2 ;;
esac
