// Every person looks the same wherever the game shows them: the face in the message window and the
// boss test, the figure that walks and fights, the bust of the staff roll. The pictures are read as
// the build wrote them and compared at fixed points of the head.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/common/picture.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(QUORRIN_BINARY_DIR) / "DATA";

// The pictures as painted (no cut to the game's texture colours), each read once.
const Picture& Painted(const std::string& name) {
    static std::map<std::string, Picture> read;
    auto it = read.find(name);
    if (it != read.end()) return it->second;
    std::ifstream in(kData / (name + ".html"), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Picture p;
    EXPECT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p)) << name;
    return read.emplace(name, std::move(p)).first->second;
}

std::uint32_t At(const Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
    return p.argb[y * p.width + x] & 0xFFFFFF;
}

// A head drawn in a face's 96-unit box: the hair (or the hood or helmet over it) above the left
// brow, the skin between the eyes and the mouth.
struct Head {
    float x, y, s;  // the box's top-left in the picture, pixels a unit
    std::uint32_t Sample(const Picture& p, float u, float v) const {
        return At(p, static_cast<int>(std::floor(x + (u + 0.5f) * s)),
                  static_cast<int>(std::floor(y + (v + 0.5f) * s)));
    }
    std::uint32_t Hair(const Picture& p) const { return Sample(p, 44, 24); }
    std::uint32_t Skin(const Picture& p) const { return Sample(p, 48, 57); }
};

Head FaceCell(int cell) { return {(cell % 8) * 96.0f, (cell / 8) * 96.0f, 1}; }

// A standing or walking figure facing right in a 32-pixel cell: the hair over the back of the head,
// the cheek below the eye.
std::uint32_t FigureHair(const Picture& p, int col, int row) { return At(p, col * 32 + 14, row * 32 + 4); }
std::uint32_t FigureSkin(const Picture& p, int col, int row) { return At(p, col * 32 + 18, row * 32 + 9); }

// The staff roll's busts: one large, or two side by side.
Head Bust(int slot) {
    if (slot == 0) return {26, 70, 3.0f};
    return {slot == 1 ? -4.0f : 162.0f, 150, 1.9f};
}

const char* const kFaceSheets[] = {"A16", "A17", "A18"};

struct Appearance {
    const char* who;
    int faceSheet, faceCell;
    const char* figureSheet;
    int col, row;        // a figure standing or walking, facing right
    const char* ending;  // the staff roll picture, or null
    int slot;            // 0 alone, 1 and 2 side by side
};

const Appearance kCast[] = {
    {"鴇羽 in the fortress", 0, 2, "A19", 0, 2, nullptr, 0},
    {"鴇羽", 0, 0, "A19", 0, 0, nullptr, 0},
    {"鴇羽 risen again", 0, 19, "A19", 0, 6, "E18", 1},
    {"小夜", 2, 10, "G18", 0, 0, "E11", 0},
    {"小夜 on the way home", 2, 12, "A19", 0, 5, "E18", 2},
    {"頼綱", 2, 8, "K11", 0, 1, nullptr, 0},
    {"権六", 2, 9, "K11", 6, 0, nullptr, 0},
    {"お糸", 2, 21, "G17", 3, 4, nullptr, 0},
    {"影法師", 0, 40, "G17", 0, 2, "E01", 0},
    {"鬼灯", 0, 42, "G17", 0, 5, "E02", 0},
    {"迅", 0, 35, "G16", 0, 0, "E03", 0},
    {"迅 at the fort", 0, 33, "G16", 0, 4, nullptr, 0},
    {"迅 lost", 0, 37, "K06", 0, 0, nullptr, 0},
    {"斑", 1, 1, "G15", 0, 1, "E04", 0},
    {"鯨波", 1, 8, "G13", 0, 0, "E09", 0},
    {"刃鮫", 1, 4, "K08", 0, 0, "E05", 0},
    {"刃鮫 back from the sea", 1, 5, "K08", 0, 4, nullptr, 0},
    {"藍", 1, 24, "G14", 0, 0, "E07", 0},
    {"岩鉄", 1, 32, "G13", 0, 4, "E08", 0},
    {"蛇骨", 1, 40, "K01", 0, 0, "E10", 0},
    {"雷蔵", 1, 48, "K07", 1, 2, nullptr, 0},
    {"宗玄", 0, 56, "G15", 0, 4, "E15", 0},
    {"与市", 0, 48, "K05", 1, 0, "E12", 0},
    {"牙堂", 1, 56, "K07", 0, 1, "E13", 0},
    {"蒼月", 0, 53, "K04", 0, 0, "E17", 0},
    {"朝霧", 2, 17, "K02", 0, 0, "E06", 1},
    {"夕霧", 2, 18, "K02", 0, 1, "E06", 2},
    {"鬼頭", 1, 42, "K03", 0, 0, "E14", 0},
    {"疾風", 1, 43, "K03", 0, 2, nullptr, 0},
    {"千草", 1, 14, "G13", 0, 3, "E16", 0},
    {"青嵐", 1, 7, "K13", 0, 0, nullptr, 0},
    {"紅蓮", 1, 16, "K13", 0, 1, nullptr, 0},
    {"白露", 1, 17, "K13", 0, 2, nullptr, 0},
    {"黒曜", 1, 18, "K13", 0, 3, nullptr, 0},
    {"虚", 1, 13, "K16", 0, 0, nullptr, 0},
};

std::string Hex(std::uint32_t c) {
    char b[8];
    std::snprintf(b, sizeof b, "%06X", c);
    return b;
}

TEST(CastLooks, FaceFigureAndBustShowTheSameHairAndSkin) {
    for (const Appearance& a : kCast) {
        const Picture& faces = Painted(kFaceSheets[a.faceSheet]);
        const Picture& figures = Painted(a.figureSheet);
        const Head face = FaceCell(a.faceCell);
        const std::uint32_t hair = face.Hair(faces), skin = face.Skin(faces);
        EXPECT_EQ(Hex(FigureHair(figures, a.col, a.row)), Hex(hair))
            << a.who << ": the figure's hair against the face's";
        EXPECT_EQ(Hex(FigureSkin(figures, a.col, a.row)), Hex(skin))
            << a.who << ": the figure's skin against the face's";
        if (!a.ending) continue;
        const Picture& ending = Painted(a.ending);
        EXPECT_EQ(Hex(Bust(a.slot).Hair(ending)), Hex(hair)) << a.who << ": the staff roll's hair against the face's";
        EXPECT_EQ(Hex(Bust(a.slot).Skin(ending)), Hex(skin)) << a.who << ": the staff roll's skin against the face's";
    }
}

// The HUD shows one face while the gauge is not full and another when it is: both of one time of
// her story, on the same ground. The prologue's pair, the pairs of her journey and of her later
// story.
TEST(CastLooks, HudFacesOfOneTimeShareTheirGround) {
    const Picture& faces = Painted("A16");
    const std::vector<std::vector<int>> times = {{2, 24}, {0, 1, 14, 15, 11, 12, 13}, {3, 4, 21, 22}};
    auto ground = [&](int cell) { return At(faces, (cell % 8) * 96 + 6, (cell / 8) * 96 + 50); };
    for (const std::vector<int>& cells : times)
        for (int cell : cells) {
            EXPECT_EQ(Hex(ground(cell)), Hex(ground(cells[0]))) << "face " << cell << " against face " << cells[0];
            EXPECT_EQ(Hex(FaceCell(cell).Hair(faces)), Hex(FaceCell(cells[0]).Hair(faces))) << "face " << cell;
        }
    EXPECT_NE(Hex(ground(2)), Hex(ground(0))) << "the prologue's faces look like the journey's";
    EXPECT_NE(Hex(ground(3)), Hex(ground(0))) << "the later faces look like the journey's";
}

// Not a check: with QUORRIN_CAST_SHEET=out.png, writes each person's face, figure (three times its
// size) and staff roll bust side by side, to look at.
TEST(CastLooks, WritesTheSideBySideSheetWhenAsked) {
    const char* out = std::getenv("QUORRIN_CAST_SHEET");
    if (!out) GTEST_SKIP() << "set QUORRIN_CAST_SHEET to a PNG path to write the sheet";
    constexpr int kTile = 96, kGap = 6, kRowH = kTile + kGap, kColW = 3 * kTile + 4 * kGap;
    const int perColumn = (static_cast<int>(std::size(kCast)) + 1) / 2;
    Picture sheet;
    sheet.width = 2 * kColW, sheet.height = perColumn * kRowH + kGap;
    sheet.argb.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 0xFF202028);
    auto copy = [&](const Picture& from, float fx, float fy, float step, int tx, int ty) {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                const int sx = static_cast<int>(fx + x * step), sy = static_cast<int>(fy + y * step);
                if (sx < 0 || sy < 0 || sx >= from.width || sy >= from.height) continue;
                const std::uint32_t c = from.argb[sy * from.width + sx];
                if ((c & 0xFFFFFF) != 0xFF00FF) sheet.argb[(ty + y) * sheet.width + tx + x] = c | 0xFF000000;
            }
    };
    for (std::size_t i = 0; i < std::size(kCast); ++i) {
        const Appearance& a = kCast[i];
        const int x0 = static_cast<int>(i) / perColumn * kColW + kGap,
                  y0 = static_cast<int>(i) % perColumn * kRowH + kGap;
        copy(Painted(kFaceSheets[a.faceSheet]), (a.faceCell % 8) * 96.0f, (a.faceCell / 8) * 96.0f, 1, x0, y0);
        copy(Painted(a.figureSheet), a.col * 32.0f, a.row * 32.0f, 1 / 3.0f, x0 + kTile + kGap, y0);
        if (a.ending) {
            const Head b = Bust(a.slot);
            copy(Painted(a.ending), b.x, b.y, b.s, x0 + 2 * (kTile + kGap), y0);
        }
    }
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(EncodePng(sheet, &png));
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace
