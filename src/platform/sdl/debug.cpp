/*
 * Writes debug text to standard error under QUORRIN_DEBUG_OUTPUT, else drops it.
 */
#include "platform/debug.h"

#include <cstdio>

void DebugOut(const char* text) {
#ifdef QUORRIN_DEBUG_OUTPUT
    std::fputs(text, stderr);
#else
    (void)text;
#endif
}
