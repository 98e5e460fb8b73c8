// The game scene: field maps and the in-game screens, one state of g_GameFrameNo per tick.
#pragma once
#include <cstdint>

#include "scene/field_resources.h"

struct PlatformWindow;
struct MapEntry;
struct MapExit;
struct MapTalkState;

extern std::int32_t g_GameFrameNo;      // even: a map's set-up; odd: its tick; 2 is the prologue's set-up
extern std::int32_t g_ReturnFrameNo;    // the tick state of the map being played
extern std::int32_t g_PauseKeyDelay;    // ticks before the pause key is taken again
extern std::int32_t g_BgmId;            // the tune held in sound slot 0
extern std::int32_t g_BossTestKeyLatch; // 1 once the confirm key was seen released in the boss selection
extern std::int32_t g_TowerFloor;       // the floor of the repeating maps
extern std::int32_t g_FloorCaptionTimer;

constexpr std::int32_t kLastGameState = 137;
constexpr float kFieldViewBottom = 384;  // the heroine's box reaching it is a fall out of the map

// One tick of the game scene: the state, then the common tail.
void RunGameScene(PlatformWindow* window);
// The tail after every state: fade, pause key, shop and inn overlays, pause delay, game over.
void RunSceneTail(PlatformWindow* window);
// A field map's set-up (state map), ending in its tick state; and one tick of it.
void MapSetUp(PlatformWindow* window, const MapEntry& map);
void MapTick(PlatformWindow* window, const MapEntry& map);
// The map's exits in their order, each seeing the scroll an earlier one wrote.
void RunMapExits(PlatformWindow* window, const MapExit* exits, int count);
// The talk requests of slots first to last, in rising order: each slot that holds 1 runs its talk.
void RunTalkSlots(PlatformWindow* window, MapTalkState& talk, void (*run)(PlatformWindow*, std::int32_t), int first,
                  int last);

// The music of a map: the tune numbered `tune` from `file` into slot 0 and playing, unless slot 0
// already holds that tune.
void ApplyMusicRule(std::int32_t tune, const char* file);
// Its two halves for the maps that vary it: slot 0 emptied and loaded with the file (a tune that
// plays on from it keeps playing), and slot 0 played as the tune numbered `tune`.
void LoadTune(const char* file);
void StartTune(std::int32_t tune);
