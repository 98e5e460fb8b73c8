// A second frame for the real-renderer check, of the cases where renderers part: edges through
// pixel centres, quads off the pixel grid, colour gradients split along the diagonal, tinted and
// faded textures in each drawing mode, shrunk, stretched and mirrored pictures and a turned quad.
// Drawn the same way by the real renderer and by the headless one. No pixel centre lies exactly on
// a texel edge: which texel such a centre takes is the renderer's own rounding.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/sprite.h"
#include "platform/common/picture.h"
#include "platform/gfx.h"
#include "support/test_frame.h"

namespace edge_frame {

struct Textures {
    testing_support::TestFrameTextures frame;
    GfxTexture grid = 0;  // 16 by 16, every texel its own colour
};

inline Picture GridPicture() {
    Picture p{16, 16, std::vector<std::uint32_t>(256)};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            p.argb[y * 16 + x] = 0xFF000000u | std::uint32_t(x * 16) << 16 | std::uint32_t(y * 16) << 8 |
                                 std::uint32_t((x * 7 + y * 5) % 16 * 16);
    return p;
}

inline bool MakeTextures(Textures* out) {
    out->grid = GfxTextureCreate(GridPicture());
    return testing_support::MakeTestFrameTextures(&out->frame) && out->grid;
}

inline Sprite Quad(float left, float top, float right, float bottom) {
    Sprite s = StartingSprite();
    SetSpriteRect(s, left, right, top, bottom);
    SetSpriteUV4(s, 0, 1, 1, 0, 0, 0, 1, 1);
    return s;
}

inline void SetCornerColours(Sprite& s, const std::uint32_t argb[4]) {
    for (int i = 0; i < 4; ++i) s.v[i].diffuse = argb[i];
}

// Clears, draws and leaves the frame unpresented.
inline void Draw(const Textures& t) {
    GfxClear(0xFF405060);
    GfxSetBlendMode(kGfxBlendOff);
    // Keyed texels show black, vertex alpha does nothing; edges on pixel centres and off the grid.
    Sprite keyed = Quad(10.5f, 10.5f, 73.5f, 73.5f);
    SetSpriteARGB(keyed, 255, 200, 100, 60);
    GfxDrawFan(t.frame.keyed, keyed.v);
    Sprite plain = Quad(90.25f, 10.75f, 120.75f, 41.25f);
    SetSpriteARGB(plain, 30, 220, 90, 255);
    GfxDrawFan(0, plain.v);

    GfxSetBlendMode(kGfxBlendSourceOne);
    Sprite tinted = Quad(140.5f, 10, 204, 73.5f);
    SetSpriteARGB(tinted, 170, 120, 250, 0);
    GfxDrawFan(t.frame.keyed, tinted.v);

    GfxSetBlendMode(kGfxBlendAlpha);
    // Four corner colours: the diagonal's pixels tell which triangle owns them.
    const std::uint32_t corners[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    Sprite gradient = Quad(220, 10, 300, 90);
    SetCornerColours(gradient, corners);
    GfxDrawFan(0, gradient.v);
    // A fade from clear to whole across the quad over the checks, tinted.
    Sprite background = Quad(0, 100, 640, 240);
    SetSpriteUV4(background, 0, 10, 10, 0, 0, 0, 2.1875f, 2.1875f);
    GfxDrawFan(t.frame.background, background.v);
    const std::uint32_t fade[4] = {0x00FFFFFFu, 0xFFFFFFFFu, 0xFFC08040u, 0x00C08040u};
    Sprite faded = Quad(20, 110, 276, 230);
    SetCornerColours(faded, fade);
    GfxDrawFan(t.frame.sheet, faded.v);
    Sprite half = Quad(300.5f, 120.5f, 427.5f, 219.5f);
    SetSpriteARGB(half, 255, 255, 255, 77);
    GfxDrawFan(t.frame.keyed, half.v);
    // The grid shrunk, stretched unevenly, and mirrored both ways.
    GfxDrawFan(t.grid, Quad(450.5f, 110.5f, 461.5f, 121.5f).v);
    GfxDrawFan(t.grid, Quad(470.3f, 110.6f, 507.7f, 139.2f).v);
    Sprite flipped = Quad(520, 110, 568, 158);
    SetSpriteUV(flipped, 1.0f, 0.0f, 1.0f, 0.0f);
    GfxDrawFan(t.grid, flipped.v);
    // A quad turned about its centre, and a thin sliver.
    Sprite turned = Quad(0, 0, 0, 0);
    const float xs[4] = {400.0f, 470.7f, 420.3f, 349.6f}, ys[4] = {260.2f, 300.0f, 380.6f, 340.9f};
    for (int i = 0; i < 4; ++i) {
        turned.v[i].x = xs[i];
        turned.v[i].y = ys[i];
    }
    SetSpriteARGB(turned, 255, 255, 255, 200);
    GfxDrawFan(t.grid, turned.v);
    Sprite sliver = Quad(0, 0, 0, 0);  // half a pixel thick, slanting across pixel centres
    const float sx[4] = {500.0f, 600.5f, 600.5f, 500.0f}, sy[4] = {260.2f, 272.6f, 273.1f, 260.7f};
    for (int i = 0; i < 4; ++i) {
        sliver.v[i].x = sx[i];
        sliver.v[i].y = sy[i];
    }
    SetSpriteARGB(sliver, 250, 240, 60, 255);
    GfxDrawFan(0, sliver.v);
}

}  // namespace edge_frame
