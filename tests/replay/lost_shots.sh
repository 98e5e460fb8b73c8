#!/usr/bin/env bash
# The replay tool makes the shots' folder when it is missing, and a shot it does not write (past the
# run's end, or into a folder it cannot make) is named and fails the run with exit code 2.
set -u
replay="$1"
data="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
ln -s "$data" "$dir/DATA"
fail=0
say() { echo "$*"; fail=1; }
run() { timeout 60 "$replay" "$dir/shots.script" --game "$dir" --out "$1" > "$dir/out" 2> "$dir/err"; }

printf 'answer no\nshot 5 early.png\nframes 10\n' > "$dir/shots.script"
run "$dir/new/shots" || say "a shot into a missing folder: exit code $?, said: $(cat "$dir/err")"
[ -f "$dir/new/shots/early.png" ] || say "no early.png in the folder made for it"

# A run whose shot FILE of FRAME is lost for REASON: exit code 2 and the shot named.
expect_lost() {
  local out="$1" file="$2" frame="$3" reason="$4" rc
  run "$out"
  rc=$?
  [ "$rc" -eq 2 ] || say "$reason: exit code $rc"
  grep -qx "replay: shot $out/$file of frame $frame was not written: $reason" "$dir/err" ||
    say "$reason: the shot is not named: $(cat "$dir/err")"
}

printf 'answer no\nshot 5 early.png\nshot 50 late.png\nframes 10\n' > "$dir/shots.script"
expect_lost "$dir/late" late.png 50 "the run ended before it"
[ -f "$dir/late/early.png" ] || say "the shot before the end was not written"

: > "$dir/a-file"
printf 'answer no\nshot 5 early.png\nframes 10\n' > "$dir/shots.script"
expect_lost "$dir/a-file" early.png 5 "the file could not be made"
exit $fail
