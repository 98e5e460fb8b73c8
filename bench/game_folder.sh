# Sourced by the loop benchmarks: runs the calling script again inside a virtual X server, then
# moves into a game folder of its own (the build's DATA, and room for what the game writes).
# Usage: bench_game_folder SCRIPT BUILD_DIR [OTHER_BUILD_DIR]
bench_game_folder() {
  if [ -z "${BENCH_IN_XVFB:-}" ]; then
    export BENCH_IN_XVFB=1
    # shellcheck source=../tests/smoke/xvfb.sh
    . "$(dirname "${BASH_SOURCE[0]}")/../tests/smoke/xvfb.sh"
    quorrin_xvfb_run -s "-screen 0 2048x768x24" "$@"  # room for three windows side by side
    exit
  fi
  export SDL_AUDIODRIVER=dummy
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  ln -s "$2/DATA" "$work/DATA"
  cd "$work"
}
