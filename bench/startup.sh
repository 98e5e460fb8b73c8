#!/usr/bin/env bash
# From the start-up question answered (and its notice closed) to map 4's first frame, three runs of
# the real program under a virtual X server: the whole span, the set-up's own waits within it, and
# the rest (the loads), with min/median/max. Usage: bench/startup.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
program="$build/bench/quorrin_loop_bench"
[ -x "$program" ] || { echo "startup.sh: $program is missing: build with QUORRIN_BENCH=ON" >&2; exit 1; }
. "$here/game_folder.sh"
bench_game_folder "$0" "$build"

: > runs.txt
for run in 1 2 3; do
  "$program" --map4 > "$work/out.txt" 2> /dev/null &
  pid=$!
  sleep 1.5
  xdotool key n; sleep 0.2; xdotool key Return; sleep 0.5; xdotool key Return
  sleep 5  # map 4's set-up waits two seconds
  xdotool key Escape
  wait "$pid" || true
  sed -n 's/^last box to the first frame after the last wait \([0-9]*\) ms: waits \([0-9]*\) ms, the rest \(-*[0-9]*\) ms$/\1 \2 \3/p' \
    "$work/out.txt" >> runs.txt
done
[ "$(wc -l < runs.txt)" -eq 3 ] || { echo "startup.sh: a run did not report its start-up" >&2; exit 1; }
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "min %s  median %s  max %s", v[1], v[2], v[3] }'; }
echo "question answered to map 4's first frame, ms: $(cut -d' ' -f1 runs.txt | stats)"
echo "  of it the set-up's own waits, ms:      $(cut -d' ' -f2 runs.txt | stats)"
echo "  the rest (loads), ms:                   $(cut -d' ' -f3 runs.txt | stats)   (goal under 500)"
