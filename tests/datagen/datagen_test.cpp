// The DATA folder the build writes: every file the game loads is there and reads as what the game
// loads it as, and the tool writes the same bytes every time.
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../../tools/datagen/manifest.h"
#include "platform/picture.h"

namespace {

using datagen::Cells;
using datagen::Entry;
using datagen::Kind;
using datagen::kManifest;
using datagen::kSpans;
using datagen::Span;

const std::filesystem::path kData = std::filesystem::path(QUORRIN_BINARY_DIR) / "DATA";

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
    range('A', 1, 30, Kind::Picture), range('B', 1, 21, Kind::Picture), range('E', 1, 18, Kind::Picture);
    range('G', 0, 18, Kind::Picture), range('K', 1, 16, Kind::Picture), range('L', 1, 19, Kind::Picture);
    range('A', 1, 12, Kind::Tune), range('G', 12, 12, Kind::Tune), range('G', 20, 50, Kind::Tune);
    range('A', 24, 29, Kind::Effect), range('A', 13, 13, Kind::Song);
    files["Player.png"] = Kind::Picture;
    return files;
}

TEST(GameData, ManifestHoldsEveryFileTheGameLoadsWithItsKind) {
    std::map<std::string, Kind> expected = FilesTheGameLoads();
    std::map<std::string, Kind> listed;
    for (const Entry& e : kManifest) EXPECT_TRUE(listed.emplace(std::string(e.file), e.kind).second) << e.file << " listed twice";
    EXPECT_EQ(listed, expected);
    // 138 files are named one by one; the staff roll also loads the pictures between E01 and E18.
    EXPECT_EQ(expected.size(), 138u + 16u + 1u);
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

struct MidiFacts {
    double seconds = 0;
    int notes = 0, hanging = 0;
};

// Reads the header and track chunks; times the tune through its tempo events.
MidiFacts ReadMidi(const std::vector<std::uint8_t>& b) {
    MidiFacts f;
    if (b.size() < 14 || Be(b, 0, 4) != 0x4D546864 || Be(b, 4, 4) != 6) return {};
    int tracks = static_cast<int>(Be(b, 10, 2)), division = static_cast<int>(Be(b, 12, 2));
    std::size_t at = 14;
    for (int t = 0; t < tracks; ++t) {
        if (Be(b, at, 4) != 0x4D54726B) return {};
        std::size_t end = at + 8 + Be(b, at + 4, 4);
        at += 8;
        double seconds = 0, usPerQuarter = 500000;
        std::uint8_t status = 0;
        std::map<int, int> on;
        while (at < end) {
            std::uint32_t delta = 0;
            std::uint8_t c;
            do c = b.at(at++), delta = delta << 7 | (c & 0x7F);
            while (c & 0x80);
            seconds += delta * usPerQuarter / 1e6 / division;
            if (b.at(at) & 0x80) status = b.at(at++);
            if (status == 0xFF) {
                std::uint8_t type = b.at(at++), len = b.at(at++);
                if (type == 0x51) usPerQuarter = Be(b, at, 3);
                at += len;
            } else {
                int kind = status & 0xF0, key = (status & 0x0F) << 8 | b.at(at);
                int vel = kind == 0xC0 || kind == 0xD0 ? 0 : b.at(at + 1);
                at += kind == 0xC0 || kind == 0xD0 ? 1 : 2;
                if (kind == 0x90 && vel > 0) ++on[key], ++f.notes;
                if (kind == 0x80 || (kind == 0x90 && vel == 0)) --on[key];
            }
        }
        for (auto& [key, n] : on) f.hanging += n;
        f.seconds = std::max(f.seconds, seconds);
        at = end;
    }
    return f;
}

double WavMilliseconds(const std::vector<std::uint8_t>& b) {
    if (b.size() < 44 || Be(b, 0, 4) != 0x52494646 || Be(b, 8, 4) != 0x57415645 || Be(b, 12, 4) != 0x666D7420) return -1;
    if (Le(b, 20, 2) != 1) return -1;  // plain PCM
    std::uint32_t rate = Le(b, 24, 4), align = Le(b, 32, 2), bytes = Le(b, 40, 4);
    if (Be(b, 36, 4) != 0x64617461 || bytes + 44 > b.size() || rate == 0 || align == 0) return -1;
    return 1000.0 * bytes / align / rate;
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
            bool margin = (x % cw == 0 && !OnePicture(e, col, row, -1, 0)) || (x % cw == cw - 1 && !OnePicture(e, col, row, 1, 0)) ||
                          (y % ch == 0 && !OnePicture(e, col, row, 0, -1)) || (y % ch == ch - 1 && !OnePicture(e, col, row, 0, 1));
            if (e.cells == Cells::Figures && margin) {
                ASSERT_TRUE(Transparent(p, x, y)) << e.file << " margin at " << x << "," << y;
            }
        }
    EXPECT_GT(drawn, p.width * p.height / 50) << e.file << " is nearly empty";
}

TEST(GameData, PicturesOfSeveralCellsLieInsideTheirFigureSheets) {
    for (const Span& s : kSpans) {
        const Entry* e = nullptr;
        for (const Entry& m : kManifest) {
            if (m.file == s.file) e = &m;
        }
        ASSERT_NE(e, nullptr) << s.file;
        EXPECT_EQ(e->cells, Cells::Figures) << s.file;
        EXPECT_TRUE(s.col0 <= s.col1 && s.row0 <= s.row1 && s.col0 >= 0 && s.row0 >= 0 && s.col1 < e->cols && s.row1 < e->rows)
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
                EXPECT_LT(ms, e.file == "A24.html" ? 2000.0 : 150.0);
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
    struct Case { const char* file; std::vector<int> cells; };
    const Case cases[] = {{"B12.html", {0, 1, 2, 3, 8, 9, 16, 21, 25, 32, 33}}, {"L16.html", {0}}, {"G07.html", {0}}};
    for (const Case& c : cases) {
        const Entry* e = nullptr;
        for (const Entry& m : kManifest) {
            if (m.file == c.file) e = &m;
        }
        ASSERT_NE(e, nullptr);
        std::vector<std::uint8_t> bytes = ReadAll(kData / c.file);
        Picture p;
        ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p)) << c.file;
        ApplyTextureRules(&p);
        int cw = p.width / e->cols, ch = p.height / e->rows;
        for (int cell : c.cells)
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    ASSERT_FALSE(Transparent(p, (cell % e->cols) * cw + x, (cell / e->cols) * ch + y)) << c.file << " cell " << cell;
    }
}

// The cells the game draws from each sheet of the cast, row by row ('#' drawn), and the spots it
// reads expecting nothing there (a quad parked out of sight), as texture coordinates.
struct CastSheetCase {
    const char* file;
    std::vector<std::string> rows;
    std::vector<std::array<float, 4>> empty;  // u0, u1, v0, v1
};

TEST(GameData, CastSheetsDrawEveryCellTheGameShowsAndLeaveItsHidingPlacesEmpty) {
    const CastSheetCase cases[] = {
        {"K09.html", {"########", "#...#...", "########", "########", "########"}, {}},
        {"K10.html", {"####.##."}, {}},
        // Boss 1's strike waits in the corner of (7, 0); an event hides it at the sheet's top-left.
        {"G17.html", {"####....", "..#####.", "#######.", "######..", ".####...", "########", "##......", ".#......"},
         {{0.95f, 0.96f, 0.045f, 0.055f}, {0.001f, 0.002f, 0.001f, 0.002f}}},
        {"G15.html", {"#..#####", "########", "#####...", "#.......", "########", "#####...", "########", "########"}, {}},
        {"G16.html", {"########", "########", "#.##.###", "###.....", "########", "########", "########"}, {}},
        // Boss 21's blow is a crescent round an open middle.
        // Boss 22's slam leaves its body's own cell, (6, 4), to the body.
        {"K01.html", {"#..#..##", "########", "########", "######..", "######.#", "########"}, {}},
        {"K03.html", {"########", "########", "########", "########", "......##"}, {}},
        {"K07.html", {"...###..", "#######.", "########", "########", "###.....", "###....."}, {}},
        {"G14.html", {"#.######", "###.#.##", "########", "###.####", "........", "########", "#####..#", "#####..#"}, {}},
    };
    for (const CastSheetCase& c : cases) {
        std::vector<std::uint8_t> bytes = ReadAll(kData / c.file);
        Picture p;
        ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p)) << c.file;
        ApplyTextureRules(&p);
        const int cell = p.width / 8;
        for (std::size_t row = 0; row < c.rows.size(); ++row)
            for (int col = 0; col < 8; ++col) {
                if (c.rows[row][col] != '#') continue;
                int drawn = 0;
                for (int y = 0; y < cell; ++y)
                    for (int x = 0; x < cell; ++x) drawn += !Transparent(p, col * cell + x, static_cast<int>(row) * cell + y);
                EXPECT_GT(drawn, cell * cell / 20) << c.file << " cell (" << col << "," << row << ") is empty";
            }
        for (const auto& [u0, u1, v0, v1] : c.empty)
            for (int y = static_cast<int>(v0 * p.height); y <= static_cast<int>(v1 * p.height); ++y)
                for (int x = static_cast<int>(u0 * p.width); x <= static_cast<int>(u1 * p.width); ++x)
                    EXPECT_TRUE(Transparent(p, x, y)) << c.file << " must stay empty at " << x << "," << y;
    }
}

TEST(GameData, ToolWritesTheSameBytesEveryRun) {
    std::filesystem::path tool = std::filesystem::path(QUORRIN_BINARY_DIR) / "tools" / "datagen" / "datagen";
    std::filesystem::path again = std::filesystem::temp_directory_path() / ("quorrin_data_" + std::to_string(::getpid()));
    std::string command = "'" + tool.string() + "' --out '" + again.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const Entry& e : kManifest)
        EXPECT_EQ(ReadAll(again / std::string(e.file)), ReadAll(kData / std::string(e.file))) << e.file << " differs";
    std::filesystem::remove_all(again);
}

}  // namespace
