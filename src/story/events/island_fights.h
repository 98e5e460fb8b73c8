// The island's fights: the twins of the caves, who test the heroine together, take to her and
// open the walled passage (map 60).
#pragma once
#include <cstdint>

struct PlatformWindow;

extern std::int32_t g_BossMaxHp2;  // the second twin's hit points as the fight began

void StoryEvent21(PlatformWindow* window);
