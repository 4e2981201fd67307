# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Prints what Quarnel's display reads, as a screen reader finds it on the
accessibility bus; exits 1 when no Quarnel is there within the time-out."""
import sys
import time

import pyatspi


def display_text():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "quarnel":
            continue
        stack = [app]
        while stack:
            node = stack.pop()
            if node.description == "calculator display":
                return node.name
            stack.extend(child for child in node if child is not None)
    return None


deadline = time.time() + float(sys.argv[1] if len(sys.argv) > 1 else 10)
while time.time() < deadline:
    text = display_text()
    if text is not None:
        print(text)
        sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
