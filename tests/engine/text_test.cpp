// The game font: line layout, the font's lifetime, and glyphs in the software picture of the frame.
#include "engine/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/fatal.h"
#include "platform/common/text_layout.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "shell/app.h"
#include "support/call_record.h"
#include "support/game_folder.h"
#include "support/program.h"

namespace {

struct Line {
    std::string text;
    int x, y;
    bool operator==(const Line&) const = default;
};

std::vector<Line> Drawn() {
    std::vector<Line> out;
    for (const auto& l : headless::TextLines()) out.push_back({l.text, l.x, l.y});
    return out;
}

void PrintTo(const Line& l, std::ostream* os) { *os << "\"" << l.text << "\" at " << l.x << "," << l.y; }

bool FaceInstalled() {
    std::FILE* f = std::fopen("/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf", "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

// The box of the pixels darker than mid grey in the frame; empty when there are none.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int darkest = 255;
    bool Any() const { return right >= 0; }
};
Ink InkOf(const Picture& p) {
    Ink ink;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            int green = (p.argb[y * p.width + x] >> 8) & 0xFF;
            if (green < ink.darkest) ink.darkest = green;
            if (green >= 128) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

class SoftText : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        ResetFatalError();  // a fatal error of a test before would leave every draw a no-op
        if (!FaceInstalled()) GTEST_SKIP() << "IPA P Mincho is not installed";
        ASSERT_TRUE(headless::EnableSoftRender(true));
        ASSERT_EQ(CreateTextFont(), 0);
    }
    void TearDown() override {
        ReleaseTextFont();
        headless::EnableSoftRender(false);
    }
    static Ink Draw(const char* text, int x, int y, std::uint32_t argb) {
        GfxClear(0xFFFFFFFF);
        DrawString(text, x, y, argb);
        return InkOf(headless::CurrentFrame());
    }
};

}  // namespace

// The long-vowel mark of "チーム" is one thin stroke: every column between its ends carries ink.
TEST_F(SoftText, TheLongVowelMarkIsOneStroke) {
    GfxClear(0xFFFFFFFF);
    DrawString("ー", 100, 100, 0xFF000000);
    const Picture& p = headless::CurrentFrame();
    std::vector<int> inkInColumn(p.width, 255);  // the darkest green of each column
    for (int y = 100; y < 118; ++y)
        for (int x = 90; x < 130; ++x)
            inkInColumn[x] = std::min(inkInColumn[x], static_cast<int>((p.argb[y * p.width + x] >> 8) & 0xFF));
    int first = -1, last = -1;
    for (int x = 90; x < 130; ++x) {
        if (inkInColumn[x] >= 160) continue;
        if (first < 0) first = x;
        last = x;
    }
    ASSERT_GE(first, 0) << "the mark draws nothing";
    EXPECT_GE(last - first, 10) << "the mark is a long stroke";
    for (int x = first; x <= last; ++x) EXPECT_LT(inkInColumn[x], 160) << "a gap in the stroke at column " << x;
}

TEST(DrawString, LaysLinesOutEighteenPixelsApartFromX) {
    struct Case {
        const char* text;
        int x, y;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"", 10, 10, {}},
        {"一行だけ", 100, 150, {{"一行だけ", 100, 150}}},
        {"一行目\n二行目\n三行目", 40, 300, {{"一行目", 40, 300}, {"二行目", 40, 318}, {"三行目", 40, 336}}},
        {"左へ\nはみ出す", -25, 0, {{"左へ", -25, 0}, {"はみ出す", -25, 18}}},
        {"空行\n\nの後", 0, 0, {{"空行", 0, 0}, {"の後", 0, 36}}},
        {"\tタブ", 5, 5, {{"\tタブ", 5, 5}}},
    };
    for (const Case& c : cases) {
        headless::Reset();
        ASSERT_EQ(CreateTextFont(), 0);
        DrawString(c.text, c.x, c.y, 0xFF000000);
        EXPECT_EQ(Drawn(), c.lines) << c.text;
        ReleaseTextFont();
    }
}

TEST(DrawString, PassesTheColourAndDrawsNothingWithoutAFont) {
    headless::Reset();
    DrawString("まだ無い", 0, 0, 0xFF000000);
    EXPECT_TRUE(headless::TextLines().empty());
    ASSERT_EQ(CreateTextFont(), 0);
    DrawString("色", 1, 2, 0x80C80000);
    ASSERT_EQ(headless::TextLines().size(), 1u);
    EXPECT_EQ(headless::TextLines()[0].argb, 0x80C80000u);
    ReleaseTextFont();
    DrawString("消えた", 0, 0, 0xFF000000);
    EXPECT_EQ(headless::TextLines().size(), 1u);
}

TEST(CreateTextFont, CreatingAgainReplacesAndReleasesTheOldFont) {
    headless::Reset();
    ASSERT_EQ(CreateTextFont(), 0);
    ASSERT_EQ(CreateTextFont(), 0);
    EXPECT_EQ(headless::LiveFonts(), 1);
    ReleaseTextFont();
    ReleaseTextFont();  // a second release finds nothing
    EXPECT_EQ(headless::LiveFonts(), 0);
    EXPECT_EQ(testing_support::CountCalls("FontCreate 18 10"), 2);
}

TEST(NextCharacter, DecodesUtf8AndReplacesWhatIsMalformed) {
    struct Case {
        const char* bytes;
        std::vector<char32_t> characters;
    };
    const Case cases[] = {
        {"Az", {U'A', U'z'}},
        {"é", {0xE9}},
        {"明朝", {0x660E, 0x671D}},
        {"\xF0\x9F\x8E\xB5", {0x1F3B5}},
        {"\x80x", {kReplacementCharacter, U'x'}},                      // a stray continuation byte
        {"\xE6\x98", {kReplacementCharacter, kReplacementCharacter}},  // cut short
        {"\xC0\xAF", {kReplacementCharacter, kReplacementCharacter}},  // overlong
        {"\xED\xA0\x80", {kReplacementCharacter, kReplacementCharacter, kReplacementCharacter}},  // surrogate
    };
    for (const Case& c : cases) {
        std::string s = c.bytes;
        std::vector<char32_t> got;
        for (std::size_t at = 0; at < s.size();) got.push_back(NextCharacter(s.data(), s.size(), &at));
        EXPECT_EQ(got, c.characters) << c.bytes;
    }
}

TEST_F(SoftText, GlyphsLandInTheFrameAtTheirLines) {
    Ink ink = Draw("日本語の文\n二行目", 100, 200, 0xFF000000);
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.left, 104);
    EXPECT_GE(ink.top, 200);
    EXPECT_GT(ink.bottom, 218) << "the second line is drawn below the first";
    EXPECT_LT(ink.bottom, 200 + 2 * 18);
}

TEST_F(SoftText, LatinLettersAverageAboutTenPixels) {
    // 26 letters and a blank at about 10 pixels each.
    Ink ink = Draw("abcdefghijklmnopqrstuvwxyz m", 0, 0, 0xFF000000);
    ASSERT_TRUE(ink.Any());
    EXPECT_NEAR(ink.right, 27 * 10, 27 * 10 / 6);
    EXPECT_LE(ink.bottom, 20) << "one line fits its 18-pixel cell (a descender may reach one pixel past it)";
}

TEST_F(SoftText, AlphaFadesTheTextAndNegativeXIsCutOnlyByTheScreen) {
    EXPECT_FALSE(Draw("見えない", 10, 10, 0x00000000).Any());
    Ink half = Draw("半分", 10, 10, 0x80000000);
    EXPECT_GT(half.darkest, 100) << "half alpha over white is grey, not black";
    EXPECT_LT(half.darkest, 160);
    Ink cut = Draw("左に切れる文字列", -30, 10, 0xFF000000);
    ASSERT_TRUE(cut.Any());
    EXPECT_EQ(cut.left, 0);
}

// A run may turn its pictures off and on between frames (the playthrough's chapter pictures do), and
// a new picture's renderer soon comes at the address of one gone: the text drawn then is the text
// drawn before, not glyphs that went with the old renderer.
TEST_F(SoftText, TextIsDrawnAlikeAfterThePictureIsTurnedOffAndOnAgain) {
    const char* hud = " 3246 /  3875 00006771円";
    const Ink first = Draw(hud, 324, 403, 0xFF000000);
    ASSERT_TRUE(first.Any());
    for (int again = 1; again <= 10; ++again) {
        headless::EnableSoftRender(false);
        ASSERT_TRUE(headless::EnableSoftRender(true));
        const Ink next = Draw(hud, 324, 403, 0xFF000000);
        ASSERT_EQ(std::vector({next.left, next.top, next.right, next.bottom, next.darkest}),
                  std::vector({first.left, first.top, first.right, first.bottom, first.darkest}))
            << "turned on again " << again << " times";
    }
}

// Without the game's face the text is drawn in another Japanese face; with none at all the game
// does not start textless but stops with a box naming the face and its package.
TEST(CreateTextFont, AMissingFaceGivesWayToAnotherOrStopsTheGameNamingIt) {
    testing_support::FreshPlatform();
    const std::string folder = testing_support::MakeGameFolder();
    const std::string damaged = folder + "/ipamp.ttf";
    std::ofstream(damaged, std::ios::binary) << std::string(3000, '\x5A');
    headless::SetGameFaceFile(damaged);
    ASSERT_TRUE(headless::EnableSoftRender(true));
    ASSERT_EQ(CreateTextFont(), 0);
    GfxClear(0xFFFFFFFF);
    DrawString("セーブ", 100, 100, 0xFF000000);
    const Ink ink = InkOf(headless::CurrentFrame());
    EXPECT_TRUE(ink.Any()) << "the text is drawn in the stand-in face";
    EXPECT_GE(ink.left, 100);
    EXPECT_LT(ink.bottom, 118);
    ReleaseTextFont();
    headless::EnableSoftRender(false);

    headless::UseSystemFaces(false);
    const int code = WinMain();
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(headless::Dialogs().empty());
    EXPECT_EQ(headless::Dialogs().back().title, "ERROR");
    EXPECT_EQ(headless::Dialogs().back().text,
              "フォント IPA P Mincho が読み込めませんでした（パッケージ fonts-ipafont-mincho）");
    EXPECT_LE(headless::FramesStarted(), 3) << "the game stops on its first frame";
    testing_support::RemoveGameFolder(folder);
}
