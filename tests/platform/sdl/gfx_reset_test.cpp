// The real backend after its device lost everything: picture textures come back from their files
// (a renderer's keep no copy of the picture for that; the game's own frame draws from the pictures
// it holds) and the font makes its glyphs again.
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

    static void WritePicture(const std::string& gamePath, std::uint32_t argb) {
        Picture p{2, 2, std::vector<std::uint32_t>(4, argb)};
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

// Drawn by the window's renderer and by the game itself.
INSTANTIATE_TEST_SUITE_P(BothWays, SdlDeviceReset, ::testing::Values(FrameDrawing::kByRenderer, FrameDrawing::kByGame),
                         [](const auto& info) {
                             return info.param == FrameDrawing::kByGame ? "ByGame" : "ByRenderer";
                         });

}  // namespace
