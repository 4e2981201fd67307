# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run Quarnel under a window manager in an Xvfb
# of their own. Set before sourcing: `work`, the test's folder, which goes
# at exit; `harness_tag`, optional, said in every FAIL line.
# Gives: pass, fail and `failures`; hex; until_true; start_wm_xvfb
# XVFB_ARGUMENTS..., the X server on a free display with DISPLAY exported
# once it answers; and the cleanup at exit, which shows the logs of
# Xvfb, the window manager and Quarnel (xvfb.log, wm.log, quarnel.log in
# `work`) when the script fails.
harness_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$harness_here/../support/until_true.sh"
. "$harness_here/../../tools/xvfb.sh"

# Only the jobs still running: a process id that ended may belong to another
# program by now. A script that starts what leaves the job table defines
# harness_on_exit to end it.
harness_cleanup() {
    local status=$?
    [ "$(type -t harness_on_exit)" != function ] || harness_on_exit
    local groups group
    groups=$(jobs -p)
    end_jobs TERM $groups
    # A window manager whose display went first may not end on SIGTERM.
    until_true 5 eval '[ -z "$(jobs -pr)" ]' || end_jobs KILL $(jobs -pr)
    wait 2>/dev/null || true
    # Nor may one whose job has ended: xfwm4 stuck on a lock in its handler
    # of the lost display, under a dbus-run-session that did end. A group
    # keeps its id while any of its processes lives, so what is left in it
    # is still this test's.
    for group in $groups; do
        ! kill -0 -- "-$group" 2>/dev/null || kill -KILL -- "-$group" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        local log
        for log in xvfb wm quarnel; do
            [ -s "$work/$log.log" ] || continue
            echo "--- $log.log"
            tail -20 "$work/$log.log"
        done
    fi
    rm -rf "$work"
}
trap harness_cleanup EXIT
# end_jobs SIGNAL PID...: each job, with its process group where it leads one.
end_jobs() {
    local signal=$1 job
    shift
    for job in "$@"; do kill -"$signal" -- "-$job" 2>/dev/null || kill -"$signal" "$job" 2>/dev/null || true; done
}
# in_group COMMAND...: COMMAND as a job in a process group of its own, its
# pid in $group_job. The clean-up ends the whole group: a session bus that
# dbus-run-session starts, and the accessibility bus that bus starts in turn,
# outlive a SIGTERM to dbus-run-session alone.
in_group() {
    set -m
    "$@" &
    group_job=$!
    set +m
}

failures=0
pass() { echo "ok: $*"; }
fail() {
    echo "FAIL${harness_tag:+ [$harness_tag]}: $*"
    failures=$((failures + 1))
}
hex() { printf '0x%x' "$1"; }

start_wm_xvfb() {
    start_xvfb "$work" "$@"
    export DISPLAY=$display
    until_true 10 xprop -root >/dev/null || { echo "Xvfb on $DISPLAY does not answer: $(kill -0 "$xvfb" 2>&1 || echo gone)"; exit 1; }
}
