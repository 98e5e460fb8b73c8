// The game's pictures, the tunes and the sounds, each made from its manifest entry alone.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "manifest.h"

namespace datagen {

Canvas MakePicture(const Entry& e);
std::vector<std::uint8_t> MakeTune(const Entry& e);    // a standard MIDI file
std::vector<std::uint8_t> MakeEffect(const Entry& e);  // a WAV file
std::vector<std::uint8_t> MakeSong();                  // the ending song, Ogg Vorbis

}  // namespace datagen
