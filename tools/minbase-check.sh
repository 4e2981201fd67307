#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Runs scripts/test on a minimal Debian 12, to show that
# scripts/setup-deps installs everything the whole suite needs, the Debian
# package step included. Builds a minbase chroot with debootstrap from the
# mirror this machine's apt uses, copies a clean clone of the checkout's
# HEAD into it and runs scripts/test there, in the environment a login
# shell has. As long as scripts/test takes, and the debootstrap and package
# installs besides.
#   tools/minbase-check.sh [--run] [--user] [DIR]   (root; DIR defaults to a temporary
#                                                   folder, removed afterwards unless KEEP=1)
# --run instead runs scripts/run, which must open the window (on an Xvfb of
# this machine's, reached through its abstract socket) without installing a
# screen reader, a compositor, a window manager or lintian; then counts the
# packages that each of scripts/run and scripts/test installs on minbase.
# (--run needs Xvfb and xdotool here.)
# --user runs the command as an ordinary user, with the clone in its home,
# who installs through sudo as the README says; root only installs sudo.
# Environment passed on to scripts/test: QUARNEL_STRESS_STEPS, QUARNEL_FUZZ_SECONDS.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=test user=root home=/root
while [ $# -gt 0 ]; do
    case $1 in
        --run) mode=run ;;
        --user) user=ada home=/home/ada ;;
        *) break ;;
    esac
    shift
done
. tools/chroot.sh
start_chroot minbase-check "${1:-}"
in_chroot() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb LANG=C.UTF-8 "$@"
}
if [ "$user" != root ]; then
    in_chroot apt-get update -qq
    in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sudo >/dev/null
    in_chroot useradd --create-home --shell /bin/bash "$user"
    echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
    chmod 440 "$root/etc/sudoers.d/$user"
fi
clone_head "$root" "${home#/}/quarnel"
in_chroot chown -R "$user:" "$home/quarnel"
# The checkout's own commands, as its user in a login shell's environment;
# a command, not a function, so that each program execs the next.
as_user=(chroot "$root" /usr/bin/setpriv --reuid="$user" --regid="$user" --init-groups
    /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb
    LANG=C.UTF-8)
installed() { in_chroot dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }

if [ "$mode" = run ]; then
    . tools/xvfb.sh
    . tests/support/until_true.sh
    xvfb_work=$(mktemp -d)
    trap 'kill "${quarnel:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$xvfb_work"; cleanup_chroot' EXIT
    start_xvfb "$xvfb_work" -screen 0 1024x768x24
    minbase=$(installed)
    echo "== scripts/run in the chroot at $(git rev-parse --short HEAD), on $display"
    # Each program execs the next, so the id is the window's.
    "${as_user[@]}" DISPLAY="$display" /bin/bash -c 'cd ~/quarnel && exec scripts/run' >"$root.run.log" 2>&1 &
    quarnel=$!
    # The build comes first: as long as a build of the program takes.
    until_true 1800 bash -c "kill -0 $quarnel && [ -n \"\$(DISPLAY=$display xdotool search --onlyvisible --pid $quarnel)\" ]" ||
        { tail -n 30 "$root.run.log"; echo "minbase check failed: scripts/run opened no window"; exit 1; }
    run_set=$(installed)
    echo "scripts/run opened the window; it installed $((run_set - minbase)) packages on minbase's $minbase"
    status=0
    for package in orca speech-dispatcher weston metacity openbox fluxbox lintian reuse clang libgtest-dev libbenchmark-dev; do
        if in_chroot dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null | grep -q '^ii'; then
            echo "FAIL scripts/run installed $package"
            status=1
        fi
    done
    kill -TERM "$quarnel"
    wait "$quarnel" || { echo "FAIL the window did not close cleanly on SIGTERM"; status=1; }
    "${as_user[@]}" /bin/bash -c 'cd ~/quarnel && scripts/setup-deps --test' >>"$root.run.log" 2>&1 ||
        { tail -n 30 "$root.run.log"; exit 1; }
    echo "scripts/test's set (scripts/setup-deps --test) installs $(($(installed) - minbase)) packages on minbase"
    [ "$status" -eq 0 ] || { echo "minbase check failed"; exit 1; }
    echo "minbase check of scripts/run passed"
    exit 0
fi

echo "== scripts/test as $user in the chroot at $(git rev-parse --short HEAD)"
"${as_user[@]}" ${QUARNEL_STRESS_STEPS:+QUARNEL_STRESS_STEPS=$QUARNEL_STRESS_STEPS} \
    ${QUARNEL_FUZZ_SECONDS:+QUARNEL_FUZZ_SECONDS=$QUARNEL_FUZZ_SECONDS} \
    /bin/bash -c 'cd ~/quarnel && scripts/test'
echo "minbase check passed as $user"
