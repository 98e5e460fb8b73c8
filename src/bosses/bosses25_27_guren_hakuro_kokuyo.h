// Bosses 25, 26 and 27, the guardians 紅蓮, 白露 and 黒曜, three gunners of the hollow castle on one standard
// record: each walks at the heroine (falling back fast while she attacks or presses against it), winds
// up, fires and walks again. Boss 26 fires single pellets, boss 27 lays a row of three bars at once, and
// boss 25 fires a short-lived bolt that follows its turns and climbs after her when she is above it.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"
#include "bosses/bosses20_24_jin_seiran.h"

// The three shots are quads of their own; the standard weapon quads and their flags stay unused.
struct Boss25Record : BossRecord {
    Sprite shot[3];
    std::int32_t idleCounter;       // walking ticks since the last wind-up
    float shotX[3], shotY[3];       // world position of each shot
    std::int32_t shotFlags[3];      // 1 while a shot flies
    std::int32_t shotDirection[3];  // bosses 26 and 27: the facing it was fired with (0 right, 1 left)
    Texture texture2;
    Texture texture3;
};
extern Boss25Record g_BossRec25;  // bosses 25, 26 and 27

enum Boss25State : std::int32_t {
    kBoss25Walk = 0,
    kBoss25WindUp = 1,
    kBoss25Fire = 2,
};

void InitBoss25(PlatformWindow* window);
void InitBoss26(PlatformWindow* window);
void InitBoss27(PlatformWindow* window);
void UpdateBoss25(PlatformWindow* window);
void UpdateBoss26(PlatformWindow* window);
void UpdateBoss27(PlatformWindow* window);

// Boss 26 is drawn with the record's first sheet, boss 27 with its second, boss 25 with its third.
inline void DrawBoss20(const Boss25Record& r, PlatformWindow* window) {
    DrawBossSheetParts(r, r.shot, r.shotFlags, r.texture, window);
}
inline void DrawBoss24(const Boss25Record& r, PlatformWindow* window) {
    DrawBossSheetParts(r, r.shot, r.shotFlags, r.texture2, window);
}
inline void DrawBoss25(const Boss25Record& r, PlatformWindow* window) {
    DrawBossSheetParts(r, r.shot, r.shotFlags, r.texture3, window);
}
