# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""What orca_check.py hears beyond the numbers: the pending operator and
function, the modes, every character of a typed number, the display as
shown in braille and review, where am I from the start, fast typing, and a
window with nothing stray in flat review, say all or the status bar
command."""
import subprocess

# What Quarnel says, in the language under test.
HEARD = {
    "en": {"plus": "plus", "times": "times", "divided by": "divided by", "equals": "equals", "sine": "sine",
            "point": "point", "exponent": "times ten to the power", "pi": "pi", "inverse on": "inverse on",
            "inverse off": "inverse off",
            "hyperbolic on": "hyperbolic on", "hyperbolic off": "hyperbolic off", "radians": "radians",
            "degrees": "degrees", "minus": "minus", "point key": ("point", "key: period"),
            "no status bar": "Status bar not found"},
    "de": {"plus": "plus", "times": "mal", "divided by": "geteilt durch", "equals": "gleich", "sine": "Sinus",
           "point": "Komma", "exponent": "mal zehn hoch", "pi": "Pi", "inverse on": "Umkehrfunktion an",
           "inverse off": "Umkehrfunktion aus",
           "hyperbolic on": "Hyperbelfunktion an", "hyperbolic off": "Hyperbelfunktion aus", "radians": "Bogenmaß",
           "degrees": "Grad", "minus": "minus", "point key": ("Dezimalpunkt", "Tasten: Punkt, Komma"),
           "no status bar": "Statusleiste nicht gefunden"},
    "fr": {"plus": "plus", "times": "fois", "divided by": "divisé par", "equals": "égal", "sine": "sinus",
           "point": "virgule", "exponent": "fois dix puissance", "pi": "pi",
           "inverse on": "fonction réciproque activée", "inverse off": "fonction réciproque désactivée",
           "hyperbolic on": "fonction hyperbolique activée", "hyperbolic off": "fonction hyperbolique désactivée",
           "radians": "radians", "degrees": "degrés", "minus": "moins",
           "point key": ("point décimal", "touches\u00a0: point, virgule"),
           "no status bar": "Barre d’état non trouvée"},
    # Under C.UTF-8: es_ES is not always generated, and the comma is then no key.
    "es": {"plus": "más", "times": "por", "divided by": "dividido entre", "equals": "igual", "sine": "seno",
           "point": "coma", "exponent": "por diez elevado a", "pi": "pi",
           "inverse on": "función inversa activada", "inverse off": "función inversa desactivada",
           "hyperbolic on": "función hiperbólica activada", "hyperbolic off": "función hiperbólica desactivada",
           "radians": "radianes", "degrees": "grados", "minus": "menos",
           "point key": ("punto decimal", "tecla: punto"), "no status bar": "Barra de estado no encontrada"},
}
def where_am_i(t, report, name, wanted):
    """Where am I reads the display from the keypad where it is a tool bar;
    a panel it leaves out, saying the key alone."""
    if t.KEYPAD_IS_PANEL:
        lines = t.step(report, name, lambda: t.keys("KP_Enter"), lambda line: t.WORDS["push button"] in line)
        if any(t.WORDS["display"] in line for line in lines):
            t.fail(f"{name}: where am I read a panel: {lines}")
    else:
        t.step(report, name, lambda: t.keys("KP_Enter"), lambda line: wanted in line)


def right_after_opening(t, report):
    """The display is there from the start: heard with the keypad as the
    window opens, and in where am I."""
    keypad = f"{t.WORDS['display']} 0 {t.TOOL_BAR if not t.KEYPAD_IS_PANEL else ''}".rstrip()
    if not any(line.startswith(keypad) for line in report["open"]):
        t.fail(f"the keypad, {keypad!r}, is not heard as the window opens: {report['open']}")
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


def after_the_numbers(t, report, lang):
    """From "2 + 3 =" shown on: the label, the modes, the point, fast typing."""
    w = HEARD[lang]
    t.typing(report, "2 + *", [("2", "2"), ("plus", f"2, {w['plus']}"), ("asterisk", w["times"])])
    t.typing(report, "sin 30", [("s", f"0, {w['sine']}"), ("3", "3"), ("0", "30")])
    where_am_i(t, report, "where am I with sine armed", f"{t.WORDS['display']} 30, {w['sine']}")
    t.typing(report, "=", [("equal", f"1, {w['equals']}")])
    t.typing(report, "modes", [("i", w["inverse on"]), ("i", w["inverse off"]), ("h", w["hyperbolic on"]),
                               ("h", w["hyperbolic off"]), ("r", w["radians"]), ("d", w["degrees"])])
    # The exponent field opens on a number being typed after an operator.
    t.typing(report, "2 + 12 EXP 5 =", [("2", "2"), ("plus", f"2, {w['plus']}"), ("1", "1"), ("2", "12"),
                                        ("e", f"12 {w['exponent']} 0"), ("5", f"12 {w['exponent']} 5"),
                                        ("equal", f"1200002, {w['equals']}")])
    t.typing(report, "12.5 =", [("1", "1"), ("2", "12"), ("period", f"12 {w['point']}"),
                                ("5", f"12 {w['point']} 5"), ("equal", f"12 {w['point']} 5, {w['equals']}")])
    shown(t, report, "12.5", w)
    pi = " ".join(["3", w["point"], *"1415926535897932"])
    t.typing(report, "pi", [("p", f"{pi}, {w['pi']}")])
    # Once as a quick typist, once faster than the screen reader takes an
    # event: a notification renamed before it comes to it would be said
    # twice, with the newer text.
    for first, delay in (("2", 60), ("3", 25)):
        expected = [first, f"{first}, {w['divided by']}", "1", "10", "100", "1000", "10000", "100000",
                    f"{first} {w['exponent']} {w['minus']} 5, {w['equals']}"]
        fast(t, report, f"{first} / 100000 = at {delay} ms a key", delay,
             [first, "slash", "1", "0", "0", "0", "0", "0", "equal"], expected)


def shown(t, report, display, w):
    """Braille and the review read the display as the screen shows it, the
    words being speech's: the review's last item on the top line is the
    display, and its characters are the screen's."""
    t.braille.set_mark()
    t.step(report, f"review of {display}, the top line's end", lambda: t.keys("Insert+KP_Home", "Insert+KP_End"),
           lambda line: line == display[-1])
    # The word, then two characters back: the point, which speech may leave
    # unsaid, and the digit before it.
    lines = t.step(report, f"review of {display}, its item and two characters back",
                   lambda: t.keys("KP_Begin", "KP_End", "KP_End"), lambda line: line == display[-3])
    if len(lines) != 3 or lines[0] != display or lines[1].isalpha():
        t.fail(f"the review read {lines}, not {display!r} as shown")
    seen = t.braille.spoken(t.braille.mark)
    report[f"braille of {display}"] = seen
    if not any(display in line for line in seen) or any(f"12 {w['point']}" in line for line in seen):
        t.fail(f"braille showed {seen}, not {display!r} as shown")
    # Out of the review, whose picture of the window would otherwise stay.
    t.step(report, "leaving the review", lambda: t.keys("KP_Subtract"), lambda line: True)


def review(t, report, lang):
    """The status bar command, flat review and its say all find nothing
    that only carries the announcements."""
    w = HEARD[lang]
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
        if any(t.STATUS_BAR.lower() in line.lower() for line in lines):
            t.fail(f"{name} reads what only carries the announcements: {lines}")
    # The say all went through the window, the display's "error" among it.
    if t.WORDS["error"] not in lines or len(lines) < 5:
        t.fail(f"the say all did not read the window: {lines}")


def point_key(t, control_named, lang):
    """The point key's description names every key in words."""
    name, description = HEARD[lang]["point key"]
    found = control_named(name).description
    if found != description:
        t.fail(f"the point's description is {found!r}, not {description!r}")
