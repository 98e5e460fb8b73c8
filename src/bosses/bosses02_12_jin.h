// Bosses 2 and 12, the rival 迅, share a smaller four-quad record. Boss 2 is a sword fighter with a short
// melee combo and a long beam (also map 4's standing figure); boss 12 walks in, winds up and runs a fixed
// combo of four attack boxes.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"
#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

struct Boss02Record {
    Sprite body;   // 32 by 32, screen x = world x + g_ScrollX
    Sprite quad1;  // boss 2's blade, boss 12's first attack box
    Sprite quad2;  // boss 2's beam, boss 12's second attack box
    Sprite quad3;  // placed by boss 12, never drawn
    Texture texture;
    EnemyStats stats;
    std::int32_t state;
    std::int32_t decisionTimer;  // boss 2: ticks to its next attack choice; boss 12: its walk pictures
    std::int32_t attackTick;
    std::int32_t partFlag1;  // boss 12: quad 1 shown and hurting
    std::int32_t partFlag2;  // boss 12: quad 2 shown and hurting
    std::int32_t facing;     // boss 2: 1 the heroine to the right; boss 12: 1 to the left
    std::int32_t stunCounter;
    std::int32_t touchCooldown;
    float worldX, worldY;
};
extern Boss02Record g_BossRec02;

constexpr std::int32_t kBoss02HerLeft = 0;
constexpr std::int32_t kBoss02HerRight = 1;
enum Boss02State : std::int32_t {
    kBoss02StepBack = 0,
    kBoss02Approach = 1,
    kBoss02MeleeWindUp = 2,
    kBoss02MeleeStrike = 3,
    kBoss02BeamWindUp = 4,
    kBoss02Beam = 5,
};

constexpr std::int32_t kBoss12HerRight = 0;
constexpr std::int32_t kBoss12HerLeft = 1;
enum Boss12State : std::int32_t { kBoss12Walk = 0, kBoss12WindUp = 1, kBoss12Combo = 2 };
constexpr std::int32_t kBoss12ComboTicks = 110;

void InitBoss02(PlatformWindow* window);
void UpdateBoss02(PlatformWindow* window);
void DrawBoss02(PlatformWindow* window);
void InitBoss12(PlatformWindow* window);
void UpdateBoss12(PlatformWindow* window);
void DrawBoss12(PlatformWindow* window);
