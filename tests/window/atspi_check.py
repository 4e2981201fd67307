# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Reads Quarnel's window through the AT-SPI accessibility bus, as a screen
reader would: the names of its buttons, then 7 * 6 = and / 8 = pressed
through their actions and the display read back as it shows."""
import sys
import time

import pyatspi


def find_app(name, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"atspi: no application named {name!r} on the bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def named_buttons(app, timeout=20.0):
    """The tree and its named push buttons, once the window has shown them
    all: the application reaches the bus before its window is up."""
    deadline = time.time() + timeout
    while True:
        nodes = list(walk(app))
        buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        if len(buttons) >= 42 or time.time() >= deadline:
            return nodes, buttons
        time.sleep(0.2)


def main():
    app = find_app("quarnel")
    nodes, buttons = named_buttons(app)
    expected = ["divide", "square root", "x to the power n", "backspace", "pi", "times", "equals", "7", "6", "off"]
    missing = [name for name in expected if name not in buttons]
    if missing:
        sys.exit(f"atspi: buttons without their names: {missing}; found {sorted(buttons)}")
    if len(buttons) != 42:
        sys.exit(f"atspi: {len(buttons)} push buttons named, not 42: {sorted(buttons)}")
    displays = [n for n in nodes if n.description == "calculator display"]
    if len(displays) != 1:
        sys.exit(f"atspi: {len(displays)} nodes describe themselves as the display")
    display = displays[0]
    # Then 42 / 8 = 5.25: the display reads as the screen shows it, the
    # point a point and not a word, as braille and review get it.
    for keys, shown in ((["7", "times", "6", "equals"], "42"), (["divide", "8", "equals"], "5.25")):
        for name in keys:
            action = buttons[name].queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            index = names.index("Press") if "Press" in names else 0
            action.doAction(index)
            time.sleep(0.2)
        deadline = time.time() + 5
        while display.name != shown and time.time() < deadline:
            time.sleep(0.1)
        if display.name != shown:
            sys.exit(f"atspi: the display reads {display.name!r} after {' '.join(keys)}, not {shown!r}")
    operator = [n for n in nodes if n.description == "operator"]
    if len(operator) != 1 or operator[0].name != "=":
        sys.exit(f"atspi: the operator label does not read '=': {[n.name for n in operator]}")
    print(f"atspi: {len(buttons)} named push buttons; 7 * 6 = / 8 = reads {display.name}")


main()
