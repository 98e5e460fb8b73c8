// 渡瀬 (map 42), the port village: three villagers, an inn and a shop that close for good once
// the party has left for the ship. 潮見島's village (map 50): 小夜 and 頼綱 (who follows her
// about), a free rest at the inn with its fade, and later 藍's figure among the others of event
// 22. The shop on the shore (map 52).
#pragma once
#include <cstdint>

#include "state/event_flags.h"
#include "state/story_state.h"

struct PlatformWindow;

// Map 50's talk slots.
enum Map50Talk : std::int32_t { kMap50Kid, kMap50Lord, kMap50Rest };

extern std::int32_t g_Map42AnimTick;  // the first villager's two pictures; never reset
extern MapTalkState g_Map50Talk;
extern std::int32_t g_Map50RestFade;  // the rest's fade, 0 clear to 255 black
extern std::int32_t g_Map50KidTick;   // the following companion's stride; never reset

void InitMap42Props(PlatformWindow* window);
void UpdateMap42Props(PlatformWindow* window);
void DrawMap42Props(PlatformWindow* window);

void InitMap50Props(PlatformWindow* window);
void UpdateMap50Props(PlatformWindow* window);
void DrawMap50Props(PlatformWindow* window);
void RunMap50Talk(PlatformWindow* window, std::int32_t slot);

void UpdateMap52ShopDoor(PlatformWindow* window);
