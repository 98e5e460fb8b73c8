/*
 * Answers keyboard and pad reads from state the tests set. KeyboardRead also drives the frame
 * count: it numbers the frame, aborts the process at the limit, runs the hook and only then copies
 * the keys, so keys the hook holds count in that same frame.
 */
#include "platform/input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless/state.h"

using headless::S;

bool InputSystemStart() {
    headless::Record("InputSystemStart");
    return !S().failInputStart;
}

bool KeyboardRead(std::uint8_t state[256]) {
    auto& s = S();
    int frame = s.framesStarted++;
    if (frame >= s.frameLimit) {
        std::fprintf(stderr, "headless: frame limit of %d reached; the run does not end\n", s.frameLimit);
        std::abort();
    }
    if (s.frameHook) s.frameHook(frame);
    // Checked after the hook, so a hook can still fail its own frame; the caller's buffer is then
    // left untouched.
    if (s.failedKeyboardFrames.count(frame)) return false;
    std::memcpy(state, s.keys, 256);
    return true;
}

bool JoypadOpen() {
    S().padOpen = S().pad == headless::Pad::kPresent;
    return S().padOpen;
}

PadReadResult JoypadRead(PadSample* out) {
    auto& s = S();
    ++s.padReads;
    PadReadResult result = s.nextPadResult;
    s.nextPadResult = kPadReadOk;
    *out = result == kPadReadOk ? s.padSample : PadSample{};
    return result;
}

void JoypadReacquire() { headless::Record("JoypadReacquire"); }

void JoypadClose() { S().padOpen = false; }
