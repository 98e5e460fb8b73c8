// The props, doors and talks of the later maps: the twins' caves and their door pairs (58, 60),
// the mountain road's sword, strange orb and statue (62, 66, 68), 鶴舞 and its houses (72, 74),
// 岩屋の関 and the cove (80, 82), the forest statues (84), the southern shore's boards, the
// stronghold's figure, the town and the tower's gate switch (96 to 110), and the last maps'
// sword, statue, market doors and the burnt plain's picture (116 to 136).
#pragma once
#include <cstdint>

#include "state/story_state.h"
#include "story/areas/map_props.h"

struct PlatformWindow;

// ---- maps 58 and 60: two door pairs; map 60's doors keep their requests in map 58's record ----
constexpr int kMap58DoorSlots[2] = {0, 1};
constexpr int kMap60DoorSlots[2] = {11, 12};
extern MapTalkState g_Map58Talk;
void InitMap58Props(PlatformWindow* window);
void UpdateMap58Props(PlatformWindow* window);
void InitMap60Props(PlatformWindow* window);
void UpdateMap60Props(PlatformWindow* window);
void DrawMap60Props(PlatformWindow* window);

// ---- maps 62, 66, 68: the sword, the strange orb, the statue ------------------------------------
extern MapTalkState g_Map62Talk;
extern MapTalkState g_Map66Talk;
extern MapTalkState g_Map68Talk;
void InitMap62Props(PlatformWindow* window);
void UpdateMap62Props(PlatformWindow* window);
void DrawMap62Props(PlatformWindow* window);
void RunMap62Talk(PlatformWindow* window, std::int32_t slot);
void InitMap66Props(PlatformWindow* window);
void UpdateMap66Props(PlatformWindow* window);
void DrawMap66Props(PlatformWindow* window);
void RunMap66Talk(PlatformWindow* window, std::int32_t slot);
void InitMap68Props(PlatformWindow* window);
void UpdateMap68Props(PlatformWindow* window);
void DrawMap68Props(PlatformWindow* window);
void RunMap68Talk(PlatformWindow* window, std::int32_t slot);

// ---- maps 72 and 74: 鶴舞, its seven houses and their rooms ----------------------------------------
constexpr int kMap72Villagers = 7;   // quads 1 to 7, talk slots 11 to 17
constexpr int kMap72HouseDoors = 7;  // requests 0 to 6, each into its room of map 74
constexpr int kMap72StatueSlot = 7;
constexpr int kMap72FirstVillagerSlot = 11;
constexpr int kMap74AmbushEvent = 24;
extern MapTalkState g_Map72Talk;  // map 74's loop reads slots 7 to 9 of it too
extern std::int32_t g_Map72WalkTimers[kMap72Villagers];
extern SignSpot g_Map72Sign;
void InitMap72Props(PlatformWindow* window);
void UpdateMap72Props(PlatformWindow* window);
void DrawMap72Props(PlatformWindow* window);
void RunMap72Talk(PlatformWindow* window, std::int32_t slot);
void InitMap74Props(PlatformWindow* window);
void UpdateMap74Props(PlatformWindow* window);
void DrawMap74Props(PlatformWindow* window);

// ---- maps 80, 82, 84: 岩屋の関, the cove, the forest statues -------------------------------------
extern MapTalkState g_Map80Talk;
extern MapTalkState g_Map84Talk;
void InitMap80Props(PlatformWindow* window);
void UpdateMap80Props(PlatformWindow* window);
void DrawMap80Props(PlatformWindow* window);
void RunMap80Talk(PlatformWindow* window, std::int32_t slot);
void UpdateMap82Props(PlatformWindow* window);
void DrawMap82Props(PlatformWindow* window);
void InitMap84Props(PlatformWindow* window);
void UpdateMap84Props(PlatformWindow* window);
void RunMap84Talk(PlatformWindow* window, std::int32_t slot);

// ---- maps 92 to 110: the southern shore, the stronghold, the town and the tower ----------------
constexpr int kMap108Props = 9;  // the statue (quad 0) and eight villagers
extern SignSpot g_Map96Sign;
extern MapTalkState g_Map104Talk;
extern MapTalkState g_Map106Talk;
extern SignSpot g_Map106Sign;
extern MapTalkState g_Map108Talk;
extern std::int32_t g_Map108WalkTimers[kMap108Props];  // by prop; the statue's is unused
extern SignSpot g_Map108Sign;
extern MapTalkState g_Map110Talk;
void UpdateMap96Sign(PlatformWindow* window);
void DrawMap96Props(PlatformWindow* window);
void InitMap104Props(PlatformWindow* window);
void UpdateMap104Props(PlatformWindow* window);
void DrawMap104Props(PlatformWindow* window);
void UpdateMap106Props(PlatformWindow* window);
void DrawMap106Props(PlatformWindow* window);
void InitMap108Props(PlatformWindow* window);
void UpdateMap108Props(PlatformWindow* window);
void DrawMap108Props(PlatformWindow* window);
void RunMap108Talk(PlatformWindow* window, std::int32_t slot);
void InitMap110Props(PlatformWindow* window);
void UpdateMap110Props(PlatformWindow* window);
void DrawMap110Props(PlatformWindow* window);
void RunMap110Talk(PlatformWindow* window, std::int32_t slot);

// ---- maps 116 to 136: the shrine's blade, the high statue, the market doors, the burnt plain -----
extern MapTalkState g_Map116Talk;
extern MapTalkState g_Map120Talk;
void InitMap116Props(PlatformWindow* window);
void UpdateMap116Props(PlatformWindow* window);
void DrawMap116Props(PlatformWindow* window);
void RunMap116Talk(PlatformWindow* window, std::int32_t slot);
void InitMap120Props(PlatformWindow* window);
void UpdateMap120Props(PlatformWindow* window);
void DrawMap120Props(PlatformWindow* window);
void RunMap120Talk(PlatformWindow* window, std::int32_t slot);
// The smoke of the charges over 鎖の門 on map 124's object layer: shown from the blast until the
// chains are cut, cleared before and after.
void UpdateMap124Smoke(PlatformWindow* window);
void UpdateMap128Doors(PlatformWindow* window);
void InitMap136Props(PlatformWindow* window);
void DrawMap136Props(PlatformWindow* window);
