/*
 * Hands start, stop, unload and shutdown to the platform sound layer; a failed start goes through
 * FatalError before false is returned.
 */
#include "shell/sound.h"

#include "platform/sound.h"
#include "render/fatal.h"

bool InitDirectMusic(PlatformWindow* window) {
    if (SoundStart()) return true;
    FatalError(window, "DirectMusicPerformance8オブジェクトの作成に失敗");
    return false;
}

void LoadSoundEffects(PlatformWindow*) {}

void UnloadSoundSegments() {
    SoundStopAll();
    SoundUnloadAll();
}

void CloseDownMusic() { SoundShutdown(); }

void StopMediaFile() { MediaStop(); }
