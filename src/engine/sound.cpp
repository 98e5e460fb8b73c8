/*
 * Keeps one loaded sound per numbered slot and guards every use of it. InitDirectMusic must
 * succeed first; LoadSoundSegment then fills slots, and the play calls look the id up by slot,
 * doing nothing for an empty slot or after a fatal error. UnloadSoundSegments empties the table,
 * which CloseDownMusic leaves as it is, so unloading comes before closing down.
 */
#include "engine/sound.h"

#include "engine/data_files.h"
#include "engine/fatal.h"
#include "engine/reset.h"
#include "engine/sound_slots.h"
#include "engine/window.h"

SoundId g_Segments[kSoundSlots] = {};
SoundPath g_DefaultAudioPath = 0;
SoundPath g_MusicPath = 0;
SoundPath g_SparePath = 0;
SoundPath g_SoundPath = 0;

namespace {

bool g_SoundUp = false;  // between a successful start-up and the close-down

bool MakePath(SoundPath* path) {
    *path = SoundCreatePath();
    return *path != 0;
}
bool MakeDefaultPath() { return MakePath(&g_DefaultAudioPath); }
bool MakeMusicPath() { return MakePath(&g_MusicPath); }
bool MakeSparePath() { return MakePath(&g_SparePath); }
bool MakeSoundPath() { return MakePath(&g_SoundPath); }

struct StartStep {
    bool (*run)();
    const char* failure;
    bool ends;  // a failure ends the start-up; the others show their box and go on
};
constexpr StartStep kStartSteps[] = {
    {SoundStart, "DirectMusicPerformance8オブジェクトの作成に失敗", true},
    {SoundOpenOutput, "DirectMusicPerformance8の初期化に失敗", true},
    {MakeDefaultPath, "デフォルト・オーディオパスの取得に失敗", true},
    {MakeMusicPath, "オーディオ・パス1の作成に失敗", false},
    {MakeSparePath, "オーディオ・パス2の作成に失敗", false},
    {MakeSoundPath, "オーディオ・パス3の作成に失敗", false},
    {SoundLoaderStart, "DirectMusicLoader8オブジェクトの作成に失敗", true},
};

struct StartLoad {
    int slot;
    const char* file;
    bool isMusic;
};
// One file may fill several slots: kEffectSlash is loaded into three, and each is stopped or
// replaced by its own slot number.
constexpr StartLoad kStartLoads[] = {
    {kSoundSlotSlash, kEffectSlash, false},           {kSoundSlotHit, kEffectHit, false},
    {kSoundSlotSwordsmanSwing, kEffectSlash, false},  {kSoundSlotAdvance, kEffectAdvance, false},
    {kSoundSlotHeavyBlade, kEffectHeavySlash, false}, {kSoundSlotSwing, kEffectSwing, false},
    {kSoundSlotBossBlade, kEffectSlash, false},       {kSoundSlotBlast, kEffectExplosion, false},
    {kSoundSlotTitleTune, kMusicTitle, true},
};

bool ValidSlot(int slot) { return slot >= 0 && slot < kSoundSlots; }

// The slot's sound when it may be played: a loaded slot while the game is not closing.
SoundId Playable(int slot) {
    if (!ValidSlot(slot) || FatalErrorRaised()) return 0;
    return g_Segments[slot];
}

// Zeroing the id after the drop makes a second call on the slot do nothing.
void EmptySlot(int slot) {
    if (!g_Segments[slot]) return;
    SoundDrop(g_Segments[slot], slot);
    g_Segments[slot] = 0;
}

}  // namespace

bool InitDirectMusic(PlatformWindow* window) {
    for (const StartStep& step : kStartSteps) {
        if (step.run()) continue;
        // Even a step that does not end the start-up sets the fatal flag here, so a later failing
        // step shows no second box, and loads and plays do nothing although the function may still
        // return true.
        FatalError(window, "%s", step.failure);
        if (step.ends) {
            // g_SoundUp is still false here, so CloseDownMusic would skip this shutdown.
            SoundShutdown();
            return false;
        }
    }
    g_SoundUp = true;
    return true;
}

void LoadSoundEffects(PlatformWindow*) {
    for (const StartLoad& load : kStartLoads) LoadSoundSegment(load.slot, load.file, load.isMusic);
}

// Both bounds are inclusive; equal bounds reload just that slot, if the start list has it.
void ReloadStartSounds(int first, int last) {
    for (const StartLoad& load : kStartLoads)
        if (load.slot >= first && load.slot <= last) LoadSoundSegment(load.slot, load.file, load.isMusic);
}

bool LoadSoundSegment(int slot, const char* path, bool isMusic) {
    if (!ValidSlot(slot) || FatalErrorRaised()) return false;
    // The new load comes before the old one is let go, so reloading the file a slot holds (some
    // story steps do it every tick) finds it still loaded.
    SoundId id = SoundLoad(path, isMusic ? kSoundMusic : kSoundEffect, slot);
    // Runs before the check of the id, so a failed load leaves the slot empty, not holding its old
    // sound.
    EmptySlot(slot);
    if (!id) {
        FatalError(g_Window, "MIDIファイルのロードに失敗");
        return false;
    }
    g_Segments[slot] = id;
    return true;
}

void PlayMusic(int slot) {
    if (SoundId id = Playable(slot)) SoundPlayPrimary(id, slot);
}

void PlayEffect(int slot, SoundPath path) {
    if (SoundId id = Playable(slot)) SoundPlaySecondary(id, path, slot);
}

void StopAllSound() {
    if (g_SoundUp) SoundStopAll();
}

// Unlike the play calls, this does not ask about a fatal error, so a sound can still be silenced
// while the game closes.
void StopSound(int slot) {
    if (ValidSlot(slot) && g_Segments[slot]) SoundStop(g_Segments[slot], slot);
}

void UnloadSoundSegments() {
    StopAllSound();
    for (int slot = 0; slot < kSoundSlots; ++slot) EmptySlot(slot);
}

void CloseDownMusic() {
    // Cleared even when sound is not up, since a start-up that failed midway may have left some
    // paths set.
    g_DefaultAudioPath = g_MusicPath = g_SparePath = g_SoundPath = 0;
    if (!g_SoundUp) return;
    g_SoundUp = false;
    SoundShutdown();
}

void PlayMediaFile(const char* path) {
    if (FatalErrorRaised()) return;
    MediaStop();
    MediaPlay(path);
}

void StopMediaFile() { MediaStop(); }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_Segments, g_DefaultAudioPath, g_MusicPath, g_SparePath, g_SoundPath, g_SoundUp);
