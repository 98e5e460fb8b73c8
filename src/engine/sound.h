// Sound slots, tunes, effects and the ending song.
#pragma once

#include "platform/sound.h"

struct PlatformWindow;

constexpr int kSoundSlots = 32;  // slot 0 holds the current tune, slot 31 the title tune

// What each slot holds (0: empty).
extern SoundId g_Segments[kSoundSlots];
// The paths of the sound system: tunes and many effects play on the music path, the other
// effects on the sound path; nothing plays on the default and the spare path.
extern SoundPath g_DefaultAudioPath;
extern SoundPath g_MusicPath;
extern SoundPath g_SparePath;
extern SoundPath g_SoundPath;

// Starts the sound system; false ends the start-up (its error box has been shown).
bool InitDirectMusic(PlatformWindow* window);
// The effects of the fixed slots and the title tune.
void LoadSoundEffects(PlatformWindow* window);
// The start-up's sounds again in those of the slots first to last that the start-up fills.
void ReloadStartSounds(int first, int last);
// Loads a file into a slot, replacing what it held (a sound that plays from the old load plays
// on). A file that cannot be loaded ends the game through FatalError; the result is false then.
bool LoadSoundSegment(int slot, const char* path, bool isMusic);

// The slot's sound as the one tune (it replaces the one playing).
void PlayMusic(int slot);
// The slot's sound as a new instance over everything else, on the music or the sound path.
void PlayEffect(int slot, SoundPath path);
// Every tune and effect stops (the ending song plays on).
void StopAllSound();
// Every playing instance of the slot's sound stops.
void StopSound(int slot);

void UnloadSoundSegments();
void CloseDownMusic();

// The ending song, once, apart from tunes and effects; nothing is reported back.
void PlayMediaFile(const char* path);
void StopMediaFile();
