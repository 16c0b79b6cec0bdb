#!/usr/bin/env bash
# Key-to-click figures of the timed-test edition, heard as a user hears them: a private PulseAudio
# server with a null sink, its monitor recorded with the arrival time of every millisecond, keys sent
# with XTest at known times into a running timed test under its own Xvfb. Prints, for 30 keys 400 ms
# apart and 10 keys 60 ms apart: clicks heard of keys sent, clicks cut short, onset median and p90,
# first key; then 6 keys a minute apart (every click after a minute of silence). For each: the resident
# memory of the window before and during a test (and how much of it is the libraries that the sound
# module brought in), the CPU per key and the CPU over 10 s of the test with no key pressed, all
# threads counted, beside a minimal Qt program with one edit box (built here) in the same run.
# Run from the project root after scripts/build.sh. It installs what it needs
# (scripts/install-deps.sh --sound-bench: pulseaudio, pulseaudio-utils, libpulse-dev, libxtst-dev, xdotool).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin="$root/build/src/app/teclora"
clip="$root/resources/foundation/sounds/acierto.wav"
[ -x "$bin" ] || { echo "build the program first: scripts/build.sh" >&2; exit 1; }
"$root/scripts/install-deps.sh" --sound-bench

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/run" "$work/data"
export XDG_RUNTIME_DIR=$work/run
tool=$work/click_onsets
cc -O2 -o "$tool" "$root/bench/sound/click_onsets.c" -lpulse-simple -lpulse -lX11 -lXtst -lpthread -lm
floor=$work/edit_box
# shellcheck disable=SC2046 # pkg-config prints several words
g++ -O2 -fPIC -std=c++20 -o "$floor" "$root/bench/sound/edit_box.cpp" $(pkg-config --cflags --libs Qt6Widgets)

# The sound server: a null sink at 48 kHz, reached only through a private socket. Without rewinds: a
# sink rewinds to start a stream that resumes at once, over what it has already mixed, but its monitor
# cannot take back what it has already recorded, so a rewound start would be recorded with its first
# fraction of a millisecond missing and too early. Without them a clip starts after what the sink has
# already mixed: the later of the two, as a device that cannot rewind plays it.
cat >"$work/server.pa" <<PA
load-module module-null-sink sink_name=teclora_bench rate=48000 norewinds=1
load-module module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1
set-default-sink teclora_bench
PA
HOME=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no -F "$work/server.pa" \
    >"$work/server.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$work/pulse.sock
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { cat "$work/server.log" >&2; exit 1; }

display=:${DISPLAY_NUMBER:-94}
Xvfb "$display" -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A text of one letter: every key sent is a correct key, so every click is "ACIERTO".
printf 'a%.0s' $(seq 400) >"$work/data/prueba.txt"

rss() { awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$1/status"; }
# The CPU of every thread of process $1, one line each: id, run time in ns (schedstat), clock ticks of
# user and system time (stat, after the name in parentheses), name.
thread_cpu() {
    local t ns ticks name
    for t in /proc/"$1"/task/*; do
        # A thread that ends while it is read is left out.
        ns=$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null) || continue
        ticks=$(sed 's/.*) //' "$t/stat" 2>/dev/null | awk '{print $12 + $13}')
        name=$(tr ' ' _ <"$t/comm" 2>/dev/null) || continue
        if [ -n "$ns" ] && [ -n "$ticks" ]; then printf '%s %s %s %s\n' "${t##*/}" "$ns" "$ticks" "$name"; fi
    done
}
# Milliseconds of CPU between two snapshots of thread_cpu ($1 before, $2 after), all threads; with
# "threads" as $3, one line per thread that ran. Threads that ended in between are not counted.
cpu_between() {
    awk -v detail="${3:-}" 'NR == FNR { ns[$1] = $2; ticks[$1] = $3; next }
        { d = $2 - ns[$1]; total += d; t += $3 - ticks[$1]
          if (detail != "" && d > 0) part = part sprintf(" %s %.1f", $4, d / 1e6) }
        END { printf "%.1f ms (%d ticks of 10 ms)%s", total / 1e6, t, part == "" ? "" : ";" part }' "$1" "$2"
}
# The CPU of process $1 over 10 s with nothing sent to it; sets idle_ms.
idle_cpu() {
    thread_cpu "$1" >"$work/cpu-a"
    sleep 10
    thread_cpu "$1" >"$work/cpu-b"
    idle_ms=$(cpu_between "$work/cpu-a" "$work/cpu-b" | cut -d' ' -f1)
    echo "CPU over 10 s without keys, all threads: $(cpu_between "$work/cpu-a" "$work/cpu-b" threads)"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
# Resident MiB of the mappings of the files listed in $2 (one path a line) in process $1.
rss_of_files() {
    awk -v list="$2" 'BEGIN { while ((getline f < list) > 0) want[f] = 1 }
        /^[0-9a-f]+-[0-9a-f]+ / { file = $6 } /^Rss:/ && (file in want) { kb += $2 }
        END { printf "%.1f", kb / 1024 }' "/proc/$1/smaps"
}
# The sound module and the shared libraries it needs, as resolved here.
{ echo "$root/build/src/app/libteclora-sound.so"
  ldd "$root/build/src/app/libteclora-sound.so" | awk '$3 ~ /^\// {print $3}' | xargs -r readlink -f
} >"$work/sound-libraries"

# The visible window named $1, once it is there. A search fails now and then when another window
# vanishes while it walks the tree (the splash, the program before): it is tried again.
find_window() {
    local found=""
    for _ in 1 2 3 4 5; do
        found=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1) &&
            [ -n "$found" ] && break
        sleep 0.5
    done
    echo "$found"
}

# Starts the program, starts a test of 9 minutes on the text through the real dialogs, then runs the
# key sender and recorder with the arguments given.
run_test() {
    "$bin" --data-dir "$work/data" >"$work/program.log" 2>&1 &
    local app=$!
    pids+=($app)
    local window
    window=$(find_window '^Rapitest$')
    sleep 3
    local before
    before=$(rss $app)
    # Libraries the window had already mapped do not count as the sound module's.
    awk '{print $6}' "/proc/$app/maps" | sort -u >"$work/mapped-before"
    sort -u "$work/sound-libraries" | comm -23 - "$work/mapped-before" >"$work/sound-only"
    # "Abrir archivo": the button in the information panel.
    xdotool mousemove --window "$window" 106 215 click 1
    timeout 20 xdotool search --sync --onlyvisible --name 'Seleccionar archivo|Select file' >/dev/null
    sleep 0.5
    xdotool type --delay 10 "$work/data/prueba.txt"
    xdotool key Return
    timeout 20 xdotool search --sync --onlyvisible --name 'Escriba el tiempo|Enter the time' >/dev/null
    sleep 0.5
    xdotool type 9  # minutes: longer than the slowest case
    xdotool key Return
    sleep 1.5
    xdotool key Escape  # closes the notice; the clock starts with the first key
    sleep 1
    thread_cpu $app >"$work/keys-a"
    "$tool" "$clip" "$@"
    thread_cpu $app >"$work/keys-b"
    if [ "$2" -lt 10000 ]; then
        echo "CPU per key, all threads: $(ratio "$(cpu_between "$work/keys-a" "$work/keys-b" | cut -d' ' -f1)" "$1") ms" \
            "(keys and the rest of the recording; $(cpu_between "$work/keys-a" "$work/keys-b" threads))"
    else  # minutes of the test's running clock: no figure per key
        echo "CPU over the whole recording: $(cpu_between "$work/keys-a" "$work/keys-b" threads)"
    fi
    echo "threads (id, nice, name): $(ps -L -o tid=,ni=,comm= -p $app | xargs echo)"
    echo "sound stream: $(pactl list sink-inputs | grep -E 'media.name|Corked|Latency|Sample Specification' | xargs echo)"
    echo "resident memory (MiB): $before before the test, $(rss $app) during it," \
        "$(rss_of_files $app "$work/sound-only") of it the sound module's libraries"
    idle_cpu $app
    echo "idle CPU ratio to the edit box: $(ratio "$idle_ms" "$floor_idle_ms")"
    kill $app
    wait $app 2>/dev/null || true
}

# The floor: the edit box program, its idle CPU and its CPU per key (30 keys 400 ms apart).
run_floor() {
    "$floor" >/dev/null 2>&1 &
    local app=$!
    pids+=($app)
    local window
    window=$(find_window '^edit box$')
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 3
    idle_cpu $app
    floor_idle_ms=$idle_ms
    thread_cpu $app >"$work/keys-a"
    for _ in $(seq 30); do
        xdotool key a
        sleep 0.4
    done
    thread_cpu $app >"$work/keys-b"
    echo "CPU per key, all threads: $(ratio "$(cpu_between "$work/keys-a" "$work/keys-b" | cut -d' ' -f1)" 30) ms"
    echo "resident memory (MiB): $(rss $app)"
    kill $app
    wait $app 2>/dev/null || true
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== the edit box program (floor)"
run_floor
# SOUND_BENCH_CASES picks some of the cases (default all three).
for case in ${SOUND_BENCH_CASES:-400 60 minute}; do
    echo
    case $case in
        400) echo "== 30 keys, 400 ms apart" && run_test 30 400 ;;
        60) echo "== 10 keys, 60 ms apart" && run_test 10 60 ;;
        minute)
            echo "== 6 keys, a minute apart (each click after a minute of silence; the first after the test's start)"
            run_test 6 60000
            ;;
        *) echo "unknown case $case (400, 60, minute)" >&2 && exit 2 ;;
    esac
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
