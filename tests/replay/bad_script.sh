#!/usr/bin/env bash
# The replay tool refuses a script it cannot run: exit code 2 and the line named, for each bad line;
# and a script path that is no regular file (a FIFO, a folder, a device) at once, with the reason.
set -u
replay="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0
for bad in "frames -3" "frames 2147483647" "until nosuch 1" "map 2000000000"; do
  printf 'answer no\n%s\n' "$bad" > "$dir/bad.script"
  timeout 20 "$replay" "$dir/bad.script" --game "$dir" > "$dir/out" 2> "$dir/err"
  rc=$?
  if [ "$rc" -ne 2 ] || ! grep -q "bad.script: line 2: " "$dir/err" || [ "$(wc -l < "$dir/err")" -ne 1 ]; then
    echo "\"$bad\": exit code $rc, said: $(cat "$dir/err")"
    fail=1
  fi
done
mkfifo "$dir/fifo.script"
mkdir "$dir/folder.script"
ln -s /dev/zero "$dir/device.script"
for kind in "fifo:a FIFO, not a regular file" "folder:a folder, not a file" "device:a device, not a regular file"; do
  path="$dir/${kind%%:*}.script"
  timeout 20 "$replay" "$path" --game "$dir" > "$dir/out" 2> "$dir/err"
  rc=$?
  if [ "$rc" -ne 2 ] || [ "$(cat "$dir/err")" != "replay: $path: ${kind#*:}" ]; then
    echo "a script that is a ${kind%%:*}: exit code $rc, said: $(cat "$dir/err")"
    fail=1
  fi
done
exit $fail
