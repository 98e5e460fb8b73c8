/*
 * Paints three 8 by 8 pictures, turns them into textures and draws a fixed 640 by 480 scene with
 * them, then compares two pictures pixel by pixel. MakeTestFrameTextures must succeed before
 * DrawTestFrame is called with its handles. The quads lie over the background without overlapping
 * each other, so a fault in one shows in its own area.
 */
#include "support/test_frame.h"

#include <algorithm>
#include <cstdlib>

#include "engine/sprite.h"

namespace testing_support {

Picture TestFramePicture(int which) {
    Picture p;
    p.width = 8;
    p.height = 8;
    p.argb.resize(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The sheet's left half keeps red at 0xF0 while green climbs 0, 0x40, 0x80, 0xC0 over
            // its four columns, so a mirrored draw can be told from a straight one.
            std::uint32_t c;
            if (which == 0)
                c = ((x / 4 + y / 4) % 2) ? 0xFF30A040 : 0xFF80E090;
            else if (which == 1)
                c = (x == 0 || y == 0 || x == 7 || y == 7) ? 0xFFFF00FF : 0xFFF08020;
            else
                c = x < 4 ? (0xFFF00000 | std::uint32_t(x * 0x40) << 8) : 0xFF2040F0;
            p.argb[y * 8 + x] = c;
        }
    ApplyTextureRules(&p);
    return p;
}

// On false, the handles that were made are still in `out`.
bool MakeTestFrameTextures(TestFrameTextures* out) {
    out->background = GfxTextureCreate(TestFramePicture(0));
    out->keyed = GfxTextureCreate(TestFramePicture(1));
    out->sheet = GfxTextureCreate(TestFramePicture(2));
    return out->background && out->keyed && out->sheet;
}

namespace {
// Takes left, top, right, bottom, while SetSpriteRect wants left, right, top, bottom.
Sprite Quad(float left, float top, float right, float bottom) {
    Sprite s = StartingSprite();
    SetSpriteRect(s, left, right, top, bottom);
    SetSpriteUV4(s, 0, 1, 1, 0, 0, 0, 1, 1);
    return s;
}
}  // namespace

void DrawTestFrame(const TestFrameTextures& t) {
    GfxClear(0xFFFFFFFF);
    GfxSetBlendMode(kGfxBlendAlpha);
    // The checks repeated 5 times across and 3.75 times down the screen.
    Sprite bg = Quad(0, 0, 640, 480);
    // 640 / 5 and 480 / 3.75 are both 128, so each repeat is square and a texel covers 16 pixels.
    SetSpriteUV4(bg, 0, 5, 5, 0, 0, 0, 3.75f, 3.75f);
    GfxDrawFan(t.background, bg.v);
    Sprite keyed = Quad(64, 64, 192, 192);
    GfxDrawFan(t.keyed, keyed.v);
    // The sheet's left cell drawn mirrored: yellow on the left, red on the right.
    Sprite mirrored = Quad(256, 64, 384, 192);
    // u runs backwards from 0.499 to 0. The small step back keeps it in column 3 (0.499 * 8 =
    // 3.992); 0.5 would touch the blue cell.
    SetSpriteUV(mirrored, 0.5f - 0.001f, 0.0f, 0.0f, 1.0f);
    GfxDrawFan(t.sheet, mirrored.v);
    Sprite faded = Quad(448, 64, 576, 192);
    SetSpriteARGB(faded, 255, 255, 255, 128);
    GfxDrawFan(t.sheet, faded.v);
    Sprite plain = Quad(64, 256, 192, 384);
    SetSpriteARGB(plain, 200, 40, 160, 255);
    GfxDrawFan(0, plain.v);
    Sprite reversed = Quad(384, 256, 256, 384);  // negative width: faces away
    GfxDrawFan(t.keyed, reversed.v);
}

int DifferingPixels(const Picture& a, const Picture& b, int tolerance) {
    // Larger than any count that pictures of one size could give, so a size mismatch fails any
    // limit on it.
    if (a.width != b.width || a.height != b.height) return a.width * a.height + b.width * b.height + 1;
    int differing = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
        // Blue, green and red only; alpha is not compared. A difference equal to the tolerance
        // still passes.
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(int((a.argb[i] >> shift) & 0xFF) - int((b.argb[i] >> shift) & 0xFF)));
        differing += worst > tolerance;
    }
    return differing;
}

}  // namespace testing_support
