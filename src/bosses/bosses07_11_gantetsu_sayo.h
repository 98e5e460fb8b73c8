// Boss 7, 岩鉄 the gatekeeper, a heavy fighter that walks up to the heroine, stands, and every 100
// ticks swings a blade that lengthens across both its sides; and boss 11, the monster 小夜's orb was
// woken into, carrying her as a hostage whom the heroine's blows can hurt too (the story counts her
// saved only while her hit points stay above 0).
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"
#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

struct Boss07Record {
    Sprite body;   // 32 by 32, screen x = world x + g_ScrollX
    Sprite blade;  // the attack box
    Texture texture;
    EnemyStats stats;
    std::int32_t idleTimer;  // ticks spent in state 0
    std::int32_t state;
    std::int32_t animCounter;
    std::int32_t stateTimer;
    std::int32_t facing;  // 0: the heroine on its right, 1: on its left
    float worldX, worldY;
    std::int32_t bladeActive;
};
extern Boss07Record g_BossRec07;

struct Boss11Record {
    Sprite body;     // 64 by 64 in a fight
    Sprite attack;   // 96 by 64
    Sprite hostage;  // the hostage's hit box, 32 by 32; the body's picture shows the hostage
    Texture texture;
    EnemyStats stats;
    EnemyStats hostageStats;  // only its hit points are ever set
    std::int32_t animCounter;
    std::int32_t state;
    std::int32_t idleCounter;
    std::int32_t stateTimer;
    std::int32_t facing;  // 0: the heroine on its right (or close), 1: on its left
    float worldX, worldY;
    std::int32_t attackActive;
};
extern Boss11Record g_BossRec11;

enum Boss07State : std::int32_t { kBoss07Walk = 0, kBoss07WindUp = 1, kBoss07Strike = 2 };
enum Boss11State : std::int32_t { kBoss11Walk = 0, kBoss11WindUp = 1, kBoss11Strike = 2 };
constexpr std::int32_t kBoss11HostageHp = 5000;

void InitBoss07(PlatformWindow* window);
void UpdateBoss07(PlatformWindow* window);
void DrawBoss07(PlatformWindow* window);
void InitBoss11(PlatformWindow* window);
void UpdateBoss11(PlatformWindow* window);
void DrawBoss11(PlatformWindow* window);
// The hostage came through the fight: its hit points stayed above 0.
bool Boss11HostageSaved();
