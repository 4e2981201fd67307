# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Runs the screen reader itself against Quarnel and reads what it speaks
from its debug log: started before and after the screen reader, the title,
Tab to two keys, 2 + 3 =, 1 / 0 =, where am I, and the descriptions; what
orca_steps.py adds.
Run inside a private session bus by orca_test.sh, which sets the folders:
  orca_check.py QUARNEL WORK LANGUAGE"""
import json
import os
import re
import signal
import subprocess
import sys
import time

# The steps are a module of this folder: no bytecode cache beside them.
sys.dont_write_bytecode = True
import orca_steps  # noqa: E402

binary, work, language = sys.argv[1], sys.argv[2], sys.argv[3]
lang = language[:2]

# What the screen reader should say, in the language under test (French
# with a no-break space before its colon).
WORDS = {
    "en": {"push button": "push button", "frame": "frame", "error": "error", "key": "key:",
           "display": "display", "screen reader on": "Screen reader on",
           "descriptions": ("key: ", "keys: ", "no key")},
    "de": {"push button": "Druckknopf", "frame": "Rahmen", "error": "Fehler", "key": "Taste:",
           "display": "Anzeige", "screen reader on": "Bildschirmleser an",
           "descriptions": ("Taste: ", "Tasten: ", "keine Taste")},
    "fr": {"push button": "bouton", "frame": "cadre", "error": "erreur", "key": "touche\u00a0:",
           "display": "affichage", "screen reader on": "Lecteur d’écran activé",
           "descriptions": ("touche\u00a0: ", "touches\u00a0: ", "aucune touche")},
    "es": {"push button": "botón de pulsación", "frame": "marco", "error": "error", "key": "tecla:",
           "display": "pantalla", "screen reader on": "Lector de pantalla activado",
           "descriptions": ("tecla: ", "teclas: ", "sin tecla")},
}[lang]


def role_names():
    """The tool bar's and the status bar's names as Orca says them, from the
    platform's catalogue, in the language under test."""
    import gi
    import locale

    gi.require_version("Atk", "1.0")
    from gi.repository import Atk

    locale.setlocale(locale.LC_ALL, "")
    return Atk.role_get_localized_name(Atk.Role.TOOL_BAR), Atk.role_get_localized_name(Atk.Role.STATUSBAR)


TOOL_BAR, STATUS_BAR = role_names()
# Where the catalogue names the tool bar as the status bar, the keypad is a
# panel, which where am I does not read.
KEYPAD_IS_PANEL = TOOL_BAR == STATUS_BAR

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

    # A line ends in its voice (after a space where the review speaks a
    # character), a list of voices (flat review) or None (its say all).
    pattern = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:\[?\{.*\}\]?|None)?\r?$", re.M)

    def __init__(self, path, pattern=None):
        self.path = path
        self.mark = 0
        if pattern:
            self.pattern = pattern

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
# What a braille display would show, from the same log: Orca writes each
# line there also with no display attached.
braille = Speech(speech.path, re.compile(r"BRAILLE LINE:  '(.*)'\r?$", re.M))


def quarnel_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quarnel$"],
                           capture_output=True, text=True)
    return found.stdout.split() if found.returncode == 0 else []


def start_quarnel():
    # A window of the Quarnel just ended can still stand a moment: the new
    # one must not be taken for it.
    deadline = time.time() + 20
    while quarnel_windows():
        if time.time() > deadline:
            fail("the last Quarnel's window never went")
        time.sleep(0.05)
    env = dict(os.environ, LANGUAGE=language, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    app = start([binary], cwd=work, env=env, stdout=subprocess.DEVNULL,
                stderr=open(os.path.join(work, "quarnel.log"), "a"))
    deadline = time.time() + 20
    while time.time() < deadline:
        windows = quarnel_windows()
        if windows:
            subprocess.run(["xdotool", "windowactivate", "--sync", windows[0]], capture_output=True)
            return app
        time.sleep(0.1)
    fail("Quarnel's window never showed")


def wait_until_managing():
    """openbox sets _NET_SUPPORTING_WM_CHECK before it has done starting, and
    passes over a window mapped in between, which then never shows: it is
    ready once it manages a window of the test's, asked again while it
    passes that one over."""
    probe = start(["xmessage", "-name", "quarnel-probe", "probe"], stdout=subprocess.DEVNULL,
                  stderr=subprocess.DEVNULL)
    deadline = time.time() + 20
    while True:
        found = subprocess.run(["xdotool", "search", "--classname", "quarnel-probe"],
                               capture_output=True, text=True).stdout.split()
        clients = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True, text=True).stdout
        if any(re.search(rf"\b0x{int(window):x}\b", clients) for window in found):
            break
        if time.time() > deadline:
            fail("openbox manages no window")
        for window in found:
            subprocess.run(["xdotool", "windowmap", window], capture_output=True)
        time.sleep(0.2)
    stop(probe)


def start_orca():
    # Orca starts only where no other Orca of the same user runs, and ends
    # at once otherwise: another test's may still be ending.
    deadline = time.time() + 60
    while True:
        orca = try_orca()
        if orca:
            return orca
        if time.time() > deadline:
            fail("Orca ended as it started, again and again; the last time: " + speech.read()[-300:])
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
        if orca.poll() is not None:
            stop(orca)
            return None
        if time.time() > deadline:
            fail("Orca never started")
        time.sleep(0.05)
    speech.wait_for(lambda line: line == WORDS["screen reader on"], "Orca's start")
    return orca


def stop(process):
    kill(process)
    processes.remove(process)


def write_orca_settings():
    """Speech on, verbose, descriptions spoken; key echo off, so that every
    line after a key is Quarnel's own; the desktop layout, Insert as the
    Orca key; braille on, which Orca logs without a display."""
    os.makedirs(orca_home, exist_ok=True)
    general = {
        "enableSpeech": True,
        "enableBraille": True,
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


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def check_descriptions():
    """Each control's description adds its key to its name, never the name
    again: "key: plus", not "Plus [+]"."""
    import pyatspi

    app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "quarnel"), None)
    if app is None:
        fail("Quarnel is not on the accessibility bus")
    roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON}
    controls = [n for n in walk(app) if n.getRole() in roles]
    keyed = 0
    for control in controls:
        name, description = control.name, control.description
        if description.lower().startswith(name.lower()) or "[" in description:
            fail(f"the description of {name!r} repeats its name: {description!r}")
        if not description.startswith(WORDS["descriptions"]):
            fail(f"the description of {name!r} does not name its key: {description!r}")
        keyed += not description.startswith(WORDS["descriptions"][2])
    if len(controls) != 46 or keyed < 30:
        fail(f"{len(controls)} controls, {keyed} with a key")
    orca_steps.point_key(sys.modules[__name__], lambda name: next(c for c in controls if c.name == name), lang)
    return f"{len(controls)} controls, {keyed} with a key, none repeating its name"


def typing(report, name, pairs):
    """Types keys one at a time, each once the line it should bring is
    spoken (Orca drops a notification that a newer one overtakes in its
    queue); then nothing else may have been said."""
    speech.set_mark()
    start = speech.mark
    for key, line in pairs:
        keys(key)
        speech.wait_for(lambda spoken, line=line: spoken == line, f"{name}: {line!r} after {key}")
    quiet_for(0.5)
    lines = speech.spoken(start)
    report[name] = lines
    expected = [line for _, line in pairs]
    if lines != expected:
        fail(f"{name}: spoken {lines}, not {expected}")


def step(report, name, send, last):
    """Sends the keys of one step and waits for its last line; the step's
    lines are all that was spoken from the keys until the screen reader
    fell quiet."""
    speech.set_mark()
    start = speech.mark
    send()
    speech.wait_for(last, f"{name}: the last line")
    quiet_for(0.5)
    lines = speech.spoken(start)
    report[name] = lines
    return lines


def start_desktop():
    """The accessibility bus, openbox managing windows, and speech-dispatcher."""
    write_orca_settings()
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    start(["openbox", "--config-file", os.path.join(work, "openbox.xml")],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 20
    while "window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                            capture_output=True, text=True).stdout:
        if time.time() > deadline:
            fail("openbox never started")
        time.sleep(0.05)
    wait_until_managing()
    start(["speech-dispatcher", "--run-single", "--config-dir", os.path.join(work, "speechd"), "--timeout", "0",
           "--communication-method", "unix_socket", "--log-dir", work],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def opened_either_way(report, button):
    """The window found by a screen reader that came after it, and by one
    already there when it opened."""
    # Quarnel first, then the screen reader: the window is found by Tab.
    app = start_quarnel()
    orca = start_orca()
    step(report, "started before Orca, Tab", lambda: keys("Tab"), button)
    # The screen reader restarts: Quarnel is still there for the new one.
    stop(orca)
    orca = start_orca()
    step(report, "Orca restarted, Tab", lambda: keys("Tab"), button)
    stop(app)

    # The screen reader first, then Quarnel.
    speech.set_mark()
    start_mark = speech.mark
    app = start_quarnel()
    speech.wait_for(button, "the first key when the window opens")
    quiet_for(0.5)
    report["open"] = speech.spoken(start_mark)
    # A frame, not a filler: the window manager's title is the frame's name.
    if f"Quarnel {WORDS['frame']}" not in report["open"]:
        fail(f"the frame and its title are not spoken as the window opens: {report['open']}")
    orca_steps.right_after_opening(sys.modules[__name__], report)


def main():
    start_desktop()
    button = lambda line: WORDS["push button"] in line
    report = {}
    opened_either_way(report, button)

    key_line = lambda line: line.startswith(WORDS["key"])
    first = step(report, "Tab", lambda: keys("Tab"), key_line)
    second = step(report, "Tab again", lambda: keys("Tab"), key_line)
    for lines in (first, second):
        if len(lines) != 2 or not button(lines[0]):
            fail(f"Tab should speak a key's name and role, then its key: {lines}")
    if first == second:
        fail(f"Tab spoke the same key twice: {first}")

    # One line for each key: the number typed, the running result, the
    # result, each with what the label shows.
    heard = orca_steps.HEARD[lang]
    typing(report, "2 + 3 =", [("2", "2"), ("plus", f"2, {heard['plus']}"), ("3", "3"),
                               ("equal", f"5, {heard['equals']}")])
    orca_steps.where_am_i(sys.modules[__name__], report, "where am I", f"{WORDS['display']} 5, {heard['equals']}")
    orca_steps.after_the_numbers(sys.modules[__name__], report, lang)
    typing(report, "1 / 0 =", [("1", "1"), ("slash", f"1, {heard['divided by']}"), ("0", "0"),
                               ("equal", WORDS["error"])])
    lines = step(report, "title", lambda: keys("Insert+KP_Enter"), lambda line: line == "Quarnel")
    orca_steps.review(sys.modules[__name__], report, lang)
    report["descriptions"] = [check_descriptions()]
    # Nothing of the window is heard under the status bar's name: only
    # Orca's own answer to the status bar command holds it.
    stray = [line for name, lines in report.items() if name != "status bar command" for line in lines
             if STATUS_BAR.lower() in line.lower()]
    if stray:
        fail(f"heard as {STATUS_BAR!r}: {stray}")

    for name, lines in report.items():
        print(f"orca ({language}) {name}: " + " | ".join(lines))
    stop_all()


try:
    main()
finally:
    stop_all()  # also when a check raises: nothing of the test stays running
