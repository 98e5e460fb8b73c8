// The bosses' sheets: each boss's figure in every pose its fight shows, and its attacks' effects.
#include <cmath>
#include <string>

#include "cast.h"

namespace datagen {

namespace {

using namespace pal;

constexpr float kNoBlade = 999;

Pose With(Pose p, float lean, float armFront, float armBack, float legFront, float legBack, float sword, float crouch) {
    p.lean = lean, p.armFront = armFront, p.armBack = armBack, p.legFront = legFront, p.legBack = legBack;
    p.sword = sword, p.crouch = crouch;
    return p;
}

// Paints the same picture twice: plain in cell (col, row) and facing left in (leftCol, row).
template <typename Paint>
void BothWays(CastSheet& s, int col, int leftCol, int row, Paint paint, Color rim = Ink) {
    s.Effect(col, row, col, row, paint, false, rim);
    s.Effect(leftCol, row, leftCol, row, paint, true, rim);
}

// ---- G15: boss 3, the cat-spirit swordsman, and boss 10, the old swordsman --------------------

const Look kCatSword{Skin, Sand, Sky, Earth, Deep, White, HairStyle::Cat, kClear, Gear::Blade, 1, kClear, kClear, Sand};
const Look kOldSword{Skin, White, Deep, Paper, Slate, Mist, HairStyle::Short};

void Boss03(CastSheet& s) {
    Pose lazy = Stand(70);
    lazy.closedEyes = true;  // he would rather be asleep in the sun
    s.Figure(0, 0, lazy, kCatSword);
    s.Figure(0, 1, Walk(0, 60), kCatSword);
    s.Figure(1, 1, Walk(1, 60), kCatSword);
    s.Figure(2, 1, Walk(2, 60), kCatSword);
    s.Figure(3, 0, With({}, 14, 150, 120, 34, -30, 190, 3.5f), kCatSword);
    Pose dash = With({}, 30, 20, 160, 44, -42, 10, 2);
    dash.dash = 4;
    s.Figure(4, 0, dash, kCatSword);
    // The dash leaves a trail behind the body: streaks brightening toward it.
    s.Effect(3, 1, 4, 1, [](Canvas& c, float w, float h) {
        for (int k = 0; k < 5; ++k) {
            float y = h * (0.25f + 0.12f * k), from = w * (0.05f + 0.17f * ((k * 3) % 5));
            c.Line({from, y}, {w - 3, y}, k % 2 ? 1.6f : 2.4f, k % 2 ? Mist : Sky);
        }
        Lance(c, {w - 2, h * 0.5f}, {w * 0.15f, h * 0.5f}, 7, Sky);
    }, false, Deep);
    // The follow-up cuts from his back edge to a body's width in front.
    const Pose follow = With({}, 18, 10, 165, 38, -34, kNoBlade, 2);
    s.Figure(5, 0, follow, kCatSword);
    const Pt hand = FrontHand(follow);
    s.Effect(5, 1, 6, 1, [&](Canvas& c, float w, float) { SweptBlade(c, hand, {w - 3, hand.y + 1}, -40, 2.4f, kCatSword.blade, kCatSword.trim, Sky); }, false, Deep);
    // The high slash rises in front of him, up past his head.
    s.Figure(6, 0, With({}, -5, -70, 130, 20, -16, -80, 0), kCatSword);
    s.Effect(7, 0, 7, 1, [](Canvas& c, float, float h) { Sweep(c, {-12, h - 20}, 38, -80, 40, 10, Ice); }, false, Deep);
    // Aiming along the blade, then the blade flung forward as the wave leaves it.
    s.Figure(0, 2, With({}, -4, -20, 150, 16, -14, -15, 0), kCatSword);
    s.Figure(1, 2, With({}, 12, 5, 170, 30, -26, 0, 1), kCatSword);
    // The wave: a crescent flying ahead of a long wake, starting over his body.
    s.Effect(2, 2, 4, 2, [](Canvas& c, float w, float h) {
        Streaks(c, 6, w - 20, h * 0.5f, 14, 4, Ice);
        Sweep(c, {w - 28, h * 0.5f}, 24, -62, 62, 9, Sky);
    }, false, Deep);
    s.Figure(0, 3, Hurt(-40), kCatSword);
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
    s.Effect(0, 6, 1, 7, [](Canvas& c, float, float h) {
        Sweep(c, {14, h - 14}, 34, -95, 20, 11, Mist);
        Glint(c, {22, h - 18}, 8, White);
        c.Line({10, h - 8}, {24, h - 24}, 2, kOldSword.blade);
    }, false, Deep);
    // The two flurry blades: 192-pixel sweeps from behind him to far in front, drawn from the left as
    // they grow, so every left part reads as a sweep on its own; one rides high, the other low.
    for (int row : {6, 7}) {
        s.Effect(2, row, 7, row, [row](Canvas& c, float w, float h) {
            for (int x = 1; x < static_cast<int>(w) - 1; ++x) {
                float t = x / w, arch = std::sin(t * 3.14159f) * 7 * (row == 6 ? 1 : -1);
                float mid = h * 0.5f - arch, half = 4 + 1.5f * std::sin(t * 40);
                c.Rect(x, mid - half, x + 1, mid + half, row == 6 ? Mist : Ice);
                c.Rect(x, mid - half * 0.35f, x + 1, mid + half * 0.35f, White);
            }
            for (int k = 1; k < 6; ++k) Glint(c, {k * w / 6, h * 0.5f - std::sin(k / 6.0f * 3.14159f) * 7 * (row == 6 ? 1 : -1)}, 5, White);
        }, false, Deep);
    }
}

void G15(CastSheet& s) {
    Boss03(s);
    Boss10(s);
}

// ---- G16: boss 2 and boss 12, the rival and the rival grown hard ------------------------------

const Look kRival{Skin, Ink, Violet, Ash, Night, Ice, HairStyle::Spiky, kClear, Gear::Blade, 1, Deep};
const Look kRivalHard{Skin, Ink, Ink, Violet, Blood, Rose, HairStyle::Spiky, kClear, Gear::Blade, 1.1f, Violet};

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
    BothWays(s, 2, 5, 2, [](Canvas& c, float, float) { Sweep(c, {0, 16}, 16, -70, 70, 5, Ice); }, Deep);
    BothWays(s, 0, 3, 2, [](Canvas& c, float, float) {
        Sweep(c, {2, 16}, 22, -65, 65, 8, Ice);
        Streaks(c, 1, 12, 16, 14, 3, Mist);
    }, Deep);
    // The beam's charge: an orb kindling at his hand over the body, then the orb sent ahead.
    const Pt hand = FrontHand(kThrust);
    s.Effect(7, 2, 7, 2, [&](Canvas& c, float, float) {
        c.Ring(hand.x, hand.y, 7, 1.2f, Violet);
        Orb(c, hand, 4.5f, Violet);
        Glint(c, {hand.x - 2, hand.y - 7}, 3, White);
    }, true, Night);
    s.Effect(6, 2, 6, 2, [](Canvas& c, float, float) {
        Streaks(c, 1, 16, 16, 12, 3, Rose);
        Orb(c, {20, 16}, 10, Violet);
    }, true, Night);
    // The beam itself, drawn leftward from his body: the plain picture points left.
    s.Effect(4, 1, 7, 1, [](Canvas& c, float w, float h) {
        for (int x = 1; x < static_cast<int>(w) - 1; ++x) {
            float t = x / w, half = 8 + 2.5f * std::sin(t * 30) * (1 - t * 0.5f);
            c.Rect(x, h / 2 - half, x + 1, h / 2 + half, Violet);
            c.Rect(x, h / 2 - half * 0.55f, x + 1, h / 2 + half * 0.55f, Rose);
            c.Rect(x, h / 2 - half * 0.2f, x + 1, h / 2 + half * 0.2f, White);
        }
        Orb(c, {10, h / 2}, 10, Violet);
        Orb(c, {w - 10, h / 2}, 8, Rose);
    }, true, Night);
    s.Figure(0, 3, Hurt(-40), kRival);
}

void Boss12(CastSheet& s) {
    s.Figure(0, 4, Walk(0, 160), kRivalHard);
    s.Figure(1, 4, Walk(2, 160), kRivalHard);
    // Creeping in low, the blade trailing.
    Pose creep = With({}, 15, 120, 140, 22, -18, 160, 3);
    s.Figure(2, 4, creep, kRivalHard);
    creep.legFront = -14, creep.legBack = 20;
    s.Figure(2, 3, creep, kRivalHard);
    s.Figure(1, 3, Hurt(-40), kRivalHard);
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
    s.Effect(0, 5, 1, 6, [&](Canvas& c, float, float h) {
        Sweep(c, {16, h - 18}, 36, -100, 25, 10, edge);
        BladeLine(c, {20, h - 14}, {30, h - 26}, 1.8f, kRivalHard.blade, kRivalHard.trim);
        Glint(c, {22, h - 16}, 6, White);
    }, false, rim);
    // The lunge's point, and the cut it throws upward in front.
    s.Effect(2, 5, 2, 6, [&](Canvas& c, float w, float h) {
        Lance(c, {0, h - 18}, {w - 3, h - 18}, 7, edge);
        Sweep(c, {-10, h - 16}, 34, -80, -8, 8, edge);
    }, false, rim);
    // The downward cut, doubled by its afterimage, sparks where it lands.
    s.Effect(3, 5, 4, 6, [&](Canvas& c, float, float h) {
        Sweep(c, {14, h - 20}, 28, -110, 30, 6, Mix(edge, Violet, 0.5f));
        Sweep(c, {16, h - 18}, 38, -105, 30, 10, edge);
        BladeLine(c, {18, h - 20}, {34, h - 6}, 1.8f, kRivalHard.blade, kRivalHard.trim);
        Glint(c, {48, h - 4}, 7, White);
    }, false, rim);
    // The last thrust runs over the body and two bodies' widths in front.
    s.Effect(5, 5, 7, 5, [&](Canvas& c, float w, float h) {
        Streaks(c, 10, w - 30, h / 2, 16, 5, Mix(edge, White, 0.4f));
        Lance(c, {18, h / 2}, {w - 2, h / 2}, 11, edge);
        c.Ring(w - 14, h / 2, 10, 1.6f, White);
    }, false, rim);
    // The rapid stabs, three frames drawn the same both ways: bursts of crossed cuts.
    for (int k = 0; k < 3; ++k)
        s.Effect(5 + k, 6, 5 + k, 6, [&, k](Canvas& c, float, float) {
            for (int j = 0; j < 3; ++j) {
                float a = (k * 40 + j * 60) * 0.01745f;
                Pt d{std::cos(a) * 13, std::sin(a) * 13};
                c.Line({16 - d.x, 16 - d.y}, {16 + d.x, 16 + d.y}, j == 0 ? 3 : 2, j == 0 ? White : edge);
            }
            Glint(c, {16, 16}, 6 + k * 2, White);
        }, false, rim);
}

void G16(CastSheet& s) {
    Boss02(s);
    Boss12(s);
}

}  // namespace

bool PaintBossSheet(Canvas& c, std::string_view name) {
    CastSheet sheet(c, std::string(name) + ".html");
    if (name == "G15") G15(sheet);
    else if (name == "G16") G16(sheet);
    else return false;
    return true;
}

}  // namespace datagen
