// The first two villages: 風見の里 (map 6) with its statue, villagers, inn and shop, and 鳴瀬
// (map 16) with its pacing villager, inn, shop and signboard.
#pragma once
#include <cstdint>

#include "state/story_state.h"
#include "story/areas/map_props.h"

struct PlatformWindow;

constexpr int kMap6Props = 8;  // the statue (quad 0) and seven villagers
constexpr int kMap6StatueSlot = 0;

// The pacing villager of 鳴瀬, where he stands and how far into his walk he is.
struct Map16Walker {
    float x = 1650;
    float y = 320;
    std::uint8_t tick = 0;
    std::uint8_t phase = 0;
    std::uint8_t talked = 0;  // 1 once the heroine has pressed Up at him; he never walks again
};

extern MapTalkState g_Map6Talk;
extern Map16Walker g_Map16Walker;
extern SignSpot g_Map16Sign;

void InitMap6Props(PlatformWindow* window);
void UpdateMap6Props(PlatformWindow* window);
void DrawMap6Props(PlatformWindow* window);
void RunMap6Talk(PlatformWindow* window, std::int32_t slot);

void InitMap16Props(PlatformWindow* window);
void UpdateMap16Props(PlatformWindow* window);
void DrawMap16Props(PlatformWindow* window);
