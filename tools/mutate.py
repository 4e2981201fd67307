#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""The mutation pass: does the suite notice a small fault?

Reads a list of mutants (tools/mutants.txt by default), copies the working
tree as it stands (uncommitted changes too) to a scratch folder with a build
of its own, and for each mutant alone replaces one exact text in one file,
builds incrementally and runs the tests that can see the fault. A fault in
the window's code (src/app, src/window, src/desktop, and what only they
include) is judged by the whole suite but the stress walk and the licence
check (it reads a git checkout, which the scratch copy is not), so with the
runs of the real program under Xvfb and real window managers. Any other
fault is judged by the fast selection, which leaves out the wm. and
desktop. tests as well. The tests run in stages, each only for a fault
the stages before it missed: the fast selection for every fault, then for
a window fault the other wm. and desktop. tests, and last the Orca tests,
which run one at a time on the machine (one copy at a time runs them here,
so none waits out its time-out for another).
A mutant is caught when the build or a test fails, survived when
everything passes, and not applied when its text is missing or occurs more
than once in its file. With --workers N, N scratch copies each judge a
share of the faults at once.

Exit status: 0 when every mutant was caught (or survived and is listed as
equivalent), 1 when any other mutant survived, 2 when none survived but the
list needs mending (a text not applied, or an "equivalent" mutant caught),
3 when the unchanged tree already fails its build or tests.
"""

import argparse
import filecmp
import os
import re
import shutil
import subprocess
import sys
import queue
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
KEYS = ("name", "file", "find", "replace", "equivalent")
# Whole-binary reruns that fail along with the named tests they contain.
RERUNS = re.compile(r"\.all_(under_|at_)")
# Tests that meet a fault by chance rather than by a row written for it.
CHANCE = re.compile(r"\.RandomWalk\.")
# What ctest leaves out of every run; what only a window fault meets, and
# of that the Orca tests, one at a time on the machine.
NEVER = r"Stress|license"
SLOW = r"^(wm|desktop)\."
ORCA = r"^desktop\.orca_"
FAST_RUNS = ["-E", f"{NEVER}|{SLOW}"]
SLOW_RUNS = ["-R", SLOW, "-E", f"{NEVER}|{ORCA}"]
ORCA_RUNS = ["-R", ORCA]
ORCA_TURN = threading.Lock()
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


@dataclass
class Mutant:
    name: str
    file: str
    find: str
    replace: str
    equivalent: str = ""
    line: int = 0


@dataclass
class Outcome:
    verdict: str  # caught, survived, not applied
    detail: str = ""
    failed: list = field(default_factory=list)
    seconds: float = 0.0


def parse_list(path):
    """Entries of `key: value` lines, separated by blank lines; a line "| text"
    carries a find or replace text on to one more line; # starts a comment."""
    mutants, entry, names = [], {}, set()

    def finish():
        if not entry:
            return
        missing = [k for k in ("name", "file", "find", "replace") if k not in entry]
        if missing:
            sys.exit(f"{path}:{entry['line']}: entry lacks {', '.join(missing)}")
        if entry["name"] in names:
            sys.exit(f"{path}:{entry['line']}: the name {entry['name']} is used twice")
        if entry["find"] == entry["replace"]:
            sys.exit(f"{path}:{entry['line']}: {entry['name']} replaces a text with itself")
        names.add(entry["name"])
        mutants.append(Mutant(**entry))
        entry.clear()

    last = None
    for number, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if raw.startswith("#"):
            continue
        if not raw.strip():
            finish()
            continue
        if raw == "|" or raw.startswith("| "):  # the value goes on in a further line
            if last not in ("find", "replace") or last not in entry:
                sys.exit(f"{path}:{number}: a '| ' line continues only a find or replace text")
            entry[last] += "\n" + raw[2:]
            continue
        key, sep, value = raw.partition(": ")
        if not sep or key not in KEYS:
            sys.exit(f"{path}:{number}: expected one of {', '.join(KEYS)} followed by ': '")
        if key in entry:
            sys.exit(f"{path}:{number}: {key} given twice in one entry")
        entry.setdefault("line", number)
        entry[key] = value
        last = key
    finish()
    return mutants


def window_code(root):
    """The sources only the window runs: src/app, src/window, src/desktop, and
    every other header (with its .cpp) that only window code includes, taken
    as far as that goes."""
    files = {p.relative_to(root).as_posix(): p.read_text(encoding="utf-8", errors="replace")
             for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp")}
    includers = {}
    for name, text in files.items():
        for header in INCLUDE.findall(text):
            includers.setdefault("src/" + header, set()).add(name)
    window = {name for name in files if name.startswith(("src/app/", "src/window/", "src/desktop/"))}
    grown = True
    while grown:
        grown = False
        for name in files:
            if name in window or not name.endswith(".h"):
                continue
            own = name[:-2] + ".cpp"
            users = includers.get(name, set()) - {own}
            if users and users <= window:
                window |= {name} | ({own} & files.keys())
                grown = True
    return window


def ignored(relative):
    first = relative.parts[0]
    return first == ".git" or first == "build" or first.startswith("build-") or "__pycache__" in relative.parts


def sync_tree(source, scratch):
    """Makes scratch hold the source tree's files; unchanged files keep their
    times, so the scratch build stays incremental across runs."""
    wanted = set()
    for dirpath, dirnames, filenames in os.walk(source):
        here = Path(dirpath)
        rel_dir = here.relative_to(source)
        dirnames[:] = [d for d in dirnames if not ignored(rel_dir / d)]
        for name in filenames:
            rel = rel_dir / name
            if ignored(rel):
                continue
            wanted.add(rel)
            target = scratch / rel
            if target.is_file() and filecmp.cmp(here / name, target, shallow=False):
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(here / name, target)
            shutil.copymode(here / name, target)
    for dirpath, dirnames, filenames in os.walk(scratch):
        rel_dir = Path(dirpath).relative_to(scratch)
        dirnames[:] = [d for d in dirnames if not ignored(rel_dir / d)]
        for name in filenames:
            if (rel_dir / name) not in wanted and not ignored(rel_dir / name):
                (Path(dirpath) / name).unlink()


def run(command, cwd, timeout=None):
    result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            errors="replace", timeout=timeout)
    return result.returncode, result.stdout


def failed_tests(output):
    failed, listing = [], False
    for line in output.splitlines():
        if line.startswith("The following tests FAILED:"):
            listing = True
        elif listing:
            # "  # GetParam() = ..." follows the names of parameterised tests.
            match = re.match(r"\s*\d+ - (\S+)(?:\s+#.*)? \(([^()]*)\)$", line)
            if not match:
                break
            failed.append(match.group(1) if match.group(2) == "Failed" else f"{match.group(1)} ({match.group(2)})")
    # The named rows first and the random walks after them; the whole-binary
    # reruns only where nothing else failed.
    named = sorted((t for t in failed if not RERUNS.search(t)), key=lambda t: bool(CHANCE.search(t)))
    return named or failed


class Pass:
    """One scratch copy with its own build."""

    def __init__(self, scratch, jobs, timeout):
        self.scratch = scratch
        self.jobs = str(jobs)
        self.timeout = str(timeout)

    def configure(self):
        if (self.scratch / "build" / "CMakeCache.txt").exists():
            return 0, ""
        generator = ["-G", "Ninja"] if shutil.which("ninja") else []
        # A fault is judged by what the tests see: a warning it raises (an
        # unused function, say) must not stop the build that shows it.
        return run(["cmake", "--preset", "default", *generator, "-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF"], self.scratch)

    def build(self):
        return run(["cmake", "--build", "--preset", "default", "-j", self.jobs], self.scratch)

    def test(self, selection):
        """The tests of one stage."""
        command = ["ctest", "--preset", "default", *selection, "-j", self.jobs, "--timeout", self.timeout]
        if selection is not ORCA_RUNS:
            return run(command, self.scratch, timeout=1800)
        with ORCA_TURN:
            return run(command, self.scratch, timeout=1800)

    def ready(self, stages):
        """Configures and builds the copy and runs those stages of its tests;
        None when the unchanged tree passes, else what failed and its output."""
        steps = [("configure", self.configure), ("build", self.build)]
        steps += [("test", lambda stage=stage: self.test(stage)) for stage in stages]
        for step, action in steps:
            status, output = action()
            if status != 0:
                return step, output
        return None

    def check(self, mutant, whole):
        path = self.scratch / mutant.file
        if not path.is_file():
            return Outcome("not applied", "no such file")
        original = path.read_text(encoding="utf-8")
        count = original.count(mutant.find)
        if count != 1:
            return Outcome("not applied", f"text found {count} times")
        start = time.monotonic()
        try:
            path.write_text(original.replace(mutant.find, mutant.replace), encoding="utf-8")
            status, output = self.build()
            if status != 0:
                errors = [l.replace(f"{self.scratch}/", "") for l in output.splitlines() if "error" in l]
                return Outcome("caught", "by the build", [errors[0].strip() if errors else "build failed"],
                               time.monotonic() - start)
            for stage in stages(whole):
                status, output = self.test(stage)
                if status != 0:
                    return Outcome("caught", "by the tests", failed_tests(output) or ["ctest failed"],
                                   time.monotonic() - start)
            return Outcome("survived", "", [], time.monotonic() - start)
        finally:
            path.write_text(original, encoding="utf-8")


def stages(whole, orca=True):
    """The test selections that judge a fault, in turn: for one in the
    window's code (whole) all but the stress walk and the licence check."""
    return [FAST_RUNS] + ([SLOW_RUNS] + ([ORCA_RUNS] if orca else []) if whole else [])


def markdown(results):
    rows = ["| # | Fault | File | Change | Result | Caught by |", "|---|---|---|---|---|---|"]

    def cell(text):
        return "`" + re.sub(r"\n\s*", " ⏎ ", text).replace("|", "\\|").replace("`", "'") + "`"

    for number, (m, o) in enumerate(results, 1):
        verdict = o.verdict + (", listed as equivalent" if m.equivalent else "")
        shown = o.failed[:4] + ([f"and {len(o.failed) - 4} more"] if len(o.failed) > 4 else [])
        why = m.equivalent if m.equivalent and o.verdict == "survived" else "<br>".join(shown) or o.detail
        rows.append(f"| {number} | {m.name} | {m.file} | {cell(m.find)} → {cell(m.replace)} | {verdict} | {why} |")
    return "\n".join(rows) + "\n"


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", default=str(ROOT / "tools" / "mutants.txt"), help="the mutant list")
    parser.add_argument("--scratch", help="scratch folder to keep and reuse (default: a temporary one)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4, help="build and test jobs in all")
    parser.add_argument("--workers", type=int, default=1, help="scratch copies judging faults at once")
    parser.add_argument("--timeout", type=int, default=120, help="seconds for one test")
    parser.add_argument("--markdown", help="also write the results as a Markdown table to this file")
    parser.add_argument("--check", action="store_true", help="only check that every text applies, build nothing")
    parser.add_argument("names", nargs="*", help="run only these mutants")
    return parser.parse_args()


def check_texts(mutants, whole):
    """Whether every mutant's text is found once in its file, building nothing."""
    bad = 0
    for m in mutants:
        path = ROOT / m.file
        count = path.read_text(encoding="utf-8").count(m.find) if path.is_file() else 0
        if count != 1:
            bad += 1
            print(f"[not applied] {m.name} ({m.file}) text found {count} times")
    print(f"mutants: {len(mutants)} ({len(whole)} in the window's code, judged by the whole suite), "
          f"not applied: {bad}")
    return 2 if bad else 0


def run_pass(args, mutants, window, whole):
    """Each mutant alone in a scratch copy: its results, or None where the
    unchanged tree already fails."""
    scratch = Path(args.scratch).resolve() if args.scratch else Path(tempfile.mkdtemp(prefix="quarnel-mutants-"))
    workers = max(1, min(args.workers, len(mutants)))
    copies = [scratch] if workers == 1 else [scratch / f"copy{n}" for n in range(workers)]
    passes = [Pass(c, max(1, args.jobs // workers), args.timeout) for c in copies]
    try:
        for c in copies:
            c.mkdir(parents=True, exist_ok=True)
            sync_tree(ROOT, c)
        print(f"scratch tree{'s' if workers > 1 else ''}: {', '.join(map(str, copies))}", flush=True)
        # The unchanged tree passes every test that judges a fault here (the
        # copies are alike: the Orca tests, one at a time, in the first alone).
        baselines = [stages(bool(whole))] + [stages(bool(whole), orca=False)] * (workers - 1)
        with ThreadPoolExecutor(workers) as pool:
            for failure in pool.map(Pass.ready, passes, baselines):
                if failure:
                    print(failure[1][-4000:])
                    print(f"the unchanged tree fails to {failure[0]}: fix that first")
                    return None
        print("the unchanged tree builds and passes its tests", flush=True)

        idle, printing = queue.SimpleQueue(), threading.Lock()
        for p in passes:
            idle.put(p)

        def judge(m):
            p = idle.get()
            try:
                o = p.check(m, m.file in window)
            finally:
                idle.put(p)
            verdict = o.verdict + (", listed as equivalent" if m.equivalent else "")
            shown = ", ".join(o.failed[:3]) + (f" and {len(o.failed) - 3} more" if len(o.failed) > 3 else "")
            with printing:
                print(f"[{verdict}] {m.name} ({m.file}) {o.detail} {shown} [{o.seconds:.0f} s]".rstrip(), flush=True)
            return m, o

        with ThreadPoolExecutor(workers) as pool:
            return list(pool.map(judge, mutants))
    finally:
        if not args.scratch:
            shutil.rmtree(scratch, ignore_errors=True)


def report(results, markdown_file):
    """Prints the tally and returns the exit status."""
    caught = sum(o.verdict == "caught" for m, o in results)
    by_build = sum(o.detail == "by the build" for m, o in results)
    equivalent = sum(o.verdict == "survived" and bool(m.equivalent) for m, o in results)
    survived = [m.name for m, o in results if o.verdict == "survived" and not m.equivalent]
    not_applied = [m.name for m, o in results if o.verdict == "not applied"]
    wrongly_equivalent = [m.name for m, o in results if o.verdict == "caught" and m.equivalent]
    print(f"mutants: {len(results)}, caught: {caught} ({by_build} by the build), survived: {len(survived)}, "
          f"equivalent: {equivalent}, not applied: {len(not_applied)}")
    if markdown_file:
        Path(markdown_file).write_text(markdown(results), encoding="utf-8")
    if survived:
        print("survived: " + ", ".join(survived))
        return 1
    if not_applied or wrongly_equivalent:
        if not_applied:
            print("not applied (mend the list): " + ", ".join(not_applied))
        if wrongly_equivalent:
            print("caught although listed as equivalent: " + ", ".join(wrongly_equivalent))
        return 2
    return 0


def main():
    args = arguments()
    mutants = parse_list(args.list)
    if args.names:
        unknown = set(args.names) - {m.name for m in mutants}
        if unknown:
            sys.exit(f"no such mutant: {', '.join(sorted(unknown))}")
        mutants = [m for m in mutants if m.name in args.names]
    window = window_code(ROOT)
    whole = [m for m in mutants if m.file in window]
    if args.check:
        return check_texts(mutants, whole)
    results = run_pass(args, mutants, window, whole)
    if results is None:
        return 3
    return report(results, args.markdown)


if __name__ == "__main__":
    sys.exit(main())
