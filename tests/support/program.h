// Running the whole program on the headless backend.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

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

// The calls recorded since the first one that starts with `from` (all of them when absent).
std::vector<std::string> CallsFrom(const std::string& from);

// True when `calls` holds `wanted` in this order (other calls may stand between them).
bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& wanted);

}  // namespace testing_support
