/*
 * Stores debug lines in State while records are kept, for DebugLines to return.
 */
#include "platform/debug.h"

#include <cstdio>

#include "platform/headless/state.h"

void DebugOut(const char* text) {
    if (headless::S().keepRecords) headless::S().debugLines.emplace_back(text);
#ifdef QUORRIN_DEBUG_OUTPUT
    std::fputs(text, stderr);
#endif
}
