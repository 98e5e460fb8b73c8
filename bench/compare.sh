#!/usr/bin/env bash
# The game against the floor of its drawing path, all at once under one virtual X server so they
# share whatever else loads the machine, three runs of each scene, with min/median/max of each row.
# The floor is a bare window that clears and presents every 16 ms on SDL's software renderer, as
# the game's window takes where the game draws its own frames (quorrin_peer --software); beside it
# runs the same window on SDL's default renderer (GL on a software rasteriser under a virtual X
# server), whose cost moves with the machine's load. The scenes:
#   the idle title; map 4 standing once its opening lines are read, its tune playing; map 4 with
#   the heroine walking (every frame new); the boss test's fight 28; the ending's first seconds;
#   each as the game's CPU over the floor's over the same seconds, with both peers' cores;
#   RSS of the real program in each scene;
#   headless fast-forward of a 30,000-frame map-4 session through the replay tool (checksums on),
#   seven runs a round.
# Usage: bench/compare.sh [BUILD_DIR [SCENE...]], SCENE one of title, map4, walk, boss28, ending
# (all when none is named); BENCH_GAME_ARGS=--by-renderer measures the game with its frames drawn
# by the window's renderer (GL) whatever the display, BENCH_GAME_ARGS=--whole-frames with every
# frame drawn and shown whole.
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
bench_game_folder "$0" "$build" "${@:2}"
measure_s=8

# Processor nanoseconds of every thread of the process so far (the kernel's scheduler counts them
# to the nanosecond, where /proc/PID/stat counts whole hundredths of a second).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
rss_mib() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Map 4's opening lines are read (X); walking, the heroine goes right and back for the measured
# seconds: the view scrolls, so every frame is drawn anew.
# With no window manager keys go to the window that last took the focus (a peer's takes it as it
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
# A key held for a frame or more, as a player presses it (a tap between two frames goes unseen).
press() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.2; }
# On the boss test's grid (six cells a row), the cursor from the first cell to the last fight's
# (row 4, column 4), chosen; then the fight's set-up.
pick_last_fight() {
  point_at_game
  for k in Down Down Down Down Right Right Right Right x; do press "$k"; done
  sleep 2.5
}
walk() {
  xdotool keydown Right; sleep $((measure_s / 2)); xdotool keyup Right
  xdotool keydown Left; sleep $((measure_s / 2)); xdotool keyup Left
}

# One side-by-side run: the game (answered "no", its notice closed) started, then after the set-up's
# waits both peers; the three are measured over the same seconds. "read" first reads map 4's
# opening lines before, "walk" first also walks meanwhile, "fight28" first chooses the last fight
# on the boss test's grid before. Prints "ratio game-cores floor-cores
# gl-peer-cores rss", the ratio being the game's over the floor's.
side_by_side() {
  local mode="${1:-}"
  case "$mode" in read | walk | fight28) shift ;; *) mode="" ;; esac
  # shellcheck disable=SC2086
  "$game" "$@" ${BENCH_GAME_ARGS:-} > /dev/null 2>&1 &
  local g=$!
  sleep 1.5
  xdotool search --name '^Quorrin' windowmove 0 0; point_at_game
  xdotool key n; sleep 0.2; xdotool key Return; sleep 0.5; xdotool key Return
  sleep 4  # map 4's set-up waits two seconds; the title's music and pictures load
  case "$mode" in read | walk) read_opening ;; fight28) pick_last_fight ;; esac
  "$peer" --software $((measure_s + 3)) &
  local f=$!
  "$peer" $((measure_s + 3)) &
  local p=$!
  # A peer's window takes the focus as it opens, however late a loaded machine opens it: the game
  # takes it back only once both are there (else the walk's keys went to a peer). The three stand
  # side by side, none covering another.
  timeout 10 xdotool search --sync --name '^peer-software$' windowmove 704 0
  timeout 10 xdotool search --sync --name '^peer$' windowmove 1408 0
  sleep 1
  point_at_game
  local g0 f0 p0 g1 f1 p1 rss start end
  g0=$(cpu_ns "$g"); f0=$(cpu_ns "$f"); p0=$(cpu_ns "$p"); start=$(date +%s.%N)
  if [ "$mode" = walk ]; then walk; else sleep "$measure_s"; fi
  g1=$(cpu_ns "$g"); f1=$(cpu_ns "$f"); p1=$(cpu_ns "$p"); end=$(date +%s.%N); rss=$(rss_mib "$g")
  xdotool key Escape || true
  wait "$f" || true
  wait "$p" || true
  kill "$g" 2>/dev/null || true
  wait "$g" 2>/dev/null || true
  awk -v g=$((g1 - g0)) -v f=$((f1 - f0)) -v p=$((p1 - p0)) -v s="$(awk -v a="$start" -v b="$end" 'BEGIN { print (b - a) * 1e9 }')" \
    -v r="$rss" 'BEGIN { printf "%.2f %.4f %.4f %.4f %s\n", (f > 0 ? g / f : 0), g / s, f / s, p / s, r }'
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

# name|how|arguments: each scene as side_by_side starts it.
all_scenes=(
  "title||"
  "map4|read|--map4"
  "walk|walk|--map4"
  "boss28|fight28|--state 26"
  "ending||--scene 32"
)
shift || true
wanted=" ${*:-title map4 walk boss28 ending} "
scenes=()
for s in "${all_scenes[@]}"; do
  [[ "$wanted" == *" ${s%%|*} "* ]] && scenes+=("$s")
done
[ "${#scenes[@]}" -gt 0 ] || { echo "compare.sh: no such scene: $*" >&2; exit 1; }

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for s in "${scenes[@]}"; do : > "${s%%|*}.txt"; done
: > ff.txt
for run in 1 2 3; do
  for s in "${scenes[@]}"; do
    IFS='|' read -r name how args <<< "$s"
    # shellcheck disable=SC2086
    side_by_side $how $args >> "$name.txt"
  done
  # A run of the fast-forward is a tenth of a second, where the machine's other load comes and goes
  # in bursts: seven of them a round.
  for _ in 1 2 3 4 5 6 7; do fast_forward >> ff.txt; done
done
column_stats() { cut -d' ' -f"$2" "$1" | stats; }
label() {
  case "$1" in
  title) echo "the idle title" ;; map4) echo "map 4 standing, its tune on" ;; walk) echo "map 4 walking" ;;
  boss28) echo "boss fight 28" ;; ending) echo "the ending" ;;
  esac
}
echo "times the floor (the game's cores over the software peer's), then each's cores:"
for s in "${scenes[@]}"; do
  name="${s%%|*}"
  printf "%-28s ratio %s\n" "$(label "$name"):" "$(column_stats "$name.txt" 1)"
  printf "%-28s game  %s\n" "" "$(column_stats "$name.txt" 2)"
  printf "%-28s floor %s\n" "" "$(column_stats "$name.txt" 3)"
  printf "%-28s GL peer %s   (game over GL peer: %s)\n" "" "$(column_stats "$name.txt" 4)" \
    "$(awk '{ printf "%.2f\n", ($4 > 0 ? $2 / $4 : 0) }' "$name.txt" | stats)"
  printf "%-28s RSS, MiB %s\n" "" "$(column_stats "$name.txt" 5)"
done
echo "headless fast-forward, frames/s:    $(cut -d' ' -f1 ff.txt | stats)"
echo "  as times real time:               $(cut -d' ' -f2 ff.txt | stats)"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
