// The props of 鳴瀬の外れ (map 18): on the night of the fire お糸, her burning farmhouse, and 迅 and
// 宗玄 standing further on; once the story has moved on, the farmhouse's burnt remains.
#pragma once
#include <cstdint>

struct PlatformWindow;

extern std::uint8_t g_Map18EffectTick;  // the fire's frame counter; it goes on from visit to visit

void InitMap18Props(PlatformWindow* window);
void UpdateMap18Props(PlatformWindow* window);
void DrawMap18Props(PlatformWindow* window);
