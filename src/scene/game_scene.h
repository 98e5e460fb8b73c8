// The game scene: field maps and the in-game screens, one state of g_GameFrameNo per tick.
#pragma once
#include <cstdint>

#include "scene/field_resources.h"
#include "state/scene_state.h"
#include "state/tune.h"

struct PlatformWindow;
struct MapEntry;
struct MapExit;
struct MapTalkState;

extern std::int32_t g_TowerFloor;  // the floor of the repeating maps
extern std::int32_t g_FloorCaptionTimer;
// The screen keys held on from the screen before, by bit: hidden from the game until let go.
extern std::uint8_t g_KeysHeldOver;

constexpr std::int32_t kLastGameState = 137;
constexpr float kFieldViewBottom = 384;  // the heroine's box reaching it is a fall out of the map

// One tick of the game scene: the state, then the common tail.
void RunGameScene(PlatformWindow* window);
// The tail after every state: fade, pause key, shop and inn overlays, pause delay, game over.
void RunSceneTail(PlatformWindow* window);
// A field map's set-up (state map), ending in its tick state; and one tick of it.
void MapSetUp(PlatformWindow* window, const MapEntry& map);
void MapTick(PlatformWindow* window, const MapEntry& map);
// Her walking step of the tick: the scroll before it, after it, and how far it reached (up to the
// wall that stopped it).
struct StepSweep {
    float from, to, reach;
};
// The map's exits in their order: the first sees the whole way the step took her, so that a step
// longer than a window passes over it; each later one the scroll an earlier one wrote.
void RunMapExits(PlatformWindow* window, const MapExit* exits, int count, StepSweep step);
// The talk requests of slots first to last, in rising order: each slot that holds 1 runs its talk.
void RunTalkSlots(PlatformWindow* window, MapTalkState& talk, void (*run)(PlatformWindow*, std::int32_t), int first,
                  int last);
