// The game as it ships, reporting at the end how evenly its frames ran and what it cost. With
// `--map4` it starts on map 4 as the replay tool's map start does, instead of at the splash;
// `--state N` (with `--flag N` for each story flag set) starts at any map's set-up or in-game
// screen, `--scene N` in a top-level scene (32 the ending); with `--by-renderer` its frames are
// drawn by the window's renderer whatever the display, and with `--whole-frames` every frame is
// drawn and shown whole, even one the window shows already. Started with BENCH_LAUNCHED_US (the
// microseconds of the clock of the day when it was launched), it also reports the time from its
// launch to its first window on the screen.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>
#include <sys/time.h>
#include <time.h>

#include "engine/text.h"
#include "field_start.h"
#include "platform/sdl/sdl_state.h"
#include "shell/app.h"

namespace {
double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Map 4 as a player first walks it: the prologue's first event seen, on the village road.
void StartOnMap4() {
    FieldStart start;
    start.enabled = true;
    start.state = 4;
    start.flags = {0, 1};
    start.setScroll = true;
    start.scrollX = -128;
    start.setTop = true;
    start.heroineTop = 320;
    ApplyFieldStart(start);
    CreateTextFont();  // the splash, which makes the font, is skipped
}

// The most the process held in memory at once, from the kernel's high-water mark.
double PeakResidentMiB() {
    double kib = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %lf", &kib) == 1) break;
        std::fclose(f);
    }
    return kib / 1024;
}

bool g_wholeFrames = false;
double g_firstPresentMs = -1;  // since the launch, at the first present

double LaunchedAgoMs() {
    const char* launched = std::getenv("BENCH_LAUNCHED_US");
    if (!launched) return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double nowUs = static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
    return (nowUs - std::strtod(launched, nullptr)) / 1e3;
}

}  // namespace

// Every present of the program passes here (the link wraps SDL_RenderPresent): the first is the
// first window the player sees.
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    if (g_firstPresentMs < 0) g_firstPresentMs = LaunchedAgoMs();
}

// The keyboard read that opens every frame passes here (the link wraps SDL_GetKeyboardState): with
// --whole-frames the window then counts as drawn over, so the frame is drawn and shown whole.
extern "C" const Uint8* __real_SDL_GetKeyboardState(int* keys);
extern "C" const Uint8* __wrap_SDL_GetKeyboardState(int* keys) {
    if (g_wholeFrames) SdlWindowRepainted();
    return __real_SDL_GetKeyboardState(keys);
}

int main(int argc, char** argv) {
    FieldStart start;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--map4") == 0) StartOnMap4();
        if (std::strcmp(argv[i], "--by-renderer") == 0) SdlChooseFrameDrawing(FrameDrawing::kByRenderer);
        if (std::strcmp(argv[i], "--whole-frames") == 0) g_wholeFrames = true;
        if (std::strcmp(argv[i], "--state") == 0 && valued) {
            start.enabled = true;
            start.state = std::atoi(argv[++i]);
        }
        if (std::strcmp(argv[i], "--scene") == 0 && valued) {
            start.enabled = true;
            start.scene = std::atoi(argv[++i]);
        }
        if (std::strcmp(argv[i], "--flag") == 0 && valued) start.flags.push_back(std::atoi(argv[++i]));
    }
    if (start.enabled) {
        ApplyFieldStart(start);
        CreateTextFont();
    }
    const Uint64 began = SDL_GetPerformanceCounter();
    int code = WinMain();
    double wall =
        static_cast<double>(SDL_GetPerformanceCounter() - began) / static_cast<double>(SDL_GetPerformanceFrequency());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    double cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    FrameTiming t = SdlFrameTiming();
    std::printf("frames %ld (presented %ld: the others showed what the window showed already)\n", t.frames,
                SdlFramesShown());
    std::printf("wall %.2f s\ncpu %.3f s (%.1f %% of one core)\n", wall, cpu, 100.0 * cpu / wall);
    std::printf("of it waiting between frames %.3f s (%.1f %% of one core)\n", SdlIdleCpuSeconds(),
                100.0 * SdlIdleCpuSeconds() / wall);
    std::printf("tick rate %.2f Hz (mean interval %.3f ms)\n", t.meanIntervalMs > 0 ? 1000.0 / t.meanIntervalMs : 0.0,
                t.meanIntervalMs);
    std::printf(
        "worst interval off 16 ms by %.2f ms; %ld intervals off by more than 1 ms (%ld holding a wait "
        "of the game's own left out)\n",
        t.worstDeviationMs, t.intervalsOffByMoreThan1Ms, t.intervalsWithWait);
    std::printf("peak resident memory %.1f MiB\n", PeakResidentMiB());
    // From the last box (the start-up question or its notice) to the first frame after the game's
    // last wait: on map 4, its set-up as the player waits for it.
    if (g_firstPresentMs >= 0) std::printf("launch to the first window %.1f ms\n", g_firstPresentMs);
    const LoadTiming loads = SdlLoadTiming();
    if (loads.frameAfterWaitMs > loads.boxClosedMs) {
        const std::uint32_t span = loads.frameAfterWaitMs - loads.boxClosedMs;
        std::printf("last box to the first frame after the last wait %u ms: waits %u ms, the rest %d ms\n", span,
                    loads.waitedMs, static_cast<int>(span) - static_cast<int>(loads.waitedMs));
    }
    return code;
}
