#!/usr/bin/env bash
# Start-up and idle figures under a virtual X server: for the timed-test edition, the time to the timed
# test window being mapped (median of 5), resident memory with it shown, and CPU used over 10 idle
# seconds; for the course edition, the time to its launcher board and to the classic window (/Classic)
# being mapped (median of 5). Run from
# the project root after scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin="$root/build/src/app/teclora"
course="$root/build/src/app/teclora-course"
tool=$(mktemp -d)/map_time
cc -O2 -o "$tool" "$root/bench/startup/map_time.c" -lX11
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
data=$(mktemp -d)
display=:${DISPLAY_NUMBER:-93}
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display
"$tool" Rapitest "$bin" --data-dir "$data" >/dev/null 2>&1 || true  # warm the file cache
times=()
for i in 1 2 3 4 5; do times+=("$("$tool" Rapitest "$bin" --data-dir "$data" 2>/dev/null)"); done
echo "map times (ms): ${times[*]}"
printf '%s\n' "${times[@]}" | sort -n | sed -n 3p | sed 's/^/median map time (ms): /'
# The course edition's launcher, in English so that its title is plain ASCII for the X server.
"$tool" "Typing course" env LC_ALL=en_US.UTF-8 "$course" --data-dir "$data" >/dev/null 2>&1 || true
times=()
for i in 1 2 3 4 5; do
  times+=("$("$tool" "Typing course" env LC_ALL=en_US.UTF-8 "$course" --data-dir "$data" 2>/dev/null || true)")
done
echo "course edition: launcher map times (ms): ${times[*]}"
printf '%s\n' "${times[@]}" | sort -n | sed -n 3p | sed 's/^/course edition: median launcher map time (ms): /'
# The classic window started straight from its switch (matched on the plain start of its title).
times=()
for i in 1 2 3 4 5; do
  times+=("$("$tool" "Curso de mecanograf*" "$course" /Classic --data-dir "$data" 2>/dev/null || true)")
done
echo "course edition: /Classic map times (ms): ${times[*]}"
printf '%s\n' "${times[@]}" | sort -n | sed -n 3p | sed 's/^/course edition: median \/Classic map time (ms): /'
"$bin" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
sleep 3
echo "resident memory (MiB): $(awk '/VmRSS/ {printf "%.1f", $2/1024}' /proc/$pid/status)"
t0=$(awk '{print $14+$15}' /proc/$pid/stat)
sleep 10
t1=$(awk '{print $14+$15}' /proc/$pid/stat)
echo "CPU over 10 idle seconds (clock ticks of 1/$(getconf CLK_TCK) s): $((t1 - t0))"
kill $pid
