// A small software canvas for the game's art: flat shapes, text in the game font, PNG out.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

using Color = std::uint32_t;  // 0xRRGGBB; the game keys opaque magenta as transparent
constexpr Color kClear = 0xFF00FF;

// The one palette every picture is painted from.
namespace pal {
constexpr Color Ink = 0x1A1424, Night = 0x232a4a, Deep = 0x2f3f6e, Sky = 0x7fb2e0, Mist = 0xc8dcec, White = 0xf4f1e8,
                Paper = 0xe8dcc0, Sand = 0xd8b878, Ochre = 0xb8862e, Bark = 0x6e4a2a, Wood = 0x9a6a3a, Earth = 0x7a5436,
                Moss = 0x5f8a3a, Leaf = 0x8cbf4a, Pine = 0x2f5a3a, Stone = 0x8a8a96, Slate = 0x5a5a6e, Iron = 0x3e4250,
                Skin = 0xf0c8a0, Blush = 0xe89a8a, Red = 0xc83a3a, Ember = 0xf07830, Gold = 0xf0c840, Violet = 0x7a4aa8,
                Teal = 0x3aa8a0, Ice = 0x9ee0f0, Blood = 0x7a1e2a, Rose = 0xd870a0, Hair = 0x3a2a2a, Ash = 0xb0b0b8;
}

Color Mix(Color a, Color b, float t);  // t 0 gives a, 1 gives b
Color Shade(Color c, float f);         // f < 1 darker, > 1 lighter

struct Pt {
    float x, y;
};

class Canvas {
public:
    Canvas(int w, int h, Color fill = kClear);
    int W() const { return w_; }
    int H() const { return h_; }
    Color Get(int x, int y) const { return px_[y * w_ + x]; }
    void Set(int x, int y, Color c) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_ && (!clip_ || InClip(x, y))) px_[y * w_ + x] = c;
    }
    void Clip(int x0, int y0, int x1, int y1) {
        clip_ = true;
        cx0_ = x0;
        cy0_ = y0;
        cx1_ = x1;
        cy1_ = y1;
    }
    void Unclip() { clip_ = false; }

    void Rect(float x0, float y0, float x1, float y1, Color c);  // half-open in pixels
    void Frame(float x0, float y0, float x1, float y1, float t, Color c);
    void Circle(float cx, float cy, float r, Color c);
    void Ellipse(float cx, float cy, float rx, float ry, Color c);
    void Ring(float cx, float cy, float r, float t, Color c);
    void Line(Pt a, Pt b, float t, Color c);  // a capsule t pixels wide
    void Poly(const std::vector<Pt>& pts, Color c);
    void VGradient(float x0, float y0, float x1, float y1, Color top, Color bottom);
    // Draws UTF-8 text in the game font with its top-left at (x, y); returns the advance in pixels.
    int Text(float x, float y, const std::string& utf8, int px, Color c);
    static int TextWidth(const std::string& utf8, int px);
    // A dark line round every drawn pixel that touches transparency inside the box.
    void Outline(int x0, int y0, int x1, int y1, Color c);
    // Paints the box's outermost ring transparent: the margin that keeps sampled cells apart.
    void ClearMargin(int x0, int y0, int x1, int y1);
    void Blit(const Canvas& src, int dx, int dy);  // transparent pixels of src are skipped
    std::vector<std::uint8_t> Png() const;

private:
    bool InClip(int x, int y) const { return x >= cx0_ && y >= cy0_ && x < cx1_ && y < cy1_; }
    int w_, h_;
    std::vector<Color> px_;
    bool clip_ = false;
    int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;
};

// A small deterministic generator for art and tunes (never the game's own sequence).
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    std::uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    float Unit() { return (Next() & 0xFFFFFF) / 16777216.0f; }
};

bool FontReady();

}  // namespace datagen
