# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Runs the screen reader itself against Quarnel and reads what it speaks
from its debug log: started before and after the screen reader, the title,
Tab to two keys, 2 + 3 =, 1 / 0 =, where am I, and the descriptions.
Run inside a private session bus by orca_test.sh, which sets the folders:
  orca_check.py QUARNEL WORK LANGUAGE"""
import json
import os
import re
import signal
import subprocess
import sys
import time

binary, work, language = sys.argv[1], sys.argv[2], sys.argv[3]
german = language.startswith("de")

# What the screen reader should say, in the language under test.
WORDS = {
    False: {"push button": "push button", "plus": "plus", "equals": "equals", "error": "error",
            "frame": "frame", "key": "key:", "divide": "divide", "backspace": "backspace",
            "screen reader on": "Screen reader on"},
    True: {"push button": "Druckknopf", "plus": "plus", "equals": "gleich", "error": "Fehler",
           "frame": "Rahmen", "key": "Taste:", "divide": "geteilt durch", "backspace": "Rücktaste",
           "screen reader on": "Bildschirmleser eingeschaltet"},
}[german]

processes = []


def start(command, stdin=subprocess.DEVNULL, **kwargs):
    process = subprocess.Popen(command, stdin=stdin, start_new_session=True, **kwargs)
    processes.append(process)
    return process


def descendants(pid):
    """The processes under pid, nearest first: script starts Orca in a
    session of its own, out of reach of its process group."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry))
    found, queue = [], [pid]
    while queue:
        for child in children.get(queue.pop(0), []):
            found.append(child)
            queue.append(child)
    return found


def kill(process):
    for pid in [process.pid, *descendants(process.pid)]:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    process.wait()


def stop_all():
    for process in reversed(processes):
        kill(process)
    processes.clear()


def fail(message):
    print(f"orca: {message}", file=sys.stderr)
    if os.path.exists(speech.path):
        print("orca: spoken so far:", file=sys.stderr)
        for line in speech.spoken():
            print(f"    {line!r}", file=sys.stderr)
    stop_all()
    sys.exit(1)


def said(line):
    """A line as spoken, without the full stop Orca ends each with."""
    return line[:-1] if line.endswith(".") else line


class Speech:
    """Orca's debug log: the SPEECH OUTPUT lines, read from a mark on."""

    pattern = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{.*\})?\r?$", re.M)

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def read(self, since=0):
        try:
            with open(self.path, "rb") as log:
                log.seek(since)
                return log.read().decode("utf-8", errors="replace")
        except FileNotFoundError:
            return ""

    def spoken(self, since=0):
        return [said(line) for line in self.pattern.findall(self.read(since))]

    def size(self):
        try:
            return os.path.getsize(self.path)
        except FileNotFoundError:
            return 0

    def set_mark(self):
        self.mark = self.size()

    def wait_for(self, wanted, what, timeout=15.0):
        """The first line since the mark that wanted(line) accepts; the mark
        moves past it."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            text = self.read(self.mark)
            for match in self.pattern.finditer(text):
                if wanted(said(match.group(1))):
                    self.mark += len(text[: match.end()].encode("utf-8"))
                    return said(match.group(1))
            time.sleep(0.05)
        fail(f"never spoken: {what}; since the mark: {self.spoken(self.mark)}")

    def wait_log(self, text, timeout=30.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if text in self.read():
                return
            time.sleep(0.1)
        fail(f"never in the log: {text!r}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def quiet_for(seconds):
    """Waits until the log has not grown for a while: what the last key made
    the screen reader say has all arrived."""
    size, since = speech.size(), time.time()
    deadline = time.time() + 10
    while time.time() < deadline:
        time.sleep(0.05)
        if speech.size() != size:
            size, since = speech.size(), time.time()
        elif time.time() - since >= seconds:
            return
    fail("the screen reader never fell quiet")


orca_home = os.path.join(work, "orca")
speech = Speech(os.path.join(work, "orca-debug.log"))


def start_quarnel():
    env = dict(os.environ, LANGUAGE=language, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    app = start([binary], cwd=work, env=env, stdout=subprocess.DEVNULL,
                stderr=open(os.path.join(work, "quarnel.log"), "a"))
    deadline = time.time() + 20
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quarnel$"],
                               capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.strip():
            window = found.stdout.split()[0]
            subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
            return app
        time.sleep(0.1)
    fail("Quarnel's window never showed")


def start_orca():
    # Orca starts only where no other Orca of the same user runs: another
    # test's may still be ending.
    deadline = time.time() + 60
    while True:
        orca = try_orca()
        if orca:
            return orca
        if time.time() > deadline:
            fail("another Orca of this user kept running")
        time.sleep(0.5)


def try_orca():
    if os.path.exists(speech.path):
        os.remove(speech.path)
    speech.mark = 0
    # Orca writes its log in blocks unless it goes to a terminal, and
    # ignores SIGTERM: it logs to a pseudo-terminal that script copies into
    # the file as it comes, and ends by SIGKILL.
    command = f"exec orca --user-prefs={orca_home} --debug-file=/dev/tty"
    # script ends the session when its input ends: a pipe held open.
    orca = start(["script", "-q", "-f", "-c", command, speech.path], stdin=subprocess.PIPE,
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 40
    while not speech.spoken():
        if orca.poll() is not None or time.time() > deadline:
            if "Another screen reader process" in speech.read():
                stop(orca)
                return None
            fail("Orca never started")
        time.sleep(0.05)
    speech.wait_for(lambda line: line == WORDS["screen reader on"], "Orca's start")
    return orca


def stop(process):
    kill(process)
    processes.remove(process)


def write_orca_settings():
    os.makedirs(orca_home, exist_ok=True)
    general = {
        "enableSpeech": True,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "speechVerbosityLevel": 1,
        "speakDescription": True,
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
        "enableTutorialMessages": False,
        "presentToolTips": False,
        "verbalizePunctuationStyle": 1,
        "keyboardLayout": 1,
        "orcaModifierKeys": ["Insert", "KP_Insert"],
        "firstStart": False,
    }
    profile = dict(general, profile=["Default", "default"])
    with open(os.path.join(orca_home, "user-settings.conf"), "w") as settings:
        json.dump({"general": general, "keybindings": {}, "pronunciations": {},
                   "profiles": {"default": profile}}, settings)


def focus_speech(line):
    return WORDS["push button"] in line


def main():
    write_orca_settings()
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    start(["openbox", "--config-file", os.path.join(work, "openbox.xml")],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A window mapped while the window manager is still starting stays unmapped.
    deadline = time.time() + 20
    while "window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                            capture_output=True, text=True).stdout:
        if time.time() > deadline:
            fail("openbox never started")
        time.sleep(0.05)
    start(["speech-dispatcher", "--run-single", "--config-dir", os.path.join(work, "speechd"), "--timeout", "0",
           "--communication-method", "unix_socket", "--log-dir", work],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # Quarnel first, then the screen reader: the window is found by Tab.
    app = start_quarnel()
    orca = start_orca()
    keys("Tab")
    speech.wait_for(focus_speech, "a key after Tab, Quarnel started before Orca")

    # The screen reader restarts: Quarnel is still there for the new one.
    stop(orca)
    orca = start_orca()
    keys("Tab")
    speech.wait_for(focus_speech, "a key after Tab, once Orca restarted")
    stop(app)

    # The screen reader first, then Quarnel: its window and first focus.
    app = start_quarnel()
    speech.wait_for(lambda line: "Quarnel" in line, "the window's title when it opens")
    report = {}

    keys("Tab")
    report["Tab"] = speech.wait_for(focus_speech, "a key after Tab")
    keys("Tab")
    second = speech.wait_for(focus_speech, "a second key after Tab")
    if second == report["Tab"]:
        fail(f"Tab spoke the same key twice: {second!r}")
    report["Tab"] += " / " + second

    for name in ["Escape", "2", "plus", "3", "equal"]:
        keys(name)
    report["2 + 3 ="] = ", ".join([speech.wait_for(lambda line: line == "5", "5 after 2 + 3 =")])
    speech.set_mark()
    keys("KP_Enter")
    report["where am I"] = speech.wait_for(lambda line: "5" in line, "the display in where am I")

    for name in ["1", "slash", "0", "equal"]:
        keys(name)
    report["error"] = speech.wait_for(lambda line: line == WORDS["error"], "error after 1 / 0 =")
    quiet_for(0.5)
    spoken = speech.spoken(speech.mark)
    if WORDS["error"] in spoken:
        fail(f"the error spoken twice: {spoken}")

    speech.set_mark()
    keys("Insert+KP_Enter")
    report["title"] = speech.wait_for(lambda line: "Quarnel" in line, "the title")

    print(f"orca ({language}): " + "; ".join(f"{k}: {v!r}" for k, v in report.items()))
    stop(orca)
    stop(app)
    stop_all()


main()
