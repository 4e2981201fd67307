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
#   *-many, *-noto-many
#                  with --many-families: the same where 2000 families more
#                  are installed (bench/many_families.py) beside the
#                  system's fonts or beside Noto alone, measured in rounds
#                  of their own after the others, with a longer wait for
#                  the frame
#   +a11y          the program with a desktop's accessibility bus running,
#                  measured on its own after the rounds
# and prints, for each font set, each one's medians and the ratios of the
# complete frames: quarnel/bare (the target is at most 1.1),
# quarnel/bare-default (at most 1.25, where the families are not many) and
# against quarnel with the system's fonts.
#   bench/startup.sh [RUNS] [--many-families]       (default 20 rounds)
# Needs xvfb, x11-apps (xcalc), libx11-dev, libxdamage-dev and
# fonts-noto-core, and for --many-families python3-fonttools and
# fonts-liberation; installs them when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"  # the presets are found from the top of the tree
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
# What the programs write where they start (the window's position file) goes
# to the scratch folder, not to the checkout.
cd "$work"

# A font set: its folders, fontconfig's rules (the system's conf.d, or with
# fonts.conf the system's folders too) and a cache of its own, written first
# so that fontconfig keeps it there and not in the system's cache folder.
font_set() {  # name rules folder...
    local name=$1 rules=$2; shift 2
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo '<fontconfig>'
        echo "  <cachedir>$work/$name-cache</cachedir>"
        printf '  <dir>%s</dir>\n' "$@"
        echo "  <include ignore_missing=\"yes\">$rules</include>"
        echo '</fontconfig>'
    } >"$work/$name.conf"
    FONTCONFIG_FILE=$work/$name.conf fc-cache
}
# A name's ending says its font set: none the system's fonts, -noto Noto
# alone, -many and -noto-many either with 2000 families more, each a font
# file of its own.
font_set noto /etc/fonts/conf.d "$noto"
variants=("" -noto)
if [ -n "$many" ]; then
    /usr/bin/python3 -B "$here/bench/many_families.py" "$work/many"
    font_set many /etc/fonts/fonts.conf "$work/many"
    font_set noto-many /etc/fonts/conf.d "$noto" "$work/many"
    variants+=(-many -noto-many)
fi

start_xvfb "$work" -screen 0 1024x768x24
export DISPLAY=$display XDG_RUNTIME_DIR=$work
for _ in $(seq 50); do "$work/map_timer" probe 2>/dev/null && break; sleep 0.1; done

programs=(quarnel bare bare-default)
run() {  # name: a program and a font set, e.g. bare-noto-many
    local program variant fonts=() settle=300
    case $1 in
        bare-default*) program=bare-default ;;
        bare*) program=bare ;;
        quarnel*) program=quarnel ;;
        xcalc) program=xcalc ;;
    esac
    variant=${1#"$program"}
    [ -z "$variant" ] || fonts=(FONTCONFIG_FILE="$work/${variant#-}.conf")
    # There a first paint takes a second or more.
    [[ $variant != *-many ]] || settle=5000
    case $program in
        quarnel) env "${fonts[@]}" "$work/map_timer" $settle "$here/build/bin/quarnel" ;;
        bare) env "${fonts[@]}" "$work/map_timer" $settle "$here/build/bin/quarnel_bare_window" ;;
        bare-default) env "${fonts[@]}" "$work/map_timer" $settle "$here/build/bin/quarnel_bare_window" --default-font ;;
        xcalc) "$work/map_timer" $settle xcalc ;;
    esac
}
rounds() {  # names...
    for name in "$@"; do
        run "$name" >/dev/null 2>&1  # warm the caches once
        : >"$work/$name.txt"
    done
    for _ in $(seq "$runs"); do
        for name in "$@"; do run "$name" >>"$work/$name.txt" 2>/dev/null; done
    done
}
named() {  # variant: the programs' names with that font set
    printf '%s\n' "${programs[@]/%/$1}"
}
# The many families in rounds of their own, after the others: a run there
# waits seconds for the frame to settle.
mapfile -t names < <(named "" && named -noto)
rounds "${names[@]}" xcalc
if [ -n "$many" ]; then
    mapfile -t names < <(named -many && named -noto-many)
    rounds "${names[@]}"
fi

median() {  # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
line() {  # name
    local file=$work/$1.txt
    printf '%-23s median map %6s ms   complete frame %6s ms (min %6s, max %6s)   median resident %6.1f MB\n' \
        "$1" "$(median "$file" 1)" "$(median "$file" 2)" "$(cut -d' ' -f2 "$file" | sort -n | head -n1)" \
        "$(cut -d' ' -f2 "$file" | sort -n | tail -n1)" "$(median "$file" 3 | awk '{ print $1 / 1024 }')"
}
ratio() {  # what column a b [target]
    printf '%-15s %-42s %sx%s\n' "$1:" "$3 / $4" \
        "$(awk -v a="$(median "$work/$3.txt" "$2")" -v b="$(median "$work/$4.txt" "$2")" 'BEGIN { printf "%.2f", a / b }')" \
        "${5:+  (target $5)}"
}
echo "$runs interleaved rounds, Xvfb $display"
for variant in "${variants[@]}"; do
    fonts=(); [ -z "$variant" ] || fonts=(FONTCONFIG_FILE="$work/${variant#-}.conf")
    label=${variant#-}
    echo
    echo "fonts: ${label:-system}, $(env "${fonts[@]}" fc-list : family | sort -u | wc -l) families"
    for program in "${programs[@]}"; do line "$program$variant"; done
    ratio "complete frame" 2 "quarnel$variant" "bare$variant" 1.10
    # Qt's default font resolves no named family, so where the many
    # families slow the resolving of names it is no yardstick.
    ratio "complete frame" 2 "quarnel$variant" "bare-default$variant" "$([[ $variant == *-many ]] || echo 1.25)"
    [ -z "$variant" ] || ratio "complete frame" 2 "quarnel$variant" quarnel
done
echo
line xcalc
ratio map 1 quarnel bare
ratio map 1 quarnel xcalc

# Quarnel again with a desktop's accessibility bus running, which it joins
# whether or not a screen reader is on.
measure() {  # name command...
    local name=$1; shift
    local file=$work/$name.txt
    : >"$file"
    "$work/map_timer" 300 "$@" >/dev/null 2>&1  # warm the caches once
    for _ in $(seq "$runs"); do "$work/map_timer" 300 "$@" >>"$file" 2>/dev/null; done
    line "$name"
}
if [ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-run-session >/dev/null; then
    export -f measure median line
    export here work runs
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null & launcher=$!
        for _ in $(seq 100); do
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
            sleep 0.05
        done
        measure "+a11y" "$here/build/bin/quarnel"
        kill $launcher' 2>/dev/null
fi
