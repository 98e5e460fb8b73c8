#include "platform/clock.h"

#include <ctime>

#include <time.h>

#include "platform/sdl/sdl_state.h"

namespace {
double g_idleCpuSeconds = 0;
LoadTiming g_loads;
bool g_frameAfterWaitDue = false;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Long pauses are cut into slices so the desktop keeps seeing a live window.
constexpr std::uint32_t kSleepSliceMs = 50;
constexpr long kLastMillisecondNapNs = 200000;
}  // namespace

std::uint32_t ClockNowMs() { return SDL_GetTicks(); }

void ClockSleepMs(std::uint32_t ms) {
    std::uint32_t start = SDL_GetTicks();
    for (;;) {
        std::uint32_t spent = SDL_GetTicks() - start;
        if (spent >= ms) {
            g_loads.waitedMs += spent;
            g_frameAfterWaitDue = true;
            return;
        }
        std::uint32_t left = ms - spent;
        SDL_Delay(left < kSleepSliceMs ? left : kSleepSliceMs);
        SDL_PumpEvents();
    }
}

void ClockIdleUntil(std::uint32_t deadline) {
    if (WindowEventPending()) return;
    std::int32_t left = static_cast<std::int32_t>(deadline - SDL_GetTicks());
    if (left <= 0) return;
    double before = ThreadCpuSeconds();
    if (left > 1) {
        // Wait for events until the last millisecond, which is slept in short naps so the frame
        // starts close to its due time instead of a whole millisecond late.
        SDL_WaitEventTimeout(nullptr, left - 1);
    } else {
        timespec nap{0, kLastMillisecondNapNs};
        nanosleep(&nap, nullptr);
    }
    g_idleCpuSeconds += ThreadCpuSeconds() - before;
}

double SdlIdleCpuSeconds() { return g_idleCpuSeconds; }

LoadTiming SdlLoadTiming() { return g_loads; }

void SdlNoteBoxClosed() {
    g_loads = LoadTiming{};
    g_loads.boxClosedMs = SDL_GetTicks();
}

void SdlNoteFramePresented() {
    if (!g_frameAfterWaitDue) return;
    g_frameAfterWaitDue = false;
    g_loads.frameAfterWaitMs = SDL_GetTicks();
}

TimeOfDay ClockTimeOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec};
}
