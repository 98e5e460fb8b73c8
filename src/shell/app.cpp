/*
 * Brings up the window, the graphics device, sound and input in that order, then alternates
 * between window events and timed frames until a quit event arrives. Any required step that fails
 * leaves WinMain through FailStartUp. Closing is a chain of posted events through WndProc: Escape
 * posts a close, the close destroys the window, and the destroy posts the quit whose code ends the
 * loop.
 */
#include "shell/app.h"

#include "engine/fatal.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/dialog.h"
#include "platform/gfx.h"
#include "shell/scene.h"
#include "state/event_flags.h"

PresentParams g_PresentParams;
std::uint32_t g_LastFrameTime = 0;

namespace {

constexpr std::uint32_t kClearColour = 0xFFFFFFFF;
constexpr int kExitFailure = 1;

struct DeviceAttempt {
    GfxDeviceTier tier;
    const char* debugLine;
};
// Tried from top to bottom; the first tier that yields a device wins.
constexpr DeviceAttempt kDeviceAttempts[] = {
    {kGfxTierAccelerated, "高性能ハード\n"},
    {kGfxTierAny, "ハードウェアデバイス\n"},
    {kGfxTierSoftware, "ソフトウェアデバイス\n"},
};

// Set only once InitDirectMusic has succeeded, so FailStartUp leaves the sound alone when start-up
// stopped earlier.
bool g_SoundStarted = false;

void PostSimple(PlatformEventType type, int code = 0) {
    PlatformEvent e;
    e.type = type;
    e.code = code;
    WindowPostEvent(e);
}

// A start-up that stops half way releases what it had already made.
int FailStartUp() {
    ReleaseAllGraphics(1);
    if (g_SoundStarted) {
        UnloadSoundSegments();
        CloseDownMusic();
        g_SoundStarted = false;
    }
    ReleaseInput();
    // InitApp itself may have failed, so there may be no window to destroy.
    if (WindowExists(g_Window)) WindowDestroy(g_Window);
    WindowSystemStop();
    return kExitFailure;
}

int RunMessageLoop() {
    for (;;) {
        std::uint32_t now = ClockNowMs();
        PlatformEvent event;
        // Pending events go first: each one handled restarts the pass, so a frame runs only when
        // the queue is empty.
        if (WindowPollEvent(&event)) {
            if (event.type == kEventQuit) return event.code;
            WndProc(g_Window, event);
            continue;
        }
        // The unsigned difference survives the clock's wrap: from 0xFFFFFFF8 to 0x00000008 is
        // still 16, and the frame runs.
        if (static_cast<std::uint32_t>(now - g_LastFrameTime) >= kFrameMs) {
            startframe(g_Window);
            // The reading from before the frame is stored, so the frame's own running time counts
            // towards the next 16 ms.
            g_LastFrameTime = now;
        } else {
            ClockIdleUntil(g_LastFrameTime + kFrameMs);
        }
    }
}

void Shutdown() {
    ReleaseAllGraphics(1);
    UnloadSoundSegments();
    CloseDownMusic();
    ReleaseInput();
    StopMediaFile();
    WindowSystemStop();
}

}  // namespace

int InitApp() {
    if (!WindowSystemStart()) return 0;
    g_Window = WindowCreate("Quorrin", kFrameWidth, kFrameHeight);
    return g_Window ? 1 : 0;
}

void WndProc(PlatformWindow* window, const PlatformEvent& event) {
    switch (event.type) {
    case kEventDestroy: PostSimple(kEventQuit, 0); break;
    case kEventKeyDown:
        if (event.key == vk::kEscape) PostSimple(kEventClose);
        break;
    case kEventClose: WindowDestroy(window); break;
    default: break;
    }
}

// Returns 0 on success, the opposite of InitApp, where 0 means failure.
int InitDX8(PlatformWindow* window) {
    if (!GfxSystemAvailable()) {
        FatalError(window, "DirectXD3D8オブジェクト生成失敗");
        return kE_FAIL;
    }
    bool fullScreen = DialogAskYesNo("フルスクリーン？", "ウインドウ選択");
    if (!fullScreen) DialogTell("起動中は作業をしないで下さい。暴走します。", "注意！！");
    g_PresentParams = PresentParams{kFrameWidth, kFrameHeight, !fullScreen};
    WindowShowCursor(false);
    for (const DeviceAttempt& attempt : kDeviceAttempts) {
        if (GfxCreateDevice(window, attempt.tier)) {
            DebugOut(attempt.debugLine);
            if (fullScreen) WindowSetFullscreen(window, true);
            return 0;
        }
    }
    FatalError(window, "DirectXデバイス生成失敗");
    return kE_FAIL;
}

void startframe(PlatformWindow* window) {
    // A failed keyboard read skips the whole frame; the loop still stores the time, so the next
    // try waits its 16 ms.
    if (!KeyboardRead(g_KeyState)) return;
    GfxClear(kClearColour);
    if (g_JoypadPresent) PollJoypad();
    GfxBeginScene();
    RunSceneStep(window);
    if (KeyHeld(vk::kF2) && g_ClearData[0] == GameClearedMarker) DrawClockAndFps();
    GfxEndScene();
    if (!GfxPresent()) {
        GfxReset();
        DebugOut("フリップ　OK\n");
    }
}

int WinMain() {
    g_LastFrameTime = ClockNowMs();
    if (!InitApp()) return FailStartUp();
    DebugOut("InitApp OK!\n");
    if (InitDX8(g_Window) != 0) return FailStartUp();
    if (!InitDirectMusic(g_Window)) return FailStartUp();
    g_SoundStarted = true;
    DebugOut("InitDX8 OK!\n");
    if (!CreateDirectInput()) return FailStartUp();
    if (!InitJoypad(g_Window)) {
        DebugOut("Joypad Not Found\n");
        // A missing joypad does not stop start-up; the zero keeps startframe from polling one.
        g_JoypadPresent = 0;
    }
    LoadSoundEffects(g_Window);
    ClearEventFlags();
    int code = RunMessageLoop();
    Shutdown();
    return FatalErrorRaised() ? kExitFailure : code;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_PresentParams, g_LastFrameTime, g_SoundStarted);
