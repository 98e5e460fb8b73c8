// The real program played by an input script (the replay tool's), with every frame its window shows
// read back and set against the same frame drawn whole. Usage: frame_check SCRIPT [ENDING_AHEAD_MS]
// (the ending's clock started that much before its first frame, to reach its later rows).
// Prints the frames compared; exits 1 naming the first frame and pixel that differ.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/text.h"
#include "field_start.h"
#include "menus/ending.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/sdl/check_hooks.h"
#include "platform/window.h"
#include "script.h"
#include "shell/app.h"

namespace {

ReplayScript g_script;
std::vector<ScriptKeyChange> g_keys;  // by frame
std::size_t g_nextKey = 0;
std::uint8_t g_held[256] = {};
std::uint32_t g_endingAheadMs = 0;
constexpr long kEndingStartedBy = 5;  // the frame by which a start in the ending has begun it
long g_compared = 0;
long g_differing = 0;
long g_frame = -1;  // the frame running
SdlShownFrameCompare g_first;
long g_firstFrame = 0;

void StartFrame(long frame, std::uint8_t keys[256]) {
    g_frame = frame;
    if (frame == g_script.frames) {
        PlatformEvent close;
        close.type = kEventClose;
        WindowPostEvent(close);
    }
    if (frame == 0 && g_script.start.enabled) {
        CreateTextFont();  // the splash, which makes the font, is skipped
        ApplyFieldStart(g_script.start);
    }
    if (frame == kEndingStartedBy) g_EndingScreen.startMs -= g_endingAheadMs;
    for (; g_nextKey < g_keys.size() && g_keys[g_nextKey].frame <= frame; ++g_nextKey)
        g_held[g_keys[g_nextKey].vk] = g_keys[g_nextKey].held ? kKeyHeld : 0;
    for (int k = 0; k < 256; ++k) keys[k] |= g_held[k];
}

void Shown(const SdlShownFrameCompare& compare) {
    ++g_compared;
    if (compare.same) return;
    if (g_differing++ > 0) return;
    g_first = compare;
    g_firstFrame = g_frame;
}

// The start-up question is answered No and its notice dismissed, as a player does by keyboard.
void AnswerStartUp() {
    for (SDL_Keycode key : {SDLK_n, SDLK_RETURN}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: frame_check SCRIPT [ENDING_AHEAD_MS]\n");
        return 2;
    }
    if (argc == 3) g_endingAheadMs = std::uint32_t(std::strtoul(argv[2], nullptr, 10));
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in || !ParseReplayScript(text.str(), &g_script, &error)) {
        std::fprintf(stderr, "frame_check: %s: %s\n", argv[1], in ? error.c_str() : "cannot be read");
        return 2;
    }
    if (!g_script.pad.empty() || !g_script.steps.empty() || !g_script.bossHp.empty() || !g_script.stops.empty() ||
        !g_script.shots.empty()) {
        std::fprintf(stderr, "frame_check: %s: only keys, starts and frames are played here\n", argv[1]);
        return 2;
    }
    g_keys = g_script.keys;
    std::stable_sort(g_keys.begin(), g_keys.end(),
                     [](const ScriptKeyChange& a, const ScriptKeyChange& b) { return a.frame < b.frame; });
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 3;
    AnswerStartUp();
    SdlSetFrameStartHook(StartFrame);
    SdlSetShownFrameHook(Shown);
    FileSetDataFallback(FileProgramFolder());
    const int code = WinMain();
    std::printf("frame_check: %s: %ld frames compared, %ld differing\n", argv[1], g_compared, g_differing);
    if (g_differing > 0)
        std::printf(
            "frame_check: first at frame %ld (shown %ld), pixel (%d, %d): the window shows %08X, the "
            "whole frame %08X\n",
            g_firstFrame, g_first.frame + 1, g_first.x, g_first.y, g_first.shown, g_first.whole);
    if (g_compared == 0) std::printf("frame_check: no frame was compared\n");
    return code != 0 ? code : (g_differing > 0 || g_compared == 0) ? 1 : 0;
}
