// A check's own hold on the real program, built into test builds only: it plays the keys of each
// frame and is told how every frame the window shows compares with the same frame drawn whole.
#pragma once
#ifdef QUORRIN_CHECK_HOOKS
#include <cstdint>

// Called at the start of each frame with its number (0 for the first the loop runs) and the keys
// read from the keyboard, which it may change.
using SdlFrameStartHook = void (*)(long frame, std::uint8_t keys[256]);
void SdlSetFrameStartHook(SdlFrameStartHook hook);

// How one frame the window holds (the game drawing its own frame into a window that shows it
// pixel for pixel) compares with that frame drawn whole.
struct SdlShownFrameCompare {
    long frame = 0;  // frames presented before it
    bool same = true;
    int x = 0, y = 0;  // the first pixel that differs, row by row
    std::uint32_t shown = 0, whole = 0;
};
using SdlShownFrameHook = void (*)(const SdlShownFrameCompare& compare);
void SdlSetShownFrameHook(SdlShownFrameHook hook);
#endif
