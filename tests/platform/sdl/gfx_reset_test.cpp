// The real backend's pictures: after its device lost everything picture textures come back from
// their files (a renderer's keep no copy of the picture for that; the game's own frame draws from
// the pictures it holds) and the font makes its glyphs again; the game's own frame decodes a
// picture as it is first drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/common/picture.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/sdl/sdl_state.h"
#include "platform/window.h"

namespace {

class SdlDeviceReset : public ::testing::TestWithParam<FrameDrawing> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlChooseFrameDrawing(GetParam());
        char pattern[] = "/tmp/quorrin-reset-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        FileSetRoot(folder_);
        ASSERT_TRUE(WindowSystemStart());
        window_ = WindowCreate("reset", kFrameWidth, kFrameHeight);
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(GfxCreateDevice(window_, kGfxTierSoftware));
        ResetGameState();
    }
    void TearDown() override {
        GfxReleaseDevice();
        WindowDestroy(window_);
        WindowSystemStop();
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }

    static void WritePicture(const std::string& gamePath, std::uint32_t argb, int side = 2) {
        Picture p{side, side, std::vector<std::uint32_t>(std::size_t(side) * side, argb)};
        std::vector<std::uint8_t> png;
        ASSERT_TRUE(EncodePng(p, &png));
        ASSERT_TRUE(FileWriteWhole(gamePath, png.data(), png.size()));
    }
    static std::uint32_t PixelAt(int x, int y) {
        std::uint32_t px = 0;
        const SDL_Rect r{x, y, 1, 1};
        SdlSendFrame();
        SDL_RenderReadPixels(sdlstate::g_renderer, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        return px | 0xFF000000u;
    }
    static void DeviceLost() {
        SDL_Event e{};
        e.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&e);
        EXPECT_FALSE(GfxPresent()) << "a lost device is reported";
        ASSERT_TRUE(GfxReset());
    }

    std::string folder_;
    PlatformWindow* window_ = nullptr;
};

TEST_P(SdlDeviceReset, PicturesAndGlyphsAreMadeAgain) {
    std::system(("mkdir -p '" + folder_ + "/DATA'").c_str());
    WritePicture(kPictureHudFrame, 0xFF00FF00);
    Texture slot = 0;
    LoadTexture(window_, &slot, kPictureHudFrame);
    ASSERT_NE(slot, 0u);
    const Sprite quad = PictureBox(0, 0, 32, 32);
    PlatformFont* font = FontCreate(18, 10);

    for (int life = 0; life < 2; ++life) {
        GfxClear(0xFF000000);
        DrawSprite(window_, slot, quad);
        EXPECT_EQ(PixelAt(10, 10), 0xFF00FF00u) << "life " << life;
        if (font) {
            FontDraw(font, "W", 100, 100, 0xFFFFFFFF);
            bool inked = false;
            for (int y = 100; y < 118 && !inked; ++y)
                for (int x = 100; x < 112 && !inked; ++x) inked = PixelAt(x, y) != 0xFF000000u;
            EXPECT_TRUE(inked) << "the font draws in life " << life;
        }
        if (life == 0) DeviceLost();
    }
    FontRelease(font);
    ReleaseTexture(&slot);
}

// The field loads every place's pictures at once: drawing its own frames, the game decodes one as
// it is first drawn and keeps no more decoded than its bound, those drawn longest ago going first
// and decoded again when drawn again; each draws its own pixels throughout, and a file that cannot
// be decoded is still refused at its load.
std::uint32_t ColourOf(int i) { return 0xFF002000u | std::uint32_t(i % 32) << 19 | std::uint32_t(i / 32) << 3; }
// A colour as the texture rules leave it on screen.
std::uint32_t Shown(std::uint32_t argb) {
    Picture p{1, 1, {argb}};
    ApplyTextureRules(&p);
    return p.argb[0] | 0xFF000000u;
}

TEST_P(SdlDeviceReset, PicturesAreDecodedAsTheyAreFirstDrawnAndKeptWithinABound) {
    constexpr int kPictures = 40, kSide = 512;  // a mebibyte each decoded: past the bound
    constexpr std::size_t kBound = std::size_t{32} << 20, kOne = std::size_t{kSide} * kSide * 4;
    std::system(("mkdir -p '" + folder_ + "/DATA'").c_str());
    std::vector<Texture> slots(kPictures, 0);
    for (int i = 0; i < kPictures; ++i) {
        const std::string name = "DATA/P" + std::to_string(i) + ".png";
        WritePicture(name, ColourOf(i), kSide);
        LoadTexture(window_, &slots[i], name.c_str());
        ASSERT_NE(slots[i], 0u) << i;
    }
    EXPECT_EQ(SdlDecodedPictureBytes(), 0u) << "loaded, none drawn";
    const Sprite quad = PictureBox(0, 0, 32, 32);
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < kPictures; ++k) {
            const int i = round == 0 ? k : kPictures - 1 - k;
            GfxClear(0xFF000000);
            DrawSprite(window_, slots[i], quad);
            EXPECT_EQ(PixelAt(10, 10), Shown(ColourOf(i))) << round << " " << i;
            EXPECT_LE(SdlDecodedPictureBytes(), kBound) << round << " " << i;
            GfxPresent();
        }
    if (GetParam() == FrameDrawing::kByGame) {
        EXPECT_GE(SdlDecodedPictureBytes(), kBound - kOne);
    }
    for (Texture& slot : slots) ReleaseTexture(&slot);
    EXPECT_EQ(SdlDecodedPictureBytes(), 0u) << "released with their textures";

    std::vector<std::uint8_t> cut;
    ASSERT_TRUE(EncodePng(Picture{kSide, kSide, std::vector<std::uint32_t>(kOne / 4, 0xFF123456u)}, &cut));
    cut.resize(cut.size() / 2);
    const char* why = nullptr;
    EXPECT_EQ(GfxTextureCreateFromFile(cut.data(), cut.size(), "DATA/Cut.png", &why), 0u) << "refused at its load";
    EXPECT_NE(why, nullptr);
}

// Drawn by the window's renderer and by the game itself.
INSTANTIATE_TEST_SUITE_P(BothWays, SdlDeviceReset, ::testing::Values(FrameDrawing::kByRenderer, FrameDrawing::kByGame),
                         [](const auto& info) {
                             return info.param == FrameDrawing::kByGame ? "ByGame" : "ByRenderer";
                         });

}  // namespace
