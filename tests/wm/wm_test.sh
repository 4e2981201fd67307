#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Quarnel under a real window manager, each run in an Xvfb of its own:
# focus, stacking and taskbar entry when it starts while another program is
# active, keys typed at once, the frame placed from the position file and
# saved on closing by Off and by the window manager, start/close cycles that
# never move it, off-screen places brought inside the work area, and closing
# while maximised or full screen, as each window manager answers those.
#   wm_test.sh WM path/to/quarnel [atspi|monitors|outputs|exiting]
# With "atspi" every start has the accessibility bus, whose timing differs.
# With "monitors" the screen is two RandR monitors side by side instead, and
# the checks are those of places on them and of places at fractional scales.
# With "outputs" the X server is Xorg's dummy driver with two real outputs
# and panels on them (tests/wm/panels.sh).
# With "exiting" the window manager ends while the window is open, and the
# window is then closed and started again with none. WM "none" runs the
# window with no window manager at all. Every window manager runs with a
# home and settings of its own in the test's folder.
# Needs xvfb, the window manager, x11-apps, x11-utils, xdotool, wmctrl, xclip
# (and dbus, at-spi2-core for atspi).
set -euo pipefail
wm=$1
binary=$(realpath "$2")
mode=${3:-plain}
if [ "$mode" = atspi ] && [ -z "${QUARNEL_WM_WORK:-}" ]; then
    # A session bus of its own for the accessibility bus, Quarnel and the
    # checks, and a runtime folder of its own for the bus's socket.
    QUARNEL_WM_WORK=$(mktemp -d)
    export QUARNEL_WM_WORK XDG_RUNTIME_DIR=$QUARNEL_WM_WORK
    exec dbus-run-session -- bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
work=${QUARNEL_WM_WORK:-$(mktemp -d)}
harness_tag="$wm $mode"
. "$here/harness.sh"
export XDG_RUNTIME_DIR=$work
[ "$mode" = atspi ] || unset DBUS_SESSION_BUS_ADDRESS
# For a build with LeakSanitizer: what libraries keep is theirs.
export LSAN_OPTIONS=suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
a11y_bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; }

# The Off button's centre in the client area, from its twips (4320, 960, 615 x 495).
readonly off_x=$(((4320 + 615 / 2) / 15)) off_y=$(((960 + 495 / 2) / 15))
readonly client_w=329 client_h=298

# start_x XVFB_ARGUMENTS...: the X server on a free display, the window
# manager, and a bottom dock that keeps 40 pixels to itself.
start_x() {
    start_wm_xvfb "$@"
    [ "$mode" != monitors ] || two_monitors
    [ "$wm" = none ] && return
    in_group start_wm >"$work/wm.log" 2>&1
    wm_pid=$group_job
    until_true 20 wm_up || { echo "$wm did not start on $DISPLAY"; exit 1; }
    local width height
    read -r width height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    xlogo -name quarnel-dock -geometry "${width}x40+0+$((height - 40))" >/dev/null 2>&1 &
    until_true 10 eval 'dock=$(xdotool search --classname quarnel-dock | head -n1) && [ -n "$dock" ]' ||
        { echo "the dock does not start"; exit 1; }
    until_true 15 dock_managed || { echo "$wm does not manage the dock"; exit 1; }
    xprop -id "$dock" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0,0,0,40"
    xprop -id "$dock" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,0,40,0,0,0,0,0,0,0,$((width - 1))"
    until_true 10 root_has _NET_WORKAREA ", $((height - 40))" || { echo "$wm keeps no room for the dock"; exit 1; }
    if [ "$mode" = atspi ]; then
        # Asked for its address, the session bus starts the accessibility bus.
        dbus-update-activation-environment DISPLAY
        until_true 10 a11y_bus_up || { echo "the accessibility bus does not start"; exit 1; }
    fi
}
# find_window SEARCH_ARGUMENTS...: the first visible window that matches, waited for.
find_window() {
    local deadline=$(($(date +%s%N) / 1000000 + 15000)) found
    while :; do
        found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        [ $(($(date +%s%N) / 1000000)) -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
# The job is the window manager itself, so that the clean-up reaches it. A
# home of its own: nothing of the user's (a wallpaper script, say, whose
# error window would take the focus) runs.
start_wm() {
    local conf=$work/wm
    mkdir -p "$conf/home"
    export HOME=$conf/home XDG_CONFIG_HOME=$conf/home/.config XDG_DATA_HOME=$conf/home/.local/share \
        XDG_CACHE_HOME=$conf/home/.cache
    case $wm in
        # Its settings in memory, at their defaults.
        metacity) GSETTINGS_BACKEND=memory exec metacity --replace ;;
        # The packaged defaults hold the mouse bindings that focus on a click.
        openbox)
            cp /etc/xdg/openbox/rc.xml "$conf/rc.xml"
            exec openbox --config-file "$conf/rc.xml"
            ;;
        fluxbox)
            # Where its folder is missing, fluxbox copies the system's files
            # over all of these, the init named by -rc among them. No style
            # sets a background, no toolbar, empty menu and apps lists; the
            # packaged key and mouse bindings.
            local own=$HOME/.fluxbox
            mkdir -p "$own"
            echo 'background: none' >"$own/overlay"
            : >"$own/menu"
            : >"$own/apps"
            cp /etc/X11/fluxbox/keys "$own/keys"
            cat >"$own/init" <<EOF
session.styleOverlay: $own/overlay
session.menuFile: $own/menu
session.keyFile: $own/keys
session.appsFile: $own/apps
session.slitlistFile: $own/slitlist
session.screen0.rootCommand:
session.screen0.toolbar.visible: false
EOF
            exec fluxbox -rc "$own/init"
            ;;
        mutter) exec mutter --replace --x11 ;;
        icewm)
            # Its own taskbar, at the top.
            mkdir -p "$HOME/.icewm"
            printf '%s\n' ShowTaskBar=1 TaskBarAtTop=1 >"$HOME/.icewm/preferences"
            exec icewm
            ;;
        # These two keep their settings on a session bus.
        xfwm4)
            if [ "$mode" = outputs ]; then
                # The panel shares the window manager's session bus, where its settings are.
                write_panel_settings
                exec dbus-run-session -- bash -c 'xfce4-panel & exec xfwm4 --compositor=off'
            fi
            exec dbus-run-session -- xfwm4 --compositor=off
            ;;
        kwin_x11) KWIN_COMPOSE=N exec dbus-run-session -- kwin_x11 --replace ;;
        *) echo "unknown window manager $wm"; exit 2 ;;
    esac
}
wm_up() { root_has _NET_SUPPORTING_WM_CHECK 'window id'; }
managed() { xprop -root _NET_CLIENT_LIST | grep -q "$(hex "$1")"; }
# A window mapped while the window manager is still starting up can be passed
# over (openbox does so now and then): ask again.
dock_managed() { managed "$dock" || { xdotool windowmap "$dock"; false; }; }
root_has() { xprop -root "$1" | grep -q -- "$2"; }

# The work area of the first desktop: x y width height.
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'; }

# frame WINDOW: the outer frame, "x y width height", from the client's
# corner and size and the extents the window manager puts on it.
frame() {
    local extents x y w h
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] || return 1
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    set -- $extents
    echo "$((x - $1)) $((y - $3)) $((w + $1 + $2)) $((h + $3 + $4))"
}
# The client's corner, "x y": with no window manager, the frame itself.
client_at() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
unframed() { xwininfo -tree -id "$1" | grep -q '^ *Parent window id: .*(the root window)'; }
client_is() { [ "$(client_at "$win")" = "$1" ]; }
# steady WINDOW: true once its place (by $measure) has stood still for a few polls.
steady() {
    local now
    now=$("$measure" "$1") || return 1
    if [ "$now" = "${last_frame:-}" ]; then
        steady_count=$((steady_count + 1))
    else
        steady_count=0
        last_frame=$now
    fi
    [ "$steady_count" -ge 8 ]
}
# edge_place PLACE WIDTH HEIGHT: where a frame of that size saved at PLACE,
# off every screen, belongs ($far and $low are the caller's).
edge_place() {
    case $1 in
        "$far $far") echo "$((wa_x + wa_w - $2)) $((wa_y + wa_h - $3))" ;;
        "$low $low") echo "$wa_x $wa_y" ;;
        # 300 twips down, 20 pixels, is on the screen.
        *) echo "$((wa_x + wa_w - $2)) $((wa_y > 20 ? wa_y : 20))" ;;
    esac
}
at_edge_place() {
    local x y w h
    read -r x y w h < <(frame "$win") || return 1
    [ "$x $y" = "$(edge_place "$1" "$w" "$h")" ]
}
# wait_steady WINDOW [MEASURE]: the frame, or what MEASURE gives, stands still.
wait_steady() {
    last_frame= steady_count=0 measure=${2:-frame}
    until_true 10 steady "$1"
}

# start [VARIABLE=value...]: Quarnel in $dir; sets app and win once its window shows.
start() {
    if [ "$mode" = atspi ]; then
        (cd "$dir" && exec env "$@" LANGUAGE=en QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary") &
    else
        (cd "$dir" && exec env "$@" LANGUAGE=en QT_QPA_PLATFORM=xcb "$binary") &
    fi
    app=$!
    win=$(find_window --pid "$app" --name '^Quarnel$') || { fail "no window shows"; exit 1; }
}
gone() { ! kill -0 "$app" 2>/dev/null; }
# ended HOW: the program ended cleanly after being closed HOW.
ended() {
    until_true 10 gone || { fail "$1 did not end the program"; kill "$app"; }
    local status=0
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || fail "closed by $1, the program ended with status $status"
}
close_by_off() {
    xdotool mousemove --window "$win" "$off_x" "$off_y" click 1
    ended Off
}
close_by_signal() {
    kill -TERM "$app"
    ended SIGTERM
}
close_by_wm() {
    wmctrl -i -c "$win"
    ended "the window manager"
}
# The position file holds top then left, in twips; these speak "left top" in
# pixels. saved: what the file holds.
saved() { python3 -c "import struct,sys; t,l=struct.unpack('<ii',open(sys.argv[1],'rb').read(8)); print(l//15, t//15)" "$dir/Quarnel1.Ini"; }
write_twips() { python3 -c "import struct,sys; open(sys.argv[1],'wb').write(struct.pack('<ii',int(sys.argv[3]),int(sys.argv[2])))" "$dir/Quarnel1.Ini" "$1" "$2"; }
save_place() { write_twips $(($1 * 15)) $(($2 * 15)); }
new_dir() { dir=$(mktemp -d "$work/run.XXXX"); }
display_reads() { [ "$(/usr/bin/python3 -B "$here/read_display.py" 2)" = "$1" ]; }
clipboard_is() { [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
focused() { [ "$(hex "$(xdotool getwindowfocus)")" = "$(hex "$win")" ]; }
on_top() { xprop -root _NET_CLIENT_LIST_STACKING | grep -q "$(hex "$win")\$"; }
at_place() { [ "$(frame "$win" | cut -d' ' -f1,2)" = "$1" ]; }

# 1. Started while another program is active: on top, focused, in the
# taskbar, and keys typed at once reach the display.
start_while_another_is_active() {
    xlogo -name quarnel-other >/dev/null 2>&1 &
    logo_pid=$!
    local logo
    logo=$(find_window --classname quarnel-other) || { fail "xlogo does not show"; exit 1; }
    # A window manager still busy with the new xlogo may pass over one click.
    until_true 5 eval 'xdotool mousemove --window "$logo" 20 20 click 1;
        [ "$(hex "$(xdotool getwindowfocus)")" = "$(hex "$logo")" ]' || fail "xlogo did not take the focus"
    new_dir
    start DESKTOP_STARTUP_ID="quarnel-test-$$"
    # Typed the moment the window manager hands over the focus.
    if until_true 5 focused; then pass "focus at start"; else fail "focus is on $(hex "$(xdotool getwindowfocus)"), not $(hex "$win")"; fi
    xdotool type --delay 20 '2+3='
    xdotool key ctrl+c
    if until_true 5 clipboard_is 5; then pass "2+3= typed at once shows 5"; else
        fail "2+3= typed at once: the display holds '$(timeout 2 xclip -o -selection clipboard 2>&1)'"; fi
    if [ "$mode" = atspi ]; then
        if until_true 10 display_reads 5; then pass "the accessibility tree reads 5"; else
            fail "the accessibility tree reads '$(/usr/bin/python3 -B "$here/read_display.py" 2)'"; fi
    fi
    if until_true 5 on_top; then pass "on top at start"; else fail "not on top: $(xprop -root _NET_CLIENT_LIST_STACKING)"; fi
    local state type transient
    state=$(xprop -id "$win" _NET_WM_STATE)
    type=$(xprop -id "$win" _NET_WM_WINDOW_TYPE)
    transient=$(xprop -id "$win" WM_TRANSIENT_FOR)
    if managed "$win" && [[ $state != *SKIP_TASKBAR* && $state != *DEMANDS_ATTENTION* &&
        $type == *_NET_WM_WINDOW_TYPE_NORMAL* && $transient == *"not found"* ]]; then
        pass "taskbar entry: a normal window, in the client list, not skipped"
    else
        fail "taskbar entry: $state / $type / $transient"
    fi
    [[ $(xprop -id "$win" _NET_STARTUP_ID) == *"\"quarnel-test-$$\""* ]] || fail "no startup id: $(xprop -id "$win" _NET_STARTUP_ID)"
}

# 2. Four start/close cycles from the default place never move the frame,
# closed by Off and by the window manager in turn.
start_close_cycles() {
    wait_steady "$win" || fail "the frame does not settle"
    # The client at the design's place, 1035 and 360 twips, unless that puts
    # the title bar above the work area (metacity's is taller than 24 pixels).
    local first left right top expect_first
    first=$(frame "$win" | cut -d' ' -f1,2)
    read -r left right top _ < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    expect_first="$((69 - left)) $((24 - top > wa_y ? 24 - top : wa_y))"
    [ "$first" = "$expect_first" ] || fail "opens with the frame at $first, not $expect_first"
    close_by_off
    [ "$(saved)" = "$first" ] || fail "cycle 1: saved $(saved), the frame was at $first"
    kill "$logo_pid"
    local cycle
    for cycle in 2 3 4; do
        if [ "$cycle" = 3 ]; then start XDG_ACTIVATION_TOKEN="quarnel-token-$$"; else start; fi
        until_true 10 at_place "$first" || fail "cycle $cycle opens at $(frame "$win"), not $first"
        [ "$cycle" = 3 ] && { [[ $(xprop -id "$win" _NET_STARTUP_ID) == *"quarnel-token-$$"* ]] || fail "the activation token is not the startup id"; }
        wait_steady "$win" || fail "the frame does not settle"
        if [ $((cycle % 2)) = 0 ]; then close_by_wm; else close_by_off; fi
        [ "$(saved)" = "$first" ] || fail "cycle $cycle: saved $(saved), the frame opened at $first"
    done
    pass "four start/close cycles stay at $first"
}

# 3. The frame placed from the file, moved, and saved where it went.
placed_moved_and_saved() {
    new_dir
    save_place 100 200
    start
    if until_true 10 at_place "100 200"; then pass "frame placed from the file"; else fail "placed at $(frame "$win"), not 100 200"; fi
    xdotool windowmove "$win" 300 150
    until_true 5 eval '! at_place "100 200"' || fail "the window manager did not move the window"
    wait_steady "$win" || fail "the frame does not settle"
    local moved
    moved=$(frame "$win" | cut -d' ' -f1,2)
    # The window's gravity is its frame's corner: the frame goes where asked.
    [ "$moved" = "300 150" ] || fail "moved to 300 150, the frame went to $moved"
    close_by_wm
    if [ "$(saved)" = "$moved" ]; then pass "moved to $moved and saved there"; else fail "moved to $moved, saved $(saved)"; fi
}

# 4. Places off every screen come wholly inside the work area.
far_places_come_inside() {
    local far=2147483647 low=-2147483648 expect
    for place in "$far $far" "$low $low" "$far 300"; do
        new_dir
        write_twips $place
        start
        # The window brings its frame in once the extents have stood still,
        # by a timer of its own: under load the frame can stand still for a
        # while before that.
        until_true 15 at_edge_place "$place" || wait_steady "$win" || fail "the frame does not settle"
        read -r fx fy fw fh < <(frame "$win") || { fail "saved at $place: no frame extents"; close_by_off; continue; }
        if [ "$fx" -ge "$wa_x" ] && [ "$fy" -ge "$wa_y" ] && [ $((fx + fw)) -le $((wa_x + wa_w)) ] &&
            [ $((fy + fh)) -le $((wa_y + wa_h)) ]; then
            pass "saved at $place: frame $fx $fy ${fw}x$fh inside the work area $wa_x $wa_y ${wa_w}x$wa_h"
        else
            fail "saved at $place: frame $fx $fy ${fw}x$fh outside the work area $wa_x $wa_y ${wa_w}x$wa_h"
        fi
        expect=$(edge_place "$place" "$fw" "$fh")
        [ "$fx $fy" = "$expect" ] || fail "saved at $place: frame at $fx $fy, not against the edge at $expect"
        close_by_off
    done
}

# 5. Maximised or full screen, as each window manager answers a window of
# a fixed size: "refused" leaves state and frame as they were; "undone"
# sets the state, which the window takes off again, and the frame comes
# back to its place and fixed size. Closed then, the file keeps the
# normal place.
larger_states_answered() {
    local action state_atom answer expected granted
    for action in maximized_vert,maximized_horz fullscreen; do
        expected=${answers[$wm,${action%%,*}]:-}
        [ -n "$expected" ] || { fail "no answer to $action written down for $wm"; continue; }
        new_dir
        save_place 120 160
        start
        until_true 10 at_place "120 160" || fail "placed at $(frame "$win"), not 120 160"
        wait_steady "$win" || fail "the frame does not settle"
        state_atom=_NET_WM_STATE_${action%%,*}
        state_atom=${state_atom^^}
        # Held still, the window cannot take the state off before it is read:
        # the window manager sets it on its own, without the client.
        kill -STOP "$app"
        wmctrl -i -r "$win" -b add,$action
        # A window manager takes its requests in turn: once it has answered
        # the one after, for the dock, it has answered this one.
        wmctrl -i -r "$dock" -b add,above
        until_true 10 eval 'xprop -id "$dock" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' ||
            fail "$wm did not answer a request to keep the dock above"
        wmctrl -i -r "$dock" -b remove,above
        until_true 10 eval '! xprop -id "$dock" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' ||
            fail "$wm did not answer a request to let the dock down"
        # KWin sets the state a moment after it has answered the next request.
        granted=
        until_true 2 has_state "$state_atom" && granted=yes
        kill -CONT "$app"
        if [ -n "$granted" ]; then
            answer=undone
            until_true 5 eval '! has_state "$state_atom"' || answer="taken and kept"
            until_true 5 eval '[ "$(frame "$win")" = "$last_frame" ] && [ "$(client_size "$win")" = "$client_w $client_h" ]' ||
                answer="undone, the frame at $(frame "$win") and the client $(client_size "$win"), not $last_frame"
        else
            answer=refused
            [ "$(frame "$win")" = "$last_frame" ] || answer="refused, the frame moved to $(frame "$win")"
        fi
        if [ "$answer" = "$expected" ]; then pass "$action $answer"; else fail "$action: $answer, not $expected"; fi
        close_by_wm
        if [ "$(saved)" = "120 160" ]; then pass "closed after $action: the normal place is kept"; else
            fail "closed after $action: saved $(saved), not 120 160"; fi
    done
}

run_checks() {
    start_x -screen 0 1024x768x24
    read -r wa_x wa_y wa_w wa_h < <(work_area)
    # The xlogo that the first step starts and the second ends.
    local logo_pid
    start_while_another_is_active
    start_close_cycles
    placed_moved_and_saved
    far_places_come_inside
    larger_states_answered
}
has_state() { xprop -id "$win" _NET_WM_STATE | grep -q "$1"; }
client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }
declare -A answers=(
    [metacity,maximized_vert]=refused [metacity,fullscreen]=refused
    [openbox,maximized_vert]=refused [openbox,fullscreen]=undone
    [fluxbox,maximized_vert]=undone [fluxbox,fullscreen]=undone
    [xfwm4,maximized_vert]=refused [xfwm4,fullscreen]=undone
    [kwin_x11,maximized_vert]=refused [kwin_x11,fullscreen]=undone
)

# keeps_place PLACE: the open window, and two more starts, stand at PLACE,
# closed by Off and by SIGTERM in turn, and the file keeps PLACE.
keeps_place() {
    local cycle
    for cycle in 1 2 3; do
        [ "$cycle" = 1 ] || start
        until_true 10 client_is "$1" || fail "cycle $cycle opens at $(client_at "$win"), not $1"
        wait_steady "$win" client_at || fail "the window does not settle"
        if [ "$cycle" = 2 ]; then close_by_signal; else close_by_off; fi
        [ "$(saved)" = "$1" ] || fail "cycle $cycle: saved $(saved), the window was at $1"
    done
    pass "three start/close cycles stay at $1"
}

# No window manager: nothing frames the window, so the window is its own
# frame, on the whole screen.
run_unframed_checks() {
    start_x -screen 0 1024x768x24
    new_dir
    start
    unframed "$win" || fail "something framed the window"
    # The design's place, 1035 and 360 twips.
    keeps_place "69 24"
    new_dir
    save_place 100 200
    start
    keeps_place "100 200"
    # Places off the screen come against its edges, the client 329 x 298.
    local far=2147483647 low=-2147483648
    for case in "$far $far:695 470" "$low $low:0 0" "$far 300:695 20"; do
        new_dir
        write_twips ${case%%:*}
        start
        if until_true 10 client_is "${case#*:}"; then pass "saved at ${case%%:*}: at ${case#*:}"; else
            fail "saved at ${case%%:*}: at $(client_at "$win"), not ${case#*:}"; fi
        wait_steady "$win" client_at || fail "the window does not settle"
        close_by_off
        [ "$(saved)" = "${case#*:}" ] || fail "saved at ${case%%:*}: closed at ${case#*:}, saved $(saved)"
    done
}

# Two monitors on one screen, which Qt reads as two screens; -noreset keeps
# them once xrandr has gone.
two_monitors() {
    xrandr --setmonitor L 640/169x800/211+0+0 screen >/dev/null
    xrandr --setmonitor R 640/169x800/211+640+0 none >/dev/null
    [ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || { echo "the two monitors did not take"; exit 1; }
}
# write_device_place SCALE X Y: the file a frame closed at device pixel X, Y
# leaves at that scale. saved_twips: what the file holds, "left top".
write_device_place() {
    python3 -c "import struct,sys; s=float(sys.argv[2]); t=lambda d: int(round(int(d)*15/s));
open(sys.argv[1],'wb').write(struct.pack('<ii',t(sys.argv[4]),t(sys.argv[3])))" "$dir/Quarnel1.Ini" "$@"
}
# scaled_client FACTOR: the client's size in device pixels at that scale.
scaled_client() { python3 -c "import sys; f=float(sys.argv[1]); print(int($client_w*f+0.5), int($client_h*f+0.5))" "$1"; }
# saved_device SCALE: the file's place in device pixels, "left top", at the primary screen's scale.
saved_device() {
    python3 -c "import struct,sys; s=float(sys.argv[2]); t,l=struct.unpack('<ii',open(sys.argv[1],'rb').read(8)); print(round(l*s/15), round(t*s/15))" "$dir/Quarnel1.Ini" "$1"
}
saved_twips() { python3 -c "import struct,sys; t,l=struct.unpack('<ii',open(sys.argv[1],'rb').read(8)); print(l, t)" "$dir/Quarnel1.Ini"; }

# 1. A place on the right monitor stays there.
right_monitor_place_kept() {
    new_dir
    save_place 800 200
    start
    if until_true 10 at_place "800 200"; then pass "a place on the right monitor is kept"; else
        fail "saved at 800 200 on the right monitor, opened at $(frame "$win")"; fi
    wait_steady "$win" || fail "the frame does not settle"
    close_by_wm
    [ "$(saved)" = "800 200" ] || fail "kept at 800 200, saved $(saved)"
}

# 2. A place far off comes inside the nearest monitor, above the dock.
far_place_above_the_dock() {
    new_dir
    write_twips 2147483647 2147483647
    start
    wait_steady "$win" || fail "the frame does not settle"
    read -r fx fy fw fh < <(frame "$win")
    if [ "$fx" = $((1280 - fw)) ] && [ "$fy" = $((wa_y + wa_h - fh)) ]; then
        pass "far off: frame $fx $fy ${fw}x$fh in the right monitor's corner above the dock (work area $wa_x $wa_y ${wa_w}x$wa_h)"
    else
        fail "far off: frame $fx $fy ${fw}x$fh, not in the right monitor's corner above the dock at $((1280 - fw)) $((wa_y + wa_h - fh))"
    fi
    close_by_wm
}

# 3. A dock of its own at the top of the right monitor alone, which some
# window managers leave in the work area: a place far above that
# monitor comes below the dock.
below_a_dock_of_its_own() {
    xlogo -name quarnel-top-dock -geometry 640x50+640+0 >/dev/null 2>&1 &
    local top_pid=$! top_dock
    until_true 10 eval 'top_dock=$(xdotool search --classname quarnel-top-dock | head -n1) && [ -n "$top_dock" ]' ||
        { echo "the top dock does not start"; exit 1; }
    xprop -id "$top_dock" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,50,0,0,0,0,0,640,1279,0,0"
    new_dir
    write_twips $((900 * 15)) -2147483648
    start
    wait_steady "$win" || fail "the frame does not settle"
    read -r fx fy fw fh < <(frame "$win")
    if [ "$fx $fy" = "900 50" ]; then pass "far above the right monitor: frame at 900 50, below its dock"; else
        fail "far above the right monitor: frame $fx $fy ${fw}x$fh, not at 900 50 below its dock"; fi
    close_by_wm
    kill "$top_pid"
    wait "$top_pid" 2>/dev/null || true
}

# 4. At fractional scales a frame reopens on the device pixel it was
# closed at, and the file keeps its bytes over a start and a close.
fractional_scales_round_trip() {
    local scale written moved
    for scale in 1.25 1.5 1.75; do
        new_dir
        write_device_place "$scale" 300 181
        written=$(saved_twips)
        start QT_SCALE_FACTOR=$scale
        if until_true 10 at_place "300 181"; then pass "at scale $scale opens at 300 181"; else
            fail "at scale $scale saved at 300 181, opened at $(frame "$win")"; fi
        wait_steady "$win" || fail "the frame does not settle"
        close_by_wm
        [ "$(saved_twips)" = "$written" ] || fail "at scale $scale the file went from $written to $(saved_twips)"
        start QT_SCALE_FACTOR=$scale
        until_true 10 at_place "300 181" || fail "at scale $scale reopened at $(frame "$win")"
        xdotool windowmove "$win" 301 183
        until_true 5 eval '! at_place "300 181"' || fail "the window manager did not move the window"
        wait_steady "$win" || fail "the frame does not settle"
        moved=$(frame "$win" | cut -d' ' -f1,2)
        close_by_wm
        start QT_SCALE_FACTOR=$scale
        if until_true 10 at_place "$moved"; then pass "at scale $scale moved to $moved and reopened there"; else
            fail "at scale $scale moved to $moved, reopened at $(frame "$win")"; fi
        wait_steady "$win" || fail "the frame does not settle"
        close_by_wm
    done
}

# 5. Screens of two scales (QT_SCREEN_SCALE_FACTORS, as KDE sets it):
# moved to the other monitor, the window takes that screen's size in
# device pixels, and reopens where it was closed, on either monitor.
two_scales_round_trip() {
    local factors target size to moved
    for factors in "1.25;1.75" "1.75;1.25"; do
        new_dir
        start QT_SCREEN_SCALE_FACTORS="$factors"
        wait_steady "$win" || fail "the frame does not settle"
        for target in "700 150:${factors#*;}" "40 100:${factors%;*}"; do
            size=$(scaled_client "${target#*:}")
            to=${target%%:*}
            wmctrl -i -r "$win" -e "0,${to/ /,},-1,-1"
            until_true 10 eval '[ "$(client_size "$win")" = "$size" ] && [ "$(xprop -id "$win" WM_NORMAL_HINTS | grep -c "size: ${size/ / by }")" = 2 ]' ||
                fail "scales $factors: moved to ${target%%:*}, the client is $(client_size "$win") with $(xprop -id "$win" WM_NORMAL_HINTS | grep -i 'mum size'), not $size"
            wait_steady "$win" || fail "the frame does not settle"
            moved=$(frame "$win" | cut -d' ' -f1,2)
            close_by_wm
            [ "$(saved_device "${factors%;*}")" = "$moved" ] || fail "scales $factors: closed at $moved, saved $(saved_device "${factors%;*}")"
            start QT_SCREEN_SCALE_FACTORS="$factors"
            if until_true 10 eval 'at_place "$moved" && [ "$(client_size "$win")" = "$size" ]'; then
                pass "scales $factors: moved to the monitor at ${target#*:}, $size there, reopened at $moved"
            else
                fail "scales $factors: closed at $moved, reopened at $(frame "$win"), the client $(client_size "$win")"
            fi
            wait_steady "$win" || fail "the frame does not settle"
        done
        close_by_wm
    done
}

# 6. A place on a monitor that has gone comes back on the one left.
removed_monitor_place() {
    new_dir
    save_place 900 300
    xrandr --delmonitor R >/dev/null
    start
    wait_steady "$win" || fail "the frame does not settle"
    read -r fx fy fw fh < <(frame "$win")
    if [ $((fx + fw)) -le 640 ] && [ "$fx" -ge 0 ] && [ $((fy + fh)) -le $((wa_y + wa_h)) ]; then
        pass "saved on the removed monitor: frame $fx $fy ${fw}x$fh on the one left"
    else
        fail "saved on the removed monitor: frame $fx $fy ${fw}x$fh, not on the left monitor above the dock"
    fi
    close_by_wm
}

run_monitor_checks() {
    start_x -screen 0 1280x800x24
    read -r wa_x wa_y wa_w wa_h < <(work_area)
    # The frame as the steps read it.
    local fx fy fw fh
    right_monitor_place_kept
    far_place_above_the_dock
    below_a_dock_of_its_own
    fractional_scales_round_trip
    two_scales_round_trip
    removed_monitor_place
}

# The window manager ends while the window is open: it hands the window back
# to the root at its frame's corner, and what it left on the window (metacity
# and fluxbox leave their frame extents) must not shift the saved place.
run_exiting_checks() {
    start_x -screen 0 1024x768x24
    # Closed while the window manager is stopped, before it framed the
    # window: the client's corner is no frame's. A saved place asked for
    # stays saved; at the design place, where no frame was ever known,
    # nothing is written, so the next start opens there again.
    closed_unframed() {
        kill -STOP "$wm_pid"
        (cd "$dir" && exec env LANGUAGE=en QT_QPA_PLATFORM=xcb "$binary") &
        app=$!
        until_true 10 eval 'xdotool search --pid "$app" --name "^Quarnel\$" >/dev/null 2>&1' ||
            fail "no window is made while $wm is stopped"
        sleep 1  # the frame's settling, had there been a frame
        close_by_signal
        kill -CONT "$wm_pid"
    }
    new_dir
    save_place 100 200
    closed_unframed
    if [ "$(saved)" = "100 200" ]; then pass "closed before framed, saved 100 200"; else
        fail "closed before $wm framed it, saved $(saved), not 100 200"; fi
    new_dir
    closed_unframed
    if [ ! -e "$dir/Quarnel1.Ini" ]; then pass "closed at the design place before framed, nothing saved"; else
        fail "closed at the design place before $wm framed it, saved $(saved)"; fi
    new_dir
    save_place 100 200
    start
    until_true 10 at_place "100 200" || fail "placed at $(frame "$win"), not 100 200"
    wait_steady "$win" || fail "the frame does not settle"
    kill "$wm_pid"
    until_true 10 eval '! jobs -pr | grep -qx "$wm_pid"' || { fail "$wm does not end on SIGTERM"; exit 1; }
    wait "$wm_pid" || true
    until_true 10 unframed "$win" || fail "$wm ended, the window is still in its frame"
    keeps_place "100 200"
}

. "$here/panels.sh"

case $wm/$mode in
    none/*) run_unframed_checks ;;
    */exiting) run_exiting_checks ;;
    */outputs) run_output_checks ;;
    */monitors) run_monitor_checks ;;
    *) run_checks ;;
esac
[ "$failures" -eq 0 ] || { echo "$failures checks failed under $wm ($mode)"; exit 1; }
echo "all checks passed under $wm ($mode)"
