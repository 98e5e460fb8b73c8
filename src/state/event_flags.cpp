#include "state/event_flags.h"

#include <algorithm>
#include <iterator>

#include "engine/reset.h"

std::int32_t g_EventFlags[kEventCount];
std::int32_t g_EventStep[kEventCount];

void ClearEventFlags() { std::fill(std::begin(g_EventFlags), std::end(g_EventFlags), 0); }
void ClearEventSteps() { std::fill(std::begin(g_EventStep), std::end(g_EventStep), 0); }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_EventFlags, g_EventStep);
