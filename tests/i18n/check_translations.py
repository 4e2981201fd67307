#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Runs lupdate on today's sources over copies of the .ts files and fails
when a text has no finished translation in one of them, so that a text
added to the sources without a translation shows up here.

    check_translations.py LUPDATE TS_FILE... -- SOURCE...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def main(argv):
    lupdate, rest = argv[1], argv[2:]
    split = rest.index("--")
    ts_files, sources = rest[:split], rest[split + 1:]
    missing = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copies.append(os.path.join(work, os.path.basename(ts)))
            shutil.copyfile(ts, copies[-1])
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", *sources, "-ts", *copies],
                       check=True)
        for copy in copies:
            root = ElementTree.parse(copy).getroot()
            language = root.get("language")
            count = 0
            for context in root.iter("context"):
                for message in context.iter("message"):
                    count += 1
                    translation = message.find("translation")
                    if translation is None or translation.get("type") == "unfinished" or \
                            not (translation.text or "").strip():
                        missing.append(f"{language}: {context.findtext('name')}: {message.findtext('source')!r}")
            if count == 0:
                missing.append(f"{language}: no texts at all: lupdate found nothing in the sources")
    for line in missing:
        print(f"untranslated: {line}")
    if missing:
        print(f"{len(missing)} texts lack a finished translation; "
              "refresh with `cmake --build build --target update_translations` and translate them")
        return 1
    print(f"every text is translated in {len(ts_files)} languages")
    return 0


sys.exit(main(sys.argv))
