#include "platform/debug.h"

#include "platform/headless/state.h"

#include <cstdio>

void DebugOut(const char* text) {
    if (headless::S().keepRecords) headless::S().debugLines.emplace_back(text);
#ifdef QUORRIN_DEBUG_OUTPUT
    std::fputs(text, stderr);
#endif
}
