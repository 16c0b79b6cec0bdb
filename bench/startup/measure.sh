#!/usr/bin/env bash
# Start-up figures under a virtual X server, beside the floor: an empty Qt window program built here.
# Each round launches the floor and then each mode, alternately, and takes the time from launch to
# the mode's first window being mapped and the resident memory (all threads) at that moment. Prints
# per mode the median, min-max, the ratio of the medians to the floor's, and the memory ratio; then
# the timed test's CPU over 10 idle seconds. Run from the project root after scripts/build.sh.
# ROUNDS (default 8) and DISPLAY_NUMBER (default 97) may be set; NICE (say -10) runs the floor and the
# modes alike at that priority, for figures on a machine busy with other work. Where the machine is
# busy with parallel builds, running the whole script in the real-time class (as root:
# `chrt -f 30 bench/startup/measure.sh`) gives the X server, the floor and the modes alike the processor
# when they need it; the figures then come close to those of a quiet machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin="$root/build/src/app/teclora"
course="$root/build/src/app/teclora-course"
rounds=${ROUNDS:-8}
tools=$(mktemp -d)
data=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cc -O2 -o "$tools/map_time" "$root/bench/startup/map_time.c" -lX11
# shellcheck disable=SC2046  # the flags are words
g++ -O2 -fPIC -o "$tools/empty_window" "$root/bench/startup/empty_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)
display=:${DISPLAY_NUMBER:-97}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tools" "$data"' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# name|title (a trailing * matches the start)|program and arguments
modes=(
  "empty Qt window|Empty window|$tools/empty_window"
  "teclora: timed test|Rapitest|$bin --data-dir $data"
  "course: launcher|Typing course|$course --data-dir $data"
  "course /Classic|Curso de mecanografía CursoTeclora *|$course /Classic --data-dir $data"
  "course /Core|CursoTeclora.Core *|$course /Core --data-dir $data"
  "course /Teclado|Curso de mecanografía CursoTeclora.Teclado*|$course /Teclado --data-dir $data"
  "course /Infantil|Curso de mecanografía Teclora Infantil*|$course /Infantil --data-dir $data"
  "course /Lluvia|Rain of letters|$course /Lluvia --data-dir $data"
)

measure() {  # index -> "ms KiB"
  local name title cmd
  IFS='|' read -r name title cmd <<<"${modes[$1]}"
  # In English, so that the titles the modes are matched on do not depend on the machine's language.
  # shellcheck disable=SC2086  # the command line is words
  ${NICE:+nice -n "$NICE"} "$tools/map_time" "$title" env LC_ALL=en_US.UTF-8 $cmd 2>/dev/null || echo "-1 0"
}

echo "machine: $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)${NICE:+; floor and modes at nice $NICE}"
for i in "${!modes[@]}"; do measure "$i" >/dev/null; done  # warm the file cache
declare -A samples
for ((r = 1; r <= rounds; r++)); do
  for ((i = 1; i < ${#modes[@]}; i++)); do
    samples[0]+="$(measure 0)"$'\n'
    samples[$i]+="$(measure "$i")"$'\n'
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg); $rounds rounds, floor launched before each mode"

# median and extremes of one column of "ms KiB" lines; failed launches (-1) are counted apart
stats() {
  awk -v c="$1" '$1 >= 0 {print $c} $1 < 0 && c == 1 {failed++} END {if (failed) print "failed " failed > "/dev/stderr"}' |
    sort -n | awk '{v[NR] = $1} END {
      if (NR == 0) {print "nan nan nan"; exit}
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      print m, v[1], v[NR]}'
}
read -r floor_ms _ _ < <(printf '%s' "${samples[0]}" | stats 1)
read -r floor_kib _ _ < <(printf '%s' "${samples[0]}" | stats 2)
printf '%-22s %9s %15s %7s %10s %7s\n' "window mapped" "median ms" "min-max ms" "ratio" "RSS MiB" "ratio"
for i in "${!modes[@]}"; do
  IFS='|' read -r name _ _ <<<"${modes[$i]}"
  read -r ms lo hi < <(printf '%s' "${samples[$i]}" | stats 1)
  read -r kib _ _ < <(printf '%s' "${samples[$i]}" | stats 2)
  awk -v n="$name" -v ms="$ms" -v lo="$lo" -v hi="$hi" -v kib="$kib" -v fm="$floor_ms" -v fk="$floor_kib" \
    'BEGIN {printf "%-22s %9.1f %7.1f-%-7.1f %7.2f %10.1f %7.2f\n", n, ms, lo, hi, ms / fm, kib / 1024, kib / fk}'
done

"$bin" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
sleep 3
t0=$(awk '{print $14+$15}' /proc/$pid/stat)
sleep 10
t1=$(awk '{print $14+$15}' /proc/$pid/stat)
echo "timed test: CPU over 10 idle seconds (clock ticks of 1/$(getconf CLK_TCK) s): $((t1 - t0))"
kill $pid
