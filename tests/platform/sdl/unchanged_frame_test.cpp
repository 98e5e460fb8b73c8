// The real backend presents a frame only when it differs from the one the window shows: a still
// screen is not drawn again, and anything that could change what the window shows draws it anew.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <SDL.h>

#include "engine/reset.h"
#include "engine/sprite.h"
#include "platform/common/picture.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/sdl/sdl_state.h"
#include "platform/window.h"

// Every allocation of the program's own and of SDL's while counted.
std::atomic<long> g_allocations{0};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

SDL_malloc_func g_sdlMalloc;
SDL_calloc_func g_sdlCalloc;
SDL_realloc_func g_sdlRealloc;
SDL_free_func g_sdlFree;

void* CountedMalloc(size_t size) {
    ++g_allocations;
    return g_sdlMalloc(size);
}
void* CountedCalloc(size_t count, size_t size) {
    ++g_allocations;
    return g_sdlCalloc(count, size);
}
void* CountedRealloc(void* p, size_t size) {
    ++g_allocations;
    return g_sdlRealloc(p, size);
}

// SDL's allocations counted too, handed on to its own functions.
struct CountSdlAllocations {
    CountSdlAllocations() {
        SDL_GetMemoryFunctions(&g_sdlMalloc, &g_sdlCalloc, &g_sdlRealloc, &g_sdlFree);
        SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, g_sdlFree);
    }
    ~CountSdlAllocations() { SDL_SetMemoryFunctions(g_sdlMalloc, g_sdlCalloc, g_sdlRealloc, g_sdlFree); }
};

class UnchangedFrame : public ::testing::TestWithParam<FrameDrawing> {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlChooseFrameDrawing(GetParam());
        ASSERT_TRUE(WindowSystemStart());
        window_ = WindowCreate("frames", kFrameWidth, kFrameHeight);
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(GfxCreateDevice(window_, kGfxTierSoftware));
        ResetGameState();
        texture_ = Solid(0xFF00FF00);
        ASSERT_NE(texture_, 0u);
    }
    void TearDown() override {
        GfxReleaseDevice();
        WindowDestroy(window_);
        WindowSystemStop();
    }

    static GfxTexture Solid(std::uint32_t argb) {
        return GfxTextureCreate(Picture{2, 2, std::vector<std::uint32_t>(4, argb)});
    }

    // The frame the title shows: a clear, a picture and a line of text.
    void DrawFrame(std::uint32_t clear = 0xFF000000, float left = 0, std::uint32_t tint = 0xFFFFFFFF,
                   const char* text = "A") {
        GfxClear(clear);
        Sprite quad = PictureBox(left, 0, left + 32, 32);
        for (SpriteVertex& v : quad.v) v.diffuse = tint;
        GfxDrawFan(texture_, quad.v);
        if (font_) FontDraw(font_, text, 100, 100, 0xFFFFFFFF);
    }
    // Frames presented by one more GfxPresent.
    static long Shown() {
        const long before = SdlFramesShown();
        EXPECT_TRUE(GfxPresent());
        return SdlFramesShown() - before;
    }
    static std::uint32_t PixelAt(int x, int y) {
        std::uint32_t px = 0;
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(sdlstate::g_renderer, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        return px | 0xFF000000u;
    }

    static std::vector<std::uint32_t> WindowPixels() {
        std::vector<std::uint32_t> pixels(std::size_t(kFrameWidth) * kFrameHeight);
        SDL_RenderReadPixels(sdlstate::g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kFrameWidth * 4);
        for (std::uint32_t& px : pixels) px |= 0xFF000000u;
        return pixels;
    }

    PlatformWindow* window_ = nullptr;
    GfxTexture texture_ = 0;
    PlatformFont* font_ = nullptr;
};

TEST_P(UnchangedFrame, TheSameFrameIsShownOnceAndEveryChangeShowsAgain) {
    font_ = FontCreate(18, 10);
    struct Case {
        const char* what;
        void (*draw)(UnchangedFrame*);
    };
    const Case cases[] = {
        {"clear colour", [](UnchangedFrame* t) { t->DrawFrame(0xFF102030); }},
        {"a quad moved", [](UnchangedFrame* t) { t->DrawFrame(0xFF000000, 1.5f); }},
        {"a quad's tint", [](UnchangedFrame* t) { t->DrawFrame(0xFF000000, 0, 0xFF808080); }},
        {"the text", [](UnchangedFrame* t) { t->DrawFrame(0xFF000000, 0, 0xFFFFFFFF, "B"); }},
        {"a quad more",
         [](UnchangedFrame* t) {
             t->DrawFrame();
             GfxDrawFan(t->texture_, PictureBox(200, 200, 232, 232).v);
         }},
        {"the blend",
         [](UnchangedFrame* t) {
             GfxSetBlendMode(kGfxBlendOff);
             t->DrawFrame();
             GfxSetBlendMode(kGfxBlendAlpha);
         }},
    };
    GfxSetBlendMode(kGfxBlendAlpha);
    for (const Case& c : cases) {
        DrawFrame();
        Shown();
        DrawFrame();
        EXPECT_EQ(Shown(), 0) << "before " << c.what << ": the window shows this frame already";
        c.draw(this);
        EXPECT_EQ(Shown(), 1) << c.what;
    }
    FontRelease(font_);
}

TEST_P(UnchangedFrame, ANewTextureOrAWindowEventShowsTheFrameAgain) {
    DrawFrame();
    EXPECT_EQ(Shown(), 1);
    // The same quads with a texture made anew (it may take the old one's address) show the new picture.
    GfxTextureRelease(texture_);
    texture_ = Solid(0xFFFF0000);
    DrawFrame();
    SdlSendFrame();
    EXPECT_EQ(PixelAt(10, 10), 0xFFFF0000u);
    EXPECT_EQ(Shown(), 1);

    DrawFrame();
    EXPECT_EQ(Shown(), 0);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    DrawFrame();
    EXPECT_EQ(Shown(), 1) << "an exposed window lost its picture";
}

TEST_P(UnchangedFrame, AFrameSentForReadingIsPresented) {
    DrawFrame();
    EXPECT_EQ(Shown(), 1);
    DrawFrame();
    SdlSendFrame();
    EXPECT_EQ(PixelAt(10, 10), 0xFF00FF00u);
    EXPECT_EQ(Shown(), 1) << "what was drawn into the back buffer is shown";
}

// A frame that moves every tick, with its text, is drawn and presented without allocating once
// the frames before have grown what it uses.
TEST_P(UnchangedFrame, AFrameDrawnAnewAllocatesNothingOnceSteady) {
    font_ = FontCreate(18, 10);
    GfxSetBlendMode(kGfxBlendAlpha);
    auto frame = [this](int tick) {
        DrawFrame(0xFF000000, float(tick % 64), 0xFFFFFFFF, tick % 2 ? "AB" : "BA");
        GfxDrawFan(texture_, PictureBox(0, 100, 640, 480).v);  // a backdrop under the rest
        EXPECT_EQ(Shown(), 1);
    };
    for (int tick = 0; tick < 10; ++tick) frame(tick);
    long allocations = 0;
    {
        CountSdlAllocations counting;
        const long before = g_allocations.load();
        for (int tick = 10; tick < 40; ++tick) frame(tick);
        allocations = g_allocations.load() - before;
    }
    EXPECT_EQ(allocations, 0);
    FontRelease(font_);
}

// Field play as the window takes it: a backdrop that stays, figures that move, come and go, text
// that changes (on the bare clear above the backdrop, and running past the frame's edges as a foe's
// number does beside a foe off screen), a panel over all that changes its tint now and then. Each
// frame, drawn after the one before, shows every pixel as the same frame shows it drawn whole after
// none but whole frames.
TEST_P(UnchangedFrame, AFrameDrawnAfterAnotherShowsWhatItShowsDrawnWhole) {
    font_ = FontCreate(18, 10);
    GfxSetBlendMode(kGfxBlendAlpha);
    const GfxTexture keyed = GfxTextureCreate(Picture{2, 2, {0xFFFF0000u, 0u, 0u, 0xFF0000FFu}});
    // The figures change on even ticks, the text on odd ones: each is seen changing alone.
    auto frame = [&](int tick) {
        const int moved = tick / 2, written = (tick + 1) / 2;
        GfxClear(0xFF000000);
        GfxDrawFan(texture_, PictureBox(0, 100, 640, 480).v);
        for (int i = 0; i <= moved % 3; ++i) {
            const float left = 37.25f * float(moved) + 50.5f * float(i), top = 150.0f + 40.0f * float(i);
            GfxDrawFan(keyed, PictureBox(left, top, left + 33, top + 31).v);
        }
        FontDraw(font_, written % 2 ? "AB" : "ABC", 100 + written % 3, 60, 0xFFFFFFFF);
        const char* count = written % 2 ? "12" : "345";
        FontDraw(font_, count, kFrameWidth - 8, 290, 0xFFFF0000);   // past the right edge
        FontDraw(font_, count, -6, kFrameHeight - 10, 0xFFFF0000);  // past the left and bottom ones
        Sprite panel = PictureBox(0, 400, 200, 480);
        for (SpriteVertex& v : panel.v) v.diffuse = tick % 5 == 0 ? 0xFF808080u : 0xFFFFFFFFu;
        GfxDrawFan(keyed, panel.v);
    };
    constexpr int kTicks = 16;
    std::vector<std::vector<std::uint32_t>> drawnWhole;
    for (int tick = 0; tick < kTicks; ++tick) {
        SdlWindowRepainted();
        frame(tick);
        EXPECT_EQ(Shown(), 1);
        drawnWhole.push_back(WindowPixels());
    }
    for (int tick = 0; tick < kTicks; ++tick) {
        frame(tick);
        EXPECT_EQ(Shown(), 1);
        EXPECT_TRUE(WindowPixels() == drawnWhole[tick]) << "tick " << tick;
    }
    GfxTextureRelease(keyed);
    FontRelease(font_);
}

// Drawn by the window's renderer and by the game itself.
INSTANTIATE_TEST_SUITE_P(BothWays, UnchangedFrame, ::testing::Values(FrameDrawing::kByRenderer, FrameDrawing::kByGame),
                         [](const auto& info) {
                             return info.param == FrameDrawing::kByGame ? "ByGame" : "ByRenderer";
                         });

}  // namespace
