// The boss records: what the map set-ups place as figures and the field loader fills with pictures.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"

struct PlatformWindow;

// The standard record of one or two bosses. The records of bosses 5 and 17, 7, 11, 15, 16 and 28,
// which have layouts of their own, use it too for now: body, weapons, stats, world position and
// their picture sheets.
struct BossRecord {
    Sprite body;
    Sprite attackBox;
    Sprite partA;
    Sprite partB;
    EnemyStats stats;
    FallState fall;
    std::int32_t auxCounter;
    std::int32_t aiState;
    std::int32_t animCounter;
    std::int32_t stateTimer;
    std::int32_t facing;
    float worldX, worldY;
    std::int32_t partLive[3];
    std::int32_t stunCounter;
    std::int32_t touchCooldown;
    std::int32_t auxFlag;
    Texture texture;
    Texture texture2;  // bosses 20, 24 and 25 to 27 only
    Texture texture3;  // bosses 25 to 27 only
};

// The smaller record that bosses 2 and 12 share.
struct Boss02Record {
    Sprite body;
    Sprite quad1;  // boss 2's blade, boss 12's first attack box
    Sprite quad2;  // boss 2's beam, boss 12's second attack box
    Sprite quad3;  // placed by boss 12, never drawn
    Texture texture;
    EnemyStats stats;
    std::int32_t state;
    std::int32_t decisionTimer;
    std::int32_t attackTick;
    std::int32_t partFlag1;
    std::int32_t partFlag2;
    std::int32_t facing;
    std::int32_t stunCounter;
    std::int32_t touchCooldown;
    float worldX, worldY;
};

extern Boss02Record g_BossRec02;  // bosses 2, 12
extern BossRecord g_BossRec03;
extern BossRecord g_BossRec04;  // bosses 4, 23
extern BossRecord g_BossRec05;  // bosses 5, 17
extern BossRecord g_BossRec06;  // bosses 6, 21
extern BossRecord g_BossRec07;
extern BossRecord g_BossRec08;  // bosses 8, 22
extern BossRecord g_BossRec09;  // bosses 9, 14
extern BossRecord g_BossRec10;
extern BossRecord g_BossRec11;
extern BossRecord g_BossRec13;  // bosses 13, 13B
extern BossRecord g_BossRec15;
extern BossRecord g_BossRec16;
extern BossRecord g_BossRec18;
extern BossRecord g_BossRec19;
extern BossRecord g_BossRec20;  // bosses 20, 24
extern BossRecord g_BossRec25;  // bosses 25, 26, 27
extern BossRecord g_BossRec28;

// Bosses 0 and 1 keep loose values; these are their sheets.
extern Texture g_Boss00BodyTexture;
extern Texture g_Boss00SlashTexture;
extern Texture g_Boss01Texture;

constexpr int kBossHitTimerCount = 18;
extern std::int32_t g_BossHitTimers[kBossHitTimerCount];

// Boss 2's set-up (also its figure on maps 4 and 6).
void InitBoss02(PlatformWindow* window);
