#include "scene/map_table.h"

#include "state/event_flags.h"

bool FlagGateHolds(const FlagGate& gate) {
    if (gate.set >= 0 && g_EventFlags[gate.set] == 0) return false;
    if (gate.clear >= 0 && g_EventFlags[gate.clear] != 0) return false;
    return true;
}

bool ExitScrollPasses(const MapExit& e, float s) {
    switch (e.test) {
    case ScrollTest::Anywhere: return true;
    case ScrollTest::Below: return s < e.a;
    case ScrollTest::AtOrBelow: return s <= e.a;
    case ScrollTest::Above: return s > e.a;
    case ScrollTest::AtOrAbove: return s >= e.a;
    case ScrollTest::Window: return e.a <= s && s <= e.b;
    case ScrollTest::WindowOpen: return e.a <= s && s < e.b;
    case ScrollTest::Exact: return s == e.a;
    }
    return false;
}

bool ExitHeightPasses(HeightTest test, float top) {
    switch (test) {
    case HeightTest::Any: return true;
    case HeightTest::OutOfTheTop: return top <= 0;
    case HeightTest::Exactly320: return top == 320;
    case HeightTest::AtLeast320: return top >= 320;
    }
    return false;
}

const MapEntry* FindMapEntry(std::int32_t map) {
    for (int i = 0; i < g_MapRows2To70Count; ++i)
        if (g_MapRows2To70[i].map == map) return &g_MapRows2To70[i];
    for (int i = 0; i < g_MapRows72To136Count; ++i)
        if (g_MapRows72To136[i].map == map) return &g_MapRows72To136[i];
    return nullptr;
}
