#include "platform/sound.h"

#include "platform/headless/state.h"

using headless::Record;

bool SoundStart() {
    Record("SoundStart");
    return !headless::S().failSoundStart;
}
void SoundStopAll() { Record("SoundStopAll"); }
void SoundUnloadAll() { Record("SoundUnloadAll"); }
void SoundShutdown() { Record("SoundShutdown"); }
void MediaStop() { Record("MediaStop"); }
