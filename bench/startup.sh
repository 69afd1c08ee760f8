#!/usr/bin/env bash
# Times the program's start-up to a mapped window beside a minimal Qt Widgets window, in an X
# server of its own: runs of the two interleave, each timed by bench_map_timer from fork to the X
# server's MapNotify, and the medians of time, peak memory and CPU time to the map are printed
# with their ratios.
#
#     bench/startup.sh [build directory] [runs]        (defaults: build-bench, 21)
#
# Both programs start in an empty temporary folder, so the program lists nothing there. Only the
# medians count: load on the machine moves single runs by tens of milliseconds. On a busy machine
# the CPU time holds better than the wall time, and "nice -n -20 bench/startup.sh" helps both.
set -euo pipefail

build="${1:-build-bench}"
runs="${2:-21}"
program="$build/tovrin"
minimal="$build/bench/bench_minimal_window"
timer="$build/bench/bench_map_timer"
for file in "$program" "$minimal" "$timer"; do
    [[ -x "$file" ]] || { echo "startup.sh: $file not built (targets tovrin bench_minimal_window bench_map_timer)" >&2; exit 1; }
done
program="$(realpath "$program")"
minimal="$(realpath "$minimal")"
timer="$(realpath "$timer")"

source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/own_display.sh"

work="$(mktemp -d)"
trap 'stop_own_display; rm -rf "$work"' EXIT

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/cwd"
cd "$work/cwd"
start_own_display "$work" 30 || exit 1

# One run of each; the timer says what failed.
run_pair() {
    "$timer" "$minimal" >>"$work/minimal" || { echo "startup.sh: the minimal window's run failed" >&2; exit 1; }
    "$timer" "$program" >>"$work/program" || { echo "startup.sh: the program's run failed" >&2; exit 1; }
}

# One untimed pair fills the file caches.
run_pair
rm -f "$work/minimal" "$work/program"
for ((run = 0; run < runs; ++run)); do
    run_pair
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
minimalMs="$(cut -d' ' -f1 "$work/minimal" | median)"
programMs="$(cut -d' ' -f1 "$work/program" | median)"
minimalKb="$(cut -d' ' -f2 "$work/minimal" | median)"
programKb="$(cut -d' ' -f2 "$work/program" | median)"
minimalCpu="$(cut -d' ' -f3 "$work/minimal" | median)"
programCpu="$(cut -d' ' -f3 "$work/program" | median)"

awk -v runs="$runs" -v mt="$minimalMs" -v pt="$programMs" -v mk="$minimalKb" -v pk="$programKb" \
    -v mc="$minimalCpu" -v pc="$programCpu" 'BEGIN {
    printf "medians of %d interleaved runs\n", runs
    printf "%-16s %14s %14s %14s\n", "", "time to map", "peak RSS", "CPU to map"
    printf "%-16s %11.1f ms %11.1f MB %11.1f ms\n", "minimal window", mt, mk / 1024, mc
    printf "%-16s %11.1f ms %11.1f MB %11.1f ms\n", "tovrin", pt, pk / 1024, pc
    printf "%-16s %14.2f %14.2f %14.2f\n", "ratio", pt / mt, pk / mk, pc / mc
}'
