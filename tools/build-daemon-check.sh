#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as a distribution's build daemon does, with its
# test suite: a minimal Debian 12 (tools/chroot.sh), build-essential, then
# only what debian/control names (apt-get build-dep on the tree), and
# dpkg-buildpackage -us -uc -b run by an unprivileged user whose home does
# not exist, without a network. Prints how many tests ran and passed, and
# which ones debian/rules leaves out. A clean clone of the checkout's HEAD
# is built, so commit first.
#   tools/build-daemon-check.sh [DIR]   (root; DIR defaults to a temporary
#                                        folder, removed afterwards unless KEEP=1)
# DEB_BUILD_OPTIONS is passed on (parallel=N is added when it has none).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/chroot.sh
start_chroot build-daemon-check "${1:-}"

in_chroot() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
echo "== build-essential"
in_chroot apt-get update -qq
in_chroot apt-get install -y -qq --no-install-recommends build-essential >/dev/null

# The build user of a build daemon: no root, no home, no network.
in_chroot getent passwd builder >/dev/null ||
    in_chroot useradd --system --no-create-home --home-dir /nonexistent --shell /bin/sh builder
clone_head "$root" build/quarnel
in_chroot chown -R builder:builder /build  # the chroot's user, which the host does not know
echo "== apt-get build-dep on the tree at $(git rev-parse --short HEAD)"
in_chroot sh -c 'cd /build/quarnel && apt-get build-dep -y -qq --no-install-recommends ./' >/dev/null

options=${DEB_BUILD_OPTIONS:-}
[[ $options == *parallel=* ]] || options="${options:+$options }parallel=$(nproc)"
log=$root.log
echo "== dpkg-buildpackage -us -uc -b as builder (DEB_BUILD_OPTIONS=$options), log in $log"
status=0
unshare --net chroot --userspec=builder:builder "$root" /usr/bin/env -i \
    PATH=/usr/bin:/bin HOME=/nonexistent LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="$options" \
    /bin/sh -c 'cd /build/quarnel && dpkg-buildpackage -us -uc -b' >"$log" 2>&1 || status=$?

# What ran, what failed, and what the rules leave out and why.
echo "== summary"
grep -E '^[0-9]+% tests passed' "$log" || echo "no test summary in the log"
sed -n '/^The following tests FAILED:/,/^Errors while running CTest/p' "$log"
pattern=$(grep -o "ctest .* -E '[^']*'" "$log" | head -n 1 | sed "s/.* -E '\\(.*\\)'\$/\\1/" || true)
if [ -n "$pattern" ]; then
    echo "left out ($pattern):"
    in_chroot sh -c "cd /build/quarnel/obj-* && ctest -N -R '$pattern'" | sed -n 's/^ *Test *#[0-9]*: /    /p'
    # The reasons, beside the patterns in debian/rules.
    awk '/^# Left out of the package build/ {on = 1} on && !/^(#|left_out)/ {exit} on' "$root/build/quarnel/debian/rules"
fi
if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "build-daemon check failed: dpkg-buildpackage ended with status $status"
    exit 1
fi
ls "$root/build"/*.deb
echo "build-daemon check passed"
