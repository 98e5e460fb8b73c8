// A steady tick of sixty field enemies, twenty of each record type, all inside the view and at
// work on the heroine: its cost (the goal: under 1 % of the 16 ms frame) and a check that it
// allocates nothing. Then the busiest map's own tick: map 78's sixty with its comeback pass, all of
// them crowded into the view (under 2 % of the frame, nothing allocated).
#include <chrono>
#include <cstring>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "enemies/charger.h"
#include "enemies/field_enemies.h"
#include "enemies/gunner.h"
#include "enemies/patroller.h"
#include "enemies/sets/sets_62_to_112.h"
#include "enemies/slow_guard.h"
#include "enemies/swordsman.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "shell/app.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace {

constexpr float kScroll = -1600;
constexpr double kBudgetNs = 0.01 * 16e6;     // 1 % of the 16 ms frame
constexpr double kMapBudgetNs = 0.02 * 16e6;  // 2 %

// Every third foot soldier a gunner, every other patroller a charger.
EnemySetRow Mixed(int i) { return {i % 3 == 1 ? &kGunner : &kSwordsman, i % 2 ? &kCharger : &kPatroller, &kSlowGuard}; }

void StartSixtyEnemies() {
    static bool started = false;
    if (!started) {
        started = true;
        StartHeadlessGame();
    }
    std::memset(g_GroundMap, kGroundOpen, sizeof g_GroundMap);
    for (int c = 0; c < kLayerColumns; ++c) g_GroundMap[11][c] = kGroundWall;
    SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
    SetSpriteRect(g_HeroineHurtbox, 312, 320, 320, 352);
    RandSeed(1);
    g_Level = 40;
    for (int i = 0; i < kEnemyRecords; ++i) {
        const float worldX = 32.0f * i - kScroll;  // spread over the view
        const EnemySetRow row = Mixed(i);
        FootSoldier& f = g_FootSoldiers[i];
        (row.foot == &kGunner ? InitGunner : InitFootSoldier)(f, g_Window);
        f.worldX = worldX;
        f.worldY = 320;
        ReviveEnemy(&f.stats.hp, 1000000, &f.state);
        Patroller& p = g_Patrollers[i];
        (row.patroller == &kCharger ? InitCharger : InitPatrollerByLevel)(p, g_Window);
        p.worldX = worldX + 8;
        p.worldY = 320;
        ReviveEnemy(&p.stats.hp, 1000000, &p.state);
        SlowGuard& g = g_SlowGuards[i];
        InitSlowGuard(g, g_Window);
        g.worldX = worldX + 16;
        g.worldY = 320;
        ReviveEnemy(&g.stats.hp, 1000000, &g.state);
    }
}

void Tick() {
    g_ScrollX = kScroll;  // the knockbacks they deal move it
    g_Hp = 1000000;
    UpdateEnemySetWindowed(g_Window, 0, kEnemyRecords - 1, Mixed);
    DrawEnemySetWindowed(g_Window, 0, kEnemyRecords - 1, Mixed);
}

void BM_SixtyEnemiesTick(benchmark::State& state) {
    StartSixtyEnemies();
    for (auto _ : state) {
        GfxBeginScene();
        Tick();
        GfxEndScene();
        GfxPresent();
    }
    state.SetLabel("updates and draws; the headless device records every draw");
}
BENCHMARK(BM_SixtyEnemiesTick);

// The game's own work: without the recording device, font and sound, nothing may be allocated,
// and the tick must stay within its share of the frame.
void MeasureGameWork(benchmark::State& state, void (*tick)(), double budgetNs) {
    for (int i = 0; i < 10; ++i) tick();
    ReleaseTextFont();
    GfxReleaseDevice();
    UnloadSoundSegments();
    long allocations = 0;
    long ticks = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long before = AllocationCount();
        tick();
        allocations += AllocationCount() - before;
        ++ticks;
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const double perTick = ticks ? ns / double(ticks) : 0;
    state.counters["allocations_per_tick"] = ticks ? double(allocations) / double(ticks) : 0;
    state.counters["frame_share_percent"] = 100.0 * perTick / 16e6;
    if (allocations != 0)
        state.SkipWithError("a steady tick allocated");
    else if (perTick > budgetNs)
        state.SkipWithError("a tick took more than its share of the frame");
    GfxCreateDevice(g_Window, kGfxTierAccelerated);
    CreateTextFont();
    LoadSoundEffects(g_Window);
}

void BM_SixtyEnemiesGameWork(benchmark::State& state) {
    StartSixtyEnemies();
    MeasureGameWork(state, Tick, kBudgetNs);
}
BENCHMARK(BM_SixtyEnemiesGameWork);

// Map 78 as set up, its sixty then gathered into the view around the heroine, too tough to fall.
void StartMap78Crowd() {
    StartSixtyEnemies();
    SetupEnemies78(g_Window);
    for (int i = 0; i < kEnemyRecords; ++i) {
        const float worldX = 32.0f * i - kScroll;
        g_FootSoldiers[i].worldX = worldX;
        g_FootSoldiers[i].stats.hp = 1000000;
        g_Patrollers[i].worldX = worldX + 8;
        g_Patrollers[i].stats.hp = 1000000;
        g_SlowGuards[i].worldX = worldX + 16;
        g_SlowGuards[i].stats.hp = 1000000;
    }
}

void Map78Tick() {
    g_ScrollX = kScroll;
    g_Hp = 1000000;
    UpdateEnemies78(g_Window);
    DrawEnemies78(g_Window);
}

void BM_Map78CrowdGameWork(benchmark::State& state) {
    StartMap78Crowd();
    MeasureGameWork(state, Map78Tick, kMapBudgetNs);
}
BENCHMARK(BM_Map78CrowdGameWork);

}  // namespace
