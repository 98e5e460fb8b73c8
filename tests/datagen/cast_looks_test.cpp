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
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/datagen/face_moods.h"
#include "engine/data_files.h"
#include "menus/boss_test.h"
#include "menus/ending.h"
#include "platform/common/picture.h"
#include "support/source_text.h"

namespace {

// The folder the game runs in, where its paths (engine/data_files.h) lead.
const std::filesystem::path kGame = QUORRIN_BINARY_DIR;

// The pictures as painted (no cut to the game's texture colours), each read once.
const Picture& Painted(const std::string& name) {
    static std::map<std::string, Picture> read;
    auto it = read.find(name);
    if (it != read.end()) return it->second;
    std::ifstream in(kGame / name, std::ios::binary);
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

const char* const kFaceSheets[] = {kPictureFacesHeroine, kPictureFacesBosses, kPictureFacesCompanions};

struct Appearance {
    const char* who;
    int faceSheet, faceCell;
    const char* figureSheet;
    int col, row;        // a figure standing or walking, facing right
    const char* ending;  // the staff roll picture, or null
    int slot;            // 0 alone, 1 and 2 side by side
};

const Appearance kCast[] = {
    {"鴇羽 in the fortress", 0, 2, kPictureHeroine, 0, 2, nullptr, 0},
    {"鴇羽", 0, 0, kPictureHeroine, 0, 0, nullptr, 0},
    {"鴇羽 risen again", 0, 19, kPictureHeroine, 0, 6, kPictureStaffRollWayHome, 1},
    {"鴇羽 risen again, surprised", 0, 25, kPictureHeroine, 0, 6, nullptr, 0},
    {"小夜", 2, 10, kPictureBoss11SayoAndCompanion, 0, 0, kPictureStaffRollSayo, 0},
    {"小夜 on the way home", 2, 12, kPictureHeroine, 0, 5, kPictureStaffRollWayHome, 2},
    {"小夜 frightened", 2, 15, kPictureBoss11SayoAndCompanion, 0, 0, nullptr, 0},
    {"小夜 sad", 2, 22, kPictureBoss11SayoAndCompanion, 0, 0, nullptr, 0},
    {"頼綱", 2, 8, kPictureVillagers, 0, 1, nullptr, 0},
    {"権六", 2, 9, kPictureVillagers, 6, 0, nullptr, 0},
    {"お糸", 2, 21, kPictureRoamersBosses00_01, 3, 4, nullptr, 0},
    {"影法師", 0, 40, kPictureRoamersBosses00_01, 0, 2, kPictureStaffRollKageboshi, 0},
    {"鬼灯", 0, 42, kPictureRoamersBosses00_01, 0, 5, kPictureStaffRollHozuki, 0},
    {"迅", 0, 35, kPictureBosses02_12Jin, 0, 0, kPictureStaffRollJin, 0},
    {"迅 at the fort", 0, 33, kPictureBosses02_12Jin, 0, 4, nullptr, 0},
    {"迅 lost", 0, 37, kPictureBoss20Jin, 0, 0, nullptr, 0},
    {"斑", 1, 1, kPictureBosses03_10MadaraSogen, 0, 1, kPictureStaffRollMadara, 0},
    {"鯨波", 1, 8, kPictureBosses04_07_23GeihaGantetsuChigusa, 0, 0, kPictureStaffRollGeiha, 0},
    {"刃鮫", 1, 4, kPictureBosses05_17Hazame, 0, 0, kPictureStaffRollHazame, 0},
    {"刃鮫 back from the sea", 1, 5, kPictureBosses05_17Hazame, 0, 4, nullptr, 0},
    {"藍", 1, 24, kPictureBosses06_21Ai, 0, 0, kPictureStaffRollAi, 0},
    {"岩鉄", 1, 32, kPictureBosses04_07_23GeihaGantetsuChigusa, 0, 4, kPictureStaffRollGantetsu, 0},
    {"蛇骨", 1, 40, kPictureBosses08_22Jakotsu, 0, 0, kPictureStaffRollJakotsu, 0},
    {"雷蔵", 1, 48, kPictureBosses09_14RaizoGado, 1, 2, nullptr, 0},
    {"宗玄", 0, 56, kPictureBosses03_10MadaraSogen, 0, 4, kPictureStaffRollSogen, 0},
    {"与市", 0, 48, kPictureBoss13Yoichi, 1, 0, kPictureStaffRollYoichi, 0},
    {"与市 ashamed", 0, 51, kPictureBoss13Yoichi, 1, 0, nullptr, 0},
    {"牙堂", 1, 56, kPictureBosses09_14RaizoGado, 0, 1, kPictureStaffRollGado, 0},
    {"牙堂 frightened", 1, 58, kPictureBosses09_14RaizoGado, 0, 1, nullptr, 0},
    {"蒼月", 0, 53, kPictureBoss15Sogetsu, 0, 0, kPictureStaffRollSogetsu, 0},
    {"蒼月 without his mask", 0, 54, kPictureBoss15Sogetsu, 3, 7, nullptr, 0},
    {"朝霧", 2, 17, kPictureBoss16Twins, 0, 0, kPictureStaffRollTwins, 1},
    {"夕霧", 2, 18, kPictureBoss16Twins, 0, 1, kPictureStaffRollTwins, 2},
    {"鬼頭", 1, 42, kPictureBosses18_19KitoHayate, 0, 0, kPictureStaffRollKito, 0},
    {"疾風", 1, 43, kPictureBosses18_19KitoHayate, 0, 2, nullptr, 0},
    {"千草", 1, 14, kPictureBosses04_07_23GeihaGantetsuChigusa, 0, 3, kPictureStaffRollChigusa, 0},
    {"青嵐", 1, 7, kPictureBosses24To27, 0, 0, nullptr, 0},
    {"紅蓮", 1, 16, kPictureBosses24To27, 0, 1, nullptr, 0},
    {"白露", 1, 17, kPictureBosses24To27, 0, 2, nullptr, 0},
    {"黒曜", 1, 18, kPictureBosses24To27, 0, 3, nullptr, 0},
    {"虚", 1, 13, kPictureBoss28Utsuro, 0, 0, nullptr, 0},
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

// The figure shows what the face shows: the face's skin under a helmet or a hood (not a helmet
// drawn over the whole head), and the horns the face has on its brow.
TEST(CastLooks, FigureShowsTheFacesSkinAndHorns) {
    constexpr std::uint32_t kHorn = 0xE8DCC0;  // the painter's Paper, the horns' colour
    for (const Appearance& a : kCast) {
        const Picture& faces = Painted(kFaceSheets[a.faceSheet]);
        const Picture& figures = Painted(a.figureSheet);
        const Head face = FaceCell(a.faceCell);
        const std::uint32_t skin = face.Skin(faces);
        int skinPixels = 0;
        bool hornsOnFigure = false;
        for (int y = 0; y < 14; ++y)
            for (int x = 6; x < 26; ++x) {
                const std::uint32_t c = At(figures, a.col * 32 + x, a.row * 32 + y);
                skinPixels += c == skin;
                hornsOnFigure = hornsOnFigure || (y < 5 && c == kHorn);
            }
        EXPECT_GE(skinPixels, 5) << a.who << ": the figure's face shows " << skinPixels << " pixels of skin";
        EXPECT_EQ(hornsOnFigure, face.Sample(faces, 27, 17) == kHorn)
            << a.who << ": horns on the figure " << (hornsOnFigure ? "but not on the face" : "missing");
    }
}

// People who once looked alike keep apart on every screen: a different hair colour on the face, the
// figure and the staff roll's bust.
TEST(CastLooks, LookalikesDifferInHair) {
    const std::pair<const char*, const char*> pairs[] = {{"藍", "青嵐"}};
    auto find = [](const char* who) -> const Appearance& {
        for (const Appearance& a : kCast)
            if (std::string(a.who) == who) return a;
        ADD_FAILURE() << who << " is not in the cast table";
        return kCast[0];
    };
    for (auto [one, other] : pairs) {
        const Appearance &a = find(one), &b = find(other);
        EXPECT_NE(Hex(FaceCell(a.faceCell).Hair(Painted(kFaceSheets[a.faceSheet]))),
                  Hex(FaceCell(b.faceCell).Hair(Painted(kFaceSheets[b.faceSheet]))))
            << one << " and " << other << ": one hair on their faces";
        EXPECT_NE(Hex(FigureHair(Painted(a.figureSheet), a.col, a.row)),
                  Hex(FigureHair(Painted(b.figureSheet), b.col, b.row)))
            << one << " and " << other << ": one hair on their figures";
    }
}

// The HUD shows one face while the gauge is not full and another when it is: both of one time of
// her story, on the same ground. The prologue's pair, the pairs of her journey and of her later
// story.
TEST(CastLooks, HudFacesOfOneTimeShareTheirGround) {
    const Picture& faces = Painted(kPictureFacesHeroine);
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

// The loading screen's runner is the heroine as her field figure shows her when the story unlocks
// the picture: her journey's colours on the pictures unlocked before she rises again, her later
// ones after (from the duelist's fall on). Her hair and her coat must cover the runner's share of
// the picture; another's look (小夜's, say) leaves them missing.
TEST(CastLooks, TheLoadingRunnerWearsHerFieldFiguresLookOfItsTime) {
    const Picture& figures = Painted(kPictureHeroine);
    auto coat = [&](int row) { return At(figures, 16, row * 32 + 18); };
    struct Time {
        const char* what;
        int figureRow;
        std::vector<const char*> pictures;
    };
    const Time times[] = {
        {"her journey", 0, {kPictureLoadingWakingInTheDark, kPictureLoadingVillage, kPictureLoadingGate,
                            kPictureLoadingMarsh, kPictureLoadingRoad, kPictureLoadingIsland, kPictureLoadingCave,
                            kPictureLoadingForest, kPictureLoadingMountains, kPictureLoadingTower}},
        {"risen again", 6, {kPictureLoadingRuins, kPictureLoadingShip, kPictureLoadingCastle, kPictureLoadingNight,
                            kPictureLoadingBridge, kPictureLoadingStronghold, kPictureLoadingLastRoad}},
    };
    constexpr int kRunnerShare = 400;  // pixels of each, of a runner 192 pixels tall
    for (const Time& t : times) {
        const std::uint32_t hair = FigureHair(figures, 0, t.figureRow), clothes = coat(t.figureRow);
        for (const char* name : t.pictures) {
            const Picture& p = Painted(name);
            int hairPixels = 0, coatPixels = 0;
            for (int y = 0; y < 440; ++y)
                for (int x = 0; x < 640; ++x) {
                    hairPixels += At(p, x, y) == hair;
                    coatPixels += At(p, x, y) == clothes;
                }
            EXPECT_GE(hairPixels, kRunnerShare) << name << " (" << t.what << "): her hair " << Hex(hair);
            EXPECT_GE(coatPixels, kRunnerShare) << name << " (" << t.what << "): her coat " << Hex(clothes);
        }
    }
}

// ---- The faces' moods ----------------------------------------------------------------------

using datagen::FaceMood;
using datagen::kFaceMoods;
using datagen::Mood;

// The bible's table of faces: "| s:c | who | mood | ... |" rows under "## Faces and their moods".
std::map<std::pair<int, int>, std::string> BibleFaceMoods() {
    const std::string bible = testing_support::ReadText(QUORRIN_SOURCE_DIR "/data/story/bible.md");
    std::map<std::pair<int, int>, std::string> moods;
    std::istringstream in(bible.substr(bible.find("## Faces and their moods")));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line.rfind("## ", 0) != 0) {
        int sheet = 0, cell = 0;
        char who[64] = {}, mood[64] = {};
        if (std::sscanf(line.c_str(), "| %d:%d | %63[^|]| %63[^|]|", &sheet, &cell, who, mood) != 4) continue;
        std::string m = mood;
        while (!m.empty() && m.back() == ' ') m.pop_back();
        moods[{sheet, cell}] = m;
    }
    return moods;
}

TEST(FaceMoods, ThePaintersTableIsTheBibles) {
    const auto bible = BibleFaceMoods();
    ASSERT_FALSE(bible.empty()) << "bible.md has no table of faces";
    std::map<std::pair<int, int>, std::string> painter;
    for (const FaceMood& f : kFaceMoods) {
        EXPECT_TRUE(painter.emplace(std::pair{f.sheet, f.cell}, std::string(datagen::MoodNameOf(f.mood))).second)
            << "face " << f.sheet << ":" << f.cell << " twice in the painter's table";
    }
    for (const auto& [face, mood] : bible) {
        auto it = painter.find(face);
        if (it == painter.end())
            ADD_FAILURE() << "face " << face.first << ":" << face.second << " (" << mood << ") is not painted";
        else
            EXPECT_EQ(it->second, mood) << "face " << face.first << ":" << face.second;
    }
    for (const auto& [face, mood] : painter)
        EXPECT_TRUE(bible.count(face)) << "face " << face.first << ":" << face.second << " (" << mood
                                       << ") is painted but missing from the bible's table of faces";
}

// The faces the HUD, the boss test and the staff roll show, each one painted with a mood: the HUD's
// as the heroine's portrait chooses them, the boss test's grid and fight portraits, and the staff
// roll's faces of the heroine's sheet. (The line steps' faces are held by the story check.)
TEST(FaceMoods, EveryFaceOfTheHudBossTestAndStaffRollHasItsMood) {
    std::vector<std::pair<int, int>> shown = {{0, 0},  {0, 1},  {0, 2},  {0, 24}, {0, 3},  {0, 4},  {0, 11}, {0, 12},
                                              {0, 13}, {0, 14}, {0, 15}, {0, 21}, {0, 22}, {2, 10}, {2, 13}};
    for (int boss = 0; boss < kBossTestLeaveCell; ++boss) {
        const BossTestPreset& p = BossTestPresetOf(boss);
        shown.push_back({p.gridSheet, p.gridCell});
        shown.push_back({p.fightSheet, p.fightCell});
    }
    for (int r = 0; r < kStaffRollRows; ++r)
        if (kStaffRoll[r].show == RollShow::kFace) shown.push_back({0, kStaffRoll[r].n});
    for (auto [sheet, cell] : shown) {
        Mood m;
        EXPECT_TRUE(datagen::FaceMoodOf(sheet, cell, &m)) << "face " << sheet << ":" << cell;
    }
}

// What a painted head shows, read from its pixels: whether the eyes are open (the white beside the
// left eye's iris), and the mouth (its dark line: open when it runs five pixels or more down the
// middle, else curved up or down from its corners to its middle, slanted, or flat).
enum class MouthRead { Flat, Smile, Frown, Slant, Open };
const char* const kMouthNames[] = {"flat", "smiling", "frowning", "slanted", "open"};

constexpr std::uint32_t kEyeWhite = 0xF4F1E8, kLips = 0x7A1E2A;  // the painter's White and Blood

struct HeadRead {
    bool eyesOpen;
    MouthRead mouth;
};

HeadRead ReadHead(const Picture& p, const Head& h) {
    HeadRead r{};
    r.eyesOpen = h.Sample(p, 40.5f, 48) == kEyeWhite;
    // The lips' rows in each column under the nose.
    float leftMid = -1, rightMid = -1, midMid = -1;
    int extent = 0;
    for (int u = 39; u <= 57; ++u) {
        int lo = -1, hi = -1;
        for (int v = 57; v <= 70; ++v)
            if (h.Sample(p, static_cast<float>(u), static_cast<float>(v)) == kLips) {
                if (lo < 0) lo = v;
                hi = v;
            }
        if (lo < 0) continue;
        const float mid = (lo + hi) / 2.0f;
        if (leftMid < 0) leftMid = mid;
        rightMid = mid;
        if (u == 48) {
            midMid = mid;
            extent = hi - lo + 1;
        }
    }
    if (midMid < 0) return r;  // no mouth found: reads as flat and fails any other mood
    const float curve = midMid - (leftMid + rightMid) / 2, tilt = leftMid - rightMid;
    if (extent >= 5)
        r.mouth = MouthRead::Open;
    else if (curve >= 1.5f)
        r.mouth = MouthRead::Smile;
    else if (curve <= -1.5f)
        r.mouth = MouthRead::Frown;
    else if (tilt >= 2 || tilt <= -2)
        r.mouth = MouthRead::Slant;
    else
        r.mouth = MouthRead::Flat;
    return r;
}

// What each mood must show.
HeadRead Expected(Mood m) {
    switch (m) {
    case Mood::Calm: return {true, MouthRead::Flat};
    case Mood::Warm: return {true, MouthRead::Smile};
    case Mood::Smile: return {true, MouthRead::Smile};
    case Mood::Laugh: return {false, MouthRead::Open};
    case Mood::Angry: return {true, MouthRead::Slant};
    case Mood::Shout: return {true, MouthRead::Open};
    case Mood::Sad: return {true, MouthRead::Frown};
    case Mood::Shock: return {true, MouthRead::Open};
    case Mood::Closed: return {false, MouthRead::Flat};
    case Mood::Grim: return {true, MouthRead::Frown};
    case Mood::Cold: return {true, MouthRead::Flat};
    case Mood::Stern: return {true, MouthRead::Flat};
    case Mood::Resolute: return {true, MouthRead::Flat};
    case Mood::Think: return {true, MouthRead::Flat};
    case Mood::Hurt: return {false, MouthRead::Open};
    case Mood::Tired: return {true, MouthRead::Flat};
    case Mood::Broken: return {true, MouthRead::Open};
    case Mood::Peace: return {false, MouthRead::Smile};
    case Mood::Afraid: return {true, MouthRead::Open};
    }
    return {true, MouthRead::Flat};
}

// Faces whose eyes a mask covers: only their mouths can be read.
bool Masked(int sheet, int cell) {
    const std::pair<int, int> masked[] = {{0, 36}, {0, 37}, {0, 40}, {0, 41}, {0, 42}, {0, 43},
                                          {0, 52}, {0, 53}, {1, 12}, {1, 13}, {2, 11}};
    for (auto m : masked)
        if (m == std::pair{sheet, cell}) return true;
    return false;
}

TEST(FaceMoods, EveryPaintedFaceShowsItsMood) {
    for (const FaceMood& f : kFaceMoods) {
        if (f.sheet == 2 && f.cell == 16) continue;  // the twins side by side, too small to read
        const HeadRead got = ReadHead(Painted(kFaceSheets[f.sheet]), FaceCell(f.cell));
        const HeadRead want = Expected(f.mood);
        const std::string face = std::to_string(f.sheet) + ":" + std::to_string(f.cell) + " (" +
                                 std::string(datagen::MoodNameOf(f.mood)) + ")";
        if (!Masked(f.sheet, f.cell)) {
            EXPECT_EQ(got.eyesOpen, want.eyesOpen) << face << ": eyes " << (got.eyesOpen ? "open" : "shut");
        }
        EXPECT_EQ(std::string(kMouthNames[static_cast<int>(got.mouth)]), kMouthNames[static_cast<int>(want.mouth)])
            << face << ": the mouth";
    }
}

// Not a check: with QUORRIN_CAST_SHEET=out.png, writes each person's face, figure (three times its
// size) and staff roll bust side by side, to look at.
TEST(CastLooks, WritesTheSideBySideSheetWhenAsked) {
    const char* out = std::getenv("QUORRIN_CAST_SHEET");
    if (!out) GTEST_SKIP() << "set QUORRIN_CAST_SHEET to a PNG path to write the sheet";
    constexpr int kTile = 96, kGap = 6, kRowH = kTile + kGap, kColW = 3 * kTile + 4 * kGap;
    const int perColumn = (static_cast<int>(std::size(kCast)) + 1) / 2;
    Picture sheet;
    sheet.width = 2 * kColW;
    sheet.height = perColumn * kRowH + kGap;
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
