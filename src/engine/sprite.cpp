/*
 * Builds textured quads and edits their corners in place, each setter touching only its own part:
 * positions, texture coordinates or colours. Width, height and collision are all read from corners
 * 0 and 2, so a quad has to stay an upright rectangle for them to hold. Place a quad before giving
 * it texture coordinates, because SetSpriteUV looks at where it stands. Starting quads take their
 * colour from the three base values at the moment they are made.
 */
#include "engine/sprite.h"

#include "engine/reset.h"
#include "platform/debug.h"

// Constant-initialised, so global quads built by StartingSprite during static initialisation
// elsewhere already read 255 here.
std::int32_t g_BaseColorR = 255;
std::int32_t g_BaseColorG = 255;
std::int32_t g_BaseColorB = 255;

namespace {

// A quad sticking out of the screen this far gets its top texture row nudged down.
constexpr float kOffscreenVOffset = 0.001f;
constexpr float kScreenRight = 640.0f;
constexpr int kSheetCells = 8;

// Channels wrap instead of clamping: 256 becomes 0 and -1 becomes 255.
std::uint32_t Argb(int a, int r, int g, int b) {
    return (std::uint32_t(a & 0xFF) << 24) | (std::uint32_t(r & 0xFF) << 16) | (std::uint32_t(g & 0xFF) << 8) |
           std::uint32_t(b & 0xFF);
}

void SetColour(Sprite& s, std::uint32_t argb) {
    for (SpriteVertex& v : s.v) v.diffuse = argb;
}

}  // namespace

Sprite StartingSprite(std::uint8_t alpha) {
    Sprite s{};
    for (SpriteVertex& v : s.v) v.rhw = 1;
    SetColour(s, Argb(alpha, g_BaseColorR, g_BaseColorG, g_BaseColorB));
    return s;
}

Sprite PictureBox(float left, float top, float right, float bottom) {
    Sprite s = StartingSprite();
    SetSpriteRect(s, left, right, top, bottom);
    // Set as given: the edge offset belongs to SetSpriteUV, and these quads never went through it.
    SetSpriteUV4(s, 0, 1, 1, 0, 0, 0, 1, 1);
    return s;
}

void MoveSprite(Sprite& s, float dx, float dy) {
    for (SpriteVertex& v : s.v) {
        v.x += dx;
        v.y += dy;
    }
}

// The comparisons are strict, so boxes need more than two pixels in common: with a ending at x
// 100, b starting at 97 overlaps (98 < 99) but b starting at 98 does not (99 < 99).
bool SpritesOverlap(const Sprite& a, const Sprite& b) {
    return a.v[0].x + 1 < b.v[2].x - 1 && a.v[0].y + 1 < b.v[2].y - 1 && b.v[0].x + 1 < a.v[2].x - 1 &&
           b.v[0].y + 1 < a.v[2].y - 1;
}

void SetSpriteUV(Sprite& s, float leftU, float rightU, float topV, float bottomV) {
    // Judged once from the present corners: moving the quad later leaves the nudge as it was.
    // Sticking out at the top or bottom does not count.
    const float e = (s.v[0].x < 0 || s.v[2].x > kScreenRight) ? kOffscreenVOffset : 0.0f;
    SetSpriteUV4(s, leftU, rightU, rightU, leftU, topV + e, topV + e, bottomV, bottomV);
}

void SetSpriteUV4(Sprite& s, float u0, float u1, float u2, float u3, float v0, float v1, float v2, float v3) {
    const float us[4] = {u0, u1, u2, u3};
    const float vs[4] = {v0, v1, v2, v3};
    for (int i = 0; i < 4; ++i) {
        s.v[i].u = us[i];
        s.v[i].v = vs[i];
    }
}

void SetSpritePos(Sprite& s, float x, float y) {
    const float w = SpriteWidth(s);
    const float h = SpriteHeight(s);
    SetSpriteRect(s, x, x + w, y, y + h);
}

void SetSpriteRect(Sprite& s, float left, float right, float top, float bottom) {
    s.v[0].x = left;
    s.v[0].y = top;
    s.v[1].x = right;
    s.v[1].y = top;
    s.v[2].x = right;
    s.v[2].y = bottom;
    s.v[3].x = left;
    s.v[3].y = bottom;
}

void SetSpriteRGB(Sprite& s, int r, int g, int b) { SetColour(s, Argb(0xFF, r, g, b)); }

void SetSpriteARGB(Sprite& s, int r, int g, int b, int a) { SetColour(s, Argb(a, r, g, b)); }

void CopySpritePos(Sprite& dst, const Sprite& src) {
    for (int i = 0; i < 4; ++i) {
        dst.v[i].x = src.v[i].x;
        dst.v[i].y = src.v[i].y;
    }
}

void SetSpriteCell8x8(Sprite& s, std::int32_t n) {
    if (n < 0 || n >= kSheetCells * kSheetCells) return;
    // Cell 10 is column 2, row 1: u 0.25 to 0.375, v 0.125 to 0.25.
    const float c = static_cast<float>(n % kSheetCells);
    const float r = static_cast<float>(n / kSheetCells);
    SetSpriteUV(s, c / kSheetCells, (c + 1) / kSheetCells, r / kSheetCells, (r + 1) / kSheetCells);
}

void InitSprite(Sprite& s, float w, float h) {
    SetSpriteRect(s, 0, w, 0, h);
    SetSpriteUV4(s, 0, 1, 1, 0, 0, 0, 1, 1);
    for (SpriteVertex& v : s.v) {
        v.z = 0;
        v.rhw = 1;
        v.diffuse = 0xFFFFFFFFu;
    }
    DebugOut("InitSelect OK!\n");
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_BaseColorR, g_BaseColorG, g_BaseColorB);
