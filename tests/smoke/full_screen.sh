#!/usr/bin/env bash
# Full screen on a 1280 by 720 virtual screen, with no window manager and with a small one
# (openbox, when installed): the window fills the screen and the 640 by 480 picture stands whole in
# its middle between black bars, never cropped. Usage: full_screen.sh PROGRAM OUTDIR
set -uo pipefail
program="$(readlink -f "$1")"
out="$2"
mkdir -p "$out"
slow="${SMOKE_SLOW:-1}"
if [ -z "${SMOKE_IN_XVFB:-}" ]; then
  export SMOKE_IN_XVFB=1
  status=0
  for wm in none openbox; do
    if [ "$wm" != none ] && ! command -v "$wm" >/dev/null; then
      echo "full_screen: $wm is not installed (scripts/install-deps installs it); left out"
      continue
    fi
    SMOKE_WM="$wm" xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@" || status=1
  done
  exit $status
fi

work="$(mktemp -d)"
pid=""
wm_pid=""
trap 'for p in $pid $wm_pid; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
ln -s "$(dirname "$program")/DATA" "$work/DATA"
cd "$work"
if [ "$SMOKE_WM" != none ]; then
  "$SMOKE_WM" >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
fi
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
"$program" 2>"$work/stderr" &
pid=$!
fail() {
  echo "full_screen ($SMOKE_WM): $*" >&2
  exit 1
}
sleep "$((2 * slow))"
xdotool key y  # Yes: full screen
sleep "$((7 * slow))"
shot="$out/full-screen-$SMOKE_WM.png"
import -window root "$shot"
kill -0 "$pid" 2>/dev/null || fail "the game is gone: $(tail -3 "$work/stderr")"

# mean and max brightness of a region WxH+X+Y of the screenshot
mean() { convert "$shot" -crop "$1" -colorspace gray -format '%[fx:mean]' info:; }
most() { convert "$shot" -crop "$1" -colorspace gray -format '%[fx:maxima]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# The bars: 160 columns each side, black.
for bar in 150x720+0+0 150x720+1130+0; do
  above 0.02 "$(most $bar)" || fail "the bar $bar is not black: the picture is not where it should be"
done
# The picture fills 960 by 720 in the middle: its corners show the title (the light credit band at
# the bottom, from the picture's left edge to its right edge), so nothing of it is cut off.
for corner in 20x20+165+690 20x20+1095+690; do
  above "$(mean $corner)" 0.3 || fail "the picture's bottom corner $corner is not shown"
done
above "$(mean 960x20+160+0)" 0.05 || fail "the picture's top row is not shown"
xdotool key Escape
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
echo "full_screen ($SMOKE_WM): ok ($shot)"
