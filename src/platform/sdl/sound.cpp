#include "platform/sound.h"

// Silent until the sound layer is built.
bool SoundStart() { return true; }
void SoundStopAll() {}
void SoundUnloadAll() {}
void SoundShutdown() {}
void MediaStop() {}
