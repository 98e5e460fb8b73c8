// The sheets of the field enemies and the bosses: 8 by 8 cells of 32 pixels, each a posed figure or an
// effect (a blade's sweep, a shot, a beam), some effects running over several cells as one picture.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "canvas.h"
#include "figures.h"

namespace datagen {

bool PaintEnemySheet(Canvas& c, std::string_view name);  // false when the sheet is not one of these
bool PaintBossSheet(Canvas& c, std::string_view name);

constexpr int kCell = 32;

class CastSheet;
// A figure sheet's painter, by the game's path for the file it paints (engine/data_files.h).
struct SheetPainter {
    const char* file;
    void (*paint)(CastSheet&);
};
// Paints the sheet `name` (a file's name without its ending) with its painter; false when none of
// `painters` paints it.
bool PaintSheetFrom(std::span<const SheetPainter> painters, Canvas& c, std::string_view name);
// A whole picture's painter, by the game's path for the file it paints.
struct PicturePainter {
    const char* file;
    void (*paint)(Canvas&);
};
// Paints the picture `name` (a file's name without its ending) with its painter; false when none
// of `painters` paints it.
bool PaintPictureFrom(std::span<const PicturePainter> painters, Canvas& c, std::string_view name);

// Paints one sheet cell by cell. Every picture keeps a transparent ring round its own outside, so a
// picture of several cells runs unbroken across its inner cell edges.
class CastSheet {
public:
    CastSheet(Canvas& c, std::string file) : c_(c), file_(std::move(file)) {}
    // A figure in cell (col, row); left draws it facing left.
    void Figure(int col, int row, const Pose& pose, const Look& look, bool left = false);
    // A smaller figure standing on the bottom of its cell (a child).
    void SmallFigure(int col, int row, int size, const Pose& pose, const Look& look, bool left = false);
    // An effect over the cells col0..col1, row0..row1 (inclusive), painted facing right by paint(canvas,
    // width, height) on a canvas of the picture's own size; left mirrors it.
    template <typename Paint>
    void Effect(int col0, int row0, int col1, int row1, Paint paint, bool left = false, Color rim = pal::Ink) {
        Canvas local((col1 - col0 + 1) * kCell, (row1 - row0 + 1) * kCell);
        paint(local, static_cast<float>(local.W()), static_cast<float>(local.H()));
        Place(local, col0, row0, col1, row1, left, rim);
    }

private:
    void Place(Canvas& local, int col0, int row0, int col1, int row1, bool left, Color rim);
    Canvas& c_;
    std::string file_;
};

// ---- Effects, in the picture's own pixels ----------------------------------------------------

// A sword's sweep: an arc round centre from angle a0 to a1 (degrees, 0 forward, 90 down), widest in
// the middle, with a bright edge on its outside.
void Sweep(Canvas& c, Pt centre, float radius, float a0, float a1, float width, Color col);
// Motion lines running back from x1 to x0 at height y.
void Streaks(Canvas& c, float x0, float x1, float y, float spread, int count, Color col);
// A glowing ball: a dark-rimmed disc, a lighter ring, a white heart.
void Orb(Canvas& c, Pt centre, float r, Color col);
// A four-pointed glint.
void Glint(Canvas& c, Pt centre, float r, Color col);
// A straight blade from its hilt to its point.
void BladeLine(Canvas& c, Pt hilt, Pt point, float width, Color metal, Color grip);
// A blade at the end of its swing with the fan (in colour wake) it swept, starting from angle `from`
// (degrees).
void SweptBlade(Canvas& c, Pt hilt, Pt point, float from, float width, Color metal, Color grip, Color wake);
// A horizontal band from x0 to x1 (a beam, a flat sweep): its middle line sits at y and arches `bend`
// pixels up at the centre (down when negative); its half-width runs from half0 to half1, pinched to
// points at both ends when tapered, wavering by ripple; a lighter core and a white heart.
struct BandShape {
    float y, bend = 0, half0 = 4, half1 = 4;
    bool tapered = false;
    float ripple = 0;
};
void Band(Canvas& c, float x0, float x1, const BandShape& shape, Color outer, Color core);
// A thrust or a beam: full width at from, narrowing to a point at to, with a bright core.
void Lance(Canvas& c, Pt from, Pt to, float width, Color col);

// ---- Poses shared by the cast -----------------------------------------------------------------

// The three steps of a walk (0 front foot out, 1 passing, 2 back foot out), the weapon at sword.
Pose Walk(int step, float sword);
// The pose with its lean, arms, legs, sword and crouch set anew.
Pose With(Pose p, float lean, float armFront, float armBack, float legFront, float legBack, float sword, float crouch);
Pose Stand(float sword);
Pose Hurt(float sword);
Pose Down(float sword);  // lying defeated; 999 leaves the weapon out

}  // namespace datagen
