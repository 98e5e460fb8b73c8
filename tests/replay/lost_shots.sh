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

printf 'answer no\nshot 5 early.png\nshot 50 late.png\nframes 10\n' > "$dir/shots.script"
run "$dir/late"
rc=$?
[ "$rc" -eq 2 ] || say "a shot past the run's end: exit code $rc"
grep -qx "replay: shot $dir/late/late.png of frame 50 was not written: the run ended before it" "$dir/err" ||
  say "a shot past the run's end is not named: $(cat "$dir/err")"
[ -f "$dir/late/early.png" ] || say "the shot before the end was not written"

: > "$dir/a-file"
printf 'answer no\nshot 5 early.png\nframes 10\n' > "$dir/shots.script"
run "$dir/a-file"
rc=$?
[ "$rc" -eq 2 ] || say "a shot into a file's place: exit code $rc"
grep -qx "replay: shot $dir/a-file/early.png of frame 5 was not written: the file could not be made" "$dir/err" ||
  say "a shot into a file's place is not named: $(cat "$dir/err")"
exit $fail
