// The sound system: tunes, effects and the ending song. Grown by the sound layer.
#pragma once

// Starts the sound system; false when it cannot start.
bool SoundStart();
// Stops every tune and effect (not the media).
void SoundStopAll();
// Lets go of every loaded sound.
void SoundUnloadAll();
// Closes the sound system.
void SoundShutdown();
// Stops the ending song; nothing when none plays.
void MediaStop();
