#include "enemies/roamers.h"

#include "shell/sound.h"

namespace {

constexpr float kRoamerStartX = 990;
constexpr float kRoamerStartY = 248;
constexpr float kRoamerSize = 32;
constexpr std::int32_t kMap4RoamerHp = 500;
constexpr float kMap4EntryX = 640;
// The heights at which map 4's roamers wait at the right edge of the view, A and B first.
constexpr float kMap4EntryY[kRoamerCount] = {288, 288, 320, 256, 320, 224};
constexpr int kHitSoundSlot = 6;

Roamer StartingRoamer() {
    Roamer r{};
    r.body = StartingSprite();
    SetSpriteRect(r.body, kRoamerStartX, kRoamerStartX + kRoamerSize, kRoamerStartY, kRoamerStartY + kRoamerSize);
    SetSpriteUV(r.body, 0, 0.1f, 0, 0.125f);
    r.attackSprite = StartingSprite();
    r.stats = EnemyStats{500, 30, 1, 200, 5};
    r.facing = 1;
    return r;
}

void ReleaseRoamerTextures() {
    for (Roamer& r : g_Roamers) {
        ReleaseTexture(&r.bodyTexture);
        ReleaseTexture(&r.attackTexture);
    }
}
const bool kListed = ListGraphicsRelease(kReleaseRoamers, 0, ReleaseRoamerTextures);

void LoadRoamerTextures(PlatformWindow* window, Roamer& r) {
    LoadTexture(window, &r.bodyTexture, "DATA/G17.html");
    LoadTexture(window, &r.attackTexture, "DATA/G17.html");
}

}  // namespace

Roamer g_Roamers[kRoamerCount] = {StartingRoamer(), StartingRoamer(), StartingRoamer(),
                                  StartingRoamer(), StartingRoamer(), StartingRoamer()};
std::int32_t g_RoamerKills = 0;

void LoadRoamerA(PlatformWindow* window) { LoadRoamerTextures(window, g_Roamers[0]); }

void LoadRoamerB(PlatformWindow* window) {
    LoadRoamerTextures(window, g_Roamers[1]);
    LoadSoundSegment(kHitSoundSlot, "DATA/A29.html", false);
}

void SetupRoamers4(PlatformWindow* window) {
    for (int k = 0; k < kRoamerCount; ++k) {
        Roamer& r = g_Roamers[k];
        LoadRoamerTextures(window, r);
        r.stats.hp = kMap4RoamerHp;
        SetSpritePos(r.body, kMap4EntryX, kMap4EntryY[k]);
    }
}

// The roamers' behaviour and drawing come with the field enemies; until then they stand still, unseen.
void UpdateRoamerA(PlatformWindow*) {}
void UpdateRoamerB(PlatformWindow*) {}
void DrawRoamerA(PlatformWindow*) {}
void DrawRoamerB(PlatformWindow*) {}
void UpdateRoamers4(PlatformWindow*) {}
void DrawRoamers4(PlatformWindow*) {}
