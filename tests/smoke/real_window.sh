#!/usr/bin/env bash
# The real program in a real window on a virtual X server: the start-up question answered No (and
# its notice dismissed), a 640 by 480 window titled "Quorrin" showing white, closed by Escape.
# Usage: real_window.sh PROGRAM OUTDIR   (writes OUTDIR/real_window.png)
set -euo pipefail
program="$1"
out="$2"
mkdir -p "$out"
if [ -z "${SMOKE_IN_XVFB:-}" ]; then
  export SMOKE_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$program" 2>"$out/real_window.stderr" &
pid=$!

fail() {
  echo "real_window: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

# The question: N and Return answer No, which keeps a window; Return dismisses the notice.
# (Keys that reach the game itself instead do nothing.)
sleep 1.5
xdotool key n
sleep 0.2
xdotool key Return
sleep 0.5
xdotool key Return
sleep 1

wid="$(xdotool search --name '^Quorrin$' | head -1)" || true
[ -n "$wid" ] || fail "no window titled Quorrin"
read -r w h < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/WIDTH/{w=$2}/HEIGHT/{h=$2}END{print w, h}')
[ "$w" = 640 ] && [ "$h" = 480 ] || fail "window is ${w}x${h}, not 640x480"

import -window "$wid" "$out/real_window.png"
mean="$(convert "$out/real_window.png" -colorspace gray -format '%[fx:mean]' info:)"
awk -v m="$mean" 'BEGIN { exit !(m > 0.95) }' || fail "window is not white (mean $mean)"

xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Escape did not close the game"
wait "$pid" || fail "the game exited with code $?"
echo "real_window: ok (${w}x${h}, mean grey $mean)"
