#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Core course on a virtual X server: "/Core" and "/CoreA" map the Core window in their modes, keys
# typed on a Spanish layout (a dead accent included) reach it, and closing it ends the program with
# status 0 and leaves its options file with every key. Screenshots go to the folder given second.
# Usage: core_course.sh PROGRAM SHOTS_FOLDER   (run under with_xvfb.sh)
set -euo pipefail
program=$1
shots=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cc -O1 -o "$work/close_window" "$(dirname "$0")/close_window.c" -lX11
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to 10 s for a viewable window whose title starts with this text; prints its id.
wait_for() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -1 | grep . && return 0
    sleep 0.1
  done
  return 1
}
setxkbmap es 2>/dev/null || true

run() {  # switch, title, language, screenshot name
  env LC_ALL="$3" "$program" "$1" --data-dir "$work" &
  pid=$!
  id=$(wait_for "$2") || fail "$1 did not map the Core window"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 0.5
  xdotool key a s d f dead_acute o ntilde Escape
  sleep 0.5
  xdotool key Return
  sleep 0.3
  if command -v import >/dev/null; then import -window root "$shots/$4"; fi
  "$work/close_window" "id:$id" || fail "no Core window to close"
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && { kill $pid; fail "$1: the program kept running after the Core window closed"; }
  wait $pid || fail "$1: the program ended with status $?"
  pid=
  for key in VerResultados VerPanelSuperior VerExplicaciones VerTeclado VerManos TecladoColorines \
             SonidoTeclas SonidoErrores fondo texto width height left top; do
    grep -q "^$key=" "$work/CursoTeclora.Core.ini" || fail "$1: the options file lacks $key"
  done
}
run /Core "CursoTeclora.Core v24.02.09" es_ES.UTF-8 core_xvfb_es.png
run /CoreA "CursoTeclora Personal Trainer v24.02.09" en_US.UTF-8 core_xvfb_trainer_en.png
echo "Core course checks passed"
