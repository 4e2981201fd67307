# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
"""Types keys by key code through XTest in one group of the keymap, locked
first: xdotool sets the keymap back to its first group for every key it
sends, so it never types a second layout.
    xtest_keys.py GROUP KEY...
GROUP counts from 0; a KEY is a key code, with shift+ or ctrl+ before it
for the modifiers held down with it. Run as python3 -B."""
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest
from Xlib.protocol import rq

USE_CORE_KEYBOARD = 0x100
MODIFIERS = {"shift": 50, "ctrl": 37}


class UseExtension(rq.ReplyRequest):
    _request = rq.Struct(rq.Card8("opcode"), rq.Opcode(0), rq.RequestLength(),
                         rq.Card16("wanted_major"), rq.Card16("wanted_minor"))
    _reply = rq.Struct(rq.ReplyCode(), rq.Bool("supported"), rq.Card16("sequence_number"),
                       rq.ReplyLength(), rq.Card16("server_major"), rq.Card16("server_minor"), rq.Pad(20))


class LatchLockState(rq.Request):
    _request = rq.Struct(rq.Card8("opcode"), rq.Opcode(5), rq.RequestLength(),
                         rq.Card16("device"), rq.Card8("affect_mod_locks"), rq.Card8("mod_locks"),
                         rq.Bool("lock_group"), rq.Card8("group_lock"), rq.Card8("affect_mod_latches"),
                         rq.Card8("mod_latches"), rq.Pad(1), rq.Bool("latch_group"), rq.Int16("group_latch"))


class GetState(rq.ReplyRequest):
    _request = rq.Struct(rq.Card8("opcode"), rq.Opcode(4), rq.RequestLength(),
                         rq.Card16("device"), rq.Pad(2))
    _reply = rq.Struct(rq.ReplyCode(), rq.Card8("device_id"), rq.Card16("sequence_number"),
                       rq.ReplyLength(), rq.Card8("mods"), rq.Card8("base_mods"), rq.Card8("latched_mods"),
                       rq.Card8("locked_mods"), rq.Card8("group"), rq.Card8("locked_group"), rq.Pad(18))


def main():
    group = int(sys.argv[1])
    server = display.Display()
    opcode = server.query_extension("XKEYBOARD").major_opcode
    if not UseExtension(display=server.display, opcode=opcode, wanted_major=1, wanted_minor=0).supported:
        sys.exit("xtest_keys: the server's XKEYBOARD does not answer")
    LatchLockState(display=server.display, opcode=opcode, device=USE_CORE_KEYBOARD, affect_mod_locks=0,
                   mod_locks=0, lock_group=True, group_lock=group, affect_mod_latches=0, mod_latches=0,
                   latch_group=False, group_latch=0)
    # A keymap of one layout keeps group 0, whatever was asked.
    state = GetState(display=server.display, opcode=opcode, device=USE_CORE_KEYBOARD)
    if state.locked_group != group:
        sys.exit(f"xtest_keys: group {group} asked, {state.locked_group} locked")
    for key in sys.argv[2:]:
        *held, code = key.split("+")
        codes = [MODIFIERS[name] for name in held] + [int(code)]
        for c in codes:
            xtest.fake_input(server, X.KeyPress, c)
        for c in reversed(codes):
            xtest.fake_input(server, X.KeyRelease, c)
        server.sync()
        time.sleep(0.03)


if __name__ == "__main__":
    main()
