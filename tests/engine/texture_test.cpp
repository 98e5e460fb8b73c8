// Texture slots, their release rows and the fatal-error path.
#include "engine/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/data_files.h"
#include "engine/fatal.h"
#include "menus/boss_test.h"
#include "menus/music_room.h"
#include "menus/save_load.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "shell/app.h"
#include "support/call_record.h"
#include "support/game_folder.h"
#include "support/picture_fixtures.h"
#include "support/program.h"

namespace {

using testing_support::CallsFrom;

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshPlatform();
        folder_ = testing_support::MakeGameFolder();
        window_ = WindowCreate("test", kFrameWidth, kFrameHeight);
        ASSERT_TRUE(GfxCreateDevice(window_, kGfxTierAccelerated));
    }
    void TearDown() override { testing_support::RemoveGameFolder(folder_); }

    void WriteArgb(const std::string& gamePath, int w, int h, const std::vector<std::uint32_t>& argb) {
        auto bytes = fixtures::MakeArgbPng(w, h, argb);
        ASSERT_TRUE(FileWriteWhole(gamePath, bytes.data(), bytes.size()));
    }
    static int ErrorBoxes() {
        return static_cast<int>(std::count_if(headless::Dialogs().begin(), headless::Dialogs().end(),
                                              [](const headless::DialogRecord& d) { return d.title == "ERROR"; }));
    }

    std::string folder_;
    PlatformWindow* window_ = nullptr;
};

TEST_F(TextureTest, ALoadAppliesTheTextureRulesAndSetsAlphaBlending) {
    WriteArgb(kPictureHudFrame, 2, 1, {0xFFFF00FF, 0xFFFE00FF});
    EXPECT_EQ(GfxGetBlendMode(), kGfxBlendOff);
    Texture slot = 0;
    LoadTexture(window_, &slot, kPictureHudFrame);
    ASSERT_NE(slot, 0u);
    const Picture* p = headless::TexturePicture(slot);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->argb, (std::vector<std::uint32_t>{0x00000000, 0xFFFF00FF}));
    EXPECT_EQ(GfxGetBlendMode(), kGfxBlendAlpha);
    EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_F(TextureTest, ALoadReplacesAndReleasesWhatTheSlotHeld) {
    WriteArgb(kPictureHudFrame, 1, 1, {0xFF000000});
    WriteArgb(kPicturePlates, 2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF));
    Texture slot = 0;
    LoadTexture(window_, &slot, kPictureHudFrame);
    const Texture first = slot;
    const int before = headless::LiveTextures();
    LoadTexture(window_, &slot, kPicturePlates);
    EXPECT_EQ(headless::LiveTextures(), before) << "the old texture is released";
    ASSERT_NE(headless::TexturePicture(slot), nullptr);
    EXPECT_EQ(headless::TexturePicture(slot)->width, 2);
    auto calls = CallsFrom("GfxTextureRelease");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "GfxTextureRelease " + std::to_string(first));
}

// Every enemy of a kind loads one sheet into its own slot: one texture serves them all, and it
// stays until the last slot lets it go.
TEST_F(TextureTest, SlotsOfOneFileShareOneTextureUntilTheLastIsReleased) {
    WriteArgb(kPictureFootSoldiers, 2, 1, {0xFF000000, 0xFFFFFFFF});
    const int before = headless::LiveTextures();
    Texture slots[3] = {};
    for (Texture& slot : slots) LoadTexture(window_, &slot, kPictureFootSoldiers);
    EXPECT_EQ(slots[0], slots[1]);
    EXPECT_EQ(slots[0], slots[2]);
    EXPECT_EQ(headless::LiveTextures(), before + 1);
    LoadTexture(window_, &slots[1], "data/k09.HTML");
    EXPECT_EQ(slots[1], slots[0]) << "the same file under another spelling";
    ReleaseTexture(&slots[0]);
    ReleaseTexture(&slots[1]);
    EXPECT_EQ(slots[0], 0u);
    ASSERT_NE(headless::TexturePicture(slots[2]), nullptr) << "the last slot still shows it";
    EXPECT_EQ(headless::TexturePicture(slots[2])->argb[1], 0xFFFFFFFFu);
    ReleaseTexture(&slots[2]);
    EXPECT_EQ(headless::LiveTextures(), before);
    LoadTexture(window_, &slots[0], kPictureFootSoldiers);
    EXPECT_NE(headless::TexturePicture(slots[0]), nullptr) << "loaded anew after its last release";
}

TEST_F(TextureTest, AFileChangedOnDiskShowsItsNewPictureWhereReloaded) {
    WriteArgb(kPictureRoamersBosses00_01, 1, 1, {0xFF000000});
    Texture kept = 0, reloaded = 0;
    LoadTexture(window_, &kept, kPictureRoamersBosses00_01);
    LoadTexture(window_, &reloaded, kPictureRoamersBosses00_01);
    WriteArgb(kPictureRoamersBosses00_01, 1, 1, {0xFFFFFFFF});
    LoadTexture(window_, &reloaded, kPictureRoamersBosses00_01);
    EXPECT_NE(reloaded, kept);
    EXPECT_EQ(headless::TexturePicture(reloaded)->argb[0], 0xFFFFFFFFu);
    EXPECT_EQ(headless::TexturePicture(kept)->argb[0], 0xFF000000u) << "a slot not reloaded keeps what it showed";
    Texture again = 0;
    LoadTexture(window_, &again, kPictureRoamersBosses00_01);
    EXPECT_EQ(again, reloaded);
}

// A headless run decodes a picture when its pixels are first wanted, and a content once: loaded
// again after its textures went (as the next map loads its sheets), it is not decoded again.
// Decoded pictures are kept for the process, so each run of the test shows a content of its own.
TEST_F(TextureTest, APictureIsDecodedWhenFirstSeenAndOnceARun) {
    static std::uint32_t s_runs = 0;
    Picture own{3 + static_cast<int>(s_runs++), 1, {}};
    for (int x = 0; x < own.width; ++x) own.argb.push_back(0xFF842163u + 0x00010305u * static_cast<std::uint32_t>(x));
    ApplyTextureRules(&own);  // kept by the rules as it is
    const std::vector<std::uint32_t> argb = own.argb;
    WriteArgb(kPictureHudFrame, own.width, 1, argb);
    const int before = headless::PicturesDecoded();
    Texture slot = 0;
    LoadTexture(window_, &slot, kPictureHudFrame);
    DrawSprite(window_, slot, StartingSprite());
    EXPECT_EQ(headless::PicturesDecoded(), before) << "loaded and drawn where nothing shows it";
    ASSERT_TRUE(headless::EnableSoftRender(true));
    DrawSprite(window_, slot, StartingSprite());
    headless::EnableSoftRender(false);
    EXPECT_EQ(headless::PicturesDecoded(), before + 1) << "drawn into the software frame";
    ReleaseTexture(&slot);
    LoadTexture(window_, &slot, kPictureHudFrame);
    ASSERT_NE(headless::TexturePicture(slot), nullptr);
    EXPECT_EQ(headless::TexturePicture(slot)->argb, argb);
    EXPECT_EQ(headless::PicturesDecoded(), before + 1) << "the same content is not decoded again";
}

// Textures of an earlier device are never handed out again.
TEST_F(TextureTest, ANewDeviceLoadsAfresh) {
    WriteArgb(kPictureHudFrame, 1, 1, {0xFF00FF00});
    Texture slot = 0;
    LoadTexture(window_, &slot, kPictureHudFrame);
    GfxReleaseDevice();
    headless::ResetGraphics();
    ASSERT_TRUE(GfxCreateDevice(window_, kGfxTierAccelerated));
    Texture fresh = 0;
    LoadTexture(window_, &fresh, kPictureHudFrame);
    ASSERT_NE(headless::TexturePicture(fresh), nullptr);
    EXPECT_EQ(headless::LiveTextures(), 1);
}

TEST_F(TextureTest, DrawSpriteWithAndWithoutATexture) {
    WriteArgb(kPictureHudFrame, 1, 1, {0xFF00FF00});
    Texture slot = 0;
    Sprite quad = StartingSprite();
    SetSpriteRect(quad, 10, 42, 20, 52);
    SetSpriteARGB(quad, 255, 0, 0, 128);
    DrawSprite(window_, slot, quad);
    LoadTexture(window_, &slot, kPictureHudFrame);
    DrawSprite(window_, slot, quad);
    const auto& fans = headless::Fans();
    ASSERT_EQ(fans.size(), 2u);
    EXPECT_EQ(fans[0].texture, 0u) << "an empty slot draws untextured";
    EXPECT_EQ(fans[0].mode, kGfxBlendOff);
    ASSERT_EQ(fans[0].pieces.size(), 1u);
    EXPECT_EQ(fans[0].pieces[0].v[0].diffuse, 0x80FF0000u);
    EXPECT_EQ(fans[1].texture, slot);
    EXPECT_EQ(fans[1].mode, kGfxBlendAlpha);
    EXPECT_EQ(std::memcmp(fans[1].corners, quad.v, sizeof quad.v), 0);
}

TEST_F(TextureTest, AMissingPictureShowsOneErrorBoxAndEverythingAfterDoesNothing) {
    WriteArgb(kPictureHudFrame, 1, 1, {0xFF000000});
    Texture held = 0;
    LoadTexture(window_, &held, kPictureHudFrame);
    static Texture s_Listed[1];
    ListTextureSlots(kReleaseMenu, 0, s_Listed, 1);
    LoadTexture(window_, &s_Listed[0], kPictureHudFrame);

    Texture slot = 0;
    LoadTexture(window_, &slot, "DATA/Z02.html");
    ASSERT_EQ(headless::Dialogs().size(), 1u);
    EXPECT_EQ(headless::Dialogs()[0].title, "ERROR");
    EXPECT_EQ(headless::Dialogs()[0].text, "DATA/Z02.htmlが読み込めませんでした");
    EXPECT_TRUE(FatalErrorRaised());
    EXPECT_EQ(slot, 0u);
    EXPECT_EQ(s_Listed[0], 0u) << "listed slots are released and emptied";
    EXPECT_FALSE(GfxDeviceExists());
    EXPECT_FALSE(WindowExists(window_));
    // Graphics released before the box, the window closed after it.
    auto calls = CallsFrom("GfxTextureRelease");
    EXPECT_TRUE(testing_support::InOrder(calls, {"GfxReleaseDevice", "WindowDestroy"}));

    // A second failing load, a good load and a draw of the same frame: no box, no texture, no draw.
    LoadTexture(window_, &slot, "DATA/Z03.html");
    LoadTexture(window_, &slot, kPictureHudFrame);
    DrawSprite(window_, held, StartingSprite());
    FatalError(window_, "again");
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(slot, 0u);
    EXPECT_TRUE(headless::Fans().empty());
    ReleaseAllGraphics(1);  // the shutdown's release finds nothing
    EXPECT_EQ(CallsFrom("WindowDestroy").size(), 1u) << "nothing touched after the window went";
}

void PutBe32(std::uint8_t* at, std::uint32_t value) { PutLe32(at, __builtin_bswap32(value)); }

// A 2 by 2 colour PNG whose image data is damaged under right checksums, as a tool that wrote its
// rows wrong leaves it: its second row's filter is one no decoder knows.
std::vector<std::uint8_t> PngWithAnUnknownFilter() {
    std::vector<std::uint8_t> png = fixtures::MakeArgbPng(2, 2, std::vector<std::uint32_t>(4, 0xFF336699));
    std::vector<std::uint8_t> rows(2 * (1 + 2 * 4), 0x40), packed(64);
    rows[0] = 0;
    rows[9] = 7;
    uLongf length = packed.size();
    EXPECT_EQ(compress(packed.data(), &length, rows.data(), rows.size()), Z_OK);
    std::vector<std::uint8_t> chunk(12 + length);
    PutBe32(chunk.data(), static_cast<std::uint32_t>(length));
    std::memcpy(&chunk[4], "IDAT", 4);
    std::memcpy(&chunk[8], packed.data(), length);
    PutBe32(&chunk[8 + length], static_cast<std::uint32_t>(crc32(0, &chunk[4], length + 4)));
    const std::size_t idat = 8 + 25;  // after the signature and the header chunk
    EXPECT_EQ(std::memcmp(&png[idat + 4], "IDAT", 4), 0);
    const std::size_t oldLength = __builtin_bswap32(ReadLe32(&png[idat]));
    png.erase(png.begin() + idat, png.begin() + static_cast<long>(idat + 12 + oldLength));
    png.insert(png.begin() + idat, chunk.begin(), chunk.end());
    return png;
}

TEST_F(TextureTest, UndecodableAndEmptyFilesFailLikeMissingOnes) {
    const char junk[] = "<html>not a picture</html>";
    ASSERT_TRUE(FileWriteWhole(kPictureSaveLoadScreen, junk, sizeof junk));
    ASSERT_TRUE(FileWriteWhole(kPictureWeaponPlates, "", 0));
    std::vector<std::uint8_t> damaged = fixtures::MakeArgbPng(2, 2, std::vector<std::uint32_t>(4, 0xFF336699));
    damaged[damaged.size() - 17] ^= 0x01;  // the last byte of its image data
    ASSERT_TRUE(FileWriteWhole(kPicturePlates, damaged.data(), damaged.size()));
    // Refused at once, for the reason the decoder gives, as a window refuses it (which decodes at load).
    const std::vector<std::uint8_t> rechecked = PngWithAnUnknownFilter();
    ASSERT_TRUE(FileWriteWhole(kPictureHudFrame, rechecked.data(), rechecked.size()));
    Picture picture;
    const char* decoderWhy = "";
    ASSERT_FALSE(DecodeTexturePicture(rechecked.data(), rechecked.size(), &picture, &decoderWhy));
    const std::string said = "Quorrin: cannot load " + FileResolve(kPictureHudFrame) + ": " + decoderWhy + "\n";
    for (const char* path : {kPictureSaveLoadScreen, kPictureWeaponPlates, kPicturePlates, kPictureHudFrame}) {
        SCOPED_TRACE(path);
        Texture none = 0;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(CreateTextureFromFile(&none, path));
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(none, 0u);
        if (path == kPictureHudFrame) {
            EXPECT_EQ(stderrText, said);
        }
    }
    Texture slot = 0;
    LoadTexture(window_, &slot, kPictureSaveLoadScreen);
    ASSERT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(headless::Dialogs()[0].text, std::string(kPictureSaveLoadScreen) + "が読み込めませんでした");
}

TEST_F(TextureTest, TheMessageIsCutAtACharacterBoundary) {
    // The load message is held to 100 bytes and the box to 128, never ending inside a character.
    struct Case {
        std::size_t pathBytes;
    } cases[] = {{60}, {64}, {65}, {66}, {67}, {80}, {99}, {140}};
    for (const Case& c : cases) {
        char buffer[100];
        const std::string path(c.pathBytes, 'a');
        FormatCut(buffer, sizeof buffer, "%sが読み込めませんでした", path.c_str());
        const std::string full = path + "が読み込めませんでした";
        const std::string got = buffer;
        ASSERT_LE(got.size(), 99u);
        EXPECT_EQ(full.compare(0, got.size(), got), 0) << "a prefix of the message";
        const std::size_t rest = full.size() - got.size();
        if (rest > 0) {
            EXPECT_NE(static_cast<unsigned char>(full[got.size()]) & 0xC0, 0x80)
                << c.pathBytes << ": cut inside a character";
            EXPECT_GT(got.size() + 3, 99u) << c.pathBytes << ": cut no earlier than needed";
        }
    }
    char exact[8];
    FormatCut(exact, sizeof exact, "%s", "abcdefg");
    EXPECT_STREQ(exact, "abcdefg");
}

// A fresh device whose every listed slot is empty. The game's own slots may still name textures of
// an earlier test's device, whose numbers the new device hands out again; one release over a device
// that holds nothing empties them, so every release after it is the test's own.
void FreshDeviceWithEmptySlots() {
    testing_support::FreshPlatform();
    ASSERT_TRUE(GfxCreateDevice(nullptr, kGfxTierAccelerated));
    ReleaseAllGraphics(1);
    headless::ResetGraphics();
    ASSERT_TRUE(GfxCreateDevice(nullptr, kGfxTierAccelerated));
    headless::ClearCalls();
}

std::vector<std::string> ReleaseCalls() {
    std::vector<std::string> calls;
    for (const std::string& call : headless::Calls())
        if (call.starts_with("GfxTextureRelease ") || call == "GfxReleaseDevice") calls.push_back(call);
    return calls;
}

TEST(ReleaseAllGraphics, WalksTheRowsInOrderOnceAndTheDeviceBeforeTheTitle) {
    FreshDeviceWithEmptySlots();
    static Texture s_Title[2], s_Menu[3], s_Shop[1], s_Boss[1];
    static int s_EndingReleases = 0;
    // Listed out of order, as separate owners would, and once per process as they do: the rows
    // outlive the test, which may run again in the same process.
    static const bool s_Listed =
        ListTextureSlots(kReleaseDeviceAndTitle, 3, s_Title, 2) && ListTextureSlots(kReleaseMenu, 0, s_Menu, 3) &&
        ListGraphicsRelease(kReleaseEnding, 0, [] { ++s_EndingReleases; }) &&
        ListTextureSlots(kReleaseBossRecords, 0, s_Boss, 1) && ListTextureSlots(kReleaseShopSignInn, 0, s_Shop, 1);
    ASSERT_TRUE(s_Listed);
    s_EndingReleases = 0;
    Picture one{1, 1, {0xFFFFFFFF}};
    for (Texture* t : {&s_Title[0], &s_Title[1], &s_Menu[0], &s_Menu[2], &s_Shop[0], &s_Boss[0]})
        *t = GfxTextureCreate(one);

    ReleaseAllGraphics(0);
    EXPECT_TRUE(GfxDeviceExists()) << "flag 0 keeps the device and the title";
    EXPECT_NE(s_Title[0], 0u);
    EXPECT_EQ(s_Menu[0], 0u);
    EXPECT_EQ(s_EndingReleases, 1);

    for (Texture* t : {&s_Menu[1], &s_Shop[0], &s_Boss[0]}) *t = GfxTextureCreate(one);
    const Texture shop = s_Shop[0], menu = s_Menu[1], boss = s_Boss[0], title0 = s_Title[0], title1 = s_Title[1];
    headless::ClearCalls();
    ReleaseAllGraphics(1);
    const std::vector<std::string> expected = {
        "GfxTextureRelease " + std::to_string(shop),   "GfxTextureRelease " + std::to_string(menu),
        "GfxTextureRelease " + std::to_string(boss),   "GfxReleaseDevice",
        "GfxTextureRelease " + std::to_string(title0), "GfxTextureRelease " + std::to_string(title1),
    };
    EXPECT_EQ(ReleaseCalls(), expected);
    EXPECT_EQ(headless::LiveTextures(), 0);

    headless::ClearCalls();
    ReleaseAllGraphics(1);
    EXPECT_TRUE(headless::Calls().empty()) << "a second call finds nothing";
}

// One release row holds three screens' pictures: the music room's go first, then the save
// screen's, then the boss test's portraits.
TEST(ReleaseAllGraphics, FreesTheMusicRoomThenTheSaveScreenThenTheBossPortraits) {
    FreshDeviceWithEmptySlots();
    Picture one{1, 1, {0xFFFFFFFF}};
    Texture* const order[] = {&g_MusicRoomTextures[0],  &g_MusicRoomTextures[11], &g_SaveScreenTextures[0],
                              &g_SaveScreenTextures[1], &g_BossPortraitSheets[0], &g_BossPortraitSheets[2]};
    std::vector<std::string> expected;
    for (Texture* t : order) {
        *t = GfxTextureCreate(one);
        expected.push_back("GfxTextureRelease " + std::to_string(*t));
    }
    headless::ClearCalls();
    ReleaseAllGraphics(0);
    EXPECT_EQ(ReleaseCalls(), expected);
    for (Texture* t : order) EXPECT_EQ(*t, 0u);
}

TEST(FatalErrorInTheGame, ClosesTheProgramOnceAndShutsDownOnce) {
    testing_support::FreshPlatform();
    const std::string folder = testing_support::MakeGameFolder();
    headless::SetFrameHook([](int frame) {
        if (frame != 3) return;
        static Texture slot = 0;
        // Files no part of the game names, so the game folder never holds them.
        LoadTexture(g_Window, &slot, "DATA/Z02.html");
        LoadTexture(g_Window, &slot, "DATA/Z03.html");
    });
    const int code = WinMain();
    int errors = 0;
    for (const auto& d : headless::Dialogs()) errors += d.title == "ERROR";
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(headless::Dialogs().back().text, "DATA/Z02.htmlが読み込めませんでした");
    EXPECT_LE(headless::FramesStarted(), 5) << "the loop ends at its next pass";
    EXPECT_NE(code, 0);
    EXPECT_EQ(testing_support::CountCalls("GfxReleaseDevice"), 1);
    EXPECT_EQ(testing_support::CountCalls("WindowDestroy"), 1);
    testing_support::RemoveGameFolder(folder);
}

}  // namespace
