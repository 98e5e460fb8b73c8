// Control of the headless sound and media services: what tests read and the failures they inject.
// Game code never includes this.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace headless {

// Fails one start-up step of the sound system: "SoundStart", "SoundOpenOutput",
// "SoundLoaderStart", or "SoundCreatePath" with `nth` counting the path creations from 1.
void FailSoundStep(const std::string& step, bool fail, int nth = 0);
// Without a device the sound system starts and everything plays silently.
void SetAudioDevice(bool present);

// What sounds now: the primary tune (at most one) and every effect instance, oldest first.
struct PlayingSound {
    std::string file;
    SoundKind kind = kSoundEffect;
    bool primary = false;
    SoundPath path = 0;
    int slot = -1;  // the slot it was played from
};
std::vector<PlayingSound> PlayingSounds();
// The ending song that plays; empty when none.
std::string PlayingMedia();
// Sounds still alive: held by a slot or playing.
int LiveSounds();

// While kept, every start and stop of a sound is written down with the clock's millisecond, one
// line each, for the real mixer to play again: "MS primary|secondary music|effect FILE",
// "MS stop FILE", "MS stopall", "MS media FILE", "MS mediastop".
void KeepSoundCues(bool on);
const std::string& SoundCues();

// Back to a fresh process's sound state, and the text's with it (part of Reset()).
void ResetSoundAndText();

}  // namespace headless
