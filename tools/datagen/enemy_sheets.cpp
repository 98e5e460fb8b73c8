// The field enemies' two sheets and the roamers' sheet with the prologue's foes.
#include <cmath>

#include "cast.h"
#include "manifest.h"
#include "sheet_kit.h"

namespace datagen {

namespace {

using namespace pal;

constexpr float kNoBlade = 999;

// The army's foot soldiers share its pine green and earth; each kind shows by its gear and build.
const Look kSwordsman{Skin, Hair, Pine, Gold, Bark, Mist, HairStyle::Short};
const Look kPatroller{Skin, Earth, Moss, Shade(Moss, 0.6f), Earth, Ash, HairStyle::Hood};
const Look kGuard{Skin, Hair, Slate, Stone, Iron, Ice, HairStyle::Helmet, kClear, Gear::Greatsword, 1.35f, kClear, Ink};
const Look kGunner{Skin, Hair, Bark, Ochre, Earth, Iron, HairStyle::Helmet, kClear, Gear::Gun};
const Look kCharger{Skin, Hair, Blood, Iron, Slate, Ash, HairStyle::Helmet, kClear, Gear::Spear};
// The fortress's guards, let loose on the heroine in the first maps: the fortress's red coats under
// pale iron helmets, so they stand out against its dark walls and from her, and two of them side by
// side show two helmets.
const Look kRoamer{Skin,         Ink, Mix(Blood, Red, 0.35f), Ash, Iron, Mist, HairStyle::Helmet, kClear,
                   Gear::Dagger, 1,   Shade(Blood, 0.7f)};
// The two bosses of this sheet, as the cast has them everywhere.
const Look& kIntruder = LookOf(Who::Kageboushi);
const Look& kMasked = LookOf(Who::Hoozuki);

// Sword raised behind the head: the tell before a swing.
const Pose kRaise = With({}, -8, -130, 150, 22, -18, -150, 1.5f);
// Lunging forward, sword arm straight out.
const Pose kLunge = With({}, 22, 0, 165, 40, -36, 0, 3);

// ---- swordsman, patroller, slow guard -------------------------------------------------------

void Patrollers(CastSheet& s) {
    const Pose stance = With({}, 10, 140, 120, 30, -26, 195, 3);  // blade drawn back low, ready to cut
    const Pose cut = With({}, 20, 10, 170, 38, -34, 25, 2.5f);
    s.Figure(0, 0, Walk(0, 70), kPatroller);
    s.Figure(1, 0, Walk(2, 70), kPatroller);
    s.Figure(2, 0, stance, kPatroller);
    s.Figure(3, 0, cut, kPatroller);
    // Laid over the stance: the blade flashes as it is about to leave the sheath.
    Pt hand = FrontHand(stance), tip{hand.x - 9.5f * 0.966f, hand.y - 9.5f * 0.259f};
    s.Effect(
        4, 0, 4, 0,
        [&](Canvas& c, float, float) {
            Glint(c, tip, 7, Gold);
            Glint(c, hand, 4, White);
        },
        false, Ochre);
    // The cut leaves the body, flies out as a crescent and thins away.
    s.Effect(
        5, 0, 5, 0,
        [](Canvas& c, float, float) {
            Sweep(c, {-2, 18}, 18, -80, 30, 5, Ice);
        },
        false, Deep);
    s.Effect(
        6, 0, 6, 0,
        [](Canvas& c, float, float) {
            Sweep(c, {2, 16}, 22, -62, 62, 8, Ice);
        },
        false, Deep);
    s.Effect(
        7, 0, 7, 0,
        [](Canvas& c, float, float) {
            Sweep(c, {0, 17}, 24, -45, 45, 3, Mist);
        },
        false, Deep);
    s.Figure(0, 1, Hurt(-40), kPatroller);
    s.Figure(4, 1, Down(20), kPatroller);
}

void Swordsmen(CastSheet& s) {
    for (int k = 0; k < 3; ++k) {
        s.Figure(k, 2, Walk(k, 60), kSwordsman);
        s.Figure(3 + k, 2, Walk(k, 60), kSwordsman, true);
    }
    s.Figure(6, 2, kRaise, kSwordsman);
    s.Figure(7, 2, kRaise, kSwordsman, true);
    // The swing body holds the blade out; the cells beside it carry its point and its sweep.
    s.Figure(0, 3, kLunge, kSwordsman);
    s.Figure(1, 3, kLunge, kSwordsman, true);
    const Pt hand = FrontHand(kLunge);
    const Pt pivot{hand.x - kCell, hand.y};
    for (bool left : {false, true}) {
        s.Effect(
            left ? 3 : 2, 3, left ? 3 : 2, 3,
            [&](Canvas& c, float, float) {
                Sweep(c, pivot, 20, -80, -12, 6, Mist);
                c.Line({0, pivot.y}, {6, pivot.y}, 1.6f, kSwordsman.blade);
            },
            left, Deep);
        s.Effect(
            left ? 5 : 4, 3, left ? 5 : 4, 3,
            [&](Canvas& c, float, float) {
                Sweep(c, pivot, 24, -72, 62, 8, Mist);
                c.Line({0, pivot.y}, {6, pivot.y}, 1.6f, kSwordsman.blade);
            },
            left, Deep);
    }
    s.Figure(6, 3, Down(20), kSwordsman);
}

void SlowGuards(CastSheet& s) {
    Pose walkA = Walk(0, -165), walkB = Walk(2, -165);
    walkA.armFront = walkB.armFront = 45;  // the great blade rests on the shoulder
    s.Figure(0, 4, walkA, kGuard);
    s.Figure(1, 4, walkB, kGuard);
    s.Figure(2, 4, With({}, -10, -125, 140, 24, -18, -165, 2), kGuard);
    // Both strikes hold the hilt where the blade picture has it; the second picture is the first
    // turned upside down, so its hand sits as far below the middle as the first sits above it.
    const Pose first = With({}, 16, 12, 150, 36, -30, kNoBlade, 2);
    const Pt hilt = FrontHand(first);
    Pose second = With({}, 22, 12, 170, 40, -34, kNoBlade, 3);
    float best = 1e9f;
    for (float a = -20; a <= 60; a += 0.5f) {
        Pose trial = second;
        trial.armFront = a;
        float miss = std::fabs(FrontHand(trial).y - (kCell - 1 - hilt.y));
        if (miss < best) {
            best = miss;
            second.armFront = a;
        }
    }
    s.Figure(3, 4, first, kGuard);
    s.Figure(4, 4, second, kGuard);
    s.Effect(
        5, 4, 6, 4,
        [&](Canvas& c, float w, float) {
            SweptBlade(c, hilt, {w - 3, hilt.y - 1}, -32, 3.4f, kGuard.blade, kGuard.trim,
                       Ice);  // swung down onto its level
        },
        false, Deep);
    s.Figure(7, 4, Hurt(-60), kGuard);
    s.Figure(7, 3, Down(kNoBlade), kGuard);
}

void FootSoldiersSheet(CastSheet& s) {
    Patrollers(s);
    Swordsmen(s);
    SlowGuards(s);
}

// ---- gunner and charger ----------------------------------------------------------------

void GunnerAndChargerSheet(CastSheet& s) {
    s.Figure(0, 0, With({}, 4, 25, 35, 14, -12, -4, 0), kGunner);
    // The shot is drawn squeezed to 8 by 8: a ball that fills its cell stays one after squeezing.
    s.Effect(
        1, 0, 1, 0,
        [](Canvas& c, float, float) {
            Orb(c, {16, 16}, 14.5f, Ember);
        },
        false, Blood);
    s.Figure(6, 0, Down(20), kGunner);
    // The charger runs with its spear levelled; the point rides in the cell in front.
    Pose run = With({}, 25, 20, 45, 40, -40, 0, 1.5f);
    run.knee = 10;
    run.dash = 3;
    s.Figure(2, 0, run, kCharger);
    const float y = FrontHand(run).y;
    s.Effect(
        3, 0, 3, 0,
        [&](Canvas& c, float, float) {
            Streaks(c, 2, 12, y, 14, 3, Mist);
            c.Line({0, y}, {13, y}, 1.4f, Wood);
            c.Poly({{11, y - 4}, {29, y}, {11, y + 4}, {14, y}}, kCharger.blade);
            c.Line({13, y - 0.6f}, {26, y - 0.3f}, 0.9f, White);
        },
        false);
    s.Figure(5, 0, Down(20), kCharger);
}

// ---- roamers, bosses 0 and 1, the prologue's and map 18's figures ------------------------

void Roamers(CastSheet& s) {
    // Cell (7, 0) stays empty: boss 1's strike rests there out of sight.
    s.Figure(0, 0, Walk(0, 70), kRoamer);
    s.Figure(1, 0, Walk(2, 70), kRoamer, true);
    Pose lunge = kLunge;
    lunge.lean = 28;
    lunge.dash = 3;
    s.Figure(2, 0, lunge, kRoamer);
    s.Figure(3, 0, lunge, kRoamer, true);
    const float y = FrontHand(lunge).y;
    for (bool left : {false, true})
        s.Effect(
            left ? 3 : 2, 1, left ? 3 : 2, 1,
            [&](Canvas& c, float, float) {
                Streaks(c, 1, 20, y, 9, 3, Stone);
                Lance(c, {1, y}, {24, y}, 5, Ash);
                Glint(c, {24, y}, 7, White);
            },
            left, Blood);
}

void Boss00(CastSheet& s) {
    s.Figure(0, 2, Walk(0, 60), kIntruder);
    s.Figure(1, 2, Walk(2, 60), kIntruder, true);
    s.Figure(2, 2, Stand(35), kIntruder);
    s.Figure(3, 2, Stand(35), kIntruder, true);
    const Pose slash = With({}, 20, -10, 160, 36, -32, -5, 2);
    s.Figure(4, 2, slash, kIntruder);
    s.Figure(5, 2, slash, kIntruder, true);
    // Spent after the fight, down on one knee and leaning on the blade.
    Pose knee = With({}, 22, 95, 120, 50, -10, 85, 5);
    knee.knee = 40;
    knee.closedEyes = true;
    s.Figure(6, 2, knee, kIntruder, true);
    // The slash: drawn from the scabbard over the body, flung ahead as a red crescent, spent over the body.
    for (bool left : {false, true}) {
        s.Effect(
            left ? 5 : 0, 3, left ? 5 : 0, 3,
            [](Canvas& c, float, float) {
                Sweep(c, {8, 17}, 15, -100, -20, 5, Red);
            },
            left);
        s.Effect(
            left ? 4 : 1, 3, left ? 4 : 1, 3,
            [](Canvas& c, float, float) {
                Sweep(c, {2, 16}, 22, -60, 60, 8, Red);
            },
            left);
        s.Effect(
            left ? 3 : 2, 3, left ? 3 : 2, 3,
            [](Canvas& c, float, float) {
                Sweep(c, {10, 14}, 15, 10, 90, 4, Ember);
            },
            left);
    }
    // The prologue's scripted blow: the intruder cuts leftward across itself and 64 pixels beyond.
    const Pose blow = With({}, 26, 0, 170, 44, -40, 0, 3);
    s.Figure(1, 4, blow, kIntruder, true);
    s.Figure(2, 4, Stand(80), kIntruder, true);
    s.Effect(
        4, 1, 6, 1,
        [](Canvas& c, float w, float h) {
            // A long thin crescent, thickest where the blade moved fastest.
            Band(c, 1, w - 1, {h * 0.66f, 12, 2, 5, true}, Red, Mix(Red, White, 0.5f));
        },
        true);
}

void Boss01(CastSheet& s) {
    for (int k = 0; k < 2; ++k) {
        s.Figure(k, 5, Walk(k * 2, 60), kMasked);
        s.Figure(2 + k, 5, Walk(k * 2, 60), kMasked, true);
    }
    Pose windUp = With({}, 6, 165, 120, 30, -26, 185, 2.5f);
    windUp.knee = 10;
    s.Figure(4, 5, windUp, kMasked);
    s.Figure(5, 5, windUp, kMasked, true);
    s.Figure(6, 5, kLunge, kMasked);
    s.Figure(7, 5, kLunge, kMasked, true);
    // The thrust runs on from the point of the blade, 64 pixels in front of the body.
    const float y = FrontHand(kLunge).y;
    s.Effect(
        0, 6, 1, 6,
        [&](Canvas& c, float w, float) {
            Streaks(c, 2, 40, y, 16, 4, Mist);
            Lance(c, {0, y}, {w - 2, y}, 8, Ice);
            c.Line({0, y}, {10, y}, 1.6f, kMasked.blade);
        },
        false, Deep);
    s.Figure(1, 7, Down(20), kMasked);
}

void RoamersBosses00_01Sheet(CastSheet& s) {
    Roamers(s);
    Boss00(s);
    Boss01(s);
    // お糸 walking right and left, in the pink she wears in her portrait: the figure map 16's story
    // turns on, so it must read against the green street; map 18 shows her running to her farmhouse.
    for (int k = 0; k < 2; ++k) {
        s.Figure(3 + k, 4, Walk(k * 2, kNoBlade), LookOf(Who::Oito));
        s.Figure(5 + k, 4, Walk(k * 2, kNoBlade), LookOf(Who::Oito), true);
    }
}

const SheetPainter kEnemySheets[] = {
    {kPictureFootSoldiers, FootSoldiersSheet},
    {kPictureGunnerAndCharger, GunnerAndChargerSheet},
    {kPictureRoamersBosses00_01, RoamersBosses00_01Sheet},
};

}  // namespace

bool PaintEnemySheet(Canvas& c, std::string_view name) { return PaintSheetFrom(kEnemySheets, c, name); }

}  // namespace datagen
