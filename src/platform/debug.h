// The debug channel: progress lines nobody but a developer sees.
#pragma once

// Writes one line (its "\n" included). Captured by the headless backend; written to standard error
// only in a build with QUORRIN_DEBUG_OUTPUT.
void DebugOut(const char* text);
