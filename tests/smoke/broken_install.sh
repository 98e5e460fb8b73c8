#!/usr/bin/env bash
# The real program in a broken install, under a virtual X server with SDL's disk audio driver:
# no display (one clear line, exit code 1); SIGTERM and SIGINT close it like the close box at the
# start-up question, at the title and at an "ERROR" box; DATA missing (the box, and a line naming
# the file); started from another folder (DATA found beside the program); a FIFO in the place of
# Save/NowData.dat (the title still loads); a damaged rendering of the title's tune (named, the
# title still comes); the game's face hidden in a private mount namespace (the box and the title
# drawn in another Japanese face); no Japanese face at all (a box naming the face and its package,
# exit code 1); the game's face a FIFO in a font folder fontconfig has no cache for (the title
# drawn in the stand-in).
# Usage: broken_install.sh PROGRAM OUTDIR   (writes OUTDIR/error-box.png, error-box-no-font.png,
# title-stand-in-face.png, error-box-no-japanese.png, title-damaged-rendering.png, title-fifo-face.png)
set -uo pipefail
# quorrin_rerun_in_xvfb: on a virtual X server of its own (QUORRIN_X_DISPLAY chooses the display).
. "$(dirname "$0")/xvfb.sh"
program="$(readlink -f "$1")"
out="$2"
mkdir -p "$out"
quorrin_rerun_in_xvfb "$0" "$@"

work="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
# The sanitizer build runs slower: give every wait more room there.
slow="${SMOKE_SLOW:-1}"
failures=0
fail() {
  echo "broken_install: $*" >&2
  failures=$((failures + 1))
}
pause() { sleep "$(awk -v s="$1" -v k="$slow" 'BEGIN { print s * k }')"; }

# start FOLDER PROGRAM [launcher...]: runs the program in FOLDER, stderr to FOLDER/stderr.
start() {
  local folder="$1" prog="$2"
  shift 2
  (cd "$folder" && exec "$@" "$prog" 2>"$folder/stderr") &
  pid=$!
}
window() {
  local wid=""
  for _ in $(seq $((40 * slow))); do
    wid="$(xdotool search --name '^Quorrin' 2>/dev/null | head -1)"
    [ -n "$wid" ] && break
    sleep 0.25
  done
  echo "$wid"
}
# ends_within SECONDS: code is the exit code, or "hung" after that long.
ends_within() {
  for _ in $(seq $(($1 * slow * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      code=$?
      pid=""
      return
    fi
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
  code=hung
}
answer_no() {
  xdotool key n
  pause 0.5
  xdotool key Return
}
varied() { awk -v d="$(convert "$1" -colorspace gray -format '%[fx:standard_deviation]' info:)" 'BEGIN { exit !(d > 0.02) }'; }

# A copy of the program with no DATA beside it, for the installs that lack one.
mkdir -p "$work/bin"
cp "$program" "$work/bin/quorrin"
lone="$work/bin/quorrin"

# 1. No display: refused at once, one line, exit code 1.
mkdir -p "$work/nodisplay"
(cd "$work/nodisplay" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/nodisplay" \
  timeout 20 "$program" >/dev/null 2>"$work/nodisplay/stderr")
code=$?
[ "$code" = 1 ] || fail "without a display the exit code is $code, not 1"
grep -v '^==' "$work/nodisplay/stderr" > "$work/nodisplay/lines"
[ "$(wc -l < "$work/nodisplay/lines")" = 1 ] && grep -q "video start-up failed" "$work/nodisplay/lines" ||
  fail "without a display it said: $(cat "$work/nodisplay/stderr")"

# 2. SIGTERM at the start-up question closes the game as the close box does.
mkdir -p "$work/question"
ln -s "$(dirname "$program")/DATA" "$work/question/DATA"
start "$work/question" "$program"
[ -n "$(window)" ] || fail "no window for the question"
pause 0.5
kill -TERM "$pid"
ends_within 5
[ "$code" = 0 ] || fail "SIGTERM at the question: $code"

# 3. SIGINT at the title, started from another folder: DATA is found beside the program.
mkdir -p "$work/elsewhere"
start "$work/elsewhere" "$program"
wid="$(window)"
[ -n "$wid" ] || fail "no window when started from another folder"
pause 0.5
answer_no
pause 6
import -window "$wid" "$out/elsewhere-title.png" 2>/dev/null
varied "$out/elsewhere-title.png" || fail "started from another folder the title is not on screen"
kill -INT "$pid"
ends_within 5
[ "$code" = 0 ] || fail "SIGINT at the title: $code ($(tail -2 "$work/elsewhere/stderr"))"

# 4. A FIFO as Save/NowData.dat: the title loads past it, with a line naming it.
mkdir -p "$work/fifo/Save"
ln -s "$(dirname "$program")/DATA" "$work/fifo/DATA"
mkfifo "$work/fifo/Save/NowData.dat"
start "$work/fifo" "$program"
wid="$(window)"
pause 0.5
answer_no
pause 6
import -window "$wid" "$out/fifo-title.png" 2>/dev/null
varied "$out/fifo-title.png" || fail "with a FIFO as NowData.dat the title is not on screen"
grep -q "NowData.dat: a FIFO, not a regular file" "$work/fifo/stderr" || fail "no line names the FIFO"
xdotool key Escape
ends_within 5
[ "$code" = 0 ] || fail "Escape with a FIFO as NowData.dat: $code"

# 5. DATA missing: the "ERROR" box, a line naming the file, SIGTERM closes it.
mkdir -p "$work/nodata"
start "$work/nodata" "$lone"
wid="$(window)"
pause 0.5
answer_no
pause 1.5
import -window "$wid" "$out/error-box.png" 2>/dev/null
first_file="$(quorrin_data_file kEffectSlash)"  # the first file the game loads
grep -q "cannot load $work/nodata/${first_file:?}: missing (nor in $work/bin/DATA)" "$work/nodata/stderr" ||
  fail "no line names the missing file: $(cat "$work/nodata/stderr")"
xdotool getwindowname "$wid" | grep -q "ERROR: MIDIファイルのロードに失敗" || fail "the title bar does not show the box"
kill -TERM "$pid"
ends_within 5
[ "$code" = 1 ] || fail "SIGTERM at the error box: $code"

# 6. A damaged rendering of the title's tune (a loop table longer than its chunk, no channels): the
# title comes, its tune played live, with a line naming the rendering.
rendering="$(quorrin_data_file kRenderedTitleTune)"
whole_rendering="$(dirname "$program")/${rendering:?}"
data_bytes="$(od -An -tu4 -j40 -N4 "$whole_rendering" | tr -d ' ')"
# Each damage: its name, the offset it is written at, the bytes written.
for damage in "loops $((44 + data_bytes + 8 + 28)) \xff\xff\xff\x7f" "channels 22 \x00\x00"; do
  read -r name at bytes <<< "$damage"
  folder="$work/rendering-$name"
  mkdir -p "$folder/DATA"
  ln -s "$(dirname "$program")"/DATA/* "$folder/DATA/"
  rm "$folder/$rendering"
  cp "$whole_rendering" "$folder/$rendering"
  # shellcheck disable=SC2059
  printf "$bytes" | dd of="$folder/$rendering" bs=1 seek="$at" conv=notrunc status=none
  start "$folder" "$program"
  wid="$(window)"
  pause 0.5
  answer_no
  pause 6
  if ! kill -0 "$pid" 2>/dev/null; then  # a picture of a window that is gone waits for ever
    ends_within 1
    fail "with a damaged rendering ($name) the program ended at the start ($code)"
    continue
  fi
  import -window "$wid" "$out/title-damaged-rendering.png" 2>/dev/null
  varied "$out/title-damaged-rendering.png" || fail "with a damaged rendering ($name) the title is not on screen"
  grep -q "cannot load $folder/$rendering: " "$folder/stderr" ||
    fail "no line names the damaged rendering ($name): $(tail -3 "$folder/stderr")"
  xdotool key Escape
  ends_within 5
  [ "$code" = 0 ] || fail "Escape at the title with a damaged rendering ($name): $code"
done

# 7. The game's face hidden in a private mount namespace (IPA Mincho left beside it): the boxes and
# the game's text are drawn in the stand-in face, and the title shows its credit in it. 8. No
# Japanese face at all (fontconfig shown only a Latin face): the game stops at once with a box and
# a line naming the face and its package, exit code 1.
if unshare -m true 2>/dev/null; then
  face_dir=/usr/share/fonts/opentype/ipafont-mincho
  mkdir -p "$work/noface" "$work/standin" "$work/nojapanese" "$work/fonts" "$work/fc-cache"
  ln -s "$(dirname "$program")/DATA" "$work/standin/DATA"
  ln -s "$(dirname "$program")/DATA" "$work/nojapanese/DATA"
  cp "$face_dir"/ipam.ttf "$work/fonts/" 2>/dev/null || true
  cat > "$work/hide-face" <<HIDE
#!/bin/sh
mount -t tmpfs none "$face_dir" && cp "$work"/fonts/* "$face_dir"/ 2>/dev/null
exec "\$@"
HIDE
  cat > "$work/hide-japanese" <<HIDE
#!/bin/sh
mount -t tmpfs none "$face_dir" || exit 9
exec "\$@"
HIDE
  cat > "$work/latin-only.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$work/fc-cache</cachedir></fontconfig>
CONF
  chmod +x "$work/hide-face" "$work/hide-japanese"

  start "$work/noface" "$lone" unshare -m "$work/hide-face"
  wid="$(window)"
  pause 1
  answer_no
  pause 1.5
  import -window "$wid" "$out/error-box-no-font.png" 2>/dev/null
  grep -q "the text is drawn in /.* in place of IPA P Mincho" "$work/noface/stderr" ||
    fail "the stand-in face is not said: $(head -3 "$work/noface/stderr")"
  kill -TERM "$pid"
  ends_within 5
  [ "$code" = 1 ] || fail "SIGTERM at the error box without the face: $code"

  start "$work/standin" "$program" unshare -m "$work/hide-face"
  wid="$(window)"
  pause 1
  answer_no
  pause 6
  import -window "$wid" "$out/title-stand-in-face.png" 2>/dev/null
  varied "$out/title-stand-in-face.png" || fail "without the game's face the title is not on screen"
  # The title's credit line, blue at its foot, is drawn in the stand-in face.
  ink="$(convert "$out/title-stand-in-face.png" -crop 400x20+100+450 +repage \
    -fx '(b > 0.6 && r < 0.3 && g < 0.3)' -format '%[fx:mean]' info: 2>/dev/null)"
  awk -v i="${ink:-0}" 'BEGIN { exit !(i > 0.03) }' || fail "without the game's face the credit is not drawn ($ink)"
  xdotool key Escape
  ends_within 5
  [ "$code" = 0 ] || fail "Escape at the title in the stand-in face: $code"

  start "$work/nojapanese" "$program" env FONTCONFIG_FILE="$work/latin-only.conf" unshare -m "$work/hide-japanese"
  wid="$(window)"
  pause 1
  answer_no
  pause 1.5
  import -window "$wid" "$out/error-box-no-japanese.png" 2>/dev/null
  xdotool getwindowname "$wid" | grep -q "ERROR: フォント IPA P Mincho が読み込めませんでした（パッケージ fonts-ipafont-mincho）" ||
    fail "no box names the face: $(xdotool getwindowname "$wid")"
  grep -q "no other Japanese font found either; install the package fonts-ipafont-mincho" "$work/nojapanese/stderr" ||
    fail "no line names the package: $(cat "$work/nojapanese/stderr")"
  xdotool key Return
  ends_within 5
  [ "$code" = 1 ] || fail "the start without a Japanese face ends with $code, not 1"

  # 9. The game's face a FIFO in a font folder fontconfig has no cache for (its first look there
  # opens every file): the search for a stand-in passes it, and the title is drawn in the stand-in.
  mkdir -p "$work/fifoface" "$work/fifo-fonts"
  ln -s "$(dirname "$program")/DATA" "$work/fifoface/DATA"
  cp "$face_dir/ipamp.ttf" "$work/fifo-fonts/stand-in.ttf"
  cat > "$work/fifo-face" <<HIDE
#!/bin/sh
mount -t tmpfs none "$face_dir" && cp "$work"/fifo-fonts/* "$face_dir"/ && mkfifo "$face_dir/ipamp.ttf" || exit 9
exec "\$@"
HIDE
  cat > "$work/face-folder.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$face_dir</dir><cachedir>$work/fc-cache-fifo</cachedir></fontconfig>
CONF
  chmod +x "$work/fifo-face"
  start "$work/fifoface" "$program" env FONTCONFIG_FILE="$work/face-folder.conf" unshare -m "$work/fifo-face"
  wid="$(window)"
  pause 1
  answer_no
  pause 6
  import -window "$wid" "$out/title-fifo-face.png" 2>/dev/null
  varied "$out/title-fifo-face.png" || fail "with a FIFO as the game's face the title is not on screen"
  grep -q "the text is drawn in $face_dir/stand-in.ttf" "$work/fifoface/stderr" ||
    fail "with a FIFO as the game's face no stand-in is said: $(head -3 "$work/fifoface/stderr")"
  xdotool key Escape
  ends_within 5
  [ "$code" = 0 ] || fail "Escape at the title with a FIFO as the game's face: $code"
else
  echo "broken_install: no private mount namespace here; the hidden-face cases are left out"
fi

[ "$failures" = 0 ] && echo "broken_install: ok"
exit "$failures"
