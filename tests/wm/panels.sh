# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# wm_test.sh's "outputs" mode, sourced by it: Xorg's dummy driver with two
# real outputs of different heights, DUMMY0 1920 x 1080 at the origin and
# DUMMY1 1280 x 1024 to its right and 256 lower (level with it under
# icewm), and panels whose room the window manager's one work area gets
# wrong: xfce4-panel at the bottom of DUMMY1 under xfwm4, which also moves
# the window to DUMMY1's corner at a larger scale; icewm's own taskbar at
# the top; tint2 on the left and at the bottom of both outputs under
# openbox; a dock of the test's own at the bottom of DUMMY0 under KWin.
# Needs xserver-xorg-core, xserver-xorg-video-dummy, xfce4-panel for xfwm4
# and tint2 for openbox.

# Every wait here has this one deadline, sized for a loaded machine, where
# xfce4-panel once did not show its panel within 20 s; it only bounds a failure.
outputs_deadline=60

# Xorg writes the display number it took, and a newline, once it listens.
display_written() { [ "$(wc -l <"$work/display")" -ge 1 ]; }
server_answers() { xprop -root >/dev/null; }

# The server's own configuration and log in the test's folder.
start_outputs_x() {
    cat >"$work/xorg.conf" <<'CONF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3200 1280
    EndSubSection
EndSection
CONF
    Xorg -config "$work/xorg.conf" -noreset -nolisten tcp -logfile "$work/xvfb.log" -displayfd 5 \
        5>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    until_true "$outputs_deadline" display_written || { echo "Xorg did not start"; exit 1; }
    export DISPLAY=:$(head -n1 "$work/display")
    until_true "$outputs_deadline" server_answers || { echo "Xorg on $DISPLAY does not answer"; exit 1; }
    xrandr --addmode DUMMY1 1280x1024
    # icewm's work area is whole only where the outputs' tops are level.
    local dummy1_y=256
    [ "$wm" != icewm ] || dummy1_y=0
    xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 --output DUMMY1 --mode 1280x1024 --pos 1920x$dummy1_y
    [ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || { echo "the two outputs did not take"; exit 1; }
    in_group start_wm >"$work/wm.log" 2>&1
    wm_pid=$group_job
    until_true "$outputs_deadline" wm_up || { echo "$wm did not start on $DISPLAY"; exit 1; }
    if [ "$wm" = xfwm4 ]; then
        until_true "$outputs_deadline" panel_found --classname xfce4-panel || { echo "xfce4-panel does not start"; exit 1; }
    elif [ "$wm" = icewm ]; then
        until_true "$outputs_deadline" panel_found --class TaskBar || { echo "icewm's taskbar does not show"; exit 1; }
    elif [ "$wm" = openbox ]; then
        : # tint2, started for each of its rows
    else
        xlogo -name quarnel-dock -geometry 1920x40+0+1040 >/dev/null 2>&1 &
        until_true "$outputs_deadline" eval 'dock=$(xdotool search --classname quarnel-dock | head -n1) && [ -n "$dock" ]' ||
            { echo "the dock does not start"; exit 1; }
        until_true "$outputs_deadline" dock_managed || { echo "$wm does not manage the dock"; exit 1; }
        xprop -id "$dock" -f _NET_WM_WINDOW_TYPE 32a -set _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DOCK
        xprop -id "$dock" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,0,240,0,0,0,0,0,0,0,1919"
        until_true "$outputs_deadline" eval 'xprop -id "$dock" _NET_WM_STRUT_PARTIAL | grep -q =' || { echo "the dock has no strut"; exit 1; }
    fi
}

# panel_found SEARCH...: the panel's window is the one of its windows that
# has a strut, the partial one or the old one (icewm's taskbar).
panel_found() {
    local w
    for w in $(xdotool search "$@" 2>/dev/null); do
        xprop -id "$w" _NET_WM_STRUT_PARTIAL _NET_WM_STRUT | grep -q = && { dock=$w; return 0; }
    done
    return 1
}

# xfce4-panel's settings: one panel, 49 pixels at the bottom of DUMMY1.
write_panel_settings() {
    local channel=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$channel"
    cat >"$channel/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=10;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="49"/>
      <property name="output-name" type="string" value="DUMMY1"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="separator"/>
  </property>
</channel>
XML
}

# usable_bottom X0 X1 BOTTOM: the lowest free row (exclusive) of the output
# spanning X0..X1 whose own bottom is BOTTOM, by the dock's strut and the
# published work area, as the window must count it.
usable_bottom() {
    local s=() bottom=$3
    until_true "$outputs_deadline" eval 'read -r -a s < <(xprop -id "$dock" _NET_WM_STRUT_PARTIAL | sed -n "s/.*= //p" | tr -d ,) &&
        [ ${#s[@]} -eq 12 ]' || { echo "the dock has no strut: $(xprop -id "$dock" _NET_WM_STRUT_PARTIAL)" >&2; exit 1; }
    if [ "${s[3]}" -gt 0 ] && [ "${s[10]}" -le "$2" ] && [ "${s[11]}" -ge "$1" ] && [ $((1280 - s[3])) -lt "$bottom" ]; then
        bottom=$((1280 - s[3]))
    fi
    # KWin publishes the work area a while after it manages windows.
    local wy wh
    until_true "$outputs_deadline" eval 'read -r _ wy _ wh < <(work_area) && [[ $wy =~ ^[0-9]+$ && $wh =~ ^[0-9]+$ ]]' ||
        { echo "no work area published: $(xprop -root _NET_WORKAREA)" >&2; exit 1; }
    [ $((wy + wh)) -lt "$bottom" ] && bottom=$((wy + wh))
    echo "$bottom"
}

# geometry WINDOW: "x y width height" on the root.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# place_row NAME SAVED EXPECT [VARIABLE=value...]: started at the place
# SAVED ("left top"), the frame settles where the test EXPECT holds, in
# which fx fy fw fh are the frame's; closed, the file keeps that place.
place_row() {
    local name=$1 saved=$2 expect=$3
    shift 3
    new_dir
    save_place $saved
    start "$@"
    wait_steady "$win" || fail "the frame does not settle"
    read -r fx fy fw fh < <(frame "$win")
    if eval "$expect"; then pass "a place $name: frame $fx $fy ${fw}x$fh"; else
        fail "a place $name: frame $fx $fy ${fw}x$fh (asked for at $(asked)), not where $expect"; fi
    close_by_wm
    [ "$(saved)" = "$fx $fy" ] || fail "a place $name: closed at $fx $fy, saved $(saved)"
}

# icewm's own taskbar at the top of DUMMY0, with the whole screen published
# as its work area: a place whose title bar it would hide comes below it.
run_taskbar_checks() {
    local tx ty tw th fx fy fw fh
    read -r tx ty tw th < <(geometry "$dock")
    echo "the taskbar stands at $tx $ty ${tw}x$th; work area $(work_area)"
    place_row "under the top taskbar comes below it" "300 5" '[ "$fx" = 300 ] && [ "$fy" = $((ty + th)) ]'
}

# tint2 (its configuration in the test's folder) with a panel on the same
# edge of each output; panel0 and panel1 are those of DUMMY0 and DUMMY1,
# "x y width height", once openbox's work area counts them by the test
# UNTIL on wa_x wa_y wa_w wa_h.
start_tint2() {
    local position=$1 until=$2
    cat >"$work/tint2-${position// /-}.rc" <<EOF
panel_items = T
panel_position = $position
panel_size = 100% 40
panel_monitor = all
strut_policy = follow_size
panel_layer = top
panel_dock = 0
wm_menu = 0
autohide = 0
EOF
    tint2 -c "$work/tint2-${position// /-}.rc" >>"$work/wm.log" 2>&1 &
    tint2_pid=$!
    panels_up() {
        local w x
        panel0= panel1=
        for w in $(xdotool search --classname tint2 2>/dev/null); do
            xprop -id "$w" _NET_WM_STRUT_PARTIAL | grep -q = || continue
            read -r x _ < <(geometry "$w")
            if [ "$x" -lt 1920 ]; then panel0=$(geometry "$w"); else panel1=$(geometry "$w"); fi
        done
        [ -n "$panel0" ] && [ -n "$panel1" ] && read -r wa_x wa_y wa_w wa_h < <(work_area) && eval "$until"
    }
    until_true "$outputs_deadline" panels_up || { echo "tint2 ($position) shows no panel on each output"; exit 1; }
    echo "tint2 $position: panels at $panel0 and $panel1, work area $(work_area)"
}
stop_tint2() {
    kill "$tint2_pid"
    wait "$tint2_pid" 2>/dev/null || true
}

# asked: where the window asked for its frame, "left top" (the place its
# size hints hold).
asked() { xprop -id "$win" WM_NORMAL_HINTS | sed -n 's/.*user specified location: \(-*[0-9]*\), \(-*[0-9]*\).*/\1 \2/p'; }

# Under openbox, whose one work area the panels of both outputs cut. With
# tint2 on the left of both, openbox halves DUMMY1's strut from the
# screen's edge (1960) and makes 1600..1920 of DUMMY0 its room there, and
# keeps a tenth of every window's width on it, whatever the window asks:
# the rows check where Quarnel asks to be.
run_tint2_checks() {
    local fx fy fw fh p0 p1
    start_tint2 "center left vertical" '[ "$wa_x" -gt 0 ]'
    read -r -a p0 <<<"$panel0"
    place_row "left of both outputs, on DUMMY0, asks to stay" "300 5" '[ "$(asked)" = "300 5" ]'
    place_row "left of DUMMY0, under its left panel, asks to come beside it" "-500 300" \
        '[ "$(asked)" = "$((p0[0] + p0[2])) 300" ]'
    stop_tint2
    start_tint2 "bottom center horizontal" '[ $((wa_y + wa_h)) -lt 1280 ]'
    read -r -a p0 <<<"$panel0"
    read -r -a p1 <<<"$panel1"
    place_row "under the bottom panel of DUMMY0 comes above it" "500 1060" \
        '[ "$fx" = 500 ] && [ $((fy + fh)) = "${p0[1]}" ]'
    place_row "under the bottom panel of DUMMY1 comes above it" "2500 1260" \
        '[ "$fx" = 2500 ] && [ $((fy + fh)) = "${p1[1]}" ]'
    stop_tint2
}

# Screens of two scales under xfwm4: moved to DUMMY1's corner, where the
# window grows past its edges at the larger scale, it comes wholly inside
# and reopens where it was closed.
run_scale_corner_checks() {
    local bottom1=$1 to size fx fy fw fh moved
    size=$(scaled_client 1.75)
    for to in "2750 600" "2750 900"; do
        new_dir
        start QT_SCREEN_SCALE_FACTORS="1.25;1.75"
        wait_steady "$win" || fail "the frame does not settle"
        xdotool windowmove "$win" $to
        until_true "$outputs_deadline" eval '[ "$(client_size "$win")" = "$size" ]' ||
            fail "moved to $to, the client is $(client_size "$win"), not $size"
        wait_steady "$win" || fail "the frame does not settle"
        read -r fx fy fw fh < <(frame "$win")
        if [ "$fx" -ge 1920 ] && [ $((fx + fw)) -le 3200 ] && [ "$fy" -ge 256 ] && [ $((fy + fh)) -le "$bottom1" ]; then
            pass "scales 1.25;1.75: moved to $to, frame $fx $fy ${fw}x$fh inside DUMMY1 above row $bottom1"
        else
            fail "scales 1.25;1.75: moved to $to, frame $fx $fy ${fw}x$fh, not inside DUMMY1 above row $bottom1"
        fi
        moved="$fx $fy"
        close_by_wm
        [ "$(saved_device 1.25)" = "$moved" ] || fail "scales 1.25;1.75: closed at $moved, saved $(saved_device 1.25)"
        start QT_SCREEN_SCALE_FACTORS="1.25;1.75"
        wait_steady "$win" || fail "the frame does not settle"
        if at_place "$moved" && [ "$(client_size "$win")" = "$size" ]; then
            pass "scales 1.25;1.75: closed at $moved, reopened there"
        else
            fail "scales 1.25;1.75: closed at $moved, reopened at $(frame "$win"), the client $(client_size "$win")"
        fi
        close_by_wm
    done
}

run_output_checks() {
    start_outputs_x
    case $wm in
        icewm) run_taskbar_checks; return ;;
        openbox) run_tint2_checks; return ;;
    esac
    local fx fy fw fh bottom0 bottom1
    bottom0=$(usable_bottom 0 1919 1080)
    bottom1=$(usable_bottom 1920 3199 1280)
    echo "the free rows end at $bottom0 on DUMMY0 and $bottom1 on DUMMY1; work area $(work_area)"
    # Each row: what the file holds, "left top" in pixels (far: off every
    # output), and the frame's corner it opens at (fw and fh: its size).
    local row saved expect
    for row in "on the shorter output stays|2200 400|2200 400" \
        "under the panel of the shorter output comes above it|2500 1260|2500 \$((bottom1 - fh))" \
        "below the taller output comes up on it|500 1150|500 \$((bottom0 - fh))" \
        "far off comes to the nearest output's corner above its panel|far|\$((3200 - fw)) \$((bottom1 - fh))"; do
        IFS='|' read -r name saved expect <<<"$row"
        new_dir
        if [ "$saved" = far ]; then write_twips 2147483647 2147483647; else save_place $saved; fi
        start
        wait_steady "$win" || fail "the frame does not settle"
        read -r fx fy fw fh < <(frame "$win")
        expect=$(eval echo "$expect")
        if [ "$fx $fy" = "$expect" ]; then pass "a place $name: frame $fx $fy ${fw}x$fh"; else
            fail "a place $name: frame $fx $fy ${fw}x$fh, not at $expect"; fi
        close_by_wm
        [ "$(saved)" = "$fx $fy" ] || fail "a place $name: closed at $fx $fy, saved $(saved)"
    done
    [ "$wm" != xfwm4 ] || run_scale_corner_checks "$bottom1"
    # A place on an output switched off comes back on the one left.
    new_dir
    save_place 2200 400
    xrandr --output DUMMY1 --off
    start
    wait_steady "$win" || fail "the frame does not settle"
    read -r fx fy fw fh < <(frame "$win")
    if [ $((fx + fw)) -le 1920 ] && [ "$fx" -ge 0 ] && [ $((fy + fh)) -le "$bottom0" ]; then
        pass "saved on the output switched off: frame $fx $fy ${fw}x$fh on the one left"
    else
        fail "saved on the output switched off: frame $fx $fy ${fw}x$fh, not on DUMMY0 above row $bottom0"
    fi
    close_by_wm
}
