#!/bin/sh
# The real renderer under a virtual X server draws the test frames; the headless tests then compare
# them with the software pictures of the same frames. Usage: render_check.sh <render_check> <quorrin_tests> <out dir>
set -eu
# quorrin_xvfb_run: QUORRIN_X_DISPLAY chooses the display.
. "$(dirname "$0")/../xvfb.sh"
check="$1"
tests="$2"
out="$3"
mkdir -p "$out"
# Both ways of drawing a frame: by the window's renderer (GL, as where the display renders directly)
# and by the game itself (as on this virtual display).
for way in renderer game; do
  SDL_VIDEODRIVER=x11 quorrin_xvfb_run -s "-screen 0 800x600x24" "$check" "$out/real_frame_$way.png" \
    "$out/real_edge_frame_$way.png" "$way"
  QUORRIN_REAL_FRAME_PNG="$out/real_frame_$way.png" QUORRIN_TEST_FRAME_PNG="$out/headless_frame.png" \
  QUORRIN_REAL_EDGE_FRAME_PNG="$out/real_edge_frame_$way.png" QUORRIN_EDGE_FRAME_PNG="$out/headless_edge_frame.png" \
    "$tests" --gtest_filter='RealRenderer.*:SoftFrame.PresentKeepsTheFrameAndItsFans'
done
