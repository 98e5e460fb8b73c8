#!/usr/bin/env bash
# The real program in a real window, terminated at a random moment of play, again and again: at the
# start-up question, on the splash and the title, and in the prologue of a new game. Each time
# SIGTERM closes it like the close box: exit code 0 and no error of the window system.
# Usage: sigterm_loop.sh PROGRAM OUTDIR [TRIES]   (OUTDIR/sigterm-N.stderr of a failed try)
set -uo pipefail
# quorrin_rerun_in_xvfb: on a virtual X server of its own (QUORRIN_X_DISPLAY chooses the display).
. "$(dirname "$0")/xvfb.sh"
program="$(readlink -f "$1")"
out="$2"
tries="${3:-18}"
mkdir -p "$out"
quorrin_rerun_in_xvfb "$0" "$@"

work="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
ln -s "$(dirname "$program")/DATA" "$work/DATA"
cd "$work"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
slow="${SMOKE_SLOW:-1}"
# The moments are random but the run can be repeated: the seed is printed.
seed="${SIGTERM_SEED:-$(date +%s)}"
RANDOM=$seed
echo "sigterm_loop: seed $seed ($tries tries)"
failures=0

for try in $(seq "$tries"); do
  "$program" 2>"$work/stderr" &
  pid=$!
  wid=""
  for _ in $(seq $((40 * slow))); do
    wid="$(xdotool search --name '^Quorrin' 2>/dev/null | head -1)" || true
    [ -n "$wid" ] && break
    sleep 0.05
  done
  # Every sixth try plays on into the prologue (the title's X as soon as it shows); the others
  # stop in the question box or on the splash. The moment itself is random within 0 to 1.5 s.
  kind=$((try % 6))
  moment="$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", r / 32768 * 1.5 }')"
  case $kind in
    1) sleep "$moment" ;;
    *) xdotool key n 2>/dev/null; sleep 0.1; xdotool key Return 2>/dev/null
       if [ "$kind" = 0 ]; then
         sleep 5.2
         xdotool keydown x 2>/dev/null; sleep 0.1; xdotool keyup x 2>/dev/null
       fi
       sleep "$moment" ;;
  esac
  kill -TERM "$pid" 2>/dev/null
  code=hung
  for _ in $(seq $((50 * slow))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      code=$?
      break
    fi
    sleep 0.1
  done
  [ "$code" = hung ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
  if [ "$code" != 0 ] || grep -q "X Error\|BadWindow" "$work/stderr"; then
    cp "$work/stderr" "$out/sigterm-$try.stderr"
    echo "sigterm_loop: try $try (kind $kind, moment ${moment}s): exit $code; what it printed:" >&2
    grep -v '^\[\|^CRITICAL' "$work/stderr" | head -20 >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ] || { echo "sigterm_loop: $failures of $tries tries failed (seed $seed)" >&2; exit 1; }
echo "sigterm_loop: ok ($tries tries)"
