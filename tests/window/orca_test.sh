#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Runs the screen reader against Quarnel under Xvfb and openbox, with a
# private session bus, the accessibility bus and speech-dispatcher speaking
# through espeak-ng into a silent sound device (orca_check.py does the
# rest). Needs orca, speech-dispatcher, espeak-ng, openbox, xdotool:
#   orca_test.sh path/to/quarnel LANGUAGE
set -euo pipefail
binary=$(realpath "$1")
language=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    kill "${xvfb:-}" 2>/dev/null || true
    # ORCA_TEST_KEEP=1 keeps the folder, with the screen reader's log.
    [ -n "${ORCA_TEST_KEEP:-}" ] && echo "orca: kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" -noreset -screen 0 1024x768x24
# Folders of its own for every settings file the programs read and write.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/runtime" "$work/speechd/modules"
chmod 700 "$work/runtime"
export DISPLAY=$display HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/home/.cache
export LANG=C.UTF-8 LC_ALL= LANGUAGE=$language
# A locale of the language where one is generated (es_ES is not always);
# C.UTF-8 keeps LANGUAGE in force.
case $language in
    de*) export LANG=de_DE.UTF-8 ;;
    fr*) export LANG=fr_FR.UTF-8 ;;
esac
cp /etc/xdg/openbox/rc.xml "$work/openbox.xml"
# No sound card: ALSA's default device takes the sound and drops it.
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$work/speechd/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "${language%%_*}"
LogLevel 3
CONF
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$work/speechd/modules/"
# Orca starts only where no other Orca of the same user runs: one test at a
# time on this machine, whichever checkout or ctest run it belongs to. The
# lock is held by flock alone, so nothing left running can keep it. The
# queue can be long (every checkout's ctest runs, the mutation pass): the
# wait has a deadline of its own, which ctest's time-out for the test covers.
status=0
flock -w 1200 -E 75 -o "${TMPDIR:-/tmp}/quarnel-orca-$(id -u).lock" \
    dbus-run-session -- /usr/bin/python3 -B "$here/orca_check.py" "$binary" "$work" "$language" || status=$?
[ "$status" != 75 ] || echo "orca: another Orca test held the lock for 20 minutes" >&2
exit "$status"
