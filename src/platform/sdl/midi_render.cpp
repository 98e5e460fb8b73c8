#include "platform/sdl/midi_render.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/debug.h"
#include "platform/files.h"

// FluidSynth is the library the mixer itself plays MIDI with; it is opened at run time, as the
// mixer does, so the game needs nothing more than the mixer's own packages. The tune is played by
// the game rather than the mixer's music stream, which would make a synthesiser and load the
// soundfont anew for every tune it holds; the music stream is left to the ending song.

namespace {

constexpr int kPlayerPlaying = 1;  // FLUID_PLAYER_PLAYING
constexpr int kBlockFrames = 1024;
constexpr int kMaxSeconds = 60;  // a runaway file is cut here
constexpr int kReleaseMs = 400;  // the last notes die away
constexpr int kFluidOk = 0;      // FLUID_OK
constexpr int kLoopForever = -1;
constexpr float kTuneGain = 1.2f;  // the mixer's own MIDI stream at full music volume
constexpr int kSilenceFrames = 4096;
constexpr int kSettleFrames = 256;  // a few of the synthesiser's 64-frame blocks
constexpr int kSynthBlockFrames = 64;  // the synthesiser's own block: the player moves on at each
constexpr int kMaxAheadSeconds = 600;  // a tune rendered ahead is cut here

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
    int (*setint)(void*, const char*, int);
    void (*setGain)(void*, float);
    int (*setLoop)(void*, int);
    int (*stop)(void*);
    int (*allSoundsOff)(void*, int);
    int (*currentTick)(void*);
    void (*setSampleRate)(void*, float);  // optional: the library marks it for removal
};

const char* const kSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

void* g_library = nullptr;
Fluid g_fluid{};
void* g_settings = nullptr;
void* g_synth = nullptr;

template <typename F>
bool Bind(F* slot, const char* name) {
    *slot = reinterpret_cast<F>(SDL_LoadFunction(g_library, name));
    return *slot != nullptr;
}

// FluidSynth reads a soundfont's samples with a team of OpenMP threads, one per core, which then
// spin waiting for more work: the game loads one small soundfont and wants its cores for the
// frame, so a thread that loads one reads it alone, whatever OMP_NUM_THREADS says.
void OneLoaderThread() {
    void* omp = SDL_LoadObject("libgomp.so.1");  // already in the process with FluidSynth
    if (!omp) return;
    if (auto setThreads = reinterpret_cast<void (*)(int)>(SDL_LoadFunction(omp, "omp_set_num_threads"))) setThreads(1);
    SDL_UnloadObject(omp);
}

// The library builds its shared tables as its first synthesiser is made, and a second one made
// meanwhile on another thread goes on without waiting for them (the data tool renders its tunes
// side by side; the game makes its tune's synthesiser while effects are rendered): they are made
// one at a time.
std::mutex g_synthMaking;

// A synthesiser at the rate with the soundfont loaded, on one thread; null when it cannot be had.
void* NewSynth(void** settings, const char* soundfont, int rate) {
    *settings = g_fluid.newSettings();
    if (!*settings) return nullptr;
    g_fluid.setnum(*settings, "synth.sample-rate", rate);
    g_fluid.setint(*settings, "synth.cpu-cores", 1);
    // Only the instruments a tune selects are read into memory (a millisecond or so from the file
    // as the tune starts), not the whole soundfont's samples: some 6 MiB less held all the run.
    g_fluid.setint(*settings, "synth.dynamic-sample-loading", 1);
    g_fluid.setstr(*settings, "player.timing-source", "sample");
    void* synth = nullptr;
    {
        std::lock_guard<std::mutex> making(g_synthMaking);
        synth = g_fluid.newSynth(*settings);
    }
    if (synth && g_fluid.sfload(synth, soundfont, 1) >= 0) return synth;
    if (synth) g_fluid.deleteSynth(synth);
    g_fluid.deleteSettings(*settings);
    *settings = nullptr;
    return nullptr;
}

// The tune's synthesiser as every tune is played on it, live or rendered ahead: at the gain of
// the mixer's own MIDI stream.
void* NewTuneSynth(void** settings, const char* soundfont, int rate) {
    void* synth = NewSynth(settings, soundfont, rate);
    if (synth) g_fluid.setGain(synth, kTuneGain);
    return synth;
}

// Leaves the synthesiser as a new one would start a tune. The reset alone lets the last tune's
// voices sound on under the next tune's first notes (up to full scale), and it leaves the reverb's
// tail in its delay lines; setting the rate anew empties them. The blocks rendered here carry all
// of it out and are let go.
void ClearTuneSynth(void* synth, int rate) {
    g_fluid.systemReset(synth);
    g_fluid.allSoundsOff(synth, -1);
    if (g_fluid.setSampleRate) g_fluid.setSampleRate(synth, static_cast<float>(rate));
    std::int16_t discard[kSettleFrames * 2];
    g_fluid.writeS16(synth, kSettleFrames, discard, 0, 2, discard, 1, 2);
}

// The tune started on a cleared synthesiser, looping for ever or played once; null when the file
// does not play.
void* StartTunePlayer(void* synth, int rate, const std::uint8_t* data, std::size_t size, bool loop) {
    ClearTuneSynth(synth, rate);
    void* player = g_fluid.newPlayer(synth);
    if (!player) return nullptr;
    if (g_fluid.addMem(player, data, size) != kFluidOk ||
        g_fluid.setLoop(player, loop ? kLoopForever : 1) != kFluidOk || g_fluid.play(player) != kFluidOk) {
        g_fluid.deletePlayer(player);
        return nullptr;
    }
    return player;
}

// The tune's synthesiser, made once, on a thread of its own while the game starts up; its player
// is touched by the audio thread only while the tune's voice plays (the mixer halts the voice
// under its lock before the player changes).
struct Tune {
    SDL_Thread* loader = nullptr;  // making the synthesiser: settings and synth are its until it ends
    std::string soundfont;
    void* settings = nullptr;
    void* synth = nullptr;
    void* player = nullptr;
    Mix_Chunk* silence = nullptr;  // what the voice plays: the render replaces it
    std::vector<std::uint8_t> silenceBytes;
    SDL_AudioStream* convert = nullptr;  // when the mixer's output is not 16-bit stereo
    std::vector<std::int16_t> block;
    int rate = 0;
};
Tune g_tune;
std::atomic<bool> g_tuneVoiceOn{false};

// The synthesiser's frames, one of its own blocks at a time as the tune is rendered ahead: asked
// for many blocks at once, it lets the player run ahead over them and a note may start a block
// later than in the rendering.
void WriteTuneFrames(void* synth, int frames, std::int16_t* out) {
    for (int done = 0; done < frames; done += kSynthBlockFrames) {
        const int n = std::min(kSynthBlockFrames, frames - done);
        g_fluid.writeS16(synth, n, out + 2 * done, 0, 2, out + 2 * done, 1, 2);
    }
}

// Runs on the audio thread for the tune's voice: the synthesiser's samples in place of the silence.
void RenderTune(int, void* stream, int bytes, void*) {
    Tune& t = g_tune;
    if (!t.convert) {
        WriteTuneFrames(t.synth, bytes / 4, static_cast<std::int16_t*>(stream));
        return;
    }
    auto* out = static_cast<std::uint8_t*>(stream);
    while (bytes > 0) {
        int got = SDL_AudioStreamGet(t.convert, out, bytes);
        if (got < 0) break;
        out += got;
        bytes -= got;
        if (bytes == 0) break;
        const int frames = static_cast<int>(t.block.size() / 2);
        WriteTuneFrames(t.synth, frames, t.block.data());
        if (SDL_AudioStreamPut(t.convert, t.block.data(), frames * 4) != 0) break;
    }
    if (bytes > 0) std::memset(out, 0, static_cast<std::size_t>(bytes));
}

void TuneVoiceDone(int, void*) { g_tuneVoiceOn = false; }

int LoadTuneSynth(void*) {
    Tune& t = g_tune;
    OneLoaderThread();
    t.synth = NewTuneSynth(&t.settings, t.soundfont.c_str(), t.rate);
    return 0;
}

void AwaitTuneSynth() {
    if (!g_tune.loader) return;
    SDL_WaitThread(g_tune.loader, nullptr);
    g_tune.loader = nullptr;
    if (!g_tune.synth) DebugOut("The MIDI synthesiser could not load its soundfont: tunes play nothing\n");
}

void ReleaseTune() {
    AwaitTuneSynth();
    Tune& t = g_tune;
    if (t.player) g_fluid.deletePlayer(t.player);
    if (t.synth) g_fluid.deleteSynth(t.synth);
    if (t.settings) g_fluid.deleteSettings(t.settings);
    if (t.silence) Mix_FreeChunk(t.silence);
    if (t.convert) SDL_FreeAudioStream(t.convert);
    t = Tune{};
    g_tuneVoiceOn = false;
}

// The library is opened by whichever thread asks first: the tune's own thread at start-up, or the
// data tool's workers rendering tunes side by side. The others wait until every entry is bound.
std::mutex g_libraryOpening;

bool OpenLibrary() {
    std::lock_guard<std::mutex> opening(g_libraryOpening);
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
              Bind(&f.play, "fluid_player_play") && Bind(&f.status, "fluid_player_get_status") &&
              Bind(&f.setint, "fluid_settings_setint") && Bind(&f.setGain, "fluid_synth_set_gain") &&
              Bind(&f.setLoop, "fluid_player_set_loop") && Bind(&f.stop, "fluid_player_stop") &&
              Bind(&f.allSoundsOff, "fluid_synth_all_sounds_off") &&
              Bind(&f.currentTick, "fluid_player_get_current_tick");
    Bind(&f.setSampleRate, "fluid_synth_set_sample_rate");
    if (!ok) {
        SDL_UnloadObject(g_library);
        g_library = nullptr;
        return false;
    }
    OneLoaderThread();
    return true;
}

// The effects' synthesiser, made for a render and let go after it: MIDI effects are few and
// rendered once, and the soundfont's samples are not kept twice for the rest of the run.
bool Synth(const char* soundfont, int rate) {
    if (!OpenLibrary()) return false;
    g_synth = NewSynth(&g_settings, soundfont, rate);
    return g_synth != nullptr;
}

void ReleaseSynth() {
    if (g_synth) g_fluid.deleteSynth(g_synth);
    if (g_settings) g_fluid.deleteSettings(g_settings);
    g_synth = nullptr;
    g_settings = nullptr;
}

void PutLE(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

constexpr std::size_t kWavHeader = 44;  // RIFF, fmt and the data chunk's head, as any reader expects

// A 16-bit stereo WAV's head and its samples into `wav`, sized already: the RIFF size counts all of
// `wav` but its first eight bytes, so chunks after the samples are counted too.
void PutWav(std::vector<std::uint8_t>& wav, const std::vector<std::int16_t>& samples, int rate) {
    const std::size_t dataBytes = samples.size() * sizeof(std::int16_t);
    std::memcpy(&wav[0], "RIFF", 4);
    PutLE(wav, 4, static_cast<std::uint32_t>(wav.size() - 8), 4);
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
    std::memcpy(&wav[kWavHeader], samples.data(), dataBytes);
}

// A 16-bit stereo WAV of the samples, which the mixer converts and owns.
Mix_Chunk* ChunkFromSamples(const std::vector<std::int16_t>& samples, int rate) {
    std::vector<std::uint8_t> wav(kWavHeader + samples.size() * sizeof(std::int16_t));
    PutWav(wav, samples, rate);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

}  // namespace

Mix_Chunk* RenderMidiToChunk(const std::uint8_t* data, std::size_t size, const char* soundfont, int rate) {
    AwaitTuneSynth();  // one synthesiser made at a time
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
    ReleaseSynth();
    return samples.empty() ? nullptr : ChunkFromSamples(samples, rate);
}

const char* FindSoundfont() {
    for (const char* path : kSoundfonts) {
        if (std::FILE* f = FileOpenRegular(path)) {
            std::fclose(f);
            return path;
        }
    }
    return nullptr;
}

const char* SoundfontLookedFor() { return kSoundfonts[0]; }

bool TuneSynthStart(const char* soundfont) {
    ReleaseTune();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!soundfont || !*soundfont || !Mix_QuerySpec(&rate, &format, &channels) || !OpenLibrary()) return false;
    Tune& t = g_tune;
    if (format != AUDIO_S16SYS || channels != 2) {
        t.convert = SDL_NewAudioStream(AUDIO_S16SYS, 2, rate, format, static_cast<Uint8>(channels), rate);
        t.block.resize(std::size_t(kBlockFrames) * 2);
    }
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    t.silenceBytes.assign(std::size_t(kSilenceFrames) * std::size_t(frameBytes), 0);
    t.silence = Mix_QuickLoad_RAW(t.silenceBytes.data(), static_cast<Uint32>(t.silenceBytes.size()));
    t.rate = rate;
    t.soundfont = soundfont;
    if (!t.silence || (format != AUDIO_S16SYS || channels != 2) != (t.convert != nullptr)) {
        ReleaseTune();
        return false;
    }
    // The soundfont loads while the game goes on starting: the first tune played waits for it.
    t.loader = SDL_CreateThread(LoadTuneSynth, "tune synthesiser", nullptr);
    if (!t.loader) LoadTuneSynth(nullptr);
    return t.loader || t.synth;
}

bool TuneSynthReady() { return g_tune.loader || g_tune.synth; }

bool TunePlay(int voice, const std::uint8_t* data, std::size_t size, bool loop) {
    Tune& t = g_tune;
    Mix_HaltChannel(voice);  // the render leaves the synthesiser with the voice's effect
    AwaitTuneSynth();
    if (!t.synth) return false;
    if (t.player) g_fluid.deletePlayer(t.player);
    if (t.convert) SDL_AudioStreamClear(t.convert);
    // A tune starts from a fresh synthesiser, as one of its own would.
    t.player = StartTunePlayer(t.synth, t.rate, data, size, loop);
    if (!t.player) return false;
    if (Mix_PlayChannel(voice, t.silence, kLoopForever) < 0) return false;
    g_tuneVoiceOn = Mix_RegisterEffect(voice, RenderTune, TuneVoiceDone, nullptr) != 0;
    if (!g_tuneVoiceOn) Mix_HaltChannel(voice);
    return g_tuneVoiceOn;
}

bool TunePlaying() { return g_tuneVoiceOn && g_tune.player && g_fluid.status(g_tune.player) == kPlayerPlaying; }

void MidiRenderShutdown() {
    ReleaseSynth();
    ReleaseTune();
}

bool TuneRenderAhead(const char* soundfont, int rate, const std::uint8_t* data, std::size_t size,
                     std::vector<std::int16_t>* samples, std::size_t* loopFrame) {
    samples->clear();
    if (!soundfont || !*soundfont || !OpenLibrary()) return false;
    void* settings = nullptr;
    void* synth = NewTuneSynth(&settings, soundfont, rate);
    void* player = synth ? StartTunePlayer(synth, rate, data, size, true) : nullptr;
    // The player moves on once a block: where its tick falls back it has begun the tune again.
    std::size_t passStarts[2] = {0, 0};
    int passes = 0;
    const std::size_t maxFrames = static_cast<std::size_t>(rate) * kMaxAheadSeconds;
    int lastTick = -1;
    std::int16_t block[kSynthBlockFrames * 2];
    for (std::size_t frame = 0; player && passes < 2 && frame < maxFrames; frame += kSynthBlockFrames) {
        g_fluid.writeS16(synth, kSynthBlockFrames, block, 0, 2, block, 1, 2);
        const int tick = g_fluid.currentTick(player);
        if (tick < lastTick) passStarts[passes++] = frame;
        lastTick = tick;
        if (passes < 2) samples->insert(samples->end(), block, block + kSynthBlockFrames * 2);
    }
    if (player) g_fluid.deletePlayer(player);
    if (synth) g_fluid.deleteSynth(synth);
    if (settings) g_fluid.deleteSettings(settings);
    *loopFrame = passStarts[0];
    if (passes == 2) return true;
    samples->clear();
    return false;
}

std::vector<std::uint8_t> LoopedWav(const std::vector<std::int16_t>& samples, int rate, std::size_t loopFrame) {
    constexpr std::size_t kSmplBytes = 36 + 24;  // the sampler chunk with one loop, after the samples
    const std::size_t dataBytes = samples.size() * sizeof(std::int16_t);
    const std::size_t frames = samples.size() / 2;
    std::vector<std::uint8_t> wav(kWavHeader + dataBytes + 8 + kSmplBytes, 0);
    PutWav(wav, samples, rate);
    const std::size_t smpl = kWavHeader + dataBytes;
    std::memcpy(&wav[smpl], "smpl", 4);
    PutLE(wav, smpl + 4, static_cast<std::uint32_t>(kSmplBytes), 4);
    PutLE(wav, smpl + 8 + 8, static_cast<std::uint32_t>(1000000000ull / static_cast<unsigned>(rate)), 4);  // ns a frame
    PutLE(wav, smpl + 8 + 12, 60, 4);  // unity note: middle C
    PutLE(wav, smpl + 8 + 28, 1, 4);   // one loop
    const std::size_t loop = smpl + 8 + 36;
    PutLE(wav, loop + 8, static_cast<std::uint32_t>(loopFrame), 4);   // its first frame
    PutLE(wav, loop + 12, static_cast<std::uint32_t>(frames - 1), 4);  // and its last; played for ever
    return wav;
}
