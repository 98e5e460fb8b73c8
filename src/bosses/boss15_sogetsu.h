// Boss 15, 蒼月 the fox-masked swordsman, and his two fox familiars. He walks at the heroine, dashes past
// her and turns that into a long combo whose later stages come only while the earlier ones connect; the
// familiars drift after her on their own and each fires a slowly quickening shot.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"
#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

constexpr int kBoss15Familiars = 2;
constexpr int kBoss15Parts = 5;

struct Boss15Record {
    Sprite body;                            // 32 by 32, screen x = world x + g_ScrollX
    Sprite sword;                           // the combo's attack box
    Sprite familiar[kBoss15Familiars];      // 32 by 32; they never hurt
    Sprite familiarShot[kBoss15Familiars];  // 16 by 16, one per familiar
    Texture texture;
    EnemyStats stats;
    std::int32_t idleCounter;  // ticks walked since the last dash
    std::int32_t state;
    std::int32_t animCounter;  // walk frames
    std::int32_t stateTimer;   // ticks into the combo
    std::int32_t facing;       // 0: the heroine on his right, 1: on his left
    std::int32_t familiarFacing[kBoss15Familiars];
    std::int32_t shotDirection[kBoss15Familiars];  // the familiar's facing when it fired
    float worldX, worldY;
    // World position and speed of the sword, the familiars and their shots (Boss15Part).
    float partX[kBoss15Parts], partY[kBoss15Parts], partVX[kBoss15Parts], partVY[kBoss15Parts];
    std::int32_t fireTimer[kBoss15Familiars];
    std::int32_t flags[3];  // Boss15Flag
    std::int32_t stunCounter;
    std::int32_t touchCooldown;
};
extern Boss15Record g_BossRec15;

enum Boss15State : std::int32_t { kBoss15Walk = 0, kBoss15Dash = 1, kBoss15Combo = 2 };
enum Boss15Part : int { kBoss15Sword = 0, kBoss15FirstFamiliar = 1, kBoss15FirstShot = 3 };
enum Boss15Flag : int { kBoss15SwordOn = 0, kBoss15FirstShotLive = 1 };

constexpr std::int32_t kBoss15ComboEnds = 110;
constexpr std::int32_t kBoss15ComboMissed = 999;  // a combo stage that misses sends the timer here
constexpr std::int32_t kBoss15FireAfter = 240;    // a familiar fires once its timer is past this
// However long a familiar is held off by a wall, it never drifts faster than this.
constexpr float kBoss15FamiliarTopSpeed = 16;

void InitBoss15(PlatformWindow* window);
void UpdateBoss15(PlatformWindow* window);
// The familiars' and their shots' movement; UpdateBoss15 runs it every tick it is not held.
void UpdateBoss15Familiars(Boss15Record& r);
void DrawBoss15(PlatformWindow* window);
