# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# wm_test.sh's "outputs" mode, sourced by it: Xorg's dummy driver with two
# real outputs of different heights, DUMMY0 1920 x 1080 at the origin and
# DUMMY1 1280 x 1024 to its right and 256 lower, and a panel on one of them
# that the window manager leaves in its work area: xfce4-panel at the
# bottom of DUMMY1 under xfwm4, a dock of the test's own at the bottom of
# DUMMY0 under other window managers. Needs xserver-xorg-core,
# xserver-xorg-video-dummy, and xfce4-panel for xfwm4.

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
    xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 --output DUMMY1 --mode 1280x1024 --pos 1920x256
    [ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || { echo "the two outputs did not take"; exit 1; }
    in_group start_wm >"$work/wm.log" 2>&1
    wm_pid=$group_job
    until_true "$outputs_deadline" wm_up || { echo "$wm did not start on $DISPLAY"; exit 1; }
    if [ "$wm" = xfwm4 ]; then
        until_true "$outputs_deadline" panel_found || { echo "xfce4-panel does not start"; exit 1; }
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

# The panel's window is the one of its windows that has a strut.
panel_found() {
    local w
    for w in $(xdotool search --classname xfce4-panel 2>/dev/null); do
        xprop -id "$w" _NET_WM_STRUT_PARTIAL | grep -q = && { dock=$w; return 0; }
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

run_output_checks() {
    start_outputs_x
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
