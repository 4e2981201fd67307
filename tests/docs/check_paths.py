#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Fails where a page names what the tree does not hold: a path of the tree
in backticks or in a code block (src/..., tests/..., scripts/run), a
relative link or image, a link's #anchor on a page of the tree, and a
`Chosen on purpose: docs/decisions.md, "NAME"` line in the code whose NAME
is no row of the decisions page. Reads README.md, DEVELOPERS.md and
docs/*.md under ROOT, and the code under ROOT/src.

    check_paths.py ROOT
"""
import glob
import os
import re
import sys

# The folders and files of the tree a path starts with. What the build
# writes (build/bin/quarnel), what lies outside (../quarnel_*.deb, /usr/...)
# and a bare file name are not checked.
TREE_ROOTS = ("src/", "tests/", "tools/", "scripts/", "docs/", "data/", "debian/", "bench/", "fuzz/",
              "translations/", "LICENSES/", ".ci/", ".reuse/")
TREE_FILES = {"CMakeLists.txt", "CMakePresets.json", "README.md", "DEVELOPERS.md", "LICENSE", ".clang-format",
              ".gitignore"}

INLINE_CODE = re.compile(r"(`+)(.+?)\1", re.DOTALL)
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")
DECISION_SITE = re.compile(r'Chosen on purpose: docs/decisions\.md, "([^"]+)"')
DECISION_ROW = re.compile(r"^\|\s*([^|]+?)\s*\|")


def expand_braces(word):
    """src/core/calculator.{h,cpp} as its two paths."""
    match = re.search(r"\{([^{}]*)\}", word)
    if not match:
        return [word]
    paths = []
    for choice in match.group(1).split(","):
        paths += expand_braces(word[:match.start()] + choice + word[match.end():])
    return paths


def tree_path(word):
    """The word as a path of the tree, or None where it names none."""
    word = word.strip("\"'()[],;:.")
    if word.startswith(TREE_ROOTS) or word in TREE_FILES:
        return word
    return None


def slug(heading):
    """A heading's anchor as a rendered page links to it."""
    text = re.sub(r"`", "", heading).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(page):
    found = set()
    in_block = False
    with open(page, encoding="utf-8") as lines:
        for line in lines:
            if line.lstrip().startswith("```"):
                in_block = not in_block
            elif not in_block and (match := HEADING.match(line)):
                found.add(slug(match.group(1)))
    return found


def pages(root):
    named = [os.path.join(root, "README.md"), os.path.join(root, "DEVELOPERS.md")]
    return [page for page in named if os.path.exists(page)] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))


def blocks(page):
    """The page as (first line number, text, is code) pieces: each fenced
    code block's lines one by one, and each paragraph of prose whole, so
    that a code span or link broken over two lines is read as one."""
    pieces = []
    prose, first, in_block = [], 0, False
    with open(page, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            fence = line.lstrip().startswith("```")
            if in_block or fence or not line.strip():
                if prose:
                    pieces.append((first, "".join(prose), False))
                    prose = []
                if fence:
                    in_block = not in_block
                elif in_block:
                    pieces.append((number, line, True))
                continue
            if not prose:
                first = number
            prose.append(line)
    if prose:
        pieces.append((first, "".join(prose), False))
    return pieces


def check_page(root, page):
    faults = []
    where = os.path.relpath(page, root)
    for first, text, code in blocks(page):
        words = []  # (line number, word)
        if code:
            # A comment in a code block is prose.
            if not text.lstrip().startswith("#"):
                words = [(first, word) for word in text.split("#", 1)[0].split()]
        else:
            for match in INLINE_CODE.finditer(text):
                number = first + text.count("\n", 0, match.start())
                words += [(number, word) for word in match.group(2).split()]
            # Links outside code spans, at their own line.
            for match in LINK.finditer(INLINE_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)):
                number = first + text.count("\n", 0, match.start())
                faults += check_link(root, page, where, number, match.group(1))
        for number, word in words:
            path = tree_path(word)
            if path is None:
                continue
            for each in expand_braces(path):
                if "*" in each:
                    if not glob.glob(os.path.join(root, each)):
                        faults.append(f"missing: {where}:{number}: nothing matches {each}")
                elif not os.path.exists(os.path.join(root, each)):
                    faults.append(f"missing: {where}:{number}: {each}")
    return faults


def check_link(root, page, where, number, target):
    if re.match(r"^[a-z]+:", target):
        return []  # a web address or mail
    path, _, anchor = target.partition("#")
    linked = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
    if not os.path.exists(linked):
        return [f"broken link: {where}:{number}: {target}"]
    if anchor and linked.endswith(".md") and anchor not in anchors(linked):
        return [f"broken anchor: {where}:{number}: {target}"]
    return []


def check_decision_sites(root):
    decisions = os.path.join(root, "docs", "decisions.md")
    names = set()
    if os.path.exists(decisions):
        with open(decisions, encoding="utf-8") as lines:
            for line in lines:
                if (match := DECISION_ROW.match(line)) and not set(match.group(1)) <= set("-: "):
                    names.add(match.group(1))
    faults = []
    for source in sorted(glob.glob(os.path.join(root, "src", "**", "*"), recursive=True)):
        if not source.endswith((".h", ".cpp")):
            continue
        with open(source, encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                for match in DECISION_SITE.finditer(line):
                    if match.group(1) not in names:
                        faults.append(f"unknown decision: {os.path.relpath(source, root)}:{number}: "
                                      f"\"{match.group(1)}\" is no row of docs/decisions.md")
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    faults = []
    checked = pages(root)
    if not checked:
        faults.append(f"missing: no README.md, DEVELOPERS.md or docs/*.md under {root}")
    for page in checked:
        faults += check_page(root, page)
    faults += check_decision_sites(root)
    for fault in faults:
        print(fault)
    print(f"{len(checked)} pages checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
