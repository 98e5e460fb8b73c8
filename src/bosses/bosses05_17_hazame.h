// Bosses 5 and 17, the sea raider 刃鮫 and his return, two spear fighters on one sheet and one small
// record. Boss 5 walks into the heroine, winds up and answers with a side thrust and a rising strike that
// lifts her; boss 17 walks faster, holds its spear out and then sweeps up close or throws a dart from
// afar.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"
#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

struct Boss05Record {
    Sprite body;  // 32 by 32, screen x = world x + g_ScrollX
    Sprite part;  // the spear
    Sprite dart;  // boss 17's thrown dart, 8 by 8
    Texture texture;
    EnemyStats stats;
    std::int32_t approachTimer;  // boss 17: ticks walked since its last wind-up
    std::int32_t state;
    std::int32_t animCounter;
    std::int32_t stateTimer;
    std::int32_t dartDirection;  // 0 flies right, 1 flies left
    std::int32_t facing;         // 0: the heroine on its right, 1: on its left
    float worldX, worldY;
    float dartX, dartY;
    std::int32_t partActive;  // boss 17: 1 while the spear hurts
    std::int32_t dartActive;
};
extern Boss05Record g_BossRec05;  // bosses 5 and 17

enum Boss05State : std::int32_t { kSpearWalk = 0, kSpearWindUp = 1, kSpearStrike = 2 };

void InitBoss05(PlatformWindow* window);
void UpdateBoss05(PlatformWindow* window);
void DrawBoss05(PlatformWindow* window);  // story event 30 also draws the record with it
void InitBoss17(PlatformWindow* window);
void UpdateBoss17(PlatformWindow* window);
void DrawBoss17(PlatformWindow* window);
