#!/usr/bin/python3
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Writes COUNT font families into FOLDER for bench/startup.sh: copies of a
few small packaged fonts (Latin, and scripts the captions do not use), each
under a family name of its own, as on a machine with a couple of thousand
families installed.
    bench/many_families.py FOLDER [COUNT]      (default 2000)
Needs python3-fonttools, fonts-liberation and fonts-noto-core."""
import os
import sys

from fontTools.ttLib import TTFont

SOURCES = [
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansCherokee-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansKhmer-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansOriya-Regular.ttf",
]
# The family, style, full, PostScript and typographic names.
NAME_IDS = (1, 2, 3, 4, 6, 16, 17, 21, 22)


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    os.makedirs(folder, exist_ok=True)
    fonts = [TTFont(source) for source in SOURCES]
    for i in range(count):
        font = fonts[i % len(fonts)]
        family = "Many Family %04d" % i
        names = font["name"]
        names.names = [n for n in names.names if n.nameID not in NAME_IDS]
        for name_id, value in ((1, family), (2, "Regular"), (3, family + " Regular"), (4, family + " Regular"),
                               (6, family.replace(" ", "") + "-Regular")):
            names.setName(value, name_id, 3, 1, 0x409)
        font.save(os.path.join(folder, "many%04d.ttf" % i))


if __name__ == "__main__":
    main()
