// The DATA folder the build writes: every file the game loads is there and reads as what the game
// loads it as, and the tool writes the same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include "../../tools/datagen/manifest.h"
#include "engine/data_files.h"
#include "platform/common/picture.h"
#include "support/data_file_list.h"
#include "support/midi_facts.h"

namespace {

using datagen::Cells;
using datagen::Entry;
using datagen::InData;
using datagen::Kind;
using datagen::kManifest;
using datagen::kSpans;
using datagen::Span;
using fixtures::MidiFacts;
using fixtures::ReadMidi;

const std::filesystem::path kData = std::filesystem::path(QUORRIN_BINARY_DIR) / "DATA";
// The folder the game runs in, where its paths (engine/data_files.h) lead.
const std::filesystem::path kGame = QUORRIN_BINARY_DIR;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the game loads, as its loaders name the files: tunes, effects, the song, and pictures for the rest.
std::map<std::string, Kind> FilesTheGameLoads() {
    std::map<std::string, Kind> files;
    auto range = [&](char letter, int first, int last, Kind kind) {
        for (int n = first; n <= last; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "%c%02d.html", letter, n);
            files[name] = kind;
        }
    };
    range('A', 1, 30, Kind::Picture);
    range('B', 1, 30, Kind::Picture);
    range('E', 1, 18, Kind::Picture);
    range('G', 0, 18, Kind::Picture);
    range('K', 1, 16, Kind::Picture);
    range('L', 1, 19, Kind::Picture);
    range('A', 1, 12, Kind::Tune);
    range('G', 12, 12, Kind::Tune);
    range('G', 20, 50, Kind::Tune);
    range('A', 24, 29, Kind::Effect);
    range('A', 13, 13, Kind::Song);
    files["Player.png"] = Kind::Picture;
    for (const char* rendered : {"A12.wav", "A11.wav", "G47.wav"})  // tunes streamed in their places
        files[rendered] = Kind::Rendered;
    return files;
}

TEST(GameData, ManifestHoldsEveryFileTheGameLoadsWithItsKind) {
    std::map<std::string, Kind> expected = FilesTheGameLoads();
    std::map<std::string, Kind> listed;
    for (const Entry& e : kManifest)
        EXPECT_TRUE(listed.emplace(std::string(e.file), e.kind).second) << e.file << " listed twice";
    EXPECT_EQ(listed, expected);
    // 147 files are named one by one; the staff roll also loads the pictures between E01 and E18;
    // three tunes are also rendered ahead.
    EXPECT_EQ(expected.size(), 147u + 16u + 1u + 3u);
}

std::uint32_t Be(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int k = 0; k < n; ++k) v = v << 8 | b.at(at + k);
    return v;
}
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k) v = v << 8 | b.at(at + k);
    return v;
}

double WavMilliseconds(const std::vector<std::uint8_t>& b) {
    if (b.size() < 44 || Be(b, 0, 4) != 0x52494646 || Be(b, 8, 4) != 0x57415645 || Be(b, 12, 4) != 0x666D7420)
        return -1;
    if (Le(b, 20, 2) != 1) return -1;  // plain PCM
    std::uint32_t rate = Le(b, 24, 4), align = Le(b, 32, 2), bytes = Le(b, 40, 4);
    if (Be(b, 36, 4) != 0x64617461 || bytes + 44 > b.size() || rate == 0 || align == 0) return -1;
    return 1000.0 * bytes / align / rate;
}

const Entry* FindEntry(std::string_view file) {
    for (const Entry& m : kManifest) {
        if (m.file == file) return &m;
    }
    return nullptr;
}

// The game and the tool share one list of the files (engine/data_files.h): each of its names is
// written, as the kind its name says, and the tool writes nothing the list does not name.
TEST(GameData, EveryFileTheListNamesIsWrittenAsTheKindItsNameSays) {
    const std::pair<std::string_view, Kind> kinds[] = {
        {"kMusic", Kind::Tune}, {"kEffect", Kind::Effect}, {"kSong", Kind::Song}, {"kPicture", Kind::Picture},
        {"kRendered", Kind::Rendered}};
    const auto rows = testing_support::DataFileRows();
    for (const auto& [name, path] : rows) {
        const Entry* e = FindEntry(InData(path));
        ASSERT_NE(e, nullptr) << name << " (" << path << ") is not written";
        const auto kind =
            std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return name.starts_with(k.first); });
        ASSERT_NE(kind, std::end(kinds)) << name << " says no kind";
        EXPECT_EQ(e->kind, kind->second) << name;
    }
    EXPECT_EQ(rows.size(), kManifest.size());
}

bool Transparent(const Picture& p, int x, int y) { return (p.argb[y * p.width + x] >> 24) == 0; }

// True when one picture of several cells runs from cell (col, row) into (col + dx, row + dy).
bool OnePicture(const Entry& e, int col, int row, int dx, int dy) {
    for (const Span& s : kSpans) {
        auto inside = [&](int c, int r) { return c >= s.col0 && c <= s.col1 && r >= s.row0 && r <= s.row1; };
        if (s.file == e.file && inside(col, row) && inside(col + dx, row + dy)) return true;
    }
    return false;
}

void CheckPicture(const Entry& e, const std::vector<std::uint8_t>& bytes) {
    PngLayout layout;
    EXPECT_TRUE(CheckPng(bytes.data(), bytes.size(), &layout)) << e.file << ": a headless run decodes it when seen";
    EXPECT_EQ(layout.width, e.width) << e.file;
    Picture p;
    ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p)) << e.file;
    ASSERT_EQ(p.width, e.width) << e.file;
    ASSERT_EQ(p.height, e.height) << e.file;
    EXPECT_EQ(p.width % e.cols, 0) << e.file << ": cells must be whole pixels";
    EXPECT_EQ(p.height % e.rows, 0) << e.file << ": cells must be whole pixels";
    ApplyTextureRules(&p);
    int cw = p.width / e.cols, ch = p.height / e.rows, drawn = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (!Transparent(p, x, y)) ++drawn;
            // Figures drawn one by one keep a transparent ring so neighbours never bleed in; a picture of
            // several cells keeps it round its outside and runs on across its inner edges.
            int col = x / cw, row = y / ch;
            bool margin = (x % cw == 0 && !OnePicture(e, col, row, -1, 0)) ||
                          (x % cw == cw - 1 && !OnePicture(e, col, row, 1, 0)) ||
                          (y % ch == 0 && !OnePicture(e, col, row, 0, -1)) ||
                          (y % ch == ch - 1 && !OnePicture(e, col, row, 0, 1));
            if (e.cells == Cells::Figures && margin) {
                ASSERT_TRUE(Transparent(p, x, y)) << e.file << " margin at " << x << "," << y;
            }
        }
    EXPECT_GT(drawn, p.width * p.height / 50) << e.file << " is nearly empty";
}

TEST(GameData, PicturesOfSeveralCellsLieInsideTheirFigureSheets) {
    for (const Span& s : kSpans) {
        const Entry* e = FindEntry(s.file);
        ASSERT_NE(e, nullptr) << s.file;
        EXPECT_EQ(e->cells, Cells::Figures) << s.file;
        EXPECT_TRUE(s.col0 <= s.col1 && s.row0 <= s.row1 && s.col0 >= 0 && s.row0 >= 0 && s.col1 < e->cols &&
                    s.row1 < e->rows)
            << s.file << " (" << s.col0 << "," << s.row0 << ")-(" << s.col1 << "," << s.row1 << ")";
        EXPECT_TRUE(s.col1 > s.col0 || s.row1 > s.row0) << s.file << ": a single cell needs no listing";
    }
}

TEST(GameData, EveryFileDecodesAsTheGameLoadsIt) {
    for (const Entry& e : kManifest) {
        SCOPED_TRACE(std::string(e.file));
        std::vector<std::uint8_t> bytes = ReadAll(kData / std::string(e.file));
        ASSERT_FALSE(bytes.empty()) << e.file << " is missing";
        switch (e.kind) {
        case Kind::Picture: CheckPicture(e, bytes); break;
        case Kind::Tune: {
            MidiFacts f = ReadMidi(bytes);
            EXPECT_GE(f.seconds, 30.0);
            EXPECT_LE(f.seconds, 90.0);
            EXPECT_GT(f.notes, 100);
            EXPECT_EQ(f.hanging, 0) << "a note still sounds when the tune loops";
            break;
        }
        case Kind::Effect: {
            double ms = WavMilliseconds(bytes);
            EXPECT_GT(ms, 20.0);
            // Slashes, hits and the advance sound start many times over: they stay short.
            EXPECT_LT(ms, e.file == InData(kEffectExplosion) ? 2000.0 : 150.0);
            break;
        }
        case Kind::Rendered: {
            // The tune twice through.
            const Entry* tune = FindEntry(e.source);
            ASSERT_NE(tune, nullptr);
            const double tuneSeconds = ReadMidi(ReadAll(kData / std::string(tune->file))).seconds;
            EXPECT_NEAR(WavMilliseconds(bytes) / 1000.0, 2 * tuneSeconds, 0.1);
            break;
        }
        case Kind::Song: {
            OggVorbis_File vf;
            ASSERT_EQ(ov_fopen((kData / std::string(e.file)).c_str(), &vf), 0);
            EXPECT_NEAR(ov_time_total(&vf, -1), 360.0, 1.0);
            char pcm[4096];
            int section = 0;
            EXPECT_GT(ov_read(&vf, pcm, sizeof pcm, 0, 2, 1, &section), 0);
            ov_clear(&vf);
            break;
        }
        }
    }
}

TEST(GameData, SheetsThatJoinEdgeToEdgeHaveNoGaps) {
    // Solid ground tiles, the fade overlay and the gauge fill their cells to the edge.
    struct Case {
        const char* file;
        std::vector<int> cells;
    };
    // The house fronts' (the inn's and the shop's signs too) and the temple's walls and roofs stack into one face.
    const Case cases[] = {{kPictureGroundTiles, {0, 1, 2, 3, 8, 9, 16, 21, 25, 32, 33}},
                          {kPictureObjectTiles, {13, 18, 19, 22, 23, 25, 32, 37, 45}},
                          {kPictureFadeBlack, {0}},
                          {kPictureSpiritGauge, {0}}};
    for (const Case& c : cases) {
        const Entry* e = FindEntry(InData(c.file));
        ASSERT_NE(e, nullptr);
        std::vector<std::uint8_t> bytes = ReadAll(kGame / c.file);
        Picture p;
        ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p)) << c.file;
        ApplyTextureRules(&p);
        int cw = p.width / e->cols, ch = p.height / e->rows;
        for (int cell : c.cells)
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    ASSERT_FALSE(Transparent(p, (cell % e->cols) * cw + x, (cell / e->cols) * ch + y))
                        << c.file << " cell " << cell;
    }
}

// The night of the fire and the ruined land are played under the dark picture, the road by night
// under the dusk one: each sky is darker than the one before it.
TEST(GameData, TheNightSkyIsDarkerThanDuskAndDuskThanDay) {
    auto skyLight = [](const char* file) {
        std::vector<std::uint8_t> bytes = ReadAll(kGame / file);
        Picture p;
        EXPECT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p)) << file;
        double sum = 0;
        for (int y = 0; y < p.height / 3; ++y)
            for (int x = 0; x < p.width; ++x) {
                const std::uint32_t c = p.argb[y * p.width + x];
                sum += ((c >> 16) & 0xFF) * 0.3 + ((c >> 8) & 0xFF) * 0.59 + (c & 0xFF) * 0.11;
            }
        return sum / (p.width * (p.height / 3));
    };
    const double day = skyLight(kPictureBackdropHighwayDay), dusk = skyLight(kPictureBackdropHighwayDusk),
                 night = skyLight(kPictureBackdropDarkSky);
    EXPECT_GT(day, dusk + 20);
    EXPECT_GT(dusk, night + 20);
    EXPECT_LT(night, 80);
}

// The cells the game draws from each figure sheet, row by row ('#' drawn), and the spots it
// reads expecting nothing there (a quad parked out of sight), as texture coordinates.
struct CastSheetCase {
    const char* file;
    std::vector<std::string> rows;
    std::vector<std::array<float, 4>> empty;  // u0, u1, v0, v1
};

TEST(GameData, CastSheetsDrawEveryCellTheGameShowsAndLeaveItsHidingPlacesEmpty) {
    // clang-format off
    const CastSheetCase cases[] = {
        {kPictureFootSoldiers, {"########", "#...#...", "########", "########", "########"}, {}},
        {kPictureGunnerAndCharger, {"####.##."}, {}},
        // Boss 1's strike waits in the corner of (7, 0); an event hides it at the sheet's top-left.
        {kPictureRoamersBosses00_01, {"####....", "..#####.", "#######.", "######..", ".####...", "########", "##......", ".#......"},
         {{0.95f, 0.96f, 0.045f, 0.055f}, {0.001f, 0.002f, 0.001f, 0.002f}}},
        {kPictureBosses03_10MadaraSogen, {"########", "########", "#####...", "###.....", "########", "#####...", "########", "########"},
         {}},
        {kPictureBosses02_12Jin, {"########", "########", "#.##.###", "###.....", "########", "########", "########"}, {}},
        // Boss 21's blow is a crescent round an open middle.
        // Boss 22's slam leaves its body's own cell, (6, 4), to the body.
        // The shrine's blood blade stands in (6, 3).
        {kPictureBosses08_22Jakotsu, {"#..#..##", "########", "########", "#######.", "######.#", "########"}, {}},
        {kPictureBosses18_19KitoHayate, {"########", "########", "########", "########", "......##"}, {}},
        {kPictureBosses09_14RaizoGado, {"...###..", "#######.", "########", "########", "###.....", "###....."}, {}},
        // Boss 13's first slash rises ahead of him, clear of the air over his head (0, 2); the second
        // leaves its body's own cell, (4, 3), to the body.
        {kPictureBoss13Yoichi, {"####.###", "########", ".#######", "####.#.."}, {}},
        // Boss 23's high sweep is an arch: open over its two ends and under its middle.
        {kPictureBosses04_07_23GeihaGantetsuChigusa, {"########", "...#####", "######..", "#######.", "#####...", "########", ".######.", "###..###"},
         {}},
        {kPictureBoss11SayoAndCompanion, {"###....#", "########", "########", "#######.", "#######."}, {}},
        {kPictureBoss16Twins, {"####.#.#", "########", ".#......"}, {}},
        {kPictureBosses05_17Hazame, {"########", "###.#...", "###.....", "###.....", "########", "##......"}, {}},
        {kPictureBoss20Jin, {"########", "########", "#####...", "########", "###.....", "........", "##......"}, {}},
        {kPictureBosses24To27, {"######..", "######.#", "#######.", "####.#..", "#......."}, {}},
        // Boss 15's sweep and overhead cut are arches, open at their far top corners and under the cut;
        // he walks home unmasked on the last row.
        {kPictureBoss15Sogetsu, {"########", "##.####.", "#######.", "#######.", "####....", "#####...", "#...#...", "...###.."}, {}},
        {kPictureBoss28Utsuro, {"########", "########", "########"}, {}},
        // The villages' people: the farmer's two steps, the watchman, a woman and the retainer each way;
        // the lord's four, the captive, the elder's two, the retainer struck; the daughter's three and the
        // statue; the lord struck down; the dead tree of the last plain over (0, 4)-(2, 7).
        {kPictureVillagers, {"###.#.##", "########", "###....#", "#.......", "###.....", "###.....", "###.....", "###....."},
         {}},
        // The cave door over (0, 0)-(1, 1); the gate switch shut and open, and shut again before it can be used.
        {kPictureDoors, {"####....", "##......", ".......#"}, {}},
        // The mountain road's sword stands in (3, 3).
        {kPictureBosses06_21Ai, {"#.######", "###.#.##", "########", "########", "........", "########", "#####..#", "#####..#"},
         {}},
        // Map 18's farmhouse on fire: both frames of its flames.
        {kPictureFarmhouseFire, {"##"}, {}},
    };
    // clang-format on
    for (const CastSheetCase& c : cases) {
        std::vector<std::uint8_t> bytes = ReadAll(kGame / c.file);
        Picture p;
        ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p)) << c.file;
        ApplyTextureRules(&p);
        const Entry* e = FindEntry(InData(c.file));
        ASSERT_NE(e, nullptr) << c.file;
        const int cw = p.width / e->cols, ch = p.height / e->rows;
        for (std::size_t row = 0; row < c.rows.size(); ++row)
            for (int col = 0; col < static_cast<int>(c.rows[row].size()); ++col) {
                if (c.rows[row][col] != '#') continue;
                int drawn = 0;
                for (int y = 0; y < ch; ++y)
                    for (int x = 0; x < cw; ++x) drawn += !Transparent(p, col * cw + x, static_cast<int>(row) * ch + y);
                EXPECT_GT(drawn, cw * ch / 20) << c.file << " cell (" << col << "," << row << ") is empty";
            }
        for (const auto& [u0, u1, v0, v1] : c.empty)
            for (int y = static_cast<int>(v0 * p.height); y <= static_cast<int>(v1 * p.height); ++y)
                for (int x = static_cast<int>(u0 * p.width); x <= static_cast<int>(u1 * p.width); ++x)
                    EXPECT_TRUE(Transparent(p, x, y)) << c.file << " must stay empty at " << x << "," << y;
    }
}

Picture TextureOf(const char* file) {
    std::vector<std::uint8_t> bytes = ReadAll(kGame / file);
    Picture p;
    EXPECT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p)) << file;
    ApplyTextureRules(&p);
    return p;
}

double Luminance(std::uint32_t argb) {
    auto lin = [](std::uint32_t c) {
        double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(argb >> 16 & 0xFF) + 0.7152 * lin(argb >> 8 & 0xFF) + 0.0722 * lin(argb & 0xFF);
}

// The HUD writes hit points, money and a boss's hit points in opaque black (the field's fixed
// colours): the frame, with the translucent plate laid over it where there is one, must be light
// under every one of those texts.
TEST(GameData, HudTextsInBlackSitOnALightGround) {
    const Picture frame = TextureOf(kPictureHudFrame), plates = TextureOf(kPicturePlates);
    ASSERT_EQ(frame.width, 640);
    constexpr double kPlateAlpha = 100 / 255.0;  // the plates are drawn translucent
    constexpr double kMinContrast = 7;           // black text on it reads easily, and no plate ink runs into it
    struct TextBox {
        const char* what;
        int x0, y0, x1, y1;  // where the text's letters lie, in frame pixels (the frame's top is screen y 384)
        int plateX, plateY;  // the plate's top-left on the frame, or -1 for none
        std::vector<int> plateCells;
    };
    std::vector<int> bossCells;
    for (int cell = 0; cell < 32; ++cell) {
        if (cell % 2 == 1 || cell >= 8) bossCells.push_back(cell);  // all but the heroine's four
    }
    const TextBox boxes[] = {
        // A line of the game font at y has its letters from y + 2 to y + 16.
        {"hit points", 324, 21, 460, 35, 322, 12, {0, 2, 4, 6}},  // rows 0-3 of column 0
        {"money", 119, 51, 225, 65, -1, -1, {-1}},
        {"boss hit points", 367, 73, 480, 87, 365, 61, bossCells},  // its first letter's left edge
    };
    for (const TextBox& b : boxes)
        for (int cell : b.plateCells)
            for (int y = b.y0; y < b.y1; ++y)
                for (int x = b.x0; x < b.x1; ++x) {
                    std::uint32_t ground = frame.argb[y * frame.width + x];
                    double lum = Luminance(ground);
                    if (cell >= 0) {
                        int px = (cell % 2) * 160 + (x - b.plateX), py = (cell / 2) * 32 + (y - b.plateY);
                        std::uint32_t plate = plates.argb[py * plates.width + px];
                        if (plate >> 24) {
                            auto mix = [&](int shift) {
                                return static_cast<std::uint32_t>(
                                    std::lround(kPlateAlpha * (plate >> shift & 0xFF) +
                                                (1 - kPlateAlpha) * (ground >> shift & 0xFF)));
                            };
                            lum = Luminance(mix(16) << 16 | mix(8) << 8 | mix(0));
                        }
                    }
                    ASSERT_GE((lum + 0.05) / 0.05, kMinContrast)
                        << b.what << " at " << x << "," << y + 384 << ", plate cell " << cell;
                }
}

// The shop writes its goods in black, the name of the goods under the cursor in green and the
// shopkeeper's word in red straight onto its window; the inn shows the same window shrunk into its
// choice box and writes its yes and no on it. Under every one of those texts the window must be one
// even, light paper: light enough for the ink, and nothing drawn through the letters.
TEST(GameData, ShopWindowIsPlainLightPaperUnderEveryTextOnIt) {
    const Picture window = TextureOf(kPictureShopWindow);
    ASSERT_EQ(window.width, 640);
    ASSERT_EQ(window.height, 384);
    // The inn's choice box, (260, 310)-(380, 370) on screen, shows the whole window: its yes and no
    // start at (265, 315), two lines of the game font, the longer "　いいえ" under 90 pixels.
    const double sx = 640.0 / 120, sy = 384.0 / 60;
    auto inWindowX = [&](int screenX) { return static_cast<int>((screenX - 260) * sx); };
    auto inWindowY = [&](int screenY) { return static_cast<int>((screenY - 310) * sy); };
    constexpr double kForBlack = 7, kForColour = 3;  // the game's red and green are mid-tones
    constexpr double kMostUneven = 1.1;              // lightest against darkest ground under one text
    struct TextBox {
        const char* what;
        int x0, y0, x1, y1;  // where the letters lie: a line written at y has them from y + 1 to y + 17
        std::uint32_t ink;
        double contrast;
    };
    const TextBox boxes[] = {
        {"the goods' name", 96, 1, 240, 17, 0xFF329B32, kForColour},
        {"the ten rows and the empty rows' stars", 64, 33, 560, 347, 0xFF000000, kForBlack},
        {"the shopkeeper's word", 64, 353, 420, 369, 0xFFFF0000, kForColour},
        {"the inn's yes and no", inWindowX(265), inWindowY(316), inWindowX(265 + 90), inWindowY(315 + 18 + 17),
         0xFF000000, kForBlack},
    };
    for (const TextBox& b : boxes) {
        double darkest = 1, lightest = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                ASSERT_FALSE(Transparent(window, x, y)) << b.what << " at " << x << "," << y;
                double lum = Luminance(window.argb[y * window.width + x]);
                darkest = std::min(darkest, lum);
                lightest = std::max(lightest, lum);
            }
        EXPECT_GE((darkest + 0.05) / (Luminance(b.ink) + 0.05), b.contrast)
            << b.what << ": the ground is too dark for its ink";
        EXPECT_LE((lightest + 0.05) / (darkest + 0.05), kMostUneven)
            << b.what << ": something is drawn under the letters";
    }
}

// The title, as it is left, writes its notice in red from (100, 150): three lines of the game font
// whose letters lie in x 100 to 470 and y 150 to 204 (notice B starts its later lines a blank
// further left). Both title pictures keep that band one even ground, light enough for the red, with
// nothing of the name or the castle drawn through the letters.
TEST(GameData, TitleKeepsTheNoticesBandPlain) {
    constexpr int kX0 = 100, kY0 = 150, kX1 = 470, kY1 = 204;
    constexpr std::uint32_t kNoticeInk = 0xFFC80000;
    constexpr double kForColour = 3, kMostUneven = 1.1;
    for (const char* file : {kPictureTitle, kPictureTitleCleared}) {
        const Picture title = TextureOf(file);
        ASSERT_EQ(title.width, 640) << file;
        double darkest = 1, lightest = 0;
        for (int y = kY0; y < kY1; ++y)
            for (int x = kX0; x < kX1; ++x) {
                const double lum = Luminance(title.argb[y * title.width + x]);
                darkest = std::min(darkest, lum);
                lightest = std::max(lightest, lum);
            }
        EXPECT_GE((darkest + 0.05) / (Luminance(kNoticeInk) + 0.05), kForColour)
            << file << ": the notice's ground is too dark for its red";
        EXPECT_LE((lightest + 0.05) / (darkest + 0.05), kMostUneven) << file << ": something is drawn under the notice";
    }
}

// A talk without a face (the inn's, whose keeper stands large above it) shows the window alone: where
// a face would go the window is the same page as under the text, so no empty box stands beside it.
// The faces bring their own frame.
TEST(GameData, MessageWindowLeavesNoEmptyFaceBox) {
    const Picture window = TextureOf(kPictureMessageWindow);
    ASSERT_EQ(window.width, 640);
    ASSERT_EQ(window.height, 96);
    constexpr int kSide = 3, kTop = 4, kFaceRight = 100, kUnderText = 300;  // inside the window's own frame
    for (int y = kTop; y < window.height; ++y)
        for (int x = kSide; x < kFaceRight; ++x)
            ASSERT_EQ(window.argb[y * 640 + x], window.argb[y * 640 + kUnderText]) << "at " << x << "," << y;
}

TEST(GameData, ToolWritesTheSameBytesEveryRun) {
    std::filesystem::path tool = std::filesystem::path(QUORRIN_BINARY_DIR) / "tools" / "datagen" / "datagen";
    std::filesystem::path again =
        std::filesystem::temp_directory_path() / ("quorrin_data_" + std::to_string(::getpid()));
    std::string command = "'" + tool.string() + "' --out '" + again.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const Entry& e : kManifest)
        EXPECT_EQ(ReadAll(again / std::string(e.file)), ReadAll(kData / std::string(e.file))) << e.file << " differs";
    std::filesystem::remove_all(again);
}

}  // namespace
