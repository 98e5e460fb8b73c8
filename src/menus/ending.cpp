#include "menus/ending.h"

#include "engine/input.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "state/scene_state.h"

// The ending's pictures, captions and the carry-over choices come with the menus; for now the
// ending plays its song over black for its full length, writes the game-cleared marker, and the
// carry-over screens lead back to the start screens on confirm.

EndingScreen g_EndingScreen;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr const char* kEndingSong = "DATA/A13.html";

bool ConfirmHeld() { return KeyHeld(vk::kX) || (g_PadButtons & kPadConfirm) != 0; }

// True once per press of the confirm key or button.
bool ConfirmPressed(EndingScreen* screen) {
    bool held = ConfirmHeld();
    bool pressed = held && !screen->confirmLatch;
    screen->confirmLatch = held;
    return pressed;
}

void WriteClearedMarker() {
    std::uint8_t bytes[4];
    PutLe32(bytes, GameClearedMarker);
    FileWriteWhole(kClearedMarkerFile, bytes, sizeof bytes);
}

}  // namespace

void StartEnding(EndingScreen* screen, PlatformWindow*) {
    PlayMediaFile(kEndingSong);
    WriteClearedMarker();
    screen->startMs = ClockNowMs();
    screen->confirmLatch = true;
}

void UpdateEnding(EndingScreen* screen, PlatformWindow*) {
    GfxClear(kBlack);
    if (ClockNowMs() - screen->startMs >= kEndingLengthMs) {
        StopMediaFile();
        g_FrameNo = kCarryOverScene;
    }
}

void DrawEnding(EndingScreen*, PlatformWindow*) {}

void ResetCarryOverOptions(EndingScreen* screen, PlatformWindow*) {
    screen->carryLevel = false;
    screen->carryItems = false;
    screen->carryMoney = false;
    screen->confirmLatch = true;
}

void RunCarryOverMenu(EndingScreen* screen, PlatformWindow*) {
    GfxClear(kBlack);
    if (ConfirmPressed(screen)) g_FrameNo = kSplashScene;
}

void LoadSaveSlotNames(EndingScreen* screen, PlatformWindow*) { screen->confirmLatch = true; }

void RunCarryOverSlotSelect(EndingScreen* screen, PlatformWindow*) {
    GfxClear(kBlack);
    if (ConfirmPressed(screen)) g_FrameNo = kSplashScene;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(
    g_EndingScreen);
