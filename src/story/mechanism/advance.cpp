/*
 * Decides each tick whether a dialogue step moves on. The timed forms let the key through once
 * g_AdvanceTimer has counted far enough; the press forms use the same variable as a latch, so how
 * it reads depends on which form ran last. All of them need g_AdvanceLock at 0 and end in
 * Advance().
 */
#include "story/mechanism/advance.h"

#include "engine/input.h"
#include "engine/sound.h"
#include "state/story_state.h"

namespace {

constexpr std::uint32_t kPadAdvance = 0x20;

void Advance(std::int32_t& step) {
    PlayEffect(kSoundSlotAdvance, g_SoundPath);
    step += 1;
}

bool Unlocked() { return g_AdvanceLock == 0; }

bool TimedAdvanceDue() {
    return AdvanceKeyDown() && g_AdvanceTimer > kTimedAdvanceTicks && g_EventActive == 1 && Unlocked();
}

// Both press-edge rules: the latch test differs, then the latch follows the key.
void AdvanceOnPress(std::int32_t& step, bool latchOpen, bool active) {
    bool down = AdvanceKeyDown();
    if (down && latchOpen && active && Unlocked()) Advance(step);
    // The latch follows the key even when nothing advanced, so a press made under the lock is
    // spent and must be released first.
    g_AdvanceTimer = down ? 0 : 1;
}

}  // namespace

bool AdvanceKeyDown() { return KeyHeld(vk::kX) || (g_PadButtons & kPadAdvance) != 0; }

void AdvanceTimed(std::int32_t& step) {
    if (TimedAdvanceDue()) {
        Advance(step);
        g_AdvanceTimer = 1;
    } else {
        g_AdvanceTimer += 1;
    }
}

void AdvancePrologue(std::int32_t& step) {
    if (TimedAdvanceDue()) {
        Advance(step);
        g_AdvanceTimer = 0;
    }
}

void AdvanceStrict(std::int32_t& step) { AdvanceOnPress(step, g_AdvanceTimer == 1, g_EventActive == 1); }

void AdvanceLoose(std::int32_t& step) { AdvanceOnPress(step, g_AdvanceTimer != 0, g_EventActive != 0); }
