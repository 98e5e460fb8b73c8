#!/usr/bin/env bash
# The game against a bare window (quorrin_peer), both at once under one virtual X server so they
# share whatever else loads the machine, three runs, with min/median/max of each row:
#   CPU on the idle title, on map 4 as it opens and on map 4 with the heroine walking (every frame
#   new), each as a multiple of the peer's CPU over the same seconds;
#   RSS of the real program on map 4 and on the title;
#   headless fast-forward of a 30,000-frame map-4 session through the replay tool (checksums on),
#   seven runs a round.
# Usage: bench/compare.sh [BUILD_DIR]; BENCH_GAME_ARGS=--by-renderer measures the game with its frames
# drawn by the window's renderer (GL) whatever the display.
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

# The heroine on map 4 once its opening lines are read (X), walking right and back for the
# measured seconds: the view scrolls, so every frame is drawn anew.
# With no window manager keys go to the window that last took the focus (the peer's takes it as it
# opens) or else to the one under the pointer: both made the game's.
point_at_game() {
  local wid
  wid=$(xdotool search --name '^Quorrin' | head -1)
  xdotool windowfocus "$wid" 2>/dev/null || true
  xdotool mousemove --window "$wid" 100 100
}
read_opening() {
  point_at_game
  for _ in $(seq 30); do xdotool key x; sleep 0.15; done
}
walk() {
  xdotool keydown Right; sleep $((measure_s / 2)); xdotool keyup Right
  xdotool keydown Left; sleep $((measure_s / 2)); xdotool keyup Left
}

# One side-by-side run: the game (answered "no", its notice closed) and the peer started together;
# after the set-up's waits both are measured over the same seconds. With "walk" first, the heroine
# walks on map 4 meanwhile. Prints "ratio game-cores peer-cores rss".
side_by_side() {
  local walking=""
  if [ "${1:-}" = walk ]; then walking=1; shift; fi
  # shellcheck disable=SC2086
  "$game" "$@" ${BENCH_GAME_ARGS:-} > /dev/null 2>&1 &
  local g=$!
  sleep 1.5
  xdotool search --name '^Quorrin' windowmove 0 0; point_at_game
  xdotool key n; sleep 0.2; xdotool key Return; sleep 0.5; xdotool key Return
  sleep 4  # map 4's set-up waits two seconds; the title's music and pictures load
  [ -z "$walking" ] || read_opening
  "$peer" $((measure_s + 3)) &
  local p=$!
  # The peer's window takes the focus as it opens, however late a loaded machine opens it: the game
  # takes it back only once the peer's is there (else the walk's keys went to the peer).
  timeout 10 xdotool search --sync --name '^peer$' windowmove 704 0  # the two side by side, neither covering the other
  sleep 1
  point_at_game
  local g0 p0 g1 p1 rss
  g0=$(cpu_ticks "$g"); p0=$(cpu_ticks "$p")
  if [ -n "$walking" ]; then walk; else sleep "$measure_s"; fi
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

stats() { sort -g | awk '{ v[NR] = $1 } END { printf "min %s  median %s  max %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
: > title.txt; : > map4.txt; : > walk.txt; : > ff.txt
for run in 1 2 3; do
  side_by_side >> title.txt
  side_by_side --map4 >> map4.txt
  side_by_side walk --map4 >> walk.txt
  # A run of the fast-forward is a tenth of a second, where the machine's other load comes and goes
  # in bursts: seven of them a round.
  for _ in 1 2 3 4 5 6 7; do fast_forward >> ff.txt; done
done
cores() { awk '{ printf "%s/%s ", $2, $3 }' "$1"; }
echo "CPU on the title, times the peer:   $(cut -d' ' -f1 title.txt | stats)   (game/peer cores: $(cores title.txt))"
echo "CPU on map 4, times the peer:       $(cut -d' ' -f1 map4.txt | stats)   (game/peer cores: $(cores map4.txt))"
echo "  walking, times the peer:          $(cut -d' ' -f1 walk.txt | stats)   (game/peer cores: $(cores walk.txt))"
echo "RSS on map 4, MiB:                  $(cut -d' ' -f4 map4.txt | stats)"
echo "  walking, MiB:                     $(cut -d' ' -f4 walk.txt | stats)"
echo "RSS on the title, MiB:              $(cut -d' ' -f4 title.txt | stats)"
echo "headless fast-forward, frames/s:    $(cut -d' ' -f1 ff.txt | stats)"
echo "  as times real time:               $(cut -d' ' -f2 ff.txt | stats)"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
