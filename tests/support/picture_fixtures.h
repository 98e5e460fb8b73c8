// Tiny picture files made in memory for tests of the picture reader.
#pragma once
#include <cstdint>
#include <vector>

namespace fixtures {

// PNG of the given libpng colour type and bit depth. `samples` holds the channels of each pixel row
// by row, one value per channel (0..255 or 0..65535 for 16-bit), in the file's channel order.
// For a palette PNG `samples` are indices and `palette` / `paletteAlpha` fill PLTE and tRNS.
struct PngFixture {
    int width = 1;
    int height = 1;
    int colourType = 6;  // PNG_COLOR_TYPE_RGB_ALPHA
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<std::uint32_t> samples;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint8_t> paletteAlpha;
};
std::vector<std::uint8_t> MakePng(const PngFixture& fixture);

// An 8-bit RGBA PNG from 0xAARRGGBB pixels.
std::vector<std::uint8_t> MakeArgbPng(int width, int height, const std::vector<std::uint32_t>& argb);

// JPEG at the best quality, colour from 0xRRGGBB pixels or grey from their low byte.
std::vector<std::uint8_t> MakeJpeg(int width, int height, const std::vector<std::uint32_t>& rgb, bool grey);

}  // namespace fixtures
