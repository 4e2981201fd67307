# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""What orca_check.py hears beyond the numbers: the pending operator and
function, the modes, every character of a typed number, where am I from
the start, fast typing, and a window with nothing stray in flat review,
say all or the status bar command."""
import re
import subprocess

# What Quarnel says, in the language under test.
HEARD = {
    False: {"plus": "plus", "times": "times", "divided by": "divided by", "equals": "equals", "sine": "sine",
            "point": "point", "pi": "pi", "inverse on": "inverse on", "inverse off": "inverse off",
            "hyperbolic on": "hyperbolic on", "hyperbolic off": "hyperbolic off", "radians": "radians",
            "degrees": "degrees", "minus": "minus", "point key": ("point", "key: period"),
            "no status bar": "Status bar not found"},
    True: {"plus": "plus", "times": "mal", "divided by": "geteilt durch", "equals": "gleich", "sine": "Sinus",
           "point": "Punkt", "pi": "Pi", "inverse on": "Umkehrfunktion an", "inverse off": "Umkehrfunktion aus",
           "hyperbolic on": "Hyperbelfunktion an", "hyperbolic off": "Hyperbelfunktion aus", "radians": "Bogenmaß",
           "degrees": "Grad", "minus": "minus", "point key": ("Dezimalpunkt", "Tasten: Punkt, Komma"),
           "no status bar": "Statusleiste nicht gefunden"},
}
# The status bar as the screen reader names it, in either language.
STATUS_BAR = re.compile(r"status ?bar|statusleiste", re.I)


def where_am_i(t, report, name, wanted):
    t.step(report, name, lambda: t.keys("KP_Enter"), lambda line: wanted in line)


def right_after_opening(t, report):
    """Where am I before any key: the display is there from the start."""
    where_am_i(t, report, "where am I at the start", f"{t.WORDS['display']} 0 ")


def fast(t, report, name, delay, keys, expected):
    """Keys typed faster than the screen reader speaks: each line is the
    display after one of the keys, in their order, none said twice, and the
    last is the display after the last key."""
    t.speech.set_mark()
    start = t.speech.mark
    subprocess.run(["xdotool", "key", "--delay", str(delay), *keys], check=True)
    t.speech.wait_for(lambda line: line == expected[-1], f"{name}: the last display")
    t.quiet_for(0.8)
    lines = t.speech.spoken(start)
    report[name] = lines
    rest = iter(expected)
    if not all(line in rest for line in lines):
        t.fail(f"{name}: spoken {lines}, not one by one in the order of {expected}")


def after_the_numbers(t, report, german):
    """From "2 + 3 =" shown on: the label, the modes, the point, fast typing."""
    w = HEARD[german]
    t.typing(report, "2 + *", [("2", "2"), ("plus", f"2, {w['plus']}"), ("asterisk", w["times"])])
    t.typing(report, "sin 30", [("s", f"0, {w['sine']}"), ("3", "3"), ("0", "30")])
    where_am_i(t, report, "where am I with sine armed", f"{t.WORDS['display']} 30, {w['sine']}")
    t.typing(report, "=", [("equal", f"1, {w['equals']}")])
    t.typing(report, "modes", [("i", w["inverse on"]), ("i", w["inverse off"]), ("h", w["hyperbolic on"]),
                               ("h", w["hyperbolic off"]), ("r", w["radians"]), ("d", w["degrees"])])
    # The exponent field opens on a number being typed after an operator.
    t.typing(report, "2 + 12 EXP 5 =", [("2", "2"), ("plus", f"2, {w['plus']}"), ("1", "1"), ("2", "12"),
                                        ("e", f"12 E {w['plus']} 0"), ("5", f"12 E {w['plus']} 5"),
                                        ("equal", f"1200002, {w['equals']}")])
    t.typing(report, "12.5 =", [("1", "1"), ("2", "12"), ("period", f"12 {w['point']}"),
                                ("5", f"12 {w['point']} 5"), ("equal", f"12 {w['point']} 5, {w['equals']}")])
    pi = " ".join(["3", w["point"], *"1415926535897932"])
    t.typing(report, "pi", [("p", f"{pi}, {w['pi']}")])
    # Once as a quick typist, once faster than the screen reader takes an
    # event: a notification renamed before it comes to it would be said
    # twice, with the newer text.
    for first, delay in (("2", 60), ("3", 25)):
        expected = [first, f"{first}, {w['divided by']}", "1", "10", "100", "1000", "10000", "100000",
                    f"{first} E {w['minus']} 5, {w['equals']}"]
        fast(t, report, f"{first} / 100000 = at {delay} ms a key", delay,
             [first, "slash", "1", "0", "0", "0", "0", "0", "equal"], expected)


def review(t, report, german):
    """The status bar command, flat review and its say all find nothing
    that only carries the announcements."""
    w = HEARD[german]
    # Pressed twice, the title and then the status bar: there is none.
    t.step(report, "status bar command", lambda: t.keys("Insert+KP_Enter", "Insert+KP_Enter"),
           lambda line: line == w["no status bar"])
    for name, send in (("flat review, first line", lambda: t.keys("Insert+KP_Home")),
                       ("flat review, say all", lambda: t.keys("KP_Add", "KP_Add"))):
        t.speech.set_mark()
        start = t.speech.mark
        send()
        t.speech.wait_for(lambda line: True, f"{name}: anything")
        t.quiet_for(1.5)
        lines = t.speech.spoken(start)
        report[name] = lines
        if any(STATUS_BAR.search(line) for line in lines):
            t.fail(f"{name} reads what only carries the announcements: {lines}")
    # The say all went through the window, the display's "error" among it.
    if t.WORDS["error"] not in lines or len(lines) < 5:
        t.fail(f"the say all did not read the window: {lines}")


def point_key(t, control_named, german):
    """The point key's description names every key in words."""
    name, description = HEARD[german]["point key"]
    found = control_named(name).description
    if found != description:
        t.fail(f"the point's description is {found!r}, not {description!r}")
