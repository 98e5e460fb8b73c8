/*
 * Runs one frame of the scene that g_FrameNo names, and draws the clock and frame-rate overlay
 * that startframe asks for after it. A scene is entered by storing its enter value in g_FrameNo;
 * the next step then sets it up and runs it. The ending and the carry-over menus all work on the
 * one g_EndingScreen, so they share its state.
 */
#include "shell/scene.h"

#include <cstdio>

#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "menus/carry_over.h"
#include "menus/ending.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "scene/game_scene.h"
#include "shell/splash.h"
#include "shell/title.h"

char g_ClockText[100] = "";
char g_FpsText[100] = "";
std::int32_t g_FpsFrameCount = 0;
std::uint32_t g_FpsLastTime = 0;

namespace {
constexpr std::uint32_t kOverlayColour = 0xFF00C800;
constexpr std::uint32_t kFpsWindowMs = 1000;
}  // namespace

// Each scene's enter value runs its set-up, then falls into its run value in the same frame.
void RunSceneStep(PlatformWindow* window) {
    switch (g_FrameNo) {
    case kSplashScene:
        LoadSplashTexture(window);
        g_FrameNo = kSplashRunScene;
        CreateTextFont();
        [[fallthrough]];
    case kSplashRunScene:
        FadeInSplash();
        DrawSplash();
        break;
    case kTitleScene:
        startinit(window);
        DebugOut("startinit関数通過。\n");
        [[fallthrough]];
    case kTitleRunScene:
        InitSelectFirstItem();
        InitSelectSecondItem();
        InitSelectBackground();
        RunTitleMenu(window);
        DebugOut("startframe関数通過\n");
        break;
    case kGameScene:
        StopAllSound();
        InitFieldResources(window);
        g_BgmId = 0;
        // Stored before the run case, so that a scene change made while the scene runs is not
        // overwritten.
        g_FrameNo = kGameRunScene;
        [[fallthrough]];
    case kGameRunScene: RunGameScene(window); break;
    case kEndingScene:
        StartEnding(&g_EndingScreen, window);
        g_FrameNo = kEndingRunScene;
        [[fallthrough]];
    case kEndingRunScene:
        UpdateEnding(&g_EndingScreen, window);
        DrawEnding(&g_EndingScreen, window);
        break;
    case kCarryOverScene:
        ResetCarryOverOptions(&g_EndingScreen, window);
        g_FrameNo = kCarryOverRunScene;
        [[fallthrough]];
    case kCarryOverRunScene: RunCarryOverMenu(&g_EndingScreen, window); break;
    case kCarryOverSlotScene:
        LoadSaveSlotNames(&g_EndingScreen, window);
        g_FrameNo = kCarryOverSlotRunScene;
        [[fallthrough]];
    case kCarryOverSlotRunScene: RunCarryOverSlotSelect(&g_EndingScreen, window); break;
    // g_FrameNo stays as it is, so an unknown value repeats this message each frame and draws no
    // scene.
    default: DebugOut("g_FrameNoの値が例外です。\n"); break;
    }
}

// Frames are counted only when this is called, and the count is shown as it stands, not scaled to
// the time elapsed. With calls exactly 16 ms apart the window closes on the 63rd, at 1008 ms, and
// the text reads 0063 FPS.
void DrawClockAndFps() {
    std::uint32_t now = ClockNowMs();
    TimeOfDay t = ClockTimeOfDay();
    std::snprintf(g_ClockText, sizeof g_ClockText, "%02d時%02d分%02d秒", t.hour, t.minute, t.second);
    DrawString(g_ClockText, 150, 0, kOverlayColour);
    ++g_FpsFrameCount;
    if (now - g_FpsLastTime >= kFpsWindowMs) {
        std::snprintf(g_FpsText, sizeof g_FpsText, "%04d FPS\n", g_FpsFrameCount);
        g_FpsFrameCount = 0;
        g_FpsLastTime = now;
    }
    // Drawn on every call, so the last finished window's figure stays up while the next one is
    // counted.
    DrawString(g_FpsText, 0, 0, kOverlayColour);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_ClockText, g_FpsText, g_FpsFrameCount, g_FpsLastTime);
