#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quarnel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package twice, from two copies of the source tree made
# at different times in different folders, and checks it: lintian reports
# no error and no warning, the files lie where Debian wants them, the
# program is stripped with its debug symbols in the -dbgsym package, and
# the two builds are the same byte for byte. The builds skip the test suite
# (nocheck), which scripts/test runs anyway. dpkg-buildpackage writes
# beside the tree it builds, so everything happens in a temporary folder.
#   debian_package_test.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# Build-Depends names only packages that scripts/setup-deps installs, so a
# fresh machine set up by it can build the package: what the build without
# its tests needs is in the set that scripts/run installs, the tests' tools
# (<!nocheck>) in either set.
package_set() { sed -n "/^$1=(/,/^)/p" scripts/setup-deps | sed '1d;$d' | tr -s ' ' '\n'; }
run_set=$(package_set run_packages)
test_set=$(package_set test_packages)
[ -n "$run_set" ] && [ -n "$test_set" ] || fail "scripts/setup-deps: no run_packages or test_packages list"
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' debian/control | sed '$d; s/^Build-Depends://' |
    tr ',' '\n' | sed 's/^ *\([^ ([<]*\).*<!nocheck>.*/\1 nocheck/; t; s/[(<[].*//' | sed 's/^ *//; s/ *$//' | sed '/^$/d')
while read -r package nocheck; do
    [ "$package" = debhelper-compat ] && continue
    if [ -n "$nocheck" ]; then
        grep -qx -- "$package" <<<"$run_set"$'\n'"$test_set" ||
            fail "Build-Depends names $package <!nocheck>, which scripts/setup-deps --test does not install"
    else
        grep -qx -- "$package" <<<"$run_set" ||
            fail "Build-Depends names $package for the build itself, which scripts/setup-deps (scripts/run) does not install"
    fi
done <<<"$build_depends"

# A copy of the files git knows or would add, as they are now, with every
# file time set to STAMP: a checkout made at that time.
copy_tree() {  # DIR STAMP
    mkdir -p "$1/quarnel"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -xf - -C "$1/quarnel"
    find "$1/quarnel" -exec touch -h -d "$2" {} +
}
# A checkout is younger than the changelog entry it holds, whose date the
# package build takes for SOURCE_DATE_EPOCH: one just after it, one now.
released=$(dpkg-parsechangelog -l debian/changelog -S Timestamp)
[ "$released" -le "$(date +%s)" ] || { echo "FAIL the changelog's newest entry is dated in the future"; exit 1; }
first=$work/first
second=$work/a-second-build-elsewhere
copy_tree "$first" "@$((released + 60))"
copy_tree "$second" now

half=$(((jobs + 1) / 2))
build() {  # DIR
    (cd "$1/quarnel" && DEB_BUILD_OPTIONS="nocheck parallel=$half" dpkg-buildpackage -us -uc -b) >"$1/build.log" 2>&1
}
build "$first" &
first_build=$!
build "$second" &
second_build=$!
built=1
wait "$first_build" || { tail -n 40 "$first/build.log"; built=0; }
wait "$second_build" || { tail -n 40 "$second/build.log"; built=0; }
[ "$built" = 1 ] || { echo "FAIL the package does not build"; exit 1; }
grep -q -- '-D_FORTIFY_SOURCE=2' "$first/build.log" || fail "the build does not use dpkg-buildflags' CPPFLAGS"

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
arch=$(dpkg --print-architecture)
deb=quarnel_${version}_${arch}.deb
dbgsym=quarnel-dbgsym_${version}_${arch}.deb

echo "== lintian"
lintian --display-info --fail-on error,warning "$first/quarnel_${version}_${arch}.changes" 2>&1 ||
    fail "lintian reports an error or a warning"

echo "== dpkg -c $deb"
dpkg -c "$first/$deb"
listed=$(dpkg -c "$first/$deb" | awk '{ print $6 }')
for path in usr/bin/quarnel usr/share/man/man1/quarnel.1.gz usr/share/applications/org.quarnel.Quarnel.desktop \
    usr/share/metainfo/org.quarnel.Quarnel.metainfo.xml usr/share/icons/hicolor/16x16/apps/org.quarnel.Quarnel.png \
    usr/share/icons/hicolor/32x32/apps/org.quarnel.Quarnel.png \
    usr/share/icons/hicolor/scalable/apps/org.quarnel.Quarnel.svg usr/share/doc/quarnel/copyright \
    usr/share/doc/quarnel/changelog.gz; do
    grep -qx -- "./$path" <<<"$listed" || fail "the package lacks /$path"
done
grep -q quarnel-script <<<"$listed" && fail "the package holds the driver"

root=$work/root
dpkg-deb -x "$first/$deb" "$root"
dpkg-deb -x "$first/$dbgsym" "$root"
program=$root/usr/bin/quarnel
file "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file "$program")"
readelf -d "$program" | grep -E 'RPATH|RUNPATH' && fail "the program carries a library search path"
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: //p')
[ -f "$root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ] ||
    fail "the -dbgsym package has no debug file for build ID $build_id"
# The packaged program runs without a display, and its version is the
# package's and the metainfo's newest release.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "quarnel $version" ] ||
    fail "quarnel --version does not print the package version $version"
# The autopkgtest's smoke test, on the package's own files.
echo "== debian/tests/smoke on the package's files"
debian/tests/smoke "$program" || fail "the smoke test fails on the package's files"
release=$(grep -o -m 1 '<release version="[^"]*"' data/org.quarnel.Quarnel.metainfo.xml | cut -d '"' -f 2)
[ "$release" = "$version" ] || fail "the metainfo's newest release is $release, the package's $version"

echo "== two builds"
dpkg-deb --fsys-tarfile "$second/$deb" | tar -xOf - ./usr/bin/quarnel >"$work/second-quarnel"
sha256sum "$program" "$work/second-quarnel" "$first/$deb" "$second/$deb" "$first/$dbgsym" "$second/$dbgsym" |
    sed "s|$work/||"
cmp -s "$program" "$work/second-quarnel" || fail "the two builds' programs differ"
cmp -s "$first/$deb" "$second/$deb" || fail "the two builds' packages differ"
cmp -s "$first/$dbgsym" "$second/$dbgsym" || fail "the two builds' -dbgsym packages differ"

[ "$failures" -eq 0 ] || { echo "$failures package checks failed"; exit 1; }
echo "package checks passed"
