#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
# Usage: scripts/run.sh [--course] [program arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Only what runs: the programs with their modules and plug-ins (scripts/test.sh builds the rest).
"$root/scripts/build.sh" --target teclora-programs
program=teclora
if [ "${1:-}" = "--course" ]; then
  program=teclora-course
  shift
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run the program under a virtual display instead:"
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' $root/build/src/app/$program"
  exit 1
fi
exec "$root/build/src/app/$program" "$@"
