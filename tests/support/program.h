// Running the whole program on the headless backend.
#pragma once
#include <cstdint>
#include <string>

#include "platform/headless/headless.h"
#include "support/call_record.h"

namespace testing_support {

// A fresh headless platform and the game back at its start values (ResetGameState), with a frame
// limit, so a run that never ends fails instead of hanging, and a throwaway game folder holding the
// files the start screens load (removed at exit).
constexpr int kFrameLimit = 20000;
void FreshPlatform(int frameLimit = kFrameLimit);

// A fresh platform and the shell started as the program starts it, without the loop: the window,
// the device, the sound with its effects, the font; no key or pad button held. False when a step fails.
bool StartShell();
// The same over the game folder `folder` (one holding the game's own DATA, say) and with this frame limit.
bool StartShellIn(const std::string& folder, int frameLimit);

// Posts Escape once the clock reaches atMs.
void EscapeAt(std::uint32_t atMs);

}  // namespace testing_support
