#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Every include in src points at its own folder or down:

    app -> window -> desktop -> controls -> engine (core, entry, operations)
    driver -> controls

The engine, the controls and the driver include no Qt header, and the
desktop none of Qt Widgets'.

    check_layers.py SRC_DIR QT_WIDGETS_INCLUDE_DIR [--as FOLDER FILE]...

Each file under SRC_DIR is judged by the folder it lies in; a file given
with --as is judged as if it lay in FOLDER. Prints each fault and exits 1
where there is one.
"""

import argparse
import re
import sys
from pathlib import Path

ENGINE = {"core", "entry", "operations"}
# What each folder may include, its own headers among them.
ALLOWED = {folder: ENGINE for folder in ENGINE}
ALLOWED["controls"] = ENGINE | {"controls"}
ALLOWED["desktop"] = ALLOWED["controls"] | {"desktop"}
ALLOWED["window"] = ALLOWED["desktop"] | {"window"}
ALLOWED["app"] = ALLOWED["window"] | {"app"}
ALLOWED["driver"] = ALLOWED["controls"] | {"driver"}
WITHOUT_QT = ENGINE | {"controls", "driver"}
WITHOUT_WIDGETS = WITHOUT_QT | {"desktop"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def faults(folder, path, widget_headers):
    if folder not in ALLOWED:
        yield f"{path}: src/{folder} has no place among the layers"
        return
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quoted, header = match.group(1) == '"', match.group(2)
        where = f"{path}:{number}: {folder} includes {header}"
        if quoted:
            target = header.split("/")[0] if "/" in header else None
            if target not in ALLOWED:
                yield f"{where}, which no folder of src holds"
            elif target not in ALLOWED[folder]:
                yield f"{where}, a layer above it or beside it"
        elif folder in WITHOUT_QT and re.match(r"Q[A-Za-z]", header):
            yield f"{where}, a Qt header in a folder without Qt"
        elif folder in WITHOUT_WIDGETS and (header.startswith("QtWidgets") or header in widget_headers):
            yield f"{where}, a Qt Widgets header in a folder without widgets"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("src", type=Path)
    parser.add_argument("widgets", type=Path)
    parser.add_argument("--as", dest="extra", nargs=2, action="append", default=[], metavar=("FOLDER", "FILE"))
    args = parser.parse_args()
    widget_headers = {p.name for p in args.widgets.iterdir()}
    if "QWidget" not in widget_headers:
        sys.exit(f"{args.widgets} holds no QWidget: not Qt Widgets' headers")
    files = [(p.relative_to(args.src).parts[0], p) for p in sorted(args.src.rglob("*"))
             if p.suffix in (".h", ".cpp") and len(p.relative_to(args.src).parts) > 1]
    if not files:
        sys.exit(f"{args.src} holds no sources")
    files += [(folder, Path(name)) for folder, name in args.extra]
    found = [fault for folder, path in files for fault in faults(folder, path, widget_headers)]
    for fault in found:
        print(fault)
    print(f"{len(files)} files, {len(found)} includes out of their layer")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
