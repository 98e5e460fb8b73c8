#!/usr/bin/env bash
# The game against a bare window (quorrin_peer), both at once under one virtual X server so they
# share whatever else loads the machine, three runs, with min/median/max of each row:
#   CPU on the idle title and on map 4, each as a multiple of the peer's CPU over the same seconds;
#   RSS of the real program on map 4 and on the title;
#   headless fast-forward of a 30,000-frame map-4 session through the replay tool (checksums on).
# Usage: bench/compare.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
game="$build/bench/quorrin_loop_bench"
peer="$build/bench/quorrin_peer"
replay="$build/tools/replay/replay"
for p in "$game" "$peer" "$replay"; do
  [ -x "$p" ] || { echo "compare.sh: $p is missing: build with QUORRIN_BENCH=ON" >&2; exit 1; }
done
. "$here/game_folder.sh"
bench_game_folder "$0" "$build"
measure_s=8
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_mib() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# One side-by-side run: the game (answered "no", its notice closed) and the peer started together;
# after the set-up's waits both are measured over the same seconds. Prints "ratio rss".
side_by_side() {
  "$game" "$@" > /dev/null 2>&1 &
  local g=$!
  sleep 1.5
  xdotool key n; sleep 0.2; xdotool key Return; sleep 0.5; xdotool key Return
  sleep 4  # map 4's set-up waits two seconds; the title's music and pictures load
  "$peer" $((measure_s + 3)) &
  local p=$!
  sleep 1
  local g0 p0 g1 p1 rss
  g0=$(cpu_ticks "$g"); p0=$(cpu_ticks "$p")
  sleep "$measure_s"
  g1=$(cpu_ticks "$g"); p1=$(cpu_ticks "$p"); rss=$(rss_mib "$g")
  xdotool key Escape || true
  wait "$p" || true
  kill "$g" 2>/dev/null || true
  wait "$g" 2>/dev/null || true
  awk -v g=$((g1 - g0)) -v p=$((p1 - p0)) -v t="$ticks" -v s="$measure_s" -v r="$rss" \
    'BEGIN { printf "%.2f %.3f %.3f %s\n", (p > 0 ? g / p : 0), g / t / s, p / t / s, r }'
}

# The map-4 session for the fast-forward: map 4's start, then 30,000 frames of walking and striking.
{
  echo "map 4"; echo "flag 1"; echo "scroll -300"; echo "top 320"; echo "frames 30000"
  for f in $(seq 100 400 29700); do echo "hold $f Right"; echo "release $((f + 120)) Right"; echo "tap $((f + 200)) Z"; done
} > "$work/ff.script"
fast_forward() {
  local start end
  start=$(date +%s.%N)
  "$replay" "$work/ff.script" --sums "$work/ff.sums" > /dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { s = b - a; printf "%.0f %.0f\n", 30000 / s, 30000 / s / 62.5 }'
}

stats() { sort -g | awk '{ v[NR] = $1 } END { printf "min %s  median %s  max %s", v[1], v[2], v[3] }'; }

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
: > title.txt; : > map4.txt; : > ff.txt
for run in 1 2 3; do
  side_by_side >> title.txt
  side_by_side --map4 >> map4.txt
  fast_forward >> ff.txt
done
echo "CPU on the title, times the peer:   $(cut -d' ' -f1 title.txt | stats)   (game/peer cores: $(awk '{ printf "%s/%s ", $2, $3 }' title.txt))"
echo "CPU on map 4, times the peer:       $(cut -d' ' -f1 map4.txt | stats)   (game/peer cores: $(awk '{ printf "%s/%s ", $2, $3 }' map4.txt))"
echo "RSS on map 4, MiB:                  $(cut -d' ' -f4 map4.txt | stats)"
echo "RSS on the title, MiB:              $(cut -d' ' -f4 title.txt | stats)"
echo "headless fast-forward, frames/s:    $(cut -d' ' -f1 ff.txt | stats)"
echo "  as times real time:               $(cut -d' ' -f2 ff.txt | stats)"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
