#include "state/tune.h"

#include "engine/sound.h"
#include "state/scene_state.h"

namespace {

void ReleaseTuneSlot() {
    if (g_Segments[kTuneSlot] != 0) {
        SoundDrop(g_Segments[kTuneSlot], kTuneSlot);
        g_Segments[kTuneSlot] = 0;
    }
}

}  // namespace

void LoadTune(const char* file) {
    ReleaseTuneSlot();
    LoadSoundSegment(kTuneSlot, file, true);
}

void StartTune(std::int32_t tune) {
    PlayMusic(kTuneSlot);
    g_BgmId = tune;
}

void ApplyMusicRule(std::int32_t tune, const char* file) {
    if (g_BgmId == tune) return;
    LoadTune(file);
    StartTune(tune);
}
