#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a key and an idle moment cost, measured as a learner meets the program: the real program under
# its own Xvfb (display :95, Spanish layout) and a private PulseAudio server (so the sound thread is the
# real one), side by side in the same run with a floor of our own: a Qt Widgets program holding one
# QLineEdit (the edit box) and an empty Qt window, both built here.
#
# For each typing window (classic with lesson 1 loaded, keyboard course, Core course, children's
# course, timed test with a test running) and for the edit box:
#   - key -> first damage: keys sent with XTest at 5 a second, each press timed to the first XDamage
#     event of the window's top-level (CLOCK_MONOTONIC); median and p90. Every key sent is a hit (the
#     lesson's own text, or the text of the file the timed test opens).
#   - CPU per key: processor time of the whole process (every thread) over the measured keys / keys.
#   - resident memory (VmRSS) after the first 20 keys.
#   - idle CPU over 10 s (every thread), shown and before any key, and again from 1 s after the last key.
# For the windows that only wait (launcher, letter rain started and paused, slippery and navigating
# letter games waiting, the empty window): idle CPU over 10 s. The classic window is measured with both
# guides (keyboard and hands) shown beside it, as it opens; its idle line names each top-level window's
# repaints per second, the guides included.
# Each idle line also names the busiest threads and the damage events per second of each window.
#
# Rounds (3 by default) run every window once each, the floor first; the summary gives the median of
# the rounds (min-max), the ratio to the edit box, and the target (ok / OVER; an idle figure under
# 30 ms counts as ok, since the script cannot tell which windows must tick). Machine load is printed
# at start and end: compare runs only at a like load.
# No window manager runs: the benchmark gives the window the input focus itself (XSetInputFocus), so
# nothing else draws or takes events.
#
# Usage (from the project root, after scripts/build.sh; installs what it needs through
# scripts/install-deps.sh --key-bench):
#   bench/keys/measure.sh [--only classic,keys,...] [--rounds N] [--quick]
# Windows: classic keys core children rapitest launcher rain slippery navigating (the floor, edit and
# empty, always runs). --quick: 1 round, 40 measured keys, 5 idle seconds (figures per 10 s), to iterate.
# KEY_BENCH_SHOTS=DIR saves a screenshot of each window at its end (to see that the keys were hits).
# It is a benchmark, not a test: nothing here fails on a target.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
course="$root/build/src/app/teclora-course"
timed="$root/build/src/app/teclora"
all_windows=(classic keys core children rapitest launcher rain slippery navigating)
only=
rounds=3
measured_keys=150
idle_seconds=10
warm_keys=20
interval_ms=200
while [ $# -gt 0 ]; do
  case $1 in
    --only) only=$2; shift 2 ;;
    --only=*) only=${1#--only=}; shift ;;
    --rounds) rounds=$2; shift 2 ;;
    --quick) rounds=1; measured_keys=40; idle_seconds=5; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done
windows=("${all_windows[@]}")
if [ -n "$only" ]; then
  IFS=, read -r -a windows <<<"$only"
  for w in "${windows[@]}"; do
    [[ " ${all_windows[*]} " == *" $w "* ]] || { echo "unknown window: $w (known: ${all_windows[*]})" >&2; exit 2; }
  done
fi
for p in "$course" "$timed"; do
  [ -x "$p" ] || { echo "build the programs first: scripts/build.sh (missing $p)" >&2; exit 1; }
done
"$root/scripts/install-deps.sh" --key-bench

work=$(mktemp -d)
pids=()
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mkdir -m 700 "$work/run" "$work/data"
export XDG_RUNTIME_DIR=$work/run
tool=$work/key_damage
cc -O2 -Wall -o "$tool" "$root/bench/keys/key_damage.c" -lXdamage -lXtst -lX11 -lm
floor=$work/floor
# shellcheck disable=SC2046
g++ -O2 -std=c++20 -fPIC -o "$floor" "$root/bench/keys/floor.cpp" $(pkg-config --cflags --libs Qt6Widgets)

# The sound server: a null sink, reached only through a private socket (as bench/sound/measure.sh).
cat >"$work/server.pa" <<PA
load-module module-null-sink sink_name=teclora_bench rate=48000
load-module module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1
set-default-sink teclora_bench
PA
HOME=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no -F "$work/server.pa" \
  >"$work/server.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$work/pulse.sock
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "the sound server did not start:" >&2; cat "$work/server.log" >&2; exit 1; }

display=:${DISPLAY_NUMBER:-95}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || { echo "Xvfb did not start on $display:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
setxkbmap es || true
# The layout holds because the server never resets (-noreset): by default it resets, back to its first
# layout, when its last client (setxkbmap itself) leaves. Should it still be "us", key_damage binds the
# keys the layout lacks ("ñ") to spare keycodes, as xdotool does.
setxkbmap -query | grep -q '^layout: *es' || echo "note: the X server kept its layout ($(setxkbmap -query |
  awk '/^layout/ {print $2}')); keys it lacks are bound to spare keycodes"
export QT_QPA_PLATFORM=xcb

# The text of lesson 1 of the first Spanish set, as each window shows it: the classic and the Core
# windows end each trimmed line with a space; the keyboard course types the lines as they are, with
# nothing between them; the children's course types the words. The timed test opens the same lines.
lesson=$(sed -n '/^@@ practice 1$/,/^@@ /p' "$root/data/content/set0_es.txt" | sed '1d;$d')
text_spaced=$(printf '%s\n' "$lesson" | sed 's/^ *//; s/ *$//' | tr '\n' ' ')
text_lines=$(printf '%s\n' "$lesson" | tr -d '\n')
text_words=$(printf '%s\n' "$lesson" | tr -d ' \n')
printf '%s\n' "$lesson" >"$work/data/leccion.txt"
total_keys=$((warm_keys + measured_keys))
for t in "$text_spaced" "$text_lines" "$text_words"; do
  [ ${#t} -ge $total_keys ] || { echo "lesson 1 is shorter ($((${#t})) keys) than $total_keys keys" >&2; exit 1; }
done

# Waits up to 20 s for a viewable window of process $1 whose title matches the regular expression $2;
# prints its id.
wait_window() {
  local id
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || return 1
    id=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1) && [ -n "$id" ] &&
      { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Starts a program in Spanish (the language follows the locale's name; the locale need not exist).
launch() {
  env LC_ALL=es_ES.UTF-8 "$@" >>"$work/program.log" 2>&1 &
  app=$!
}
stop_app() {
  [ -n "$app" ] || return 0
  kill "$app" 2>/dev/null || true
  for _ in $(seq 30); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
}
# Waits for the window of the program just started whose title matches $1 (Qt may append the
# application's name); sets title and window, empty when not found. Some windows are made again
# right after their first show (new window flags): the one shown a second later is the one kept.
open_window() {
  title=$1
  window=$(wait_window "$app" "$title") || { window=; return 0; }
  sleep 1
  window=$(wait_window "$app" "$title") || window=
}
click() {  # window x y: a click at a point of the window
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Each start_<name> starts its window in the state it is measured in and sets `window`; the text to
# type (empty for the windows that only wait) goes to `keys_text`.
start_edit() { launch "$floor" edit; open_window '^Floor edit box$'; keys_text=$text_spaced; }
start_empty() { launch "$floor" empty; open_window '^Floor empty window$'; keys_text=; }
start_classic() {
  launch "$course" /Classic --data-dir "$work/data"
  open_window '^Curso de mecanograf.a CursoTeclora v'
  keys_text=$text_spaced
}
start_keys() {
  launch "$course" /Teclado --data-dir "$work/data"
  open_window 'CursoTeclora\.Teclado v'
  keys_text=$text_lines
}
start_core() {
  launch "$course" /Core --data-dir "$work/data"
  open_window '^CursoTeclora\.Core v'
  keys_text=$text_spaced
}
start_children() {
  launch "$course" /Infantil --data-dir "$work/data"
  open_window 'Teclora Infantil'
  keys_text=$text_words
  # "Curso clásico" > "Lección 1": the words of lesson 1 in order (the trainer's are random).
  [ -n "$window" ] || return 0
  click "$window" 60 10
  sleep 0.4
  xdotool key Right
  sleep 0.4
  xdotool key Return
}
start_launcher() {
  launch "$course" --data-dir "$work/data"
  open_window '^Curso de mecanograf.a Teclora'
  keys_text=
}
start_rapitest() {
  launch "$timed" --data-dir "$work/data"
  open_window '^Rapitest$'
  keys_text=$text_spaced
}
# A test of 5 minutes on the lesson's text, through the real dialogs (as bench/sound/measure.sh).
begin_rapitest() {
  click "$window" 106 215  # "Abrir archivo"
  timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name 'Seleccionar archivo|Select file' >/dev/null ||
    return 1
  sleep 0.5
  xdotool type --delay 10 leccion.txt  # the dialog opens in the data folder; a name has no completions
  xdotool key Return
  timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name 'Escriba el tiempo|Enter the time' >/dev/null ||
    return 1
  sleep 0.5
  xdotool type 5
  xdotool key Return
  sleep 1.5
  xdotool key Escape  # closes the notice; the clock starts with the first key
  sleep 1
}
start_rain() {
  launch "$course" /Lluvia --data-dir "$work/data"
  open_window '^Lluvia de letras'
  keys_text=
  [ -n "$window" ] || return 0
  timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Return  # "Comenzar (ENTER)"
  sleep 1.5
  click "$window" 274 394  # the pause button
}
start_slippery() {
  launch "$course" /Escurridiza --data-dir "$work/data"
  open_window 'letra escurridiza'
  keys_text=
}
start_navigating() {
  launch "$course" /Navegante --data-dir "$work/data"
  open_window 'letra navegante'
  keys_text=
}

results=$work/results
: >"$results"
record() { [ -z "$3" ] || echo "$1 $2 $3" >>"$results"; }  # window metric value
# Runs the key tool's idle measurement and records it under the metric given.
measure_idle() {  # name metric label
  local out
  out=$("$tool" idle "$app" "$idle_seconds") || { echo "  $3: failed"; return 1; }
  record "$1" "$2" "$(awk '$1 == "idle_cpu_ms" {print $2}' <<<"$out")"
  echo "  $3: $(awk '$1 == "idle_cpu_ms" {print $2 " ms per 10 s"}' <<<"$out");" \
    "$(grep '^threads' <<<"$out");" "$(grep '^damage_per_s' <<<"$out" | sed 's/^damage_per_s/repaints\/s:/')"
}
measure_window() {
  local name=$1 out
  window=
  keys_text=
  "start_$name" || true
  if [ -z "$window" ] && ! kill -0 "$app" 2>/dev/null; then
    # It ended at once (on this shared machine a program now and then fails to reach the X server):
    # one more try.
    echo "$name: the program ended before its window was shown ($(tail -1 "$work/program.log")); once more" >&2
    stop_app
    "start_$name" || true
  fi
  if [ -z "$window" ]; then
    echo "$name: its window was not found; skipped this round. The program said:" >&2
    tail -12 "$work/program.log" >&2 || true
    tail -3 "$work/xvfb.log" >&2 || true
    stop_app
    return 0
  fi
  echo "$name (window $window, process $app)"
  sleep 2  # first show done, pictures loaded, sounds primed
  # As a learner has it: the pointer over the window and the keyboard focus in it.
  if [ -n "$keys_text" ]; then
    xdotool mousemove --window "$window" 200 200 2>/dev/null || true
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.5
  else
    xdotool mousemove 1279 1023 2>/dev/null || true  # off the window: no label lit by the pointer
    sleep 0.5
  fi
  measure_idle "$name" idle "idle" || true
  if [ -n "$keys_text" ]; then
    if [ "$name" = rapitest ] && ! begin_rapitest; then
      echo "  rapitest: the test could not be started through its dialogs; skipped" >&2
      stop_app
      return 0
    fi
    # A window may be recreated after its first show (new flags): take the one shown now.
    open_window "$title"
    [ -n "$window" ] || { echo "  $name: its window is gone before the keys" >&2; stop_app; return 0; }
    if out=$("$tool" keys "$window" "$app" $interval_ms $warm_keys "${keys_text:0:$total_keys}"); then
      local missed
      missed=$(awk '$1 == "no_damage" {print $2}' <<<"$out")
      if [ "${missed:-0}" -gt $((measured_keys / 10)) ]; then
        echo "  $name: $missed of $measured_keys keys brought no repaint: the window did not take them" \
          "(KEY_BENCH_SHOTS shows it); this round is not counted" >&2
        [ -z "${KEY_BENCH_SHOTS:-}" ] || import -window root "$KEY_BENCH_SHOTS/$name-$round.png" || true
        stop_app
        return 0
      fi
      for m in rss_mib cpu_per_key_ms latency_median_ms latency_p90_ms no_damage; do
        record "$name" "$m" "$(awk -v m=$m '$1 == m {print $2}' <<<"$out")"
      done
      echo "  keys: $(awk '$1 ~ /^latency|^cpu_per|^rss|^no_damage/ {printf "%s %s  ", $1, $2}' <<<"$out")"
      echo "  keys: $(grep '^threads' <<<"$out"); sound streams open: $(pactl list short sink-inputs | wc -l)"
      sleep 1
      measure_idle "$name" idle_after "idle after keys" || true
    else
      echo "  keys: failed" >&2
    fi
  fi
  [ -z "${KEY_BENCH_SHOTS:-}" ] || import -window root "$KEY_BENCH_SHOTS/$name-$round.png" || true
  stop_app
}

echo "machine load at start: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)"
echo "keys: $warm_keys warm-up + $measured_keys measured at $((1000 / interval_ms)) a second;" \
  "idle over $idle_seconds s (given per 10 s); $rounds round(s)"
for round in $(seq "$rounds"); do
  echo "== round $round"
  for name in edit empty "${windows[@]}"; do measure_window "$name"; done
done
echo "machine load at end: $(cut -d' ' -f1-3 /proc/loadavg)"

# The summary: median (min-max) of the rounds, the ratio to the edit box and the target.
echo
echo "== medians of $rounds round(s) (min-max); ratio to the edit box; target"
awk -v names="edit empty ${windows[*]}" '
  { v[$1 " " $2] = v[$1 " " $2] " " $3 }
  function median(list,   a, n, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    lo = a[1]; hi = a[n]
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function line(name, metric, label, unit, limit, floorOk,   m, f, ratio, verdict) {
    if (!((name " " metric) in v)) return
    m = median(v[name " " metric]); l = lo; h = hi
    verdict = ""
    ratio = ""
    if ((("edit " metric) in v) && name != "edit") {
      f = median(v["edit " metric])
      if (f > 0) ratio = sprintf("x%.2f", m / f)
      if (limit != "") verdict = (f > 0 && m / f <= limit) || (floorOk != "" && m < floorOk) ? "ok" : "OVER"
    }
    printf "  %-11s %-26s %9.2f %-3s (%.2f-%.2f)  %-7s %s\n", name, label, m, unit, l, h, ratio, verdict
  }
  END {
    n = split(names, list, " ")
    for (i = 1; i <= n; i++) {
      w = list[i]
      line(w, "latency_median_ms", "key->damage median", "ms", 1.1)
      line(w, "latency_p90_ms", "key->damage p90", "ms", 1.2)
      line(w, "no_damage", "keys without a repaint", "", "")
      line(w, "cpu_per_key_ms", "CPU per key", "ms", 2)
      line(w, "rss_mib", "memory after 20 keys", "MiB", 1.5)
      line(w, "idle", "idle CPU per 10 s", "ms", 1.5, 30)
      line(w, "idle_after", "idle CPU after keys", "ms", 1.5, 30)
    }
  }' "$results"
echo "targets: key->damage median <= 1.1x and p90 <= 1.2x, CPU per key <= 2x, memory <= 1.5x, idle <= 1.5x" \
  "the edit box's (or under 30 ms where something must tick)"
