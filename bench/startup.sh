#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Start-up benchmark: time from exec to the window being mapped, and resident
# memory after start, for Quarnel and for xcalc as a yardstick, under one Xvfb.
#   bench/startup.sh [RUNS]       (default 20 runs each)
# Needs xvfb, x11-apps (xcalc) and libx11-dev; installs them when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/xvfb.sh"
runs=${1:-20}

need=()
for package in xvfb x11-apps libx11-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || need+=("$package")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq && $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target quarnel >/dev/null
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -o "$work/map_timer" "$here/bench/map_timer.cpp" -lX11

start_xvfb "$work" -screen 0 1024x768x24
export DISPLAY=$display XDG_RUNTIME_DIR=$work
for _ in $(seq 50); do "$work/map_timer" probe 2>/dev/null && break; sleep 0.1; done

measure() {  # name command...
    local name=$1; shift
    local file=$work/$name.txt
    : >"$file"
    "$work/map_timer" 300 "$@" >/dev/null  # warm the caches once
    for _ in $(seq "$runs"); do (cd "$work" && "$work/map_timer" 300 "$@") >>"$file"; done
    local ms kib
    ms=$(cut -d' ' -f1 "$file" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f %.1f %.1f", v[int((NR + 1) / 2)], v[1], v[NR] }')
    kib=$(cut -d' ' -f2 "$file" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1024 }')
    read -r median low high <<<"$ms"
    printf '%-8s median start %7s ms   min %7s ms   max %7s ms   median resident %6s MB\n' \
        "$name" "$median" "$low" "$high" "$kib"
}

echo "$runs runs each, Xvfb $display"
measure quarnel "$here/build/bin/quarnel"
measure xcalc xcalc
# Again with a desktop's accessibility bus running, which Quarnel joins
# whether or not a screen reader is on.
if [ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-run-session >/dev/null; then
    export -f measure
    export here work runs
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
        for _ in $(seq 100); do
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
            sleep 0.05
        done
        measure "+a11y" "$here/build/bin/quarnel"
        kill $launcher' 2>/dev/null
fi
