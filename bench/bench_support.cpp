/*
 * Replaces the program's global operator new so that each call bumps one shared counter, and
 * brings the game up on the headless backend. A benchmark reads the counter before and after a
 * tick and takes the difference.
 */
#include "bench_support.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "shell/app.h"

namespace {
std::atomic<long> g_Allocations{0};
}  // namespace

long AllocationCount() { return g_Allocations.load(); }

// Both resets come first, and the window is made before the device and sound calls that take it.
// Two parent_path steps turn build/bench/prog into build.
void StartHeadlessGame() {
    headless::Reset();
    ResetGameState();
    FileSetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string());
    WindowSystemStart();
    g_Window = WindowCreate("Quorrin", 640, 480);
    GfxCreateDevice(g_Window, kGfxTierAccelerated);
    InitDirectMusic(g_Window);
    LoadSoundEffects(g_Window);
    CreateTextFont();
}

// The pair stays malloc and free underneath (the compiler cannot see that the two belong together
// once they are inlined).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed suffices: the count orders no other memory. A zero size becomes 1, since malloc(0)
    // may return null and would throw here.
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
