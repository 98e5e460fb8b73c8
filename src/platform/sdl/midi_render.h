// The synthesiser: standard MIDI files through FluidSynth, with the one soundfont loaded once for
// the whole run. The tune plays live on a mixer voice of its own; a MIDI effect is rendered once
// to samples, so that it can play over the tune like any other effect.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL_mixer.h>

constexpr int kOutputRate = 44100;  // the mixer's output, at which tunes are rendered ahead

// The General MIDI soundfont every tune and MIDI effect is played with: the first found of those
// the game knows, or null.
const char* FindSoundfont();
const char* SoundfontLookedFor();  // the first of them, to name when none is found

// Starts making the tune synthesiser at the mixer's output format (the soundfont loads on a thread
// of its own, which the first tune played waits for): false when FluidSynth cannot be had (no
// tune can then be loaded). A soundfont that then fails to load leaves every tune silent.
bool TuneSynthStart(const char* soundfont);
bool TuneSynthReady();
// Halts the voice and starts the file on it from its beginning, looping for ever or played once.
// The voice keeps sounding silence after a tune played once has ended: TunePlaying says when the
// tune itself still plays.
bool TunePlay(int voice, const std::uint8_t* data, std::size_t size, bool loop);
bool TunePlaying();

// The rendered sound, or null when FluidSynth or the soundfont cannot be had or the file does not play.
Mix_Chunk* RenderMidiToChunk(const std::uint8_t* data, std::size_t size, const char* soundfont, int rate);
// The tune rendered ahead on a synthesiser set up as the one it plays on live, 16-bit stereo at
// the rate: its first pass and its second, which begins at frame loopFrame. Played from the start
// and then from loopFrame to the end again and again, it sounds as the tune looping live does.
// False when FluidSynth, the soundfont or the file cannot be had, or the tune never comes round.
bool TuneRenderAhead(const char* soundfont, int rate, const std::uint8_t* data, std::size_t size,
                     std::vector<std::int16_t>* samples, std::size_t* loopFrame);
// A WAV file of the samples (16-bit stereo) whose sampler chunk loops from loopFrame to the end.
std::vector<std::uint8_t> LoopedWav(const std::vector<std::int16_t>& samples, int rate, std::size_t loopFrame);

// Lets go of both synthesisers and the library.
void MidiRenderShutdown();
