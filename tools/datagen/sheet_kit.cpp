/*
 * Supplies the shared drawing tools for the painters: lookup by name in their tables, placement on
 * a sheet's grid of cells, effect shapes such as sweeps and beams, and ready-made poses. A lookup
 * finds the painter whose code matches the name and runs it, on the bare canvas for a picture or
 * through a CastSheet for a sheet. The CastSheet turns cell numbers into pixels and either draws a
 * figure straight in or copies over a finished local canvas. The effects build up from broad dark
 * shapes to small light ones, so their order of drawing matters.
 */
#include "sheet_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "manifest.h"

namespace datagen {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Angles are in degrees from the right; since y grows downwards, 90 lies below the centre and -90
// above it.
Pt Around(Pt centre, float deg, float r) {
    return {centre.x + std::cos(deg * kDeg) * r, centre.y + std::sin(deg * kDeg) * r};
}

// Only an exact match of file and both corners counts, so part of a listed span is not itself
// listed.
bool Listed(std::string_view file, int col0, int row0, int col1, int row1) {
    for (const Span& s : kSpans)
        if (s.file == file && s.col0 == col0 && s.row0 == row0 && s.col1 == col1 && s.row1 == row1) return true;
    return false;
}

void MirrorInPlace(Canvas& c) {
    // Stops at half the width, because going on would swap every pair back; the middle column of
    // an odd width stays put.
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W() / 2; ++x) {
            Color a = c.Get(x, y), b = c.Get(c.W() - 1 - x, y);
            c.Set(x, y, b);
            c.Set(c.W() - 1 - x, y, a);
        }
}

}  // namespace

// The first match wins. On false nothing has been drawn, so a caller can try the same canvas with
// another table.
bool PaintSheetFrom(std::span<const SheetPainter> painters, Canvas& c, std::string_view name) {
    for (const SheetPainter& p : painters)
        if (name == Code(p.file)) {
            CastSheet sheet(c, std::string(name) + ".html");
            p.paint(sheet);
            return true;
        }
    return false;
}

bool PaintPictureFrom(std::span<const PicturePainter> painters, Canvas& c, std::string_view name) {
    for (const PicturePainter& p : painters)
        if (name == Code(p.file)) {
            p.paint(c);
            return true;
        }
    return false;
}

void CastSheet::Figure(int col, int row, const Pose& pose, const Look& look, bool left) {
    DrawFigure(c_, col * kCell, row * kCell, kCell, pose, look, left);
}

// Centres the figure across the cell and leaves one pixel free beneath it: a size 10 less than
// kCell starts 5 pixels in and 9 down.
void CastSheet::SmallFigure(int col, int row, int size, const Pose& pose, const Look& look, bool left) {
    DrawFigure(c_, col * kCell + (kCell - size) / 2, row * kCell + kCell - 1 - size, size, pose, look, left);
}

// Changes the local canvas as well as the sheet. The last column and row are inclusive and serve
// only the check; the area copied comes from the size of the local canvas. Mirroring flips the
// whole picture, so in a wide one the left and right cells also trade places.
void CastSheet::Place(Canvas& local, int col0, int row0, int col1, int row1, bool left, Color rim) {
    // A picture of several cells must be listed, so the data test knows which inner edges run through.
    if ((col1 > col0 || row1 > row0) && !Listed(file_, col0, row0, col1, row1)) {
        std::fprintf(stderr, "datagen: %s cells (%d,%d)-(%d,%d) are not listed as one picture\n",
                     std::string(file_).c_str(), col0, row0, col1, row1);
        std::abort();
    }
    if (left) MirrorInPlace(local);
    local.Outline(0, 0, local.W(), local.H(), rim);
    // Comes after the outline, so that rim pixels drawn in the margin are cleared too.
    local.ClearMargin(0, 0, local.W(), local.H());
    c_.Blit(local, col0 * kCell, row0 * kCell);
}

void Sweep(Canvas& c, Pt centre, float radius, float a0, float a1, float width, Color col) {
    const Color light = Mix(col, pal::White, 0.55f);
    // Keeps the strokes under a pixel apart at the outer edge, so they merge into a solid arc: 90
    // degrees at radius 40 gives 90 steps along some 63 pixels.
    const int steps = std::max(8, static_cast<int>(std::fabs(a1 - a0) * radius / 40));
    for (int k = 0; k <= steps; ++k) {
        float t = static_cast<float>(k) / steps, a = a0 + (a1 - a0) * t;
        // The crescent has a quarter of its width at the ends and all of it halfway: a width of 4
        // runs from 1 to 4 and back to 1.
        float w = width * (0.25f + 0.75f * std::sin(t * 3.14159f));
        c.Line(Around(centre, a, radius - w), Around(centre, a, radius), 1.6f, col);
        c.Line(Around(centre, a, radius - w * 0.45f), Around(centre, a, radius), 1.2f, light);
    }
    // The bright edge needs its own pass, or the strokes of later steps would cover its dots.
    for (int k = 0; k <= steps; ++k) {
        float a = a0 + (a1 - a0) * k / steps;
        c.Circle(Around(centre, a, radius - 0.6f).x, Around(centre, a, radius - 0.6f).y, 0.8f, pal::White);
    }
}

void Streaks(Canvas& c, float x0, float x1, float y, float spread, int count, Color col) {
    for (int k = 0; k < count; ++k) {
        // Spreads the lines evenly about y: three over a spread of 10 lie at -5, 0 and 5. A single
        // line stays on y, which also avoids dividing by zero.
        float off = count > 1 ? (k / float(count - 1) - 0.5f) * spread : 0;
        // The starts cycle through 0, 15 and 30 percent of the way to x1, while all lines end
        // together.
        float start = x0 + (x1 - x0) * (0.15f * ((k * 7) % 3));
        c.Line({start, y + off}, {x1, y + off}, 1.3f, k % 2 ? Mix(col, pal::White, 0.5f) : col);
    }
}

// Each smaller disc covers the one before, and the inner two shift up and left to suggest light
// from that side.
void Orb(Canvas& c, Pt centre, float r, Color col) {
    c.Circle(centre.x, centre.y, r, Shade(col, 0.8f));
    c.Circle(centre.x, centre.y, r * 0.72f, col);
    c.Circle(centre.x - r * 0.1f, centre.y - r * 0.1f, r * 0.42f, Mix(col, pal::White, 0.6f));
    c.Circle(centre.x - r * 0.15f, centre.y - r * 0.15f, r * 0.18f, pal::White);
}

void Glint(Canvas& c, Pt centre, float r, Color col) {
    for (int k = 0; k < 4; ++k) {
        float a = k * 90.0f;
        // One thin triangle per arm, its base running through the centre; at r 10 the base reaches
        // 2.2 to either side.
        c.Poly({Around(centre, a, r), Around(centre, a + 90, r * 0.22f), Around(centre, a - 90, r * 0.22f)}, col);
    }
    c.Circle(centre.x, centre.y, r * 0.25f, pal::White);
}

void BladeLine(Canvas& c, Pt hilt, Pt point, float width, Color metal, Color grip) {
    float dx = point.x - hilt.x, dy = point.y - hilt.y, len = std::hypot(dx, dy);
    // Without a length there is no direction, and the divisions below would be by zero.
    if (len <= 0) return;
    Pt dir{dx / len, dy / len};
    c.Line({hilt.x - dir.x * 3, hilt.y - dir.y * 3}, hilt, width + 0.6f, grip);
    // The guard crosses the blade at right angles, 2.2 pixels to each side of the hilt point; the
    // grip reaches 3 pixels behind it.
    c.Line({hilt.x - dir.y * 2.2f, hilt.y + dir.x * 2.2f}, {hilt.x + dir.y * 2.2f, hilt.y - dir.x * 2.2f}, 1.4f, grip);
    c.Line(hilt, point, width, metal);
    // The shine is shifted up the screen whichever way the blade points, and stops 2 pixels short
    // of the tip.
    c.Line({hilt.x + dir.x, hilt.y + dir.y - width * 0.25f}, {point.x - dir.x * 2, point.y - dir.y * 2 - width * 0.25f},
           std::max(0.8f, width * 0.3f), Mix(metal, pal::White, 0.6f));
}

// The end angle comes from atan2, between -180 and 180, and is not wrapped to suit the start. The
// caller's start angle thus decides the way round: with the blade ending at 170, a start of 190
// sweeps 20 degrees, but -170 sweeps 340.
void SweptBlade(Canvas& c, Pt hilt, Pt point, float from, float width, Color metal, Color grip, Color wake) {
    float to = std::atan2(point.y - hilt.y, point.x - hilt.x) / kDeg,
          len = std::hypot(point.x - hilt.x, point.y - hilt.y);
    std::vector<Pt> fan = {hilt};
    const int steps = 16;
    for (int k = 0; k <= steps; ++k) fan.push_back(Around(hilt, from + (to - from) * k / steps, len));
    c.Poly(fan, Mix(wake, pal::White, 0.35f));
    Sweep(c, hilt, len, from, to, 4, wake);
    // Drawn last so that the blade lies on top of its own wake.
    BladeLine(c, hilt, point, width, metal, grip);
}

// Built from one-pixel columns, with x1 excluded; an empty range draws nothing. The half height
// runs from half0 to half1, and a positive bend lifts the middle while both ends stay at b.y.
void Band(Canvas& c, float x0, float x1, const BandShape& b, Color outer, Color core) {
    for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
        float t = (x - x0) / (x1 - x0), arch = std::sin(t * 3.14159f);
        float half = b.half0 + (b.half1 - b.half0) * t;
        if (b.tapered) half *= arch;
        // The floor keeps tapered ends and deep ripples at least 1.2 pixels high, where the half
        // height could otherwise reach zero or below.
        half = std::max(0.6f, half + b.ripple * std::sin(t * 30));
        float mid = b.y - b.bend * arch;
        c.Rect(x, mid - half, x + 1, mid + half, outer);
        c.Rect(x, mid - half * 0.55f, x + 1, mid + half * 0.55f, core);
        c.Rect(x, mid - half * 0.2f, x + 1, mid + half * 0.2f, pal::White);
    }
}

void Lance(Canvas& c, Pt from, Pt to, float width, Color col) {
    float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    if (len <= 0) return;
    // Half the width at right angles to the shaft, so the base at the start is the full width and
    // the sides close to a point at the far end.
    Pt n{-dy / len * width / 2, dx / len * width / 2};
    c.Poly({{from.x + n.x, from.y + n.y}, to, {from.x - n.x, from.y - n.y}}, col);
    c.Poly({{from.x + n.x * 0.5f, from.y + n.y * 0.5f}, to, {from.x - n.x * 0.5f, from.y - n.y * 0.5f}},
           Mix(col, pal::White, 0.55f));
    c.Line(from, {to.x - dx / len * 2, to.y - dy / len * 2}, std::max(0.8f, width * 0.15f), pal::White);
}

// The three strides of a walk; any step past the second takes the third.
// clang-format off
constexpr Pose kStrides[] = {
    {.armFront = 55, .armBack = 120, .legFront = 24, .legBack = -20, .knee = 8},
    {.armFront = 85, .armBack = 95, .legFront = 3, .legBack = -3, .knee = 28, .crouch = 0.8f},
    {.armFront = 110, .armBack = 65, .legFront = -20, .legBack = 24, .knee = 8},
};
// clang-format on

Pose Walk(int step, float sword) {
    // Negative steps also take the third stride, so the index stays inside the table.
    Pose p = kStrides[step == 0 || step == 1 ? step : 2];
    p.sword = sword;
    return p;
}

// Works on a copy, so the caller's pose is unchanged; fields without a parameter, such as knee,
// hurt and closedEyes, carry over from it.
Pose With(Pose p, float lean, float armFront, float armBack, float legFront, float legBack, float sword, float crouch) {
    p.lean = lean;
    p.armFront = armFront;
    p.armBack = armBack;
    p.legFront = legFront;
    p.legBack = legBack;
    p.sword = sword;
    p.crouch = crouch;
    return p;
}

Pose Stand(float sword) {
    Pose p;
    p.armFront = 65;
    p.armBack = 110;
    p.legFront = 10;
    p.legBack = -8;
    p.sword = sword;
    return p;
}

Pose Hurt(float sword) {
    Pose p;
    p.hurt = true;
    p.armFront = -35;
    p.armBack = -150;
    p.sword = sword;
    p.legFront = 20;
    p.legBack = 8;
    p.knee = 20;
    return p;
}

// The legs are not set here and keep the defaults of Pose.
Pose Down(float sword) {
    Pose p;
    p.lying = true;
    p.closedEyes = true;
    p.sword = sword;
    p.armFront = 60;
    p.armBack = 120;
    return p;
}

}  // namespace datagen
