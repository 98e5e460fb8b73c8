// Control of the headless text service: what tests read of the lines drawn and the fonts open.
// Game code never includes this.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace headless {

// Every line a DrawString drew: its text and the top-left corner of the line.
struct TextLine {
    std::string text;
    int x = 0;
    int y = 0;
    std::uint32_t argb = 0;
};
const std::vector<TextLine>& TextLines();
void ClearTextLines();
// Fonts created and not yet released.
int LiveFonts();

// Back to a fresh process's text state (part of the sound and text reset).
void ResetText();

}  // namespace headless
