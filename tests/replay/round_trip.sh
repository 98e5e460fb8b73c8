#!/usr/bin/env bash
# A game saved in the third slot on map 4 by one run of the program is the game a second run loads
# from the title: the same map, weapon, control mode and story flags. Without the slot file the
# second run never reaches map 4.
set -u
replay="$1"
data="$2"
scripts="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
ln -s "$data" "$dir/DATA"
fail=0
say() { echo "$*"; fail=1; }

timeout 60 "$replay" "$scripts/SaveInSlot2.script" --game "$dir" --out "$dir" --state "$dir/first.txt" > /dev/null || say "the saving run failed"
[ "$(stat -c %s "$dir/Save/save3.dat" 2>/dev/null)" = 800 ] || say "no 800-byte Save/save3.dat after the saving run"
timeout 60 "$replay" "$scripts/LoadSlot2.script" --game "$dir" --out "$dir" --state "$dir/second.txt" > /dev/null || say "the loading run failed"
for line in "gameframeno 5" "weapon 3" "controlmode 2" "flags set 0 1 2 3"; do
  grep -qx "$line" "$dir/second.txt" || say "the loaded game lacks \"$line\": $(tr '\n' ';' < "$dir/second.txt" | head -c 300)"
done

rm -rf "$dir/Save"
timeout 60 "$replay" "$scripts/LoadSlot2.script" --game "$dir" --out "$dir" --state "$dir/empty.txt" > /dev/null || say "the run on an empty slot failed"
grep -qx "gameframeno 5" "$dir/empty.txt" && say "an empty slot reached map 4"
exit $fail
