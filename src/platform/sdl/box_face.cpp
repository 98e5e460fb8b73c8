/*
 * Opens a face for the boxes at a wanted cell height: the game's own first, else the first in
 * fontconfig's order for Japanese that SDL_ttf can open. A line on stderr tells of the substitute
 * or of having no face, and in the latter case the caller gets null.
 */
#include "platform/sdl/box_face.h"

#include <cstdio>

#include <fontconfig/fontconfig.h>

#include "platform/common/font_face.h"

namespace {

constexpr int kBaseDpi = 72;

// The first face fontconfig offers for Japanese text that opens, sized to the cell height.
TTF_Font* OpenSystemFace(int cellHeight, const char** chosen) {
    // Static, because the caller prints the name after the font set that owns the original string
    // is destroyed; the next call may overwrite it.
    static char path[4096];
    if (!FcInit()) return nullptr;
    TTF_Font* font = nullptr;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans:lang=ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* faces = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    for (int i = 0; faces && i < faces->nfont && !font; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(faces->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        TTF_Font* probe = TTF_OpenFontDPI(reinterpret_cast<const char*>(file), cellHeight, kBaseDpi, kBaseDpi);
        if (!probe) continue;  // the cache may name a file that is gone
        int height = TTF_FontHeight(probe);
        TTF_CloseFont(probe);
        // A face's full height can differ from its point size, so the size is scaled by the probe:
        // cell 16 with a probe height of 24 gives 256 / 24 = 10. A result of 0 falls back to the
        // cell height.
        int points = height > 0 ? cellHeight * cellHeight / height : cellHeight;
        font =
            TTF_OpenFontDPI(reinterpret_cast<const char*>(file), points > 0 ? points : cellHeight, kBaseDpi, kBaseDpi);
        if (font) {
            std::snprintf(path, sizeof path, "%s", reinterpret_cast<const char*>(file));
            *chosen = path;
        }
    }
    if (faces) FcFontSetDestroy(faces);
    FcPatternDestroy(pattern);
    return font;
}

}  // namespace

TTF_Font* OpenBoxFace(int cellHeight, int averageWidth) {
    if (TTF_Font* face = OpenGameFace(cellHeight, averageWidth)) return face;
    const char* chosen = nullptr;
    TTF_Font* face = OpenSystemFace(cellHeight, &chosen);
    if (face) {
        std::fprintf(stderr, "Quorrin: the boxes are drawn in %s in place of the game's face\n", chosen);
    } else {
        std::fprintf(stderr, "Quorrin: no face found for the boxes; their text is in the window title\n");
    }
    return face;
}
