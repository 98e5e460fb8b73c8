// The sound system: loaded sounds named by id, the one primary tune, overlapping effects and the
// ending song. A sound file is a standard MIDI file or a sampled sound (WAV, Ogg, ...), told by
// its content. The slot numbers passed along are the game's, kept for the record only.
#pragma once
#include <cstdint>

using SoundId = std::uint32_t;    // 0: no sound
using SoundPath = std::uint32_t;  // a path effects are played on (a tag: every path sounds alike); 0: none

enum SoundKind : std::uint8_t {
    kSoundEffect = 0,  // plays once per start
    kSoundMusic = 1,   // loops from its end to its start for ever
};

// Start-up, in this order. SoundStart brings up the audio system; SoundOpenOutput opens the
// output device (no device is no failure: everything then plays silently, said once on the
// debug channel); SoundCreatePath makes a path (0 on failure); SoundLoaderStart makes the
// loading of tunes ready (the General MIDI soundfont found and handed to the synthesiser).
bool SoundStart();
bool SoundOpenOutput();
SoundPath SoundCreatePath();
bool SoundLoaderStart();
// Lets go of everything and closes the sound system.
void SoundShutdown();

// Loads a game path as music or effect; 0 when the file is missing or cannot be decoded. Loads
// of one file as one kind share one sound while it lives.
SoundId SoundLoad(const char* gamePath, SoundKind kind, int slot);
// The holder lets go of its load; a sound that is playing plays on to its end (or its stop).
void SoundDrop(SoundId id, int slot);

// Primary: the one tune; it replaces the one playing (the same sound again restarts it).
void SoundPlayPrimary(SoundId id, int slot);
// Secondary: a new instance over everything else. Too many instances of one sound at once
// replace its oldest instance.
void SoundPlaySecondary(SoundId id, SoundPath path, int slot);
// Stops the tune and every effect, not the media.
void SoundStopAll();
// Stops every playing instance of the sound, primary or secondary.
void SoundStop(SoundId id, int slot);

// The ending song: plays once, apart from the tune and the effects; a file that is missing or
// cannot be played plays nothing and says nothing.
void MediaPlay(const char* gamePath);
// Stops the ending song; nothing when none plays.
void MediaStop();
