// The synthesiser: standard MIDI files through FluidSynth, with the one soundfont loaded once for
// the whole run. The tune plays live on a mixer voice of its own; a MIDI effect is rendered once
// to samples, so that it can play over the tune like any other effect.
#pragma once
#include <cstddef>
#include <cstdint>

#include <SDL_mixer.h>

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
// Lets go of both synthesisers and the library.
void MidiRenderShutdown();
