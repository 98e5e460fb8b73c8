#!/usr/bin/env bash
# Runs the real game loop in a virtual X server, about ten seconds at the title and ten on map 4
# (started as the replay tool's map start does), and prints for each its tick rate, how evenly the
# ticks came and the CPU time it used. Usage: bench/real_loop.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
program="$build/bench/quorrin_loop_bench"
[ -x "$program" ] || { echo "real_loop.sh: $program is missing: build with QUORRIN_BENCH=ON" >&2; exit 1; }
[ -d "$build/DATA" ] || { echo "real_loop.sh: $build/DATA is missing: the build writes it" >&2; exit 1; }
. "$here/game_folder.sh"
bench_game_folder "$0" "$build"

# One run: the start-up question answered "no", its notice closed, then ten seconds of frames.
run() {
  local name="$1"
  shift
  "$program" "$@" > "$work/$name.txt" 2> "$work/$name.err" &
  local pid=$!
  sleep 1.5
  xdotool key n; sleep 0.2; xdotool key Return; sleep 0.5; xdotool key Return
  sleep 10
  xdotool key Escape
  if ! wait "$pid"; then
    echo "real_loop.sh: the $name run failed:" >&2
    cat "$work/$name.err" >&2
    exit 1
  fi
  echo "== $name"
  cat "$work/$name.txt"
}

run title
run "map 4" --map4
