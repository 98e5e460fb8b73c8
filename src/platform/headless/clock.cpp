#include "platform/clock.h"

#include "platform/headless/state.h"

using headless::S;

std::uint32_t ClockNowMs() { return S().clock; }

void ClockSleepMs(std::uint32_t ms) {
    headless::Record("Sleep " + std::to_string(ms));
    S().clock += ms;
}

void ClockIdleUntil(std::uint32_t deadline) {
    auto& s = S();
    if (!s.posted.empty() || headless::ScheduledEventDue()) return;
    std::int32_t left = static_cast<std::int32_t>(deadline - s.clock);
    if (left <= 0) return;
    std::uint32_t at;
    if (headless::NextScheduledTime(&at)) {
        std::int32_t untilEvent = static_cast<std::int32_t>(at - s.clock);
        if (untilEvent < left) left = untilEvent;
    }
    s.clock += static_cast<std::uint32_t>(left);
}

TimeOfDay ClockTimeOfDay() {
    // A fixed time of day keeps runs identical; tests may still change the clock's hands here.
    return TimeOfDay{12, 34, 56};
}
