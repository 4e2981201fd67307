#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Quarnel typed at as people type, under openbox in an Xvfb of its own: the
# US, German and French layouts, each key sent as the key code that layout
# has it on (with Shift or AltGr where it needs them), in a locale with a
# decimal point and in one with a decimal comma; and the Menu key. Then a
# table of layouts and sequences: every dead key of a layout, Space held
# after one, Compose, the third level, Turkish, Cyrillic and Greek, the keys
# of Thai, Indic, Lao, Khmer and other scripts, and a second group, with Qt's
# Compose, with no input method and under ibus.
#   keyboard_layouts_test.sh path/to/quarnel
# Needs xvfb, openbox, x11-xkb-utils, x11-utils, xdotool, wmctrl, xclip, ibus,
# python3-xlib.
set -euo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
unset DBUS_SESSION_BUS_ADDRESS
export LSAN_OPTIONS=suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
. "$here/harness.sh"
# How long a wait below may take before it counts as failed: not how long
# it takes, but how long a loaded machine may hold the program up between
# two keys.
deadline=30
# ibus and its bus leave the job table (keyboard_table.sh).
harness_on_exit() { [ "$(type -t ibus_down)" != function ] || ibus_down; }

start_wm_xvfb -screen 0 1024x768x24
# A configuration and a home of its own, so that nothing of the user's runs.
mkdir -p "$work/config" "$work/home"
cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><focus><focusNew>yes</focusNew></focus></openbox_config>
EOF
HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache \
    openbox --config-file "$work/rc.xml" >"$work/wm.log" 2>&1 &
until_true "$deadline" eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || { echo "openbox did not start"; exit 1; }

# start LOCALE [NAME=VALUE...]: Quarnel in that locale, its texts in English,
# with those variables besides; sets app and win once its window has the focus.
start() {
    (cd "$work" && exec env LANGUAGE=en LC_ALL="$1" QT_QPA_PLATFORM=xcb "${@:2}" "$binary") >>"$work/quarnel.log" 2>&1 &
    app=$!
    until_true "$deadline" eval 'win=$(xdotool search --onlyvisible --pid "$app" --name "^Quarnel\$" | head -n1) && [ -n "$win" ]' ||
        { fail "no window shows"; exit 1; }
    until_true "$deadline" has_focus || fail "the window has no focus"
}
stop() {
    wmctrl -i -c "$win"
    until_true "$deadline" eval '! kill -0 "$app"' || { fail "closing did not end the program"; kill "$app"; }
    wait "$app" || true
}
has_focus() { [ "$(hex "$(xdotool getwindowfocus 2>/dev/null || echo 0)")" = "$(hex "$win")" ]; }
open_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
# The program's window shown beside the main one, and whether a window is still mapped.
other_window() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vxF "$win" | head -n1; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }
# reads TEXT WHAT: copies the display with Ctrl+C and waits for it to read TEXT.
# The clipboard is emptied first, so that an earlier copy cannot pass.
reads() {
    expected=$1
    printf none | xclip -i -selection clipboard
    until_true "$deadline" eval '[ "$(clipboard)" = none ]' || fail "cannot clear the clipboard"
    xdotool key ctrl+54  # the key of C on US, whatever the layout types there
    # "none" is a copy not made; the focus says whether the keys had a way in.
    if until_true "$deadline" eval '[ "$(clipboard)" = "$expected" ]'; then pass "$layout, $locale: $2 shows $1"; else
        fail "$layout, $locale: $2 shows '$(clipboard)', not $1 ($(has_focus && echo "the window has the focus" || echo "the focus is elsewhere"))"; fi
}
type_keys() { xdotool key --delay 30 "$@"; }

# The key codes of each layout: the digits, "=", the comma, and the ways it
# types "^" (the dead key, or a plain caret with Shift or AltGr).
declare -A digit_mod=([us]= [de]= [fr]=shift+)
declare -A equal=([us]=21 [de]=shift+19 [fr]=21)
declare -A comma=([us]=59 [de]=59 [fr]=58)
declare -A dead_caret=([us]= [de]=49 [fr]=34)
declare -A plain_caret=([us]=shift+15 [de]= [fr]=ISO_Level3_Shift+18)
# d N: the key of the digit N (1 to 9, 0 on code 19).
d() { echo "${digit_mod[$layout]}$(($1 == 0 ? 19 : $1 + 9))"; }

for layout in us de fr; do
    setxkbmap "$layout"
    [[ $(setxkbmap -query) == *"layout:     $layout"* ]] || { fail "setxkbmap $layout: $(setxkbmap -query)"; continue; }
    locale=en_US.UTF-8
    start "$locale"
    if [ -n "${dead_caret[$layout]}" ]; then
        # The caret typed the usual way, right after start: the Space must not press Off.
        type_keys "${dead_caret[$layout]}" space
        reads 0 "dead ^ then Space at start"
        if kill -0 "$app" && [ "$(open_windows)" -ge 1 ]; then pass "$layout: the window is still open"; else
            fail "$layout: dead ^ then Space closed the window"; exit 1; fi
        type_keys "$(d 2)" "${dead_caret[$layout]}" "$(d 3)" "${equal[$layout]}"
        reads 8 "2 dead^ 3 ="
        # After a result, with the Space that completes the dead key.
        type_keys "$(d 2)" "${dead_caret[$layout]}" space "$(d 3)" "${equal[$layout]}"
        reads 8 "2 dead^ Space 3 = after a result"
    fi
    if [ -n "${plain_caret[$layout]}" ]; then
        type_keys "$(d 2)" "${plain_caret[$layout]}" "$(d 3)" "${equal[$layout]}"
        reads 8 "2 ${plain_caret[$layout]} 3 ="
    fi
    type_keys "$(d 1)" "${comma[$layout]}" "$(d 5)"
    reads 15 "1 , 5"
    if [ "$layout" = us ]; then
        # The Menu key opens the display's menu at the display; Escape closes
        # it and the keys reach the same button again. Escape waits for the
        # menu to show, the 7 for that menu to be gone and the focus back.
        type_keys Menu
        until_true "$deadline" eval '[ "$(open_windows)" = 2 ]' && pass "the Menu key opens one menu" ||
            fail "the Menu key: $(open_windows) windows open"
        menu=$(other_window)
        type_keys Escape
        until_true "$deadline" eval '[ -n "$menu" ] && ! viewable "$menu"' || fail "Escape does not close the menu"
        until_true "$deadline" has_focus || fail "the focus is not back after the menu"
        type_keys "$(d 7)"
        reads 157 "Menu, Escape, 7 after 15"
    fi
    stop
    case $layout in fr) locale=fr_FR.UTF-8 ;; *) locale=de_DE.UTF-8 ;; esac
    start "$locale"
    type_keys "$(d 1)" "${comma[$layout]}" "$(d 5)"
    reads 1.5 "1 , 5"
    stop
done

. "$here/keyboard_table.sh"

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
echo "all keyboard layout checks passed"
