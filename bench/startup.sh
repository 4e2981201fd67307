#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Start-up benchmark: time from exec to the window being mapped, and resident
# memory after start, under one Xvfb, in interleaved rounds (each round runs
# every program once, so that a busy moment of the machine hits them alike):
#   quarnel        the program
#   bare           bench/bare_window.cpp: the same widgets and fonts, no logic
#   xcalc          the classic X calculator, as a yardstick
#   quarnel-noto   the program where only fonts-noto-core is installed
#                  (a FONTCONFIG_FILE that lists only its folder)
#   +a11y          the program with a desktop's accessibility bus running,
#                  measured on its own after the rounds
# and prints each one's medians and the ratios quarnel/bare and
# quarnel-noto/quarnel.
#   bench/startup.sh [RUNS]       (default 20 rounds)
# Needs xvfb, x11-apps (xcalc), libx11-dev and fonts-noto-core; installs
# them when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/xvfb.sh"
runs=${1:-20}
noto=/usr/share/fonts/truetype/noto

need=()
for package in xvfb x11-apps libx11-dev fonts-noto-core; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || need+=("$package")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq && $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target quarnel quarnel_bare_window >/dev/null
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -o "$work/map_timer" "$here/bench/map_timer.cpp" -lX11

# Noto alone, with the system's aliases and rules, and a cache of its own.
cat >"$work/noto.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$noto</dir>
  <cachedir>$work/fontcache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF

start_xvfb "$work" -screen 0 1024x768x24
export DISPLAY=$display XDG_RUNTIME_DIR=$work
for _ in $(seq 50); do "$work/map_timer" probe 2>/dev/null && break; sleep 0.1; done

names=(quarnel bare xcalc quarnel-noto)
run() {  # name
    case $1 in
        quarnel) "$work/map_timer" 300 "$here/build/bin/quarnel" ;;
        bare) "$work/map_timer" 300 "$here/build/bin/quarnel_bare_window" ;;
        xcalc) "$work/map_timer" 300 xcalc ;;
        quarnel-noto) FONTCONFIG_FILE=$work/noto.conf "$work/map_timer" 300 "$here/build/bin/quarnel" ;;
    esac
}
for name in "${names[@]}"; do
    (cd "$work" && run "$name") >/dev/null 2>&1  # warm the caches once
    : >"$work/$name.txt"
done
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do (cd "$work" && run "$name") >>"$work/$name.txt" 2>/dev/null; done
done

median() {  # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
echo "$runs interleaved rounds, Xvfb $display"
for name in "${names[@]}"; do
    file=$work/$name.txt
    low=$(cut -d' ' -f1 "$file" | sort -n | head -n1)
    high=$(cut -d' ' -f1 "$file" | sort -n | tail -n1)
    printf '%-13s median start %7s ms   min %7s ms   max %7s ms   median resident %6.1f MB\n' \
        "$name" "$(median "$file" 1)" "$low" "$high" "$(median "$file" 2 | awk '{ print $1 / 1024 }')"
done
ratio() { awk -v a="$(median "$work/$1.txt" 1)" -v b="$(median "$work/$2.txt" 1)" 'BEGIN { printf "%.2f", a / b }'; }
echo "quarnel / bare          $(ratio quarnel bare)x"
echo "quarnel / xcalc         $(ratio quarnel xcalc)x"
echo "quarnel-noto / quarnel  $(ratio quarnel-noto quarnel)x"

# Quarnel again with a desktop's accessibility bus running, which it joins
# whether or not a screen reader is on.
measure() {  # name command...
    local name=$1; shift
    local file=$work/$name.txt
    : >"$file"
    "$work/map_timer" 300 "$@" >/dev/null 2>&1  # warm the caches once
    for _ in $(seq "$runs"); do (cd "$work" && "$work/map_timer" 300 "$@") >>"$file" 2>/dev/null; done
    printf '%-13s median start %7s ms   min %7s ms   max %7s ms   median resident %6.1f MB\n' "$name" \
        "$(median "$file" 1)" "$(cut -d' ' -f1 "$file" | sort -n | head -n1)" \
        "$(cut -d' ' -f1 "$file" | sort -n | tail -n1)" "$(median "$file" 2 | awk '{ print $1 / 1024 }')"
}
if [ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-run-session >/dev/null; then
    export -f measure median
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
