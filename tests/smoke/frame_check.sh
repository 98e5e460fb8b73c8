#!/usr/bin/env bash
# The real program under a virtual X server, played through long key runs, every frame its window
# shows set against the same frame drawn whole: the boss test's fights 16, 20 and 28, map 4 walked
# and fought end to end into map 6, the pause menu's pages, a long talk, the ending early and late.
# The runs go side by side, each in a folder of its own. Usage: frame_check.sh FRAME_CHECK DATA OUTDIR
set -euo pipefail
# quorrin_rerun_in_xvfb: on a virtual X server of its own (QUORRIN_X_DISPLAY chooses the display).
. "$(dirname "$0")/xvfb.sh"
check="$(realpath "$1")"
data="$(realpath "$2")"
out="$3"
scripts="$(cd "$(dirname "$0")/frame_check" && pwd)"
mkdir -p "$out"
quorrin_rerun_in_xvfb "$0" "$@"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Each run: its name, its script, and how far ahead the ending's clock starts.
runs=(
  "boss16 boss16.script 0"
  "boss20 boss20.script 0"
  "boss28 boss28.script 0"
  "map4 map4.script 0"
  "pause_menu pause_menu.script 0"
  "road_talk road_talk.script 0"
  "ending ending.script 0"
  "ending_late ending.script 200000"
)
pids=()
for run in "${runs[@]}"; do
  read -r name script ahead <<<"$run"
  mkdir -p "$work/$name/Save"
  ln -s "$data" "$work/$name/DATA"
  (cd "$work/$name" && SDL_AUDIODRIVER=dummy "$check" "$scripts/$script" "$ahead" >"$out/$name.txt" \
    2>"$out/$name.stderr") &
  pids+=($!)
done
failed=0
for i in "${!runs[@]}"; do
  read -r name _ <<<"${runs[$i]}"
  wait "${pids[$i]}" || failed=1
  echo "$name: $(cat "$out/$name.txt")"
done
[ "$failed" = 0 ] || { echo "frame_check: a frame the window showed is not the frame the game drew" >&2; exit 1; }
