#include "shell/splash.h"

#include "engine/data_files.h"
#include "engine/fatal.h"
#include "engine/reset.h"
#include "shell/scene.h"

namespace {

constexpr std::int32_t kSplashLastStep = 255;

// The splash starts black.
Sprite BlackFullScreenQuad() {
    Sprite s = PictureBox(0, 0, kFrameWidth, kFrameHeight);
    SetSpriteARGB(s, 0, 0, 0, 0xFF);
    return s;
}

}  // namespace

Texture g_SplashTexture = 0;
Sprite g_SplashQuad = BlackFullScreenQuad();
std::int32_t g_SplashCounter = 0;

namespace {
const bool kSplashSlotListed = ListTextureSlots(kReleaseDeviceAndTitle, 5, &g_SplashTexture, 1);
}  // namespace

void LoadSplashTexture(PlatformWindow* window) {
    if (!CreateTextureFromFile(&g_SplashTexture, kPictureSplash))
        FatalError(window, "sample2.png をテクスチャとして読み込めませんでした");
}

void FadeInSplash() {
    if (g_SplashCounter <= kSplashLastStep) {
        ++g_SplashCounter;
    } else {
        g_FrameNo = kTitleScene;
    }
    // Past the last step the grey wraps to black: the splash ends on two black frames.
    int grey = g_SplashCounter & 0xFF;
    SetSpriteARGB(g_SplashQuad, grey, grey, grey, 0xFF);
}

void DrawSplash() { DrawSprite(nullptr, g_SplashTexture, g_SplashQuad); }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_SplashTexture, g_SplashQuad, g_SplashCounter);
