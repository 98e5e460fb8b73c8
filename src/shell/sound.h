// Sound slots, tunes, effects and the ending song.
#pragma once

struct PlatformWindow;

// Starts the sound system; false ends the start-up.
bool InitDirectMusic(PlatformWindow* window);
// The effects of the fixed slots and the title tune.
void LoadSoundEffects(PlatformWindow* window);
void UnloadSoundSegments();
void CloseDownMusic();
void StopMediaFile();
