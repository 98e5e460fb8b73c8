// The game's own rasteriser on the frames that cost it most: a whole-frame picture fading in (the
// ending's pictures), a fill fading the frame, and a screen of keyed tiles. Each is drawn by the
// rectangle shortcut (rows met with the frame several pixels at a time) and, beside it as its peer,
// by the same rectangle's two triangles, pixel by pixel; both give the same pixels.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/common/fan_geometry.h"
#include "platform/common/soft_raster.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kTile = 32;

struct Scene {
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(std::size_t(kWidth) * kHeight, 0xFF203040u);
    Picture picture{kWidth, kHeight, {}};
    Picture tiles{kTile * 8, kTile * 8, {}};
    Scene() {
        std::uint32_t seed = 58;
        auto next = [&] { return seed = seed * 1103515245u + 12345u; };
        // Pictures as the game loads them: alpha of one bit, a keyed run here and there.
        for (int i = 0; i < kWidth * kHeight; ++i)
            picture.argb.push_back(((i / 7) % 9 == 0 ? 0u : 0xFF000000u) | (next() >> 8));
        for (int i = 0; i < kTile * 8 * kTile * 8; ++i)
            tiles.argb.push_back(((i / 5) % 4 == 0 ? 0u : 0xFF000000u) | (next() >> 8));
    }
    softraster::Target Target() { return {frame.data(), kWidth, kHeight, kWidth * 4}; }
};

// A quad from its box, drawn as the device hands it over (SplitFan's pieces).
struct Draw {
    softraster::Target target;
    const Picture* picture;
};

void DrawQuad(Scene& s, const Picture* picture, float left, float top, float right, float bottom, float u0, float u1,
              float v0, float v1, std::uint32_t argb) {
    const SpriteVertex corners[4] = {{left, top, 0, 1, argb, u0, v0},
                                     {right, top, 0, 1, argb, u1, v0},
                                     {right, bottom, 0, 1, argb, u1, v1},
                                     {left, bottom, 0, 1, argb, u0, v1}};
    Draw draw{s.Target(), picture};
    SplitFan(
        corners, picture != nullptr,
        [](void* context, const FanPiece& piece) {
            const Draw& d = *static_cast<const Draw*>(context);
            softraster::DrawPiece(d.target, d.picture, kGfxBlendAlpha, piece);
        },
        &draw);
}

void Run(benchmark::State& state, void (*draw)(Scene&)) {
    Scene scene;
    softraster::UseRectangleShortcut(state.range(0) != 0);
    for (auto _ : state) {
        draw(scene);
        benchmark::DoNotOptimize(scene.frame.data());
    }
    softraster::UseRectangleShortcut(true);
    state.SetLabel(state.range(0) ? "rows in groups" : "peer: triangles pixel by pixel");
}

void FadingPicture(Scene& s) { DrawQuad(s, &s.picture, 0, 0, kWidth, kHeight, 0, 1, 0, 1, 0x80FFFFFFu); }

void FadingFill(Scene& s) { DrawQuad(s, nullptr, 0, 0, kWidth, kHeight, 0, 1, 0, 1, 0x60000000u); }

void KeyedTiles(Scene& s) {
    for (int y = 0; y < kHeight; y += kTile)
        for (int x = 0; x < kWidth; x += kTile) {
            const float u = float((x / kTile) % 8) / 8, v = float((y / kTile) % 8) / 8;
            DrawQuad(s, &s.tiles, float(x), float(y), float(x + kTile), float(y + kTile), u, u + 0.125f, v, v + 0.125f,
                     0xFFFFFFFFu);
        }
}

void BM_RasterFadingPicture(benchmark::State& state) { Run(state, FadingPicture); }
void BM_RasterFadingFill(benchmark::State& state) { Run(state, FadingFill); }
void BM_RasterKeyedTiles(benchmark::State& state) { Run(state, KeyedTiles); }
BENCHMARK(BM_RasterFadingPicture)->Arg(1)->Arg(0);
BENCHMARK(BM_RasterFadingFill)->Arg(1)->Arg(0);
BENCHMARK(BM_RasterKeyedTiles)->Arg(1)->Arg(0);

}  // namespace
