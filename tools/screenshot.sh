#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Opens Quarnel in a fresh Xvfb, types the given keys into it and saves a
# screenshot of its window:  tools/screenshot.sh OUT.png [KEYS...]
# KEYS are xdotool key names (3 0 s plus equal ...). Needs xvfb, xdotool and
# imagemagick; QT_SCALE_FACTOR and friends pass through.
set -euo pipefail
out=$1; shift
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/xvfb.sh"
binary=${QUARNEL_BINARY:-$here/build/bin/quarnel}
work=$(mktemp -d)
# The window first, so that it does not see its X server go.
trap 'kill "${app:-}" 2>/dev/null; wait "${app:-}" 2>/dev/null; kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

start_xvfb "$work" -screen 0 1600x1200x24
export DISPLAY=$display XDG_RUNTIME_DIR=$work

(cd "$work" && exec "$binary") &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^Quarnel$' | head -n 1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.3
for key in "$@"; do xdotool key --window "$window" "$key"; sleep 0.05; done
sleep 0.3
import -window "$window" "$out"
echo "saved $out"
