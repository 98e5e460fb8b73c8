// What the benchmarks share: every allocation of the program counted, so a benchmark can show a
// tick allocates nothing, and the headless game started as the program starts it.
#pragma once

long AllocationCount();
// From program start (a fresh headless platform, the game at its start values): the window,
// device, sound with its effects and the font on the headless backend, with the build folder
// (which holds DATA/) as the game folder: the benchmark lives in its bench/.
void StartHeadlessGame();
