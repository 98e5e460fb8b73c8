// Posed figures and faces built from a few parameters, so every sheet shares one look.
#pragma once
#include "canvas.h"
#include "face_moods.h"

namespace datagen {

enum class HairStyle { Ponytail, Short, Long, Bald, Hood, Helmet, Spiky, Cat };

// What the front hand holds: the blade colour paints its metal.
enum class Gear { Blade, Greatsword, Dagger, Gun, Spear };

struct Look {
    Color skin, hair, tunic, trim, legs, blade;
    HairStyle style;
    Color aura = kClear;  // a glow behind the figure (the heroine's full gauge)
    Gear gear = Gear::Blade;
    float bulk = 1;        // torso and limb breadth: heavy armour above 1
    Color cape = kClear;   // a cloak hanging from the shoulders
    Color mask = kClear;   // a band across the eyes
    Color tail = kClear;   // a cat's tail behind the hips
    Color horns = kClear;  // horns over the brow, as the face shows them
};

// Angles in degrees: 0 points forward (to the right before mirroring), 90 down, -90 up.
struct Pose {
    float lean = 0;  // torso tilt forward
    float armFront = 80, armBack = 100;
    float legFront = 6, legBack = -6;
    float knee = 0;      // knee bend of both legs
    float sword = 70;    // blade direction from the front hand; 999 = no blade
    float crouch = 0;    // body lowered by this many units
    bool lying = false;  // on the ground, head forward
    bool hurt = false;   // flushed colours, head thrown back
    bool closedEyes = false;
    float dash = 0;          // speed streaks behind
    bool twoBlades = false;  // a second blade in the back hand
    Color aura = kClear;     // a glow of this pose alone (a spirit burst)
};

// Draws the figure in the size x size box at (x, y), feet on its bottom edge; mirror faces it left.
void DrawFigure(Canvas& c, int x, int y, int size, const Pose& pose, const Look& look, bool mirror);

// Where the front hand of an upright pose lies in the figure's 32-unit box, facing right: weapons
// drawn in a neighbouring cell start from it.
Pt FrontHand(const Pose& pose);

struct FaceLook {
    Color skin, hair, eyes, backdrop;
    HairStyle style;
    int extra;             // 0 none, 1 scar, 2 beard, 3 mask, 4 horns, 5 eye patch, 6 glow eyes
    Color cover = kClear;  // a hood or helmet over the hair; clear draws it in the hair's colour
    Color cloth = kClear;  // the clothes under the face; clear takes a dark shade of the backdrop
};

void DrawFace(Canvas& c, int x, int y, int size, const FaceLook& face, Mood mood);
// The head of a face (neck, hair, eyes, brows, mouth) drawn into a larger picture: the face's
// 96-unit box with its top-left at (x, y), s pixels a unit.
void DrawHead(Canvas& c, float x, float y, float s, const FaceLook& face, Mood mood);

}  // namespace datagen
