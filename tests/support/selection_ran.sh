#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Runs a selection of GoogleTest cases (a --gtest_filter, maybe through a
# script that sets up a server first) and passes only when the run did:
# status 0, and the summary at the end of a whole run that had cases to run.
# A filter that selects nothing passes on its own, and a skip here means a
# server or tool that did not come up. How many cases there are is the
# tables' business, not this check's. --skips-allowed is for a run on a
# reduced font set, whose cases skip what no family of the set can show.
#   selection_ran.sh [--skips-allowed] COMMAND [ARGUMENTS...]
set -uo pipefail
skips_allowed=no
if [ "${1:-}" = --skips-allowed ]; then
    skips_allowed=yes
    shift
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || { echo "selection_ran: the run ended with status $status"; exit 1; }
grep -q '^\[  PASSED  \] [1-9][0-9]* tests\?\.' "$out" || { echo "selection_ran: no case ran to the end"; exit 1; }
if [ "$skips_allowed" = no ] && grep -q '^\[  SKIPPED \]' "$out"; then
    echo "selection_ran: cases were skipped"
    exit 1
fi
