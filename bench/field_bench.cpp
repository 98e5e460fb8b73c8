// One map tick of field play on the headless backend: its cost with both layers drawn, and a check
// that a steady tick allocates nothing.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "platform/common/soft_raster.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "scene/game_scene.h"
#include "shell/app.h"
#include "shell/scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace {

constexpr float kSteadyScroll = -1000;  // the middle of map 4, the heroine on its floor
constexpr int kSettleTicks = 120;       // two seconds of play before the measured ticks

void Tick() {
    g_ScrollX = kSteadyScroll;
    GfxBeginScene();
    RunGameScene(g_Window);
    GfxEndScene();
    GfxPresent();
}

// Each benchmark starts map 4 from program start and lets it settle, so none measures what an
// earlier one left behind (a device made anew had lost the textures the next one would draw).
void StartOnMap4() {
    StartHeadlessGame();
    g_EventFlags[0] = g_EventFlags[1] = 1;  // the story has begun: map 4 shows its layers
    g_ScrollX = kSteadyScroll;
    SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
    g_GameFrameNo = 4;
    g_FrameNo = kGameScene;
    RunSceneStep(g_Window);
    for (int i = 0; i < kSettleTicks; ++i) Tick();
}

void BM_Map4Tick(benchmark::State& state) {
    StartOnMap4();
    for (auto _ : state) Tick();
    state.SetLabel("both layers drawn; the headless device records every draw");
}
BENCHMARK(BM_Map4Tick);

// The headless device and font record what they are asked (and allocate for it); with them gone
// the game's own work in a tick is left, and it must allocate nothing.
void BM_Map4TickAllocations(benchmark::State& state) {
    StartOnMap4();
    for (int i = 0; i < 10; ++i) Tick();  // settle
    ReleaseTextFont();
    GfxReleaseDevice();
    UnloadSoundSegments();  // the roamers' lunges play effects, which the headless sound records
    long allocations = 0;
    long ticks = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        g_ScrollX = kSteadyScroll;
        RunGameScene(g_Window);
        allocations += AllocationCount() - before;
        ++ticks;
    }
    state.counters["allocations_per_tick"] = ticks ? double(allocations) / double(ticks) : 0;
    if (allocations != 0) state.SkipWithError("a steady map tick allocated");
    GfxCreateDevice(g_Window, kGfxTierAccelerated);
    CreateTextFont();
    LoadSoundEffects(g_Window);
}
BENCHMARK(BM_Map4TickAllocations);

// The heroine at work on map 4: walking both ways, jumping, attacking, dashing with the boost.
void HeroineAtWork(long tick) {
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    auto hold = [](std::uint8_t key) { g_KeyState[key] = kKeyHeld; };
    hold((tick / 60) % 2 ? vk::kLeft : vk::kRight);
    if (tick % 30 < 2) hold(vk::kC);
    if (tick % 45 < 2) hold(vk::kZ);
    if (tick % 50 < 3) {
        hold(vk::kA);
        hold(vk::kS);
    }
}

void BM_Map4HeroineAtWork(benchmark::State& state) {
    StartOnMap4();
    g_OrbSkillOn[9] = 1;  // the blink dash
    long tick = 0;
    for (auto _ : state) {
        HeroineAtWork(tick++);
        Tick();
    }
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    state.SetLabel("walking, jumping, attacking and dashing");
}
BENCHMARK(BM_Map4HeroineAtWork);

// A map-4 frame with the heroine at work drawn into the 640 by 480 picture by the game's own
// rasteriser, as the window shows it where the game draws its frames itself; with the rectangle
// shortcut off every piece goes through its triangles.
void BM_Map4OwnFrame(benchmark::State& state) {
    StartOnMap4();
    g_OrbSkillOn[9] = 1;
    headless::KeepRecords(false);
    headless::EnableSoftRender(true);
    softraster::UseRectangleShortcut(state.range(0) != 0);
    long tick = 0;
    for (auto _ : state) {
        HeroineAtWork(tick++);
        Tick();
    }
    softraster::UseRectangleShortcut(true);
    headless::EnableSoftRender(false);
    headless::KeepRecords(true);
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    state.SetLabel(state.range(0) ? "rectangles by the shortcut" : "every piece as triangles");
}
BENCHMARK(BM_Map4OwnFrame)->Arg(1)->Arg(0);

void BM_Map4HeroineAtWorkAllocations(benchmark::State& state) {
    StartOnMap4();
    g_OrbSkillOn[9] = 1;
    for (long i = 0; i < 10; ++i) {
        HeroineAtWork(i);
        Tick();
    }
    ReleaseTextFont();
    GfxReleaseDevice();
    UnloadSoundSegments();  // the headless sound records every effect played, and allocates for it
    long allocations = 0;
    long ticks = 0;
    for (auto _ : state) {
        HeroineAtWork(ticks);
        const long before = AllocationCount();
        g_ScrollX = kSteadyScroll;
        RunGameScene(g_Window);
        allocations += AllocationCount() - before;
        ++ticks;
    }
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    state.counters["allocations_per_tick"] = ticks ? double(allocations) / double(ticks) : 0;
    if (allocations != 0) state.SkipWithError("a map tick with the heroine at work allocated");
    GfxCreateDevice(g_Window, kGfxTierAccelerated);
    CreateTextFont();
    LoadSoundEffects(g_Window);
}
BENCHMARK(BM_Map4HeroineAtWorkAllocations);

}  // namespace
