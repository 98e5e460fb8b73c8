#!/bin/bash
# The real sound and text layers: a MIDI tune heard looping, a WAV effect heard once, bursts of one
# effect that neither fail nor stall, and a screenshot of game text, under Xvfb with SDL's disk
# audio driver. Usage: av_check.sh <av_smoke> <work folder>
set -u
# quorrin_xvfb_run: QUORRIN_X_DISPLAY chooses the display.
. "$(dirname "$0")/xvfb.sh"
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# RMS amplitude of the raw output between two times in seconds.
rms() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim "$2" "$3" stat 2>&1 |
        awk '/RMS +amplitude/ {print $3}'
}
louder() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

run_audio() {
    local mode=$1
    mkdir -p "$work/$mode"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$mode.raw" "$program" "$mode" "$work/$mode" \
        >"$work/$mode.out" 2>&1 || fail "$mode run failed: $(tail -3 "$work/$mode.out")"
}

silence=0.002

# The tune lasts 1.5 s; still sounding at 3 to 4.5 s it has looped twice, and its slot was loaded
# with another tune at 2 s without stopping it.
run_audio tune
for window in "0.2 1.0" "3.0 1.5"; do
    level=$(rms "$work/tune.raw" $window)
    louder "${level:-0}" $silence || fail "tune silent at $window (rms ${level:-none})"
done

# The effect lasts 0.3 s and plays once.
run_audio effect
level=$(rms "$work/effect.raw" 0 0.6)
louder "${level:-0}" $silence || fail "effect not heard (rms ${level:-none})"
level=$(rms "$work/effect.raw" 1.0 0.8)
louder $silence "${level:-1}" || fail "effect heard again after its end (rms ${level:-none})"

run_audio burst
grep -h "burst:" "$work/burst.out"
level=$(rms "$work/burst.raw" 0.5 3)
louder "${level:-0}" $silence || fail "burst silent (rms ${level:-none})"

# Damaged tunes (made from the game's title tune): each refused, or played, stopped and let go
# within a second; the watchdog in the program fails the run on a step that hangs, and the
# synthesiser must not flood standard error.
title_tune="$(dirname "$program")/../../$(quorrin_data_file kMusicTitle)"
[ -f "$title_tune" ] || title_tune=""
mkdir -p "$work/damaged"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/damaged.raw" timeout 60 "$program" damaged "$work/damaged" $title_tune \
    >"$work/damaged.out" 2>"$work/damaged.err" || fail "damaged tunes: $(tail -3 "$work/damaged.err")"
grep -h "damaged:" "$work/damaged.out" | tail -1
grep -q "a whole tune in a RIFF wrapper as music plays" "$work/damaged.out" || fail "a wrapped tune does not play"
[ "$(wc -c <"$work/damaged.err")" -lt 65536 ] || fail "damaged tunes flood standard error ($(wc -c <"$work/damaged.err") bytes)"

# Text on screen, captured while it is held there.
quorrin_xvfb_run -s "-screen 0 640x480x24" bash -c "
    '$program' text >'$work/text.out' 2>&1 &
    pid=\$!
    sleep 1.5
    import -window root '$work/text.png'
    wait \$pid
" || fail "text run failed"
[ -s "$work/text.png" ] || fail "no text screenshot"

if [ $failures -eq 0 ]; then
    echo "real audio and text: ok ($work)"
fi
exit $failures
