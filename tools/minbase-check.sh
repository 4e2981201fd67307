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

# The mirror apt uses here, from a deb822 or a one-line source list.
mirror=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list /etc/apt/sources.list 2>/dev/null |
    grep -v '^ *#' | grep -Eo 'https?://[^ ]*/debian/?( |$)' | head -n 1 | tr -d ' ' || true)
mirror=${mirror:-http://deb.debian.org/debian}

root=${1:-$(mktemp -d /var/tmp/quarnel-minbase.XXXXXX)}
# The chroot's / as a system's is: mktemp makes it 0700, and then no user
# but root (apt's _apt, man-db, the tests' unprivileged runs) could reach a file.
chmod 755 "$root"
mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    if [ -z "${1:-}" ] && [ "${KEEP:-0}" != 1 ]; then rm -rf --one-file-system "$root"; fi
}
trap 'cleanup "${keep_arg:-}"' EXIT
keep_arg=${1:-}

echo "== debootstrap --variant=minbase bookworm $root $mirror"
if [ ! -x "$root/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 30 "$root.debootstrap.log"; exit 1; }
fi
rm -f "$root.debootstrap.log"
# The same suites the debootstrap left out: updates and security.
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian*}/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"

for fs in proc sys dev dev/pts; do
    mkdir -p "$root/$fs"
    case $fs in
        proc) mount -t proc proc "$root/proc" ;;
        sys) mount -t sysfs sysfs "$root/sys" ;;
        dev) mount --bind /dev "$root/dev" ;;
        dev/pts) mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" ;;
    esac
    mounted+=("$root/$fs")
done
mkdir -p "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mounted+=("$root/dev/shm")

# A clean clone of HEAD: what a new user checks out, nothing of this tree's build.
rm -rf "$root/root/quarnel"
git clone -q --no-local "$PWD" "$root/root/quarnel"
git -C "$root/root/quarnel" checkout -q "$(git rev-parse HEAD)"
echo "== scripts/test in the chroot at $(git rev-parse --short HEAD)"

chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb LANG=C.UTF-8 \
    ${QUARNEL_STRESS_STEPS:+QUARNEL_STRESS_STEPS=$QUARNEL_STRESS_STEPS} \
    ${QUARNEL_FUZZ_SECONDS:+QUARNEL_FUZZ_SECONDS=$QUARNEL_FUZZ_SECONDS} \
    /bin/bash -c 'cd /root/quarnel && scripts/test'
echo "minbase check passed"
