#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop needs: both programs reachable
# from bin/ with their modules beside them, menu entries and the software-centre description that
# pass their validators, and the icon in the hicolor theme.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in teclora teclora-course; do
  [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a link"
  [ -x "$prefix/bin/$program" ] || fail "bin/$program does not lead to a program"
  "$prefix/bin/$program" --version | grep -q '^Teclora ' || fail "$program --version"
  page="$prefix/share/man/man1/$program.1"
  [ -f "$page" ] || fail "no man page for $program"
  if command -v man >/dev/null; then
    man --warnings -l "$page" 2>&1 >/dev/null | grep . && fail "man page of $program has warnings"
  fi
done
for module in libteclora-sound.so libteclora-documents.so libteclora-charts.so libteclora-printing.so; do
  [ -f "$prefix/lib/teclora/$module" ] || [ -f "$(dirname "$(readlink -f "$prefix/bin/teclora")")/$module" ] ||
    fail "$module is not beside the programs"
done

apps="$prefix/share/applications"
for entry in teclora.desktop teclora-course.desktop; do
  [ -f "$apps/$entry" ] || fail "$entry not installed"
  desktop-file-validate "$apps/$entry" || fail "$entry does not validate"
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$apps/$entry" | head -1)
  [ -x "$prefix/bin/$exec_program" ] || fail "$entry runs $exec_program, which is not installed"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/teclora.svg" ] || fail "icon not installed"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.teclora.Teclora.metainfo.xml" ||
  fail "metainfo does not validate"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$prefix/share/doc/teclora/LICENSE" || fail "licence text not installed"
echo "install checks passed"
