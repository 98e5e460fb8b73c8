#!/usr/bin/env bash
# The real program in a real window on a virtual X server, with SDL's disk audio driver: the
# start-up question answered No by N (and its notice dismissed) by keyboard, a 640 by 480 window titled
# "Quorrin", the splash and then the title on screen with its music playing, closed by Escape.
# Usage: real_window.sh PROGRAM OUTDIR   (writes OUTDIR/question.png, splash.png, title.png)
set -euo pipefail
# quorrin_rerun_in_xvfb: on a virtual X server of its own (QUORRIN_X_DISPLAY chooses the display).
. "$(dirname "$0")/xvfb.sh"
program="$1"
out="$2"
mkdir -p "$out"
quorrin_rerun_in_xvfb "$0" "$@"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$(dirname "$program")/DATA" "$work/DATA"
cd "$work"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
"$program" 2>"$out/real_window.stderr" &
pid=$!

fail() {
  echo "real_window: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

shot() { import -window "$wid" "$out/$1"; }
deviation() { convert "$out/$1" -colorspace gray -format '%[fx:standard_deviation]' info:; }
varied() { awk -v d="$(deviation "$1")" 'BEGIN { exit !(d > 0.02) }'; }

# While a box is up the title also shows its text. The sanitizer build starts slower.
wid=""
for _ in $(seq $((40 * ${SMOKE_SLOW:-1}))); do
  wid="$(xdotool search --name '^Quorrin' 2>/dev/null | head -1)" || true
  [ -n "$wid" ] && break
  sleep 0.25
done
sleep 0.5
[ -n "$wid" ] || fail "no window titled Quorrin"
read -r w h < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/WIDTH/{w=$2}/HEIGHT/{h=$2}END{print w, h}')
[ "$w" = 640 ] && [ "$h" = 480 ] || fail "window is ${w}x${h}, not 640x480"

# The question: N answers No at once, which keeps a window; Return dismisses the notice.
shot question.png
xdotool key n
sleep 0.5
xdotool key Return
sleep 2.5
shot splash.png
sleep 4
shot title.png
varied splash.png || fail "the splash is not on screen"
varied title.png || fail "the title is not on screen"

xdotool key Escape
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Escape did not close the game"
wait "$pid" || fail "the game exited with code $?"

# The title music: the last seconds before Escape are not silent.
seconds="$(sox -t raw -r 44100 -e signed -b 16 -c 2 audio.raw -n stat 2>&1 | awk '/Length/ {print $3}')"
level="$(sox -t raw -r 44100 -e signed -b 16 -c 2 audio.raw -n trim "$(awk -v s="$seconds" 'BEGIN{print (s > 3 ? s - 3 : 0)}')" stat 2>&1 | awk '/RMS +amplitude/ {print $3}')"
awk -v l="${level:-0}" 'BEGIN { exit !(l > 0.002) }' || fail "the title music is silent (rms ${level:-none})"
echo "real_window: ok (${w}x${h}, title music rms $level)"
