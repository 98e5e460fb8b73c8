// What both sound backends share: telling a sound file's content and choosing the voice a new
// effect instance plays on.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/sound.h"

enum SoundContent : std::uint8_t {
    kContentUnknown = 0,
    kContentMidi,     // a standard MIDI file (bare or in a RIFF RMID wrapper)
    kContentSampled,  // WAV, AIFF, Ogg, FLAC or MP3
};

SoundContent SniffSound(const std::uint8_t* data, std::size_t size);

// What the structure check of a standard MIDI file found.
struct MidiCheck {
    bool ok = false;
    const char* why = "";             // what is wrong, for the load's error line
    std::uint64_t lengthTicks = 0;    // the longest track's length
    std::uint64_t leastMicros = 0;    // a pass plays at least this long (at the fastest tempo it sets)
    std::size_t start = 0, size = 0;  // where the standard file lies (inside its RIFF wrapper, if any)
};

// Reads a MIDI file (bare or in its RIFF wrapper) event by event without playing it: a header of
// length 6, every track inside the file, every event whole and an end-of-track event in each. A
// damaged tune handed to the synthesiser can keep the audio thread busy for good, so it is a load
// failure instead; so is SMPTE timing, which the synthesiser cannot play and retries without end.
MidiCheck CheckMidi(const std::uint8_t* data, std::size_t size);

// What is wrong with a sound file's bytes for a load of this kind; null when they may be handed to
// the decoder. A tune that plays for less than 10 ms is refused too: the synthesiser loops it inside
// one audio callback, so a pass that takes no time would repeat there without end.
const char* CheckSoundFile(const std::uint8_t* data, std::size_t size, SoundKind kind, SoundContent* content);

// One mixer voice as the picker sees it: the sound it plays, when it was started (a rising
// counter) and whether it still sounds.
struct SoundVoice {
    SoundId sound = 0;
    std::uint32_t started = 0;
    bool busy = false;
};

// At most this many instances of one effect sound at once: the game starts some effects on every
// tick (the fortress's explosions, a boss's stroke twice in one tick), and copies started together
// add up to a louder copy that clips the mix; two still let a sound overlap itself.
constexpr int kMaxInstancesPerSound = 2;

// The voice a new instance of `sound` takes: its own oldest instance once it has `cap` of them,
// else a free voice, else the oldest voice of all. -1 only when there are no voices.
int PickSoundVoice(const SoundVoice* voices, int count, SoundId sound, int cap);
