# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# The layouts' table, sourced by keyboard_layouts_test.sh once its X server,
# window manager and helpers are up: each row a layout, the input method
# Quarnel runs under, and a sequence of keys sent by that layout's key codes
# and levels, with the display it must end on.

# type_group GROUP KEYS...: the keys typed in that group of the keymap,
# locked, through XTest; xdotool would type its first group only.
type_group() { /usr/bin/python3 -B "$here/xtest_keys.py" "$@" || fail "$layout: typing in group $1 failed"; }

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
# xdotool's own repeat is none: the server repeats the key it holds down.
hold_key() {
    xset r on
    xset r rate 200 25
    xdotool keydown "$1"
    sleep 1
    xdotool keyup "$1"
    xset r off
}

# The dead key $1 tapped and Space held after it, $held_space_trials times
# while the window stays; says so in the caller's $typed.
space_held_after() {
    local held=$1 trial=0
    while [ "$trial" -lt "$held_space_trials" ] && kill -0 "$app" 2>/dev/null; do
        type_keys "$held"
        hold_key space
        trial=$((trial + 1))
    done
    if kill -0 "$app" 2>/dev/null; then
        typed+=", and $trial times dead key $held then Space held"
    else
        fail "$layout: dead key $held, then Space held, closed the window in trial $trial of $held_space_trials"
    fi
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
    [[ $count -gt 0 || " ${accented[*]} " != *" $keymap "* ]] || fail "$layout: no dead key found"
    # The first of them held down while the server repeats it, then Space.
    # Not under ibus: there a busy machine can still let the Space through.
    local held=${keys%%$'\n'*} typed="$count dead keys, each then Space"
    if [ -n "$held" ] && [ "$im" != ibus ] && kill -0 "$app" 2>/dev/null; then
        hold_key "$held"
        type_keys space
        typed+=", and one held down"
        kill -0 "$app" 2>/dev/null || fail "$layout: dead key $held held down, then Space closed the window"
    fi
    # The dead key tapped, then Space held past the repeat delay: the
    # repeats of the Space that completed it must not press Off.
    if [ -n "$held" ] && [ "$im" = compose ] && [[ " ${held_space_keymaps[*]} " == *" $keymap "* ]]; then
        space_held_after "$held"
    fi
    if kill -0 "$app" 2>/dev/null; then
        [ "$count" -gt 0 ] && reads 0 "$typed, at start"
        rows_of "$keymap"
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

# rows_of KEYMAP: the rows of the table below whose first column names it,
# in their order. Each ends on "=" or a function, so the next starts anew.
# Columns, split by "|": the keymaps; how the keys are sent (type: as
# xdotool keys; group N: through XTest in group N, which xdotool cannot
# reach; compose: as type, where the layout has Compose on right Alt and an
# input method, since with none there is no Compose either); the keys; what
# the display then reads; what the keys mean.
rows_of() {
    local keymaps how keys value what
    while IFS='|' read -r -u 3 keymaps how keys value what; do
        [[ $keymaps == \#* || " $keymaps " != *" $1 "* ]] && continue
        # shellcheck disable=SC2086  # the keys are words of their own
        case $how in
            *type*) type_keys $keys ;;
            *group*) type_group ${how//[^0-9]/} $keys ;;
            *compose*) [[ $layout == *compose:ralt* && $layout != *"under none" ]] || continue
                type_keys $keys ;;
        esac
        reads "${value// /}" "${what# }"
    done 3<<'ROWS'
de         | type    | 11 49 12 shift+19                       | 8      | 2 dead^ 3 =
de         | type    | 15 shift+ISO_Level3_Shift+59 16 shift+19 | 42    | 6 × 7 = (third level)
de         | type    | 17 shift+ISO_Level3_Shift+60 11 shift+19 | 4     | 8 ÷ 2 = (third level)
us         | compose | 17 Multi_key shift+47 20 11 21           | 4      | 8 Compose : - 2 =
us         | compose | 15 Multi_key 53 53 16 21                 | 42     | 6 Compose x x 7 =
# ı and İ toggle Inv: the arc sine of 1 is 90 in degrees; Inv stays on after it.
tr         | type    | 31 39 10 shift+19                       | 90     | ı s 1 =
tr         | type    | shift+48 39 10 shift+19                 | 0.0174524064372835 | İ s 1 =
# The key of S runs sin: the sine of 90 degrees is 1.
ru gr ru,us | type   | 39 18 19 21                             | 1      | the key of S, 9 0 =
# Russian second, whose key of US's / is the point.
us,ru      | group 1 | 13 61 14 21                             | 4.5    | 4 . 5 = in the second group
# Thai first, US second, whose keys are the Latin ones.
th,us      | group 0 | 10 11 13 21                             | 0.25   | ๅ / ภ ช (1 ÷ 4 =) in the first group
th,us      | group 0 | 57 10 21                                | 0      | ื ๅ ช (ln 1 =) in the first group
th,us      | group 1 | 10 11 21                                | 12     | 1 2 = in the second group
# Every letter key that types a vowel sign or tone mark acts as its Latin
# letter, the top row's own characters as the digits of US.
th in bd la kh | group 0 | 39 18 19 21                         | 1      | the keys of S 9 0 = (sin)
th in bd la kh | group 0 | 54 15 19 21                         | 0.5    | the keys of C 6 0 = (cos)
th in bd la kh | group 0 | 28 13 14 21                         | 1      | the keys of T 4 5 = (tan)
th in bd la kh | group 0 | 57 10 21                            | 0      | the keys of N 1 = (ln)
th in bd la kh | group 0 | 31 39 10 21                         | 90     | the keys of I S 1 = (arc sine)
th in bd la kh | group 0 | 31 43 54 19 21                      | 1      | the keys of I H C 0 = (Inv off, cosh)
# / and - are signs of the key map, the shifted digits Thai digits.
th         | group 0 | 16 11 13 12 10 21                       | 0.75   | ึ / ภ - ๅ ช (7 ÷ 4 - 1 =)
th         | group 0 | shift+11 shift+12 21                    | 12     | ๑ ๒ ช, the Thai digits 1 2 =
# The tone marks' keys are the digits; Vietnamese has no = key.
vn         | group 0 | 14 15                                   | 56     | the keys of the tone marks 5 and 6
# The other scripts' keymaps: S 3 0 = is sin 30.
mm bt gn mv np tz jv et am af in(tam) | group 0 | 39 12 19 21  | 0.5    | the keys of S 3 0 = (sin)
# Signs of no script on a key unshifted stand for it too; × is a sign of the map.
np gn      | group 0 | 13 60 13 21                             | 4.4    | the keys of 4 . 4 = (the danda or the Arabic comma is the point)
am         | group 0 | 10 16 21                                | 17     | the keys of 1 7 = (a one dot leader on the key of 7)
# After "=" EXP needs an operator first.
et         | group 0 | shift+21 10 26 12 21                    | 1000.5 | + and the keys of 1 E 3 = (a small dollar sign on the key of E)
mv         | group 0 | 17 53 16 21                             | 56     | 8 × 7 = (× on the key of X)
ROWS
}

# The keymaps of accents, which have dead keys.
accented=(de fr es pt "us(intl)" tr gr lt hr ee si)
# The keymaps whose dead key is tapped and Space then held, and how often,
# under Qt's Compose, which a desktop without an input method runs.
held_space_keymaps=(de lt hr)
held_space_trials=20

for keymap in de fr es pt "us(intl)" tr ru gr lt hr ee si; do
    for im in "${ims[@]}"; do layout_rows "$keymap" "" "$im"; done
done
for im in "${ims[@]}"; do layout_rows us compose:ralt "$im"; done
# Keymaps with a Latin layout second: the letters come from it; and one
# typed in its second group.
layout_rows ru,us "" compose
layout_rows th,us "" compose
layout_rows us,ru "" compose
# Scripts whose letter keys type vowel signs and tone marks, whose top rows
# type digits of their own or none, some without "=".
for keymap in th in bd la kh mm bt gn mv np tz jv et am af vn "in(tam)"; do
    layout_rows "$keymap" "" compose
done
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
