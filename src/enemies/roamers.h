// The roamers of the first maps: two on the prologue map, six on map 4.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"

struct PlatformWindow;

struct Roamer {
    Sprite body;          // screen pixels
    Sprite attackSprite;  // the lunge picture and hit box
    Texture bodyTexture;
    Texture attackTexture;
    EnemyStats stats;
    std::int32_t facing;
    std::int32_t action;
    std::int32_t actionLatch;
    std::int32_t actionTimer;
    std::int32_t attackCounter;
    std::int32_t contactCooldown;
    std::int32_t numberTimer;
    std::int32_t hitLatch;
    std::int32_t dead;
};

constexpr int kRoamerCount = 6;  // roamers A and B first
extern Roamer g_Roamers[kRoamerCount];
extern std::int32_t g_RoamerKills;  // roamers defeated; saved

void LoadRoamerA(PlatformWindow* window);
void LoadRoamerB(PlatformWindow* window);
void UpdateRoamerA(PlatformWindow* window);
void UpdateRoamerB(PlatformWindow* window);
void DrawRoamerA(PlatformWindow* window);
void DrawRoamerB(PlatformWindow* window);
void SetupRoamers4(PlatformWindow* window);
void UpdateRoamers4(PlatformWindow* window);
void DrawRoamers4(PlatformWindow* window);
