# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Quarnel's window is up and active before the accessibility bus answers
it, as on a busy machine: once it joins, a screen reader still learns that
the window is active and which key has the focus.
The late bus is played here: Quarnel gets a session bus of its own, with no
accessibility bus on it, and once its window has the focus this script
serves the accessibility bus's address there.
Run inside a private session bus by late_bus_test.sh:
  late_bus_check.py QUARNEL WORK"""
import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

binary, work = sys.argv[1], sys.argv[2]
processes = []


def start(command, **kwargs):
    # A group of its own: the bus launcher's own daemons end with it.
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
    processes.append(process)
    return process


def fail(message):
    print(f"late bus: {message}", file=sys.stderr)
    sys.exit(1)


def until(what, test, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.05)
    fail(f"never: {what}")


def a11y_address(session):
    try:
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
        return reply.unpack()[0]
    except GLib.Error:
        return None


def window_has_focus():
    found = subprocess.run(["xdotool", "search", "--name", "^Quarnel$"], capture_output=True, text=True)
    focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
    return focus.returncode == 0 and focus.stdout.strip() in found.stdout.split()


# Served to Quarnel once its window is up: the bus's address and that
# accessibility is on.
BUS_XML = """<node>
  <interface name="org.a11y.Bus"><method name="GetAddress"><arg type="s" direction="out"/></method></interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>"""


def serve_bus(address, bus_address):
    connection = Gio.DBusConnection.new_for_address_sync(
        bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    node = Gio.DBusNodeInfo.new_for_xml(BUS_XML)

    def method(connection, sender, path, interface, name, parameters, invocation):
        invocation.return_value(GLib.Variant("(s)", (address,)))

    def get_property(connection, sender, path, interface, name):
        return GLib.Variant("b", True)

    for interface in node.interfaces:
        connection.register_object("/org/a11y/bus", interface, method, get_property, None)
    connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                         GLib.Variant("(su)", ("org.a11y.Bus", 0)), None, Gio.DBusCallFlags.NONE, 5000, None)
    return connection


def main():
    # The accessibility bus, on this script's session bus only: started
    # without the display, it leaves no address on the root window either,
    # where Quarnel would find it at once.
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = until("the accessibility bus started", lambda: a11y_address(session))
    os.environ["AT_SPI_BUS_ADDRESS"] = address
    import pyatspi

    # Quarnel's own session bus, where no accessibility bus is yet.
    daemon = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE, text=True)
    own_bus = daemon.stdout.readline().strip()
    env = {k: v for k, v in os.environ.items() if k not in ("AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")}
    env.update(DBUS_SESSION_BUS_ADDRESS=own_bus, LANGUAGE="en", QT_QPA_PLATFORM="xcb")
    start([binary], cwd=work, env=env, stdout=subprocess.DEVNULL)
    until("Quarnel's window has the focus", window_has_focus)

    heard = []
    listener = lambda event: heard.append((event.type, event.source.getRole(), event.source.name))
    pyatspi.Registry.registerEventListener(listener, "window:activate", "focus:")
    served = serve_bus(address, own_bus)

    context = GLib.MainContext.default()
    deadline = time.time() + 20
    while time.time() < deadline and not any(kind.startswith("focus") for kind, _, _ in heard):
        context.iteration(False)
        time.sleep(0.01)
    # What a second telling would add comes at once: a moment more.
    settle = time.time() + 1
    while time.time() < settle:
        context.iteration(False)
        time.sleep(0.01)
    served.close_sync(None)
    activations = [h for h in heard if h[0] == "window:activate"]
    focus = [h for h in heard if h[0].startswith("focus")]
    if activations != [("window:activate", pyatspi.ROLE_FRAME, "Quarnel")]:
        fail(f"the window's activation, once, is not what was heard: {heard}")
    if len(focus) != 1 or focus[0][1] != pyatspi.ROLE_PUSH_BUTTON:
        fail(f"the focused key, once, is not what was heard: {heard}")
    print(f"late bus: heard {heard}")


try:
    main()
finally:
    for process in reversed(processes):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()
