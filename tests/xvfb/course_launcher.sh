#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The course edition on a virtual X server: it maps its launcher; the key "6" maps the timed test; closing
# that ends the program with status 0; started with "/crono" it never maps the launcher.
# Usage: course_launcher.sh PROGRAM   (run under with_xvfb.sh)
set -euo pipefail
program=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
# In English, so that the launcher's title is plain ASCII for the X server.
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cc -O1 -o "$work/close_window" "$(dirname "$0")/close_window.c" -lX11
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to 10 s for a viewable window with this title.
wait_for() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

env LC_ALL=en_US.UTF-8 "$program" --data-dir "$work" &
pid=$!
wait_for "Typing course" || fail "the launcher was not mapped"
xdotool search --onlyvisible --name "^Typing course\$" | head -1 | xargs -I{} xdotool windowfocus --sync {}
xdotool key 6
wait_for "Rapitest" || fail "the key 6 did not map the timed test"
"$work/close_window" Rapitest || fail "no timed test window to close"
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && { kill $pid; fail "the program kept running after the timed test closed"; }
wait $pid || fail "the program ended with status $?"
pid=

env LC_ALL=en_US.UTF-8 "$program" /crono --data-dir "$work" &
pid=$!
wait_for "Rapitest" || fail "/crono did not map the timed test"
xdotool search --onlyvisible --name "^Typing course\$" >/dev/null 2>&1 && fail "/crono mapped the launcher"
"$work/close_window" Rapitest
wait $pid || fail "/crono: the program ended with status $?"
pid=
echo "course launcher checks passed"
