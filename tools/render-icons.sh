#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Renders the window and menu icons from data/icons/quarnel.svg: 32 x 32 and
# 16 x 16 in 16 colours each (imagemagick), and 24, 48, 64, 128 and 256 in
# full colour (rsvg-convert, from librsvg2-bin). The PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 32 16; do
    convert -background none -density $((96 * size / 32 * 4)) quarnel.svg -resize ${size}x${size} \
        +dither -colors 16 "PNG8:quarnel-$size.png"
done
for size in 24 48 64 128 256; do
    rsvg-convert -w $size -h $size quarnel.svg -o "quarnel-$size.png"
done
