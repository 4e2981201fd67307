#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks what lands there: the
# program, its desktop entry, icons and metainfo, each valid.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.quarnel.Quarnel
failures=0
expect_file() {
    if [ -f "$prefix/$1" ]; then echo "installed $1"; else echo "FAIL: $1 is not installed"; failures=$((failures + 1)); fi
}
expect_file bin/quarnel
expect_file share/applications/$id.desktop
expect_file share/metainfo/$id.metainfo.xml
for size in 16 24 32 48 64 128 256; do expect_file share/icons/hicolor/${size}x${size}/apps/$id.png; done
expect_file share/icons/hicolor/scalable/apps/$id.svg
expect_file share/man/man1/quarnel.1
if [ -e "$prefix/bin/quarnel-script" ]; then echo "FAIL: the driver is installed"; failures=$((failures + 1)); fi
# A system install finds Qt on the default path.
if readelf -d "$prefix/bin/quarnel" | grep -E 'RPATH|RUNPATH'; then
    echo "FAIL: the installed program carries a library search path"; failures=$((failures + 1))
fi
for size in 16 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
        { echo "FAIL: the ${size}x${size} icon has another size"; failures=$((failures + 1)); }
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || failures=$((failures + 1))
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || failures=$((failures + 1))

[ "$failures" -eq 0 ] || { echo "$failures install checks failed"; exit 1; }
echo "install checks passed"
