#include "platform/sdl/midi_render.h"

#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

// FluidSynth is the library the mixer itself plays MIDI with; it is opened at run time, as the
// mixer does, so the game needs nothing more than the mixer's own packages.

namespace {

constexpr int kPlayerPlaying = 1;  // FLUID_PLAYER_PLAYING
constexpr int kBlockFrames = 1024;
constexpr int kMaxSeconds = 60;  // a runaway file is cut here
constexpr int kReleaseMs = 400;  // the last notes die away
constexpr int kFluidOk = 0;      // FLUID_OK

struct Fluid {
    void* (*newSettings)();
    void (*deleteSettings)(void*);
    int (*setnum)(void*, const char*, double);
    int (*setstr)(void*, const char*, const char*);
    void* (*newSynth)(void*);
    void (*deleteSynth)(void*);
    int (*sfload)(void*, const char*, int);
    int (*systemReset)(void*);
    int (*writeS16)(void*, int, void*, int, int, void*, int, int);
    void* (*newPlayer)(void*);
    void (*deletePlayer)(void*);
    int (*addMem)(void*, const void*, std::size_t);
    int (*play)(void*);
    int (*status)(void*);
};

void* g_library = nullptr;
Fluid g_fluid{};
void* g_settings = nullptr;
void* g_synth = nullptr;
std::string g_font;

template <typename F>
bool Bind(F* slot, const char* name) {
    *slot = reinterpret_cast<F>(SDL_LoadFunction(g_library, name));
    return *slot != nullptr;
}

bool OpenLibrary() {
    if (g_library) return true;
    g_library = SDL_LoadObject("libfluidsynth.so.3");
    if (!g_library) return false;
    Fluid& f = g_fluid;
    bool ok = Bind(&f.newSettings, "new_fluid_settings") && Bind(&f.deleteSettings, "delete_fluid_settings") &&
              Bind(&f.setnum, "fluid_settings_setnum") && Bind(&f.setstr, "fluid_settings_setstr") &&
              Bind(&f.newSynth, "new_fluid_synth") && Bind(&f.deleteSynth, "delete_fluid_synth") &&
              Bind(&f.sfload, "fluid_synth_sfload") && Bind(&f.systemReset, "fluid_synth_system_reset") &&
              Bind(&f.writeS16, "fluid_synth_write_s16") && Bind(&f.newPlayer, "new_fluid_player") &&
              Bind(&f.deletePlayer, "delete_fluid_player") && Bind(&f.addMem, "fluid_player_add_mem") &&
              Bind(&f.play, "fluid_player_play") && Bind(&f.status, "fluid_player_get_status");
    if (!ok) {
        SDL_UnloadObject(g_library);
        g_library = nullptr;
    }
    return ok;
}

bool Synth(const char* soundfont, int rate) {
    if (g_synth && g_font == soundfont) return g_fluid.systemReset(g_synth) == kFluidOk;
    MidiRenderShutdown();
    if (!OpenLibrary()) return false;
    g_settings = g_fluid.newSettings();
    if (!g_settings) return false;
    g_fluid.setnum(g_settings, "synth.sample-rate", rate);
    g_fluid.setstr(g_settings, "player.timing-source", "sample");
    g_synth = g_fluid.newSynth(g_settings);
    if (!g_synth || g_fluid.sfload(g_synth, soundfont, 1) < 0) {
        MidiRenderShutdown();
        return false;
    }
    g_font = soundfont;
    return true;
}

void PutLE(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 16-bit stereo WAV of the samples, which the mixer converts and owns.
Mix_Chunk* ChunkFromSamples(const std::vector<std::int16_t>& samples, int rate) {
    constexpr std::size_t kHeader = 44;
    std::size_t dataBytes = samples.size() * sizeof(std::int16_t);
    std::vector<std::uint8_t> wav(kHeader + dataBytes);
    std::memcpy(&wav[0], "RIFF", 4);
    PutLE(wav, 4, static_cast<std::uint32_t>(36 + dataBytes), 4);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    PutLE(wav, 16, 16, 4);
    PutLE(wav, 20, 1, 2);  // PCM
    PutLE(wav, 22, 2, 2);  // stereo
    PutLE(wav, 24, static_cast<std::uint32_t>(rate), 4);
    PutLE(wav, 28, static_cast<std::uint32_t>(rate * 4), 4);
    PutLE(wav, 32, 4, 2);
    PutLE(wav, 34, 16, 2);
    std::memcpy(&wav[36], "data", 4);
    PutLE(wav, 40, static_cast<std::uint32_t>(dataBytes), 4);
    std::memcpy(&wav[kHeader], samples.data(), dataBytes);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

}  // namespace

Mix_Chunk* RenderMidiToChunk(const std::uint8_t* data, std::size_t size, const char* soundfont, int rate) {
    if (!soundfont || !*soundfont || !Synth(soundfont, rate)) return nullptr;
    void* player = g_fluid.newPlayer(g_synth);
    if (!player) return nullptr;
    std::vector<std::int16_t> samples;
    if (g_fluid.addMem(player, data, size) == kFluidOk && g_fluid.play(player) == kFluidOk) {
        const std::size_t maxFrames = static_cast<std::size_t>(rate) * kMaxSeconds;
        std::size_t frames = 0;
        std::size_t releaseFrames = static_cast<std::size_t>(rate) * kReleaseMs / 1000;
        std::int16_t block[kBlockFrames * 2];
        while (frames < maxFrames && (g_fluid.status(player) == kPlayerPlaying || releaseFrames > 0)) {
            if (g_fluid.status(player) != kPlayerPlaying) {
                releaseFrames = releaseFrames > kBlockFrames ? releaseFrames - kBlockFrames : 0;
            }
            g_fluid.writeS16(g_synth, kBlockFrames, block, 0, 2, block, 1, 2);
            samples.insert(samples.end(), block, block + kBlockFrames * 2);
            frames += kBlockFrames;
        }
    }
    g_fluid.deletePlayer(player);
    return samples.empty() ? nullptr : ChunkFromSamples(samples, rate);
}

void MidiRenderShutdown() {
    if (g_synth) g_fluid.deleteSynth(g_synth);
    if (g_settings) g_fluid.deleteSettings(g_settings);
    g_synth = nullptr;
    g_settings = nullptr;
    g_font.clear();
}
