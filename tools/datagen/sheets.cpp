// The game's pictures, sheet by sheet, painted from tables of poses, tiles, scenes and faces.
#include "sheets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>

#include "cast.h"
#include "ending_pictures.h"
#include "extras_screens.h"
#include "figures.h"
#include "menu_screens.h"
#include "sheet_kit.h"
#include "state/map_layers.h"
#include "state/weapons.h"
#include "town_screens.h"

namespace datagen {

using namespace pal;

void RimText(Canvas& c, float x, float y, const std::string& s, int px, Color fill, Color rim) {
    for (int k = 0; k < 8; ++k) c.Text(x + (k % 3) - 1, y + (k / 3) - 1, s, px, rim);
    c.Text(x, y, s, px, fill);
}

void CentreText(Canvas& c, float cx, float y, const std::string& s, int px, Color fill, Color rim) {
    RimText(c, cx - Canvas::TextWidth(s, px) / 2.0f, y, s, px, fill, rim);
}

namespace {

// ---- The heroine ------------------------------------------------------------------------------

// Her three times, and 小夜 as the second form she plays (with the glow of a full gauge).
const Look& kEarly = LookOf(Who::Heroine);
const Look& kPrologue = LookOf(Who::HeroinePrologue);
const Look& kLater = LookOf(Who::HeroineLater);
const Look& kSecond = LookOf(Who::Sayo);
const Look kSecondFull = [] {
    Look l = LookOf(Who::Sayo);
    l.aura = Violet;
    return l;
}();

enum PoseId {
    Idle,
    WalkA,
    WalkB,
    WalkC,
    WindUp,
    Strike,
    Burst,
    Hurt,
    Dead,
    Fallen,
    HighGuard,
    LowStance,
    Spin,
    Blink,
    Thrust,
    Chop,
    TwinA,
    TwinB,
    TwinStart,
    SpecialRise,
    SpecialLow,
    Calm,
    PoseCount
};

// Two blades: the second in the back hand.
Pose TwoBladed(Pose p) {
    p.twoBlades = true;
    return p;
}
// The strike and the spin, each also drawn with a second blade.
constexpr Pose kStrike = {
    .lean = 18, .armFront = 2, .armBack = 165, .legFront = 38, .legBack = -34, .sword = -2, .crouch = 2.5f};
constexpr Pose kSpin = {
    .lean = 24, .armFront = -18, .armBack = 200, .legFront = 40, .legBack = -40, .sword = -8, .crouch = 2, .dash = 2};
// Each pose of the figure sheets, in PoseId's order.
// clang-format off
const Pose kPoses[] = {
    /* Idle */ {},
    /* WalkA */ Walk(0, Pose{}.sword),
    /* WalkB */ Walk(1, Pose{}.sword),
    /* WalkC */ Walk(2, Pose{}.sword),
    /* WindUp */ {.lean = -8, .armFront = -130, .armBack = 150, .legFront = 22, .legBack = -18, .sword = -150, .crouch = 1.5f},
    /* Strike */ kStrike,
    /* Burst */ {.armFront = -55, .armBack = -125, .legFront = 16, .legBack = -16, .sword = -80, .aura = Gold},
    /* Hurt */ {.armFront = -35, .armBack = -150, .legFront = 20, .legBack = 8, .knee = 20, .sword = -40, .hurt = true},
    /* Dead */ {.armFront = 100, .armBack = 80, .sword = 999, .lying = true, .closedEyes = true},
    /* Fallen */ {.armFront = 60, .armBack = 120, .sword = 20, .lying = true, .closedEyes = true},
    /* HighGuard */ {.armFront = -80, .armBack = 120, .legFront = 12, .legBack = -12, .sword = -90},
    /* LowStance */ {.lean = 12, .armFront = 150, .legFront = 32, .legBack = -30, .sword = 165, .crouch = 3},
    /* Spin */ kSpin,
    /* Blink */ {.lean = 28, .armFront = 150, .legFront = 30, .legBack = -42, .sword = 172, .dash = 5},
    /* Thrust */ {.lean = 22, .armFront = -4, .armBack = 150, .legFront = 42, .legBack = -40, .sword = -4, .crouch = 3.5f},
    /* Chop */ {.lean = 26, .armFront = 40, .legFront = 34, .legBack = -30, .sword = 62, .crouch = 4},
    /* TwinA */ TwoBladed(kStrike),
    /* TwinB */ TwoBladed(kSpin),
    /* TwinStart */ {.armFront = -60, .armBack = -115, .legFront = 14, .legBack = -14, .sword = -80, .twoBlades = true},
    /* SpecialRise */ {.armFront = -90, .armBack = -110, .legFront = 10, .legBack = -10, .sword = -90, .crouch = -1},
    /* SpecialLow */ {.lean = 20, .armFront = 170, .legFront = 36, .legBack = -36, .sword = 182, .crouch = 4},
    /* Calm */ {.armFront = 95, .armBack = 85, .sword = 999, .closedEyes = true},
};
// clang-format on
static_assert(std::size(kPoses) == PoseCount);

Pose MakePose(PoseId id) { return kPoses[id]; }

struct CellPose {
    PoseId pose;
    const Look* look;  // null leaves the cell empty
    bool left;
};

void HeroineSheet(Canvas& c) {
    auto row = [](const Look* l, PoseId a, PoseId b, PoseId cc, PoseId d) {
        // clang-format off
        return std::array<CellPose, 8>{{{Idle, l, false}, {a, l, false}, {b, l, false}, {cc, l, false}, {a, l, true},
                                        {b, l, true}, {cc, l, true}, {d, l, true}}};
        // clang-format on
    };
    const CellPose none{Idle, nullptr, false};
    // clang-format off
    std::array<std::array<CellPose, 8>, 10> rows = {{
        row(&kEarly, WalkA, WalkB, WalkC, Idle),
        {{{WindUp, &kEarly, false}, {Strike, &kEarly, false}, {WindUp, &kEarly, true}, {Strike, &kEarly, true},
          {WindUp, &kPrologue, false}, {Strike, &kPrologue, false}, {WindUp, &kPrologue, true},
          {Strike, &kPrologue, true}}},
        row(&kPrologue, WalkA, WalkB, WalkC, Idle),
        {{{Dead, &kPrologue, false}, {Fallen, &kEarly, false}, none, {Hurt, &kEarly, false}, {Hurt, &kEarly, true},
          {Hurt, &kPrologue, false}, {Hurt, &kPrologue, true}, none}},
        {{{HighGuard, &kEarly, false}, {HighGuard, &kEarly, true}, {LowStance, &kEarly, false},
          {LowStance, &kEarly, true}, {Spin, &kEarly, false}, {Spin, &kEarly, true}, {Blink, &kEarly, false},
          {Blink, &kEarly, true}}},
        {{{Idle, &kSecond, false}, {WalkA, &kSecond, false}, {WalkC, &kSecond, false}, {WindUp, &kSecond, false},
          {Strike, &kSecond, false}, none, none, {Hurt, &kSecond, false}}},
        {{{Idle, &kLater, false}, {WalkA, &kLater, false}, {WalkC, &kLater, false}, none, none, none,
          {WindUp, &kLater, false}, none}},
        {{{Idle, &kSecondFull, false}, {WalkA, &kSecondFull, false}, {WalkC, &kSecondFull, false},
          {SpecialRise, &kSecondFull, false}, {SpecialLow, &kSecondFull, false}, none, none, none}},
        {{{Strike, &kLater, false}, {HighGuard, &kLater, false}, {Spin, &kLater, false}, {Thrust, &kLater, false},
          {Chop, &kLater, false}, {TwinA, &kLater, false}, {TwinB, &kLater, false}, {TwinStart, &kLater, false}}},
        {{{Hurt, &kLater, false}, {Dead, &kLater, false}, {Calm, &kLater, false}, {Dead, &kSecond, false}, none, none,
          none, none}},
    }};
    // clang-format on
    // The burst shares the strike cells of row 1 and the prologue strike: it shows as the strike.
    for (int r = 0; r < 10; ++r)
        for (int col = 0; col < 8; ++col) {
            const CellPose& cp = rows[r][col];
            if (cp.look) DrawFigure(c, col * 32, r * 32, 32, MakePose(cp.pose), *cp.look, cp.left);
        }
}

// ---- Attack effects ---------------------------------------------------------------------------

enum class Fx { Frames, Streak, Block, Burst };

struct FxSpan {
    int c0, r0, c1, r1;  // inclusive cells
    Fx style;
    Color color;
    bool left;
};

void PaintArc(Canvas& c, int x, int y, int w, int h, float phase, Color col, bool left) {
    // A crescent that sweeps from top to bottom as the phase grows.
    float cx = left ? x + w * 0.75f : x + w * 0.25f, cy = y + h * 0.5f, r = std::min(w, h) * 0.46f;
    float a0 = -80 + phase * 120, a1 = a0 + 70;
    for (float a = a0; a <= a1; a += 3) {
        float rad = a * 3.14159f / 180, t = (a - a0) / (a1 - a0);
        float dx = std::cos(rad) * r * (left ? -1 : 1), dy = std::sin(rad) * r;
        c.Line({cx + dx * 0.7f, cy + dy * 0.7f}, {cx + dx, cy + dy}, 2 + 3 * std::sin(t * 3.14159f), col);
        c.Circle(cx + dx * 0.93f, cy + dy * 0.93f, 1.2f, White);
    }
}

void PaintFx(Canvas& c, const FxSpan& s) {
    int x0 = s.c0 * 32, y0 = s.r0 * 32, x1 = (s.c1 + 1) * 32, y1 = (s.r1 + 1) * 32;
    c.Clip(x0, y0, x1, y1);
    switch (s.style) {
    case Fx::Frames:
        for (int k = s.c0; k <= s.c1; ++k)
            PaintArc(c, k * 32, y0, 32, y1 - y0, (k - s.c0) / std::max(1.0f, float(s.c1 - s.c0)), s.color, s.left);
        break;
    case Fx::Streak:
        // A rippling band: whole along its length, so any run of cells reads as a stroke.
        for (int x = x0; x < x1; ++x) {
            float t = (x - x0) / 32.0f, mid = (y0 + y1) / 2.0f;
            float half = (y1 - y0) * (0.22f + 0.12f * std::sin(t * 2.6f)), wob = 2 * std::sin(t * 5.1f);
            c.Rect(x, mid - half + wob, x + 1, mid + half + wob, s.color);
            c.Rect(x, mid - half * 0.35f + wob, x + 1, mid + half * 0.35f + wob, Mix(s.color, White, 0.7f));
        }
        break;
    case Fx::Block: {
        float cx = (x0 + x1) / 2.0f, cy = (y0 + y1) / 2.0f, rx = (x1 - x0) / 2.0f - 1, ry = (y1 - y0) / 2.0f - 1;
        c.Ellipse(cx, cy, rx, ry, s.color);
        c.Ellipse(cx + rx * 0.25f, cy - ry * 0.1f, rx * 0.7f, ry * 0.7f, Mix(s.color, White, 0.45f));
        c.Ellipse(cx + rx * 0.45f, cy - ry * 0.2f, rx * 0.45f, ry * 0.5f, kClear);
        for (int k = 0; k < 6; ++k) c.Line({x0 + 2.0f, y0 + (y1 - y0) * (k + 0.5f) / 6}, {x1 - 2.0f, cy}, 1.2f, White);
        break;
    }
    case Fx::Burst:
        for (int k = 0; k < 12; ++k) {
            float a = k * 3.14159f / 6, cx = (x0 + x1) / 2.0f, cy = (y0 + y1) / 2.0f;
            float r = (k % 2 ? 0.45f : 0.3f) * (x1 - x0);
            c.Line({cx, cy}, {cx + std::cos(a) * r, cy + std::sin(a) * std::min(r, (y1 - y0) / 2.0f - 1)}, 3, s.color);
        }
        c.Circle((x0 + x1) / 2.0f, (y0 + y1) / 2.0f, (y1 - y0) * 0.22f, White);
        break;
    }
    c.Unclip();
}

void AttackSheet(Canvas& c) {
    const FxSpan spans[] = {
        {0, 0, 4, 0, Fx::Frames, Ice, false},      {5, 0, 9, 0, Fx::Frames, Ice, true},
        {10, 0, 13, 0, Fx::Streak, Teal, false},   {10, 1, 13, 1, Fx::Streak, Leaf, false},
        {0, 2, 5, 2, Fx::Frames, Sky, false},      {6, 2, 7, 2, Fx::Block, Sky, false},
        {8, 2, 9, 2, Fx::Block, Deep, false},      {10, 2, 13, 2, Fx::Streak, Mist, false},
        {0, 3, 0, 3, Fx::Frames, Leaf, false},     {1, 3, 2, 3, Fx::Block, Leaf, false},
        {3, 3, 3, 3, Fx::Frames, Moss, false},     {4, 3, 4, 3, Fx::Burst, Gold, false},
        {7, 3, 8, 3, Fx::Burst, Leaf, false},      {0, 4, 7, 4, Fx::Streak, Violet, false},
        {8, 4, 9, 4, Fx::Burst, Violet, false},    {10, 4, 11, 4, Fx::Burst, Rose, false},
        {12, 4, 13, 4, Fx::Block, Violet, false},  {14, 4, 15, 4, Fx::Block, Rose, false},
        {0, 5, 3, 5, Fx::Streak, Red, false},      {4, 5, 8, 5, Fx::Streak, Ember, false},
        {9, 5, 15, 5, Fx::Streak, Blood, false},   {0, 6, 3, 7, Fx::Block, Red, false},
        {7, 6, 15, 6, Fx::Streak, Rose, false},    {4, 6, 6, 8, Fx::Block, Blood, false},
        {0, 8, 2, 11, Fx::Block, Red, false},      {3, 9, 11, 10, Fx::Streak, Rose, false},
        {3, 11, 11, 12, Fx::Streak, Blood, false}, {0, 15, 12, 15, Fx::Streak, Red, false},
    };
    for (const FxSpan& s : spans) PaintFx(c, s);
    // Row 7 alone (cells 0 to 2) is also drawn by itself: give the bottom of the sweep its own stroke.
    PaintFx(c, {0, 7, 2, 7, Fx::Streak, Ember, false});
    c.Outline(0, 0, c.W(), c.H(), Ink);
}

// ---- HUD --------------------------------------------------------------------------------------

// A dark well in the frame, for what is drawn over it (the faces, the weapon strip).
void Recess(Canvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, Gold);
    c.Rect(x0, y0, x1, y1, Ink);
}

// A paper slip for the black texts the field writes on the frame (money, hit points, a boss's
// hit points): light, with a shadow along its top and left edges as if set into the frame.
void Slip(Canvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, Gold);
    c.VGradient(x0, y0, x1, y1, White, Paper);
    c.Rect(x0, y0, x1, y0 + 1, Sand);
    c.Rect(x0, y0, x0 + 1, y1, Sand);
}

void HudFrame(Canvas& c) {
    c.VGradient(0, 0, 640, 96, Deep, Night);
    c.Rect(0, 0, 640, 3, Gold);
    Recess(c, 2, 5, 94, 94);     // the portrait
    Recess(c, 100, 8, 250, 38);  // the weapon plate
    Slip(c, 112, 46, 300, 68);   // money
    Slip(c, 322, 12, 481, 44);   // hit points, under their translucent plate
    // The gauge trough: quarter marks show the empty gauge as a measure waiting to fill.
    Recess(c, 106, 74, 250, 89);
    for (int k = 1; k < 4; ++k) c.Rect(106 + k * 36 - 1, 76, 106 + k * 36, 87, Slate);
    // A boss's slip: blank between fights, its name plate and hit points laid on it during one.
    Slip(c, 365, 61, 524, 93);
    c.Rect(371, 88, 518, 89, Sand);
    // The opponent's portrait: a crest of crossed blades until a face is drawn there.
    Recess(c, 546, 5, 638, 94);
    c.Ring(592, 49.5f, 30, 2, Iron);
    c.Line({572, 70}, {612, 28}, 3, Slate);
    c.Line({612, 70}, {572, 28}, 3, Slate);
    c.Line({576, 59}, {582, 65}, 3, Iron);
    c.Line({608, 59}, {602, 65}, 3, Iron);
    c.Text(258, 72, "妖力", 14, Paper);
    c.Text(304, 48, "所持金", 14, Paper);
}

// Each boss's name and title as the story names them (data/story/bible.md).
const char* kBossNames[29] = {"影法師", "鬼灯", "迅",   "斑",   "鯨波", "刃鮫", "藍",         "岩鉄", "蛇骨", "雷蔵",
                              "宗玄",   "小夜", "迅",   "与市", "牙堂", "蒼月", "朝霧・夕霧", "刃鮫", "鬼頭", "疾風",
                              "迅",     "藍",   "蛇骨", "千草", "青嵐", "紅蓮", "白露",       "黒曜", "虚"};
const char* kBossTitles[29] = {"砦を破る者",       "仮面の男",   "宿敵",           "猫又の剣士",   "海賊船長",
                               "甲板の鮫",         "島の薬師",   "関の門番",       "妖玉使い",     "南浜の荒武者",
                               "老剣士",           "異形",       "宿敵",           "流れの用心棒", "黒鉄砦の主",
                               "狐面の術師",       "洞の双子",   "還ってきた鮫",   "将軍",         "一閃の剣士",
                               "変わり果てた宿敵", "迷いの薬師", "甦った妖玉使い", "三戦の主",     "第一の番人",
                               "第二の番人",       "第三の番人", "第四の番人",     "虚ろなるもの"};

// Plates are drawn translucent over the paper slips of the frame, with black text on top (the hit
// points, and a boss's hit points along the plate's lower left): they tint the slip and carry their
// label on one line along the top right in dark ink, a title in smaller letters before the name.
void Plate(Canvas& c, int col, int row, Color tone, const std::string& name, const std::string& title) {
    float x = col * 160.0f, y = row * 32.0f;
    c.VGradient(x, y, x + 160, y + 32, Mix(White, tone, 0.25f), Mix(White, tone, 0.45f));
    c.Frame(x, y, x + 160, y + 32, 2, Shade(tone, 0.7f));
    Color ink = Shade(tone, 0.35f);
    float right = x + 155 - Canvas::TextWidth(name, 11);
    for (int k = 0; k < 2; ++k) c.Text(right + k, y, name, 11, ink);  // doubled: it shows through at a third
    if (title.empty()) return;
    int px = 10;
    while (px > 8 && right - 4 - Canvas::TextWidth(title, px) < x + 3) --px;  // the longest titles step down
    c.Text(right - 4 - Canvas::TextWidth(title, px), y + 1 + (10 - px), title, px, ink);
}

void PlateSheet(Canvas& c) {
    const Color forms[4] = {Red, Violet, Stone, Teal};
    for (int r = 0; r < 4; ++r) Plate(c, 0, r, forms[r], "体力", "");
    // Boss number for each plate cell, column 0 rows 4-15 then column 1 rows 0-15 (13 covers 13B).
    const int bosses[28] = {0,  1,  3,  5,  16, 6,  7,  4,  11, 2,  12, 20, 8,  14,
                            18, 19, 17, 10, 13, 21, 15, 22, 24, 26, 27, 9,  25, 28};
    for (int k = 0; k < 28; ++k) {
        int b = bosses[k], col = k < 12 ? 0 : 1, row = k < 12 ? k + 4 : k - 12;
        // Bosses 4 and 23 share one plate cell, as do 13 and 13B (one character).
        std::string name = b == 4 ? std::string(kBossNames[4]) + "／" + kBossNames[23] : kBossNames[b];
        std::string title = b == 4 ? std::string(kBossTitles[4]) + "／" + kBossTitles[23] : kBossTitles[b];
        Plate(c, col, row, Mix(Blood, Violet, (b % 5) / 5.0f), name, title);
    }
}

void WeaponPlates(Canvas& c) {
    c.Rect(0, 0, 150, 30, Slate);
    c.Frame(0, 0, 150, 30, 2, Ink);
    const float last = kWeaponCount - 1;
    for (int w = 0; w < kWeaponCount; ++w) {
        float y0 = (w + 1) * 30.0f + (w > 0 ? 3 : 0), y1 = (w + 2) * 30.0f;
        Color tone = Mix(Deep, Blood, w / last);
        c.VGradient(0, y0, 150, y1, Shade(tone, 1.3f), Shade(tone, 0.8f));
        c.Frame(0, y0, 150, y1, 2, Ink);
        c.Line({8, y1 - 6}, {30, y0 + 5}, 2.5f, Mix(Ice, Red, w / last));
        c.Line({6, y1 - 4}, {11, y1 - 9}, 2.5f, Gold);
        c.Text(38, y0 + (y1 - y0 - 16) / 2, kWeaponNames[w], 16, White);
    }
}

void Gauge(Canvas& c) {
    for (int band = 0; band < 10; ++band) c.VGradient(0, band * 15.0f, 144, band * 15.0f + 15, Gold, Ember);
}

// ---- Field tiles ------------------------------------------------------------------------------

enum class Tile {
    None,
    GrassTop,
    Earth,
    Brick,
    Plank,
    Rock,
    Block,
    Gate,
    Ladder,
    Vine,
    Fence,
    Crystal,
    Sand,
    Metal,
    Grate,
    Carpet,
    Floating
};

struct TileDef {
    int code;
    Tile style;
    Color base;
};

void PaintTile(Canvas& c, int x, int y, Tile t, Color base, int seed) {
    Rng rng(static_cast<std::uint32_t>(seed));
    Color dark = Shade(base, 0.7f), light = Shade(base, 1.25f);
    auto speckle = [&](int n, Color col) {
        for (int k = 0; k < n; ++k)
            c.Rect(x + rng.Below(31), y + rng.Below(31), x + 2 + rng.Below(31) % 2, y + 2 + rng.Below(31) % 2, col);
    };
    switch (t) {
    case Tile::None: break;
    case Tile::GrassTop:
        c.Rect(x, y, x + 32, y + 32, Earth), speckle(10, Bark);
        c.Rect(x, y, x + 32, y + 8, base);
        for (int k = 0; k < 8; ++k) c.Rect(x + k * 4, y + 8, x + k * 4 + 2, y + 10 + (k % 3), base);
        break;
    case Tile::Earth: c.Rect(x, y, x + 32, y + 32, base), speckle(14, dark), speckle(5, light); break;
    case Tile::Brick:
        c.Rect(x, y, x + 32, y + 32, base);
        for (int r = 0; r < 4; ++r) {
            c.Rect(x, y + r * 8, x + 32, y + r * 8 + 1, dark);
            for (int k = 0; k < 2; ++k)
                c.Rect(x + k * 16 + (r % 2) * 8, y + r * 8, x + k * 16 + (r % 2) * 8 + 1, y + r * 8 + 8, dark);
        }
        break;
    case Tile::Plank:
        c.Rect(x, y, x + 32, y + 32, base);
        for (int r = 0; r < 4; ++r) {
            c.Rect(x, y + r * 8 + 7, x + 32, y + r * 8 + 8, dark);
            c.Rect(x + 3 + r * 7, y + r * 8 + 3, x + 5 + r * 7, y + r * 8 + 5, dark);
        }
        break;
    case Tile::Rock:
        c.Rect(x, y, x + 32, y + 32, dark);
        for (int k = 0; k < 5; ++k)
            c.Ellipse(x + 4 + rng.Below(24), y + 4 + rng.Below(24), 6 + rng.Below(4), 5 + rng.Below(3), base);
        speckle(6, light);
        break;
    case Tile::Block:
        c.Rect(x, y, x + 32, y + 32, base), c.Rect(x, y, x + 32, y + 3, light), c.Rect(x, y, x + 3, y + 32, light);
        c.Rect(x, y + 29, x + 32, y + 32, dark);
        c.Rect(x + 29, y, x + 32, y + 32, dark);
        break;
    case Tile::Gate:
        c.Rect(x, y, x + 32, y + 32, Shade(base, 0.5f));
        for (int k = 0; k < 4; ++k) c.Rect(x + 3 + k * 8, y, x + 7 + k * 8, y + 32, base);
        c.Rect(x, y + 12, x + 32, y + 16, light);
        break;
    case Tile::Ladder:  // open: only the rungs and rails, the background shows between
        c.Rect(x + 5, y, x + 9, y + 32, base), c.Rect(x + 23, y, x + 27, y + 32, base);
        for (int k = 0; k < 4; ++k) c.Rect(x + 5, y + 3 + k * 8, x + 27, y + 6 + k * 8, light);
        break;
    case Tile::Vine:
        for (int k = 0; k < 3; ++k)
            c.Line({x + 8.0f + k * 8, float(y)}, {x + 8.0f + k * 8 + (k % 2 ? 3 : -3), y + 32.0f}, 2.5f, base);
        for (int k = 0; k < 6; ++k) c.Ellipse(x + 6 + (k % 3) * 9.0f, y + 4 + k * 5.0f, 3, 2, light);
        break;
    case Tile::Fence:  // open: a faint fence the heroine passes in front of
        for (int k = 0; k < 4; ++k) c.Rect(x + 2 + k * 8, y + 10, x + 5 + k * 8, y + 32, Mix(base, Mist, 0.4f));
        c.Rect(x, y + 14, x + 32, y + 16, Mix(base, Mist, 0.4f));
        c.Rect(x, y + 24, x + 32, y + 26, Mix(base, Mist, 0.4f));
        break;
    case Tile::Crystal:
        c.Rect(x, y, x + 32, y + 32, Shade(Slate, 0.7f));
        c.Poly({{x + 8.0f, y + 30.0f}, {x + 14.0f, y + 4.0f}, {x + 20.0f, y + 30.0f}}, base);
        c.Poly({{x + 18.0f, y + 30.0f}, {x + 25.0f, y + 12.0f}, {x + 30.0f, y + 30.0f}}, light);
        break;
    case Tile::Sand: c.Rect(x, y, x + 32, y + 32, base), c.Rect(x, y, x + 32, y + 5, light), speckle(12, dark); break;
    case Tile::Metal:
        c.Rect(x, y, x + 32, y + 32, base), c.Frame(x, y, x + 32, y + 32, 2, dark);
        for (int k = 0; k < 4; ++k) c.Circle(x + 5 + (k % 2) * 22.0f, y + 5 + (k / 2) * 22.0f, 1.5f, light);
        break;
    case Tile::Grate:
        c.Rect(x, y, x + 32, y + 32, Ink);
        for (int k = 0; k < 4; ++k) {
            c.Rect(x + k * 8, y, x + k * 8 + 3, y + 32, base);
            c.Rect(x, y + k * 8, x + 32, y + k * 8 + 3, base);
        }
        break;
    case Tile::Floating:  // castle stone held up by the 虚's power: a gilt rim, a tapering keel, a glow below
        c.Poly({{float(x), y + 12.0f}, {x + 32.0f, y + 12.0f}, {x + 24.0f, y + 24.0f}, {x + 8.0f, y + 24.0f}}, dark);
        c.Poly({{x + 8.0f, y + 24.0f}, {x + 24.0f, y + 24.0f}, {x + 17.0f, y + 29.0f}, {x + 15.0f, y + 29.0f}},
               Shade(dark, 0.8f));
        c.Rect(x, y, x + 32, y + 12, base);
        c.Rect(x, y, x + 32, y + 3, Gold);
        c.Rect(x, y + 10, x + 32, y + 12, Shade(Gold, 0.7f));
        for (int k = 0; k < 3; ++k) c.Rect(x + 5 + k * 10, y + 5, x + 8 + k * 10, y + 8, Mix(Violet, Rose, 0.5f));
        c.Rect(x + 12, y + 30, x + 20, y + 32, Mix(Violet, Rose, 0.4f));
        break;
    case Tile::Carpet:
        c.Rect(x, y, x + 32, y + 32, Shade(Slate, 0.8f)), c.Rect(x, y, x + 32, y + 10, base),
            c.Rect(x, y + 10, x + 32, y + 12, Gold);
        break;
    }
}

// Code 31: steps cut down into the grass floor where a way leads below (solid: she stands on them).
void StepsDown(Canvas& c, int x, int y) {
    PaintTile(c, x, y, Tile::GrassTop, Leaf, 31);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    c.Rect(fx + 3, fy, fx + 29, fy + 32, Slate);  // the stone lining of the stair
    c.Rect(fx + 6, fy + 2, fx + 26, fy + 32, Ink);
    for (int k = 0; k < 4; ++k) {  // each step further down narrower and darker
        const float top = fy + 4 + 7.0f * static_cast<float>(k), inset = 2.0f * static_cast<float>(k);
        c.Rect(fx + 6 + inset, top, fx + 26 - inset, top + 4, Shade(Stone, 1.0f - 0.2f * static_cast<float>(k)));
    }
    c.Rect(fx + 1, fy, fx + 31, fy + 3, Shade(Stone, 1.2f));  // the worn lip at the floor's edge
}

// A way on in the face of a wall, two tiles high where an exit leads on: `arch` a stone portal
// into a passage with daylight at its far end (walls of rock, stone and the castle's), else a timber
// doorway standing open on the light outside (the towers' walls). Each tile fills its cell, so the
// portal sits the same in any wall. Painted whole, then cut into its upper and lower tile.
void WayOn(Canvas& c, int upper, int lower, bool arch) {
    Canvas w(32, 64);
    if (arch) {
        w.Rect(0, 0, 32, 64, Shade(Stone, 0.85f));
        for (float y = 0; y < 64; y += 8) {  // the portal's courses
            w.Rect(0, y, 32, y + 1, Shade(Stone, 0.6f));
            const float x = (static_cast<int>(y) / 8) % 2 ? 10 : 22;
            w.Rect(x, y, x + 1, y + 8, Shade(Stone, 0.6f));
        }
        w.Circle(16, 22, 14, Stone);
        w.Rect(2, 22, 30, 64, Stone);
        for (int k = 0; k < 7; ++k) {  // the joints of the arch's stones
            const float a = 3.14159f * (k + 0.5f) / 7.0f;
            w.Line({16 - 10 * std::cos(a), 22 - 10 * std::sin(a)}, {16 - 14 * std::cos(a), 22 - 14 * std::sin(a)}, 1,
                   Shade(Stone, 0.7f));
        }
        w.Poly({{13, 6}, {19, 6}, {18, 12}, {14, 12}}, Shade(Stone, 1.2f));  // the keystone
        w.Circle(16, 22, 10, Ink);
        w.Rect(6, 22, 26, 64, Ink);
        w.VGradient(8, 26, 24, 64, Ink, Shade(Night, 0.8f));
        w.Circle(16, 44, 4, Mix(Mist, Sky, 0.4f));  // daylight at the passage's far end
        w.Rect(12, 44, 20, 58, Mix(Mist, Sky, 0.4f));
        w.Poly({{6, 64}, {12, 58}, {20, 58}, {26, 64}}, Mix(Earth, Sand, 0.4f));  // the floor going in
    } else {
        w.Rect(0, 0, 32, 64, Shade(Slate, 0.8f));
        w.VGradient(7, 8, 25, 64, Mix(Paper, Sky, 0.3f), Mix(Paper, Gold, 0.35f));  // the light outside
        w.Rect(7, 58, 25, 64, Mix(Leaf, Earth, 0.5f));                              // the ground out there
        w.Poly({{7, 10}, {13, 14}, {13, 60}, {7, 64}}, Shade(Wood, 0.75f));         // the leaf swung in
        w.Rect(11, 34, 13, 38, Gold);
        w.Rect(1, 6, 7, 64, Bark);  // the posts and the lintel
        w.Rect(25, 6, 31, 64, Bark);
        w.Rect(0, 1, 32, 8, Wood);
        w.Rect(0, 7, 32, 8, Shade(Wood, 0.7f));
        w.Rect(3, 60, 29, 64, Stone);  // the sill
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            const int cell = y < 32 ? upper : lower;
            c.Set((cell % 8) * 32 + x, (cell / 8) * 32 + y % 32, w.Get(x, y));
        }
}

void GroundAtlas(Canvas& c) {
    // Codes 0-3 village, 5 fence (open), 6 ladder and 7 vine (open, climbable), 8-15 cave and walls,
    // 16-23 ship and shore, 25-30 tower, 31 steps down, 32-37 castle, 38-39 and 41-42 the ways on
    // through walls. 4, 24, 40 and 43 up are never drawn.
    const TileDef tiles[] = {
        {0, Tile::GrassTop, Leaf},
        {1, Tile::Earth, Earth},
        {2, Tile::Brick, Stone},
        {3, Tile::Plank, Wood},
        {5, Tile::Fence, Wood},
        {6, Tile::Ladder, Bark},
        {7, Tile::Vine, Moss},
        {8, Tile::Rock, Slate},
        {9, Tile::Rock, Stone},
        {10, Tile::Earth, Shade(Slate, 0.8f)},
        {11, Tile::Block, Ochre},
        {12, Tile::Block, Bark},
        {13, Tile::Crystal, Ice},
        {14, Tile::Gate, Iron},
        {15, Tile::Rock, Earth},
        {16, Tile::Plank, Ochre},
        {17, Tile::Plank, Bark},
        {18, Tile::Block, Wood},
        {19, Tile::Metal, Iron},
        {20, Tile::GrassTop, Moss},
        {21, Tile::Sand, Sand},
        {22, Tile::Earth, Sand},
        {23, Tile::Block, Stone},
        {25, Tile::Brick, Slate},
        {26, Tile::Brick, Shade(Slate, 0.7f)},
        {27, Tile::Block, Slate},
        {28, Tile::Metal, Slate},
        {29, Tile::Grate, Stone},
        {30, Tile::Block, Iron},
        {32, Tile::Brick, Ash},
        {33, Tile::Block, Ash},
        {34, Tile::Brick, Shade(Violet, 0.7f)},
        {35, Tile::Carpet, Red},
        {36, Tile::Floating, Shade(Violet, 0.55f)},
        {37, Tile::Grate, Iron},
    };
    for (const TileDef& t : tiles) PaintTile(c, (t.code % 8) * 32, (t.code / 8) * 32, t.style, t.base, t.code + 1);
    StepsDown(c, (31 % 8) * 32, (31 / 8) * 32);
    WayOn(c, kGroundWayArchTop, kGroundWayArchFoot, true);
    WayOn(c, kGroundWayDoorTop, kGroundWayDoorFoot, false);
}

enum class Prop {
    Save,
    Flower,
    Tuft,
    Window,
    Lamp,
    Barrel,
    Pot,
    Crate,
    Trunk,
    Canopy,
    Banner,
    Torch,
    Chain,
    Rail,
    Door,
    Statue,
    Pillar,
    RoofLeft,
    Roof,
    RoofRight,
    HouseWall,
    HouseWindow,
    HouseDoor,
    InnSign,
    ShopSign,
    TempleRoofLeft,
    TempleRoof,
    TempleRoofRight,
    TemplePillar,
    TempleLattice,
    TempleDoor,
    Smoke,
    Wisp
};

void PaintProp(Canvas& c, int x, int y, Prop p, Color col) {
    float fx = float(x), fy = float(y);
    switch (p) {
    case Prop::Save:  // a glowing crystal on a stone: it must never be taken for decoration
        c.Circle(fx + 16, fy + 14, 13, Mix(Ice, White, 0.5f));
        c.Ring(fx + 16, fy + 14, 13, 2, Sky);
        c.Poly({{fx + 16, fy + 2}, {fx + 24, fy + 14}, {fx + 16, fy + 26}, {fx + 8, fy + 14}}, Sky);
        c.Poly({{fx + 16, fy + 5}, {fx + 20, fy + 14}, {fx + 16, fy + 22}}, White);
        c.Rect(fx + 6, fy + 26, fx + 26, fy + 32, Stone);
        c.Rect(fx + 6, fy + 26, fx + 26, fy + 27, White);
        for (int k = 0; k < 4; ++k)
            c.Rect(fx + 3 + k * 8.5f, fy + 2 + (k % 2) * 18, fx + 5 + k * 8.5f, fy + 4 + (k % 2) * 18, Gold);
        break;
    case Prop::Flower:
        for (int k = 0; k < 3; ++k)
            c.Line({fx + 8 + k * 8, fy + 32}, {fx + 8 + k * 8, fy + 20}, 1.5f, Moss),
                c.Circle(fx + 8 + k * 8, fy + 19, 3, col);
        break;
    case Prop::Tuft:
        for (int k = 0; k < 6; ++k) c.Line({fx + 4 + k * 5, fy + 32}, {fx + 2 + k * 5 + (k % 2) * 4, fy + 20}, 2, col);
        break;
    case Prop::Window:
        c.Rect(fx + 4, fy + 4, fx + 28, fy + 28, Bark), c.Rect(fx + 7, fy + 7, fx + 25, fy + 25, col),
            c.Rect(fx + 15, fy + 7, fx + 17, fy + 25, Bark);
        break;
    case Prop::Lamp:
        c.Rect(fx + 15, fy + 12, fx + 17, fy + 32, Iron), c.Circle(fx + 16, fy + 9, 6, col),
            c.Circle(fx + 16, fy + 9, 3, White);
        break;
    case Prop::Barrel:
        c.Ellipse(fx + 16, fy + 19, 11, 13, col), c.Rect(fx + 5, fy + 11, fx + 27, fy + 13, Iron),
            c.Rect(fx + 5, fy + 25, fx + 27, fy + 27, Iron);
        break;
    case Prop::Pot: c.Ellipse(fx + 16, fy + 22, 10, 10, col), c.Rect(fx + 11, fy + 8, fx + 21, fy + 14, col); break;
    case Prop::Crate:
        c.Rect(fx + 3, fy + 8, fx + 29, fy + 32, col), c.Line({fx + 3, fy + 8}, {fx + 29, fy + 32}, 2, Bark),
            c.Line({fx + 29, fy + 8}, {fx + 3, fy + 32}, 2, Bark);
        break;
    case Prop::Trunk:
        c.Rect(fx + 10, fy, fx + 22, fy + 32, col), c.Rect(fx + 13, fy + 4, fx + 15, fy + 28, Shade(col, 0.7f));
        break;
    case Prop::Canopy: c.Circle(fx + 16, fy + 16, 16, col), c.Circle(fx + 10, fy + 11, 6, Shade(col, 1.2f)); break;
    case Prop::Banner:
        c.Rect(fx + 6, fy, fx + 26, fy + 26, col),
            c.Poly({{fx + 6, fy + 26}, {fx + 16, fy + 32}, {fx + 26, fy + 26}}, col),
            c.Circle(fx + 16, fy + 12, 5, Gold);
        break;
    case Prop::Torch:
        c.Rect(fx + 14, fy + 14, fx + 18, fy + 32, Bark),
            c.Poly({{fx + 10, fy + 14}, {fx + 16, fy + 1}, {fx + 22, fy + 14}}, col),
            c.Circle(fx + 16, fy + 11, 3, Gold);
        break;
    case Prop::Chain:
        for (int k = 0; k < 4; ++k) c.Ring(fx + 16, fy + 4 + k * 8, 4, 1.5f, col);
        break;
    case Prop::Rail:
        c.Rect(fx, fy + 10, fx + 32, fy + 14, col);
        for (int k = 0; k < 4; ++k) c.Rect(fx + 2 + k * 8, fy + 10, fx + 5 + k * 8, fy + 32, col);
        break;
    case Prop::Door:
        c.Rect(fx + 5, fy + 2, fx + 27, fy + 32, col), c.Frame(fx + 5, fy + 2, fx + 27, fy + 32, 2, Bark),
            c.Circle(fx + 22, fy + 18, 1.8f, Gold), c.Text(fx + 8, fy + 5, "宿", 14, White);
        break;
    case Prop::Statue:
        c.Rect(fx + 8, fy + 26, fx + 24, fy + 32, Slate), c.Ellipse(fx + 16, fy + 17, 6, 9, col),
            c.Circle(fx + 16, fy + 6, 4.5f, col);
        break;
    // House fronts are built of these cells side by side, so each fills its cell to the edges.
    case Prop::RoofLeft:
        c.Poly({{fx, fy + 32}, {fx + 32, fy + 6}, {fx + 32, fy + 32}}, col);
        c.Line({fx, fy + 31}, {fx + 32, fy + 5}, 2, Shade(col, 0.7f));
        c.Rect(fx + 16, fy + 26, fx + 32, fy + 32, Paper);
        break;
    case Prop::Roof:
        c.Rect(fx, fy + 6, fx + 32, fy + 32, col);
        for (int k = 0; k < 3; ++k) c.Rect(fx, fy + 12 + k * 7, fx + 32, fy + 13 + k * 7, Shade(col, 0.7f));
        c.Rect(fx, fy + 5, fx + 32, fy + 7, Shade(col, 0.6f));
        break;
    case Prop::RoofRight:
        c.Poly({{fx, fy + 6}, {fx + 32, fy + 32}, {fx, fy + 32}}, col);
        c.Line({fx, fy + 5}, {fx + 32, fy + 31}, 2, Shade(col, 0.7f));
        c.Rect(fx, fy + 26, fx + 16, fy + 32, Paper);
        break;
    case Prop::HouseWall:
        c.Rect(fx, fy, fx + 32, fy + 32, col);
        c.Rect(fx, fy, fx + 3, fy + 32, Bark);
        c.Rect(fx, fy + 29, fx + 32, fy + 32, Bark);
        break;
    case Prop::HouseWindow:
        c.Rect(fx, fy, fx + 32, fy + 32, col);
        c.Rect(fx, fy, fx + 3, fy + 32, Bark);
        c.Rect(fx, fy + 29, fx + 32, fy + 32, Bark);
        c.Rect(fx + 8, fy + 7, fx + 26, fy + 23, Bark);
        c.Rect(fx + 10, fy + 9, fx + 24, fy + 21, Gold);
        c.Rect(fx + 16, fy + 9, fx + 18, fy + 21, Bark);
        break;
    case Prop::HouseDoor:
        c.Rect(fx, fy, fx + 32, fy + 32, col);
        c.Rect(fx, fy, fx + 3, fy + 32, Bark);
        c.Rect(fx + 6, fy + 4, fx + 26, fy + 32, Bark);
        c.Rect(fx + 9, fy + 7, fx + 23, fy + 32, Wood);
        c.Circle(fx + 20, fy + 20, 1.8f, Gold);
        break;
    // The inn's and the shop's signs hang on the wall over their doors, so a player can tell those
    // doors from the houses' at a glance: the inn a dark board with 宿, the shop an indigo noren
    // with 店 and its slits.
    case Prop::InnSign:
        c.Rect(fx, fy, fx + 32, fy + 32, Paper);
        c.Rect(fx, fy, fx + 3, fy + 32, Bark);
        c.Rect(fx, fy + 29, fx + 32, fy + 32, Bark);
        c.Line({fx + 10, fy}, {fx + 8, fy + 5}, 1, Ink);  // the cords it hangs by
        c.Line({fx + 22, fy}, {fx + 24, fy + 5}, 1, Ink);
        c.Rect(fx + 5, fy + 4, fx + 28, fy + 28, Ink);
        c.Rect(fx + 6, fy + 5, fx + 27, fy + 27, col);
        c.Text(fx + 16 - Canvas::TextWidth("宿", 18) / 2.0f, fy + 6, "宿", 18, White);
        break;
    case Prop::ShopSign:
        c.Rect(fx, fy, fx + 32, fy + 32, Paper);
        c.Rect(fx, fy, fx + 3, fy + 32, Bark);
        c.Rect(fx, fy + 29, fx + 32, fy + 32, Bark);
        c.Rect(fx + 3, fy + 2, fx + 31, fy + 5, Bark);  // the rod it hangs from
        c.Rect(fx + 5, fy + 5, fx + 29, fy + 29, col);
        c.Text(fx + 17 - Canvas::TextWidth("店", 16) / 2.0f, fy + 5, "店", 16, White);
        for (float x : {fx + 13, fx + 21}) c.Rect(x, fy + 22, x + 1, fy + 29, Paper);  // the slits
        break;
    case Prop::Pillar:
        c.Rect(fx + 8, fy, fx + 24, fy + 32, col), c.Rect(fx + 11, fy, fx + 13, fy + 32, Shade(col, 1.2f)),
            c.Rect(fx + 20, fy, fx + 22, fy + 32, Shade(col, 0.8f));
        break;
    // A temple's heavy tiled roof: the middle fills its cell, so two rows of it stack into one roof
    // under its ridge; the ends sweep up into the eaves' curl.
    case Prop::TempleRoof:
        c.Rect(fx, fy, fx + 32, fy + 32, col);
        for (int k = 0; k < 4; ++k) c.Rect(fx + 3 + k * 8, fy, fx + 5 + k * 8, fy + 32, Shade(col, 0.7f));
        c.Rect(fx, fy + 28, fx + 32, fy + 32, Shade(col, 0.55f));
        break;
    case Prop::TempleRoofLeft:
    case Prop::TempleRoofRight: {
        const bool left = p == Prop::TempleRoofLeft;
        auto X = [&](float dx) { return left ? fx + dx : fx + 32 - dx; };
        c.Poly({{X(0), fy + 22}, {X(6), fy + 24}, {X(20), fy + 10}, {X(32), fy}, {X(32), fy + 32}, {X(4), fy + 32}},
               col);
        c.Poly({{X(0), fy + 22}, {X(3), fy + 14}, {X(6), fy + 24}}, col);  // the curl at the eave's tip
        for (int k = 0; k < 2; ++k)
            c.Rect(std::min(X(19 + k * 8), X(21 + k * 8)), fy + 14 - k * 6, std::max(X(19 + k * 8), X(21 + k * 8)),
                   fy + 32, Shade(col, 0.7f));
        c.Rect(std::min(X(4), X(32)), fy + 28, std::max(X(4), X(32)), fy + 32, Shade(col, 0.55f));
        break;
    }
    case Prop::TemplePillar:  // a post of old vermilion on the white wall
        c.Rect(fx, fy, fx + 32, fy + 32, Paper);
        c.Rect(fx + 9, fy, fx + 23, fy + 32, col);
        c.Rect(fx + 11, fy, fx + 13, fy + 32, Shade(col, 1.2f));
        c.Rect(fx + 9, fy, fx + 23, fy + 3, Shade(col, 0.6f));
        break;
    case Prop::TempleLattice:  // wall panels of dark latticed wood over paper
        c.Rect(fx, fy, fx + 32, fy + 32, col);
        c.Rect(fx + 3, fy + 3, fx + 29, fy + 29, Mix(Paper, Ash, 0.3f));
        for (int k = 0; k < 4; ++k) {
            c.Rect(fx + 3 + k * 7, fy + 3, fx + 4 + k * 7, fy + 29, col);
            c.Rect(fx + 3, fy + 3 + k * 7, fx + 29, fy + 4 + k * 7, col);
        }
        break;
    case Prop::TempleDoor:  // the hall's doors, shut, with their iron fittings
        c.Rect(fx, fy, fx + 32, fy + 32, col);
        c.Rect(fx + 15, fy, fx + 17, fy + 32, Ink);
        for (float y : {fy + 6, fy + 24}) c.Rect(fx + 2, y, fx + 30, y + 2, Iron);
        c.Circle(fx + 12, fy + 16, 1.8f, Gold);
        c.Circle(fx + 20, fy + 16, 1.8f, Gold);
        break;
    case Prop::Smoke:  // a billow of smoke: cells of it side by side make one cloud
        c.Circle(fx + 10, fy + 20, 11, col), c.Circle(fx + 22, fy + 18, 11, col), c.Circle(fx + 16, fy + 10, 9, col);
        c.Circle(fx + 13, fy + 9, 4, Shade(col, 1.2f));
        c.Circle(fx + 24, fy + 14, 3, Shade(col, 1.2f));
        break;
    case Prop::Wisp:  // a thinner thread of it, curling up out of the cell's bottom
        for (int k = 0; k < 8; ++k)
            c.Circle(fx + 16 + 6 * std::sin(k * 0.9f), fy + 28 - k * 3.4f, 6.5f - k * 0.55f, col);
        break;
    }
}

// The fortress's inner gates, two cells wide and three high (codes 30-31, 38-39, 46-47 from the
// top): a stone arch, iron-banded doors shut, a torch bracket's glow on the keystone.
void FortressGate(Canvas& c, float x0, float y0) {
    const float w = 64, h = 96;
    c.Rect(x0, y0 + 10, x0 + w, y0 + h, Slate);
    c.Ellipse(x0 + w / 2, y0 + 22, w / 2, 22, Slate);
    for (float y = y0 + 22; y < y0 + h; y += 12)  // the courses of the jambs
        for (float x = x0 + ((static_cast<int>((y - y0) / 12)) % 2 ? 0 : 6); x < x0 + w; x += 14) {
            c.Rect(x, y, x + 1, y + 12, Shade(Slate, 0.75f));
            c.Rect(x0, y, x0 + w, y + 1, Shade(Slate, 0.75f));
        }
    c.Ellipse(x0 + w / 2, y0 + 34, 22, 20, Ink);
    c.Rect(x0 + 10, y0 + 34, x0 + w - 10, y0 + h, Ink);
    c.Ellipse(x0 + w / 2, y0 + 36, 20, 18, Bark);
    c.Rect(x0 + 12, y0 + 36, x0 + w - 12, y0 + h, Bark);
    for (float x = x0 + 12; x < x0 + w - 12; x += 8) c.Rect(x, y0 + 22, x + 1, y0 + h, Shade(Bark, 0.7f));
    c.Rect(x0 + w / 2 - 1, y0 + 20, x0 + w / 2 + 1, y0 + h, Ink);
    for (float y : {y0 + 46, y0 + 76}) {
        c.Rect(x0 + 12, y, x0 + w - 12, y + 4, Iron);
        for (float x = x0 + 15; x < x0 + w - 12; x += 7) c.Rect(x, y + 1, x + 2, y + 3, Ash);
    }
    for (float x : {x0 + w / 2 - 7, x0 + w / 2 + 4}) c.Ring(x + 1.5f, y0 + 62, 3, 1.2f, Gold);
    c.Poly({{x0 + w / 2 - 6, y0 + 2}, {x0 + w / 2 + 6, y0 + 2}, {x0 + w / 2 + 4, y0 + 14}, {x0 + w / 2 - 4, y0 + 14}},
           Stone);
    c.Outline(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0 + w), static_cast<int>(y0 + h), Ink);
}

void ObjectAtlas(Canvas& c) {
    struct ObjectDef {
        int code;
        Prop prop;
        Color col;
    };
    const ObjectDef objects[] = {
        {1, Prop::Save, Sky},
        {2, Prop::Flower, Rose},
        {3, Prop::Tuft, Leaf},
        {4, Prop::Window, Gold},
        {5, Prop::Lamp, Gold},
        {6, Prop::Barrel, Wood},
        {7, Prop::Pot, Ochre},
        {8, Prop::Crate, Wood},
        {9, Prop::Trunk, Bark},
        {10, Prop::Canopy, Pine},
        {11, Prop::Canopy, Leaf},
        {12, Prop::TempleRoofLeft, Slate},
        {13, Prop::TempleRoof, Slate},
        {14, Prop::RoofLeft, Red},
        {15, Prop::Banner, Red},
        {16, Prop::Torch, Ember},
        {17, Prop::Chain, Iron},
        {18, Prop::TempleLattice, Bark},
        {19, Prop::TempleDoor, Bark},
        {20, Prop::Tuft, Moss},
        {21, Prop::Rail, Wood},
        {22, Prop::HouseWindow, Paper},
        {23, Prop::InnSign, Shade(Bark, 0.8f)},
        {24, Prop::TempleRoofRight, Slate},
        {25, Prop::HouseWall, Paper},
        {26, Prop::Smoke, Mix(Slate, Ash, 0.45f)},
        {27, Prop::Wisp, Mix(Slate, Ash, 0.6f)},
        {28, Prop::Door, Wood},
        {29, Prop::Pillar, Stone},
        {32, Prop::ShopSign, Deep},
        {36, Prop::Roof, Red},
        {37, Prop::HouseDoor, Paper},
        {40, Prop::RoofRight, Red},
        {44, Prop::Statue, Stone},
        {45, Prop::TemplePillar, Mix(Red, Bark, 0.45f)},
    };
    // Each cell is outlined on its own, so that no shape's outline leaks into the cell beside it
    // and stacked trunks, pillars and house fronts join without marks.
    for (const ObjectDef& o : objects) {
        const int x = (o.code % 8) * 32, y = (o.code / 8) * 32;
        PaintProp(c, x, y, o.prop, o.col);
        c.Outline(x, y, x + 32, y + 32, Ink);
    }
    FortressGate(c, 6 * 32, 3 * 32);
    // Map 18's still picture, once the fire is long out: what is left of the house, charred posts
    // and a fallen ridge beam over a heap of ash and a last thread of smoke, standing on the map's
    // own ground with its sky showing through, over cells 1-3 of rows 4-5.
    const float x0 = 32, y0 = 128;
    c.Ellipse(x0 + 48, y0 + 59, 40, 6, Slate);
    c.Ellipse(x0 + 46, y0 + 58, 30, 4, Ash);
    c.Rect(x0 + 16, y0 + 56, x0 + 80, y0 + 64, Slate);
    const float posts[][2] = {{22, 20}, {36, 32}, {60, 14}, {74, 28}};  // x and top of each post
    for (const auto& p : posts) {
        c.Rect(x0 + p[0], y0 + p[1], x0 + p[0] + 5, y0 + 60, Ink);
        c.Poly({{x0 + p[0], y0 + p[1]}, {x0 + p[0] + 2, y0 + p[1] - 4}, {x0 + p[0] + 5, y0 + p[1]}}, Ink);
    }
    c.Line({x0 + 12, y0 + 58}, {x0 + 64, y0 + 16}, 4, Iron);  // the ridge beam, fallen across
    c.Line({x0 + 58, y0 + 32}, {x0 + 88, y0 + 58}, 3, Ink);
    for (int k = 0; k < 4; ++k) c.Ellipse(x0 + 66 + k * 3, y0 + 9 - k * 2, 4 + k, 2, Mix(Slate, Ash, 0.3f * k));
    c.Rect(x0 + 40, y0 + 56, x0 + 42, y0 + 58, Ember);
    c.Rect(x0 + 55, y0 + 57, x0 + 57, y0 + 59, Ember);
}

// ---- Scenes -----------------------------------------------------------------------------------

enum class Feature {
    Houses,
    Trees,
    Sea,
    Ship,
    Cave,
    Tower,
    Castle,
    Arena,
    Walls,
    Gate,
    Stars,
    Palisade,
    Valley,
    Marsh,
    Room,
    TowerHall,
    SandFort,
    CastleTown
};

struct Scene {
    Color skyTop, skyBottom, far, near;
    Feature feature;
    bool moon;
    std::uint32_t seed;
    bool smoke = false;  // plumes of smoke rising from beyond the hills
};

void Hills(Canvas& c, float base, float amp, Color col, std::uint32_t seed, int w, int h) {
    Rng rng(seed);
    float p1 = rng.Unit() * 6, p2 = rng.Unit() * 6;
    for (int x = 0; x < w; ++x) {
        float y = base - amp * (0.6f * std::sin(x / 97.0f + p1) + 0.4f * std::sin(x / 41.0f + p2));
        c.Rect(x, y, x + 1, h, col);
    }
}

// 蛇ヶ淵 by night: dead trees over dark pools among the reeds, and the pale fires of the marsh
// drifting over the water.
void Marsh(Canvas& c, Rng& rng, int w, int h, float ground, Color near) {
    for (int k = 0; k < 7; ++k) {  // bare trunks with a crooked bough or two
        const float x = w * (0.05f + k * 0.15f) + rng.Below(30), top = ground - 90 - rng.Below(70);
        c.Line({x, ground}, {x + rng.Below(12) - 6.0f, top}, 5, Shade(near, 0.7f));
        c.Line({x, top + 30}, {x + 26, top + 8}, 2.5f, Shade(near, 0.7f));
        c.Line({x, top + 48}, {x - 22, top + 30}, 2.5f, Shade(near, 0.7f));
    }
    c.Rect(0, ground, w, h, near);
    const Color water = Mix(Night, Deep, 0.5f);
    for (int k = 0; k < 5; ++k) {
        const float x = w * (0.1f + k * 0.2f) + rng.Below(24), y = ground + (h - ground) * (0.3f + 0.15f * (k % 3));
        c.Ellipse(x, y, 46 + rng.Below(20), 9, water);
        c.Rect(x - 20, y - 1, x + 10, y, Mix(water, Ice, 0.35f));  // a glint on the water
    }
    for (int k = 0; k < 40; ++k) {  // the reeds
        const float x = rng.Below(w), y = ground + rng.Below(static_cast<int>(h - ground));
        c.Line({x, y}, {x + rng.Below(7) - 3.0f, y - 14 - rng.Below(12)}, 1.5f, Mix(Moss, near, 0.5f));
    }
    for (int k = 0; k < 6; ++k) {  // the 妖し火: a pale flame round a white heart
        const float x = w * (0.08f + k * 0.16f) + rng.Below(40), y = ground - 30 - rng.Below(110);
        c.Circle(x, y, 9, Mix(Ice, Leaf, 0.4f));
        c.Poly({{x - 7, y - 4}, {x, y - 20}, {x + 7, y - 4}}, Mix(Ice, Leaf, 0.4f));
        c.Circle(x, y, 4, White);
    }
}

// A village behind a wall of sharpened logs: thatched roofs over the top, a lookout on stilts, and
// the one gate under its little roof, shut.
void Palisade(Canvas& c, Rng& rng, int w, int h, float ground) {
    const float top = h * 0.5f;
    for (int k = 0; k < 5; ++k) {
        const float x = w * (0.06f + k * 0.2f) + rng.Below(24), hw = w * 0.06f + rng.Below(12),
                    ridge = top - h * 0.12f - rng.Below(12);
        c.Poly({{x - hw, top + 6}, {x, ridge}, {x + hw, top + 6}}, Mix(Ochre, Sand, 0.35f));
        c.Line({x - hw * 0.5f, (ridge + top) / 2 + 3}, {x, ridge}, 2, Shade(Ochre, 0.8f));
        c.Rect(x - 3, ridge - 6, x + 3, ridge + 2, Bark);  // the smoke hole's little ridge
    }
    // The lookout: four stilts, a railed floor, a thatched cap.
    const float tx = w * 0.82f, floorY = h * 0.3f;
    for (float dx : {-18.0f, 18.0f}) c.Line({tx + dx, ground}, {tx + dx * 0.7f, floorY}, 4, Bark);
    c.Line({tx - 16, h * 0.42f}, {tx + 16, h * 0.36f}, 2, Bark);
    c.Rect(tx - 22, floorY - 12, tx + 22, floorY, Wood);
    for (float dx = -20; dx <= 20; dx += 8) c.Rect(tx + dx, floorY - 12, tx + dx + 2, floorY, Bark);
    c.Poly({{tx - 28, floorY - 12}, {tx, floorY - 34}, {tx + 28, floorY - 12}}, Mix(Ochre, Sand, 0.35f));
    // The stakes, each a little taller or shorter, bound by two rails.
    const float gate0 = w * 0.43f, gate1 = w * 0.57f;
    for (float x = 0; x < w; x += 12) {
        if (x + 12 > gate0 && x < gate1) continue;
        const float tip = top - rng.Below(8);
        const Color log = (static_cast<int>(x) / 12) % 2 ? Wood : Shade(Wood, 0.85f);
        c.Rect(x, tip + 8, x + 11, ground, log);
        c.Poly({{x, tip + 8}, {x + 5.5f, tip}, {x + 11, tip + 8}}, log);
        c.Rect(x + 8, tip + 8, x + 11, ground, Shade(log, 0.75f));
    }
    for (float y : {top + h * 0.08f, ground - h * 0.08f}) {
        c.Rect(0, y, gate0, y + 4, Bark);
        c.Rect(gate1, y, static_cast<float>(w), y + 4, Bark);
    }
    // The gate: two posts, a beam with a small shingled roof, two shut doors of planks.
    c.Rect(gate0 - 6, top - h * 0.1f, gate0 + 6, ground, Bark);
    c.Rect(gate1 - 6, top - h * 0.1f, gate1 + 6, ground, Bark);
    c.Rect(gate0 - 14, top - h * 0.08f, gate1 + 14, top - h * 0.05f, Shade(Bark, 0.8f));
    c.Poly({{gate0 - 22, top - h * 0.08f}, {(gate0 + gate1) / 2, top - h * 0.17f}, {gate1 + 22, top - h * 0.08f}},
           Slate);
    for (float x = gate0 + 6; x < gate1 - 6; x += 8)
        c.Rect(x, top - h * 0.03f, x + 7, ground, x < (gate0 + gate1) / 2 ? Wood : Shade(Wood, 0.9f));
    c.Rect((gate0 + gate1) / 2 - 1, top - h * 0.03f, (gate0 + gate1) / 2 + 1, ground, Ink);
    for (float y : {top + h * 0.04f, ground - h * 0.06f}) c.Rect(gate0 + 6, y, gate1 - 6, y + 3, Iron);
}

void Range(Canvas& c, float base, float amp, Color col, std::uint32_t seed, int w, int h);

// Inside a town house: plastered walls between dark posts under the ceiling's beams, a papered
// window lit from the street, a hanging scroll, a lamp; the floor is the map's own.
void Room(Canvas& c, Rng& rng, int w, int h) {
    c.Rect(0, 0, w, h, Mix(Paper, Ochre, 0.18f));
    c.Rect(0, 0, w, h * 0.12f, Shade(Bark, 0.6f));  // the ceiling boards
    for (float x = 20; x < w; x += 46) c.Rect(x, 0, x + 10, h * 0.12f, Shade(Bark, 0.45f));
    c.Rect(0, h * 0.12f, w, h * 0.15f, Bark);  // the beam over the walls
    c.Rect(0, h * 0.3f, w, h * 0.33f, Shade(Bark, 0.85f));
    const float bay = w / 4.0f;
    for (int k = 0; k <= 4; ++k) c.Rect(k * bay - 8, h * 0.12f, k * bay + 8, h, Bark);  // the posts
    // A papered window in the first bay, its lattice dark on the light outside.
    const float wx0 = bay * 0.25f, wx1 = bay * 0.75f, wy0 = h * 0.4f, wy1 = h * 0.66f;
    c.Rect(wx0 - 3, wy0 - 3, wx1 + 3, wy1 + 3, Bark);
    c.VGradient(wx0, wy0, wx1, wy1, White, Mix(Paper, Gold, 0.3f));
    for (float x = wx0; x < wx1; x += (wx1 - wx0) / 4) c.Rect(x, wy0, x + 2, wy1, Bark);
    for (float y = wy0; y < wy1; y += (wy1 - wy0) / 3) c.Rect(wx0, y, wx1, y + 2, Bark);
    // A hanging scroll in the second bay: ink hills on pale silk.
    const float sx = bay * 1.5f;
    c.Rect(sx - 22, h * 0.36f, sx + 22, h * 0.78f, Mix(Moss, Paper, 0.5f));
    c.Rect(sx - 16, h * 0.39f, sx + 16, h * 0.74f, White);
    c.Poly({{sx - 14, h * 0.62f},
            {sx - 4, h * 0.48f},
            {sx + 6, h * 0.58f},
            {sx + 14, h * 0.52f},
            {sx + 14, h * 0.66f},
            {sx - 14, h * 0.66f}},
           Mix(Slate, White, 0.4f));
    c.Rect(sx - 24, h * 0.35f, sx + 24, h * 0.37f, Bark);
    c.Rect(sx - 24, h * 0.78f, sx + 24, h * 0.8f, Bark);
    // Sliding doors shut in the third bay, a lamp glowing in the fourth.
    for (int k = 0; k < 2; ++k) {
        const float x0 = bay * 2 + 12 + k * (bay - 24) / 2, x1 = x0 + (bay - 24) / 2;
        c.Rect(x0, h * 0.35f, x1, h * 0.86f, Mix(Paper, Mist, 0.3f));
        c.Frame(x0, h * 0.35f, x1, h * 0.86f, 3, Shade(Bark, 0.8f));
        c.Rect(x0 + 6, h * 0.6f, x0 + 10, h * 0.63f, Iron);
    }
    const float lx = bay * 3.5f, ly = h * 0.72f;
    c.Rect(lx - 2, ly, lx + 2, h * 0.86f, Bark);
    c.Ellipse(lx, ly - 10, 26, 22, Mix(Paper, Gold, 0.12f));
    c.Rect(lx - 10, ly - 24, lx + 10, ly + 2, Mix(Paper, Gold, 0.55f));
    c.Frame(lx - 10, ly - 24, lx + 10, ly + 2, 2, Bark);
    for (int k = 0; k < 6; ++k) c.Rect(rng.Below(w), h * 0.86f - 2, 0, 0, Shade(Paper, 0.8f));
    c.Rect(0, h * 0.86f, w, h, Shade(Bark, 0.7f));  // the skirting where the floor begins
}

// Inside a tower: walls of dressed stone, timber posts and cross-beams holding up the floor
// above, narrow windows on the night sky and torches on the walls.
void TowerHall(Canvas& c, Rng& rng, int w, int h) {
    c.Rect(0, 0, w, h, Shade(Slate, 0.7f));
    for (float y = 0; y < h; y += 24)
        for (float x = (static_cast<int>(y) / 24) % 2 ? -20 : 0; x < w; x += 40) {
            c.Rect(x + 1, y + 1, x + 39, y + 23, Shade(Slate, 0.78f + 0.08f * rng.Unit()));
        }
    const float bay = w / 3.0f;
    for (int k = 0; k < 3; ++k) {  // a window in each bay, the sky through its bars
        const float x = bay * (k + 0.5f);
        c.Rect(x - 14, h * 0.28f, x + 14, h * 0.6f, Shade(Slate, 0.45f));
        c.VGradient(x - 9, h * 0.3f, x + 9, h * 0.58f, Night, Deep);
        c.Circle(x - 3, h * 0.36f, 1.2f, White);
        c.Rect(x - 1, h * 0.3f, x + 1, h * 0.58f, Iron);
        c.Poly({{x - 14, h * 0.28f}, {x, h * 0.22f}, {x + 14, h * 0.28f}}, Shade(Slate, 0.45f));
    }
    for (int k = 0; k <= 3; ++k) c.Rect(k * bay - 10, 0, k * bay + 10, h, Bark);  // the posts
    c.Rect(0, h * 0.08f, w, h * 0.14f, Shade(Bark, 0.85f));                       // the beams of the floor above
    for (float x = 0; x < w; x += 32) c.Rect(x, h * 0.14f, x + 12, h * 0.17f, Shade(Bark, 0.6f));
    for (int k = 0; k < 3; ++k) {  // the torches between the windows
        const float x = bay * (k + 1) - 30, y = h * 0.5f;
        c.Ellipse(x, y - 8, 22, 26, Mix(Shade(Slate, 0.8f), Ember, 0.25f));
        c.Rect(x - 2, y, x + 2, y + 18, Iron);
        c.Poly({{x - 5, y}, {x, y - 16}, {x + 5, y}}, Ember);
        c.Poly({{x - 2, y}, {x, y - 9}, {x + 2, y}}, Gold);
    }
    // A stair climbing the far wall to the floor above.
    for (int k = 0; k < 8; ++k) {
        const float x = bay * 1.55f + k * 14, y = h * 0.9f - k * h * 0.09f;
        c.Rect(x, y, x + 16, y + 6, Wood);
        c.Rect(x, y + 6, x + 16, y + 8, Shade(Wood, 0.6f));
    }
}

// 白砂砦: the overseer's fort on the beach, its walls of pale stone rising out of the sand with
// a gatehouse, corner towers under dark roofs and his black banners; the sea beyond.
void SandFort(Canvas& c, const Scene& s, Rng& rng, int w, int h, float ground) {
    c.Rect(0, h * 0.5f, w, h * 0.6f, Mix(Deep, s.skyBottom, 0.35f));  // the sea at the horizon
    for (int k = 0; k < 20; ++k) c.Rect(rng.Below(w), h * 0.52f + rng.Below(h / 12), rng.Below(w), 0, Mist);
    const Color wall = Mix(Paper, Stone, 0.35f), dark = Shade(wall, 0.72f), roof = Shade(Slate, 0.6f);
    const float top = h * 0.46f;
    c.Rect(0, top, w, ground, wall);
    for (float y = top + 14; y < ground; y += 14) c.Rect(0, y, w, y + 1, dark);    // the courses
    for (float x = 0; x < w; x += 28) c.Rect(x, top - 10, x + 16, top, wall);      // the battlements
    for (float x = 30; x < w; x += 90) c.Rect(x, top + 30, x + 6, top + 44, Ink);  // the loopholes
    // Corner towers with two roofs each.
    for (float tx : {w * 0.08f, w * 0.84f}) {
        const float tw = w * 0.1f, tt = h * 0.22f;
        c.Rect(tx, tt + 30, tx + tw, ground, wall);
        c.Rect(tx + tw * 0.35f, tt + 46, tx + tw * 0.65f, tt + 60, Ink);
        c.Poly({{tx - 10, tt + 32}, {tx + tw / 2, tt + 10}, {tx + tw + 10, tt + 32}}, roof);
        c.Rect(tx + 6, tt - 4, tx + tw - 6, tt + 12, wall);
        c.Poly({{tx - 2, tt}, {tx + tw / 2, tt - 18}, {tx + tw + 2, tt}}, roof);
    }
    // The gatehouse in the middle, its doors shut under a tiled roof.
    const float g0 = w * 0.42f, g1 = w * 0.58f;
    c.Rect(g0, top - 30, g1, ground, Shade(wall, 0.92f));
    c.Poly({{g0 - 16, top - 28}, {(g0 + g1) / 2, top - 52}, {g1 + 16, top - 28}}, roof);
    c.Rect(g0 + 14, top + 14, g1 - 14, ground, Bark);
    c.Rect((g0 + g1) / 2 - 1, top + 14, (g0 + g1) / 2 + 1, ground, Ink);
    for (float y : {top + 30, ground - 18}) c.Rect(g0 + 14, y, g1 - 14, y + 4, Iron);
    // The overseer's banners on the wall.
    for (float bx : {w * 0.26f, w * 0.7f}) {
        c.Rect(bx, top - 60, bx + 3, top, Bark);
        c.Rect(bx + 3, top - 58, bx + 27, top - 22, Ink);
        c.Circle(bx + 15, top - 40, 6, Shade(Red, 0.8f));
    }
    c.Rect(0, ground, w, h, Mix(White, Sand, 0.35f));  // the white sand
}

// 鶴舞 once the curse is cut: the lord's castle on its hill over the tiled roofs of the town.
void CastleTown(Canvas& c, const Scene& s, Rng& rng, int w, int h) {
    Range(c, h * 0.52f, h * 0.2f, Mix(s.skyBottom, Slate, 0.4f), s.seed + 7, w, h);
    Hills(c, h * 0.62f, h * 0.06f, s.far, s.seed, w, h);
    // The keep: a stone base, three white storeys under dark roofs with turned-up eaves.
    const float kx = w * 0.62f, base = h * 0.56f;
    c.Poly({{kx - 70, base + 20}, {kx - 54, base - 20}, {kx + 54, base - 20}, {kx + 70, base + 20}}, Stone);
    for (int k = 0; k < 3; ++k) {
        const float hw = 46 - k * 12, y1 = base - 20 - k * 34, y0 = y1 - 26;
        c.Rect(kx - hw, y0, kx + hw, y1, White);
        c.Rect(kx - hw + 8, y0 + 8, kx - hw + 14, y0 + 16, Ink);
        c.Rect(kx + hw - 14, y0 + 8, kx + hw - 8, y0 + 16, Ink);
        c.Poly({{kx - hw - 14, y0 + 2}, {kx - hw - 4, y0 - 10}, {kx + hw + 4, y0 - 10}, {kx + hw + 14, y0 + 2}},
               Shade(Slate, 0.55f));
    }
    c.Rect(kx - 3, base - 134, kx + 3, base - 118, Gold);  // the ridge's ornament
    // The town: rows of tiled roofs and white walls down to the street.
    for (int row = 0; row < 3; ++row) {
        const float y = h * 0.64f + row * h * 0.05f;
        for (float x = -20 + row * 17 + rng.Below(10); x < w; x += 60 + rng.Below(20)) {
            c.Rect(x, y, x + 48, y + 22, Mix(Paper, s.near, 0.2f));
            c.Rect(x + 8, y + 8, x + 16, y + 16, Shade(Bark, 0.8f));
            c.Poly({{x - 6, y + 2}, {x + 24, y - 12}, {x + 54, y + 2}}, Shade(Slate, 0.7f + 0.1f * row));
        }
    }
}

// A ridge of peaks across the picture, from `base` up by as much as `amp`, filled down to the bottom.
void Range(Canvas& c, float base, float amp, Color col, std::uint32_t seed, int w, int h) {
    Rng rng(seed);
    std::vector<Pt> pts = {{0, float(h)}};
    for (float x = -20; x < w + 40; x += 30 + rng.Below(40))
        pts.push_back({x, base - amp * (0.35f + 0.65f * rng.Unit())});
    pts.push_back({float(w + 40), float(h)});
    c.Poly(pts, col);
}

// A rock wall rising at one side of the picture, from the ground to `top`, with its ledges and
// a few pines clinging to the rim: the valley's sides, the gorge's and the cliff's.
void Crag(Canvas& c, Rng& rng, float x0, float x1, float top, float ground, Color rock, bool left) {
    const float inner = left ? x1 : x0, outer = left ? x0 : x1, dir = left ? 1.0f : -1.0f;
    std::vector<Pt> pts = {{outer, ground}, {outer, top}};
    for (int k = 1; k <= 5; ++k)
        pts.push_back({outer + (inner - outer) * k / 5.0f * (0.6f + 0.4f * rng.Unit()),
                       top + (ground - top) * (k / 5.0f) * (k / 5.0f) - rng.Below(10)});
    pts.push_back({inner, ground});
    c.Poly(pts, rock);
    for (int k = 0; k < 7; ++k) {  // strata and cracks, short of the face
        const float t = (k + 0.5f) / 7.0f, y = top + 14 + t * (ground - top - 14);
        const float len = (inner - outer) * dir * t * (0.3f + 0.3f * rng.Unit());
        c.Line({outer, y}, {outer + dir * len, y + 4}, 2, Shade(rock, 0.72f));
    }
    c.Rect(std::min(outer, outer + dir * 10), top, std::max(outer, outer + dir * 10), ground, Shade(rock, 1.12f));
    for (int k = 0; k < 3; ++k) {
        const float x = outer + dir * (5 + k * 7 + rng.Below(3)), t = top - 18 - rng.Below(14);
        c.Rect(x - 2, t + 12, x + 2, top + 4, Bark);
        c.Poly({{x - 12, t + 16}, {x, t}, {x + 12, t + 16}}, Shade(Pine, 0.9f));
    }
}

// Open country on the highway: the far range, green hills, terraced paddies holding the sky, the
// road winding off between them and rock walls at both sides. No houses: the villages on the way
// stand on their maps' own layers, in front of it.
void Valley(Canvas& c, const Scene& s, Rng& rng, int w, int h, float ground) {
    Range(c, h * 0.5f, h * 0.24f, Mix(s.skyBottom, Slate, 0.45f), s.seed + 7, w, h);
    Range(c, h * 0.58f, h * 0.14f, Mix(s.far, Slate, 0.45f), s.seed + 8, w, h);
    Hills(c, h * 0.64f, h * 0.05f, s.far, s.seed, w, h);
    // The terraces, each a strip of still water behind its green bank.
    const Color water = Mix(Mix(s.skyBottom, s.skyTop, 0.3f), White, 0.25f), bank = Mix(s.near, s.far, 0.5f);
    for (int k = 0; k < 4; ++k) {
        const float y0 = h * 0.67f + k * (ground - h * 0.67f) / 4.0f, y1 = y0 + (ground - h * 0.67f) / 4.0f;
        c.Rect(0, y0, w, y1, bank);
        c.Rect(0, y0 + 2, w, y1 - 1, Mix(water, s.near, 0.1f * k));
        for (int j = 0; j < 6; ++j) {
            c.Rect(rng.Below(w), y0 + 5 + rng.Below(4), 0, 0, Mix(water, White, 0.5f));
            c.Rect(rng.Below(w), y0 + 5, rng.Below(w), 1, Mix(water, White, 0.3f));
        }
    }
    // The road: out of the foreground, round the hill and off into the pass.
    const Color road = Mix(Sand, s.near, 0.35f);
    c.Poly({{w * 0.3f, ground},
            {w * 0.42f, ground},
            {w * 0.52f, h * 0.72f},
            {w * 0.5f, h * 0.66f},
            {w * 0.46f, h * 0.66f},
            {w * 0.45f, h * 0.72f}},
           road);
    c.Poly({{w * 0.46f, h * 0.66f}, {w * 0.5f, h * 0.66f}, {w * 0.6f, h * 0.6f}, {w * 0.58f, h * 0.59f}}, road);
    // Reeds at the water's edge, pines on the hills.
    for (int k = 0; k < 30; ++k) {
        const float x = rng.Below(w), y = h * 0.7f + rng.Below(static_cast<int>(ground - h * 0.7f));
        c.Line({x, y}, {x + 2 - rng.Below(5), y - 8 - rng.Below(6)}, 1, Shade(s.near, 0.75f));
    }
    for (int k = 0; k < 9; ++k) {
        const float x = w * 0.15f + rng.Below(w * 7 / 10), y = h * 0.64f - rng.Below(12), th = 22 + rng.Below(16);
        c.Rect(x - 1.5f, y - th * 0.3f, x + 1.5f, y + 2, Bark);
        c.Poly({{x - 9, y - th * 0.3f}, {x, y - th}, {x + 9, y - th * 0.3f}}, Mix(Pine, s.far, 0.35f));
    }
    const Color rock = Mix(Stone, s.far, 0.35f);
    Crag(c, rng, 0, w * 0.17f, h * 0.22f, ground, rock, true);
    Crag(c, rng, w * 0.85f, float(w), h * 0.3f, ground, Shade(rock, 0.92f), false);
}

// Grey plumes climbing from beyond the hills and leaning with the wind.
void Smoke(Canvas& c, Rng& rng, int w, int h, Color col) {
    for (int k = 0; k < 2; ++k) {
        float x = w * (0.18f + 0.36f * k) + rng.Below(30), y = h * 0.64f;
        for (int j = 0; j < 10; ++j, y -= h * 0.05f, x += 5 + j + rng.Below(5)) {
            c.Ellipse(x, y, 6 + j * 2.5f, 4 + j * 1.2f, Mix(col, Ash, 0.04f * j));
            c.Ellipse(x - 2, y - 2, 3 + j * 1.5f, 2 + j * 0.6f, Mix(col, Ash, 0.1f + 0.04f * j));
        }
    }
}

void PaintScene(Canvas& c, const Scene& s, int w, int h) {
    c.VGradient(0, 0, w, h, s.skyTop, s.skyBottom);
    Rng rng(s.seed);
    if (s.feature == Feature::Stars || s.moon)
        for (int k = 0; k < 60; ++k) {
            c.Rect(rng.Below(w), rng.Below(h / 2), 0, 0, White);
            c.Rect(rng.Below(w), rng.Below(h / 2), 0, 0, White);
        }
    if (s.moon) {
        float mx = w * 0.9f, my = h * 0.12f;
        c.Circle(mx, my, h * 0.07f, Paper);
    } else {
        for (int k = 0; k < 4; ++k) {
            float cx = rng.Below(w), cy = h * (0.1f + rng.Unit() * 0.2f);
            for (int j = 0; j < 4; ++j) c.Ellipse(cx + j * 22, cy + (j % 2) * 5, 28, 12, Mix(s.skyTop, White, 0.6f));
        }
    }
    if (s.feature == Feature::Cave) {
        c.Rect(0, 0, w, h, Shade(s.far, 0.6f));
        for (int k = 0; k < 24; ++k) {
            float x = rng.Below(w), len = h * (0.08f + rng.Unit() * 0.2f);
            c.Poly({{x - 14, 0}, {x + 14, 0}, {x, len}}, s.far);
            c.Poly({{x - 20, float(h)}, {x + 20, float(h)}, {x + 4, h - len}}, s.near);
        }
        for (int k = 0; k < 14; ++k) c.Circle(rng.Below(w), rng.Below(h), 2, Ice);
        return;
    }
    if (s.feature == Feature::Room) return Room(c, rng, w, h);
    if (s.feature == Feature::TowerHall) return TowerHall(c, rng, w, h);
    float ground = h * 0.8f;
    if (s.smoke) Smoke(c, rng, w, h, Mix(Slate, s.skyTop, 0.45f));
    if (s.feature == Feature::SandFort) return SandFort(c, s, rng, w, h, ground);
    if (s.feature == Feature::CastleTown) {
        CastleTown(c, s, rng, w, h);
        c.Rect(0, ground, w, h, s.near);
        return;
    }
    if (s.feature == Feature::Valley) {
        Valley(c, s, rng, w, h, ground);
        c.Rect(0, ground, w, h, s.near);
        return;
    }
    Hills(c, h * 0.62f, h * 0.08f, s.far, s.seed, w, h);
    switch (s.feature) {
    case Feature::Houses:
        for (int k = 0; k < 6; ++k) {
            float x = 30 + k * (w / 6.0f) + rng.Below(30), hw = 34 + rng.Below(16), top = ground - 40 - rng.Below(20);
            c.Rect(x, top, x + hw * 2, ground, Mix(Paper, s.near, 0.4f));
            c.Poly({{x - 8, top}, {x + hw, top - 30}, {x + hw * 2 + 8, top}}, Mix(Red, s.near, 0.3f));
            c.Rect(x + hw - 8, ground - 26, x + hw + 8, ground, Bark);
            c.Rect(x + 10, top + 10, x + 24, top + 22, Gold);
        }
        break;
    case Feature::Trees:
        for (int k = 0; k < 14; ++k) {
            float x = rng.Below(w), th = 70 + rng.Below(90);
            c.Rect(x - 4, ground - th * 0.4f, x + 4, ground, Bark);
            c.Poly({{x - 30, ground - th * 0.3f}, {x, ground - th}, {x + 30, ground - th * 0.3f}},
                   Mix(Pine, s.near, 0.4f));
        }
        break;
    case Feature::Sea:
    case Feature::Ship:
        c.Rect(0, h * 0.6f, w, h, Mix(Deep, Sky, 0.35f));
        for (int k = 0; k < 40; ++k) {
            c.Rect(rng.Below(w), h * 0.62f + rng.Below(h / 3), 0, 0, White);
            c.Rect(rng.Below(w), h * 0.62f + rng.Below(h / 3), rng.Below(w), 0, Mist);
        }
        for (int y = int(h * 0.64f); y < h; y += 14) c.Rect(0, y, w, y + 2, Mix(Sky, White, 0.3f));
        if (s.feature == Feature::Ship) {
            c.Poly({{w * 0.2f, h * 0.7f}, {w * 0.8f, h * 0.7f}, {w * 0.72f, h * 0.86f}, {w * 0.28f, h * 0.86f}}, Bark);
            c.Rect(w * 0.49f, h * 0.2f, w * 0.51f, h * 0.7f, Wood);
            c.Poly({{w * 0.52f, h * 0.24f}, {w * 0.7f, h * 0.44f}, {w * 0.52f, h * 0.62f}}, Paper);
        } else {
            Hills(c, h * 0.6f, h * 0.05f, Sand, s.seed + 1, w / 3, h * 3 / 4);
        }
        return;
    case Feature::Tower:
        for (int k = 0; k < 4; ++k) {
            float x = w * (0.1f + k * 0.25f), tw = 40 + k * 6;
            c.Rect(x, h * 0.15f + k * 12, x + tw, ground, s.near);
            for (int j = 0; j < 5; ++j)
                c.Rect(x + tw / 2 - 4, h * 0.22f + k * 12 + j * 40, x + tw / 2 + 4, h * 0.22f + k * 12 + j * 40 + 14,
                       Gold);
        }
        break;
    case Feature::Castle: {
        float x0 = w * 0.25f, x1 = w * 0.75f;
        c.Rect(x0, h * 0.4f, x1, ground, s.near);
        for (int k = 0; k < 4; ++k) {
            float tx = x0 - 20 + k * (x1 - x0) / 3;
            c.Rect(tx, h * 0.25f, tx + 40, ground, s.near);
            c.Poly({{tx - 6, h * 0.25f}, {tx + 20, h * 0.1f}, {tx + 46, h * 0.25f}}, Shade(s.near, 0.7f));
            c.Rect(tx + 16, h * 0.32f, tx + 24, h * 0.38f, Ember);
        }
        break;
    }
    case Feature::Arena:
        for (int k = 0; k < 9; ++k)
            c.Rect(k * w / 8.0f - 14, h * 0.3f, k * w / 8.0f + 14, ground, s.near),
                c.Rect(k * w / 8.0f - 20, h * 0.28f, k * w / 8.0f + 20, h * 0.32f, Shade(s.near, 1.2f));
        break;
    case Feature::Walls:
        c.Rect(0, h * 0.45f, w, ground, s.near);
        for (int x = 0; x < w; x += 40) c.Rect(x, h * 0.41f, x + 22, h * 0.45f, s.near);
        for (int k = 0; k < 5; ++k) c.Rect(40 + k * w / 5.0f, h * 0.55f, 60 + k * w / 5.0f, h * 0.62f, Ember);
        break;
    case Feature::Gate:
        c.Rect(0, h * 0.5f, w, ground, s.near);
        c.Rect(w * 0.4f, h * 0.35f, w * 0.6f, ground, Shade(s.near, 0.8f));
        c.Rect(w * 0.45f, h * 0.5f, w * 0.55f, ground, Ink);
        for (int k = 0; k < 4; ++k)
            c.Rect(w * 0.455f + k * w * 0.027f, h * 0.5f, w * 0.455f + k * w * 0.027f + 4, ground, Iron);
        break;
    case Feature::Palisade: Palisade(c, rng, w, h, ground); break;
    case Feature::Marsh: Marsh(c, rng, w, h, ground, s.near); return;
    case Feature::Stars:
    case Feature::Valley:
    case Feature::Cave:
    case Feature::Room:
    case Feature::TowerHall:
    case Feature::SandFort:
    case Feature::CastleTown: break;
    }
    c.Rect(0, ground, w, h, s.near);
}

const std::map<std::string_view, Scene, std::less<>>& Scenes() {
    static const std::map<std::string_view, Scene, std::less<>> scenes = {
        {Code(kPictureBackdropHighwayDay), {Sky, Mist, Moss, Leaf, Feature::Valley, false, 1}},
        {Code(kPictureBackdropHighwayDusk),
         {Violet, Ember, Shade(Moss, 0.6f), Shade(Leaf, 0.6f), Feature::Valley, true, 2}},
        {Code(kPictureBackdropIsland), {Sky, Ice, Teal, Sand, Feature::Sea, false, 3}},
        {Code(kPictureBackdropShip), {Deep, Sky, Slate, Deep, Feature::Ship, false, 4}},
        {Code(kPictureBackdropForest), {Pine, Moss, Shade(Pine, 0.7f), Shade(Moss, 0.7f), Feature::Trees, false, 5}},
        {Code(kPictureBackdropCaves), {Ink, Slate, Slate, Iron, Feature::Cave, false, 6}},
        {Code(kPictureBackdropDarkSky),
         {Blood, Ink, Shade(Violet, 0.5f), Shade(Blood, 0.5f), Feature::Trees, true, 7, true}},
        {Code(kPictureBackdropLastCastle), {Night, Violet, Shade(Violet, 0.5f), Iron, Feature::Castle, true, 8}},
        {Code(kPictureBackdropGatedVillage), {Sky, Paper, Moss, Shade(Moss, 0.85f), Feature::Palisade, false, 9}},
        {Code(kPictureBackdropArena), {Night, Deep, Slate, Shade(Stone, 0.7f), Feature::Arena, true, 10}},
        {Code(kPictureBackdropWildHills), {Sky, Mist, Moss, Pine, Feature::Trees, false, 14}},
        {Code(kPictureBackdropStronghold), {Ink, Night, Iron, Shade(Slate, 0.6f), Feature::Walls, true, 15}},
        {Code(kPictureBackdropRoom), {Paper, Paper, Bark, Bark, Feature::Room, false, 40}},
        {Code(kPictureBackdropTowerHall), {Night, Deep, Slate, Iron, Feature::TowerHall, false, 41}},
        {Code(kPictureBackdropMarsh),
         {Mix(Slate, Mist, 0.5f), Mist, Shade(Pine, 0.7f), Mix(Moss, Earth, 0.55f), Feature::Marsh, false, 42}},
        {Code(kPictureBackdropMarshDusk),
         {Violet, Ember, Shade(Pine, 0.5f), Shade(Mix(Moss, Earth, 0.5f), 0.6f), Feature::Marsh, true, 43}},
        {Code(kPictureBackdropMarshRedSky),
         {Blood, Ink, Shade(Violet, 0.5f), Shade(Mix(Moss, Blood, 0.5f), 0.5f), Feature::Marsh, true, 44}},
        {Code(kPictureBackdropSandFort), {Sky, Mist, Teal, Sand, Feature::SandFort, false, 45}},
        {Code(kPictureBackdropSandFortRedSky),
         {Blood, Ink, Shade(Violet, 0.5f), Sand, Feature::SandFort, true, 46, true}},
        {Code(kPictureBackdropCastleTown),
         {Mix(Sky, Ice, 0.4f), Mix(Rose, Paper, 0.6f), Moss, Leaf, Feature::CastleTown, false, 47}},
        {Code(kPictureBackdropHighwaySeaLight),
         {Mix(Sky, Ice, 0.4f), Mix(Rose, Paper, 0.6f), Moss, Leaf, Feature::Valley, false, 48}},
        {Code(kPictureLoadingRoad), {Sky, Paper, Moss, Leaf, Feature::Trees, false, 21}},
        {Code(kPictureLoadingIsland), {Sky, Ice, Teal, Sand, Feature::Sea, false, 22}},
        {Code(kPictureLoadingCave), {Ink, Slate, Slate, Iron, Feature::Cave, false, 23}},
        {Code(kPictureLoadingPrologue), {Ink, Night, Iron, Slate, Feature::Walls, true, 24}},
        {Code(kPictureLoadingShip), {Deep, Sky, Slate, Deep, Feature::Ship, false, 25}},
        {Code(kPictureLoadingForest), {Pine, Leaf, Shade(Pine, 0.7f), Moss, Feature::Trees, false, 26}},
        {Code(kPictureLoadingTower), {Night, Deep, Slate, Iron, Feature::Tower, true, 27}},
        {Code(kPictureLoadingVillage), {Sky, Mist, Moss, Leaf, Feature::Houses, false, 28}},
        {Code(kPictureLoadingCastle), {Night, Violet, Shade(Violet, 0.5f), Iron, Feature::Castle, true, 29}},
        {Code(kPictureLoadingMarsh), {Night, Deep, Shade(Pine, 0.6f), Shade(Moss, 0.45f), Feature::Marsh, true, 30}},
        {Code(kPictureLoadingWakingInTheDark), {Ink, Ink, Shade(Night, 0.7f), Night, Feature::Stars, false, 31}},
        {Code(kPictureLoadingGate), {Ember, Paper, Slate, Stone, Feature::Gate, false, 32}},
        {Code(kPictureLoadingMountains), {Ice, White, Stone, Slate, Feature::Trees, false, 33}},
        {Code(kPictureLoadingNight), {Ink, Night, Deep, Shade(Night, 0.7f), Feature::Stars, true, 34}},
        {Code(kPictureLoadingStronghold), {Blood, Ember, Iron, Shade(Iron, 0.7f), Feature::Walls, false, 35}},
        {Code(kPictureLoadingRuins), {Ochre, Sand, Earth, Bark, Feature::Arena, false, 37}},
        {Code(kPictureLoadingBridge), {Sky, White, Slate, Deep, Feature::Sea, false, 38}},
        {Code(kPictureLoadingLastRoad), {Violet, Rose, Shade(Violet, 0.6f), Night, Feature::Castle, false, 39}},
    };
    return scenes;
}

void LoadingPicture(Canvas& c, const Scene& s, int index) {
    Canvas scene(640, 440);
    PaintScene(scene, s, 640, 440);
    c.Blit(scene, 0, 0);
    // The heroine on her way, a different stride on every picture, dressed as she is when the story
    // unlocks the picture: the prologue's, her journey's, and once she has risen again (the pictures
    // unlocked from the duelist's fall on) her later look.
    const PoseId poses[] = {WalkA, Idle, Strike, WalkC, HighGuard, Calm, Blink, WindUp, Spin};
    constexpr int kRisenAgain[] = {5, 9, 14, 15, 17, 18, 19}, kPrologueLoading = 4;
    const bool risen = std::find(std::begin(kRisenAgain), std::end(kRisenAgain), index) != std::end(kRisenAgain);
    const Look& look = index == kPrologueLoading ? kPrologue : risen ? kLater : kEarly;
    DrawFigure(c, 60 + (index % 5) * 70, 440 - 200, 192, MakePose(poses[index % 9]), look, index % 2 == 1);
    // The bottom strip and the right edge stay plain under the game's caption.
    c.Rect(0, 440, 680, 480, Paper);
    c.Rect(640, 0, 680, 480, Paper);
    c.Rect(0, 438, 680, 440, Gold);
}

// ---- Faces ------------------------------------------------------------------------------------

void FaceSheet(Canvas& c, int sheet) {
    for (int cell = 0; cell < 64; ++cell) {
        if (!FaceCellOf(sheet, cell).known) continue;
        // Each cell shows the mood the story's table of faces gives it; a face without one stops the tool.
        Mood mood;
        if (!FaceMoodOf(sheet, cell, &mood)) {
            std::fprintf(stderr, "datagen: face %d:%d has no mood in the table of faces\n", sheet, cell);
            std::abort();
        }
        DrawFaceCell(c, (cell % 8) * 96, (cell / 8) * 96, 96, sheet, cell, mood);
    }
    // The notice and caption cells of sheet 2 are plain plates with a mark.
    if (sheet == 2)
        for (int cell : {1, 2}) {
            float x = (cell % 8) * 96.0f, y = 0;
            c.Rect(x + 1, y + 1, x + 95, y + 95, Paper);
            c.Frame(x + 1, y + 1, x + 95, y + 95, 3, Ochre);
            CentreText(c, x + 48, y + 26, cell == 1 ? "記" : "！", 44, cell == 1 ? Deep : Red, Paper);
        }
}

// Every face cell with its place and its mood written under it, to look over against the table of faces.
Canvas FaceMontageSheet() {
    constexpr int kCols = 8, kTile = 96, kGap = 12, kLabel = 34;
    const int rows = (static_cast<int>(std::size(kFaceMoods)) + kCols - 1) / kCols;
    Canvas sheet(kCols * (kTile + kGap) + kGap, rows * (kTile + kLabel) + kGap, Ink);
    int k = 0;
    for (int s = 0; s < 3; ++s)
        for (int cell = 0; cell < 64; ++cell) {
            Mood mood;
            if (!FaceCellOf(s, cell).known || !FaceMoodOf(s, cell, &mood)) continue;
            const int x = kGap + (k % kCols) * (kTile + kGap), y = kGap + (k / kCols) * (kTile + kLabel);
            DrawFaceCell(sheet, x, y, kTile, s, cell, mood);
            const std::string place =
                std::to_string(s) + ":" + std::to_string(cell) + " " + CastMember(FaceCellOf(s, cell).who).name;
            sheet.Text(static_cast<float>(x), static_cast<float>(y + kTile + 1), place, 12, Paper);
            sheet.Text(static_cast<float>(x), static_cast<float>(y + kTile + 15), std::string(MoodNameOf(mood)), 13,
                       Gold);
            ++k;
        }
    return sheet;
}

// ---- Windows, start screens -------------------------------------------------------------------

// Black text runs from x 100 to the right edge, its label and four lines filling the window down to
// its last row of pixels: a light page, framed at the top and the sides only. The face cells bring
// their own frame, so a talk without a face (the innkeeper's, shown large above) leaves no empty box.
void MessageWindow(Canvas& c) {
    c.VGradient(0, 0, 640, 96, White, Paper);
    c.Rect(0, 0, 640, 3, Bark);
    c.Rect(0, 0, 3, 96, Bark);
    c.Rect(637, 0, 640, 96, Bark);
    c.Rect(3, 3, 637, 4, Ochre);
}

// The rows of the title's notice, with a margin round its letters, and the mist's soft edges.
constexpr struct { float top, bottom; } kTitleNoticeBand = {142, 212};
constexpr float kTitleMistFade = 10;

void TitleScene(Canvas& c, bool cleared) {
    Scene s = cleared ? Scene{Ember, Paper, Shade(Violet, 0.6f), Night, Feature::Castle, false, 90}
                      : Scene{Ink, Deep, Shade(Night, 0.8f), Ink, Feature::Castle, true, 91};
    PaintScene(c, s, 640, 480);
    c.Poly({{0, 480}, {0, 380}, {260, 360}, {300, 480}}, Shade(s.near, 0.8f));
    // The notice the title shows as it is left stands in red from (100, 150) over three lines: a
    // bank of even mist lies across the castle there, the name above it and the subtitle below.
    const Color mist = Mix(Mist, s.skyBottom, 0.15f);
    c.VGradient(0, kTitleNoticeBand.top - kTitleMistFade, 640, kTitleNoticeBand.top, s.skyBottom, mist);
    c.Rect(0, kTitleNoticeBand.top, 640, kTitleNoticeBand.bottom, mist);
    c.VGradient(0, kTitleNoticeBand.bottom, 640, kTitleNoticeBand.bottom + kTitleMistFade, mist, s.skyBottom);
    DrawFigure(c, 120, 200, 192, MakePose(cleared ? Calm : Idle), cleared ? kLater : kEarly, false);
    CentreText(c, 360, 8, "Quorrin", 96, Gold);
    CentreText(c, 400, 222, "クオリン", 32, Paper);
    if (cleared) CentreText(c, 400, 268, "― 踏破 ―", 24, White, Blood);
    c.Rect(0, 440, 640, 480, Mix(s.skyBottom, White, 0.6f));  // light ground under the blue credit line
}

void Splash(Canvas& c) {
    c.Rect(0, 0, 640, 480, Ink);
    c.Ring(320, 200, 90, 6, Gold);
    c.Line({250, 280}, {390, 120}, 8, White);
    c.Line({236, 268}, {262, 294}, 8, Gold);
    CentreText(c, 320, 320, "QUORRIN", 48, Paper);
    CentreText(c, 320, 380, "制作チーム", 22, Stone);
}

void MenuItem(Canvas& c, const char* label) { RimText(c, 0, 8, label, 14, White); }

void TitleCursor(Canvas& c) {
    c.Poly({{4, 6}, {28, 16}, {4, 26}, {10, 16}}, Gold);
    c.Outline(0, 0, 32, 32, Ink);
}

void PlayerPicture(Canvas& c) {
    DrawFace(c, 0, 0, 256, {Skin, Deep, Sky, Teal, HairStyle::Short, 0}, Mood::Smile);
    CentreText(c, 128, 222, "PLAYER", 24, White);
}

// A picture the game loads and never shows: a plain plate of its size.
void SparePicture(Canvas& c) {
    c.Rect(0, 0, c.W(), c.H(), Shade(Bark, 0.6f));
    c.Frame(0, 0, c.W(), c.H(), 2, Ochre);
}

// The field's sheets and frames, the faces, the message window, the fade and the title screen's.
const PicturePainter kScreenPictures[] = {
    {kPictureHeroine, HeroineSheet},
    {kPictureAttackEffects, AttackSheet},
    {kPictureHudFrame, HudFrame},
    {kPicturePlates, PlateSheet},
    {kPictureWeaponPlates, WeaponPlates},
    {kPictureSpiritGauge, Gauge},
    {kPictureGroundTiles, GroundAtlas},
    {kPictureObjectTiles, ObjectAtlas},
    {kPictureFacesHeroine, [](Canvas& c) { FaceSheet(c, 0); }},
    {kPictureFacesBosses, [](Canvas& c) { FaceSheet(c, 1); }},
    {kPictureFacesCompanions, [](Canvas& c) { FaceSheet(c, 2); }},
    {kPictureMessageWindow, MessageWindow},
    {kPictureFadeBlack, [](Canvas& c) { c.Rect(0, 0, c.W(), c.H(), 0x000000); }},
    {kPictureTitle, [](Canvas& c) { TitleScene(c, false); }},
    {kPictureTitleCleared, [](Canvas& c) { TitleScene(c, true); }},
    {kPictureSplash, Splash},
    {kPictureTitleNewGame, [](Canvas& c) { MenuItem(c, "はじめから"); }},
    {kPictureTitleContinue, [](Canvas& c) { MenuItem(c, "つづきから"); }},
    {kPictureTitleCursor, TitleCursor},
    {kPictureSpare, SparePicture},
};

}  // namespace

void PaintBackdrop(Canvas& c, std::string_view scene, int w, int h) {
    if (auto it = Scenes().find(scene); it != Scenes().end()) PaintScene(c, it->second, w, h);
}

Canvas FaceMontage() { return FaceMontageSheet(); }

Canvas MakePicture(const Entry& e) {
    Canvas c(e.width, e.height);
    std::string name(e.file.substr(0, 3));
    if (PaintPictureFrom(kScreenPictures, c, name)) return c;
    if (e.file == InData(kPictureDefaultPlayer))
        PlayerPicture(c);
    else if (auto it = Scenes().find(name); it != Scenes().end()) {
        if (name[0] == 'L')
            LoadingPicture(c, it->second, std::stoi(name.substr(1)));
        else
            PaintScene(c, it->second, e.width, e.height);
    } else if (!PaintEnemySheet(c, name) && !PaintBossSheet(c, name) && !PaintMenuPicture(c, name) &&
               !PaintTownPicture(c, name) && !PaintEndingPicture(c, name) && !PaintExtrasPicture(c, name)) {
        // Every file of the manifest has its painter; a new entry without one stops the tool.
        std::fprintf(stderr, "datagen: nothing paints %s\n", std::string(e.file).c_str());
        std::abort();
    }
    return c;
}

}  // namespace datagen
