// The island's fights: the twins of the caves, who test the heroine together, take to her and
// open the walled passage (map 60); the herbalist, who comes with the fortress's man to take the
// heroine back, fights her, loses and talks at last (map 50).
#pragma once
#include <cstdint>

struct PlatformWindow;

extern std::int32_t g_BossMaxHp2;  // the second twin's hit points as the fight began

void StoryEvent21(PlatformWindow* window);
void StoryEvent22(PlatformWindow* window);
