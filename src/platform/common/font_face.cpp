#include "platform/common/font_face.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr unsigned kBaseDpi = 72;  // at 72 dpi a point is a pixel

const char* const kFacePaths[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
    "/usr/share/fonts/truetype/ipafont-mincho/ipamp.ttf",
    "/usr/share/fonts/ipa-pmincho/ipamp.ttf",
    "/usr/share/fonts/opentype/ipafont/ipamp.ttf",
};

// The mean advance of the lower-case letters and the blank, the measure of a face's average width.
double AverageWidth(TTF_Font* font) {
    int total = 0, count = 0;
    for (Uint32 c : U" abcdefghijklmnopqrstuvwxyz") {
        if (c == 0) break;
        int advance = 0;
        if (TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
            total += advance;
            ++count;
        }
    }
    return count ? static_cast<double>(total) / count : 0.0;
}

const char* FindFace() {
    for (const char* path : kFacePaths) {
        if (std::FILE* f = std::fopen(path, "rb")) {
            std::fclose(f);
            return path;
        }
    }
    return nullptr;
}

}  // namespace

TTF_Font* OpenGameFace(int cellHeight, int averageWidth) {
    const char* path = FindFace();
    if (!path) {
        std::fprintf(stderr,
                     "Quorrin: font not found: IPA P Mincho (ipamp.ttf of the package "
                     "fonts-ipafont-mincho), looked for %s and in the other usual folders\n",
                     kFacePaths[0]);
        return nullptr;
    }
    // Sized so that one cell (ascent plus descent) is cellHeight, then widened or narrowed so the
    // Latin letters average averageWidth, as the game's layout was made for.
    TTF_Font* probe = TTF_OpenFontDPI(path, cellHeight, kBaseDpi, kBaseDpi);
    if (!probe) {
        std::fprintf(stderr, "Quorrin: font %s cannot be opened: %s\n", path, TTF_GetError());
        return nullptr;
    }
    int height = TTF_FontHeight(probe);
    int points = height > 0 ? static_cast<int>(std::lround(double(cellHeight) * cellHeight / height)) : cellHeight;
    TTF_CloseFont(probe);
    probe = TTF_OpenFontDPI(path, points, kBaseDpi, kBaseDpi);
    double natural = probe ? AverageWidth(probe) : 0.0;
    if (probe) TTF_CloseFont(probe);
    unsigned hdpi = natural > 0 ? static_cast<unsigned>(std::lround(kBaseDpi * averageWidth / natural)) : kBaseDpi;
    TTF_Font* font = TTF_OpenFontDPI(path, points, hdpi, kBaseDpi);
    if (!font) std::fprintf(stderr, "Quorrin: font %s cannot be opened: %s\n", path, TTF_GetError());
    return font;
}
