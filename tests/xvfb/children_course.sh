#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The children's course on a virtual X server: "/Infantil" maps it; keys typed on a Spanish layout
# ("ñ" included) write the typed letters in blue over the word; "Terminar" closes it and ends the
# program with status 0. Screenshots go to SHOTS when it is given.
# Usage: children_course.sh PROGRAM [SHOTS]   (run under with_xvfb.sh)
set -euo pipefail
program=$1
shots=${2:-}
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -m 0700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Pure blue pixels on the screen: only the typed letters are painted in it.
blue_pixels() {
  import -window root "$work/shot.png"
  [ -n "$shots" ] && cp "$work/shot.png" "$shots/$1"
  convert "$work/shot.png" -fill black +opaque "#0000FF" -fill white -opaque "#0000FF" -format "%[fx:int(mean*w*h)]" info:
}

setxkbmap es
env LC_ALL=es_ES.UTF-8 "$program" /Infantil --data-dir "$work" &
pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "Teclora Infantil" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "/Infantil did not map the children's course"
xdotool windowfocus --sync "$window"
sleep 0.5
[ "$(blue_pixels children_start.png)" -eq 0 ] || fail "typed letters before any key"
# Lesson 1 draws its words from these eight letters: one round of them types at least the first.
xdotool key --delay 30 a s d f ntilde l k j
sleep 0.3
[ "$(blue_pixels children_typed.png)" -gt 100 ] || fail "the keys typed no letter"

# "Terminar", the last item of the first menu.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 60)) $((Y + 10)) click 1
sleep 0.3
xdotool key Up Return
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && { kill $pid; fail "the program kept running after Terminar"; }
wait $pid || fail "the program ended with status $?"
pid=
echo "children's course checks passed"
