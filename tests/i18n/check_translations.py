#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Runs lupdate on today's sources over copies of the .ts files and fails
when a text has no finished translation in one of them, so that a text
added to the sources without a translation shows up here; and when a
translation breaks its language's typography (French puts a no-break space
before : ; ! ? and inside « »), or begins a message that follows
"quarnel: " with a capital where its source does not.

    check_translations.py LUPDATE TS_FILE... -- SOURCE...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import re
import xml.etree.ElementTree as ElementTree

# A plain space where French typography puts a no-break one (U+00A0, or the
# narrow U+202F).
FRENCH_SPACE = re.compile(r" [:;!?»]|« ")


def typography(language, context, source, text):
    """What is wrong with one finished translation."""
    faults = []
    if language.startswith("fr") and FRENCH_SPACE.search(text):
        faults.append(f"typography: {language}: {context}: {source!r}: a plain space where French puts a no-break one")
    # The program's messages go on after "quarnel: " in lower case, as
    # their English sources do, also after a leading %1; a single word (a
    # value's name in the help) is no message.
    lower = source[:1].islower() or source[:1] == "%"
    if context == "quarnel" and " " in source and lower and text[:1].isupper():
        faults.append(f"capital: {language}: {context}: {source!r}: {text!r} begins with a capital")
    return faults


def main(argv):
    lupdate, rest = argv[1], argv[2:]
    split = rest.index("--")
    ts_files, sources = rest[:split], rest[split + 1:]
    missing, faults = [], []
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
                    name, source = context.findtext("name"), message.findtext("source")
                    if translation is None or translation.get("type") == "unfinished" or \
                            not (translation.text or "").strip():
                        missing.append(f"{language}: {name}: {source!r}")
                    else:
                        faults += typography(language, name, source, translation.text)
            if count == 0:
                missing.append(f"{language}: no texts at all: lupdate found nothing in the sources")
    for line in missing:
        print(f"untranslated: {line}")
    for line in faults:
        print(line)
    if missing:
        print(f"{len(missing)} texts lack a finished translation; "
              "refresh with `cmake --build build --target update_translations` and translate them")
    if faults:
        print(f"{len(faults)} translations break their language's typography or case")
    if missing or faults:
        return 1
    print(f"every text is translated in {len(ts_files)} languages")
    return 0


sys.exit(main(sys.argv))
