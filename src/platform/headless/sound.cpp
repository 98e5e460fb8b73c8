/*
 * Keeps the books of a mixer without making sound: SoundLoad checks a file and gives out an id,
 * the play calls put that id on the one primary or on an effect voice, and stops or newer plays
 * take it off. A sound lives on while it has a holder or is playing, so dropping it does not cut
 * it off; Collect retires it when both have ended. All of this is in one SoundState, and
 * SoundStart must succeed before loads and paths can.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/common/sound_mix.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/state.h"
#include "platform/headless/text_control.h"

// Sounds are tracked, never heard: which sound is loaded, what plays on which voice and what
// stops it, recorded call by call. Effects never end by themselves here; an instance sounds
// until it is stopped or its voice is taken by a newer one.

namespace {

constexpr int kVoices = 62;  // as many effect voices as the real mixer has
constexpr int kMaxPaths = 8;

struct Sound {
    std::string file;
    SoundKind kind = kSoundEffect;
    int holders = 0;
    bool live = false;
};

struct Voice {
    SoundVoice mix;
    SoundPath path = 0;
    int slot = -1;
};

struct SoundState {
    bool started = false;
    bool device = true;
    bool failStart = false, failOutput = false, failLoader = false;
    int failPathNth = 0;
    int pathsMade = 0;
    std::vector<Sound> sounds;  // id = index + 1
    Voice voices[kVoices];
    std::uint32_t voiceCounter = 0;
    SoundId primary = 0;
    int primarySlot = -1;
    std::string media;
    bool keepCues = false;
    std::string cues;
};

SoundState& H() {
    static SoundState state;
    return state;
}

const char* KindName(SoundKind kind) { return kind == kSoundMusic ? "music" : "effect"; }

Sound* Find(SoundId id) {
    // Ids run from 1, so 0, an id past the end and a retired entry all give null, and plays, stops
    // and drops then do nothing. The pointer goes into the vector and may dangle once SoundLoad
    // adds an entry.
    if (id == 0 || id > H().sounds.size() || !H().sounds[id - 1].live) return nullptr;
    return &H().sounds[id - 1];
}

bool Playing(SoundId id) {
    if (H().primary == id) return true;
    for (const Voice& v : H().voices) {
        if (v.mix.busy && v.mix.sound == id) return true;
    }
    return false;
}

// A sound nobody holds and nothing plays is gone.
void Collect() {
    for (std::size_t i = 0; i < H().sounds.size(); ++i) {
        Sound& s = H().sounds[i];
        // The entry is blanked, not erased: ids are positions, and erasing would shift the later
        // ones. SoundLoad fills blanks again, so a retired id can come back for another sound.
        if (s.live && s.holders == 0 && !Playing(static_cast<SoundId>(i + 1))) s = Sound{};
    }
}

std::string Describe(const char* what, int slot, const Sound& s) {
    return std::string(what) + " slot=" + std::to_string(slot) + " " + s.file + " " + KindName(s.kind);
}

void Cue(const std::string& what) {
    // Cues hang on their own switch, apart from Recording(), so a long run can keep them with the
    // call record off.
    if (H().keepCues) H().cues += std::to_string(ClockNowMs()) + " " + what + "\n";
}

}  // namespace

namespace headless {

void FailSoundStep(const std::string& step, bool fail, int nth) {
    if (step == "SoundStart") H().failStart = fail;
    if (step == "SoundOpenOutput") H().failOutput = fail;
    if (step == "SoundLoaderStart") H().failLoader = fail;
    // Once the system is started, nth = 2 makes the second attempt return 0 while the first and
    // third still give 1 and 3. The default nth of 0 matches no attempt.
    if (step == "SoundCreatePath") H().failPathNth = fail ? nth : 0;
}

void SetAudioDevice(bool present) { H().device = present; }

std::vector<PlayingSound> PlayingSounds() {
    std::vector<PlayingSound> out;
    if (const Sound* s = Find(H().primary)) out.push_back({s->file, s->kind, true, 0, H().primarySlot});
    std::vector<const Voice*> busy;
    for (const Voice& v : H().voices) {
        if (v.mix.busy) busy.push_back(&v);
    }
    std::sort(busy.begin(), busy.end(), [](const Voice* a, const Voice* b) {
        // The signed difference keeps the order when the counter wraps: a start of 0xFFFFFFFF
        // against 1 gives -2, so it still comes first as the older.
        return static_cast<std::int32_t>(a->mix.started - b->mix.started) < 0;
    });
    for (const Voice* v : busy) {
        const Sound* s = Find(v->mix.sound);
        if (s) out.push_back({s->file, s->kind, false, v->path, v->slot});
    }
    return out;
}

std::string PlayingMedia() { return H().media; }

int LiveSounds() {
    int n = 0;
    for (const Sound& s : H().sounds) n += s.live;
    return n;
}

void KeepSoundCues(bool on) { H().keepCues = on; }
const std::string& SoundCues() { return H().cues; }

void ResetSoundAndText() {
    // Unlike SoundShutdown, this also forgets the device setting, the cue switch and the cues.
    H() = SoundState{};
    ResetText();
}

}  // namespace headless

bool SoundStart() {
    headless::Record("SoundStart");
    if (headless::S().failSoundStart || H().failStart) return false;
    H().started = true;
    return true;
}

bool SoundOpenOutput() {
    headless::Record("SoundOpenOutput");
    if (H().failOutput) return false;
    if (!H().device) DebugOut("No audio device: the game runs silent\n");
    return true;
}

SoundPath SoundCreatePath() {
    // Failed attempts count too, even those before SoundStart, so a path's number is its place
    // among all attempts. With kMaxPaths at 8, the ninth attempt gives 0.
    int nth = ++H().pathsMade;
    if (!H().started || nth == H().failPathNth || nth > kMaxPaths) {
        headless::Record("SoundCreatePath failed");
        return 0;
    }
    headless::Record("SoundCreatePath " + std::to_string(nth));
    return static_cast<SoundPath>(nth);
}

bool SoundLoaderStart() {
    headless::Record("SoundLoaderStart");
    return !H().failLoader;
}

void SoundShutdown() {
    headless::Record("SoundShutdown");
    // The device and the cues written down belong to the test, not to the sound system.
    SoundState fresh;
    fresh.device = H().device;
    fresh.keepCues = H().keepCues;
    fresh.cues = std::move(H().cues);
    H() = std::move(fresh);
}

SoundId SoundLoad(const char* gamePath, SoundKind kind, int slot) {
    if (!H().started) return 0;
    Collect();
    std::string file = gamePath;
    for (std::size_t i = 0; i < H().sounds.size(); ++i) {
        Sound& s = H().sounds[i];
        // A sound still playing after its last drop is found here too and gets a holder again. The
        // kind must match as well: one file loaded as music and as effect makes two entries, each
        // with its own holders.
        if (s.live && s.file == file && s.kind == kind) {
            ++s.holders;
            if (headless::Recording()) headless::Record(Describe("SoundLoad", slot, s) + " shared");
            return static_cast<SoundId>(i + 1);
        }
    }
    std::vector<std::uint8_t> bytes;
    std::string why;
    SoundContent content = kContentUnknown;
    const char* wrong = nullptr;
    if (!FileReadWhole(file, &bytes, &why)) {
        wrong = why.c_str();
    } else {
        // Null means the file passed. The bytes serve only this check; the entry keeps just the
        // name and kind.
        wrong = CheckSoundFile(bytes.data(), bytes.size(), kind, &content);
    }
    if (wrong) {
        FileReportLoadFailure(file, wrong);
        headless::Record(Describe("SoundLoad", slot, Sound{file, kind, 0, false}) + " failed");
        return 0;
    }
    // A retired entry is reused before the list grows: with ids 1 and 3 alive, the next new sound
    // gets id 2.
    std::size_t index = 0;
    while (index < H().sounds.size() && H().sounds[index].live) ++index;
    if (index == H().sounds.size()) H().sounds.emplace_back();
    H().sounds[index] = Sound{file, kind, 1, true};
    if (headless::Recording()) headless::Record(Describe("SoundLoad", slot, H().sounds[index]));
    return static_cast<SoundId>(index + 1);
}

void SoundDrop(SoundId id, int slot) {
    Sound* s = Find(id);
    if (!s) return;
    if (headless::Recording()) headless::Record(Describe("SoundDrop", slot, *s));
    if (s->holders > 0) --s->holders;
    Collect();
}

void SoundPlayPrimary(SoundId id, int slot) {
    const Sound* s = Find(id);
    if (!s) return;
    if (headless::Recording()) headless::Record(Describe("SoundPlay primary", slot, *s));
    Cue(std::string("primary ") + KindName(s->kind) + " " + s->file);
    H().primary = id;
    H().primarySlot = slot;
    // The tune just replaced may have had no holder left; this retires it then.
    Collect();
}

void SoundPlaySecondary(SoundId id, SoundPath path, int slot) {
    const Sound* s = Find(id);
    if (!s) return;
    if (headless::Recording())
        headless::Record(Describe("SoundPlay secondary", slot, *s) + " path=" + std::to_string(path));
    Cue(std::string("secondary ") + KindName(s->kind) + " " + s->file);
    SoundVoice mix[kVoices];
    for (int i = 0; i < kVoices; ++i) mix[i] = H().voices[i].mix;
    // The mix parts were copied in voice order, so the index picked fits H().voices. Overwriting
    // that voice ends what it played, and Collect then retires the displaced sound if nothing else
    // keeps it.
    int v = PickSoundVoice(mix, kVoices, id, kMaxInstancesPerSound);
    H().voices[v] = Voice{SoundVoice{id, ++H().voiceCounter, true}, path, slot};
    Collect();
}

void SoundStopAll() {
    headless::Record("SoundStopAll");
    Cue("stopall");
    H().primary = 0;
    for (Voice& v : H().voices) v = Voice{};
    Collect();
}

void SoundStop(SoundId id, int slot) {
    const Sound* s = Find(id);
    if (!s) return;
    if (headless::Recording()) headless::Record(Describe("SoundStop", slot, *s));
    // The cue must come before Collect, which may blank the entry s points to.
    Cue("stop " + s->file);
    if (H().primary == id) H().primary = 0;
    for (Voice& v : H().voices) {
        if (v.mix.sound == id) v = Voice{};
    }
    Collect();
}

void MediaPlay(const char* gamePath) {
    std::vector<std::uint8_t> head;
    std::string why;
    bool readable = FileReadPrefix(gamePath, 16, &head, &why);
    // Only the first 16 bytes are read and sniffed; a readable file of another content is refused
    // just like an unreadable one.
    bool playable = readable && SniffSound(head.data(), head.size()) == kContentSampled;
    if (!playable) FileReportLoadFailure(gamePath, readable ? "not a sampled sound" : why);
    headless::Record(std::string("MediaPlay ") + gamePath + (playable ? "" : " unplayable"));
    if (playable) Cue(std::string("media ") + gamePath);
    // A refused file leaves no media playing, even if another song was on.
    H().media = playable ? gamePath : "";
}

void MediaStop() {
    headless::Record("MediaStop");
    if (!H().media.empty()) Cue("mediastop");
    H().media.clear();
}
