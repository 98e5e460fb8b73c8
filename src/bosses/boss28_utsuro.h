// Boss 28, 虚, the hollow one: the last fight. It hovers at one height, walks at the heroine and backs off
// while she attacks or presses it, fires a beam after a short wind-up when she comes close, and now and
// then stands and casts a barrage of shots that bounce through the room until they find her. A flash over
// her marks every hit.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"
#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

constexpr int kBoss28Parts = 20;
enum Boss28Part : int {
    kBoss28Flash = 0,      // laid over the heroine after a hit
    kBoss28Beam = 1,       // 224 by 32 while it fires
    kBoss28FirstShot = 2,  // parts 2 to 19: the barrage's shots, 16 by 16
};

struct Boss28Record {
    Sprite body;    // 32 by 32, screen x = world x + g_ScrollX
    Sprite hitBox;  // the body less 10 px on either side: what her attack must touch
    Sprite part[kBoss28Parts];
    Texture texture;
    EnemyStats stats;
    std::int32_t barrageCounter;  // behaviour ticks toward the next barrage
    std::int32_t state;
    std::int32_t animCounter;  // walk frames
    std::int32_t stateTimer;
    std::int32_t facing;                         // 1: the heroine on its left (pictures mirrored)
    std::int32_t partAnimCounter[kBoss28Parts];  // the shots' spin
    std::int32_t partLive[kBoss28Parts];         // drawn and (beam and shots) able to hurt
    std::int32_t stunCounter;                    // 0 when the program starts; its set-up leaves it
    std::int32_t touchCooldown;                  // likewise
    float worldX, worldY;
    float partX[kBoss28Parts], partY[kBoss28Parts];  // world top-left of the beam and the shots
    std::int32_t nextShot;                           // the part the next cast of a barrage uses
    std::int32_t partXDirection[kBoss28Parts];       // 0 right, 1 left
    std::int32_t partYDirection[kBoss28Parts];       // 1 down, 0 up
};
extern Boss28Record g_BossRec28;
// The ticks she has stood on her feet since she last reeled from a blow, up to 30. Its shots and
// beams would catch her again and again as she hangs hurt in the air: no blow lands until she has
// been up for a whole touch cooldown. Its own touch cooldown runs as it does, for the flash.
extern std::int32_t g_Boss28SheStood;

enum Boss28State : std::int32_t {
    kBoss28Walk = 0,
    kBoss28WindUp = 1,
    kBoss28ShortBeam = 2,
    kBoss28Barrage = 3,
    kBoss28LongBeam = 4,
};

void InitBoss28(PlatformWindow* window);
void UpdateBoss28(PlatformWindow* window);
void DrawBoss28(PlatformWindow* window);
