// The millisecond clock, sleeping and the time of day.
#pragma once
#include <cstdint>

// Milliseconds on a 32-bit clock that wraps; only differences matter.
std::uint32_t ClockNowMs();
// Blocks the game for ms milliseconds. The window stays responsive; no event reaches the game.
void ClockSleepMs(std::uint32_t ms);
// Returns when an event is pending or the clock reaches deadline, without spinning a core. Called
// when no event waits; one that comes in the deadline's last millisecond may wait for the deadline.
void ClockIdleUntil(std::uint32_t deadline);

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};
TimeOfDay ClockTimeOfDay();
