/*
 * Holds the state that story events and field play share, lists its texture handles by release
 * group, and hands the start values to the reset machinery. ResetStorySharedState puts back a
 * subset by hand, while kStartValues names the whole set. kStartValues has to stay below the
 * variables: objects in one source file are initialized in order, and g_FadeOverlay gets its value
 * from a function call.
 */
#include "state/story_state.h"

#include "engine/reset.h"

std::int32_t g_EventActive = 0;
std::uint8_t g_OverlayMode = kOverlayNone;
std::int32_t g_InnPrice = 0;
std::uint8_t g_BossBattle = 0;
std::int32_t g_BossMaxHp = 0;
float g_CameraPanX = 0;
std::int32_t g_HeroineHomeRequest = 0;
namespace {
constexpr int kOpaque = 255;
Sprite BlackScreen() {
    Sprite s = PictureBox(0, 0, 640, 480);
    SetSpriteARGB(s, 0, 0, 0, kOpaque);
    return s;
}
}  // namespace

Sprite g_FadeOverlay = BlackScreen();
std::int32_t g_AdvanceTimer = 0;
std::int32_t g_AdvanceLock = 0;

Sprite g_EventActorQuads[kEventActorCount];
ActorPos g_EventActorPos[kEventActorCount];
Texture g_EventActorTexture = 0;
Texture g_EventActorTexture2 = 0;
Texture g_EventTextures[kEventTextureCount] = {};
Texture g_ShopTextures[3] = {};
Texture g_SignboardTexture = 0;
Texture g_InnTextures[2] = {};

namespace {
// The chain stops at the first call that returns false, which would leave the later handles
// unlisted.
const bool kListed = ListTextureSlots(kReleaseShopSignInn, 0, g_ShopTextures, 3) &&
                     ListTextureSlots(kReleaseShopSignInn, 1, &g_SignboardTexture, 1) &&
                     ListTextureSlots(kReleaseShopSignInn, 2, g_InnTextures, 2) &&
                     ListTextureSlots(kReleaseEventActor, 0, &g_EventActorTexture, 1) &&
                     ListTextureSlots(kReleaseEventActor, 1, &g_EventActorTexture2, 1) &&
                     ListTextureSlots(kReleaseEventTextures, 0, g_EventTextures, kEventTextureCount);
}  // namespace

void SetFadeAlpha(int alpha) { SetSpriteARGB(g_FadeOverlay, 0, 0, 0, alpha); }

// g_OverlayMode and g_InnPrice keep their values here, as do the textures and the actor arrays.
void ResetStorySharedState() {
    g_EventActive = 0;
    g_BossBattle = 0;
    g_BossMaxHp = 0;
    g_CameraPanX = 0;
    g_HeroineHomeRequest = 0;
    // Rebuilds the whole quad, so a changed position or size is undone along with the alpha.
    g_FadeOverlay = BlackScreen();
    g_AdvanceTimer = 0;
    g_AdvanceLock = 0;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_EventActive, g_OverlayMode, g_InnPrice, g_BossBattle, g_BossMaxHp, g_CameraPanX,
                               g_HeroineHomeRequest, g_FadeOverlay, g_AdvanceTimer, g_AdvanceLock, g_EventActorQuads,
                               g_EventActorPos, g_EventActorTexture, g_EventActorTexture2, g_EventTextures,
                               g_ShopTextures, g_SignboardTexture, g_InnTextures);
