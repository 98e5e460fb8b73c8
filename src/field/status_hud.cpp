#include "field/status_hud.h"

Sprite g_WeaponStripSprite = {};
Texture g_WeaponStripTexture = 0;
Texture g_GaugeTexture = 0;
Sprite g_HudFrameQuad = {};
Texture g_HudFrameTexture = 0;
Sprite g_BossNamePlate = {};

LevelBand LevelBandOf(std::int32_t) { return {}; }
void RecomputeLevelStats() {}
void UpdateStatusAndDrawHud(PlatformWindow*) {}
void LoadHudTextures(PlatformWindow*) {}
void DrawWeaponPanelAndGauge(PlatformWindow*) {}
void DrawHudFrame(PlatformWindow*) {}
