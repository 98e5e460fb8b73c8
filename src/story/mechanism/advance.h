// The advance key that moves a dialogue on: X or the pad's confirm button, tested at the end of
// every tick of an event or talk. An advance plays the advance sound and adds 1 to the step.
#pragma once
#include <cstdint>

#include "engine/sound_slots.h"

constexpr std::int32_t kTimedAdvanceTicks = 20;  // a timed advance needs the timer above this

bool AdvanceKeyDown();
// The first events and one talk: the key moves on once the timer is above 20, then the timer
// starts again from 1; a held key moves on every 21 ticks.
void AdvanceTimed(std::int32_t& step);
// The prologue's form of it: 0 on an advance and the timer otherwise left alone, for the prologue
// runner adds 1 after every tick.
void AdvancePrologue(std::int32_t& step);
// Events 13 to 41 and some talks: one press moves on once; the timer is the key's latch (1 up,
// 0 held) and must read exactly 1, so a count left by a timed event waits for one release.
void AdvanceStrict(std::int32_t& step);
// Events 42 to 69 and the other talks: the same, but any latch value but 0 lets the press through.
void AdvanceLoose(std::int32_t& step);
