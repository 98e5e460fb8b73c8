// The tune in sound slot 0, which every map, the boss test and the music room share.
#pragma once
#include <cstdint>

#include "engine/sound_slots.h"

// The music of a map: the tune numbered `tune` from `file` into slot 0 and playing, unless slot 0
// already holds that tune.
void ApplyMusicRule(std::int32_t tune, const char* file);
// Its two halves for the maps that vary it: slot 0 emptied and loaded with the file (a tune that
// plays on from it keeps playing), and slot 0 played as the tune numbered `tune`.
void LoadTune(const char* file);
void StartTune(std::int32_t tune);
