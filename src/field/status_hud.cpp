/*
 * Keeps the heroine's level figures current and draws the HUD. UpdateStatusAndDrawHud settles
 * level-ups first, fills base stats and hit points once behind their flags, rolls attack and
 * defence, and then draws plate, money, damage figures and notice. The timers of those texts count
 * down as they are drawn, so their length is measured in calls. The weapon strip, gauge and frame
 * have draw calls of their own.
 */
#include "field/status_hud.h"

#include <cmath>
#include <cstdio>

#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "field/heroine_keys.h"
#include "platform/random.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"

namespace {

const bool kListed = ListTextureSlots(kReleaseHudAndLoading, 0, &g_HudFrameTexture, 1) &&
                     ListTextureSlots(kReleaseHeroine, 3, &g_WeaponStripTexture, 1) &&
                     ListTextureSlots(kReleaseHeroine, 4, &g_GaugeTexture, 1);

// Level-ups stop once the next level's experience (in the first band's terms) reaches this.
constexpr std::int32_t kLevelUpLimit = 40560;
constexpr std::int32_t kPrologueAttackPenalty = 50;
constexpr std::int32_t kMaxHpCap = 99999;
constexpr std::uint32_t kBlack = 0xFF000000;
// The damage she takes rises right of the hit-point plate (x 322 to 481), not at x 380 inside it:
// there it would climb through the hit points' own line at y 403 and cover its "/" and figures.
constexpr int kDamageTakenX = 484;
constexpr int kNoticeX = 64, kNoticeY = 352;
constexpr std::uint32_t kNoticeInk = 0xFFFF0000;
constexpr std::int32_t kNoticeTicks = 150;

// A notice over the foot of the field view, drawn for a few seconds whatever holds the scene.
char g_FieldNotice[128] = "";
std::int32_t g_FieldNoticeTimer = 0;

struct BandRule {
    std::int32_t lastLevel;
    LevelBand perLevel;
};
// Rows ascend and the first one that reaches the level wins. The figures are multiplied by the
// whole level, not by the levels within the band, so they jump at an edge: level 20 needs 312 * 20
// = 6240 experience, level 21 needs 603 * 21 = 12663.
constexpr BandRule kBands[] = {
    {20, {312, 105, 15, 2}},  {40, {603, 155, 20, 3}},           {60, {1185, 220, 34, 4}},
    {99, {2585, 350, 40, 5}}, {0x7FFFFFFF, {3132, 500, 50, 10}},
};

void LevelUps() {
    if (g_Exp < g_NextLevelExp) return;
    // Surplus experience carries over, so one call can raise several levels: 1000 at level 1 pays
    // 312, then 624, and leaves 64 at level 3. Since 312 * 130 = 40560, the last level gained here
    // is 130, and experience after that stays unspent.
    while (312 * g_Level < kLevelUpLimit) {
        g_Exp -= g_NextLevelExp;
        g_Level += 1;
        const LevelBand b = LevelBandOf(g_Level);
        g_NextLevelExp = b.nextLevelExp;
        g_MaxHp = b.maxHp;
        g_BaseAttack = b.baseAttack;
        if (g_Exp < g_NextLevelExp) break;
    }
}

std::int32_t WeaponBonus() { return g_Weapon >= 0 && g_Weapon < kWeaponCount ? g_WeaponAttackBonus[g_Weapon] : 0; }

// rand() mod n, with a level of 0 or less (a damaged save) giving no spread.
std::int32_t Spread(std::int32_t n) {
    // Drawn even when n gives no spread, so the random sequence advances equally either way.
    const std::int32_t r = RandNext();
    return n > 0 ? r % n : 0;
}

void DrawDamageTaken() {
    std::int32_t& t = g_DamageTakenTimer;
    if (t > 0) {
        // The timer counts down, so the text climbs and brightens: at 50 it is at y 430 with red
        // 155, at 1 at y 381 with red 253.
        const std::uint32_t red = static_cast<std::uint32_t>(255 - 2 * t) & 0xFF;
        DrawString(g_DamageTakenText, kDamageTakenX, 380 + t, 0xFF000000u | red << 16);
        t -= 1;
    }
    // Runs on each call, with the timer already lowered, so the face returns to its base colour
    // without a separate reset. DrawHeroine shows the tint when it next draws the portrait.
    if (t > 20)
        SetSpriteRGB(g_PortraitSprite, 255, 0, 0);
    else
        SetSpriteRGB(g_PortraitSprite, g_BaseColorR, g_BaseColorG, g_BaseColorB);
}

void DrawDamageDealt() {
    std::int32_t& t = g_DamageDealtTimer;
    if (t <= 0) return;
    const int x = static_cast<int>(std::trunc(g_DamageDealtPos[0]));
    const int y = static_cast<int>(std::trunc(g_DamageDealtPos[1]));
    // The figure grows more opaque as it rises: 30 gives alpha 0, 10 gives 170, and 1 gives 247.
    // Above 30 the difference turns negative and the mask wraps it.
    const std::uint32_t alpha = static_cast<std::uint32_t>(255 - static_cast<int>(8.5 * t)) & 0xFF;
    DrawString(g_DamageDealtText, x, y - 32 + t, alpha << 24 | 200u << 16);
    t -= 1;
}

void DrawFieldNotice() {
    if (g_FieldNoticeTimer <= 0) return;
    DrawString(g_FieldNotice, kNoticeX, kNoticeY, kNoticeInk);
    g_FieldNoticeTimer -= 1;
}

struct StripBand {
    float top, bottom;
};
// After the first, each band begins 0.01 below the end of the one before, leaving a gap that
// belongs to no weapon.
constexpr StripBand kStripBands[kWeaponCount] = {{0.1f, 0.2f},  {0.21f, 0.3f}, {0.31f, 0.4f},
                                                 {0.41f, 0.5f}, {0.51f, 0.6f}, {0.61f, 0.7f},
                                                 {0.71f, 0.8f}, {0.81f, 0.9f}, {0.91f, 1.0f}};

}  // namespace

Sprite g_WeaponStripSprite = PictureBox(100, 392, 250, 422);
Texture g_WeaponStripTexture = 0;
Texture g_GaugeTexture = 0;
Sprite g_HudFrameQuad = PictureBox(0, 384, 640, 480);
Texture g_HudFrameTexture = 0;
Sprite g_BossNamePlate = {};

// Level 0 falls in the first band and gives zeros. The last band ends at the largest 32-bit value,
// so every level finds a row.
LevelBand LevelBandOf(std::int32_t level) {
    for (const BandRule& rule : kBands) {
        if (level <= rule.lastLevel) {
            const LevelBand& p = rule.perLevel;
            return {p.nextLevelExp * level, p.maxHp * level, p.baseAttack * level, p.baseDefence * level};
        }
    }
    return {};
}

// Hit points and experience are left alone; a refill goes through g_HpFilled instead.
void RecomputeLevelStats() {
    const LevelBand b = LevelBandOf(g_Level);
    g_NextLevelExp = b.nextLevelExp;
    g_MaxHp = b.maxHp;
    g_BaseAttack = b.baseAttack;
    g_BaseDefence = b.baseDefence;
}

void UpdateStatusAndDrawHud(PlatformWindow* window) {
    LevelUps();
    if (g_BaseStatsSet == 0) {
        RecomputeLevelStats();
        g_BaseStatsSet = 1;
    }
    // Rolled again on each call. At level 10 the base is 150 and the spread 0 to 19, so attack
    // lies from 131 to 150 plus the weapon's bonus.
    g_Attack = g_BaseAttack + WeaponBonus() - Spread(2 * g_Level);
    g_Defence = g_BaseDefence - Spread(10 * g_Level);
    if (g_EventFlags[kFlagPrologueDone] == 0) g_Attack -= kPrologueAttackPenalty;
    if (g_HpFilled == 0) {
        g_Hp = g_MaxHp;
        g_HpFilled = 1;
    }
    // Keeps the maximum within the five places of the plate's text.
    if (g_MaxHp >= 100000) g_MaxHp = kMaxHpCap;
    // Walking, jumping and the dash read this stored flag instead of the key, so they see the
    // state as of the latest call.
    g_BoostHeld = heroine_keys::BoostHeld() ? 1 : 0;

    DrawSprite(window, g_PlateTexture, g_HpPlateSprite);
    char text[64];
    // A blow that takes more than she has leaves her at 0 on the plate, not below.
    std::snprintf(text, sizeof text, "%5d / %5d", g_Hp > 0 ? g_Hp : 0, g_MaxHp);
    DrawString(text, 324, 403, kBlack);
    std::snprintf(text, sizeof text, "%08d円", g_Money);
    DrawString(text, 119, 433, kBlack);
    DrawDamageTaken();
    DrawDamageDealt();
    DrawFieldNotice();
}

void ShowFieldNotice(const char* text) {
    // Text beyond 127 bytes is cut off, and percent signs in it are taken literally. A new notice
    // replaces the current one and restarts its 150 ticks.
    std::snprintf(g_FieldNotice, sizeof g_FieldNotice, "%s", text);
    g_FieldNoticeTimer = kNoticeTicks;
}

void LoadHudTextures(PlatformWindow* window) {
    LoadTexture(window, &g_WeaponStripTexture, kPictureWeaponPlates);
    LoadTexture(window, &g_GaugeTexture, kPictureSpiritGauge);
}

void DrawWeaponPanelAndGauge(PlatformWindow* window) {
    // A weapon outside the table leaves the strip on the band it showed last.
    if (g_Weapon >= 0 && g_Weapon < kWeaponCount) {
        const StripBand& b = kStripBands[g_Weapon];
        Sprite& s = g_WeaponStripSprite;
        s.v[0].v = s.v[1].v = b.top;
        s.v[2].v = s.v[3].v = b.bottom;
    }
    DrawSprite(window, g_WeaponStripTexture, g_WeaponStripSprite);
    DrawSprite(window, g_GaugeTexture, g_GaugeBar);
}

void DrawHudFrame(PlatformWindow* window) {
    DrawSprite(window, g_HudFrameTexture, g_HudFrameQuad);
    // Uses the HP plate's sheet, which LoadHeroineTextures loads, not a picture loaded with the
    // HUD.
    if (g_BossBattle != 0) DrawSprite(window, g_PlateTexture, g_BossNamePlate);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_HudFrameTexture, g_WeaponStripTexture, g_GaugeTexture, g_WeaponStripSprite,
                               g_HudFrameQuad, g_BossNamePlate, g_FieldNotice, g_FieldNoticeTimer);
