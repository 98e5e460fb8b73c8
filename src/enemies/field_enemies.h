// The regular field enemies: three fixed arrays of records, their life states and textures.
#pragma once
#include <cstdint>

#include "render/sprite.h"
#include "render/texture.h"
#include "render/wall.h"

struct PlatformWindow;

struct EnemyStats {
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t expReward = 0;
    std::int32_t moneyReward = 0;
};

// Life states of a field enemy record.
constexpr std::int32_t kEnemyAlive = 0;
constexpr std::int32_t kEnemyDefeated = 2;  // drawn until it leaves the screen
constexpr std::int32_t kEnemyAbsent = 3;    // skipped by update and draw

struct FootSoldier {
    Sprite body;
    Sprite weapon;
    Texture bodyTexture;
    Texture altTexture;
    Texture weaponTexture;
    EnemyStats stats;
    std::int32_t state;
    FallState fall;
    std::int32_t mode;
    std::int32_t wanderTimer;
    std::int32_t attackCounter;
    std::int32_t weaponOut;
    std::int32_t facing;
    std::int32_t shotDirection;
    std::int32_t frameTick;
    std::int32_t shotCooldown;
    std::int32_t hitTimer;
    float worldX, worldY;
    float shotX, shotY;
};

struct Patroller {
    Sprite body;
    Sprite weapon;
    Texture bodyTexture;
    Texture altTexture;
    EnemyStats stats;
    std::int32_t state;
    FallState fall;
    std::int32_t tick;
    std::int32_t mode;
    std::int32_t attackTimer;
    std::int32_t weaponActive;
    std::int32_t facing;
    std::int32_t contactCooldown;
    std::int32_t hitFlash;
    float worldX, worldY;
};

struct SlowGuard {
    Sprite body;
    Sprite weapon;
    Texture texture;
    EnemyStats stats;
    std::int32_t state;
    std::int32_t turnCounter;
    std::int32_t phase;
    std::int32_t frameTick;
    std::int32_t phaseTimer;
    std::int32_t direction;
    std::int32_t strikeCooldown;
    std::int32_t contactCooldown;
    float worldX, worldY;
};

constexpr int kEnemyRecords = 20;
extern FootSoldier g_FootSoldiers[kEnemyRecords];
extern Patroller g_Patrollers[kEnemyRecords];
extern SlowGuard g_SlowGuards[kEnemyRecords];

// Brings a placed record into play with the given hit points.
void ReviveEnemy(std::int32_t* hp, std::int32_t value, std::int32_t* state);
// The enemies' floor test: like the wall test, but ground kinds 6 and 7 hold them up.
bool EnemyHitsSolidTile(const Sprite& s);
