#!/usr/bin/env bash
# Runs every parser's libFuzzer target for the given time each (default 60 s) and stops at the first
# finding, whose input is kept in build-fuzz/findings/. Usage: fuzz.sh [seconds] [harness...]
# New inputs that reach new code go to build-fuzz/corpus/<harness>; copy the worthwhile ones (and
# every finding, once fixed) into tests/fuzz/corpus/<harness>, which the regular test suite replays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
"$root/scripts/install-deps.sh" --fuzz

build="$root/build-fuzz"
if [ ! -f "$build/CMakeCache.txt" ]; then
  (cd "$root" && cmake --preset fuzz >/dev/null)
fi
nice -n 10 cmake --build "$build" >/dev/null

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for target in "$build"/tests/fuzz/fuzz_*; do harnesses+=("$(basename "$target" | sed 's/^fuzz_//')"); done
fi

mkdir -p "$build/findings" "$build/logs"
# The harnesses that read files write them in a temporary folder: on tmpfs, the settings files'
# flush to disk costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for name in "${harnesses[@]}"; do
  target="$build/tests/fuzz/fuzz_$name"
  [ -x "$target" ] || { echo "no fuzz target for $name" >&2; exit 2; }
  work="$build/corpus/$name"
  mkdir -p "$work"
  log="$build/logs/$name.log"
  echo "== $name: $seconds s"
  # -timeout: one input that takes longer is a hang, and a finding.
  if ! nice -n 10 "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" "$work" "$root/tests/fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "FINDING in $name: see $log and $build/findings/" >&2
    exit 1
  fi
  # The last status line: executions, coverage (cov:), features (ft:), corpus size, executions per second.
  grep -E '^#[0-9]+' "$log" | tail -n 1
  grep -E 'stat::average_exec_per_sec' "$log" || true
done
