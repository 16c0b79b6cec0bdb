#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the programs in a build folder of their own (Release, Debian's hardening flags, no tests or
# benchmarks, prefix /usr) and makes teclora_<version>_amd64.deb in the project's folder with CPack.
# Usage: scripts/package.sh [--lintian]   (--lintian: check the package with lintian afterwards)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TECLORA_PACKAGE_BUILD_DIR:-$root/build-package}
"$root/scripts/install-deps.sh" --package
cd "$root"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Debian's hardening flags (fortify, stack protector, relro, bindnow), as a Debian build would use.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTECLORA_BUILD_TESTS=OFF -DTECLORA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" --target teclora-programs

rm -f "$root"/teclora_*_amd64.deb
# CPack's own install of the tree; its staging folder stays in the build folder.
cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
mv "$build"/package/teclora_*_amd64.deb "$root/"
deb=$(ls "$root"/teclora_*_amd64.deb)
echo "Made $deb"
if [ "${1:-}" = "--lintian" ]; then
  lintian --info "$deb"
fi
