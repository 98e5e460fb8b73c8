// 中洲村 (map 24), the village before the palisade: a pacing villager, the gate guard who lets
// only a holder of the pass through to 柵の村, signboard 1, the inn and, while the road is
// overrun, a free rest at the inn. The lookout post on the road (map 30), where the pass comes
// from, with signboard 2.
#pragma once
#include <cstdint>

#include "state/event_flags.h"
#include "state/story_state.h"
#include "story/areas/map_props.h"

struct PlatformWindow;

// Map 24's talk slots.
enum Map24Talk : std::int32_t { kMap24Villager, kMap24GuardSends, kMap24GuardAsks, kMap24GuardLets, kMap24Rest };
// Map 30's: the lookout before, after the first talk, after the explosion.
enum Map30Talk : std::int32_t { kMap30FirstTalk, kMap30Pass, kMap30Overrun };

// Where she arrives inside the palisade.
constexpr std::int32_t kGatedVillageState = 32;
constexpr float kGatedVillageScroll = 236;

struct Map24Walker {
    float x = 5216;
    float y = 320;
    std::int32_t tick = 0;
    std::int32_t phase = 0;
};
struct Map24Guard {
    float x = 4123;
    float y = 192;
    std::int32_t turn = 0;  // he looks one way, then the other
};
struct Map30Lookout {
    float x = 1328;
    float y = 320;
};

extern MapTalkState g_Map24Talk;
extern Map24Walker g_Map24Walker;
extern Map24Guard g_Map24Guard;
extern SignSpot g_Map24Sign;
extern MapTalkState g_Map30Talk;
extern Map30Lookout g_Map30Lookout;
extern SignSpot g_Map30Sign;

void InitMap24Props(PlatformWindow* window);
void UpdateMap24Props(PlatformWindow* window);
void DrawMap24Props(PlatformWindow* window);
void RunMap24Talk(PlatformWindow* window, std::int32_t slot);

void InitMap30Props(PlatformWindow* window);
void UpdateMap30Props(PlatformWindow* window);
void DrawMap30Props(PlatformWindow* window);
void RunMap30Talk(PlatformWindow* window, std::int32_t slot);
