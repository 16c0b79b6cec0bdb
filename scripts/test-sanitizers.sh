#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer (the asan preset,
# folder build-asan/); `--core` builds and runs only the Qt-free core's tests (asan-core, build-asan-core/).
# Any report fails the test that caused it. Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=asan build=build-asan
if [ "${1:-}" = "--core" ]; then
  preset=asan-core build=build-asan-core
  shift
fi
"$root/scripts/install-deps.sh"
cd "$root"
[ -f "$build/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
nice -n 10 cmake --build "$build"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
ctest --preset "$preset" "$@"
