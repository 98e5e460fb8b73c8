/*
 * Draws the cast in two scales from plain shapes: whole bodies in a 32-unit box and front-on faces
 * in a 96-unit box. For a body, a pose becomes a few joints, the limbs, clothes and gear are hung
 * from them back to front, and one mapping scales, mirrors or lays down each point. FrontHand uses
 * the same joints, so that a sheet can line up an effect with the drawn hand. For a face, the mood
 * is first turned into eyes, brows and a mouth, which are then painted over the skin and hair.
 * Painting order is what decides which part covers which throughout.
 */
#include "figures.h"

#include <cmath>
#include <initializer_list>

namespace datagen {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Angles are in degrees with y growing downward: 0 points ahead (right), 90 straight down, -90
// straight up.
Pt Dir(float deg, float len) { return {std::cos(deg * kDeg) * len, std::sin(deg * kDeg) * len}; }
Pt Add(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }

// Maps the figure's 32-unit space into the box, mirrored and laid down as asked.
struct Space {
    float x, y, s;
    bool mirror, lying;
    Pt operator()(Pt p) const {
        // Feet at y 31 land at x 4 and the head near x 28, so a standing (16, 31) becomes (4, 26).
        // The body lies on its back, its depth flattened to 0.7. This must come before the
        // mirroring, which then swaps the head end to the left instead of turning the face down.
        if (lying) p = {4 + (31 - p.y), 31 - (p.x - 16) * 0.7f - 5};
        if (mirror) p.x = 32 - p.x;
        return {x + p.x * s, y + p.y * s};
    }
};

// The joints every pose hangs from, in the 32-unit box facing right.
struct Skeleton {
    float lean;
    Pt hip, shoulder, head;
};

// Builds the spine upward from the hip. With no lean or crouch the hip is at (16, 20), the
// shoulder at (16, 11.5) and the head at (16, 6.5). Leaning tips the head a little further than
// the back, and being hurt throws the whole spine 14 degrees backward.
Skeleton Bones(const Pose& pose) {
    Skeleton k;
    k.lean = pose.lean - (pose.hurt ? 14 : 0);
    k.hip = {16 + k.lean * 0.04f, 20 + pose.crouch};
    k.shoulder = Add(k.hip, Dir(-90 + k.lean, 8.5f));
    k.head = Add(k.shoulder, Dir(-90 + k.lean * 1.2f, 5));
    return k;
}

// Shared by FrontHand and the arm drawn in DrawFigure; the two must agree, or effects placed by
// FrontHand drift off the hand.
constexpr float kArm = 7.5f;

}  // namespace

// The result is in 32-unit coordinates facing right. Neither mirroring nor lying down is applied,
// so a caller drawing the left-facing picture has to mirror it. An upright, unhurt pose with the
// arm at 0 gives (23.5, 11.5).
Pt FrontHand(const Pose& pose) { return Add(Bones(pose).shoulder, Dir(pose.armFront, kArm)); }

// Works on a canvas of its own, so that the outline and the margin clearing at the end touch this
// figure alone and not its neighbours on the sheet. A size of 192 makes one unit 6 pixels.
void DrawFigure(Canvas& out, int x, int y, int size, const Pose& pose, const Look& look, bool mirror) {
    Canvas c(size, size);
    Space sp{0, 0, size / 32.0f, mirror, pose.lying};
    float s = sp.s;
    // These helpers take units and convert both position and thickness, so everything below can be
    // written as if the figure faced right and stood up.
    auto line = [&](Pt a, Pt b, float t, Color col) { c.Line(sp(a), sp(b), t * s, col); };
    auto disc = [&](Pt p, float r, Color col) {
        Pt q = sp(p);
        c.Circle(q.x, q.y, r * s, col);
    };
    // The hurt tint reaches the tunic, the sleeves and the skin; legs, hair and gear keep their
    // colours.
    Color tunic = pose.hurt ? Mix(look.tunic, pal::White, 0.45f) : look.tunic;
    Color skin = pose.hurt ? Mix(look.skin, pal::Red, 0.3f) : look.skin;
    const Skeleton bones = Bones(pose);
    const float lean = bones.lean, bulk = look.bulk;

    // A pose's aura overrides the one belonging to the look. It is painted first so the body
    // stands in front of it.
    Color aura = pose.aura != kClear ? pose.aura : look.aura;
    if (aura != kClear) {
        Pt q = sp({16, 19});
        c.Ellipse(q.x, q.y, 11 * s, 13.5f * s, Mix(aura, pal::White, 0.35f));
        c.Ring(q.x, q.y, 13.5f * s, 1.2f * s, aura);
    }
    // Three speed lines trail behind, each 5 units lower and 2 further back than the last. At dash
    // 3 the first runs from x 11 to x 4.
    for (int k = 0; k < 3 && pose.dash > 0; ++k)
        line({14 - pose.dash - k * 2, 14.0f + k * 5}, {10 - pose.dash * 2 - k * 2, 14.0f + k * 5}, 1.2f, pal::Mist);

    const Pt hip = bones.hip, shoulder = bones.shoulder, head = bones.head;
    // Points standing out of the head (a cat's ears, horns), one to each side's angle: a triangle from
    // a root on the head, its base `spread` degrees either way, its tip turned by `tipTurn` of the side.
    auto points = [&](std::initializer_list<float> sides, float rootAt, float spread, float baseAt, float tipTurn,
                      Color col) {
        for (float side : sides) {
            // A tipTurn below 1 draws the tips in toward the crown, above 1 splays them: an ear at
            // -40 with 0.5 points to -20, a horn at -35 with 1.4 to -49, before the lean is added.
            Pt root = Add(head, Dir(-90 + lean + side, rootAt));
            c.Poly({sp(Add(root, Dir(-90 + lean + side - spread, baseAt))),
                    sp(Add(root, Dir(-90 + lean + side * tipTurn, 4.2f))),
                    sp(Add(root, Dir(-90 + lean + side + spread, baseAt)))},
                   col);
        }
    };
    // Crouching lowers the hip, so it folds the shins back as well, 9 degrees a unit: crouch 3
    // adds 27.
    float knee = pose.knee + pose.crouch * 9;
    // Leg angles count forward from straight down, unlike arm and sword angles, which go to Dir as
    // they are. The knee bend turns only the shin, toward the back.
    auto leg = [&](float a, Color col) {
        Pt k = Add(hip, Dir(90 - a, 6));
        Pt f = Add(k, Dir(90 - a + knee, 5.5f));
        line(hip, k, 3.2f * bulk, col);
        line(k, f, 2.8f * bulk, col);
        line(f, Add(f, {1.6f, 0}), 2.4f * bulk, Shade(col, 0.6f));
    };
    // Returns the hand so a weapon can be started from it. The angle is absolute: leaning moves
    // the shoulder but does not turn the arm.
    auto arm = [&](float a, Color col) {
        Pt h = Add(shoulder, Dir(a, kArm));
        line(shoulder, h, 2.4f * bulk, col);
        disc(h, 1.3f, skin);
        return h;
    };
    // The weapon's angle is independent of the arm's. The grip runs from behind the hand to one
    // unit past it, where the blade or barrel takes over.
    auto blade = [&](Pt hand, float a) {
        Pt at = Add(hand, Dir(a, 1));
        switch (look.gear) {
        case Gear::Blade:
            line(Add(hand, Dir(a, -1.5f)), at, 2.2f, look.trim);
            // The patroller's glint in enemy_sheets.cpp is placed with this same 9.5 units from
            // the hand, so change both together.
            line(at, Add(hand, Dir(a, 9.5f)), 1.6f, look.blade);
            break;
        case Gear::Greatsword:
            line(Add(hand, Dir(a, -2)), at, 2.4f, look.trim);
            line(Add(at, Dir(a + 90, 1.8f)), Add(at, Dir(a - 90, 1.8f)), 1.2f, look.trim);
            line(at, Add(hand, Dir(a, 13)), 2.6f, look.blade);
            // The pale streak has to follow the blade, or the wider stroke would cover it.
            line(Add(hand, Dir(a, 2)), Add(hand, Dir(a, 12)), 0.8f, Mix(look.blade, pal::White, 0.6f));
            break;
        case Gear::Dagger:
            line(Add(hand, Dir(a, -1)), at, 2, look.trim);
            line(at, Add(hand, Dir(a, 5.5f)), 1.5f, look.blade);
            break;
        case Gear::Gun:
            line(Add(hand, Dir(a, -4)), at, 2.6f, pal::Wood);
            line(at, Add(hand, Dir(a, 11)), 1.7f, look.blade);
            line(Add(hand, Dir(a, 10)), Add(hand, Dir(a, 11)), 2.3f, look.trim);
            break;
        case Gear::Spear:
            line(Add(hand, Dir(a, -7)), Add(hand, Dir(a, 10)), 1.3f, pal::Wood);
            // The head starts at 9.5, half a unit before the shaft ends, so no gap opens between
            // them.
            c.Poly({sp(Add(hand, Dir(a, 15))), sp(Add(Add(hand, Dir(a, 9.5f)), Dir(a + 90, 1.8f))),
                    sp(Add(Add(hand, Dir(a, 9.5f)), Dir(a - 90, 1.8f)))},
                   look.blade);
            break;
        }
    };

    // A cloak hangs behind everything, streaming further on a dash.
    if (look.cape != kClear) {
        // Smaller x is behind the figure. Each unit of dash drags the rear hem back another 1.5.
        std::vector<Pt> cloak = {Add(shoulder, {0.5f, -0.6f}), Add(shoulder, {-3.2f, 0}),
                                 Add(hip, {-6.5f - pose.dash * 1.5f, 7.5f}), Add(hip, {-0.5f, 8.5f})};
        for (Pt& p : cloak) p = sp(p);
        c.Poly(cloak, look.cape);
    }
    if (look.tail != kClear) {
        Pt base = Add(hip, {-2.5f, 1.5f}), mid = Add(hip, {-8 - pose.dash, 0.5f}),
           tip = Add(hip, {-10 - pose.dash * 1.5f, -6});
        line(base, mid, 1.8f, look.tail);
        line(mid, tip, 1.6f, look.tail);
    }
    // Back limbs first, a shade darker, so the silhouette reads in depth.
    Pt backHand = arm(pose.armBack, Shade(tunic, 0.7f));
    // A sword angle of 900 or more means empty hands; callers pass 999. The second blade is turned
    // 150 degrees from the front one and, painted before the torso, passes behind the body.
    if (pose.twoBlades && pose.sword < 900) blade(backHand, pose.sword + 150);
    leg(pose.legBack, Shade(look.legs, 0.75f));
    if (look.style == HairStyle::Ponytail || look.style == HairStyle::Long) {
        // 125 hangs down and back; 170 streams almost level behind a dashing figure.
        float flow = pose.dash > 0 ? 170 : 125;
        line(Add(head, Dir(-90 + lean - 60, 3)), Add(head, Dir(flow + lean, look.style == HairStyle::Long ? 9 : 8)),
             look.style == HairStyle::Long ? 4.5f : 2.6f, look.hair);
    }
    // Half-widths across the spine at shoulder and hip. They turn with the lean and grow with
    // bulk, while the head and the belt keep their size.
    Pt perpS = Dir(lean, 3.0f * bulk), perpH = Dir(lean, 3.4f * bulk);
    // clang-format off
    std::vector<Pt> torso = {Add(shoulder, {-perpS.x, -perpS.y}), Add(shoulder, perpS), Add(hip, perpH),
                             Add(Add(hip, Dir(90, 3.5f)), Dir(0, 4.6f * bulk)),
                             Add(Add(hip, Dir(90, 3.5f)), Dir(180, 4.6f * bulk)), Add(hip, {-perpH.x, -perpH.y})};
    // clang-format on
    for (Pt& p : torso) p = sp(p);
    c.Poly(torso, tunic);
    line(Add(hip, Dir(180, 3.2f)), Add(hip, Dir(0, 3.2f)), 1.4f, look.trim);
    // Painted after the tunic so that the near leg steps out over its hem.
    leg(pose.legFront, look.legs);
    disc(head, 4.2f, skin);
    switch (look.style) {
    case HairStyle::Ponytail:
    case HairStyle::Short:
    // The hair disc sits up and back from the head's centre, leaving the front of the skin disc
    // bare as the face.
    case HairStyle::Long: disc(Add(head, Dir(-90 + lean - 55, 1.8f)), 3.7f, look.hair); break;
    case HairStyle::Spiky:
        // Spikes at -170, -130, -90 and -50 degrees, fanning from the back of the head to above
        // the brow.
        for (int k = 0; k < 4; ++k) line(head, Add(head, Dir(-170 + k * 40 + lean, 6)), 2.4f, look.hair);
        disc(Add(head, Dir(-120 + lean, 1.5f)), 3.6f, look.hair);
        break;
    // The hood takes the trim colour, not the hair's, and is larger than the head but pushed back
    // to keep the face open.
    case HairStyle::Hood: disc(Add(head, Dir(-150 + lean, 1.4f)), 4.6f, look.trim); break;
    case HairStyle::Helmet:
        // Over the crown and the back of the head, with a crest: the face shows under it, as the
        // portraits show it.
        disc(Add(head, Dir(-90 + lean - 55, 1.8f)), 3.8f, look.trim);
        line(Add(head, Dir(-100 + lean, 3.8f)), Add(head, Dir(-100 + lean, 6)), 1, Shade(look.trim, 1.35f));
        break;
    case HairStyle::Cat:
        disc(Add(head, Dir(-90 + lean - 55, 1.8f)), 3.7f, look.hair);
        points({-40.0f, 20.0f}, 3.4f, 35, 1.8f, 0.5f, look.hair);
        break;
    case HairStyle::Bald: break;
    }
    if (look.horns != kClear) points({-35.0f, 25.0f}, 3.6f, 40, 1.3f, 1.4f, look.horns);
    // The face: forward-looking eye, the one feature that tells which way the figure faces.
    Pt eye = Add(head, Dir(25 + lean, 2.4f));
    // Goes on before the eye, which is then drawn over it in gold instead of ink.
    if (look.mask != kClear) line(Add(eye, Dir(180 + lean, 5.5f)), Add(eye, Dir(lean, 1.6f)), 2.4f, look.mask);
    if (pose.closedEyes || pose.lying)
        line(Add(eye, {-0.8f, 0}), Add(eye, {0.8f, 0}), 0.9f, pal::Ink);
    else {
        Pt q = sp(eye);
        // The extra half pixel on the right does not scale: at size 32 the eye is 1.5 pixels wide
        // instead of 1, at 192 it is 6.5 instead of 6.
        c.Rect(q.x - 0.5f * s, q.y - s, q.x + 0.5f * s + 0.5f, q.y + s, look.mask != kClear ? pal::Gold : pal::Ink);
    }
    // The near arm and its weapon come last, so they pass in front of the torso and face.
    Pt hand = arm(pose.armFront, tunic);
    if (pose.sword < 900) blade(hand, pose.sword);

    // Outlining once, after every part is down, rings the whole silhouette rather than each limb.
    c.Outline(0, 0, size, size, pal::Ink);
    c.ClearMargin(0, 0, size, size);
    out.Blit(c, x, y);
}

namespace {

// What each mood does to the eyes, the brows and the mouth.
enum class Eyes { Open, Wide, Lidded, Aside, Shut, Arc, Squeeze, Lowered };
enum class Brows { Level, Down, Up, Raised, OneUp };
enum class Mouth { Flat, Small, SoftSmile, Smile, Frown, Slant, Oval, Laugh, Shout, Grit };

struct Features {
    Eyes eyes;
    Brows brows;
    Mouth mouth;
    // FeaturesOf fills these by position, so their order matters: a lone sweat drop is written
    // false, false, true.
    bool blush = false, tear = false, sweat = false;
};

// Several moods are one feature apart: Resolute is Stern with open eyes, Angry is Resolute with a
// slanted mouth, Grim is Stern with a frown. Changing one entry can make two moods look alike.
Features FeaturesOf(Mood mood) {
    switch (mood) {
    case Mood::Calm: return {Eyes::Open, Brows::Level, Mouth::Flat};
    case Mood::Warm: return {Eyes::Open, Brows::Level, Mouth::SoftSmile};
    case Mood::Smile: return {Eyes::Open, Brows::Level, Mouth::Smile, true};
    case Mood::Laugh: return {Eyes::Arc, Brows::Raised, Mouth::Laugh, true};
    case Mood::Angry: return {Eyes::Open, Brows::Down, Mouth::Slant};
    case Mood::Shout: return {Eyes::Open, Brows::Down, Mouth::Shout};
    case Mood::Sad: return {Eyes::Open, Brows::Up, Mouth::Frown};
    case Mood::Shock: return {Eyes::Wide, Brows::Raised, Mouth::Oval};
    case Mood::Closed: return {Eyes::Shut, Brows::Level, Mouth::Flat};
    case Mood::Grim: return {Eyes::Lidded, Brows::Down, Mouth::Frown};
    case Mood::Cold: return {Eyes::Lidded, Brows::Level, Mouth::Small};
    case Mood::Stern: return {Eyes::Lidded, Brows::Down, Mouth::Flat};
    case Mood::Resolute: return {Eyes::Open, Brows::Down, Mouth::Flat};
    case Mood::Think: return {Eyes::Aside, Brows::OneUp, Mouth::Small};
    case Mood::Hurt: return {Eyes::Squeeze, Brows::Up, Mouth::Grit};
    case Mood::Tired: return {Eyes::Lidded, Brows::Up, Mouth::Flat, false, false, true};
    case Mood::Broken: return {Eyes::Wide, Brows::Up, Mouth::Oval, false, true};
    case Mood::Peace: return {Eyes::Lowered, Brows::Level, Mouth::SoftSmile};
    case Mood::Afraid: return {Eyes::Wide, Brows::Up, Mouth::Grit, false, false, true};
    }
    // Reached only by a value outside the enumerators, which gets the calm face.
    return {Eyes::Open, Brows::Level, Mouth::Flat};
}

}  // namespace

// The face is symmetric about x 48, with (x, y) the corner of its 96-unit box and s the pixels per
// unit. It paints straight onto the given canvas with no outline, background or margin clearing,
// so the caller supplies whatever lies behind.
void DrawHead(Canvas& c, float x, float y, float s, const FaceLook& f, Mood mood) {
    auto P = [&](float px, float py) { return Pt{x + px * s, y + py * s}; };
    auto ell = [&](float cx, float cy, float rx, float ry, Color col) {
        c.Ellipse(x + cx * s, y + cy * s, rx * s, ry * s, col);
    };
    auto line = [&](float ax, float ay, float bx, float by, float t, Color col) {
        c.Line(P(ax, ay), P(bx, by), t * s, col);
    };
    auto rect = [&](float x0, float y0, float x1, float y1, Color col) {
        c.Rect(x + x0 * s, y + y0 * s, x + x1 * s, y + y1 * s, col);
    };

    // Used by the hood and the helmet; without a cover colour they take the hair's.
    const Color cover = f.cover != kClear ? f.cover : f.hair;
    rect(42, 64, 54, 80, Shade(f.skin, 0.9f));
    ell(48, 48, 22, 26, f.skin);
    switch (f.style) {
    case HairStyle::Ponytail:
    case HairStyle::Long:
    case HairStyle::Short:
    case HairStyle::Cat:
        c.Poly({P(24, 44), P(28, 24), P(48, 16), P(68, 24), P(72, 44), P(64, 32), P(52, 36), P(42, 30), P(32, 38)},
               f.hair);
        if (f.style == HairStyle::Ponytail) line(68, 26, 84, 56, 9, f.hair);
        if (f.style == HairStyle::Cat) {
            c.Poly({P(26, 30), P(24, 6), P(40, 20)}, f.hair);
            c.Poly({P(70, 30), P(72, 6), P(56, 20)}, f.hair);
        }
        break;
    case HairStyle::Spiky:
        // Roots step by 8 but tips by 11, so the spikes spread outward, their heights alternating
        // between 8 and 14.
        for (int k = 0; k < 6; ++k)
            c.Poly({P(24.0f + k * 8, 34), P(18.0f + k * 11, 8.0f + (k % 2) * 6), P(34.0f + k * 8, 30)}, f.hair);
        c.Poly({P(24, 40), P(30, 22), P(66, 22), P(72, 40), P(60, 30), P(36, 30)}, f.hair);
        break;
    case HairStyle::Hood:
        c.Poly({P(20, 60), P(22, 26), P(48, 12), P(74, 26), P(76, 60), P(68, 34), P(48, 24), P(28, 34)}, cover);
        break;
    case HairStyle::Helmet:
        c.Poly({P(22, 42), P(26, 20), P(48, 12), P(70, 20), P(74, 42), P(64, 30), P(32, 30)}, cover);
        line(48, 12, 48, 32, 4, Shade(cover, 1.3f));
        break;
    case HairStyle::Bald: break;
    }
    // Eyes, brows and mouth carry the mood.
    const Features m = FeaturesOf(mood);
    const float eyeY = 48;
    // Side -1 is the left of the picture, 1 the right, putting the eyes at x 37.5 and 58.5. The
    // band and patch among the extras below repeat those centres and must move with them.
    for (int side = -1; side <= 1; side += 2) {
        const float ex = 48 + side * 10.5f;
        switch (m.eyes) {
        case Eyes::Open:
        case Eyes::Wide:
        case Eyes::Lidded:
        case Eyes::Aside: {
            const bool wide = m.eyes == Eyes::Wide;
            // Wide eyes get a taller white but a smaller iris, so white shows all round it.
            const float ry = wide ? 6.5f : 5;
            // The shift is not multiplied by side, so both eyes glance the same way.
            const float ix = m.eyes == Eyes::Aside ? ex - 1.8f : ex,
                        iy = m.eyes == Eyes::Aside ? eyeY - 0.5f : eyeY + 0.5f;
            ell(ex, eyeY, 5, ry, pal::White);
            ell(ix, iy, wide ? 2.6f : 3, wide ? 3.2f : 4, f.extra == 6 ? pal::Red : f.eyes);
            ell(ix, iy, wide ? 1 : 1.6f, wide ? 1 : 1.8f, pal::Ink);
            if (m.eyes == Eyes::Lidded) {
                // The lid is skin painted over the finished eye: the white spans y 43 to 53 and
                // this hides it down to 46.5.
                rect(ex - 5.5f, eyeY - 7, ex + 5.5f, eyeY - 1.5f, f.skin);
                line(ex - 5, eyeY - 1.5f, ex + 5, eyeY - 1.5f, 1.4f, pal::Ink);
            }
            break;
        }
        case Eyes::Shut: line(ex - 4.5f, eyeY + 1, ex + 4.5f, eyeY + 1, 1.8f, pal::Ink); break;
        case Eyes::Arc:  // the happy curve of a laugh
            line(ex - 4, eyeY + 1, ex, eyeY - 2, 1.8f, pal::Ink), line(ex, eyeY - 2, ex + 4, eyeY + 1, 1.8f, pal::Ink);
            break;
        case Eyes::Squeeze:  // screwed shut, pointing in at the nose
            line(ex - side * 4, eyeY - 3, ex + side * 3, eyeY, 1.8f, pal::Ink);
            line(ex + side * 3, eyeY, ex - side * 4, eyeY + 3, 1.8f, pal::Ink);
            break;
        case Eyes::Lowered:  // shut and at rest, curving down
            line(ex - 4.5f, eyeY - 0.5f, ex, eyeY + 2, 1.8f, pal::Ink);
            line(ex, eyeY + 2, ex + 4.5f, eyeY - 0.5f, 1.8f, pal::Ink);
            break;
        }
        const float inner = 48 + side * 5, outer = 48 + side * 15;
        float lift = 0, tilt = 0;  // tilt > 0 lowers the inner end (a frown), < 0 raises it
        switch (m.brows) {
        case Brows::Level: break;
        case Brows::Down: tilt = 3.5f; break;
        case Brows::Up: tilt = -3.5f; break;
        case Brows::Raised: lift = 3, tilt = -1; break;
        case Brows::OneUp: lift = side < 0 ? 3.5f : 0, tilt = side < 0 ? -1.5f : 1; break;
        }
        // With no lift or tilt the brow is level at y 39; Brows::Down puts its inner end at 42.5
        // and its outer at 35.5. The colour comes from the hair, so even a bald look needs one
        // set.
        line(inner, eyeY - 9 - lift + tilt, outer, eyeY - 9 - lift - tilt, 2.2f, Shade(f.hair, 0.7f));
    }
    switch (m.mouth) {
    case Mouth::Flat: line(43, 63, 53, 63, 2, pal::Blood); break;
    case Mouth::Small: line(44.5f, 63, 51.5f, 63, 2, pal::Blood); break;
    case Mouth::SoftSmile: line(43, 63, 48, 65, 2, pal::Blood), line(48, 65, 53, 63, 2, pal::Blood); break;
    case Mouth::Smile: line(41, 62, 48, 66, 2, pal::Blood), line(48, 66, 55, 62, 2, pal::Blood); break;
    case Mouth::Frown: line(42, 65, 48, 62, 2, pal::Blood), line(48, 62, 54, 65, 2, pal::Blood); break;
    case Mouth::Slant: line(42, 64.5f, 54, 61.5f, 2, pal::Blood); break;
    case Mouth::Oval: ell(48, 64, 3.5f, 4.5f, pal::Blood); break;
    case Mouth::Laugh: ell(48, 63, 6.5f, 4.5f, pal::Blood), ell(48, 65.5f, 3, 1.4f, pal::Rose); break;
    case Mouth::Shout:
        // Painted from the back forward: the open mouth, the upper teeth, then the tongue.
        ell(48, 64, 5.5f, 6, pal::Blood), rect(44, 58.8f, 52, 60, pal::White), ell(48, 67.5f, 3, 1.4f, pal::Rose);
        break;
    case Mouth::Grit:  // clenched teeth
        rect(41, 61, 55, 67, pal::Blood), rect(42, 62, 54, 66, pal::White),
            line(42.5f, 64, 53.5f, 64, 0.8f, pal::Blood);
        break;
    }
    if (m.blush) {
        ell(35, 58, 4, 2, pal::Blush);
        ell(61, 58, 4, 2, pal::Blush);
    }
    if (m.tear) ell(36, 56, 1.3f, 2.4f, pal::Ice);
    if (m.sweat) c.Poly({P(70, 30), P(67.5f, 36), P(70, 38.5f), P(72.5f, 36)}, pal::Ice);
    // Extras go over the finished face. Number 3 covers both eyes, leaving the mood to the brows
    // and mouth; 6 has no case here because it only reddens the irises above, and so does not show
    // on shut eyes.
    switch (f.extra) {
    case 1: line(30, 40, 38, 58, 1.6f, pal::Blood); break;
    // The upper edge dips to y 76 in the middle, which keeps the mouth clear.
    case 2: c.Poly({P(30, 58), P(48, 76), P(66, 58), P(60, 70), P(48, 82), P(36, 70)}, f.hair); break;
    case 3:
        rect(26, 42, 70, 54, pal::Iron);
        ell(37.5f, 48, 3, 2, pal::Red);
        ell(58.5f, 48, 3, 2, pal::Red);
        break;
    case 4:
        c.Poly({P(28, 26), P(18, 4), P(36, 22)}, pal::Paper);
        c.Poly({P(68, 26), P(78, 4), P(60, 22)}, pal::Paper);
        break;
    case 5:
        ell(58.5f, 48, 6, 5.5f, pal::Ink);
        line(44, 36, 72, 44, 1.4f, pal::Ink);
        break;
    default: break;
    }
}

// Paints from the back forward on a separate canvas: backdrop, loose hair, shoulders, head, then
// the frame over the shoulders' cut edge. Clearing the margin there cannot touch neighbouring
// cells.
void DrawFace(Canvas& out, int x, int y, int size, const FaceLook& f, Mood mood) {
    Canvas c(size, size);
    float s = size / 96.0f;
    auto P = [&](float px, float py) { return Pt{px * s, py * s}; };

    c.VGradient(1, 1, size - 1.0f, size - 1.0f, Shade(f.backdrop, 1.25f), Shade(f.backdrop, 0.75f));
    Color cloth = f.cloth != kClear ? f.cloth : Shade(f.backdrop, 0.55f);
    // At 31 units to each side against the head's 22, this leaves hair showing beyond both cheeks.
    if (f.style == HairStyle::Long || f.style == HairStyle::Ponytail)
        c.Ellipse(48 * s, 56 * s, 31 * s, 36 * s, Shade(f.hair, 0.85f));
    c.Poly({P(18, 96), P(26, 78), P(70, 78), P(78, 96)}, cloth);
    DrawHead(c, 0, 0, s, f, mood);
    c.Frame(0, 0, static_cast<float>(size), static_cast<float>(size), 2 * s, pal::Ink);
    c.ClearMargin(0, 0, size, size);
    out.Blit(c, x, y);
}

}  // namespace datagen
