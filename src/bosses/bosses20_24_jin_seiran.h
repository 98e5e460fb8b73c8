// Bosses 20 and 24, 迅's last form and the first guardian 青嵐, one standard record and its glowing orbs,
// which drift toward the heroine under a constant pull, pass through walls and go out when they hit her.
// Boss 20 walks at her, appears behind her when she comes near and runs a long sword combo that goes on
// only while each stage reaches her; now and then it lets go of one of two orbs. Boss 24 never swings: it
// walks, keeps off while she attacks or presses against it, and lets go of up to three orbs.
// Also what the gunners' record (bosses 25 to 27) shares with this one: the opening of a tick whose
// parts fly before they hurt, the draws by sheet, and the end of a state's timer.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

// The part quads 2 to 4 (boss 20's sword and two orbs, boss 24's three orbs) are quads of their
// own; the standard weapon quads and their flags stay unused.
struct Boss20Record : BossRecord {
    Sprite part[3];
    std::int32_t idleCounter;     // +1 every tick the behaviour runs
    float partX[3], partY[3];     // world position of the part quads
    float partVX[3], partVY[3];   // orb speeds; boss 20 keeps its sword's latched top in partVY[0]
    std::int32_t partCounter[3];  // the orbs' picture counters
    std::int32_t partFlags[3];    // 1 while a part flies or, for the sword, hurts: drawn and able to hurt
    Texture texture2;             // boss 24's sheet
};
extern Boss20Record g_BossRec20;  // bosses 20 and 24

enum Boss20State : std::int32_t {
    kBoss20Walk = 0,
    kBoss20Teleport = 1,
    kBoss20Combo = 2,
    kBoss20Orb = 3,
};
enum Boss24State : std::int32_t {
    kBoss24Walk = 0,
    kBoss24Release = 2,
};

void InitBoss20(PlatformWindow* window);
void InitBoss24(PlatformWindow* window);
void UpdateBoss20(PlatformWindow* window);
void UpdateBoss24(PlatformWindow* window);

// The three part quads of the records of bosses 20 to 27 and their flags.
constexpr int kBossPartCount = 3;
using BossPartQuads = Sprite[kBossPartCount];
using BossPartFlags = std::int32_t[kBossPartCount];

// The body, always (these bosses have no on-screen test), then each part whose flag is set, with
// one sheet.
void DrawBossSheetParts(const BossRecord& r, const BossPartQuads& parts, const BossPartFlags& flags, Texture sheet,
                        PlatformWindow* window);
// With the record's first sheet: bosses 20 and 26 (the gunners' record has its own overload).
inline void DrawBoss20(const Boss20Record& r, PlatformWindow* window) {
    DrawBossSheetParts(r, r.part, r.partFlags, r.texture, window);
}
// With the second sheet: bosses 24 and 27.
inline void DrawBoss24(const Boss20Record& r, PlatformWindow* window) {
    DrawBossSheetParts(r, r.part, r.partFlags, r.texture2, window);
}

// The opening of a tick of the bosses whose parts fly: place the body, clear the jump request, and
// false while an event holds the scene. The caller then moves its parts.
bool WakeBossWithParts(BossRecord& r);
// Then: each live part touching her hurts her once the touch cooldown allows (parts from
// `firstSpent` on go out when they do), and the protocol's counters, strike and hurt freeze follow.
// True when the behaviour runs this tick.
bool PartsHurtThenExchange(BossRecord& r, const BossPartQuads& parts, BossPartFlags& flags, const BossHitRules& rules,
                           int firstSpent);

// A state's timer: true (and the timer back at 0) once it has reached `end`, else it counts on.
// A timer that stands past the end, kept from an earlier fight or thrown out to end the state,
// ends it too.
bool CountTo(std::int32_t& timer, std::int32_t end);
