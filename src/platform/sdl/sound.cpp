#include "platform/sound.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/common/sound_mix.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/sdl/midi_render.h"

// Tunes are MIDI through the game's synthesiser (FluidSynth with an explicit General MIDI
// soundfont) or sampled sounds, both on the primary voice, or a tune rendered ahead, streamed from
// its file through the mixer's music stream; effects are sampled sounds on the
// effect voices; the ending song streams through the mixer's music stream, apart from them all. A
// sound lives while a slot holds it or it still sounds: the mixer stops whatever it frees, and a
// tune dropped by its slot must play on.

namespace {

constexpr int kRate = kOutputRate;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 64;
constexpr int kPrimaryVoice = 1;  // voice 0 is reserved and left unused
constexpr int kFirstEffectVoice = 2;
constexpr int kEffectVoices = kVoices - kFirstEffectVoice;
constexpr int kMaxPaths = 8;
constexpr int kLoopForever = -1;


struct Sound {
    bool live = false;
    std::string file;  // the resolved path
    SoundKind kind = kSoundEffect;
    int holders = 0;
    std::vector<std::uint8_t> bytes;  // a MIDI file the synthesiser plays
    bool midi = false;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* rendered = nullptr;  // the tune rendered ahead, streamed in place of the synthesiser
};

bool g_audio = false;   // the audio system is up
bool g_output = false;  // a device is open; without one every call is silent
int g_paths = 0;
std::string g_soundfont;
std::vector<Sound> g_sounds;  // id = index + 1
SoundVoice g_voices[kVoices];
std::uint32_t g_voiceCounter = 0;
Mix_Music* g_media = nullptr;
SoundId g_streamedTune = 0;  // the tune on the music stream, while it is there
std::vector<std::uint8_t> g_mediaBytes;  // the ending song's file, streamed from while it plays

Sound* Find(SoundId id) {
    if (id == 0 || id > g_sounds.size() || !g_sounds[id - 1].live) return nullptr;
    return &g_sounds[id - 1];
}

bool Sounding(SoundId id) {
    if (id == g_streamedTune && Mix_PlayingMusic()) return true;
    for (int v = kPrimaryVoice; v < kVoices; ++v) {
        if (g_voices[v].sound != id || !Mix_Playing(v)) continue;
        if (v != kPrimaryVoice || !g_sounds[id - 1].midi || TunePlaying()) return true;
    }
    return false;
}

// The streamed tune leaves the music stream.
void HaltStreamedTune() {
    if (g_streamedTune) Mix_HaltMusic();
    g_streamedTune = 0;
}

void Free(Sound& s) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.rendered) {
        if (g_streamedTune && &s == &g_sounds[g_streamedTune - 1]) HaltStreamedTune();
        Mix_FreeMusic(s.rendered);
    }
    s = Sound{};
}

// Frees the sounds nobody holds once they have fallen silent.
void Collect() {
    for (std::size_t i = 0; i < g_sounds.size(); ++i) {
        Sound& s = g_sounds[i];
        SoundId id = static_cast<SoundId>(i + 1);
        if (s.live && s.holders == 0 && !Sounding(id)) Free(s);
    }
}

void HaltVoicesOf(SoundId id) {
    if (id == g_streamedTune) HaltStreamedTune();
    for (int v = kPrimaryVoice; v < kVoices; ++v) {
        if (g_voices[v].sound == id) Mix_HaltChannel(v);
    }
}

void StartVoice(int voice, const Sound& s, SoundId id) {
    if (Mix_PlayChannel(voice, s.chunk, s.kind == kSoundMusic ? kLoopForever : 0) < 0) return;
    g_voices[voice] = SoundVoice{id, ++g_voiceCounter, true};
}

void StartTune(const Sound& s, SoundId id) {
    HaltStreamedTune();
    if (s.rendered) {
        // The rendering's own loop (its sampler chunk) brings it round for ever.
        if (Mix_PlayMusic(s.rendered, 1) != 0) return;
        g_streamedTune = id;
        g_voices[kPrimaryVoice] = SoundVoice{id, ++g_voiceCounter, true};
        return;
    }
    if (TunePlay(kPrimaryVoice, s.bytes.data(), s.bytes.size(), s.kind == kSoundMusic))
        g_voices[kPrimaryVoice] = SoundVoice{id, ++g_voiceCounter, true};
}

// A rendering's chunks as the walk over them finds them.
struct RenderingLayout {
    std::uint32_t fileBytes = 0;
    bool format = false, data = false, sampler = false;
    std::uint8_t fmt[16] = {};
    std::uint32_t dataBytes = 0;
    std::uint32_t loops = 0;
    std::uint8_t loop[24] = {};  // the first loop of the sampler chunk
};

bool ReadAt(std::FILE* f, long at, void* out, std::size_t bytes) {
    return std::fseek(f, at, SEEK_SET) == 0 && std::fread(out, 1, bytes, f) == bytes;
}

// Walks the RIFF chunks; the fault found in their sizes, or null.
const char* WalkRendering(std::FILE* f, RenderingLayout* r) {
    constexpr std::uint32_t kRiffHead = 12, kChunkHead = 8, kSamplerHead = 36, kLoopBytes = 24;
    if (std::fseek(f, 0, SEEK_END) != 0) return "unreadable";
    const long size = std::ftell(f);
    std::uint8_t head[kRiffHead];
    if (size < 0 || size > 0x7FFFFFFFL || !ReadAt(f, 0, head, kRiffHead)) return "no WAV file";
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return "no WAV file";
    r->fileBytes = static_cast<std::uint32_t>(size);
    // The RIFF holds the file exactly: a cut file says it has more than it has.
    if (std::uint64_t{ReadLe32(head + 4)} + 8 != r->fileBytes) return "its RIFF size is not the file's size (cut?)";
    for (std::uint32_t at = kRiffHead; at < r->fileBytes;) {
        std::uint8_t chunk[kChunkHead];
        if (r->fileBytes - at < kChunkHead || !ReadAt(f, at, chunk, kChunkHead)) return "a chunk cut short";
        const std::uint32_t length = ReadLe32(chunk + 4), body = at + kChunkHead;
        if (length > r->fileBytes - body) return "a chunk runs past the file's end (cut?)";
        bool* seen = nullptr;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            seen = &r->format;
            if (length < sizeof r->fmt || !ReadAt(f, body, r->fmt, sizeof r->fmt)) return "a format chunk cut short";
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            seen = &r->data;
            r->dataBytes = length;
        } else if (std::memcmp(chunk, "smpl", 4) == 0) {
            seen = &r->sampler;
            std::uint8_t sampler[kSamplerHead];
            if (length < kSamplerHead || !ReadAt(f, body, sampler, kSamplerHead)) return "a sampler chunk cut short";
            r->loops = ReadLe32(sampler + 28);
            if (r->loops > (length - kSamplerHead) / kLoopBytes) return "more loops than its sampler chunk holds";
            if (r->loops > 0 && !ReadAt(f, body + kSamplerHead, r->loop, kLoopBytes)) return "unreadable";
        }
        if (seen && *seen) return "a chunk twice";
        if (seen) *seen = true;
        at = body + length + (length & 1);  // chunks lie on even offsets
    }
    return nullptr;
}

// What is wrong with a tune's rendering for streaming in the tune's place, or null. The mixer's
// WAV reader trusts what the file says: no channels or a loop table longer than its chunk bring the
// program down, and a cut, a loop outside the samples or another sample size play silence or noise.
// A rendering is the synthesiser's own output: 16-bit PCM at the mixer's rate, looping for ever
// over a stretch of its samples.
const char* RenderingFault(std::FILE* f) {
    RenderingLayout r;
    if (const char* fault = WalkRendering(f, &r)) return fault;
    if (!r.format || !r.data) return "no format or no sample data";
    const std::uint16_t tag = ReadLe16(r.fmt), channels = ReadLe16(r.fmt + 2), align = ReadLe16(r.fmt + 12);
    const std::uint32_t rate = ReadLe32(r.fmt + 4), byteRate = ReadLe32(r.fmt + 8);
    if (tag != 1 || ReadLe16(r.fmt + 14) != 16) return "not 16-bit PCM";
    if (channels != 1 && channels != 2) return "not 1 or 2 channels";
    if (rate != kRate) return "not at the mixer's rate";
    if (align != channels * 2 || byteRate != rate * align) return "a frame size that does not go with its format";
    if (r.dataBytes == 0 || r.dataBytes % align != 0) return "no whole frames of samples";
    if (!r.sampler || r.loops != 1) return "not one loop";
    const std::uint32_t frames = r.dataBytes / align, first = ReadLe32(r.loop + 8), last = ReadLe32(r.loop + 12);
    constexpr std::uint32_t kForward = 0, kForEver = 0, kLeastLoopFrames = kRate / 100;  // 10 ms, as a tune
    if (ReadLe32(r.loop + 4) != kForward || ReadLe32(r.loop + 20) != kForEver)
        return "a loop not played forward for ever";
    if (first > last || last >= frames || last - first + 1 < kLeastLoopFrames) return "a loop outside its samples";
    return nullptr;
}

// The rendering of a tune lying beside it in its folder (its name ending .wav in place of its own
// ending), checked and opened to be streamed; null when there is none or it is refused (said on
// standard error: the tune then plays live).
Mix_Music* OpenRendering(const std::string& gamePath, const std::string& tuneFile) {
    const std::size_t dot = gamePath.rfind('.');
    if (dot == std::string::npos || gamePath.find('/', dot) != std::string::npos) return nullptr;
    const std::string renderingPath = gamePath.substr(0, dot) + ".wav";
    const std::string file = FileResolve(renderingPath);
    const auto folder = [](const std::string& path) { return path.substr(0, path.rfind('/') + 1); };
    if (folder(file) != folder(tuneFile)) return nullptr;  // a tune of the game folder's own has none
    std::string why;
    std::FILE* f = FileOpenRegular(file, &why);
    if (!f) {
        if (why != kFileMissing) FileReportLoadFailure(renderingPath, why);
        return nullptr;
    }
    if (const char* fault = RenderingFault(f)) {
        std::fclose(f);
        FileReportLoadFailure(renderingPath, fault);
        return nullptr;
    }
    SDL_RWops* rw = std::fseek(f, 0, SEEK_SET) == 0 ? SDL_RWFromFP(f, SDL_TRUE) : nullptr;
    if (!rw) {
        std::fclose(f);
        FileReportLoadFailure(renderingPath, "unreadable");
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUSType_RW(rw, MUS_WAV, 1);
    if (!music) FileReportLoadFailure(renderingPath, std::string("cannot be decoded: ") + Mix_GetError());
    return music;
}

// A MIDI file the synthesiser plays from its bytes; false when there is no synthesiser.
bool KeepMidi(Sound& s) {
    if (!TuneSynthReady()) {
        Mix_SetError("no MIDI synthesiser");
        return false;
    }
    s.midi = true;
    s.bytes.shrink_to_fit();
    return true;
}

bool Decode(Sound& s, SoundContent content, const char* gamePath) {
    if (content == kContentMidi) {
        // The synthesiser reads bare standard files only: a RIFF wrapper is taken off.
        MidiCheck inner = CheckMidi(s.bytes.data(), s.bytes.size());
        if (inner.start > 0) {
            s.bytes.erase(s.bytes.begin() + static_cast<std::ptrdiff_t>(inner.start + inner.size), s.bytes.end());
            s.bytes.erase(s.bytes.begin(), s.bytes.begin() + static_cast<std::ptrdiff_t>(inner.start));
        }
    }
    if (content == kContentMidi && s.kind == kSoundMusic) {
        // A tune rendered ahead streams from its file: the synthesiser is spared playing it live.
        s.rendered = OpenRendering(gamePath, s.file);
        if (s.rendered) return true;
        return KeepMidi(s);
    }
    if (content == kContentMidi) {
        // An effect plays over the tune, so a MIDI effect is rendered to samples once; failing
        // that it plays once in the tune's place.
        s.chunk = RenderMidiToChunk(s.bytes.data(), s.bytes.size(), g_soundfont.c_str(), kRate);
        if (s.chunk) {
            s.bytes.clear();
            return true;
        }
        return KeepMidi(s);
    }
    s.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size())), 1);
    s.bytes.clear();
    s.bytes.shrink_to_fit();
    return s.chunk != nullptr;
}

}  // namespace

bool SoundStart() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DebugOut("No audio device: the game runs silent\n");
        return true;
    }
    g_audio = true;
    Mix_Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    return true;
}

bool SoundOpenOutput() {
    if (!g_audio) return true;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        DebugOut("No audio device: the game runs silent\n");
        return true;
    }
    g_output = true;
    Mix_AllocateChannels(kVoices);
    Mix_ReserveChannels(kFirstEffectVoice);
    return true;
}

SoundPath SoundCreatePath() {
    if (g_paths >= kMaxPaths) return 0;
    return static_cast<SoundPath>(++g_paths);
}

bool SoundLoaderStart() {
    if (const char* path = FindSoundfont()) {
        g_soundfont = path;
        if (g_output && !TuneSynthStart(path)) DebugOut("The MIDI synthesiser cannot be started: tunes will not load\n");
        return true;
    }
    if (!g_output) return true;  // nothing will sound anyway
    std::fprintf(stderr,
                 "Quorrin: no General MIDI soundfont found (looked for %s and others); install the "
                 "package timgm6mb-soundfont\n",
                 SoundfontLookedFor());
    return false;
}

void SoundShutdown() {
    if (g_output) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    for (Sound& s : g_sounds) Free(s);
    g_sounds.clear();
    MediaStop();
    MidiRenderShutdown();
    for (SoundVoice& v : g_voices) v = SoundVoice{};
    if (g_output) Mix_CloseAudio();
    if (g_audio) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_output = g_audio = false;
    g_paths = 0;
}

SoundId SoundLoad(const char* gamePath, SoundKind kind, int) {
    Collect();
    std::string file = FileResolve(gamePath);
    for (std::size_t i = 0; i < g_sounds.size(); ++i) {
        Sound& s = g_sounds[i];
        if (s.live && s.file == file && s.kind == kind) {
            ++s.holders;
            return static_cast<SoundId>(i + 1);
        }
    }
    Sound s;
    s.live = true;
    s.file = file;
    s.kind = kind;
    s.holders = 1;
    std::string why;
    if (!FileReadWhole(gamePath, &s.bytes, &why)) {
        FileReportLoadFailure(gamePath, why);
        return 0;
    }
    SoundContent content = kContentUnknown;
    if (const char* wrong = CheckSoundFile(s.bytes.data(), s.bytes.size(), kind, &content)) {
        FileReportLoadFailure(gamePath, wrong);
        return 0;
    }
    if (g_output && !Decode(s, content, gamePath)) {
        FileReportLoadFailure(gamePath, std::string("cannot be decoded: ") + Mix_GetError());
        Free(s);
        return 0;
    }
    if (!g_output || !s.midi) {
        s.bytes.clear();
        s.bytes.shrink_to_fit();
    }
    std::size_t index = 0;
    while (index < g_sounds.size() && g_sounds[index].live) ++index;
    if (index == g_sounds.size()) g_sounds.emplace_back();
    g_sounds[index] = std::move(s);
    return static_cast<SoundId>(index + 1);
}

void SoundDrop(SoundId id, int) {
    Sound* s = Find(id);
    if (!s) return;
    if (s->holders > 0) --s->holders;
    Collect();
}

void SoundPlayPrimary(SoundId id, int) {
    const Sound* s = Find(id);
    if (!s || !g_output) return;
    Mix_HaltChannel(kPrimaryVoice);
    HaltStreamedTune();
    if (s->midi || s->rendered) StartTune(*s, id);
    if (s->chunk) StartVoice(kPrimaryVoice, *s, id);
    Collect();
}

void SoundPlaySecondary(SoundId id, SoundPath, int) {
    const Sound* s = Find(id);
    if (!s || !g_output) return;
    if (s->midi || s->rendered) {
        // The synthesiser plays one tune: a tune played as an effect takes the tune's place.
        StartTune(*s, id);
    } else if (s->chunk) {
        SoundVoice* effects = g_voices + kFirstEffectVoice;
        for (int v = 0; v < kEffectVoices; ++v) effects[v].busy = Mix_Playing(kFirstEffectVoice + v) != 0;
        int v = PickSoundVoice(effects, kEffectVoices, id, kMaxInstancesPerSound);
        StartVoice(kFirstEffectVoice + v, *s, id);
    }
    Collect();
}

void SoundStopAll() {
    if (!g_output) return;
    for (int v = kPrimaryVoice; v < kVoices; ++v) Mix_HaltChannel(v);
    HaltStreamedTune();
    Collect();
}

void SoundStop(SoundId id, int) {
    if (!Find(id) || !g_output) return;
    HaltVoicesOf(id);
    Collect();
}

void MediaPlay(const char* gamePath) {
    MediaStop();
    if (!g_output) return;
    std::string why;
    if (!FileReadWhole(gamePath, &g_mediaBytes, &why)) {
        FileReportLoadFailure(gamePath, why);
        return;
    }
    if (SniffSound(g_mediaBytes.data(), g_mediaBytes.size()) != kContentSampled) {
        FileReportLoadFailure(gamePath, "not a sampled sound");
        return;
    }
    // Decoded as it plays: six minutes of song decoded whole would be some 60 MiB.
    HaltStreamedTune();  // the song takes the music stream
    g_media = Mix_LoadMUS_RW(SDL_RWFromConstMem(g_mediaBytes.data(), static_cast<int>(g_mediaBytes.size())), 1);
    if (g_media && Mix_PlayMusic(g_media, 1) != 0) MediaStop();
}

void MediaStop() {
    if (g_media) {
        Mix_HaltMusic();
        Mix_FreeMusic(g_media);
    }
    g_media = nullptr;
    g_mediaBytes.clear();
    g_mediaBytes.shrink_to_fit();
}
