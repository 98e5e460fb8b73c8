#include "platform/common/font_face.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/font.h"

namespace {

constexpr unsigned kBaseDpi = 72;  // at 72 dpi a point is a pixel

const char* const kFacePaths[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
    "/usr/share/fonts/truetype/ipafont-mincho/ipamp.ttf",
    "/usr/share/fonts/ipa-pmincho/ipamp.ttf",
    "/usr/share/fonts/opentype/ipafont/ipamp.ttf",
};

// Kana, the long-vowel mark and a kanji: a face without them cannot write the game's texts.
constexpr char32_t kJapaneseProbe[] = {U'あ', U'ア', U'ー', U'字'};

std::string g_gameFaceFile;  // in place of the usual places, for the tests; empty: those
bool g_systemFaces = true;

// The face file opened only when it is a regular file, so a FIFO or a device at its path never
// holds the start up.
TTF_Font* OpenFaceFile(const char* path, int points, unsigned hdpi, std::string* why) {
    std::FILE* file = FileOpenRegular(path, why);
    if (!file) return nullptr;
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    if (!source) {
        std::fclose(file);
        *why = SDL_GetError();
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontDPIRW(source, 1, points, hdpi, kBaseDpi);
    if (!font) *why = std::string("not a font it can read: ") + TTF_GetError();
    return font;
}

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

// Sized so that one cell (ascent plus descent) is cellHeight, then widened or narrowed so the
// Latin letters average averageWidth, as the game's layout was made for.
TTF_Font* OpenSized(const char* path, int cellHeight, int averageWidth, std::string* why) {
    TTF_Font* probe = OpenFaceFile(path, cellHeight, kBaseDpi, why);
    if (!probe) return nullptr;
    int height = TTF_FontHeight(probe);
    int points = height > 0 ? static_cast<int>(std::lround(double(cellHeight) * cellHeight / height)) : cellHeight;
    if (points <= 0) points = cellHeight;
    TTF_CloseFont(probe);
    probe = OpenFaceFile(path, points, kBaseDpi, why);
    if (!probe) return nullptr;
    double natural = AverageWidth(probe);
    TTF_CloseFont(probe);
    unsigned hdpi = natural > 0 ? static_cast<unsigned>(std::lround(kBaseDpi * averageWidth / natural)) : kBaseDpi;
    return OpenFaceFile(path, points, hdpi > 0 ? hdpi : kBaseDpi, why);
}

bool WritesJapanese(TTF_Font* font) {
    for (char32_t c : kJapaneseProbe)
        if (!TTF_GlyphIsProvided32(font, c)) return false;
    return true;
}

// The game's own face from the first of its usual places that has it; the reason it cannot be
// had from the first place where it is there at all.
TTF_Font* OpenOwnFace(int cellHeight, int averageWidth, std::string* tried) {
    std::string firstWhy;
    bool firstMissing = true;
    auto attempt = [&](const char* path) -> TTF_Font* {
        std::string why;
        TTF_Font* font = OpenSized(path, cellHeight, averageWidth, &why);
        if (font && !WritesJapanese(font)) {
            TTF_CloseFont(font);  // some other face in its place, which would draw the texts blank
            font = nullptr;
            why = "a face without Japanese letters";
        }
        const bool missing = why == kFileMissing;
        if (!font && (firstWhy.empty() || (firstMissing && !missing))) {
            firstWhy = std::string(path) + ": " + why;
            firstMissing = missing;
        }
        return font;
    };
    TTF_Font* font = nullptr;
    if (!g_gameFaceFile.empty()) {
        font = attempt(g_gameFaceFile.c_str());
    } else {
        for (const char* path : kFacePaths)
            if ((font = attempt(path))) break;
    }
    *tried = firstWhy;
    return font;
}

// Fontconfig's first look at a font folder it holds no cache for opens every file in it as a face,
// and the open of a FIFO waits for a writer for ever. While it looks, the game holds every FIFO of
// the font folders open for writing itself: the open returns at once, on an empty file, no face.
struct HeldFifos {
    std::vector<int> fds;
    std::string unheld;  // a FIFO that could not be held, if any
};

// Each folder is looked through once, however many links lead to it.
void HoldFifosUnder(const std::filesystem::path& folder, std::set<std::filesystem::path>* seen, HeldFifos* held) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!seen->insert(fs::canonical(folder, ec)).second || ec) return;
    const auto options =
        fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        const fs::file_status status = it->status(statusError);
        if (fs::is_directory(status) && !seen->insert(fs::canonical(it->path(), statusError)).second)
            it.disable_recursion_pending();
        if (!fs::is_fifo(status) || !held->unheld.empty()) continue;
        const int fd = ::open(it->path().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            held->fds.push_back(fd);
        else
            held->unheld = it->path().string();
    }
}

// Each FIFO in the folders fontconfig reads its faces from, held open; the folders come from its
// configuration, read without a look at the faces.
HeldFifos HoldFontFolderFifos() {
    HeldFifos held;
    FcConfig* config = FcInitLoadConfig();
    if (!config) return held;
    FcStrList* folders = FcConfigGetFontDirs(config);
    std::set<std::filesystem::path> seen;
    for (FcChar8* folder; folders && (folder = FcStrListNext(folders));)
        HoldFifosUnder(reinterpret_cast<const char*>(folder), &seen, &held);
    if (folders) FcStrListDone(folders);
    FcConfigDestroy(config);
    return held;
}

// Fontconfig with its faces, once a run; false when it cannot be had or would wait on a FIFO.
bool StartFontconfig() {
    static bool s_started = false, s_refused = false;
    if (s_started || s_refused) return s_started;
    HeldFifos held = HoldFontFolderFifos();
    if (!held.unheld.empty()) {
        std::fprintf(stderr,
                     "Quorrin: %s in the font folders is a FIFO that would hold the start up: no other face is "
                     "looked for\n",
                     held.unheld.c_str());
        s_refused = true;
    } else {
        s_started = FcInit();
    }
    for (int fd : held.fds) ::close(fd);
    return s_started;
}

// The first face fontconfig offers for Japanese text (or, with japanese false, for any text) that
// opens and, for Japanese, has the kana and kanji.
TTF_Font* OpenSystemFace(int cellHeight, int averageWidth, bool japanese, std::string* chosen) {
    if (!g_systemFaces || !StartFontconfig()) return nullptr;
    TTF_Font* font = nullptr;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(japanese ? "serif:lang=ja" : "sans"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* faces = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    for (int i = 0; faces && i < faces->nfont && !font; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(faces->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        const char* path = reinterpret_cast<const char*>(file);
        std::string why;
        font = OpenSized(path, cellHeight, averageWidth, &why);  // the cache may name a file that is gone
        if (font && japanese && !WritesJapanese(font)) {
            TTF_CloseFont(font);
            font = nullptr;
        }
        if (font) *chosen = path;
    }
    if (faces) FcFontSetDestroy(faces);
    FcPatternDestroy(pattern);
    return font;
}

}  // namespace

TTF_Font* OpenGameFace(int cellHeight, int averageWidth) {
    std::string tried;
    if (TTF_Font* face = OpenOwnFace(cellHeight, averageWidth, &tried)) return face;
    std::fprintf(stderr, "Quorrin: font %s (ipamp.ttf of the package %s) cannot be had: %s\n", kFontFace,
                 kFontFacePackage, tried.c_str());
    std::string chosen;
    TTF_Font* face = OpenSystemFace(cellHeight, averageWidth, true, &chosen);
    if (face) {
        std::fprintf(stderr, "Quorrin: the text is drawn in %s in place of %s\n", chosen.c_str(), kFontFace);
    } else {
        std::fprintf(stderr, "Quorrin: no other Japanese font found either; install the package %s\n",
                     kFontFacePackage);
    }
    return face;
}

TTF_Font* OpenAnyFace(int cellHeight, int averageWidth) {
    if (TTF_Font* face = OpenGameFace(cellHeight, averageWidth)) return face;
    std::string chosen;
    TTF_Font* face = OpenSystemFace(cellHeight, averageWidth, false, &chosen);
    if (face) std::fprintf(stderr, "Quorrin: the boxes are drawn in %s, which has no Japanese\n", chosen.c_str());
    return face;
}

void FaceSetGameFile(const std::string& path) { g_gameFaceFile = path; }
void FaceSetSystemFaces(bool on) { g_systemFaces = on; }
