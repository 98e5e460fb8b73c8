// The replay's per-frame checksum of the watched state on map 4 in play: once with nothing
// changed since the frame before (most frames: the layers, flags and enemy slots stand still),
// once with one enemy record changed each frame.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "enemies/field_enemies.h"
#include "state.h"

namespace {

void BM_ChecksumUnchangedState(benchmark::State& state) {
    StartHeadlessGame();
    GameStateChecksum();
    for (auto _ : state) benchmark::DoNotOptimize(GameStateChecksum());
}
BENCHMARK(BM_ChecksumUnchangedState);

void BM_ChecksumOneRecordChanged(benchmark::State& state) {
    StartHeadlessGame();
    GameStateChecksum();
    for (auto _ : state) {
        g_Patrollers[3].stats.hp += 1;
        benchmark::DoNotOptimize(GameStateChecksum());
    }
    g_Patrollers[3].stats.hp = 0;
}
BENCHMARK(BM_ChecksumOneRecordChanged);

}  // namespace
