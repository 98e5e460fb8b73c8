#!/usr/bin/env bash
# Full screen on a 1280 by 720 virtual screen, with no window manager and with a small one
# (openbox, when installed): the window fills the screen and the 640 by 480 picture stands whole in
# its middle between black bars, never cropped; and a window resized to 1000 by 500 shows it whole
# in the same way. Usage: full_screen.sh PROGRAM OUTDIR
set -uo pipefail
# quorrin_xvfb_run: QUORRIN_X_DISPLAY chooses the display.
. "$(dirname "$0")/xvfb.sh"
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
    SMOKE_WM="$wm" quorrin_xvfb_run -s "-screen 0 1280x720x24" "$0" "$@" || status=1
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
fail() {
  echo "full_screen ($SMOKE_WM): $*" >&2
  exit 1
}
# mean and max brightness of a region WxH+X+Y of the screenshot
mean() { convert "$shot" -crop "$1" -colorspace gray -format '%[fx:mean]' info:; }
most() { convert "$shot" -crop "$1" -colorspace gray -format '%[fx:maxima]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# letterboxed WIDTH HEIGHT: the title picture letterboxed whole into a shot of that size (none at
# a width of 4:3, where there are no bars). The bars beside it are black; its bottom corners show
# the light credit band and its top row the sky, so nothing of it is cut off. Else false, with what
# is wrong in $wrong.
letterboxed() {
  local w=$1 h=$2 pw=$(($2 * 4 / 3)) left=$((($1 - $2 * 4 / 3) / 2))
  if [ "$left" -gt 10 ]; then
    for bar in "$((left - 10))x$h+0+0" "$((left - 10))x$h+$((left + pw + 10))+0"; do
      above 0.02 "$(most "$bar")" || { wrong="the bar $bar of $shot is not black: the picture is not where it should be"; return 1; }
    done
  fi
  for corner in "10x10+$((left + 5))+$((h - 20))" "10x10+$((left + pw - 15))+$((h - 20))"; do
    above "$(mean "$corner")" 0.3 || { wrong="the picture's bottom corner $corner is not in $shot"; return 1; }
  done
  above "$(mean "$((pw - 20))x10+$((left + 10))+0")" 0.05 || { wrong="the picture's top row is not in $shot"; return 1; }
}
# title_shown WIDTH HEIGHT SECONDS SHOT [WINDOW]: takes shots of the screen (or the window) until the
# title stands letterboxed whole in one, and fails with what was wrong in the last once the seconds
# are over: the game shows its title when it is ready, sooner or later by the machine's load.
title_shown() {
  local end=$((SECONDS + $3))
  shot="$4"
  while :; do
    import -window "${5:-root}" "$shot"
    letterboxed "$1" "$2" && return
    [ "$SECONDS" -lt "$end" ] || fail "$wrong"
    kill -0 "$pid" 2>/dev/null || fail "the game is gone: $(tail -3 "$work/stderr")"
    sleep 0.5
  done
}
# The game's window, once it is there: the start-up question is up in it a moment after.
window_up() {
  for _ in $(seq $((40 * slow))); do
    xdotool search --name '^Quorrin' >/dev/null 2>&1 && break
    sleep 0.25
  done
  sleep 0.5
}
quit() {
  xdotool key Escape
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
}

"$program" 2>"$work/stderr" &
pid=$!
window_up
xdotool key y  # Yes: full screen
title_shown 1280 720 $((7 * slow)) "$out/full-screen-$SMOKE_WM.png"
quit

if [ "$SMOKE_WM" = none ]; then
  # A window made larger: the letterbox follows the new size.
  "$program" 2>"$work/stderr" &
  pid=$!
  window_up
  xdotool key n
  sleep 0.5
  xdotool key Return
  wid="$(xdotool search --name '^Quorrin' | head -1)"
  xdotool windowmove "$wid" 0 0  # wholly on the screen, so the shot holds all of it
  title_shown 640 480 $((6 * slow)) "$out/window.png" "$wid"
  xdotool windowsize "$wid" 1000 500
  sleep 0.5
  shot="$out/resized-window.png"
  for _ in $(seq $((2 * slow))); do
    import -window "$wid" "$shot"
    read -r w h < <(identify -format '%w %h' "$shot")
    [ "$w $h" = "1000 500" ] && break
    sleep 0.5
  done
  [ "$w $h" = "1000 500" ] || fail "the window is ${w}x$h after the resize, not 1000x500"
  title_shown 1000 500 $((2 * slow)) "$shot" "$wid"
  quit
fi
echo "full_screen ($SMOKE_WM): ok"
