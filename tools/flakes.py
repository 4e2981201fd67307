#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Tests that fail by chance: the suite run again and again on busy cores.

Runs a ctest selection N times on the CPUs named, pinned there with taskset,
beside a competing load (stress-ng --cpu K pinned to the same CPUs), in the
default build, the asan build or both, and prints for each test how many of
the N rounds it failed. ctest runs as scripts/test runs it: -j K, the asan
build with leak checking and UBSan halting on error; the options of a round
are the same every time, and nothing is rerun. Each round's ctest output and
JUnit file stay in the log folder, to read why a test failed.

    tools/flakes.py --cpus 7,8 --rounds 10 --preset default -E '^window\\.Stress\\.'
    tools/flakes.py --cpus 7,8 --rounds 5 --preset asan -R '^window\\.command_line$'
    tools/flakes.py --cpus 7,8 --rounds 3 --no-build --no-load --logs /tmp/fl

Exit status: 0 when every test passed every round, 1 when any failed, 2 when
a round could not be read (ctest wrote no JUnit file).
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# As scripts/test runs the asan suite.
SANITIZER_ENV = {
    "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
}


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpus", required=True, help="CPU list for taskset, e.g. 7,8 or 7-8")
    parser.add_argument("--rounds", "-n", type=int, default=10, help="rounds per preset (10)")
    parser.add_argument("--preset", action="append", choices=("default", "asan"),
                        help="build to run, may be given twice (default)")
    parser.add_argument("-R", dest="include", help="ctest -R: only the tests matching")
    parser.add_argument("-E", dest="exclude", help="ctest -E: leave out the tests matching")
    parser.add_argument("--stress-steps", type=int, default=100000,
                        help="QUARNEL_STRESS_STEPS, a fifth of it under asan as in scripts/test (100000)")
    parser.add_argument("--logs", type=Path, help="folder for each round's output (a new one in $TMPDIR)")
    parser.add_argument("--no-load", action="store_true", help="no competing load beside the rounds")
    parser.add_argument("--no-build", action="store_true", help="run the builds as they are")
    parser.add_argument("--all", action="store_true", help="list every test, not only those that failed")
    return parser.parse_args()


def cpu_count(cpus):
    count = 0
    for part in cpus.split(","):
        first, _, last = part.partition("-")
        count += int(last or first) - int(first) + 1
    return count


def build(preset, cpus):
    configure = ["cmake", "--preset", preset] + (["-DQUARNEL_GUI=ON"] if preset == "asan" else [])
    subprocess.run(configure, cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["taskset", "-c", cpus, "cmake", "--build", "--preset", preset, "-j", str(cpu_count(cpus))],
                   cwd=ROOT, check=True)


def run_round(args, preset, number, logs):
    """One ctest run; returns the failed tests, the tests run, and the seconds taken (None: unreadable)."""
    junit = logs / f"{preset}-{number:02}.xml"
    log = logs / f"{preset}-{number:02}.log"
    jobs = str(cpu_count(args.cpus))
    command = ["taskset", "-c", args.cpus, "ctest", "--preset", preset, "-j", jobs, "--output-junit", str(junit)]
    if args.include:
        command += ["-R", args.include]
    if args.exclude:
        command += ["-E", args.exclude]
    env = dict(os.environ)
    steps = args.stress_steps
    if preset == "asan":
        env.update(SANITIZER_ENV)
        steps //= 5
    env["QUARNEL_STRESS_STEPS"] = str(steps)
    started = time.monotonic()
    with open(log, "w") as out:
        subprocess.run(command, cwd=ROOT, env=env, stdout=out, stderr=subprocess.STDOUT)
    seconds = time.monotonic() - started
    if not junit.exists() or junit.stat().st_size == 0:
        return None, None, seconds
    failed, ran = set(), set()
    for case in ElementTree.parse(junit).getroot().iter("testcase"):
        name = case.get("name")
        ran.add(name)
        if case.get("status") == "fail" or case.find("failure") is not None or case.find("error") is not None:
            failed.add(name)
    return failed, ran, seconds


def start_load(args):
    if args.no_load:
        return None
    # Its own process group, so that its workers end with it.
    return subprocess.Popen(["taskset", "-c", args.cpus, "stress-ng", "--cpu", str(cpu_count(args.cpus)), "--quiet"],
                            start_new_session=True)


def stop_load(load):
    if load is None or load.poll() is not None:
        return
    os.killpg(load.pid, signal.SIGTERM)
    try:
        load.wait(timeout=30)
    except subprocess.TimeoutExpired:
        os.killpg(load.pid, signal.SIGKILL)
        load.wait()


def report(preset, rounds, failures, runs, unreadable, durations, show_all):
    print(f"== {preset}: {rounds} rounds, {len(runs)} tests", end="")
    if durations:
        print(f", {min(durations) / 60:.1f} to {max(durations) / 60:.1f} min a round", end="")
    print()
    if unreadable:
        print(f"   rounds without a JUnit file: {unreadable}")
    for name in sorted(runs, key=lambda n: (-failures[n], n)):
        if failures[name] or show_all:
            print(f"   {failures[name]:3}/{runs[name]:<3} {name}")
    if not any(failures.values()):
        print("   no test failed")


def main():
    args = parse_args()
    presets = args.preset or ["default"]
    logs = args.logs or Path(tempfile.mkdtemp(prefix="quarnel-flakes-"))
    logs.mkdir(parents=True, exist_ok=True)
    if not args.no_build:
        for preset in presets:
            build(preset, args.cpus)
    status = 0
    load = start_load(args)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    try:
        for preset in presets:
            failures, runs, durations, unreadable = Counter(), Counter(), [], 0
            for number in range(1, args.rounds + 1):
                failed, ran, seconds = run_round(args, preset, number, logs)
                durations.append(seconds)
                if ran is None:
                    unreadable += 1
                    print(f"{preset} round {number}: no JUnit file, see {logs}/{preset}-{number:02}.log", flush=True)
                    continue
                runs.update(ran)
                failures.update(failed)
                print(f"{preset} round {number}: {len(failed)} of {len(ran)} failed in {seconds / 60:.1f} min"
                      + (": " + " ".join(sorted(failed)) if failed else ""), flush=True)
            report(preset, args.rounds, failures, runs, unreadable, durations, args.all)
            if unreadable:
                status = 2
            elif any(failures.values()) and status == 0:
                status = 1
    finally:
        stop_load(load)
    print(f"logs: {logs}")
    return status


if __name__ == "__main__":
    sys.exit(main())
