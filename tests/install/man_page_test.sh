#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# The man page renders without a warning, has the sections a reader looks
# for, and documents every option that --help lists.
#   man_page_test.sh path/to/quarnel path/to/quarnel.1
set -u
binary=$1
page=$2
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

warnings=$(groff -ww -z -man "$page" 2>&1) || fail "groff failed"
[ -z "$warnings" ] || fail "groff warns: $warnings"
# What lintian runs on an installed page.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
    grep -q "^\.SH $section\$" "$page" || fail "no section $section"
done
for name in Quarnel1.Ini QT_QPA_PLATFORM QT_SCALE_FACTOR DISPLAY WAYLAND_DISPLAY; do
    grep -q "^\.[BI]R\? $name" "$page" || fail "$name is not described"
done

# Every option of --help, with one dash or two as the page says either
# works (\- in the page's source).
options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --help | grep -o -- '^ *-[-a-z, -]*' | grep -o -- '-[-a-z]*')
[ -n "$options" ] || fail "--help lists no option"
for option in $options; do
    [ "$option" = --help-all ] && continue  # the same text as --help
    name=${option#-}
    name=${name#-}
    grep -qE -- "\\\\-$name([^a-z-]|\$)" "$page" || fail "the page does not document $option"
done

[ "$failures" -eq 0 ] || { echo "$failures man page checks failed"; exit 1; }
echo "man page checks passed"
