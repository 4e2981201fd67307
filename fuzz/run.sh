#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Runs the fuzzer for a fixed time from the committed seed corpus, with a
# fixed seed, and prints how many inputs it tried:
#   fuzz/run.sh FUZZER SECONDS [more libFuzzer flags]
# A long run on 8 cores:  fuzz/run.sh build-fuzz/bin/quarnel_fuzz 900 -fork=8
set -uo pipefail
fuzzer=$1; seconds=$2; shift 2
corpus=$(cd "$(dirname "$0")" && pwd)/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/new"
# New inputs go to a scratch folder; the committed corpus stays as it is.
"$fuzzer" -seed=1 -max_total_time="$seconds" -print_final_stats=1 -max_len=512 \
    -artifact_prefix="$work/" "$@" "$work/new" "$corpus" >"$work/log" 2>&1
status=$?
grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs|^stat::number_of_executed_units' "$work/log"
runs=$(grep -E '^stat::number_of_executed_units' "$work/log" | awk '{ s += $2 } END { print s + 0 }')
if [ "$runs" -eq 0 ]; then  # -fork=N reports its progress as "#N: ..." lines instead
    runs=$(grep -E '^#[0-9]+:' "$work/log" | tail -n 1 | sed -E 's/^#([0-9]+):.*/\1/')
    runs=${runs:-0}
fi
echo "fuzz: $runs executions in $seconds s, exit status $status"
if [ "$status" -ne 0 ]; then
    tail -n 80 "$work/log"
    for artifact in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
        [ -f "$artifact" ] || continue
        keep=${TMPDIR:-/tmp}/quarnel-$(basename "$artifact")
        cp "$artifact" "$keep"
        echo "reproducer kept as $keep (run: $fuzzer $keep)"
    done
    exit 1
fi
