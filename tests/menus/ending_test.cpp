// The ending played through on the headless game: the marker, the song, the right-hand column at
// its times, the pictures' fades with their profiles, the step into the carry-over options, a
// replay, and pictures that are missing.
#include <string>

#include "ending_fixture.h"
#include "engine/data_files.h"
#include "engine/fatal.h"
#include "platform/common/picture.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/text_control.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/story_texts.h"

namespace testing_support {
namespace {

constexpr std::uint32_t kTickMs = 16;

std::string FirstLine(const char* text) {
    std::string s = text ? text : "";
    return s.substr(0, s.find('\n'));
}

std::string ProfileName(int n) { return FirstLine(StoryTextOf(kProfileEvent, n)); }

// The large picture and the profile the left-hand side shows at time t.
int PictureAt(std::uint32_t t) { return t >= 340000 ? 17 : static_cast<int>(t / 20000); }
int ProfileAt(std::uint32_t t) {
    if (t >= 340000) return kClosingNote;
    return t % 20000 < 10000 ? (t < 10000 ? 0 : static_cast<int>(t / 20000)) : static_cast<int>(t / 20000) + 1;
}

TEST_F(EndingScene, StartingWritesTheMarkerAndStartsTheSong) {
    StartTheEnding();
    EXPECT_EQ(g_FrameNo, 33);
    EXPECT_EQ(FileBytes(kClearedMarkerFile), (std::vector<std::uint8_t>{0x43, 0x4C, 0x52, 0x31}));
    EXPECT_EQ(headless::PlayingMedia(), kSongEnding);
    EXPECT_EQ(g_BossBattle, 1);
    for (int k = 0; k < kEndingTextures; ++k) EXPECT_NE(g_EndingScreen.textures[k], 0) << "picture " << k;
}

// Six minutes tick by tick: each picture fades in for ten seconds and out for ten while the next
// profile shows in the dark, the last one comes in over the last twenty; then the song stops and
// the carry-over options follow.
TEST_F(EndingScene, PlayedThroughThePicturesFadeWithTheirProfilesThenTheOptionsFollow) {
    StartTheEnding();
    std::int32_t alpha = 1;  // the first tick has faded in once
    std::uint32_t t = 0;
    for (; t < kEndingLengthMs; t += kTickMs) {
        if (t > 0) TickAt(t);
        ASSERT_EQ(g_FrameNo, 33) << "t " << t;
        ASSERT_EQ(g_EndingScreen.picture, PictureAt(t)) << "t " << t;
        const bool fadingIn = t >= 340000 || t % 20000 < 10000;
        if (t > 0) alpha = fadingIn ? std::min(alpha + 1, 255) : std::max(alpha - 1, 0);
        ASSERT_EQ(g_EndingScreen.pictureAlpha, alpha) << "t " << t;
        const headless::TextLine* profile = LineAt(0, 100);
        ASSERT_NE(profile, nullptr) << "t " << t;
        ASSERT_EQ(profile->text, ProfileName(ProfileAt(t))) << "t " << t;
        ASSERT_EQ(profile->argb, (static_cast<std::uint32_t>(255 - alpha) << 24) | 0x00FF9B9Bu) << "t " << t;
        const auto picture = DrawnWith(g_EndingScreen.textures[g_EndingScreen.picture]);
        ASSERT_EQ(picture.size(), 1u) << "t " << t;
        ASSERT_EQ(picture[0].corners[2].x, 340.0f);
        ASSERT_EQ(picture[0].corners[2].y, 480.0f);
        ASSERT_EQ(picture[0].corners[0].diffuse >> 24, static_cast<std::uint32_t>(alpha)) << "t " << t;
        ASSERT_EQ(picture[0].mode, kGfxBlendAlpha) << "t " << t;
        ASSERT_EQ(headless::PlayingMedia(), kSongEnding) << "t " << t;
    }
    TickAt(t);
    EXPECT_EQ(g_FrameNo, 34) << "on to the carry-over options";
    EXPECT_EQ(headless::PlayingMedia(), "") << "the song stopped";
    EXPECT_EQ(g_EndingScreen.pictureAlpha, 0) << "the next ending starts from the dark";
    const auto last = DrawnWith(g_EndingScreen.textures[17]);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].corners[0].diffuse >> 24, 255u) << "the last picture drawn opaque on the last tick";
    Tick();
    EXPECT_EQ(g_FrameNo, 35);
    EXPECT_TRUE(Shows("実行する内容を選んでください"));
}

// What the right-hand column shows at chosen moments: a caption at x 350, a face of the first face
// sheet, the player's picture, or the texts the game quotes.
struct ColumnCase {
    std::uint32_t t;
    enum Kind { kCaption, kQuoted, kFace, kPlayer, kNothing } kind;
    int n;     // caption number, face cell
    int x, y;  // where the caption line or the face stands
    const char* quoted = nullptr;
};

// As a picture fades out, the next profile comes up in the dark: the picture's rows under the
// profile go dark with it, while the rest of the picture fades as it is. A white picture shows it.
TEST_F(EndingScene, AFadingPictureLeavesItsProfilesRowsDark) {
    WritePicture(FileRoot() + "/" + kStaffRollPictures[0], 0xFFFFFFFF);
    StartTheEnding();
    constexpr std::uint32_t kHalfFaded = 10000 + 127 * kTickMs;  // the fade out began at 10 s
    for (std::uint32_t t = kTickMs; t < kHalfFaded; t += kTickMs) TickAt(t);
    ASSERT_TRUE(headless::EnableSoftRender(true));
    TickAt(kHalfFaded);
    const std::int32_t alpha = g_EndingScreen.pictureAlpha;
    ASSERT_GT(alpha, 100);
    ASSERT_LT(alpha, 160);
    ASSERT_EQ(LineAt(0, 100)->text, ProfileName(1));
    const Picture& frame = headless::PresentedFrame();
    ASSERT_EQ(frame.width, 640);
    auto green = [&](int x, int y) { return static_cast<int>(frame.argb[y * frame.width + x] >> 8 & 0xFF); };
    const int faded = green(170, 320);  // under the profile's rows: the picture as it fades
    EXPECT_NEAR(faded, alpha, 8);
    int dark = 0, all = 0;
    for (int y = 100; y < 190; ++y)
        for (int x = 0; x < 340; ++x, ++all) dark += green(x, y) * 4 < faded * 3;
    EXPECT_GT(dark * 10, all * 6) << dark << " of " << all << " pixels of the profile's rows are dark";
}

TEST_F(EndingScene, TheRightHandColumnShowsEachEntryInItsWindow) {
    const ColumnCase cases[] = {
        {0, ColumnCase::kCaption, 0, 350, 200},
        {4999, ColumnCase::kCaption, 0, 350, 200},
        {5000, ColumnCase::kCaption, 1, 350, 100},
        {31999, ColumnCase::kCaption, 5, 350, 160},
        {32000, ColumnCase::kPlayer, 6, 350, 160},
        {46999, ColumnCase::kPlayer, 6, 350, 160},
        {47000, ColumnCase::kFace, 0, 500, 200},
        {47700, ColumnCase::kFace, 1, 500, 210},
        {48299, ColumnCase::kFace, 3, 500, 230},
        {48300, ColumnCase::kCaption, 7, 350, 240},
        {57000, ColumnCase::kFace, 4, 400, 110},
        {57799, ColumnCase::kFace, 6, 400, 130},
        {68100, ColumnCase::kFace, 7, 500, 230},
        {77100, ColumnCase::kFace, 8, 540, 330},
        {88500, ColumnCase::kFace, 14, 540, 330},
        {88800, ColumnCase::kCaption, 12, 350, 50},
        {125000, ColumnCase::kQuoted, 0, 350, 240, "F2でFPS表示"},
        {127300, ColumnCase::kFace, 21, 540, 330},
        {129000, ColumnCase::kQuoted, 0, 350, 240, "FPSが60なら"},
        {138550, ColumnCase::kFace, 32, 540, 330},
        {139300, ColumnCase::kCaption, 17, 350, 120},
        {183650, ColumnCase::kFace, 43, 540, 330},
        {189299, ColumnCase::kFace, 48, 540, 330},
        {189300, ColumnCase::kCaption, 21, 350, 240},
        {339999, ColumnCase::kCaption, 27, 350, 240},
        {350000, ColumnCase::kQuoted, 0, 350, 20, "ボステスト・・・スタートでＦ1"},
    };
    StartTheEnding();
    const GfxTexture faces = g_EndingScreen.textures[kEndingFaceSheet];
    const GfxTexture player = g_EndingScreen.textures[kEndingPlayerPicture];
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE("t " + std::to_string(c.t));
        TickAt(c.t);
        const headless::TextLine* line = LineAt(c.x, c.y);
        const auto faceQuads = DrawnWith(faces);
        const auto playerQuads = DrawnWith(player);
        switch (c.kind) {
        case ColumnCase::kCaption:
        case ColumnCase::kPlayer:
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->text, FirstLine(StoryTextOf(kStaffRollEvent, c.n)));
            EXPECT_EQ(line->argb, 0xFF00FF00u);
            EXPECT_TRUE(faceQuads.empty());
            break;
        case ColumnCase::kQuoted:
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->text, c.quoted);
            break;
        case ColumnCase::kFace:
            ASSERT_EQ(faceQuads.size(), 1u);
            EXPECT_EQ(faceQuads[0].corners[0].x, c.x);
            EXPECT_EQ(faceQuads[0].corners[0].y, c.y);
            EXPECT_EQ(faceQuads[0].corners[2].x, c.x + 96.0f);
            EXPECT_EQ(faceQuads[0].corners[0].u, (c.n % 8) / 8.0f);
            EXPECT_EQ(faceQuads[0].corners[0].v, (c.n / 8) / 8.0f);
            break;
        case ColumnCase::kNothing: break;
        }
        if (c.kind == ColumnCase::kPlayer) {
            ASSERT_EQ(playerQuads.size(), 1u) << "the player's picture under the credit";
            EXPECT_EQ(playerQuads[0].corners[0].x, 350.0f);
            EXPECT_EQ(playerQuads[0].corners[0].y, 210.0f);
            EXPECT_EQ(playerQuads[0].corners[2].x, 606.0f);
            EXPECT_EQ(playerQuads[0].corners[2].y, 466.0f);
        } else {
            EXPECT_TRUE(playerQuads.empty());
        }
    }
}

// A long frame (a pause elsewhere) jumps over entries and phases, never back; the fade carries on
// from where it stood.
TEST_F(EndingScene, ALongFrameSkipsAheadAndTheFadeLagsBehind) {
    StartTheEnding();
    TickAt(4000);
    ASSERT_EQ(g_EndingScreen.pictureAlpha, 2);
    TickAt(60000);
    EXPECT_EQ(LineAt(350, 120)->text, FirstLine(StoryTextOf(kStaffRollEvent, 8)));
    EXPECT_EQ(g_EndingScreen.picture, 3);
    EXPECT_EQ(g_EndingScreen.pictureAlpha, 3);
    TickAt(75000);
    EXPECT_EQ(g_EndingScreen.picture, 3) << "fading out";
    EXPECT_EQ(g_EndingScreen.pictureAlpha, 2);
    EXPECT_EQ(LineAt(0, 100)->text, ProfileName(4));
    TickAt(400000);
    EXPECT_EQ(g_FrameNo, 34) << "past the end at once, mid-fade";
    EXPECT_EQ(g_EndingScreen.pictureAlpha, 0);
}

// The ending replayed from the title: the marker written again, the pictures loaded afresh without
// the earlier run's staying behind, the fade from the dark again.
TEST_F(EndingScene, AReplayWritesTheMarkerAgainAndReloadsThePictures) {
    StartTheEnding();
    const int live = headless::LiveTextures();
    TickAt(kEndingLengthMs);
    ASSERT_EQ(g_FrameNo, 34);
    std::filesystem::remove(FileResolve(kClearedMarkerFile));
    g_FrameNo = 32;
    Tick();
    EXPECT_EQ(FileBytes(kClearedMarkerFile).size(), 4u);
    EXPECT_EQ(headless::LiveTextures(), live);
    EXPECT_EQ(g_EndingScreen.pictureAlpha, 1);
    EXPECT_EQ(g_EndingScreen.picture, 0);
    EXPECT_EQ(headless::PlayingMedia(), kSongEnding);
    ReleaseEndingPictures();
    for (Texture t : g_EndingScreen.textures) EXPECT_EQ(t, 0);
}

// A player who has seen the game through keeps the cleared marker whatever picture is missing: the
// ending plays on with a gap where the picture would be.
TEST_F(EndingScene, MissingPicturesLeaveGapsAndTheMarkerIsStillWritten) {
    RemoveEndingPictures();
    StartTheEnding();
    EXPECT_FALSE(FatalErrorRaised());
    EXPECT_EQ(g_FrameNo, 33);
    EXPECT_EQ(FileBytes(kClearedMarkerFile).size(), 4u);
    EXPECT_EQ(g_EndingScreen.textures[0], 0);
    EXPECT_EQ(g_EndingScreen.textures[kEndingPlayerPicture], 0);
    TickAt(40000);
    for (const headless::FanRecord& f : Draws()) EXPECT_NE(f.texture, 0) << "an empty slot draws nothing";
    EXPECT_NE(LineAt(350, 160), nullptr) << "the credit still shows";
}

// The staff roll shows the player's own picture from the save folder, the game's own where there is
// none or it cannot be read; a damaged one is named on standard error.
TEST_F(EndingScene, ThePlayersOwnPictureComesBeforeTheGamesOwn) {
    enum class Own { kNone, kSound, kDamaged };
    struct Case {
        const char* what;
        Own own;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {"none of their own", Own::kNone, 0xFF102030u},
        {"own picture", Own::kSound, 0xFF405060u},
        {"own picture damaged", Own::kDamaged, 0xFF102030u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(FileRoot() + "/Save");
        if (c.own != Own::kNone) {
            std::filesystem::create_directories(FileRoot() + "/Save");
            std::vector<std::uint8_t> png = fixtures::MakeArgbPng(4, 4, std::vector<std::uint32_t>(16, 0xFF405060u));
            if (c.own == Own::kDamaged) png.resize(png.size() / 2);
            fixtures::WriteFile(FileRoot() + "/Save/Player.png", png);
        }
        ::testing::internal::CaptureStderr();
        StartTheEnding();
        const std::string err = ::testing::internal::GetCapturedStderr();
        const Picture* picture = headless::TexturePicture(g_EndingScreen.textures[kEndingPlayerPicture]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->argb[0] & 0x00F8F8F8u, c.shown & 0x00F8F8F8u);
        EXPECT_EQ(err.find("Player.png") != std::string::npos, c.own == Own::kDamaged) << err;
        TickAt(40000);
        EXPECT_EQ(DrawnWith(g_EndingScreen.textures[kEndingPlayerPicture]).size(), 1u) << "drawn under the credit";
    }
}

}  // namespace
}  // namespace testing_support
