#!/usr/bin/env bash
# The real program's peak resident memory where it holds the most: the title, map 4, map 92, the
# ending (its song playing) and the music room (every one of its thirteen tunes played), three
# runs each under a virtual X server, with min/median/max. Two builds side by side when given two
# folders: each start runs in both, one after the other, so the machine's load falls on both alike.
# Usage: bench/memory.sh [BUILD_DIR [OTHER_BUILD_DIR]]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
other="${2:+$(cd "$2" && pwd)}"
for b in "$build" ${other:+"$other"}; do
  [ -x "$b/bench/quorrin_loop_bench" ] || { echo "memory.sh: $b/bench/quorrin_loop_bench is missing: build with QUORRIN_BENCH=ON" >&2; exit 1; }
done
if [ -z "${BENCH_IN_XVFB:-}" ]; then
  export BENCH_IN_XVFB=1
  # shellcheck source=../tests/smoke/xvfb.sh
  . "$here/../tests/smoke/xvfb.sh"
  quorrin_xvfb_run -s "-screen 0 1344x768x24" "$0" "$build" ${other:+"$other"}
  exit
fi
export SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: the start-up question answered "no", its notice closed, then the seconds given, with the
# keys of the start pressed meanwhile; prints the peak.
run() {
  local b="$1" seconds="$2" keys="$3"
  shift 3
  rm -rf "$work/game"; mkdir "$work/game"; ln -s "$b/DATA" "$work/game/DATA"
  (cd "$work/game" && exec "$b/bench/quorrin_loop_bench" "$@" > "$work/out.txt" 2> /dev/null) &
  local pid=$!
  sleep 1.5
  xdotool key n; sleep 0.2; xdotool key Return; sleep 0.5; xdotool key Return
  local end=$((SECONDS + seconds))
  [ -z "$keys" ] || sleep 2  # the start's own set-up (the music room loads its tunes and pictures)
  # Each key held a little, as a player presses it (a tap between two frames goes unseen).
  for k in $keys; do sleep 0.6; xdotool keydown "$k"; sleep 0.1; xdotool keyup "$k"; done
  while [ "$SECONDS" -lt "$end" ]; do sleep 0.5; done
  xdotool key Escape
  wait "$pid" || true
  sed -n 's/^peak resident memory \([0-9.]*\) MiB$/\1/p' "$work/out.txt"
}
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "min %s  median %s  max %s", v[1], v[2], v[3] }'; }

# The music room plays each of its thirteen tunes in turn: X plays the entry, Down moves on.
room_keys="x$(for _ in $(seq 12); do printf ' Down x'; done)"
starts=(
  "title|8||"
  "map 4|8||--map4"
  "map 92|8||--state 92"
  "the ending|14||--scene 32"
  "music room|22|$room_keys|--state 12"
)
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for s in "${starts[@]}"; do
  IFS='|' read -r name seconds keys args <<< "$s"
  : > "$work/a.txt"; : > "$work/b.txt"
  for _ in 1 2 3; do
    # shellcheck disable=SC2086
    run "$build" "$seconds" "$keys" $args >> "$work/a.txt"
    # shellcheck disable=SC2086
    [ -z "$other" ] || run "$other" "$seconds" "$keys" $args >> "$work/b.txt"
  done
  printf "peak RSS, %-12s MiB: %s" "$name," "$(stats < "$work/a.txt")"
  [ -z "$other" ] || printf "   | other build: %s" "$(stats < "$work/b.txt")"
  echo
done
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
