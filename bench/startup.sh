#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Start-up benchmark: time from exec to the window being mapped and to its
# first complete frame (the first frame after which nothing repaints
# differently, read through XDamage), and resident memory after start,
# under one Xvfb, in interleaved rounds (each round runs every program once,
# so that a busy moment of the machine hits them alike):
#   quarnel        the program
#   bare           bench/bare_window.cpp: the same widgets and fonts, no logic
#   bare-default   the same window with Qt's default font everywhere
#   xcalc          the classic X calculator, as a yardstick
#   *-noto         the program and the bare windows where only
#                  fonts-noto-core is installed (a FONTCONFIG_FILE that lists
#                  only its folder)
#   *-many         with --many-families: the program and the bare windows
#                  where 2000 families more are installed
#                  (bench/many_families.py), measured in rounds of their own
#                  after the others, with a longer wait for the frame
#   +a11y          the program with a desktop's accessibility bus running,
#                  measured on its own after the rounds
# and prints each one's medians and the ratios of the complete frames:
# quarnel/bare (the target is at most 1.1), quarnel/bare-default (at most
# 1.25), the same with Noto alone, and quarnel-noto/quarnel.
#   bench/startup.sh [RUNS] [--many-families]       (default 20 rounds)
# Needs xvfb, x11-apps (xcalc), libx11-dev, libxdamage-dev and
# fonts-noto-core, and for --many-families python3-fonttools and
# fonts-liberation; installs them when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/xvfb.sh"
runs=${1:-20}
many=${2:-}
noto=/usr/share/fonts/truetype/noto

packages=(xvfb x11-apps libx11-dev libxdamage-dev fonts-noto-core)
[ -z "$many" ] || packages+=(python3-fonttools fonts-liberation)
need=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || need+=("$package")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq && $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target quarnel quarnel_bare_window >/dev/null
# Absolute, since the script changes into it: a relative TMPDIR makes mktemp's answer relative.
work=$(mktemp -d) && work=$(realpath "$work") || exit 1
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -o "$work/map_timer" "$here/bench/map_timer.cpp" -lX11 -lXdamage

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

# The system's fonts and 2000 families more, each a font file of its own.
if [ -n "$many" ]; then
    /usr/bin/python3 "$here/bench/many_families.py" "$work/many"
    cat >"$work/many.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$work/many</dir>
  <cachedir>$work/manycache</cachedir>
</fontconfig>
CONF
    FONTCONFIG_FILE=$work/many.conf fc-cache "$work/many"
fi

start_xvfb "$work" -screen 0 1024x768x24
export DISPLAY=$display XDG_RUNTIME_DIR=$work
for _ in $(seq 50); do "$work/map_timer" probe 2>/dev/null && break; sleep 0.1; done

names=(quarnel bare bare-default xcalc quarnel-noto bare-noto bare-default-noto)
run() {  # name
    local fonts=() settle=300
    [[ $1 != *-noto ]] || fonts=(FONTCONFIG_FILE="$work/noto.conf")
    # There a first paint takes a second or more.
    [[ $1 != *-many ]] || { fonts=(FONTCONFIG_FILE="$work/many.conf"); settle=5000; }
    local program=${1%-noto}
    case ${program%-many} in
        quarnel) env "${fonts[@]}" "$work/map_timer" $settle "$here/build/bin/quarnel" ;;
        bare) env "${fonts[@]}" "$work/map_timer" $settle "$here/build/bin/quarnel_bare_window" ;;
        bare-default) env "${fonts[@]}" "$work/map_timer" $settle "$here/build/bin/quarnel_bare_window" --default-font ;;
        xcalc) "$work/map_timer" $settle xcalc ;;
    esac
}
rounds() {  # names...
    for name in "$@"; do
        (cd "$work" && run "$name") >/dev/null 2>&1  # warm the caches once
        : >"$work/$name.txt"
    done
    for _ in $(seq "$runs"); do
        for name in "$@"; do (cd "$work" && run "$name") >>"$work/$name.txt" 2>/dev/null; done
    done
}
rounds "${names[@]}"

median() {  # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
echo "$runs interleaved rounds, Xvfb $display"
line() {  # name file
    printf '%-17s median map %6s ms   complete frame %6s ms (min %6s, max %6s)   median resident %6.1f MB\n' \
        "$1" "$(median "$2" 1)" "$(median "$2" 2)" "$(cut -d' ' -f2 "$2" | sort -n | head -n1)" \
        "$(cut -d' ' -f2 "$2" | sort -n | tail -n1)" "$(median "$2" 3 | awk '{ print $1 / 1024 }')"
}
for name in "${names[@]}"; do line "$name" "$work/$name.txt"; done
ratio() {  # column a b
    awk -v a="$(median "$work/$2.txt" "$1")" -v b="$(median "$work/$3.txt" "$1")" 'BEGIN { printf "%.2f", a / b }'
}
echo "complete frame: quarnel / bare                     $(ratio 2 quarnel bare)x  (target 1.10)"
echo "complete frame: quarnel / bare-default             $(ratio 2 quarnel bare-default)x  (target 1.25)"
echo "complete frame: quarnel-noto / bare-noto           $(ratio 2 quarnel-noto bare-noto)x  (target 1.10)"
echo "complete frame: quarnel-noto / bare-default-noto   $(ratio 2 quarnel-noto bare-default-noto)x  (target 1.25)"
echo "complete frame: quarnel-noto / quarnel             $(ratio 2 quarnel-noto quarnel)x"
echo "map:            quarnel / bare                     $(ratio 1 quarnel bare)x"
echo "map:            quarnel / xcalc                    $(ratio 1 quarnel xcalc)x"

if [ -n "$many" ]; then
    rounds quarnel-many bare-many bare-default-many
    echo "$runs interleaved rounds with $(FONTCONFIG_FILE=$work/many.conf fc-list : family | sort -u | wc -l) families"
    for name in quarnel-many bare-many bare-default-many; do line "$name" "$work/$name.txt"; done
    echo "complete frame: quarnel-many / bare-many           $(ratio 2 quarnel-many bare-many)x  (target 1.10)"
    echo "complete frame: quarnel-many / bare-default-many   $(ratio 2 quarnel-many bare-default-many)x"
    echo "complete frame: quarnel-many / quarnel             $(ratio 2 quarnel-many quarnel)x"
fi

# Quarnel again with a desktop's accessibility bus running, which it joins
# whether or not a screen reader is on.
measure() {  # name command...
    local name=$1; shift
    local file=$work/$name.txt
    : >"$file"
    "$work/map_timer" 300 "$@" >/dev/null 2>&1  # warm the caches once
    for _ in $(seq "$runs"); do (cd "$work" && "$work/map_timer" 300 "$@") >>"$file" 2>/dev/null; done
    line "$name" "$file"
}
if [ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-run-session >/dev/null; then
    export -f measure median line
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
