// The game's pictures, the tunes and the sounds, each made from its manifest entry alone.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "figures.h"
#include "manifest.h"

namespace datagen {

Canvas MakePicture(const Entry& e);
// Every face cell of the three face sheets with its place, its person and its mood written under it.
Canvas FaceMontage();

// Text with a dark rim, readable over any picture; and the same centred on cx.
void RimText(Canvas& c, float x, float y, const std::string& s, int px, Color fill, Color rim = pal::Ink);
void CentreText(Canvas& c, float cx, float y, const std::string& s, int px, Color fill, Color rim = pal::Ink);
// The backdrop of a background or loading picture (its file's name without the ending) painted at this size.
void PaintBackdrop(Canvas& c, std::string_view scene, int w, int h);
std::vector<std::uint8_t> MakeTune(const Entry& e);    // a standard MIDI file
std::vector<std::uint8_t> MakeEffect(const Entry& e);  // a WAV file
std::vector<std::uint8_t> MakeSong();                  // the ending song, Ogg Vorbis

}  // namespace datagen
