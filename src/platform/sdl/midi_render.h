// MIDI effects: a standard MIDI file rendered once to samples with FluidSynth, so that it can
// play over the tune like any other effect.
#pragma once
#include <cstddef>
#include <cstdint>

#include <SDL_mixer.h>

// The rendered sound, or null when FluidSynth or the soundfont cannot be had or the file does not play.
Mix_Chunk* RenderMidiToChunk(const std::uint8_t* data, std::size_t size, const char* soundfont, int rate);
// Lets go of the synthesiser kept between renders.
void MidiRenderShutdown();
