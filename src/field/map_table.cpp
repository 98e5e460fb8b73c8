/*
 * Finds map rows by set-up state and tests story-flag gates.
 */
#include "field/map_table.h"

#include "story/event_flags.h"

// A negative index skips its half, so -1 in both always holds.
bool FlagGateHolds(const FlagGate& gate) {
    if (gate.set >= 0 && g_EventFlags[gate.set] == 0) return false;
    if (gate.clear >= 0 && g_EventFlags[gate.clear] != 0) return false;
    return true;
}

const MapEntry* FindMapEntry(std::int32_t map) {
    for (int i = 0; i < g_MapRows2To70Count; ++i)
        if (g_MapRows2To70[i].map == map) return &g_MapRows2To70[i];
    return nullptr;
}
