/*
 * Brings the game's shell up on the headless platform for tests. Each start first resets platform
 * and game state, then opens window, graphics, music, sounds and font in turn. Callers that name
 * no folder share one, made on first use and removed at exit.
 */
#include "support/program.h"

#include <cstdlib>
#include <cstring>

#include "engine/input.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "shell/app.h"
#include "support/game_folder.h"

namespace testing_support {

namespace {
std::string g_folder;
void RemoveFolderAtExit() {
    if (!g_folder.empty()) RemoveGameFolder(g_folder);
}

void FreshPlatformIn(const std::string& folder, int frameLimit) {
    // The reset forgets the font a test before made; let it go first so nothing leaks.
    ReleaseTextFont();
    headless::Reset();
    headless::SetFrameLimit(frameLimit);
    FileSetRoot(folder);
    ResetGameState();
}

// The throwaway folder of stand-ins, made on first use.
const std::string& StandInFolder() {
    if (g_folder.empty()) {
        g_folder = MakeGameFolder();
        // Registered after g_folder is constructed, so at exit the handler runs before the string
        // is destroyed.
        std::atexit(RemoveFolderAtExit);
    }
    return g_folder;
}
}  // namespace

void FreshPlatform(int frameLimit) { FreshPlatformIn(StandInFolder(), frameLimit); }

bool StartShell() { return StartShellIn(StandInFolder(), kFrameLimit); }

bool StartShellIn(const std::string& folder, int frameLimit) {
    FreshPlatformIn(folder, frameLimit);
    if (!WindowSystemStart()) return false;
    g_Window = WindowCreate("Quorrin", 640, 480);
    // Both calls need the window just made. If the device fails, music is not tried; either
    // failure returns before sounds and font are loaded.
    if (!GfxCreateDevice(g_Window, kGfxTierAccelerated) || !InitDirectMusic(g_Window)) return false;
    LoadSoundEffects(g_Window);
    CreateTextFont();
    // The shell starts with no key or pad button held.
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    g_PadButtons = 0;
    return true;
}

void EscapeAt(std::uint32_t atMs) { headless::ScheduleKeyDown(atMs, vk::kEscape); }

}  // namespace testing_support
