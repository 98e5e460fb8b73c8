// Levels, this tick's attack and defence, and the HUD strip below the field.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

extern Sprite g_WeaponStripSprite;    // (100,392)-(250,422)
extern Texture g_WeaponStripTexture;  // kPictureWeaponPlates
extern Texture g_GaugeTexture;        // kPictureSpiritGauge
extern Sprite g_HudFrameQuad;         // (0,384)-(640,480)
extern Texture g_HudFrameTexture;     // kPictureHudFrame, loaded with the field's pictures
extern Sprite g_BossNamePlate;        // drawn over the frame during boss fights (defined here)

// The values a level brings.
struct LevelBand {
    std::int32_t nextLevelExp;
    std::int32_t maxHp;
    std::int32_t baseAttack;
    std::int32_t baseDefence;
};
LevelBand LevelBandOf(std::int32_t level);
// Next-level experience, maximum hit points, base attack and base defence from g_Level: what a
// loaded game needs, since its level may differ from the one these were last set for.
void RecomputeLevelStats();

// Level-ups, attack and defence for this tick, the hit-point fill, the boost key, then the HUD's
// plate, hit points, money and damage numbers.
void UpdateStatusAndDrawHud(PlatformWindow* window);
// A short notice in red over the foot of the field view, which the HUD shows for a few seconds.
void ShowFieldNotice(const char* text);
void LoadHudTextures(PlatformWindow* window);
// The weapon strip in the band of the weapon, and the spirit gauge.
void DrawWeaponPanelAndGauge(PlatformWindow* window);
// The HUD frame and, during boss fights, the boss name plate.
void DrawHudFrame(PlatformWindow* window);
