# Sourced by every check that needs a virtual X server. quorrin_xvfb_run ARGS... runs xvfb-run on the
# display that QUORRIN_X_DISPLAY names (":99" or "99"), for machines that run several checks at once,
# or on the first free display when it is unset.
quorrin_xvfb_run() {
  if [ -z "${QUORRIN_X_DISPLAY:-}" ]; then
    xvfb-run -a "$@"
    return
  fi
  local number="${QUORRIN_X_DISPLAY#:}"
  # The server of the check before may still be on its way out.
  local wait
  for wait in $(seq 50); do
    [ -e "/tmp/.X${number}-lock" ] || break
    sleep 0.1
  done
  xvfb-run -n "$number" "$@"
}

# quorrin_rerun_in_xvfb "$0" "$@": a check that is not yet on a virtual X server runs itself again on
# one (a 1024x768 screen) and exits with its status; on the server it returns and the check goes on.
# The server stays as it is when its last client leaves (-noreset): a check that closes the game and
# starts it again at once would otherwise meet the server in the middle of its reset, unreachable.
quorrin_rerun_in_xvfb() {
  [ -z "${SMOKE_IN_XVFB:-}" ] || return 0
  export SMOKE_IN_XVFB=1
  quorrin_xvfb_run -s "-screen 0 1024x768x24 -noreset" "$@"
  exit
}

# quorrin_data_file NAME: the path (DATA/...) that the game's list of DATA files gives NAME
# (src/engine/data_files.h), so a check names a file as the game does.
quorrin_data_file() {
  local list
  list="$(dirname "${BASH_SOURCE[0]}")/../../src/engine/data_files.h"
  sed -n "s/.*[^A-Za-z0-9_]$1 = \"\\([^\"]*\\)\".*/\\1/p" "$list"
}
