// What the story events, props, talks, shops and inns share with field play.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

extern std::int32_t g_EventActive;         // 1 while an event, talk, shop, inn, signboard or game over holds the scene
extern std::uint8_t g_OverlayMode;         // the overlay the scene tail runs
extern std::int32_t g_InnPrice;            // what the inn of the current map charges
extern std::uint8_t g_BossBattle;          // 1 while a boss fight runs (the HUD shows the name plate)
extern std::int32_t g_BossMaxHp;           // the hit points the boss of a story fight started with
extern float g_CameraPanX;                 // extra horizontal camera offset set by events
extern std::int32_t g_HeroineHomeRequest;  // 1: the next heroine update puts her on her home box
extern Sprite g_FadeOverlay;               // full screen, opaque black at start; its vertex colour is the fade
extern std::int32_t g_AdvanceTimer;        // timed events count ticks in it, press-edge events latch the key in it
extern std::int32_t g_AdvanceLock;         // 1: the advance key does not move a dialogue on

// The fade overlay's colour: black at this alpha (0 clear, 255 a black screen).
void SetFadeAlpha(int alpha);
// Back to the values of program start: no event holds the scene, no fight, no pan, the advance
// key's gate and lock at 0, the overlay opaque black. Pictures, actors and overlays stay.
void ResetStorySharedState();

// Overlay modes.
constexpr std::uint8_t kOverlayNone = 0;
constexpr std::uint8_t kOverlayShopOpening = 1;
constexpr std::uint8_t kOverlayShop = 2;
constexpr std::uint8_t kOverlayInnOpening = 20;
constexpr std::uint8_t kOverlayInn = 21;

constexpr int kEventActorCount = 30;
struct ActorPos {
    float x = 0;
    float y = 0;
};
extern Sprite g_EventActorQuads[kEventActorCount];
extern ActorPos g_EventActorPos[kEventActorCount];
extern Texture g_EventActorTexture;
extern Texture g_EventActorTexture2;  // the second prop sheet beside it

constexpr int kEventTextureCount = 9;
constexpr int kEventTextureMap4Overlay = 8;  // kPictureLoadingWakingInTheDark, drawn once by map 4's set-up
extern Texture g_EventTextures[kEventTextureCount];
extern Texture g_ShopTextures[3];
extern Texture g_SignboardTexture;
extern Texture g_InnTextures[2];

// A map's talk requests (1 = requested) and the step counter its talk scripts share.
constexpr int kTalkSlots = 20;
struct MapTalkState {
    std::int32_t request[kTalkSlots] = {};
    std::int32_t step = 0;
};
