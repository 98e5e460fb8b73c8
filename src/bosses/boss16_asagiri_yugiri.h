// Boss 16, the twins 朝霧 and 夕霧 fought together: a gunner that keeps its distance, counts down and fires a
// fast shot, and a brawler that walks at the heroine and strikes once it touches her. The fight is over
// when both bodies' hit points are below 1 (the caller tests this).
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"
#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

struct Boss16Record {
    Sprite gunnerBody;   // 32 by 32, screen x = world x + g_ScrollX
    Sprite brawlerBody;  // likewise
    Sprite shot;         // the gunner's shot, 6 by 6
    Sprite strike;       // the brawler's attack box
    Sprite spare;
    Texture texture;
    EnemyStats gunnerStats;
    std::int32_t gunnerDefeated;  // 1 once its hit points are below 1: it neither acts nor can be struck
    float gunnerHome[2];
    EnemyStats brawlerStats;
    std::int32_t brawlerDefeated;
    float brawlerHome[2];
    std::int32_t gunnerState;
    std::int32_t gunnerAnimCounter;
    std::int32_t countdown;  // ticks counted before a shot, 0 to 200
    std::int32_t shotActive;
    std::int32_t gunnerFacing;  // 0: the heroine on its right, 1: on its left
    float gunnerX, gunnerY;
    std::int32_t shotDirection;  // 0 flies right, 1 flies left
    float shotX, shotY;
    std::int32_t brawlerState;
    std::int32_t brawlerAnimCounter;
    std::int32_t brawlerTick;  // ticks in the wind-up and the strike
    std::int32_t brawlerFacing;
    float brawlerX, brawlerY;
};
extern Boss16Record g_BossRec16;

enum Boss16GunnerState : std::int32_t {
    kGunnerBackOff = 0,
    kGunnerCountDown = 1,
    kGunnerFire = 2,
    kGunnerCloseIn = 3,
};
enum Boss16BrawlerState : std::int32_t { kBrawlerWalk = 0, kBrawlerWindUp = 1, kBrawlerStrike = 2 };
constexpr std::int32_t kBoss16CountdownTicks = 200;

void InitBoss16(PlatformWindow* window);
void UpdateBoss16(PlatformWindow* window);
void DrawBoss16(PlatformWindow* window);
// Both bodies are below 1 hit point: the fight is won.
bool Boss16Beaten();
