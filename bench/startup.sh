#!/usr/bin/env bash
# The real program's start-up under a virtual X server, three runs with min/median/max: from its
# launch to its first window on the screen (the start-up question), and from the question answered
# (and its notice closed) to map 4's first frame: the whole span, the set-up's own waits within it,
# and the rest (the loads); then the two spans' loads together, the player's time at the question
# left out. With a second build folder both are run by turns, so
# the machine's load falls on both alike, and the second's figures follow the first's.
# Usage: bench/startup.sh [BUILD_DIR [OTHER_BUILD_DIR]] (RUNS=N for more than three runs)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
other="${2:+$(cd "$2" && pwd)}"
runs="${RUNS:-3}"
for b in "$build" ${other:+"$other"}; do
  [ -x "$b/bench/quorrin_loop_bench" ] || { echo "startup.sh: $b/bench/quorrin_loop_bench is missing: build with QUORRIN_BENCH=ON" >&2; exit 1; }
done
. "$here/game_folder.sh"
bench_game_folder "$0" "$build" ${other:+"$other"}

one_run() {
  BENCH_LAUNCHED_US="${EPOCHREALTIME/./}" "$1/bench/quorrin_loop_bench" --map4 > "$work/out.txt" 2> /dev/null &
  pid=$!
  sleep 1.5
  xdotool key n; sleep 0.2; xdotool key Return; sleep 0.5; xdotool key Return
  sleep 5  # map 4's set-up waits two seconds
  xdotool key Escape
  wait "$pid" || true
  local launch
  launch=$(sed -n 's/^launch to the first window \([0-9.]*\) ms$/\1/p' "$work/out.txt")
  sed -n 's/^last box to the first frame after the last wait \([0-9]*\) ms: waits \([0-9]*\) ms, the rest \(-*[0-9]*\) ms$/\1 \2 \3/p' \
    "$work/out.txt" | awk -v l="${launch:-0}" '{ printf "%s %s %s %.1f %.1f\n", $1, $2, $3, l, l + $3 }' >> "$2"
}
: > runs.txt; : > other.txt
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for _ in $(seq "$runs"); do
  one_run "$build" runs.txt
  [ -z "$other" ] || one_run "$other" other.txt
done
[ "$(wc -l < runs.txt)" -eq "$runs" ] || { echo "startup.sh: a run did not report its start-up" >&2; exit 1; }
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "min %s  median %s  max %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
report() {
  echo "launch to the first window, ms:           $(cut -d' ' -f4 "$1" | stats)"
  echo "question answered to map 4's first frame, ms: $(cut -d' ' -f1 "$1" | stats)"
  echo "  of it the set-up's own waits, ms:      $(cut -d' ' -f2 "$1" | stats)"
  echo "  the rest (loads), ms:                   $(cut -d' ' -f3 "$1" | stats)   (goal under 200)"
  echo "launch to map 4, the question and the waits left out, ms: $(cut -d' ' -f5 "$1" | stats)"
}
echo "== $build"; report runs.txt
[ -z "$other" ] || { echo "== $other"; report other.txt; }
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
