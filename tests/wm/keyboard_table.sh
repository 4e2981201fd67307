# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# The layouts' table, sourced by keyboard_layouts_test.sh once its X server,
# window manager and helpers are up: each row a layout, the input method
# Quarnel runs under, and a sequence of keys sent by that layout's key codes
# and levels, with the display it must end on.

# dead_keys: every dead key of the keymap's first layout, as xdotool keys:
# the key code with the modifiers of its level (xmodmap's columns 1, 2, 5, 6).
dead_keys() {
    xmodmap -pke | awk '{
        split("|shift+|||ISO_Level3_Shift+|shift+ISO_Level3_Shift+", mods, "|")
        for (column = 1; column <= 6; column++)
            if ((column <= 2 || column >= 5) && $(column + 3) ~ /^dead_/) print mods[column] $2
    }'
}

# The input methods a row runs under: Qt's own Compose, and none,
# where dead keys arrive bare.
ims=(compose none)

# ibus_up: a session bus and ibus of its own, with the xkb engine of the
# layout; sets im_env for start.
ibus_up() {
    export HOME=$work/home
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    bus_pid=${bus##*$'\n'}
    ibus-daemon --daemonize --replace --single --panel=disable --emoji-extension=disable >"$work/ibus.log" 2>&1
    until_true "$deadline" ibus engine "$1" || { fail "ibus does not take the engine $1"; return 1; }
    im_env=(QT_IM_MODULE=ibus HOME="$HOME" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
        QT_LOGGING_RULES=qt.qpa.input.methods.serialize=true)
}
ibus_down() {
    [ -n "${bus_pid:-}" ] || return 0
    timeout 5 ibus exit >/dev/null 2>&1 || true
    kill "$bus_pid" 2>/dev/null || true
    bus_pid=
    unset DBUS_SESSION_BUS_ADDRESS
}

# hold_key KEY: KEY held down for a second with autorepeat on, repeating
# every 40 ms after 200 ms; the test's server runs without it otherwise.
hold_key() {
    xset r on
    xset r rate 200 25
    xdotool keydown "$1"
    sleep 1
    xdotool keyup "$1"
    xset r off
}

# layout_rows LAYOUT[(VARIANT)] OPTIONS IM: sets the keymap, starts Quarnel
# under the input method and runs the rows of that layout.
layout_rows() {
    local keymap=$1 options=$2 im=$3 name variant=
    name=${keymap%%(*}
    [[ $keymap == *"("* ]] && variant=${keymap#*(} && variant=${variant%)}
    setxkbmap -layout "$name" ${variant:+-variant "$variant"} -option "" ${options:+-option "$options"}
    layout="$keymap ${options:+$options }under $im"
    locale=en_US.UTF-8
    im_env=()
    case $im in
        none) im_env=(QT_IM_MODULE=none) ;;
        ibus) ibus_up "xkb:$name::$( [ "$name" = us ] && echo eng || echo deu)" || { ibus_down; return 0; } ;;
    esac
    local logged
    logged=$(wc -l <"$work/quarnel.log" 2>/dev/null || echo 0)
    start "$locale" "${im_env[@]}"
    # Every dead key, cancelled with Space, while Off has the focus.
    local keys key count=0
    keys=$(dead_keys)
    for key in $keys; do
        type_keys "$key" space
        count=$((count + 1))
        kill -0 "$app" 2>/dev/null || { fail "$layout: dead key $key then Space closed the window"; break; }
    done
    # A keymap of accents that shows none means xmodmap was misread.
    [[ $count -gt 0 || $keymap == ru* || $keymap == us ]] || fail "$layout: no dead key found"
    # The first of them held down while the server repeats it, then Space.
    # Not under ibus: there a busy machine can still let the Space through.
    local held=${keys%%$'\n'*} typed="$count dead keys, each then Space"
    if [ -n "$held" ] && [ "$im" != ibus ] && kill -0 "$app" 2>/dev/null; then
        hold_key "$held"
        type_keys space
        typed+=", and one held down"
        kill -0 "$app" 2>/dev/null || fail "$layout: dead key $held held down, then Space closed the window"
    fi
    if kill -0 "$app" 2>/dev/null; then
        [ "$count" -gt 0 ] && reads 0 "$typed, at start"
        rows_of "$name"
        stop
    fi
    if [ "$im" = ibus ]; then
        # Texts ibus sent, as Qt's ibus plugin logs them: it was ibus, not Qt's own Compose.
        tail -n +"$((logged + 1))" "$work/quarnel.log" | grep -q "QIBusText::fromDBusArgument" && pass "$layout: ibus took the keys" ||
            fail "$layout: ibus never answered"
        ibus_down
    fi
    return 0
}

# rows_of LAYOUT: its sequences, each ending on "=" or a function so that the
# next starts anew.
rows_of() {
    case $1 in
        de)
            type_keys 11 49 12 shift+19
            reads 8 "2 dead^ 3 ="
            type_keys 15 shift+ISO_Level3_Shift+59 16 shift+19
            reads 42 "6 × 7 = (third level)"
            type_keys 17 shift+ISO_Level3_Shift+60 11 shift+19
            reads 4 "8 ÷ 2 = (third level)"
            ;;
        us)
            # No input method: no Compose either.
            if [[ $layout == *compose:ralt* && $layout != *"under none" ]]; then
                type_keys 17 Multi_key shift+47 20 11 21
                reads 4 "8 Compose : - 2 ="
                type_keys 15 Multi_key 53 53 16 21
                reads 42 "6 Compose x x 7 ="
            fi
            ;;
        tr)
            # ı and İ toggle Inv: the arc sine of 1 is 90 in degrees.
            type_keys 31 39 10 shift+19
            reads 90 "ı s 1 ="
            # Inv stays on after it; İ turns it off again.
            type_keys shift+48 39 10 shift+19
            reads 0.0174524064372835 "İ s 1 ="
            ;;
        ru* | gr*)
            # The key of S runs sin: the sine of 90 degrees is 1.
            type_keys 39 18 19 21
            reads 1 "the key of S, 9 0 ="
            ;;
    esac
}

for keymap in de fr es pt "us(intl)" tr ru gr; do
    for im in "${ims[@]}"; do layout_rows "$keymap" "" "$im"; done
done
for im in "${ims[@]}"; do layout_rows us compose:ralt "$im"; done
# A keymap with a Latin layout second: the letters come from it.
layout_rows ru,us "" compose
layout_rows de "" ibus
layout_rows us compose:ralt ibus

# A layout switched while the window is open counts from the next key on.
setxkbmap -layout us -option ""
layout="us, then de while open"
start en_US.UTF-8
setxkbmap -layout de
# Nothing to wait for: the server tells the window of the new keymap before
# any key sent after it.
[[ $(setxkbmap -query) == *"layout:     de"* ]] || fail "$layout: setxkbmap de: $(setxkbmap -query)"
type_keys shift+ISO_Level3_Shift+94 space  # the dead macron below, which Compose cannot cancel
if kill -0 "$app" 2>/dev/null; then
    type_keys 11 49 12 shift+19
    reads 8 "dead macron below and Space, 2 dead^ 3 ="
    stop
else
    fail "$layout: a dead key then Space closed the window"
fi
