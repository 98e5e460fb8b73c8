/*
 * Holds the bosses' records and hit timers at file level, registers their textures for release,
 * and sets boss 2 up. The releases are registered during static initialization, before any fight
 * can load a picture. Set-up picks the name plate, sizes the quads, then fills the record, so
 * world position and counters are ready before the first update.
 */
#include "bosses/bosses.h"

#include <initializer_list>

#include "field/heroine_state.h"
#include "field/status_hud.h"
#include "field/tile_layers.h"

Boss02Record g_BossRec02{};
BossRecord g_BossRec03{};
BossRecord g_BossRec04{};
BossRecord g_BossRec05{};
BossRecord g_BossRec06{};
BossRecord g_BossRec07{};
BossRecord g_BossRec08{};
BossRecord g_BossRec09{};
BossRecord g_BossRec10{};
BossRecord g_BossRec11{};
BossRecord g_BossRec13{};
BossRecord g_BossRec15{};
BossRecord g_BossRec16{};
BossRecord g_BossRec18{};
BossRecord g_BossRec19{};
BossRecord g_BossRec20{};
BossRecord g_BossRec25{};
BossRecord g_BossRec28{};

Texture g_Boss00BodyTexture = 0;
Texture g_Boss00SlashTexture = 0;
Texture g_Boss01Texture = 0;


// Counting starts at the ready end, 30, so the first blow is not held back. An entry without a
// listed value would start at 0, as if just struck.
std::int32_t g_BossHitTimers[kBossHitTimerCount] = {30, 30, 30, 30, 30, 30, 30, 30, 30,
                                                    30, 30, 30, 30, 30, 30, 30, 30, 30};

namespace {

// g_BossRec02 has another type and cannot stand in this array; the release below names it
// separately.
BossRecord* const kAllRecords[] = {&g_BossRec03, &g_BossRec04, &g_BossRec05, &g_BossRec06,
                                   &g_BossRec07, &g_BossRec08, &g_BossRec09, &g_BossRec10, &g_BossRec11,
                                   &g_BossRec13, &g_BossRec15, &g_BossRec16, &g_BossRec18, &g_BossRec19,
                                   &g_BossRec20, &g_BossRec25, &g_BossRec28};

void ReleaseBossRecordTextures() {
    ReleaseTexture(&g_BossRec02.texture);
    for (BossRecord* r : kAllRecords) {
        ReleaseTexture(&r->texture);
        ReleaseTexture(&r->texture2);
        ReleaseTexture(&r->texture3);
    }
}
const bool kListed = ListTextureSlots(kReleaseBosses01, 0, &g_Boss00BodyTexture, 1) &&
                     ListTextureSlots(kReleaseBosses01, 1, &g_Boss00SlashTexture, 1) &&
                     ListTextureSlots(kReleaseBosses01, 2, &g_Boss01Texture, 1) &&
                     ListGraphicsRelease(kReleaseBossRecords, 0, ReleaseBossRecordTextures);

constexpr float kBossSize = 32;
constexpr float kPlateRows = 16;

// Name-plate cell (column 0 or 1, row 0 to 15) of the 2 by 16 plate sheet.
void SelectNamePlate(int column, int row) {
    // Column 1, row 13 gives u 0.5 to 1 and v 0.8125 to 0.875. kPlateRows is a float, which keeps
    // the row division from being cut to 0.
    float left = column == 0 ? 0.0f : 0.5f;
    SetSpriteUV(g_BossNamePlate, left, left + 0.5f, row / kPlateRows, (row + 1) / kPlateRows);
}

}  // namespace

void InitBoss02(PlatformWindow*) {
    Boss02Record& r = g_BossRec02;
    SelectNamePlate(0, 13);
    for (Sprite* q : {&r.body, &r.quad1, &r.quad2, &r.quad3}) InitSprite(*q, kBossSize, kBossSize);
    SetSpriteUV(r.body, 0.124f, 0, 0, 0.125f);
    SetSpriteUV(r.quad1, 0.375f, 0.5f, 0, 0.125f);
    r.worldX = 1600;
    r.worldY = 320;
    // The attack is fixed here from her level: level 7 gives 700 for the whole fight.
    r.stats = EnemyStats{40000, 100 * g_Level, 100, 0, 1500};
    SetSpritePos(r.body, r.worldX + g_ScrollX, r.worldY);
    r.stunCounter = 30;
    r.touchCooldown = 30;
}
