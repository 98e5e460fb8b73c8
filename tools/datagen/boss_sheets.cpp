// The bosses' sheets: each boss's figure in every pose its fight shows, and its attacks' effects.
#include <algorithm>
#include <cmath>
#include <string>

#include "cast.h"
#include "manifest.h"
#include "sheet_kit.h"

namespace datagen {

namespace {

using namespace pal;

constexpr float kNoBlade = 999;

// Paints the same picture twice: plain in cell (col, row) and facing left in (leftCol, row).
template <typename Paint>
void BothWays(CastSheet& s, int col, int leftCol, int row, Paint paint, Color rim = Ink) {
    s.Effect(col, row, col, row, paint, false, rim);
    s.Effect(leftCol, row, leftCol, row, paint, true, rim);
}

// ---- boss 3, the cat-spirit swordsman, and boss 10, the old swordsman --------------------

const Look& kCatSword = LookOf(Who::Madara);
const Look& kOldSword = LookOf(Who::Sougen);

void Boss03(CastSheet& s) {
    Pose lazy = Stand(70);
    lazy.closedEyes = true;  // he would rather be asleep in the sun
    s.Figure(0, 0, lazy, kCatSword);
    // His own stroll in the story's scenes, between the lazy stand: two strides, eyes half shut.
    for (int k = 1; k <= 2; ++k) {
        Pose stroll = Walk(k, 70);
        stroll.closedEyes = true;
        s.Figure(k, 0, stroll, kCatSword);
    }
    s.Figure(0, 1, Walk(0, 60), kCatSword);
    s.Figure(1, 1, Walk(1, 60), kCatSword);
    s.Figure(2, 1, Walk(2, 60), kCatSword);
    s.Figure(3, 0, With({}, 14, 150, 120, 34, -30, 190, 3.5f), kCatSword);
    Pose dash = With({}, 30, 20, 160, 44, -42, 10, 2);
    dash.dash = 4;
    s.Figure(4, 0, dash, kCatSword);
    // The dash leaves a trail behind the body: streaks brightening toward it.
    s.Effect(
        3, 1, 4, 1,
        [](Canvas& c, float w, float h) {
            for (int k = 0; k < 5; ++k) {
                float y = h * (0.25f + 0.12f * k), from = w * (0.05f + 0.17f * ((k * 3) % 5));
                c.Line({from, y}, {w - 3, y}, k % 2 ? 1.6f : 2.4f, k % 2 ? Mist : Sky);
            }
            Lance(c, {w - 2, h * 0.5f}, {w * 0.15f, h * 0.5f}, 7, Sky);
        },
        false, Deep);
    // The follow-up cuts from his back edge to a body's width in front.
    const Pose follow = With({}, 18, 10, 165, 38, -34, kNoBlade, 2);
    s.Figure(5, 0, follow, kCatSword);
    const Pt hand = FrontHand(follow);
    s.Effect(
        5, 1, 6, 1,
        [&](Canvas& c, float w, float) {
            SweptBlade(c, hand, {w - 3, hand.y + 1}, -40, 2.4f, kCatSword.blade, kCatSword.trim, Sky);
        },
        false, Deep);
    // The high slash rises in front of him, up past his head.
    s.Figure(6, 0, With({}, -5, -70, 130, 20, -16, -80, 0), kCatSword);
    s.Effect(
        7, 0, 7, 1,
        [](Canvas& c, float, float h) {
            Sweep(c, {-12, h - 20}, 38, -80, 40, 10, Ice);
        },
        false, Deep);
    // Aiming along the blade, then the blade flung forward as the wave leaves it.
    s.Figure(0, 2, With({}, -4, -20, 150, 16, -14, -15, 0), kCatSword);
    s.Figure(1, 2, With({}, 12, 5, 170, 30, -26, 0, 1), kCatSword);
    // The wave: a crescent flying ahead of a long wake, starting over his body.
    s.Effect(
        2, 2, 4, 2,
        [](Canvas& c, float w, float h) {
            Streaks(c, 6, w - 20, h * 0.5f, 14, 4, Ice);
            Sweep(c, {w - 28, h * 0.5f}, 24, -62, 62, 9, Sky);
        },
        false, Deep);
    s.Figure(0, 3, Hurt(-40), kCatSword);
    // Beaten: down on one knee, empty-handed, turned toward her on his left; beside it his sword
    // on the ground, its point to the right.
    Pose beaten;
    beaten.crouch = 4;
    beaten.knee = 50;
    beaten.lean = 20;
    beaten.sword = kNoBlade;
    beaten.armFront = 100;
    beaten.armBack = 110;
    s.Figure(1, 3, beaten, kCatSword, true);
    s.Effect(
        2, 3, 2, 3,
        [](Canvas& c, float w, float h) {
            const float y = h - 5;
            Lance(c, {w * 0.34f, y}, {w - 2, y}, 3.5f, kCatSword.blade);
            c.Line({w * 0.34f, y - 4}, {w * 0.34f, y + 3}, 2, Gold);
            c.Line({3, y}, {w * 0.33f, y}, 2.6f, kCatSword.trim);
        },
        false, Deep);
}

void Boss10(CastSheet& s) {
    auto twin = [](Pose p) {
        p.twoBlades = true;
        return p;
    };
    // The figure's own steps (story scenes), then the fight's walk.
    s.Figure(0, 4, twin(Stand(70)), kOldSword);
    s.Figure(1, 4, twin(Walk(0, 70)), kOldSword);
    s.Figure(2, 4, twin(Walk(2, 70)), kOldSword);
    for (int k = 0; k < 3; ++k) s.Figure(3 + k, 4, twin(Walk(k, 40)), kOldSword);
    s.Figure(6, 4, twin(With({}, 8, -120, -150, 26, -22, -140, 2.5f)), kOldSword);
    s.Figure(7, 4, twin(Hurt(-40)), kOldSword);
    // The strike: blades drawn up out of the body, then the dash that carries them.
    const Pose strike = twin(With({}, 10, -60, 170, 30, -26, -70, 1.5f));
    s.Figure(0, 5, strike, kOldSword);
    Pose dash = twin(With({}, 28, -30, 175, 44, -40, -45, 2.5f));
    dash.dash = 4;
    s.Figure(1, 5, dash, kOldSword);
    // The flurry: one turn of his two blades round his body, three steps of it.
    s.Figure(2, 5, twin(With({}, 18, 160, -20, 30, -28, 170, 2)), kOldSword);
    s.Figure(3, 5, twin(With({}, 20, 60, -120, 34, -30, 50, 2.5f)), kOldSword);
    s.Figure(4, 5, twin(With({}, 24, 0, 180, 40, -36, 0, 3)), kOldSword);
    // The rising strike blade: a flash over the body alone, the whole cut up and in front.
    s.Effect(
        0, 6, 1, 7,
        [](Canvas& c, float, float h) {
            Sweep(c, {14, h - 14}, 34, -95, 20, 11, Mist);
            Glint(c, {22, h - 18}, 8, White);
            c.Line({10, h - 8}, {24, h - 24}, 2, kOldSword.blade);
        },
        false, Deep);
    // The two flurry blades: 192-pixel sweeps from behind him to far in front, drawn from the left as
    // they grow, so every left part reads as a sweep on its own; one rides high, the other low.
    for (int row : {6, 7}) {
        s.Effect(
            2, row, 7, row,
            [row](Canvas& c, float w, float h) {
                const float bend = row == 6 ? 7 : -7;
                Band(c, 1, w - 1, {h / 2, bend, 4, 4, false, 1.5f}, row == 6 ? Mist : Ice, Mix(Ice, White, 0.5f));
                for (int k = 1; k < 6; ++k)
                    Glint(c, {k * w / 6, h / 2 - std::sin(k / 6.0f * 3.14159f) * bend}, 5, White);
            },
            false, Deep);
    }
}

void Bosses03_10MadaraSogenSheet(CastSheet& s) {
    Boss03(s);
    Boss10(s);
}

// ---- bosses 6 and 21, the herbalist and the herbalist gone astray ----------------------------

const Look& kHerbalist = LookOf(Who::Ai);

// A vine from a to b, waving wave pixels to either side, with leaves (or thorns) along it.
void Vine(Canvas& c, Pt a, Pt b, float width, float wave, Color stem, Color leaf, bool thorns) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len <= 0) return;
    Pt n{-dy / len, dx / len};
    const int steps = std::max(6, static_cast<int>(len / 3));
    Pt prev = a;
    for (int k = 1; k <= steps; ++k) {
        float t = static_cast<float>(k) / steps, off = std::sin(t * 9) * wave * std::sin(t * 3.14159f);
        Pt p{a.x + dx * t + n.x * off, a.y + dy * t + n.y * off};
        c.Line(prev, p, width * (1.15f - 0.5f * t), stem);
        if (k % 4 == 2) {
            float side = (k / 4) % 2 ? 1.0f : -1.0f;
            Pt tip{p.x + n.x * side * (thorns ? 3.5f : 4.5f), p.y + n.y * side * (thorns ? 3.5f : 4.5f)};
            // clang-format off
            if (thorns)
                c.Poly({{p.x - dx / len * 1.5f, p.y - dy / len * 1.5f}, tip,
                        {p.x + dx / len * 1.5f, p.y + dy / len * 1.5f}},
                       leaf);
            else
                c.Ellipse((p.x + tip.x) / 2, (p.y + tip.y) / 2, 2.6f, 1.6f, leaf);
            // clang-format on
        }
        prev = p;
    }
}

void Herbalist(CastSheet& s) {
    s.Figure(0, 0, Stand(70), kHerbalist);
    s.Figure(2, 0, Walk(0, 70), kHerbalist);
    s.Figure(3, 0, Walk(2, 70), kHerbalist);
    s.Figure(4, 0, With({}, -8, -130, 150, 22, -18, -150, 1.5f), kHerbalist);
    s.Figure(5, 0, With({}, 20, 10, 165, 38, -34, 20, 2.5f), kHerbalist);
    s.Figure(6, 0, With({}, 10, -20, 160, 30, -26, -20, 1), kHerbalist);
    Pose rise = With({}, 0, -100, -80, 30, -10, -100, 0);
    rise.knee = 50;
    s.Figure(7, 0, rise, kHerbalist);
    s.Figure(6, 1, Hurt(-40), kHerbalist);
    Pose slam = With({}, 10, 90, -90, 20, -20, 90, 2);
    slam.knee = 30;
    s.Figure(7, 1, slam, kHerbalist);
}

void Boss06Effects(CastSheet& s) {
    const Color rim = Pine;
    // The swing sweeps from behind her, over her, to a body's width in front; its left cell is drawn
    // alone beside her as it starts.
    s.Effect(
        0, 1, 2, 1,
        [](Canvas& c, float w, float h) {
            Band(c, 2, w - 2, {h * 0.6f, 8, 2.5f, 6, false}, Leaf, Mix(Leaf, White, 0.45f));
            for (int k = 1; k < 6; ++k) c.Ellipse(k * w / 6, h * 0.6f + 7 - (k % 2) * 14, 2.5f, 1.5f, Moss);
        },
        false, rim);
    // The pillar of vines in front of her, drawn from its root up as it grows.
    s.Effect(
        4, 1, 4, 3,
        [](Canvas& c, float w, float h) {
            for (int k = 0; k < 3; ++k) Vine(c, {8.0f + k * 8, h - 2}, {10.0f + k * 6, 6}, 3.5f, 3, Moss, Leaf, false);
            for (int k = 0; k < 3; ++k) c.Ellipse(w / 2 + (k - 1) * 7, 7, 4, 3, Leaf);
            Glint(c, {w / 2, 6}, 5, Gold);
        },
        false, rim);
    // The grab: vines coil round her and lash out forward and up.
    s.Effect(
        0, 2, 1, 3,
        [](Canvas& c, float, float h) {
            c.Ring(16, h - 16, 11, 3, Moss);
            for (Pt tip : {Pt{58, 20}, Pt{52, h - 10}, Pt{40, 6}}) Vine(c, {20, h - 18}, tip, 3, 3, Moss, Leaf, false);
        },
        false, rim);
    // The thrown leaf-blade: a green crescent riding its own wind; it is drawn squeezed to 20 high.
    s.Effect(
        2, 2, 3, 2,
        [](Canvas& c, float w, float h) {
            Band(c, 2, w - 14, {h / 2, 0, 3, 10, false}, Leaf, Mix(Leaf, White, 0.5f));
            Sweep(c, {w - 24, h / 2}, 18, -75, 75, 8, Leaf);
        },
        false, rim);
    // Her blade spinning through the air (a story scene).
    s.Effect(
        2, 3, 2, 3,
        [](Canvas& c, float, float) {
            Sweep(c, {16, 16}, 14, -170, -100, 3, Mix(Ash, White, 0.4f));
            Sweep(c, {16, 16}, 14, 10, 80, 3, Mix(Ash, White, 0.4f));
            BladeLine(c, {9, 23}, {25, 7}, 2.2f, kHerbalist.blade, kHerbalist.trim);
        },
        false, rim);
    // The slam: vines burst from the ground round her as she lands, the same both ways.
    s.Effect(
        5, 2, 7, 3,
        [](Canvas& c, float w, float h) {
            for (int k = 0; k < 7; ++k) {
                float a = (-170 + k * 26.7f) * 0.01745f, reach = k == 3 ? 40 : 58;
                Vine(c, {w / 2, h - 4}, {w / 2 + std::cos(a) * reach, h - 4 + std::sin(a) * reach}, 3.5f, 2.5f, Moss,
                     Leaf, false);
            }
            c.Ellipse(w / 2, h - 5, 40, 4, Mix(Earth, Sand, 0.4f));
        },
        false, rim);
}

void Boss21Effects(CastSheet& s) {
    const Color thorn = Violet, rim = Night, barb = Rose;
    s.Effect(
        0, 5, 2, 5,
        [&](Canvas& c, float w, float h) {
            Band(c, 2, w - 2, {h * 0.6f, 8, 3, 7, false}, thorn, Mix(thorn, White, 0.45f));
            for (int k = 1; k < 8; ++k)
                c.Poly({{k * w / 8 - 2, h * 0.6f - 8}, {k * w / 8, h * 0.6f - 14}, {k * w / 8 + 2, h * 0.6f - 8}},
                       barb);
        },
        false, rim);
    // The grab: a coil of thorns behind her (drawn alone over her at first) lashing over and ahead.
    s.Effect(
        0, 6, 2, 7,
        [&](Canvas& c, float, float h) {
            c.Ring(16, h - 16, 11, 3.5f, thorn);
            for (Pt tip : {Pt{6, 4}, Pt{50, 6}, Pt{90, 26}, Pt{84, h - 8}})
                Vine(c, {20, h - 18}, tip, 3.5f, 4, thorn, barb, true);
        },
        false, rim);
    // The thorn pillar that rises under her jump, drawn from its root up.
    s.Effect(
        3, 5, 4, 7,
        [&](Canvas& c, float w, float h) {
            for (int k = 0; k < 4; ++k)
                Vine(c, {10.0f + k * 14, h - 2}, {14.0f + k * 12, 8}, 4.5f, 4, thorn, barb, true);
            for (int k = 0; k < 4; ++k)
                c.Poly({{8.0f + k * 14, 12}, {14.0f + k * 12, 1.5f}, {20.0f + k * 12, 12}}, barb);
            (void)w;
        },
        false, rim);
    // The blow: from high behind her down to the ground in front; its top-left cell starts alone.
    s.Effect(
        5, 5, 7, 7,
        [&](Canvas& c, float, float) {
            Sweep(c, {40, 60}, 50, -150, 30, 14, thorn);
            Glint(c, {8, 26}, 7, White);
            Glint(c, {72, 86}, 8, barb);
            for (int k = 0; k < 7; ++k) {
                float a = (-140 + k * 25) * 0.01745f;
                Pt p{40 + std::cos(a) * 54, 60 + std::sin(a) * 54};
                c.Poly({{p.x - 2, p.y}, {p.x + std::cos(a) * 5, p.y + std::sin(a) * 5}, {p.x + 2, p.y}}, barb);
            }
        },
        false, rim);
}

// A sword stuck upright in the ground, point down; the mountain road's guardless blade on the sheet
// of bosses 6 and 21, and the shrine's blood blade, dark red and glowing, on that of bosses 8 and 22.
void GroundSword(CastSheet& s, int col, int row, Color metal, Color grip, Color glow) {
    s.Effect(col, row, col, row, [=](Canvas& c, float w, float h) {
        if (glow != kClear) c.Ring(w / 2, h - 15, 9, 1.5f, glow);  // the blade's pull on the air
        c.Rect(w / 2 - 6, h - 3, w / 2 + 6, h - 1, Earth);         // the heaped earth it stands in
        BladeLine(c, {w / 2, 8}, {w / 2, h - 2}, 2.5f, metal, grip);
    });
}

void Bosses06_21AiSheet(CastSheet& s) {
    Herbalist(s);
    Boss06Effects(s);
    Boss21Effects(s);
    GroundSword(s, 3, 3, Mix(Ash, White, 0.5f), Bark, kClear);
}

// ---- boss 2 and boss 12, the rival and the rival grown hard ------------------------------

const Look& kRival = LookOf(Who::Jin);
const Look& kRivalHard = LookOf(Who::JinHard);

const Pose kRaised = With({}, -8, -130, 150, 22, -18, -150, 1.5f);
const Pose kThrust = With({}, 22, 0, 165, 40, -36, 0, 3);

void Boss02(CastSheet& s) {
    // Walk and stand: (0, 0) is also his standing picture.
    const Pose steps[3] = {Stand(60), Walk(0, 60), Walk(2, 60)};
    for (int k = 0; k < 3; ++k) {
        s.Figure(k, 0, steps[k], kRival);
        s.Figure(3 + k, 0, steps[k], kRival, true);
    }
    // Gathering the beam: blade raised, his orb's glow about him.
    Pose gather = With({}, -4, -80, -110, 12, -12, -90, 0);
    gather.aura = Violet;
    s.Figure(6, 0, gather, kRival);
    s.Figure(7, 0, gather, kRival, true);
    s.Figure(0, 1, kRaised, kRival);
    s.Figure(1, 1, kThrust, kRival);
    s.Figure(2, 1, kRaised, kRival, true);
    s.Figure(3, 1, kThrust, kRival, true);
    // The melee blade flies out from him: a crescent forming, then whole.
    BothWays(
        s, 2, 5, 2,
        [](Canvas& c, float, float) {
            Sweep(c, {0, 16}, 16, -70, 70, 5, Ice);
        },
        Deep);
    BothWays(
        s, 0, 3, 2,
        [](Canvas& c, float, float) {
            Sweep(c, {2, 16}, 22, -65, 65, 8, Ice);
            Streaks(c, 1, 12, 16, 14, 3, Mist);
        },
        Deep);
    // The beam's charge: an orb kindling at his hand over the body, then the orb sent ahead.
    const Pt hand = FrontHand(kThrust);
    s.Effect(
        7, 2, 7, 2,
        [&](Canvas& c, float, float) {
            c.Ring(hand.x, hand.y, 7, 1.2f, Violet);
            Orb(c, hand, 4.5f, Violet);
            Glint(c, {hand.x - 2, hand.y - 7}, 3, White);
        },
        true, Night);
    s.Effect(
        6, 2, 6, 2,
        [](Canvas& c, float, float) {
            Streaks(c, 1, 16, 16, 12, 3, Rose);
            Orb(c, {20, 16}, 10, Violet);
        },
        true, Night);
    // The beam itself, drawn leftward from his body: the plain picture points left.
    s.Effect(
        4, 1, 7, 1,
        [](Canvas& c, float w, float h) {
            Band(c, 1, w - 1, {h / 2, 0, 9, 7, false, 2}, Violet, Rose);
            Orb(c, {10, h / 2}, 10, Violet);
            Orb(c, {w - 10, h / 2}, 8, Rose);
        },
        true, Night);
    s.Figure(0, 3, Hurt(-40), kRival);
}

void Boss12(CastSheet& s) {
    s.Figure(0, 4, Walk(0, 160), kRivalHard);
    s.Figure(1, 4, Walk(2, 160), kRivalHard);
    // Creeping in low, the blade trailing.
    Pose creep = With({}, 15, 120, 140, 22, -18, 160, 3);
    s.Figure(2, 4, creep, kRivalHard);
    creep.legFront = -14;
    creep.legBack = 20;
    s.Figure(2, 3, creep, kRivalHard);
    s.Figure(1, 3, Hurt(-40), kRivalHard);
    s.Figure(3, 3, Down(20), kRivalHard);  // beaten by her at the overseer's fort
    // The combo, one body for each phase: rising cut, lunge, downward cut, rapid stabs, last thrust.
    s.Figure(3, 4, With({}, 10, -60, 160, 24, -20, -70, 1), kRivalHard);
    s.Figure(4, 4, kThrust, kRivalHard);
    s.Figure(5, 4, With({}, 24, 40, 170, 36, -30, 60, 3), kRivalHard);
    Pose stabs = With({}, 16, -5, 175, 34, -30, -5, 2);
    stabs.dash = 2;
    s.Figure(6, 4, stabs, kRivalHard);
    s.Figure(7, 4, With({}, 28, 5, 175, 44, -42, kNoBlade, 4), kRivalHard);
    const Color edge = Rose, rim = Night;
    // The rising cut over the body and up in front; its bottom-left quarter is drawn alone over the
    // body as the blade leaves, its bottom-right quarter alone for the other facing.
    s.Effect(
        0, 5, 1, 6,
        [&](Canvas& c, float, float h) {
            Sweep(c, {16, h - 18}, 36, -100, 25, 10, edge);
            BladeLine(c, {20, h - 14}, {30, h - 26}, 1.8f, kRivalHard.blade, kRivalHard.trim);
            Glint(c, {22, h - 16}, 6, White);
        },
        false, rim);
    // The lunge's point, and the cut it throws upward in front.
    s.Effect(
        2, 5, 2, 6,
        [&](Canvas& c, float w, float h) {
            Lance(c, {0, h - 18}, {w - 3, h - 18}, 7, edge);
            Sweep(c, {-10, h - 16}, 34, -80, -8, 8, edge);
        },
        false, rim);
    // The downward cut, doubled by its afterimage, sparks where it lands.
    s.Effect(
        3, 5, 4, 6,
        [&](Canvas& c, float, float h) {
            Sweep(c, {14, h - 20}, 28, -110, 30, 6, Mix(edge, Violet, 0.5f));
            Sweep(c, {16, h - 18}, 38, -105, 30, 10, edge);
            BladeLine(c, {18, h - 20}, {34, h - 6}, 1.8f, kRivalHard.blade, kRivalHard.trim);
            Glint(c, {48, h - 4}, 7, White);
        },
        false, rim);
    // The last thrust runs over the body and two bodies' widths in front.
    s.Effect(
        5, 5, 7, 5,
        [&](Canvas& c, float w, float h) {
            Streaks(c, 10, w - 30, h / 2, 16, 5, Mix(edge, White, 0.4f));
            Lance(c, {18, h / 2}, {w - 2, h / 2}, 11, edge);
            c.Ring(w - 14, h / 2, 10, 1.6f, White);
        },
        false, rim);
    // The rapid stabs, three frames drawn the same both ways: bursts of crossed cuts.
    for (int k = 0; k < 3; ++k)
        s.Effect(
            5 + k, 6, 5 + k, 6,
            [&, k](Canvas& c, float, float) {
                for (int j = 0; j < 3; ++j) {
                    float a = (k * 40 + j * 60) * 0.01745f;
                    Pt d{std::cos(a) * 13, std::sin(a) * 13};
                    c.Line({16 - d.x, 16 - d.y}, {16 + d.x, 16 + d.y}, j == 0 ? 3 : 2, j == 0 ? White : edge);
                }
                Glint(c, {16, 16}, 6 + k * 2, White);
            },
            false, rim);
}

void Bosses02_12JinSheet(CastSheet& s) {
    Boss02(s);
    Boss12(s);
}

// ---- bosses 8 and 22, the orb sorcerer and the sorcerer risen again -------------------------

const Look& kSorcerer = LookOf(Who::Jakotsu);

void Sorcerer(CastSheet& s) {
    s.Figure(0, 0, Stand(80), kSorcerer);
    s.Figure(3, 0, Stand(80), kSorcerer, true);
    // The wind-up and the walk are drawn for each facing in cells of their own.
    const Pose coil = With({}, -10, 150, -120, 22, -20, 170, 2);
    s.Figure(6, 0, coil, kSorcerer);
    s.Figure(7, 0, coil, kSorcerer, true);
    const Pose steps[3] = {Walk(1, 80), Walk(0, 80), Walk(2, 80)};
    for (int k = 0; k < 3; ++k) {
        s.Figure(k, 1, steps[k], kSorcerer);
        s.Figure(3 + k, 1, steps[k], kSorcerer, true);
    }
    s.Figure(6, 1, Hurt(-40), kSorcerer);
    s.Figure(7, 1, Down(20), kSorcerer);
}

void Boss08(CastSheet& s) {
    const Color venom = Leaf, rim = Pine;
    // The thrust: the staff's venom shoots two bodies' widths ahead as a striking serpent.
    const Pose thrust = With({}, 20, 0, 165, 40, -36, 0, 3);
    s.Figure(0, 2, thrust, kSorcerer);
    const float y = FrontHand(thrust).y;
    s.Effect(
        1, 2, 2, 2,
        [&](Canvas& c, float w, float) {
            Band(c, 0, w - 10, {y, 0, 2.5f, 4.5f, false, 1.5f}, venom, Gold);
            Orb(c, {w - 10, y}, 6.5f, venom);
            c.Poly({{w - 6, y - 2}, {w - 1, y}, {w - 6, y + 2}}, Red);  // its tongue
        },
        false, rim);
    // Through her and out the other side, he swings back at her: the sweep runs behind him.
    s.Figure(3, 2, With({}, -10, 170, 20, 20, -30, 180, 1.5f), kSorcerer);
    s.Effect(
        4, 2, 6, 2,
        [&](Canvas& c, float w, float h) {
            Band(c, 2, w - 8, {h * 0.55f, 7, 7, 2, false}, venom, Mix(venom, White, 0.5f));
        },
        false, rim);
    // The last blow: the staff brought down just beside her.
    s.Figure(7, 2, With({}, 24, 40, 160, 36, -30, 50, 3), kSorcerer);
    s.Effect(
        0, 3, 0, 3,
        [&](Canvas& c, float, float) {
            Sweep(c, {6, 8}, 20, -30, 80, 7, venom);
            Glint(c, {18, 24}, 8, Gold);
        },
        false, rim);
}

void Boss22(CastSheet& s) {
    const Color ghost = Teal, rim = Night;
    s.Figure(1, 3, With({}, 18, 0, 160, 36, -30, -10, 2), kSorcerer);
    Pose upper = With({}, -6, -80, 150, 20, -20, -85, 0);
    upper.knee = 20;
    s.Figure(2, 3, upper, kSorcerer);
    Pose slam = With({}, 10, 90, -90, 20, -20, 90, 2);
    slam.knee = 30;
    s.Figure(5, 3, slam, kSorcerer);
    // The strike: a flare on the body first, then ghost-fire two widths ahead and rising.
    s.Effect(
        0, 4, 2, 5,
        [&](Canvas& c, float w, float h) {
            Lance(c, {14, h - 16}, {w - 2, h - 16}, 9, ghost);
            Sweep(c, {16, h - 12}, 40, -85, 15, 12, ghost);
            for (int k = 0; k < 3; ++k) Lance(c, {64.0f + k * 9, h - 18}, {68.0f + k * 8, 8.0f + k * 6}, 5, ghost);
            Glint(c, {20, h - 16}, 8, White);
        },
        false, rim);
    // The uppercut: a column of ghost-fire in front of him, from the ground to three heights up.
    s.Effect(
        3, 3, 4, 5,
        [&](Canvas& c, float, float h) {
            c.Ellipse(32, h - 12, 28, 8, ghost);
            c.Ellipse(32, h - 12, 18, 4, Mix(ghost, White, 0.6f));
            for (int k = 0; k < 4; ++k)
                Lance(c, {38.0f + k * 6, h - 10}, {40.0f + k * 5, 6.0f + (k % 2) * 14}, 5, ghost);
            for (int k = 0; k < 3; ++k)
                Lance(c, {10.0f + k * 8, h - 10}, {12.0f + k * 7, 36.0f + (k % 2) * 8}, 5, ghost);
            Sweep(c, {10, h - 36}, 44, -75, 25, 10, Mix(ghost, Ice, 0.5f));
        },
        false, rim);
    // The slam drives her to the ground: flames burst up from where she lands, the same both ways.
    s.Effect(
        5, 4, 7, 5,
        [&](Canvas& c, float w, float h) {
            c.Ellipse(w / 2, h - 6, 44, 5, ghost);
            Sweep(c, {w / 2, h}, 56, -160, -105, 9, Mix(ghost, Ice, 0.5f));
            Sweep(c, {w / 2, h}, 56, -75, -20, 9, Mix(ghost, Ice, 0.5f));
            for (int k = 0; k < 7; ++k) {
                float x = 8 + k * (w - 16) / 6, top = h - 20 - 16 * std::sin((k + 0.5f) / 7 * 3.14159f);
                Lance(c, {x, h - 4}, {x + (k - 3) * 1.5f, top}, 6, ghost);
            }
        },
        false, rim);
}

void Bosses08_22JakotsuSheet(CastSheet& s) {
    Sorcerer(s);
    Boss08(s);
    Boss22(s);
    GroundSword(s, 6, 3, Mix(Red, Blood, 0.3f), Ink, Mix(Violet, Rose, 0.5f));
}

// ---- boss 18, the general, and boss 19, his duelist ---------------------------------------

const Look& kGeneral = LookOf(Who::Kitou);
const Look& kDuelist = LookOf(Who::Hayate);

void Boss18(CastSheet& s) {
    const Color edge = Mist, rim = Deep;
    const Pose steps[3] = {Walk(0, -70), Walk(1, -70), Walk(2, -70)};
    for (int k = 0; k < 3; ++k) s.Figure(k, 0, steps[k], kGeneral);
    s.Figure(3, 0, With({}, -6, 150, 120, 26, -22, -5, 2), kGeneral);  // the spear drawn back
    const Pose thrust = With({}, 22, 0, 30, 42, -38, 0, 3);
    s.Figure(4, 0, thrust, kGeneral);
    s.Figure(5, 0, With({}, -4, 180, 60, 30, -30, 180, 2), kGeneral);  // swung round behind him
    s.Figure(7, 0, Hurt(-60), kGeneral);
    s.Figure(7, 1, Down(20), kGeneral);
    const float y = FrontHand(thrust).y;
    // The short thrust: the point jabs ahead, then flicks up over her head.
    s.Effect(
        6, 0, 6, 1,
        [&](Canvas& c, float w, float h) {
            Lance(c, {0, h - 32 + y}, {w - 3, h - 32 + y}, 6, edge);
            Sweep(c, {-6, h - 32 + y}, 30, -80, -8, 7, edge);
        },
        false, rim);
    // The long thrust: three bodies' reach of shaft and point; its first cell alone is the jab's flash.
    s.Effect(
        0, 1, 2, 1,
        [&](Canvas& c, float w, float) {
            Streaks(c, 2, w - 30, y, 12, 4, edge);
            c.Line({0, y}, {w - 18, y}, 1.8f, Wood);
            c.Poly({{w - 20, y - 4.5f}, {w - 2, y}, {w - 20, y + 4.5f}, {w - 16, y}}, kGeneral.blade);
            Glint(c, {20, y}, 7, White);
        },
        false, rim);
    // The sweep round behind him and on through the front, thickest where it starts behind.
    s.Effect(
        3, 1, 5, 1,
        [&](Canvas& c, float w, float h) {
            Band(c, 2, w - 2, {h * 0.55f, 6, 6, 3, false}, edge, Mix(edge, White, 0.5f));
        },
        false, rim);
}

void Boss19(CastSheet& s) {
    const Color edge = Ice, rim = Deep;
    s.Figure(0, 2, Walk(0, 150), kDuelist);
    s.Figure(1, 2, Walk(2, 150), kDuelist);
    s.Figure(2, 2, With({}, 14, 140, 120, 30, -26, 195, 3.5f), kDuelist);  // hand on the hilt, crouched
    s.Figure(3, 2, With({}, -10, -140, 140, 24, -24, -160, 3), kDuelist);  // she got behind him
    Pose lunge = With({}, 30, 150, 170, 44, -44, 185, 3);
    lunge.dash = 4;
    s.Figure(4, 2, lunge, kDuelist);
    s.Figure(5, 2, With({}, 10, 175, 20, 36, -34, 180, 2), kDuelist);  // driving the blade back past himself
    Pose leap = With({}, 0, -90, -60, 30, -10, -95, 0);
    leap.knee = 50;
    s.Figure(6, 2, leap, kDuelist);
    s.Figure(7, 2, Hurt(-40), kDuelist);
    s.Figure(0, 4, Down(20), kDuelist);  // down after their one clean pass
    // The pass: one clean line from behind him through the body and on; its first two cells alone
    // are the line as he lunges.
    s.Effect(
        0, 3, 2, 3,
        [&](Canvas& c, float w, float h) {
            Streaks(c, 2, w * 0.6f, h / 2 + 5, 8, 3, Mist);
            Band(c, 2, w - 2, {h / 2 - 2, 0, 2, 3.5f, false}, edge, White);
        },
        false, rim);
    // The back thrust, driven behind him.
    s.Effect(
        3, 3, 5, 3,
        [&](Canvas& c, float w, float h) {
            Streaks(c, 20, w - 24, h / 2, 12, 3, Mist);
            Lance(c, {w - 18, h / 2}, {2, h / 2}, 9, edge);
        },
        false, rim);
    // The leap: a flash where he takes off, and the rising cut he leaves behind in the air.
    s.Effect(
        6, 3, 7, 4,
        [&](Canvas& c, float, float h) {
            Sweep(c, {14, h - 8}, 44, -100, 5, 12, edge);
            c.Ellipse(16, h - 4, 14, 3, Mix(edge, White, 0.4f));
            Glint(c, {16, h - 16}, 9, White);
        },
        false, rim);
}

void Bosses18_19KitoHayateSheet(CastSheet& s) {
    Boss18(s);
    Boss19(s);
}

// ---- boss 14, the fortress's overseer, and boss 9, the thunder lancer ------------------------

const Look& kOverseer = LookOf(Who::Gadou);
const Look& kThunder = LookOf(Who::Raizou);

// A bolt of lightning from a to b: a zigzag of `bends` kinks, jittering `jitter` pixels aside.
void Bolt(Canvas& c, Pt a, Pt b, int bends, float jitter, float width, Color col) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len <= 0) return;
    Pt n{-dy / len, dx / len}, prev = a;
    for (int k = 1; k <= bends; ++k) {
        float t = static_cast<float>(k) / bends,
              off = k == bends ? 0 : (k % 2 ? jitter : -jitter) * (0.6f + 0.4f * std::sin(k * 2.3f));
        Pt p{a.x + dx * t + n.x * off, a.y + dy * t + n.y * off};
        c.Line(prev, p, width, col);
        c.Line(prev, p, std::max(0.8f, width * 0.4f), White);
        prev = p;
    }
}

// A levelled lance from x0 to its point at x1, at height y.
void LanceShaft(Canvas& c, float x0, float x1, float y, Color metal) {
    c.Line({x0, y}, {x1 - 16, y}, 2, Wood);
    c.Poly({{x1 - 18, y - 4}, {x1, y}, {x1 - 18, y + 4}, {x1 - 14, y}}, metal);
    c.Line({x1 - 16, y - 0.5f}, {x1 - 4, y}, 0.9f, White);
}

void Boss14(CastSheet& s) {
    const Color edge = Blood, rim = Ink;
    for (int k = 0; k < 3; ++k) s.Figure(k, 1, Walk(k, -70), kOverseer);
    const Pose drawBack = With({}, -6, 150, 120, 26, -22, -5, 2);
    s.Figure(3, 0, drawBack, kOverseer);
    const Pose thrust = With({}, 22, 0, 30, 42, -38, 0, 3);
    s.Figure(4, 0, thrust, kOverseer);
    s.Figure(5, 0, Hurt(-60), kOverseer);
    s.Figure(6, 0, Down(20), kOverseer);  // cut down by the rival once beaten
    // The lance: its butt drawn back behind him, then run out two bodies' widths in front. The
    // rush lines start ahead of him, where the picture lies over his body (its second cell).
    const float y = FrontHand(thrust).y;
    s.Effect(
        3, 1, 6, 1,
        [&](Canvas& c, float w, float) {
            Streaks(c, 68, w - 24, y, 14, 4, Mix(edge, White, 0.5f));
            LanceShaft(c, 2, w - 2, y, kOverseer.blade);
            c.Circle(6, y, 3, kOverseer.trim);  // the butt's brass cap
        },
        false, rim);
}

void Boss09(CastSheet& s) {
    const Color spark = Gold, rim = Deep;
    s.Figure(0, 2, Walk(1, -70), kThunder);
    s.Figure(1, 2, Walk(0, -70), kThunder);
    s.Figure(2, 2, Walk(2, -70), kThunder);
    s.Figure(3, 2, With({}, -4, 40, 60, 16, -14, -60, 1.5f), kThunder);  // lance across him, on guard
    const Pose thrust = With({}, 22, 0, 30, 42, -38, 0, 3);
    s.Figure(4, 2, thrust, kThunder);
    s.Figure(5, 2, With({}, -4, 180, 60, 30, -30, 180, 2), kThunder);
    Pose leap = With({}, 0, -90, -60, 30, -10, -95, 0);
    leap.knee = 50;
    s.Figure(6, 2, leap, kThunder);
    s.Figure(7, 2, Hurt(-60), kThunder);
    const float y = FrontHand(thrust).y;
    // The thrust crackles from the lance on his body to three widths ahead.
    s.Effect(
        0, 3, 3, 3,
        [&](Canvas& c, float w, float) {
            LanceShaft(c, 6, w * 0.45f, y, kThunder.blade);
            Bolt(c, {w * 0.45f, y}, {w - 2, y}, 7, 4, 2.2f, spark);
            Glint(c, {16, y}, 7, White);
        },
        false, rim);
    // The sweep starts behind him and lashes round to two widths in front.
    s.Effect(
        4, 3, 7, 3,
        [&](Canvas& c, float w, float h) {
            Band(c, 2, w - 2, {h * 0.55f, 6, 6, 3, false}, spark, Mix(spark, White, 0.5f));
            Bolt(c, {4, h * 0.3f}, {w - 6, h * 0.35f}, 9, 3, 1.4f, Mix(spark, White, 0.3f));
        },
        false, rim);
    // The leap: bolts burst from the ground where he sprang, the first one behind him alone.
    s.Effect(
        0, 4, 2, 5,
        [&](Canvas& c, float w, float h) {
            c.Ellipse(w / 2, h - 4, 44, 4, Mix(spark, White, 0.3f));
            Bolt(c, {10, h - 2}, {14, h - 30}, 4, 3, 2.4f, spark);
            for (int k = 0; k < 5; ++k)
                Bolt(c, {w / 2, h - 4}, {10.0f + k * 19, 4.0f + (k % 2) * 10}, 5, 4, 2.2f, spark);
            Glint(c, {16, h - 18}, 7, White);
        },
        false, rim);
}

void Bosses09_14RaizoGadoSheet(CastSheet& s) {
    Boss14(s);
    Boss09(s);
}

// ---- bosses 13 and 13B, the overseer's man turned sell-sword (also the prologue's actor) ----

const Look& kSellSword = LookOf(Who::Yoichi);

void Boss13YoichiSheet(CastSheet& s) {
    const Color edge = Ice, rim = Bark;
    // In the prologue he walks in, flinches at the blasts, and later comes to bind her.
    s.Figure(0, 0, Walk(1, kNoBlade), kSellSword);
    s.Figure(1, 0, Walk(0, kNoBlade), kSellSword);
    s.Figure(2, 0, Walk(2, kNoBlade), kSellSword);
    Pose flinch = With({}, -14, -120, -150, 14, 10, kNoBlade, 2);
    flinch.closedEyes = true;
    s.Figure(5, 0, flinch, kSellSword);
    s.Figure(3, 0, Stand(80), kSellSword);  // years later, at the chained gate
    const Pose backStep = With({}, -12, 120, 60, -10, 24, 150, 1.5f);
    s.Figure(6, 0, backStep, kSellSword);
    s.Figure(7, 2, backStep, kSellSword, true);
    Pose dash = With({}, 30, 160, 170, 44, -44, 185, 3);
    dash.dash = 5;
    s.Figure(7, 0, dash, kSellSword);
    // His walk is drawn for each facing in cells of its own.
    const Pose steps[3] = {Walk(1, 60), Walk(0, 60), Walk(2, 60)};
    for (int k = 0; k < 3; ++k) {
        s.Figure(k, 1, steps[k], kSellSword);
        s.Figure(5 - k, 1, steps[k], kSellSword, true);
    }
    s.Figure(6, 1, With({}, 12, -40, 160, 34, -30, -50, 2), kSellSword);
    s.Figure(7, 1, With({}, 24, 50, 170, 40, -36, 70, 3), kSellSword);
    s.Figure(6, 2, Hurt(-40), kSellSword);
    // The first slash: a flash off the body, then a cut rising two widths ahead.
    s.Effect(
        0, 2, 2, 3,
        [&](Canvas& c, float, float h) {
            Lance(c, {14, h - 16}, {90, h - 18}, 7, edge);
            Sweep(c, {20, h - 12}, 60, -75, 12, 13, edge);
            Glint(c, {22, h - 16}, 7, White);
        },
        false, rim);
    // The second: from high behind him down through the front, starting as its front cell alone.
    s.Effect(
        3, 2, 5, 3,
        [&](Canvas& c, float, float h) {
            Sweep(c, {48, h - 8}, 40, -160, 20, 11, edge);
            Glint(c, {82, h - 14}, 7, White);
        },
        false, rim);
}

// ---- boss 4, the pirate captain; boss 23, the keeper of orb lore; boss 7, the gatekeeper -----

const Look& kCaptain = LookOf(Who::Geiha);
const Look& kLoreKeeper = LookOf(Who::Chigusa);
const Look& kGatekeeper = LookOf(Who::Gantetsu);

void Boss04(CastSheet& s) {
    const Color edge = Mist, rim = Deep;
    for (int k = 0; k < 3; ++k) s.Figure(k, 0, Walk(k, 60), kCaptain);
    s.Figure(3, 0, With({}, -8, -130, 150, 22, -18, -150, 1.5f), kCaptain);
    Pose dash = With({}, 28, 0, 165, 44, -40, 0, 3);
    dash.dash = 4;
    s.Figure(4, 0, dash, kCaptain);
    Pose leap = With({}, -10, 170, 30, 30, -10, 200, 0);
    leap.knee = 40;
    s.Figure(5, 0, leap, kCaptain);
    s.Figure(7, 0, With({}, -14, 120, 60, -10, 24, 150, 2), kCaptain);           // backing past her again
    s.Figure(0, 2, With({}, -6, -20, -160, 20, -16, kNoBlade, 1.5f), kCaptain);  // the booming shout
    s.Figure(5, 2, With({}, 10, 0, 10, 30, -26, kNoBlade, 2), kCaptain);
    s.Figure(4, 2, Hurt(-40), kCaptain);
    // The dash: a rush of wind over three cells, read both ahead of him and trailing behind.
    s.Effect(
        3, 1, 5, 1,
        [&](Canvas& c, float w, float h) {
            for (int k = 0; k < 5; ++k)
                c.Line({4.0f + (k % 3) * 10, h * (0.2f + 0.15f * k)}, {w - 4 - (k % 2) * 12, h * (0.2f + 0.15f * k)},
                       k % 2 ? 1.4f : 2.4f, k % 2 ? White : edge);
        },
        false, rim);
    // The leap's slash behind him, rising over his head.
    s.Effect(
        6, 0, 6, 1,
        [&](Canvas& c, float, float h) {
            Sweep(c, {36, h - 20}, 30, -220, -70, 9, edge);
        },
        false, rim);
    // The cut he leaves in the air as he backs past her: an X, the same both ways.
    s.Effect(
        7, 1, 7, 1,
        [&](Canvas& c, float, float) {
            c.Line({5, 5}, {27, 27}, 3, edge);
            c.Line({27, 5}, {5, 27}, 3, edge);
            c.Line({5, 5}, {27, 27}, 1, White);
            c.Line({27, 5}, {5, 27}, 1, White);
        },
        false, rim);
    // The shout's blast: a cone of air three widths ahead that throws her back; drawn flipped too.
    s.Effect(
        1, 2, 3, 2,
        [&](Canvas& c, float w, float h) {
            c.Poly({{2, h / 2 - 4}, {w - 2, 2}, {w - 2, h - 2}, {2, h / 2 + 4}}, Mix(Sky, White, 0.55f));
            for (int k = 0; k < 4; ++k) c.Ring(-10, h / 2, 24.0f + k * 22, 3, k % 2 ? White : Sky);
        },
        false, rim);
}

void Boss23(CastSheet& s) {
    for (int k = 0; k < 3; ++k) s.Figure(k, 3, Walk(k, 60), kLoreKeeper);
    s.Figure(3, 3, With({}, 12, 150, 120, 30, -26, 190, 3), kLoreKeeper);
    s.Figure(4, 3, With({}, 20, 20, 170, 40, -36, 20, 3.5f), kLoreKeeper);    // the low sweep
    s.Figure(5, 3, With({}, -6, -60, 150, 24, -20, -70, 0.5f), kLoreKeeper);  // the high sweep
    s.Figure(6, 3, Hurt(-40), kLoreKeeper);
    // The high sweep: an arc over 256 pixels, from three widths behind her to four in front; its
    // first 96 pixels are drawn alone as it starts.
    s.Effect(
        0, 6, 7, 7,
        [&](Canvas& c, float w, float h) {
            Band(c, 2, w - 2, {h - 14, 26, 6, 8, false}, Ice, Mix(Ice, White, 0.5f));
            for (int k = 1; k < 8; ++k) Glint(c, {k * w / 8, h - 14 - std::sin(k / 8.0f * 3.14159f) * 26}, 5, White);
        },
        false, Deep);
}

void Boss07(CastSheet& s) {
    s.Figure(0, 4, Walk(0, 70), kGatekeeper);
    s.Figure(1, 4, Walk(2, 70), kGatekeeper);
    s.Figure(2, 4, With({}, -10, -140, 130, 24, -18, -170, 2), kGatekeeper);  // the chain swung up behind
    s.Figure(3, 4, With({}, 16, 0, 170, 36, -30, kNoBlade, 2.5f), kGatekeeper);
    s.Figure(4, 4, Hurt(-60), kGatekeeper);
    // One 256-pixel chain-blade: links from its left end, the body's place at the fourth cell, the
    // blade at the far right. Its left 96 and 128 pixels are drawn alone as it lengthens.
    s.Effect(
        0, 5, 7, 5,
        [](Canvas& c, float w, float h) {
            for (float x = 4; x < w - 30; x += 7) {
                c.Ellipse(x, h / 2, 4, 2.6f, Stone);
                c.Ellipse(x, h / 2, 2, 1, kClear);
            }
            Streaks(c, 4, w - 40, h / 2 + 8, 6, 2, Mist);
            c.Poly({{w - 34, h / 2 - 6}, {w - 2, h / 2}, {w - 34, h / 2 + 6}, {w - 28, h / 2}}, Mist);
            c.Line({w - 30, h / 2 - 1}, {w - 6, h / 2}, 1, White);
        },
        false, Iron);
}

void Bosses04_07_23GeihaGantetsuChigusaSheet(CastSheet& s) {
    Boss04(s);
    Boss23(s);
    Boss07(s);
}

// ---- boss 11, the companion's orb turned monster with the girl held inside ---------------------

const Look& kCompanion = LookOf(Who::Sayo);
const Look& kOrbBeast = LookOf(Who::OrbBeast);

// A 64 by 64 picture of the beast with the girl curled in its lower half, on the side behind it.
void Beast(CastSheet& s, int col, int row, const Pose& pose, bool hurtGirl) {
    s.Effect(
        col, row, col + 1, row + 1,
        [&](Canvas& c, float w, float h) {
            DrawFigure(c, 0, 0, static_cast<int>(w), pose, kOrbBeast, false);
            Canvas girl(24, 24);
            Pose curled = With({}, 20, 110, 80, 60, 10, kNoBlade, 5);
            curled.knee = 60;
            curled.closedEyes = true;
            curled.hurt = hurtGirl;
            DrawFigure(girl, 0, 0, 24, curled, kCompanion, false);
            c.Circle(18, h - 18, 13, Mix(Violet, Rose, 0.5f));  // the orb's glow round her
            c.Blit(girl, 6, static_cast<int>(h) - 30);
        },
        false, Night);
}

void Boss11SayoAndCompanionSheet(CastSheet& s) {
    s.Figure(0, 0, Stand(kNoBlade), kCompanion);
    s.Figure(1, 0, Walk(0, kNoBlade), kCompanion);
    s.Figure(2, 0, Walk(2, kNoBlade), kCompanion);
    Pose pray = With({}, 4, 60, 60, 40, -10, kNoBlade, 4);
    pray.knee = 50;
    pray.closedEyes = true;
    s.Figure(7, 0, pray, kCompanion);
    Beast(s, 0, 1, Walk(0, 20), false);
    Beast(s, 2, 1, Walk(2, 20), false);
    Beast(s, 4, 1, With({}, -10, -120, 150, 20, -16, -110, 2), false);
    Beast(s, 6, 1, With({}, 20, 0, 160, 36, -30, 0, 3), false);
    Pose hurt = Hurt(-40);
    Beast(s, 3, 3, hurt, true);
    Beast(s, 5, 3, hurt, false);
    // The claws rake 96 wide in front: the top half alone first, then down to the ground.
    s.Effect(
        0, 3, 2, 4,
        [](Canvas& c, float w, float) {
            for (int k = 0; k < 3; ++k)
                Band(c, 2, w - 2, {12.0f + k * 19, -5, 5, 5, true}, k == 1 ? Rose : Violet, Mix(Rose, White, 0.4f));
            Glint(c, {w - 16, 10}, 6, White);
        },
        false, Night);
}

// ---- boss 16, the twin sisters of the caves ---------------------------------------------------

const Look& kTwinShooter = LookOf(Who::Asagiri);
const Look& kTwinBrawler = LookOf(Who::Yuugiri);

void Boss16TwinsSheet(CastSheet& s) {
    const Color rim = Night;
    s.Figure(0, 0, Walk(1, 80), kTwinShooter);
    Pose back = Walk(2, 80);
    back.lean = -8;  // she backs away, still facing the heroine
    s.Figure(1, 0, back, kTwinShooter);
    back = Walk(0, 80);
    back.lean = -8;
    s.Figure(2, 0, back, kTwinShooter);
    s.Figure(3, 0, With({}, 4, 25, 35, 14, -12, -4, 0), kTwinShooter);
    s.Figure(5, 0, Hurt(-40), kTwinShooter);
    // The shot is drawn squeezed to 6 by 6: a ball that fills its cell.
    s.Effect(
        7, 0, 7, 0,
        [](Canvas& c, float, float) {
            Orb(c, {16, 16}, 14.5f, Rose);
        },
        false, Blood);
    s.Figure(0, 1, Walk(0, kNoBlade), kTwinBrawler);
    s.Figure(1, 1, Walk(2, kNoBlade), kTwinBrawler);
    const Pose coil = With({}, 10, 160, 40, 30, -26, kNoBlade, 3);
    s.Figure(2, 1, coil, kTwinBrawler);
    const Pose punch = With({}, 24, 0, 170, 42, -38, kNoBlade, 2.5f);
    s.Figure(3, 1, punch, kTwinBrawler);
    s.Figure(4, 1, Hurt(kNoBlade), kTwinBrawler);
    // Her strike: a spark at the drawn-back fist, the blow bursting a width ahead, its fading ring.
    const Pt fist = FrontHand(coil), hit = FrontHand(punch);
    s.Effect(
        7, 1, 7, 1, [&](Canvas& c, float, float) { Glint(c, fist, 7, Rose); }, false, rim);
    s.Effect(
        5, 1, 6, 1,
        [&](Canvas& c, float, float) {
            Streaks(c, hit.x - 8, hit.x + 14, hit.y, 10, 3, Mix(Rose, White, 0.4f));
            c.Ring(hit.x + 22, hit.y, 9, 2.5f, Rose);
            Glint(c, {hit.x + 22, hit.y}, 8, White);
        },
        false, rim);
    s.Effect(
        1, 2, 1, 2,
        [&](Canvas& c, float, float) {
            c.Ring(hit.x - 4, hit.y, 5, 1.6f, Mix(Rose, White, 0.3f));
            Glint(c, {hit.x - 4, hit.y}, 4, White);
        },
        false, rim);
}

// ---- boss 5, the sea raider with his green-gold blade, and boss 17, the raider back from the sea

const Color kGreenGold = Mix(Leaf, Gold, 0.5f);
const Look& kRaider = LookOf(Who::Hazame);
const Look& kRaiderBack = LookOf(Who::HazameBack);

void Boss05(CastSheet& s) {
    const Color rim = Deep;
    s.Figure(0, 0, Walk(0, 60), kRaider);
    s.Figure(1, 0, Walk(2, 60), kRaider);
    s.Figure(2, 0, With({}, -8, -130, 150, 22, -18, -150, 1.5f), kRaider);
    const Pose thrust = With({}, 20, 5, 165, 40, -36, kNoBlade, 3);
    s.Figure(3, 0, thrust, kRaider);
    s.Figure(4, 0, With({}, -6, -80, 160, 24, -20, kNoBlade, 1), kRaider);  // the blade flung up
    s.Figure(5, 0, Hurt(-40), kRaider);
    // Walking off without his blade (a story scene).
    s.Figure(6, 0, Walk(0, kNoBlade), kRaider);
    s.Figure(7, 0, Walk(2, kNoBlade), kRaider);
    // The thrust: the blade on his body, run out a width ahead, then the cut widened up above him.
    const Pt hilt = FrontHand(thrust);
    s.Effect(
        0, 1, 1, 3,
        [&](Canvas& c, float w, float h) {
            const Pt base{hilt.x, h - 32 + hilt.y};
            Sweep(c, {base.x - 10, base.y}, 70, -86, -20, 14, kGreenGold);
            Sweep(c, {base.x - 10, base.y}, 42, -92, -4, 9, Mix(kGreenGold, White, 0.3f));
            SweptBlade(c, base, {w - 3, base.y}, -12, 3, kRaider.blade, kRaider.trim, kGreenGold);
        },
        false, rim);
    // The rising strike: a column of the blade's light, stretched as it climbs from the ground.
    s.Effect(
        2, 1, 2, 3,
        [&](Canvas& c, float w, float h) {
            for (int k = 0; k < 3; ++k)
                Lance(c, {8.0f + k * 8, h - 2}, {10.0f + k * 6, 10.0f + (k % 2) * 12}, 7, kGreenGold);
            Sweep(c, {-4, 20}, 22, -80, 20, 7, kGreenGold);
            (void)w;
        },
        false, rim);
    // The blade he leaves on the deck.
    s.Effect(
        4, 1, 4, 1,
        [&](Canvas& c, float, float) {
            BladeLine(c, {7, 24}, {27, 8}, 3, kRaider.blade, kRaider.trim);
        },
        false, rim);
}

void Boss17(CastSheet& s) {
    const Color edge = Ice, rim = Deep;
    s.Figure(0, 4, Walk(0, -70), kRaiderBack);
    s.Figure(1, 4, Walk(2, -70), kRaiderBack);
    const Pose hold = With({}, 4, 10, 30, 20, -16, 0, 1.5f);  // spear held out at her
    s.Figure(2, 4, hold, kRaiderBack);
    const float y = FrontHand(hold).y;
    s.Effect(
        3, 4, 3, 4,
        [&](Canvas& c, float, float) {
            c.Line({0, y}, {14, y}, 1.4f, Wood);
            c.Poly({{12, y - 4}, {29, y}, {12, y + 4}, {15, y}}, kRaiderBack.blade);
        },
        false, rim);
    const Pose sweep = With({}, 18, 20, 170, 38, -34, 20, 2.5f);
    s.Figure(4, 4, sweep, kRaiderBack);
    // The sweep: a flash on his body first, then the spear's arc two widths ahead.
    s.Effect(
        5, 4, 7, 4,
        [&](Canvas& c, float w, float h) {
            Band(c, 14, w - 2, {h * 0.6f, 8, 3, 6, false}, edge, Mix(edge, White, 0.5f));
            Glint(c, {18, h * 0.55f}, 7, White);
        },
        false, rim);
    // His spear's picture before it is first drawn, and the dart he throws (drawn squeezed to 8 by 8).
    s.Effect(
        0, 5, 0, 5,
        [&](Canvas& c, float, float) {
            c.Line({2, 16}, {16, 16}, 1.4f, Wood);
            c.Poly({{14, 12}, {30, 16}, {14, 20}, {17, 16}}, kRaiderBack.blade);
        },
        false, rim);
    s.Effect(
        1, 5, 1, 5,
        [&](Canvas& c, float, float) {
            c.Poly({{1, 9}, {30, 16}, {1, 23}, {8, 16}}, kRaiderBack.blade);
        },
        false, rim);
}

void Bosses05_17HazameSheet(CastSheet& s) {
    Boss05(s);
    Boss17(s);
}

// ---- boss 20, the rival eaten by his orb, and the rival at peace --------------------------------

const Look& kRivalLost = LookOf(Who::JinLost);

void Boss20JinSheet(CastSheet& s) {
    const Color blade = Red, rim = Ink;
    s.Figure(0, 0, Walk(0, 60), kRivalLost);
    s.Figure(1, 0, Walk(2, 60), kRivalLost);
    Pose arrive = With({}, 10, 150, 160, 30, -26, 190, 3);
    arrive.dash = 3;
    // The teleport and the combo face left in the sheet: they are drawn plain with her on his left.
    s.Figure(2, 0, arrive, kRivalLost, true);
    const Pose cut = With({}, 20, 0, 165, 38, -34, kNoBlade, 2.5f);
    s.Figure(3, 0, cut, kRivalLost, true);
    s.Figure(4, 0, With({}, 0, -60, 160, 24, -20, kNoBlade, 1), kRivalLost, true);
    s.Figure(5, 0, With({}, 24, 40, 170, 36, -30, kNoBlade, 3), kRivalLost, true);
    s.Figure(6, 0, With({}, 18, 0, 170, 40, -36, kNoBlade, 2), kRivalLost,
             true);  // the long cut, and the orb's release
    s.Figure(7, 0, With({}, -4, -110, 150, 24, -18, kNoBlade, 1), kRivalLost, true);
    s.Figure(7, 1, Hurt(-40), kRivalLost, true);
    // His copy-blade's cuts, painted facing right and turned to face left like his body.
    const Pt hand = FrontHand(cut);
    s.Effect(
        0, 1, 2, 1,
        [&](Canvas& c, float w, float h) {
            Band(c, 8, w - 2, {h * 0.55f, 5, 3, 7, false}, blade, Ember);
            BladeLine(c, hand, {hand.x + 40, hand.y}, 2.2f, kRivalLost.blade, kRivalLost.trim);
        },
        true, rim);
    s.Effect(
        3, 1, 3, 3,
        [&](Canvas& c, float, float h) {
            for (int k = 0; k < 3; ++k) Lance(c, {8.0f + k * 8, h - 2}, {10.0f + k * 6, 8.0f + (k % 2) * 14}, 7, blade);
            Sweep(c, {-6, 24}, 24, -80, 10, 7, Ember);
        },
        true, rim);
    s.Effect(
        4, 1, 6, 2,
        [&](Canvas& c, float, float h) {
            BladeLine(c, {20, h - 14}, {22, 6}, 2.4f, kRivalLost.blade, kRivalLost.trim);
            Sweep(c, {16, h}, 68, -96, -12, 14, blade);
            Glint(c, {22, 8}, 7, White);
        },
        true, rim);
    s.Effect(
        0, 2, 1, 3,
        [&](Canvas& c, float, float) {
            Lance(c, {10, 16}, {56, 18}, 7, Ember);
            Sweep(c, {4, 8}, 44, -8, 95, 12, blade);
        },
        true, rim);
    s.Effect(
        4, 3, 7, 3,
        [&](Canvas& c, float w, float h) {
            Band(c, 1, w - 1, {h / 2, 0, 8, 5, false, 2}, blade, Ember);
            Orb(c, {10, h / 2}, 9, blade);
        },
        true, rim);
    // His orbs: dim as they kindle, bright in flight.
    s.Effect(
        2, 2, 2, 2,
        [](Canvas& c, float, float) {
            Orb(c, {16, 16}, 9, Shade(Violet, 0.8f));
        },
        false, Night);
    s.Effect(
        2, 3, 2, 3,
        [](Canvas& c, float, float) {
            c.Ring(16, 16, 13, 2, Rose);
            Orb(c, {16, 16}, 10, Violet);
        },
        false, Night);
    // The sword's flash as he lands behind her, one cell for each side.
    s.Effect(
        0, 6, 0, 6,
        [](Canvas& c, float, float) {
            Glint(c, {10, 16}, 9, Rose);
        },
        false, Night);
    s.Effect(
        1, 6, 1, 6,
        [](Canvas& c, float, float) {
            Glint(c, {22, 16}, 9, Rose);
        },
        false, Night);
    // The rival himself again, walking home.
    s.Figure(0, 4, Stand(60), kRival);
    s.Figure(1, 4, Walk(0, 60), kRival);
    s.Figure(2, 4, Walk(2, 60), kRival);
}

// ---- bosses 24 to 27, the four guardians of the hollow castle ----------------------------------

struct Guardian {
    Look look;
    Color shot;
};

const Guardian kBlueStorm{LookOf(Who::Seiran), Sky};
const Guardian kCrimson{LookOf(Who::Guren), Ember};
const Guardian kWhiteDew{LookOf(Who::Hakuro), Ice};
const Guardian kObsidian{LookOf(Who::Kokuyou), Violet};

const Pose kStaffRaised = With({}, -6, -100, 130, 14, -12, -100, 0.5f);
const Pose kStaffForward = With({}, 14, 0, 160, 30, -26, 0, 1.5f);

void GuardianRow(CastSheet& s, int row, const Guardian& g, bool separateFire) {
    for (int k = 0; k < 3; ++k) s.Figure(k, row, Walk(k, -70), g.look);
    s.Figure(3, row, kStaffRaised, g.look);
    if (separateFire) s.Figure(4, row, kStaffForward, g.look);
    s.Figure(5, row, Hurt(-60), g.look);
}

void Bosses24To27Sheet(CastSheet& s) {
    // The first guardian releases orbs: his release pose, hurt on the fifth cell, the orb on the sixth.
    for (int k = 0; k < 3; ++k) s.Figure(k, 0, Walk(k, -70), kBlueStorm.look);
    Pose release = With({}, 0, -60, -120, 12, -12, -70, 0);
    release.aura = Sky;
    s.Figure(3, 0, release, kBlueStorm.look);
    s.Figure(4, 0, Hurt(-60), kBlueStorm.look);
    s.Effect(
        5, 0, 5, 0,
        [](Canvas& c, float, float) {
            c.Ring(16, 16, 13, 2, Ice);
            Orb(c, {16, 16}, 10, Sky);
        },
        false, Deep);
    GuardianRow(s, 1, kCrimson, true);
    GuardianRow(s, 2, kWhiteDew, true);
    GuardianRow(s, 3, kObsidian, false);
    // The crimson guardian's bolt, a flame riding ahead of its tail.
    s.Effect(
        7, 1, 7, 1,
        [](Canvas& c, float, float) {
            Streaks(c, 2, 18, 16, 12, 3, Gold);
            Orb(c, {20, 16}, 10, Ember);
        },
        false, Blood);
    // The white guardian's pellet, also stretched into the bars of the fourth: a shard filling its cell.
    s.Effect(
        6, 2, 6, 2,
        [](Canvas& c, float, float) {
            c.Rect(1, 3, 31, 29, Ice);
            c.Rect(3, 7, 29, 20, Mix(Ice, White, 0.6f));
            c.Rect(5, 10, 27, 14, White);
        },
        false, Deep);
    // The crimson guardian's picture before his first step.
    s.Figure(0, 4, Stand(-70), kCrimson.look, true);
}

// ---- boss 15, the fox-masked sorcerer, and his familiars ---------------------------------------

const Look& kFoxMask = LookOf(Who::Sougetsu);

// One of his fox spirits: a pale body with ears and a flame of a tail, facing right.
void Familiar(Canvas& c) {
    c.Poly({{4, 22}, {1, 10}, {10, 18}}, Mix(Ice, Sky, 0.4f));  // the tail's flame behind
    c.Ellipse(15, 19, 9, 6, White);
    c.Circle(22, 13, 5.5f, White);
    c.Poly({{18, 10}, {19, 3}, {22, 8}}, White);
    c.Poly({{23, 8}, {27, 3}, {26, 10}}, White);
    c.Poly({{26, 13}, {31, 15}, {26, 16}}, White);
    c.Rect(23, 12, 25, 14, Red);
}

void Boss15SogetsuSheet(CastSheet& s) {
    const Color edge = Ice, rim = Deep;
    for (int k = 0; k < 3; ++k) s.Figure(k, 0, Walk(k, 60), kFoxMask);
    s.Figure(3, 0, Stand(kNoBlade), kFoxMask);
    s.Figure(4, 0, Walk(0, kNoBlade), kFoxMask);
    s.Figure(5, 0, Walk(2, kNoBlade), kFoxMask);
    s.Figure(6, 0, Hurt(-40), kFoxMask);
    Pose dash = With({}, 30, 160, 170, 44, -44, 185, 3);
    dash.dash = 5;
    s.Figure(7, 0, dash, kFoxMask);
    // Home at the pass with the mask put away: his standing figure and its two steps again, on the
    // last row, in the same places as on the first.
    const Look& bare = LookOf(Who::SougetsuBare);
    s.Figure(3, 7, Stand(kNoBlade), bare);
    s.Figure(4, 7, Walk(0, kNoBlade), bare);
    s.Figure(5, 7, Walk(2, kNoBlade), bare);
    s.Figure(0, 1, With({}, 12, 150, 120, 30, -26, kNoBlade, 3), kFoxMask);
    s.Figure(1, 1, With({}, 18, -40, 170, 36, -30, kNoBlade, 2), kFoxMask);
    s.Figure(0, 2, With({}, 24, 0, 170, 42, -38, kNoBlade, 3), kFoxMask);
    s.Figure(1, 2, With({}, -6, -110, 150, 24, -18, kNoBlade, 1), kFoxMask);
    // The great sweep: rising in front of him (its last column alone), over him, round behind him.
    s.Effect(
        2, 1, 6, 2,
        [&](Canvas& c, float w, float h) {
            Band(c, 4, w - 40, {h - 12, 26, 8, 5, false}, edge, Mix(edge, White, 0.5f));
            Sweep(c, {w - 48, h - 10}, 40, -95, 20, 12, edge);
            BladeLine(c, {w - 40, h - 18}, {w - 20, h - 50}, 2.2f, kFoxMask.blade, kFoxMask.trim);
        },
        false, rim);
    // The thrust, four widths out from his body.
    s.Effect(
        2, 3, 6, 3,
        [&](Canvas& c, float w, float h) {
            Streaks(c, 20, w - 40, h / 2, 16, 5, Mist);
            Lance(c, {14, h / 2}, {w - 2, h / 2}, 12, edge);
        },
        false, rim);
    // The overhead cut from behind him over to three widths in front; its first column alone rises
    // behind him.
    s.Effect(
        0, 4, 4, 6,
        [&](Canvas& c, float, float h) {
            Lance(c, {16, h - 2}, {16, 10}, 10, edge);
            Sweep(c, {72, h + 4}, 84, -150, -8, 16, edge);
            Glint(c, {16, 12}, 8, White);
        },
        false, rim);
    s.Effect(
        0, 3, 0, 3, [](Canvas& c, float, float) { Familiar(c); }, false, Deep);
    // A familiar's shot, drawn squeezed to 16 by 16: a blue flame that fills its cell.
    s.Effect(
        1, 3, 1, 3,
        [](Canvas& c, float, float) {
            Orb(c, {16, 16}, 14.5f, Sky);
        },
        false, Deep);
}

// ---- boss 28, the hollow one --------------------------------------------------------------------

const Look& kHollow = LookOf(Who::Utsuro);

void Boss28UtsuroSheet(CastSheet& s) {
    const Color beam = Violet, rim = Ink;
    for (int k = 0; k < 3; ++k) s.Figure(k, 0, Walk(k, kNoBlade), kHollow);
    Pose barrage = With({}, -4, -60, -120, 12, -12, kNoBlade, 0);
    barrage.aura = Violet;
    s.Figure(3, 0, barrage, kHollow);
    s.Figure(5, 0, With({}, 6, 160, 120, 24, -20, kNoBlade, 2), kHollow);
    s.Figure(7, 0, Hurt(kNoBlade), kHollow);
    const Pose cast = With({}, 16, 0, 20, 36, -30, kNoBlade, 2);
    s.Figure(0, 1, cast, kHollow);
    s.Figure(0, 2, cast, kHollow);
    // A shot, spun plain, mirrored and upside down: a comet with a hook, so each turn shows.
    s.Effect(
        4, 0, 4, 0,
        [](Canvas& c, float, float) {
            Lance(c, {22, 10}, {2, 28}, 12, Violet);
            Orb(c, {21, 11}, 9, Rose);
            c.Poly({{24, 4}, {31, 1}, {28, 9}}, White);
        },
        false, Night);
    // The flash laid over the heroine when she is hit, grown and faded by the game.
    s.Effect(
        6, 0, 6, 0,
        [](Canvas& c, float, float) {
            c.Circle(16, 16, 12, Mist);
            Glint(c, {16, 16}, 15, White);
        },
        false, Ash);
    // The beams run through his body: the short one mostly ahead, the long one further still.
    for (int row : {1, 2}) {
        const float body = row == 1 ? 64 - kCell : 32 - kCell;  // his body's place, counted from the cells' left
        s.Effect(
            1, row, 7, row,
            [&](Canvas& c, float w, float h) {
                Band(c, 1, w - 1, {h / 2, 0, row == 1 ? 7.0f : 9.0f, 5, false, 2}, beam, Rose);
                Orb(c, {body + 16, h / 2}, 10, beam);
            },
            false, rim);
    }
}

const SheetPainter kBossSheets[] = {
    {kPictureBosses04_07_23GeihaGantetsuChigusa, Bosses04_07_23GeihaGantetsuChigusaSheet},
    {kPictureBosses06_21Ai, Bosses06_21AiSheet},
    {kPictureBosses08_22Jakotsu, Bosses08_22JakotsuSheet},
    {kPictureBoss16Twins, Boss16TwinsSheet},
    {kPictureBosses18_19KitoHayate, Bosses18_19KitoHayateSheet},
    {kPictureBoss15Sogetsu, Boss15SogetsuSheet},
    {kPictureBoss13Yoichi, Boss13YoichiSheet},
    {kPictureBoss20Jin, Boss20JinSheet},
    {kPictureBosses09_14RaizoGado, Bosses09_14RaizoGadoSheet},
    {kPictureBosses05_17Hazame, Bosses05_17HazameSheet},
    {kPictureBosses24To27, Bosses24To27Sheet},
    {kPictureBoss28Utsuro, Boss28UtsuroSheet},
    {kPictureBosses03_10MadaraSogen, Bosses03_10MadaraSogenSheet},
    {kPictureBosses02_12Jin, Bosses02_12JinSheet},
    {kPictureBoss11SayoAndCompanion, Boss11SayoAndCompanionSheet},
};

}  // namespace

bool PaintBossSheet(Canvas& c, std::string_view name) { return PaintSheetFrom(kBossSheets, c, name); }

}  // namespace datagen
