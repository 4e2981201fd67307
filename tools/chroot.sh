# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Sourced by the checks that run on a minimal Debian 12 (as root):
#   start_chroot NAME [DIR] sets root to DIR, or to a temporary folder
#                           /var/tmp/quarnel-NAME.XXXXXX, removed at the end
#                           unless KEEP=1, and makes the chroot there; sets
#                           the EXIT trap to cleanup_chroot
#   make_chroot ROOT        a minbase bookworm in ROOT, from the mirror this
#                           machine's apt uses, with the file systems a
#                           build daemon's chroot has mounted
#   clone_head ROOT DEST    a clean clone of the checkout's HEAD at ROOT/DEST
#   cleanup_chroot          unmounts them again, and removes a temporary root
# The debootstrap result is kept as a tarball in QUARNEL_CHROOT_CACHE
# (/var/tmp/quarnel-chroot-cache), and the packages apt fetches in its
# archives folder, so that a second run needs no download.
chroot_mounted=()
chroot_cache=${QUARNEL_CHROOT_CACHE:-/var/tmp/quarnel-chroot-cache}

start_chroot() {
    local name=$1
    [ "$(id -u)" -eq 0 ] || { echo "$name: must run as root (debootstrap, chroot)" >&2; exit 1; }
    command -v debootstrap >/dev/null || { echo "$name: needs debootstrap" >&2; exit 1; }
    chroot_temporary=no
    [ -n "${2:-}" ] || [ "${KEEP:-0}" = 1 ] || chroot_temporary=yes
    root=${2:-$(mktemp -d "/var/tmp/quarnel-$name.XXXXXX")}
    trap cleanup_chroot EXIT
    make_chroot "$root"
}

chroot_mirror() {
    local mirror
    mirror=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list /etc/apt/sources.list 2>/dev/null |
        grep -v '^ *#' | grep -Eo 'https?://[^ ]*/debian/?( |$)' | head -n 1 | tr -d ' ' || true)
    echo "${mirror:-http://deb.debian.org/debian}"
}

make_chroot() {
    local root=$1 mirror tarball
    mirror=$(chroot_mirror)
    # The chroot's / as a system's is: mktemp makes it 0700, and then no user
    # but root (apt's _apt, man-db, the unprivileged builds) could reach a file.
    chmod 755 "$root"
    mkdir -p "$chroot_cache/archives/partial"
    tarball=$chroot_cache/bookworm-minbase.tar
    if [ ! -x "$root/usr/bin/apt-get" ]; then
        (
            # One debootstrap at a time, when two checks start together.
            flock 8
            if [ ! -s "$tarball" ]; then
                echo "== debootstrap --variant=minbase bookworm $mirror"
                local fresh
                fresh=$(mktemp -d "$chroot_cache/debootstrap.XXXXXX")
                debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$fresh.log" 2>&1 ||
                    { tail -n 30 "$fresh.log"; rm -rf --one-file-system "$fresh" "$fresh.log"; exit 1; }
                tar -C "$fresh" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
                rm -rf --one-file-system "$fresh" "$fresh.log"
            fi
        ) 8>"$chroot_cache/lock" || return 1
        tar -C "$root" -xf "$tarball"
    fi
    chmod 755 "$root"  # tar gives it the mode of the folder debootstrap filled
    # The same suites the debootstrap left out: updates and security.
    cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian*}/debian-security bookworm-security main
EOF
    cp /etc/resolv.conf "$root/etc/resolv.conf"

    local fs
    for fs in proc sys dev dev/pts dev/shm var/cache/apt/archives; do
        mkdir -p "$root/$fs"
        case $fs in
            proc) mount -t proc proc "$root/proc" ;;
            sys) mount -t sysfs sysfs "$root/sys" ;;
            dev) mount --bind /dev "$root/dev" ;;
            dev/pts) mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" ;;
            dev/shm) mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" ;;
            var/cache/apt/archives) mount --bind "$chroot_cache/archives" "$root/var/cache/apt/archives" ;;
        esac
        chroot_mounted+=("$root/$fs")
    done
    # apt downloads as its own user, into the shared archives folder too.
    chroot "$root" chown _apt:root /var/cache/apt/archives/partial
}

cleanup_chroot() {
    local i
    for ((i = ${#chroot_mounted[@]} - 1; i >= 0; i--)); do umount -l "${chroot_mounted[i]}" 2>/dev/null || true; done
    chroot_mounted=()
    [ "${chroot_temporary:-no}" = yes ] || return 0
    # A bind mount that stayed would be emptied too: the package cache, /dev.
    if grep -q " $root/" /proc/mounts; then
        echo "kept $root, where something is still mounted" >&2
    else
        rm -rf --one-file-system "$root"
    fi
}

# What a new user checks out, nothing of this tree's build.
clone_head() {
    local root=$1 dest=$2
    rm -rf "${root:?}/$dest"
    git clone -q --no-local "$PWD" "$root/$dest"
    git -C "$root/$dest" checkout -q "$(git rev-parse HEAD)"
}
