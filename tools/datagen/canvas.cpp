/*
 * Paints flat shapes, gradients and text into a row-major array of 24-bit colours and encodes the
 * result as an RGB PNG. Round shapes, lines and polygons test pixel centres, so their edges are
 * hard; text blends its edges over painted ground. Painting goes through Set, which drops pixels
 * off the canvas or outside the clip box, except in Outline's last pass, which writes the array
 * directly. Transparency is the key colour kClear rather than an alpha channel, so mixed colours
 * are nudged off it. Drawing and measuring text share one font, opened on first use and guarded by
 * a lock; without a face both return 0.
 */
#include "canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include <fontconfig/fontconfig.h>
#include <png.h>

#include "platform/files.h"

namespace datagen {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf";

// The game's one font face, opened once; FreeType faces are not shared between threads.
struct Font {
    // Held from setting the size to reading the last glyph, because both change state inside the
    // shared face.
    std::mutex lock;
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    std::vector<std::uint8_t> bytes;  // the face's file, read whole: FreeType keeps reading it
    // Tries the fixed path first and asks fontconfig by family name if that fails. A failure at
    // any later step leaves face null, which callers test for.
    Font() {
        std::string path = kFontPath;
        if (!FileReadWholeAt(kFontPath, &bytes) && FcInit()) {
            FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("IPAPMincho"));
            // Fontconfig expects both substitutions on a pattern before it is matched.
            FcConfigSubstitute(nullptr, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult result;
            // The match is the nearest installed font, so it may be another family than the one
            // named.
            if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
                FcChar8* file = nullptr;
                // The string belongs to the match, so it is copied into path before the match is
                // destroyed.
                if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pat);
            std::string why;
            if (!FileReadWholeAt(path, &bytes, &why))
                std::fprintf(stderr, "datagen: font %s cannot be read: %s\n", path.c_str(), why.c_str());
        }
        if (FT_Init_FreeType(&lib) != 0 || bytes.empty() ||
            FT_New_Memory_Face(lib, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
            face = nullptr;
    }
    // The face goes before the library that made it. Members are destroyed after this body, so
    // bytes still exists while the face is being closed.
    ~Font() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

Font& TheFont() {
    // Built on the first call, and the language makes simultaneous first calls wait for that one
    // construction.
    static Font font;
    return font;
}

// Turns UTF-8 into code points, taking each sequence's length from its lead byte. E5 B0 8F has
// length 3: the lead keeps 5, then 0x30 and 0x0F are shifted in, giving 0x5C0F. Continuation bytes
// are not checked, and a sequence cut off by the end of the string yields a code point from the
// bytes there are.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

int R(Color c) { return (c >> 16) & 0xFF; }
int G(Color c) { return (c >> 8) & 0xFF; }
int B(Color c) { return c & 0xFF; }
Color Rgb(int r, int g, int b) {
    auto k = [](int v) { return static_cast<Color>(std::clamp(v, 0, 255)); };
    Color c = k(r) << 16 | k(g) << 8 | k(b);
    // This covers colours built here, through Mix and Shade too. A colour handed straight to Set
    // may still be kClear, which is how ClearMargin erases.
    return c == kClear ? 0xFE00FF : c;  // painted colour never turns transparent by accident
}

}  // namespace

bool FontReady() { return TheFont().face != nullptr; }

// Blends each channel on its own. A t outside 0 to 1 runs past the end colours until Rgb clamps
// it. Mixing kClear with itself gives 0xFE00FF, which no longer counts as transparent.
Color Mix(Color a, Color b, float t) {
    return Rgb(static_cast<int>(std::lround(R(a) + (R(b) - R(a)) * t)),
               static_cast<int>(std::lround(G(a) + (G(b) - G(a)) * t)),
               static_cast<int>(std::lround(B(a) + (B(b) - B(a)) * t)));
}

// Up to 1 the colour is scaled from black; above 1 it moves towards white by the excess. A channel
// of 100 becomes 80 at 0.8 and 139 at 1.25, and 2 or more gives white.
Color Shade(Color c, float f) {
    if (f <= 1) return Mix(0, c, f);
    return Mix(c, 0xFFFFFF, f - 1);
}

Canvas::Canvas(int w, int h, Color fill) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, fill) {}

// Both edges are rounded the same way and the far one is left out, so boxes sharing an edge meet
// without gap or overlap: 0 to 2.5 fills pixels 0 to 2, and 2.5 to 5 fills 3 and 4.
void Canvas::Rect(float x0, float y0, float x1, float y1, Color c) {
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
    for (int y = std::max(iy0, 0); y < std::min(iy1, h_); ++y)
        for (int x = std::max(ix0, 0); x < std::min(ix1, w_); ++x) Set(x, y, c);
}

// The bands lie inside the box. Corners are painted twice, which is harmless because Set
// overwrites and does not blend.
void Canvas::Frame(float x0, float y0, float x1, float y1, float t, Color c) {
    Rect(x0, y0, x1, y0 + t, c);
    Rect(x0, y1 - t, x1, y1, c);
    Rect(x0, y0, x0 + t, y1, c);
    Rect(x1 - t, y0, x1, y1, c);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    // Also keeps the divisions below from dividing by zero.
    if (rx <= 0 || ry <= 0) return;
    for (int y = std::max(0, static_cast<int>(cy - ry - 1)); y <= std::min(h_ - 1, static_cast<int>(cy + ry + 1)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - rx - 1)); x <= std::min(w_ - 1, static_cast<int>(cx + rx + 1));
             ++x) {
            // Distances are scaled by the radii, so the edge lies at 1. A circle of radius 1 at
            // (4, 4) fills pixels 3 and 4 both ways, whose centres are half a unit off on each
            // axis.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Set(x, y, c);
        }
}

void Canvas::Circle(float cx, float cy, float r, Color c) { Ellipse(cx, cy, r, r, c); }

// The thickness t is taken inward from r; when t reaches r the ring becomes a full disc.
void Canvas::Ring(float cx, float cy, float r, float t, Color c) {
    for (int y = std::max(0, static_cast<int>(cy - r - 1)); y <= std::min(h_ - 1, static_cast<int>(cy + r + 1)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - r - 1)); x <= std::min(w_ - 1, static_cast<int>(cx + r + 1));
             ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= r && d >= r - t) Set(x, y, c);
        }
}

void Canvas::Line(Pt a, Pt b, float t, Color c) {
    float r = t / 2;
    int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x) - r - 1));
    int x1 = std::min(w_ - 1, static_cast<int>(std::max(a.x, b.x) + r + 1));
    int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y) - r - 1));
    int y1 = std::min(h_ - 1, static_cast<int>(std::max(a.y, b.y) + r + 1));
    float vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
            // The nearest point on the segment, as a fraction from a to b. The clamp gives the
            // round ends, and a segment of no length becomes a dot at a.
            float k = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
            float dx = px - k * vx, dy = py - k * vy;
            if (dx * dx + dy * dy <= r * r) Set(x, y, c);
        }
}

// Fills by the even-odd rule, one scanline through each row of pixel centres, so where an outline
// overlaps itself twice a hole is left.
void Canvas::Poly(const std::vector<Pt>& pts, Color c) {
    if (pts.size() < 3) return;
    float ymin = pts[0].y, ymax = pts[0].y;
    for (const Pt& p : pts) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    std::vector<float> xs;
    for (int y = std::max(0, static_cast<int>(ymin)); y <= std::min(h_ - 1, static_cast<int>(ymax)); ++y) {
        float sy = y + 0.5f;
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Pt p = pts[i], q = pts[(i + 1) % pts.size()];
            // Counting a point on the scanline as above it on both ends makes a vertex between a
            // rising and a falling edge pair up, and one passed straight through count once.
            // Horizontal edges fail the test, so the division never meets a zero height.
            if ((p.y <= sy) != (q.y <= sy)) xs.push_back(p.x + (sy - p.y) / (q.y - p.y) * (q.x - p.x));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5f)));
                 x <= std::min(w_ - 1, static_cast<int>(std::floor(xs[i + 1] - 0.5f))); ++x)
                Set(x, y, c);
    }
}

void Canvas::VGradient(float x0, float y0, float x1, float y1, Color top, Color bottom) {
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(h_, static_cast<int>(y1)); ++y) {
        // Dividing by the height less one lets the last row reach bottom exactly: for y from 0 to
        // 5, row 4 gets 4/4. A box one pixel high or less takes top. A fractional y0 can put the
        // first row just below 0, hence the clamp.
        float t = (y1 - y0) > 1 ? (y - y0) / (y1 - y0 - 1) : 0;
        Rect(x0, static_cast<float>(y), x1, static_cast<float>(y + 1), Mix(top, bottom, std::clamp(t, 0.0f, 1.0f)));
    }
}

int Canvas::Text(float x, float y, const std::string& utf8, int px, Color c) {
    Font& font = TheFont();
    if (!font.face) return 0;
    std::lock_guard<std::mutex> hold(font.lock);
    FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(px));
    int pen = static_cast<int>(std::lround(x));
    // FreeType measures in 64ths of a pixel, so an ascender of 896 puts the baseline 14 pixels
    // below the top.
    int base = static_cast<int>(std::lround(y)) + static_cast<int>(font.face->size->metrics.ascender >> 6);
    int start = pen;
    for (char32_t cp : Decode(utf8)) {
        // A glyph that fails to load is skipped and moves the pen by nothing.
        if (FT_Load_Char(font.face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) continue;
        FT_GlyphSlot g = font.face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                int a = g->bitmap.buffer[row * g->bitmap.pitch + col];
                int tx = pen + g->bitmap_left + static_cast<int>(col),
                    ty = base - g->bitmap_top + static_cast<int>(row);
                // The bounds are tested here because Get, unlike Set, does not check them.
                if (a == 0 || tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
                Color under = Get(tx, ty);
                // Over transparency the edge stays hard: the game keeps one alpha bit.
                if (under == kClear) {
                    // Blending with the key colour would leave a magenta fringe, so coverage of
                    // 128 or more paints solid and less leaves the pixel transparent.
                    if (a >= 128) Set(tx, ty, c);
                } else {
                    Set(tx, ty, Mix(under, c, a / 255.0f));
                }
            }
        // The pen moves on even when the glyph fell off the canvas, so clipping does not change
        // the returned width.
        pen += static_cast<int>(g->advance.x >> 6);
    }
    return pen - start;
}

// Loads with the same size and hinting as Text but skips rendering, so a caller can measure a
// string before placing it.
int Canvas::TextWidth(const std::string& utf8, int px) {
    Font& font = TheFont();
    if (!font.face) return 0;
    std::lock_guard<std::mutex> hold(font.lock);
    FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(px));
    int w = 0;
    for (char32_t cp : Decode(utf8))
        if (FT_Load_Char(font.face, cp, FT_LOAD_DEFAULT) == 0) w += static_cast<int>(font.face->glyph->advance.x >> 6);
    return w;
}

// Marks first and paints afterwards, so the scan sees the picture as it was. Pixels already in
// colour c do not count as picture, so a second call with the same colour does not thicken the
// line.
void Canvas::Outline(int x0, int y0, int x1, int y1, Color c) {
    std::vector<std::uint8_t> edge(static_cast<std::size_t>(w_) * h_, 0);
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) {
            if (Get(x, y) != kClear) continue;
            for (int k = 0; k < 4; ++k) {
                // Steps to the right, left, lower and upper neighbour in turn; diagonals do not
                // count. Neighbours outside the box are ignored, so art in the next cell draws no
                // line in this one.
                int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                if (nx >= x0 && ny >= y0 && nx < x1 && ny < y1 && Get(nx, ny) != kClear && Get(nx, ny) != c) {
                    edge[y * w_ + x] = 1;
                    break;
                }
            }
        }
    // Writes the pixels directly, so a box set with Clip does not hold the outline back.
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x)
            if (edge[y * w_ + x]) px_[y * w_ + x] = c;
}

void Canvas::ClearMargin(int x0, int y0, int x1, int y1) {
    // A clip left from painting the cell could shield the ring. It stays off afterwards, so a
    // caller that still needs it must set it again.
    Unclip();
    for (int x = x0; x < x1; ++x) {
        Set(x, y0, kClear);
        Set(x, y1 - 1, kClear);
    }
    for (int y = y0; y < y1; ++y) {
        Set(x0, y, kClear);
        Set(x1 - 1, y, kClear);
    }
}

// Set applies this canvas's bounds and clip, so dx and dy may be negative and overhanging parts of
// src are dropped.
void Canvas::Blit(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x)
            if (src.Get(x, y) != kClear) Set(dx + x, dy + y, src.Get(x, y));
}

std::vector<std::uint8_t> Canvas::Png() const {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a failure by jumping back here, and the caller then gets an empty vector
    // instead of a partial picture.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    // Three 8-bit channels without alpha: transparent pixels are written as plain 0xFF00FF for the
    // reader to key out.
    png_set_IHDR(png, info, w_, h_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows: our pictures are flat colour that packs as small either way, and the game
    // reads them back at twice the speed, which every map's set-up waits on.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // One buffer serves each row in turn, three bytes to a pixel, so a 512-pixel row takes 1536.
    std::vector<png_byte> row(static_cast<std::size_t>(w_) * 3);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            Color c = Get(x, y);
            row[x * 3] = static_cast<png_byte>(R(c));
            row[x * 3 + 1] = static_cast<png_byte>(G(c));
            row[x * 3 + 2] = static_cast<png_byte>(B(c));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace datagen
