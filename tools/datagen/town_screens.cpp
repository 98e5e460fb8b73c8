// The villages' pictures: the shop's window with its ten rows, the innkeeper behind his counter,
// the villagers, companions and statues of the prop sheet, the cave doors and the gate switch, and
// the farmhouse on fire where the orb-hunter strikes.
#include "town_screens.h"

#include <iterator>
#include <string>
#include <string_view>

#include "cast.h"
#include "figures.h"
#include "manifest.h"
#include "sheet_kit.h"

namespace datagen {

namespace {

using namespace pal;

// Where the shop writes (its rows are 32 pixels, below the name band): the name at (96, 0) in
// green, row r's line at (64, 32 r + 32) and an empty row's stars at (192, 32 r + 42), the
// shopkeeper's word at (64, 352) in red. The inn shows the same window shrunk into its small
// choice box, the yes and no written over the window's upper left. All of that stays one light,
// even paper; the ruling, the lanterns and the abacus keep to the margins.
constexpr float kRow = 32;
constexpr float kNameBandBottom = 28, kWordsTop = 351, kLeftMargin = 24, kRightMargin = 576;
const Color kLedger = Mix(White, Paper, 0.3f);

// A red paper lantern hanging from its top at (x, y - 9 k), k times the shop's size.
void Lantern(Canvas& c, float x, float y, float k = 1) {
    c.Line({x, y - 9 * k}, {x, y - 6 * k}, k, Iron);
    c.Rect(x - 4 * k, y - 7 * k, x + 4 * k, y - 5 * k, Ink);
    c.Ellipse(x, y + 3 * k, 7 * k, 9 * k, Red);
    for (float dy : {-2.f, 3.f, 8.f}) c.Rect(x - 6 * k, y + dy * k, x + 6 * k, y + (dy + 1) * k, Shade(Red, 0.75f));
    c.Rect(x - 4 * k, y + 11 * k, x + 4 * k, y + 13 * k, Ink);
}

// The shopkeeper's abacus on the counter, right of his word: one bead over the bar, two under.
void Abacus(Canvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0, y0, x1, y1, Bark);
    c.Rect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, Shade(Wood, 1.2f));
    const float bar = y0 + 6;
    c.Rect(x0 + 2, bar, x1 - 2, bar + 2, Bark);
    for (float x = x0 + 8; x < x1 - 5; x += 10) {
        c.Rect(x - 0.5f, y0 + 2, x + 0.5f, y1 - 2, Iron);
        c.Ellipse(x, bar - 2, 3.5f, 2, Earth);
        for (int k = 0; k < 2; ++k) c.Ellipse(x, bar + 6 + k * 5.0f, 3.5f, 2, Earth);
    }
}

void ShopWindow(Canvas& c) {
    // The wooden frame; its top is a single line, as the goods' name is written from the very top.
    c.Rect(0, 0, 640, 384, Bark);
    c.Frame(0, 0, 640, 384, 2, Ink);
    c.Rect(6, 1, 634, kNameBandBottom, White);
    c.Rect(6, kNameBandBottom - 3, 634, kNameBandBottom, Leaf);
    c.Rect(6, kNameBandBottom, 634, kNameBandBottom + 3, Wood);
    c.Rect(6, kNameBandBottom + 3, 634, kWordsTop - 3, kLedger);
    // The ledger's ruling: a margin line on the right with a tick at every row's foot.
    const Color rule = Mix(Sand, Wood, 0.3f);
    c.Rect(kLeftMargin - 2, kNameBandBottom + 3, kLeftMargin, kWordsTop - 3, rule);
    c.Rect(kRightMargin, kNameBandBottom + 3, kRightMargin + 2, kWordsTop - 3, rule);
    for (int r = 1; r <= 10; ++r) {
        const float y = kRow * (r + 1) - 1;
        c.Rect(kRightMargin + 2, y, 630, y + 1, Mix(kLedger, Sand, 0.7f));
        c.Circle(605, y - kRow / 2, 2.5f, Mix(kLedger, Ochre, 0.5f));
    }
    // The counter under the shopkeeper's word.
    c.Rect(6, kWordsTop - 3, 634, kWordsTop, Wood);
    c.Rect(6, kWordsTop, 634, 380, Mix(White, Paper, 0.15f));
    Abacus(c, 470, kWordsTop + 4, 624, 377);
    for (float x : {20.f, 620.f}) Lantern(c, x, 12);
}

// The innkeeper: a round-faced man in a headband and a striped coat, leaning on his counter
// under the inn's curtain and lantern.
void Innkeeper(Canvas& c) {
    c.Rect(0, 0, 256, 256, Shade(Wood, 0.8f));
    for (int k = 0; k < 6; ++k) c.Rect(k * 44.0f + 20, 0, k * 44.0f + 22, 190, Shade(Wood, 0.65f));  // the boards
    // The curtain over the back door, three panels, the inn's mark on the middle one.
    c.Rect(30, 6, 226, 10, Bark);
    for (int k = 0; k < 3; ++k) {
        const float x0 = 34 + k * 64;
        c.Rect(x0, 10, x0 + 60, 84, Deep);
        c.Rect(x0, 78, x0 + 60, 84, Shade(Deep, 0.75f));
    }
    c.Circle(128, 40, 19, White);
    c.Circle(128, 40, 16, Deep);
    c.Text(128 - Canvas::TextWidth("宿", 24) / 2.0f, 27, "宿", 24, White);
    // The lantern hanging on the right.
    c.Circle(230, 52, 24, Mix(Shade(Wood, 0.8f), Gold, 0.25f));
    c.Line({230, 0}, {230, 30}, 2, Iron);
    Lantern(c, 230, 48, 1.8f);

    // His coat: shoulders, crossed collar, stripes.
    const float s = 1.15f, hx = 128 - 48 * s, hy = 40;
    const Color coat = Ochre, stripe = Shade(Ochre, 0.75f);
    c.Poly({{58, 256}, {66, 150}, {92, 128}, {164, 128}, {190, 150}, {198, 256}}, coat);
    for (float x = 74; x < 190; x += 14) c.Rect(x, 138, x + 3, 256, stripe);
    c.Poly({{110, 128}, {146, 128}, {128, 168}}, Skin);
    c.Line({108, 128}, {134, 178}, 9, Bark);
    c.Line({148, 128}, {124, 170}, 9, Bark);
    DrawHead(c, hx, hy, s, {Skin, Hair, Earth, Ochre, HairStyle::Short, 0}, Mood::Smile);
    // The headband, knotted over his right ear.
    c.Rect(hx + 26 * s, hy + 28 * s, hx + 70 * s, hy + 34 * s, White);
    c.Rect(hx + 26 * s, hy + 33 * s, hx + 70 * s, hy + 34 * s, Mist);
    c.Poly({{hx + 70 * s, hy + 29 * s}, {hx + 80 * s, hy + 22 * s}, {hx + 78 * s, hy + 32 * s}}, White);
    c.Poly({{hx + 70 * s, hy + 32 * s}, {hx + 80 * s, hy + 40 * s}, {hx + 75 * s, hy + 31 * s}}, White);

    // The counter, his hands folded on it, the inn's book open beside them.
    c.Rect(0, 196, 256, 256, Earth);
    c.Rect(0, 190, 256, 198, Shade(Wood, 1.2f));
    c.Rect(0, 198, 256, 200, Bark);
    for (int k = 1; k < 4; ++k) c.Rect(k * 64.0f, 200, k * 64.0f + 2, 256, Shade(Earth, 0.7f));
    c.Line({72, 176}, {100, 192}, 16, coat);
    c.Line({184, 176}, {156, 192}, 16, coat);
    c.Ellipse(108, 191, 11, 7, Skin);
    c.Ellipse(148, 191, 11, 7, Skin);
    c.Poly({{178, 194}, {200, 184}, {246, 186}, {242, 196}}, White);
    c.Line({200, 184}, {202, 195}, 1, Sand);
    for (int k = 0; k < 3; ++k) c.Rect(208, 188.0f + k * 2.5f, 236, 189.0f + k * 2.5f, Slate);
    c.Frame(0, 0, 256, 256, 3, Ink);
}

// ---- the people of the villages and the story's companions ----------------------------------

constexpr float kEmptyHands = 999;

const Look kFarmer{Skin, Hair, Moss, Sand, Earth, kClear, HairStyle::Short};
// The village watch, who also keeps the gate of the sandbar village.
const Look kWatchman{Skin, Hair, Slate, Paper, Iron, kClear, HairStyle::Short};
const Look kVillageWoman{Skin, Hair, Rose, White, Bark, kClear, HairStyle::Long};
// The story's people, as the cast has them everywhere.
const Look& kLord = LookOf(Who::Yoritsuna);
const Look& kRetainer = LookOf(Who::Gonroku);
const Look& kDaughter = LookOf(Who::Sayo);
const Look& kElder = LookOf(Who::Chizuru);
const Look kCaptive{Skin, Hair, Stone, Ash, Slate, kClear, HairStyle::Short};

Pose Stooped(float armFront) {
    Pose p = Stand(kEmptyHands);
    p.lean = 16;
    p.crouch = 1.5f;
    p.knee = 10;
    p.armFront = armFront;
    return p;
}

// The elder leans on her cane, then lifts it to make her point.
void Elder(CastSheet& s, int col, bool raised) {
    const Pose p = Stooped(raised ? -20 : 70);
    s.Effect(
        col, 1, col, 1,
        [&](Canvas& c, float, float) {
            DrawFigure(c, 0, 0, kCell, p, kElder, false);
            const Pt hand = FrontHand(p);
            const Pt tip = raised ? Pt{hand.x + 5, hand.y - 10} : Pt{hand.x + 2.5f, 30};
            c.Line({hand.x - (tip.x - hand.x) * 0.25f, hand.y - (tip.y - hand.y) * 0.25f}, tip, 1.6f, Bark);
            c.Circle(hand.x, hand.y, 1.3f, kElder.skin);
        },
        true);
}

// The watchman stands his staff on the ground beside him.
void Watchman(CastSheet& s) {
    const Pose p = Stand(kEmptyHands);
    s.Effect(2, 0, 2, 0, [&](Canvas& c, float, float) {
        DrawFigure(c, 0, 0, kCell, p, kWatchman, false);
        const Pt hand = FrontHand(p);
        c.Line({hand.x + 1, 2}, {hand.x + 1, 30}, 1.8f, Wood);
        c.Circle(hand.x, hand.y, 1.3f, kWatchman.skin);
    });
}

// Kneeling, arms tied behind, a rope round the chest.
void Captive(CastSheet& s) {
    Pose p = Stand(kEmptyHands);
    p.crouch = 5;
    p.knee = 70;
    p.legFront = 40;
    p.legBack = -30;
    p.armFront = 130;
    p.armBack = 140;
    p.lean = 8;
    s.Effect(
        4, 1, 4, 1,
        [&](Canvas& c, float, float) {
            DrawFigure(c, 0, 0, kCell, p, kCaptive, false);
            for (float y : {15.5f, 18.5f}) c.Line({11, y}, {20, y + 0.5f}, 1, Sand);
            c.Line({10, 17}, {7, 21}, 1, Sand);
        },
        true);
}

// The plain of the last fight: a great tree burnt dead, its bare limbs grey against the dark.
void DeadTree(Canvas& c, float w, float h) {
    const Color wood = Slate, light = Stone, dark = Iron;
    const float cx = w / 2;
    c.Poly({{cx - 22, h - 2}, {cx - 9, h - 14}, {cx - 7, 46}, {cx + 5, 40}, {cx + 9, h - 16}, {cx + 24, h - 2}}, wood);
    c.Poly({{cx - 2, h - 16}, {cx + 1, 50}, {cx + 5, 46}, {cx + 7, h - 18}}, light);
    struct Limb {
        Pt from, to;
        float width;
    };
    const Limb limbs[] = {
        {{cx - 3, 60}, {cx - 30, 30}, 6},    {{cx - 30, 30}, {cx - 42, 26}, 3},  {{cx - 30, 30}, {cx - 34, 12}, 3},
        {{cx + 3, 52}, {cx + 28, 22}, 6},    {{cx + 28, 22}, {cx + 42, 18}, 3},  {{cx + 28, 22}, {cx + 24, 6}, 2.5f},
        {{cx - 1, 44}, {cx - 6, 10}, 5},     {{cx - 6, 10}, {cx - 14, 3}, 2.5f}, {{cx - 6, 10}, {cx + 4, 3}, 2},
        {{cx + 6, 74}, {cx + 34, 64}, 3.5f}, {{cx - 6, 82}, {cx - 26, 76}, 3},
    };
    for (const Limb& l : limbs) c.Line(l.from, l.to, l.width, wood);
    for (const Limb& l : limbs)
        c.Line(l.from, {l.to.x + (l.from.x - l.to.x) * 0.3f, l.to.y + (l.from.y - l.to.y) * 0.3f}, 1, light);
    // Charred cracks still glowing, a hollow at the foot, roots across the scorched ground.
    c.Line({cx - 4, 70}, {cx - 1, 84}, 1.5f, Ember);
    c.Line({cx + 3, 92}, {cx + 1, 100}, 1.5f, Ember);
    c.Ellipse(cx, h - 22, 5, 8, dark);
    for (float side : {-1.f, 1.f}) c.Line({cx + side * 10, h - 8}, {cx + side * 36, h - 3}, 3, wood);
    c.Rect(cx - 44, h - 3, cx + 44, h - 1, dark);
}

void PropSheet(CastSheet& s) {
    // Row 0: villagers (the first with his walking step), the watchman, a woman, the retainer each way.
    s.Figure(0, 0, Stand(kEmptyHands), kFarmer);
    s.Figure(1, 0, Walk(0, kEmptyHands), kFarmer);
    Watchman(s);
    s.Figure(4, 0, Stand(kEmptyHands), kVillageWoman);
    s.Figure(6, 0, Stand(kEmptyHands), kRetainer);
    s.Figure(7, 0, Stand(kEmptyHands), kRetainer, true);
    // Row 1: the lord standing and walking, right then left; the captive; the elder; the retainer struck.
    for (bool left : {false, true}) {
        s.Figure(left ? 2 : 0, 1, Stand(kEmptyHands), kLord, left);
        s.Figure(left ? 3 : 1, 1, Walk(0, kEmptyHands), kLord, left);
    }
    Captive(s);
    Elder(s, 5, false);
    Elder(s, 6, true);
    s.Figure(7, 1, Hurt(kEmptyHands), kRetainer, true);
    // Row 2: the daughter standing and her two strides; the orb statue at (7, 2).
    s.Figure(0, 2, Stand(kEmptyHands), kDaughter);
    s.Figure(1, 2, Walk(0, kEmptyHands), kDaughter);
    s.Figure(2, 2, Walk(2, kEmptyHands), kDaughter);
    const Look statue{Stone, Slate, Stone, Ash, Slate, kClear, HairStyle::Hood, kClear, Gear::Blade, 1.2f};
    s.Effect(7, 2, 7, 2, [&](Canvas& c, float w, float h) {
        c.Rect(4, h - 7, w - 4, h - 1, Slate);  // the pedestal
        DrawFigure(c, 3, -1, 26, Stand(kEmptyHands), statue, false);
        Orb(c, {w / 2, h - 15}, 4, Violet);  // the orb it holds
    });
    // Row 3: the lord struck down.
    s.Figure(0, 3, Down(kEmptyHands), kLord);
    s.Effect(0, 4, 2, 7, DeadTree);
}

// ---- the cave doors and the tower's gate switch -----------------------------------------------

// A door of dark planks set in a rough stone arch, iron bands and a ring to pull it by.
void CaveDoor(Canvas& c, float, float h) {
    c.Poly({{2, h - 1}, {3, 22}, {10, 8}, {22, 2}, {42, 2}, {54, 8}, {61, 22}, {62, h - 1}}, Slate);
    for (Pt p : {Pt{8, 30}, Pt{56, 18}, Pt{6, 50}, Pt{58, 44}, Pt{16, 10}, Pt{46, 6}}) c.Ellipse(p.x, p.y, 4, 3, Stone);
    c.Poly({{9, h - 1}, {10, 24}, {16, 14}, {26, 10}, {38, 10}, {48, 14}, {54, 24}, {55, h - 1}}, Bark);
    for (float x = 18; x < 54; x += 9) c.Rect(x, 12, x + 1, h - 1, Shade(Bark, 0.7f));
    for (float y : {22.f, 46.f}) c.Rect(10, y, 55, y + 3, Iron);
    for (float x : {14.f, 50.f})
        for (float y : {23.5f, 47.5f}) c.Circle(x, y, 1.2f, Ash);
    c.Ring(40, 36, 4, 1.5f, Iron);
    c.Rect(4, h - 3, 60, h - 1, Shade(Slate, 0.7f));
}

// The gate switch: a lever on a stone post, leaning left while the gate is shut, right once open.
void GateSwitch(Canvas& c, float w, float h, bool open) {
    c.Rect(9, h - 12, w - 9, h - 1, Stone);
    c.Rect(9, h - 12, w - 9, h - 10, Ash);
    c.Rect(12, h - 16, w - 12, h - 12, Slate);
    const Pt pivot{w / 2, h - 14}, grip{w / 2 + (open ? 9.f : -9.f), 6};
    c.Line(pivot, grip, 2.2f, Iron);
    c.Circle(grip.x, grip.y, 3, open ? Leaf : Red);
    c.Circle(pivot.x, pivot.y, 2, Iron);
}

void DoorSheet(CastSheet& s) {
    s.Effect(0, 0, 1, 1, CaveDoor);
    for (bool open : {false, true})
        s.Effect(open ? 3 : 2, 0, open ? 3 : 2, 0, [open](Canvas& c, float w, float h) { GateSwitch(c, w, h, open); });
    // Before the switch can be used it shows the gate shut.
    s.Effect(7, 2, 7, 2, [](Canvas& c, float w, float h) { GateSwitch(c, w, h, false); });
}

// ---- the farmhouse on fire, two frames of its flames ----------------------------------------

constexpr int kFireFrames = 2;
constexpr int kFireW = 128, kFireH = 96;  // one frame, drawn at this size over the field

// A tongue of fire standing on base: red outside, then orange, then a yellow heart; lean bends its tip.
void Flame(Canvas& c, Pt base, float width, float height, float lean) {
    const Color layers[] = {Red, Ember, Gold, Mix(Gold, White, 0.6f)};
    float k = 1;
    for (Color col : layers) {
        const float hw = width * k / 2, ht = height * k, x = base.x, y = base.y;
        // clang-format off
        c.Poly({{x - hw, y}, {x - hw * 0.95f, y - ht * 0.35f}, {x - hw * 0.5f + lean * 0.5f, y - ht * 0.72f},
                {x + lean, y - ht}, {x + hw * 0.5f + lean * 0.5f, y - ht * 0.72f}, {x + hw * 0.95f, y - ht * 0.35f},
                {x + hw, y}, {x, y + hw * 0.3f}},
               col);
        // clang-format on
        k *= 0.68f;
    }
}

// The thatched house itself, soot creeping up its plaster, fire behind its windows and door.
void Farmhouse(Canvas& c, float w, float h) {
    const float wallTop = 54, ground = h - 2;
    const Color plaster = Mix(Paper, Ash, 0.35f), timber = Shade(Bark, 0.8f);
    c.Rect(20, wallTop, w - 20, ground, plaster);
    c.VGradient(20, wallTop, w - 20, wallTop + 14, Shade(Slate, 0.8f), plaster);  // soot under the eaves
    for (float x : {20.f, w / 2 - 2, w - 24}) c.Rect(x, wallTop, x + 4, ground, timber);
    c.Rect(20, ground - 3, w - 20, ground, timber);
    for (float x : {30.f, w - 46}) {
        c.Rect(x, 64, x + 16, 78, timber);
        c.Rect(x + 2, 66, x + 14, 76, Ember);
        c.Rect(x + 4, 69, x + 12, 76, Gold);
        c.Rect(x + 7, 66, x + 9, 76, timber);
    }
    // The door stands open on the fire inside.
    c.Rect(w / 2 + 4, 68, w / 2 + 20, ground - 3, timber);
    c.Rect(w / 2 + 6, 70, w / 2 + 18, ground - 3, Blood);
    c.Rect(w / 2 + 8, 78, w / 2 + 16, ground - 3, Ember);
    // The thatch, dark with smoke, with a hole burnt through where the fire breaks out.
    const Color thatch = Shade(Ochre, 0.7f);
    c.Poly({{6, wallTop + 4}, {38, 24}, {w - 38, 24}, {w - 6, wallTop + 4}}, thatch);
    for (int k = 0; k < 4; ++k) {
        const float y = 30 + k * 7.0f, inset = 32 - k * 7.5f;
        c.Line({6 + inset, y}, {w - 6 - inset, y}, 1, Shade(thatch, 0.7f));
    }
    c.Rect(6, wallTop + 2, w - 6, wallTop + 4, Shade(thatch, 0.6f));
    c.Ellipse(w / 2 - 10, 34, 16, 6, Ink);
    c.Ellipse(w / 2 - 10, 34, 11, 3, Blood);
}

// Smoke rolling up from the roof, drifting further each frame.
void Smoke(Canvas& c, int frame) {
    struct Puff {
        float x, y, r;
    };
    const Puff puffs[] = {{34, 22, 10}, {52, 15, 11}, {74, 17, 11}, {94, 23, 9}, {64, 28, 9}, {42, 31, 8}, {86, 31, 8}};
    const float dx = frame * 3.0f, dy = frame * 2.0f;
    for (const Puff& p : puffs) c.Circle(p.x - dx, p.y - dy, p.r + frame, Mix(Slate, Ash, 0.3f));
    for (const Puff& p : puffs)
        c.Circle(p.x - dx - p.r * 0.3f, p.y - dy - p.r * 0.3f, p.r * 0.5f, Mix(Stone, Ash, 0.5f));
}

// The fire through the roof and out of the windows; each tongue stands tall in one frame and low in
// the other, and leans the other way, so the two frames flicker.
void Flames(Canvas& c, int frame) {
    struct Tongue {
        float x, y, width, height;
    };
    const Tongue tongues[] = {
        {26, 50, 16, 30},  {44, 40, 20, 38}, {60, 38, 22, 44}, {78, 40, 20, 36}, {98, 48, 16, 28},
        {114, 58, 10, 16}, {14, 58, 10, 18}, {38, 66, 10, 16}, {90, 66, 10, 14}, {kFireW / 2 + 12.0f, 72, 10, 14}};
    for (int k = 0; k < static_cast<int>(std::size(tongues)); ++k) {
        const Tongue& t = tongues[k];
        const bool tall = (k + frame) % 2 == 0;
        Flame(c, {t.x, t.y}, t.width, t.height * (tall ? 1.0f : 0.78f), tall ? 3.0f : -3.0f);
    }
    Rng rng(18 + frame);
    for (int k = 0; k < 10; ++k) {
        const float x = 16 + rng.Below(96), y = 4 + rng.Below(34);
        c.Rect(x, y, x + 2, y + 2, k % 3 ? Gold : Ember);
    }
}

void FarmhouseOnFire(Canvas& c) {
    for (int frame = 0; frame < kFireFrames; ++frame) {
        Canvas smoke(kFireW, kFireH), house(kFireW, kFireH), fire(kFireW, kFireH);
        Smoke(smoke, frame);
        smoke.Outline(0, 0, kFireW, kFireH, Iron);
        Farmhouse(house, float(kFireW), float(kFireH));
        house.Outline(0, 0, kFireW, kFireH, Ink);
        Flames(fire, frame);
        fire.Outline(0, 0, kFireW, kFireH, Blood);
        const int x0 = frame * kFireW;
        for (const Canvas* layer : {&smoke, &house, &fire}) c.Blit(*layer, x0, 0);
        c.ClearMargin(x0, 0, x0 + kFireW, kFireH);
    }
}

const PicturePainter kTownPictures[] = {
    {kPictureShopWindow, ShopWindow},
    {kPictureInnkeeper, Innkeeper},
    {kPictureFarmhouseFire, FarmhouseOnFire},
};
const SheetPainter kTownSheets[] = {
    {kPictureVillagers, PropSheet},
    {kPictureDoors, DoorSheet},
};

}  // namespace

bool PaintTownPicture(Canvas& c, std::string_view name) {
    return PaintPictureFrom(kTownPictures, c, name) || PaintSheetFrom(kTownSheets, c, name);
}

}  // namespace datagen
