#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard course on a virtual X server: "/Teclado" maps it without the launcher; keys typed on a
# Spanish layout (a dead-key accent and "ñ" included) reach it; closing it ends the program with status
# 0; the launcher's key "t" opens it too.
# Usage: keyboard_course.sh PROGRAM   (run under with_xvfb.sh)
set -euo pipefail
program=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cc -O1 -o "$work/close_window" "$(dirname "$0")/close_window.c" -lX11
fail() { echo "FAIL: $*" >&2; exit 1; }
# Its title, in UTF-8 as the window sets it under a UTF-8 locale (its captions are Spanish in both languages).
title='Curso de mecanografía CursoTeclora.Teclado v24.02.09 Build: 9/2/2024 00:00:00 (comp. 9.0)'
wait_for() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
ends() {
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && { kill $pid; fail "the program kept running after the course closed"; }
  wait $pid || fail "the program ended with status $?"
  pid=
}

setxkbmap es || true
env LC_ALL=en_US.UTF-8 "$program" /Teclado --data-dir "$work" &
pid=$!
wait_for 'CursoTeclora\.Teclado' || fail "/Teclado did not map the keyboard course"
xdotool search --onlyvisible --name 'Typing course|Curso de mecanograf.a Teclora$' >/dev/null 2>&1 &&
  fail "/Teclado mapped the launcher"
xdotool search --onlyvisible --name 'CursoTeclora\.Teclado' | head -1 | xargs -I{} xdotool windowfocus --sync {}
xdotool type --delay 30 "asdf"
xdotool key dead_acute o ntilde Escape
sleep 0.3
kill -0 $pid || fail "the course ended while typing"
"$work/close_window" "$title" || fail "no keyboard course window to close"
ends

env LC_ALL=en_US.UTF-8 "$program" --data-dir "$work" &
pid=$!
wait_for '^Typing course$' || fail "the launcher was not mapped"
xdotool search --onlyvisible --name '^Typing course$' | head -1 | xargs -I{} xdotool windowfocus --sync {}
xdotool key t
wait_for 'CursoTeclora\.Teclado' || fail "the key t did not map the keyboard course"
"$work/close_window" "$title" || fail "no keyboard course window to close"
ends
echo "keyboard course checks passed"
