#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Runs scripts/test as root on a minimal Debian 12, to show that
# scripts/setup-deps installs everything the whole suite needs, the Debian
# package step included. Builds a minbase chroot with debootstrap from the
# mirror this machine's apt uses, copies a clean clone of the checkout's
# HEAD into it and runs scripts/test there. As long as scripts/test takes,
# and the debootstrap and package installs besides.
#   tools/minbase-check.sh [DIR]   (root; DIR defaults to a temporary folder,
#                                   removed afterwards unless KEEP=1)
# Environment passed on to scripts/test: QUARNEL_STRESS_STEPS, QUARNEL_FUZZ_SECONDS.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "minbase-check: must run as root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "minbase-check: needs debootstrap" >&2; exit 1; }

. tools/chroot.sh
root=${1:-$(mktemp -d /var/tmp/quarnel-minbase.XXXXXX)}
keep_arg=${1:-}
cleanup() {
    cleanup_chroot
    if [ -z "$keep_arg" ] && [ "${KEEP:-0}" != 1 ]; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
make_chroot "$root"
clone_head "$root" root/quarnel
echo "== scripts/test in the chroot at $(git rev-parse --short HEAD)"

chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb LANG=C.UTF-8 \
    ${QUARNEL_STRESS_STEPS:+QUARNEL_STRESS_STEPS=$QUARNEL_STRESS_STEPS} \
    ${QUARNEL_FUZZ_SECONDS:+QUARNEL_FUZZ_SECONDS=$QUARNEL_FUZZ_SECONDS} \
    /bin/bash -c 'cd /root/quarnel && scripts/test'
echo "minbase check passed"
