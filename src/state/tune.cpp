/*
 * Keeps the tune in the slot and its number in step: the number decides whether to reload, and
 * StartTune records it after starting playback.
 */
#include "state/tune.h"

#include "engine/sound.h"
#include "state/scene_state.h"

namespace {

void ReleaseTuneSlot() {
    if (g_Segments[kSoundSlotTune] != 0) {
        SoundDrop(g_Segments[kSoundSlotTune], kSoundSlotTune);
        g_Segments[kSoundSlotTune] = 0;
    }
}

}  // namespace

// g_BgmId keeps the previous number until StartTune runs.
void LoadTune(const char* file) {
    ReleaseTuneSlot();
    LoadSoundSegment(kSoundSlotTune, file, true);
}

void StartTune(std::int32_t tune) {
    PlayMusic(kSoundSlotTune);
    g_BgmId = tune;
}

void ApplyMusicRule(std::int32_t tune, const char* file) {
    if (g_BgmId == tune) return;
    LoadTune(file);
    StartTune(tune);
}
