#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build folder's install rules (CPack, into a temporary folder; the
# programs are not rebuilt) and checks its metadata and contents as dpkg sees them.
# Usage: check_package.sh BUILD_DIR VERSION WITH_VOICE_PLUGIN(0|1)
# Exits 77 (skipped) when the tools that make the package are missing.
set -euo pipefail
build=$1
version=$2
with_voice=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb="$work/out/teclora_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work/out")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = teclora ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# Computed from the binaries: the C library, Qt's widgets (the programs), libpulse (the sound module).
depends=$(field Depends)
for dependency in libc6 libqt6widgets6 libpulse0; do
  grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
recommends=$(field Recommends)
for wanted in libespeak-ng1 libreoffice-writer-nogui libreoffice-writer qt6-translations-l10n; do
  grep -Eq "(^|[,|] ?)$wanted( |,|$)" <<<"$recommends" || fail "Recommends lacks $wanted: $recommends"
done
# Captured, not piped into grep -q: an early exit of grep would fail the pipe (pipefail).
[ -n "$(field Description)" ] || fail "no Description"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's#^\./#/#' >"$work/contents"
expected=(
  /usr/lib/teclora/teclora /usr/lib/teclora/teclora-course
  /usr/lib/teclora/libteclora-sound.so /usr/lib/teclora/libteclora-documents.so
  /usr/lib/teclora/libteclora-charts.so /usr/lib/teclora/libteclora-printing.so
  /usr/lib/teclora/libPasTeclora.so
  /usr/bin/teclora /usr/bin/teclora-course
  /usr/share/applications/teclora.desktop /usr/share/applications/teclora-course.desktop
  /usr/share/icons/hicolor/scalable/apps/teclora.svg
  /usr/share/metainfo/io.github.teclora.Teclora.metainfo.xml
  /usr/share/man/man1/teclora.1.gz /usr/share/man/man1/teclora-course.1.gz
  /usr/share/doc/teclora/copyright /usr/share/doc/teclora/changelog.gz
)
if [ "$with_voice" = 1 ]; then
  expected+=(/usr/lib/teclora/libSonLetTeclora.so)
fi
for path in "${expected[@]}"; do
  grep -qx "$path" "$work/contents" || fail "$path is not in the package"
done
# Only /usr, and no plug-in fixture or test program carried along.
grep -v -e '^/$' -e '^/usr/' -e '^/usr$' "$work/contents" && fail "files outside /usr"
grep -Ei 'fixture|_test|bench' "$work/contents" && fail "test files in the package"

dpkg-deb -x "$deb" "$work/root"
root="$work/root"
[ "$(readlink "$root/usr/bin/teclora")" = ../lib/teclora/teclora ] || fail "bin/teclora is not a relative link"
head -1 "$root/usr/share/doc/teclora/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in Debian's format"
changelog_top=$(zcat "$root/usr/share/doc/teclora/changelog.gz" | sed -n 1p)
[[ $changelog_top == "teclora ($version) "* ]] || fail "changelog starts with: $changelog_top"
for binary in "$root"/usr/lib/teclora/*; do
  [[ $(file -b "$binary") == *", stripped"* ]] || fail "$(basename "$binary") is not stripped"
done
echo "package checks passed: $(basename "$deb")"
