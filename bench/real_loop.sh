#!/usr/bin/env bash
# Runs the real game loop for about ten seconds in a virtual X server and prints its tick rate,
# how evenly the ticks came and the CPU time it used.  Usage: bench/real_loop.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
program="$(cd "$build" && pwd)/bench/quorrin_loop_bench"
if [ -z "${BENCH_IN_XVFB:-}" ]; then
  export BENCH_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$program" > "$work/report.txt" 2>/dev/null &
pid=$!
sleep 1.5
xdotool key n; sleep 0.2; xdotool key Return; sleep 0.5; xdotool key Return
sleep 10
xdotool key Escape
wait "$pid"
cat "$work/report.txt"
