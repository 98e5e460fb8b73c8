// The attack routines' shared rules: combo windows and decisions, key latches, state that
// survives an interrupted attack, phase counters, mirrored twins, and the routine tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/attacks/attack_routines.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "support/attack_trace.h"

using namespace attack_trace;

namespace {

struct Twins {
    const char* name;
    AttackRoutine right, left;
};
const Twins kComboWeapons[] = {
    {"weapon 1", WeaponOneSlashRight, WeaponOneSlashLeft},
    {"weapon 2", WeaponTwoSlashRight, WeaponTwoSlashLeft},
    {"weapon 3", WeaponThreeSlashRight, WeaponThreeSlashLeft},
    {"weapon 4", WeaponFourSlashRight, WeaponFourSlashLeft},
    {"weapon 5", WeaponFiveSlashRight, WeaponFiveSlashLeft},
    {"weapon 6", WeaponSixSlashRight, WeaponSixSlashLeft},
    {"weapon 7", WeaponSevenSlashRight, WeaponSevenSlashLeft},
    {"weapon 8", WeaponEightSlashRight, WeaponEightSlashLeft},
};

// How many calls an attack runs (the ending call included) with presses at these calls.
int Calls(AttackRoutine routine, std::vector<int> presses) {
    Options o;
    o.before = PressAt(std::move(presses));
    return static_cast<int>(Trace(routine, o).size());
}

class AttackProtocol : public AttackTest {};

}  // namespace

// Each weapon's windows open and close on the ticks of its table, its decisions take the next
// stroke only after a press inside the window, and the attack ends on its own tick either way.
TEST_F(AttackProtocol, CombosFollowTheWindowsAndDecisionsOfEachWeapon) {
    struct Case {
        int weapon;  // 1 to 8
        std::vector<int> presses;
        int calls;
    };
    const Case cases[] = {
        {1, {}, 27},
        {1, {4}, 27},
        {1, {5}, 41},
        {1, {24}, 41},
        {1, {25}, 27},
        {2, {}, 28},
        {2, {10}, 28},
        {3, {}, 25},
        {3, {1}, 57},
        {3, {22}, 57},
        {3, {23}, 25},
        {3, {10, 26}, 57},
        {3, {10, 29}, 76},
        {3, {10, 54}, 76},
        {3, {10, 40, 60}, 76},
        {3, {10, 56}, 57},
        {4, {}, 25},
        {4, {10}, 57},
        {4, {10, 40}, 91},
        {4, {10, 56}, 57},
        {4, {10, 40, 56}, 121},
        {4, {10, 40, 88}, 121},
        {4, {10, 40, 89}, 91},
        {5, {}, 30},
        {5, {9}, 30},
        {5, {10}, 51},
        {5, {24}, 51},
        {5, {25}, 30},
        {5, {10, 39}, 51},
        {5, {10, 40}, 86},
        {5, {10, 49}, 86},
        {6, {}, 30},
        {6, {14}, 30},
        {6, {15}, 51},
        {6, {28}, 51},
        {6, {15, 39}, 51},
        {6, {15, 40}, 81},
        {7, {}, 30},
        {7, {4}, 30},
        {7, {5}, 60},
        {7, {28}, 60},
        {7, {5, 34}, 60},
        {7, {5, 35}, 89},
        {7, {5, 58}, 89},
        {8, {}, 30},
        {8, {5}, 60},
        {8, {5, 29}, 60},
        {8, {5, 30}, 89},
        {8, {5, 58}, 89},
    };
    for (const Case& c : cases) {
        for (int facing = 0; facing < 2; ++facing) {
            std::string presses;
            for (int p : c.presses) presses += " " + std::to_string(p);
            SCOPED_TRACE("weapon " + std::to_string(c.weapon) + (facing ? " left" : " right") + ", presses at" +
                         presses);
            EXPECT_EQ(Calls(SlashRoutine(c.weapon, facing), c.presses), c.calls);
            EXPECT_EQ(g_AttackKind, kAttackNone);
        }
    }
}

// The ending call is the only one with the result 1.
TEST_F(AttackProtocol, OnlyTheEndingCallReportsTheEnd) {
    for (const Twins& w : kComboWeapons) {
        for (AttackRoutine routine : {w.right, w.left}) {
            SCOPED_TRACE(w.name);
            Options o;
            o.before = PressAt({20, 45, 70});
            const std::vector<Tick> ticks = Trace(routine, o);
            ASSERT_FALSE(ticks.empty());
            for (std::size_t i = 0; i + 1 < ticks.size(); ++i) EXPECT_EQ(ticks[i].result, 0) << FormatTick(ticks[i]);
            EXPECT_EQ(ticks.back().result, 1);
        }
    }
}

// A key held through the windows is not a press: only a release and a new press count.
TEST_F(AttackProtocol, AHeldKeyNeverTakesTheNextStroke) {
    const int singleStroke[] = {0, 27, 28, 25, 25, 30, 30, 30, 30};
    for (int weapon = 1; weapon <= 8; ++weapon) {
        SCOPED_TRACE("weapon " + std::to_string(weapon));
        Options held;
        held.before = [](int) { HoldAttackKey(true); };
        EXPECT_EQ(static_cast<int>(Trace(SlashRoutine(weapon, 0), held).size()), singleStroke[weapon]);
    }
    // Held from the start, let go at call 9 and pressed again at 10: that press counts.
    Options again;
    again.before = [](int call) { HoldAttackKey(call < 9 || call == 10); };
    EXPECT_EQ(Trace(WeaponThreeSlashRight, again).size(), 57u);
}

// An attack cut short (a hit, a re-placing) leaves the routine's request: its next attack takes
// the stroke without a new press. The other facing's routine has its own request.
TEST_F(AttackProtocol, AnInterruptedAttackKeepsItsRequest) {
    Options cut;
    cut.before = [](int call) {
        HoldAttackKey(call == 10);
        if (call == 15) g_AttackKind = g_AttackWindup = g_AttackTick = g_AttackHitActive = 0;  // hurt
    };
    EXPECT_EQ(Trace(WeaponThreeSlashRight, cut).size(), 15u);

    EXPECT_EQ(Calls(WeaponThreeSlashRight, {}), 57) << "the request taken before the hit";
    EXPECT_EQ(Calls(WeaponThreeSlashRight, {}), 25) << "used up by that attack";
    EXPECT_EQ(Calls(WeaponThreeSlashLeft, {}), 25) << "the left routine never had one";

    // Weapon 1 keeps its request through the second swing and clears it only at its end.
    Options cut1;
    cut1.before = [](int call) {
        HoldAttackKey(call == 6);
        if (call == 30) g_AttackKind = g_AttackWindup = g_AttackTick = g_AttackHitActive = 0;
    };
    EXPECT_EQ(Trace(WeaponOneSlashRight, cut1).size(), 30u);
    EXPECT_EQ(Calls(WeaponOneSlashRight, {}), 41);
    EXPECT_EQ(Calls(WeaponOneSlashRight, {}), 27);
}

// The phase specials carry on where their last use stopped, each facing with its own counter.
TEST_F(AttackProtocol, PhaseCountersContinueAcrossUses) {
    Options special;
    special.caller = Caller::kSpecial;
    const std::vector<Tick> first = Trace(WeaponFiveSpecialRight, special);
    ASSERT_EQ(first.size(), 152u);
    EXPECT_EQ(first.front().sounds, "play 1 music");

    // After one full use the counter stands at 32: the flipped half, with no sound at its start.
    const std::vector<Tick> second = Trace(WeaponFiveSpecialRight, special);
    ASSERT_EQ(second.size(), 152u);
    EXPECT_TRUE(second.front().cellFlipped);
    EXPECT_EQ(second.front().pose, "(4,8)");
    EXPECT_EQ(second.front().sounds, "");

    // A use cut short keeps its place too.
    Options cut = special;
    cut.before = [](int call) {
        if (call == 5) g_AttackKind = g_AttackWindup = g_AttackTick = g_AttackHitActive = 0;
    };
    const std::vector<Tick> left = Trace(WeaponFiveSpecialLeft, cut);
    ASSERT_EQ(left.size(), 5u);
    EXPECT_EQ(left.front().sounds, "play 1 music") << "the left counter starts at 0 of its own";
    const std::vector<Tick> resumed = Trace(WeaponFiveSpecialLeft, special);
    EXPECT_EQ(resumed.size(), 152u) << "a new use runs its full length";
    EXPECT_EQ(resumed[25].sounds, "play 1 music") << "phase 30 after the five cut-short calls";

    // Weapon 8's reset does not advance, so each 31-call cycle opens with its double sound.
    int starts = 0;
    for (const Tick& t : Trace(WeaponEightSpecialRight, special)) {
        for (std::size_t at = t.sounds.find("play 21"); at != std::string::npos;
             at = t.sounds.find("play 21", at + 1)) {
            ++starts;
        }
    }
    EXPECT_EQ(starts, 28);
}

// A left routine runs its right twin mirrored about the heroine box, except where its own
// departures are listed.
TEST_F(AttackProtocol, LeftTwinsMirrorTheRightOnesButForTheirDepartures) {
    enum BoxRule { kMirrorBox, kSameBox };
    struct Departure {
        char field;  // 'b' box, 'c' cells, 'p' pose
        int from, to;
    };
    struct Pair {
        const char* name;
        AttackRoutine right, left;
        Caller caller;
        BoxRule box;
        const char* leftMirror;  // the left's mark on the right's unmirrored cells; nullptr: the same cells
        std::vector<Departure> departures;
    };
    // clang-format off
    const std::vector<Pair> pairs = {
        {"slash 1", WeaponOneSlashRight, WeaponOneSlashLeft, Caller::kRoutine, kMirrorBox, "m+", {{'p', 0, 99}}},
        {"slash 2", WeaponTwoSlashRight, WeaponTwoSlashLeft, Caller::kRoutine, kMirrorBox, "m", {}},
        {"slash 3", WeaponThreeSlashRight, WeaponThreeSlashLeft, Caller::kRoutine, kMirrorBox, "m", {{'c', 60, 75}}},
        {"slash 4", WeaponFourSlashRight, WeaponFourSlashLeft, Caller::kRoutine, kMirrorBox, "m",
         {{'c', 60, 69}, {'p', 23, 23}, {'p', 89, 89}}},
        {"slash 5", WeaponFiveSlashRight, WeaponFiveSlashLeft, Caller::kRoutine, kMirrorBox, "m",
         {{'p', 23, 24}, {'b', 58, 58}}},
        {"slash 6", WeaponSixSlashRight, WeaponSixSlashLeft, Caller::kRoutine, kMirrorBox, "m", {{'b', 50, 80}}},
        {"slash 7", WeaponSevenSlashRight, WeaponSevenSlashLeft, Caller::kRoutine, kMirrorBox, "m", {}},
        {"slash 8", WeaponEightSlashRight, WeaponEightSlashLeft, Caller::kRoutine, kMirrorBox, "m", {}},
        {"mode 1 special", ModeOneSpecialRight, ModeOneSpecialLeft, Caller::kSpecial, kMirrorBox, "m", {}},
        {"special 1", WeaponOneSpecialRight, WeaponOneSpecialLeft, Caller::kSpecial, kMirrorBox, "m", {{'c', 0, 0}}},
        {"special 2", WeaponTwoSpecialRight, WeaponTwoSpecialLeft, Caller::kSpecial, kMirrorBox, "m+", {}},
        {"special 3", WeaponThreeSpecialRight, WeaponThreeSpecialLeft, Caller::kSpecial, kMirrorBox, "m+", {}},
        {"special 5", WeaponFiveSpecialRight, WeaponFiveSpecialLeft, Caller::kSpecial, kSameBox, nullptr, {}},
        {"special 6", WeaponSixSpecialRight, WeaponSixSpecialLeft, Caller::kSpecial, kSameBox, nullptr, {}},
        {"special 7", WeaponSevenSpecialRight, WeaponSevenSpecialLeft, Caller::kSpecial, kMirrorBox, "m", {}},
        {"special 8", WeaponEightSpecialRight, WeaponEightSpecialLeft, Caller::kSpecial, kSameBox, nullptr, {}},
    };
    // clang-format on
    auto departs = [](const Pair& pair, char field, int t) {
        for (const Departure& d : pair.departures) {
            if (d.field == field && t >= d.from && t <= d.to) return true;
        }
        return false;
    };
    g_ControlMode = 2;  // the control mode whose left poses are the right ones mirrored
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        Options o;
        o.caller = pair.caller;
        o.before = PressAt({20, 45, 70});
        ClearPictures();
        RandSeed(1);
        const std::vector<Tick> right = Trace(pair.right, o);
        ClearPictures();
        RandSeed(1);
        const std::vector<Tick> left = Trace(pair.left, o);
        ASSERT_EQ(right.size(), left.size());
        for (std::size_t i = 0; i < right.size(); ++i) {
            const Tick& r = right[i];
            const Tick& l = left[i];
            SCOPED_TRACE("right " + FormatTick(r) + "\nleft  " + FormatTick(l));
            EXPECT_EQ(l.live, r.live);
            EXPECT_EQ(l.sounds, r.sounds);
            if (!departs(pair, 'b', r.t)) {
                const bool mirror = pair.box == kMirrorBox;
                EXPECT_EQ(l.left, mirror ? -r.right : r.left);
                EXPECT_EQ(l.right, mirror ? -r.left : r.right);
                EXPECT_EQ(l.top, r.top);
                EXPECT_EQ(l.bottom, r.bottom);
            }
            if (!departs(pair, 'c', r.t)) {
                EXPECT_EQ(l.cellSet, r.cellSet);
                if (r.cellSet) {
                    const std::string expected = !pair.leftMirror       ? r.cellMirror
                                                 : r.cellMirror.empty() ? pair.leftMirror
                                                                        : "";
                    EXPECT_EQ(l.cellMirror, expected);
                    EXPECT_EQ(l.cellFirst, r.cellFirst);
                    EXPECT_EQ(l.cellLast, r.cellLast);
                    EXPECT_EQ(l.rowFirst, r.rowFirst);
                    EXPECT_EQ(l.rowLast, r.rowLast);
                    EXPECT_EQ(l.cellFlipped, r.cellFlipped);
                }
            }
            if (!departs(pair, 'p', r.t)) {
                EXPECT_EQ(l.poseSet, r.poseSet);
                if (r.poseSet) {
                    EXPECT_EQ(l.poseCol, r.poseCol);
                    EXPECT_EQ(l.poseRow, r.poseRow);
                    EXPECT_NE(l.poseMirrored, r.poseMirrored);
                }
            }
        }
    }
}

TEST(AttackRoutineTables, WeaponsAndFacingsFindTheirRoutines) {
    EXPECT_EQ(SlashRoutine(0, 0), nullptr);
    EXPECT_EQ(SlashRoutine(3, 1), WeaponThreeSlashLeft);
    EXPECT_EQ(SlashRoutine(8, 0), WeaponEightSlashRight);
    EXPECT_EQ(SlashRoutine(9, 0), nullptr);
    EXPECT_EQ(SlashRoutine(1, 2), nullptr);
    EXPECT_EQ(SlashRoutine(-1, 0), nullptr);
    EXPECT_EQ(SpecialRoutine(0, 1), nullptr);
    EXPECT_EQ(SpecialRoutine(4, 0), WeaponThreeSpecialRight);
    EXPECT_EQ(SpecialRoutine(4, 1), WeaponThreeSpecialLeft);
    EXPECT_EQ(SpecialRoutine(7, 1), WeaponSevenSpecialLeft);
}
