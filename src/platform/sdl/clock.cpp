#include "platform/clock.h"

#include <cerrno>
#include <cstdint>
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
constexpr std::int64_t kNsPerMs = 1000000;
constexpr std::int64_t kNsPerSecond = 1000000000;

// The game's clock counts from its first reading on the monotonic clock the waits below sleep on,
// so the moment a millisecond begins, and with it a frame's due time, is known to the nanosecond.
std::int64_t MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

std::int64_t StartNs() {
    static const std::int64_t start = MonotonicNs();
    return start;
}

std::int64_t SinceStartNs() { return MonotonicNs() - StartNs(); }

void SleepUntilSinceStart(std::int64_t sinceStartNs) {
    const std::int64_t at = StartNs() + sinceStartNs;
    const timespec due{static_cast<time_t>(at / kNsPerSecond), static_cast<long>(at % kNsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {}
}
}  // namespace

std::uint32_t ClockNowMs() { return static_cast<std::uint32_t>(SinceStartNs() / kNsPerMs); }

void ClockSleepMs(std::uint32_t ms) {
    std::uint32_t start = ClockNowMs();
    for (;;) {
        std::uint32_t spent = ClockNowMs() - start;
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

// The loop calls this just after finding no event. Events are waited for until the last
// millisecond before the deadline; what is left of it is slept in one go to the moment the
// deadline's millisecond begins, so the frame starts on time without waking again and again to
// ask the window system. An event in that last millisecond is read as the loop goes on, before
// the frame.
void ClockIdleUntil(std::uint32_t deadline) {
    const std::int64_t now = SinceStartNs();
    const std::int32_t left = static_cast<std::int32_t>(deadline - static_cast<std::uint32_t>(now / kNsPerMs));
    if (left <= 0) return;
    const double before = ThreadCpuSeconds();
    if (left <= 1 || SDL_WaitEventTimeout(nullptr, left - 1) == 0)
        SleepUntilSinceStart((now / kNsPerMs + left) * kNsPerMs);
    g_idleCpuSeconds += ThreadCpuSeconds() - before;
}

double SdlIdleCpuSeconds() { return g_idleCpuSeconds; }

LoadTiming SdlLoadTiming() { return g_loads; }

void SdlNoteBoxClosed() {
    g_loads = LoadTiming{};
    g_loads.boxClosedMs = ClockNowMs();
}

void SdlNoteFramePresented() {
    if (!g_frameAfterWaitDue) return;
    g_frameAfterWaitDue = false;
    g_loads.frameAfterWaitMs = ClockNowMs();
}

TimeOfDay ClockTimeOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec};
}
