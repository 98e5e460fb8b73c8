// The three control modes: walking poses, attack keys and latches, wind-ups, strikes, hurt, save
// spots and inn doors.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/game_scene.h"
#include "state/event_flags.h"
#include "support/heroine_fixture.h"

using testing_support::HeroineTest;

namespace {

// A cell of the heroine's sheet, eight columns by sixteen rows; mirrored means the picture is
// drawn flipped left to right.
struct Cell {
    int col, row;
    bool mirrored = false;
    bool operator==(const Cell&) const = default;
};
// GoogleTest finds this by its name and uses it in failure messages, where a mirrored cell reads
// like (4,5m).
void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.col << "," << c.row << (c.mirrored ? "m)" : ")"); }

// Reads the cell back from the sprite's texture corners. A mirrored sprite has its u values
// swapped, so the smaller one is the cell's left edge: u of 0.625 and 0.5 give column 4, mirrored.
// The row comes from the bottom edge, hence the minus 1. Rounding absorbs coordinates set slightly
// inside a cell.
Cell Shown() {
    const Sprite& s = g_HeroineSprite;
    const float left = std::min(s.v[0].u, s.v[1].u);
    return {static_cast<int>(std::lround(left * 8)), static_cast<int>(std::lround(s.v[2].v * 16)) - 1,
            s.v[0].u > s.v[1].u};
}

void FillGauge() { g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = kGaugeFullX; }

}  // namespace

// Mode 0 has separate pictures for walking left, columns 4 to 6, while the mirrored rows of mode 1
// reuse the cells for walking right. A full gauge moves mode 1 from row 5 to row 7, and mode 0
// uses row 2 until the prologue flag is set.
TEST_F(HeroineTest, WalkingFramesOfEachForm) {
    // clang-format off
    struct Case {
        const char* name;
        std::int32_t mode;
        bool storyStarted, gaugeFull, left;
        // The cell shown on walking ticks 0, 5, 11, 16 and 21 from a walk counter of 0.
        Cell cells[5];
    } cases[] = {
        {"early right", 0, true, false, false, {{1, 0}, {2, 0}, {3, 0}, {3, 0}, {2, 0}}},
        {"early left", 0, true, false, true, {{4, 0}, {5, 0}, {6, 0}, {4, 0}, {5, 0}}},
        {"prologue right", 0, false, false, false, {{1, 2}, {2, 2}, {3, 2}, {3, 2}, {2, 2}}},
        {"second form right", 1, true, false, false, {{0, 5}, {1, 5}, {0, 5}, {2, 5}, {2, 5}}},
        {"second form full gauge left", 1, true, true, true,
         {{0, 7, true}, {1, 7, true}, {0, 7, true}, {2, 7, true}, {2, 7, true}}},
        {"later right", 2, true, false, false, {{0, 6}, {1, 6}, {0, 6}, {2, 6}, {2, 6}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ControlMode = c.mode;
        g_EventFlags[kFlagPrologueDone] = c.storyStarted;
        if (c.gaugeFull)
            FillGauge();
        else
            g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = kGaugeEmptyX;
        // The pose follows this counter, so each case must start it at 0 for the sampled ticks to
        // mean the same.
        g_WalkTick = 0;
        Hold({c.left ? vk::kLeft : vk::kRight});
        const int at[] = {0, 5, 11, 16, 21};
        int tick = 0;
        for (int i = 0; i < 5; ++i) {
            // Ticks are numbered from 0. For the sample at 5, this loop runs ticks 1 to 4 and the
            // single Tick after it is number 5.
            while (tick < at[i]) {
                Tick();
                ++tick;
            }
            Tick();
            ++tick;
            EXPECT_EQ(Shown(), c.cells[i]) << "walking tick " << at[i];
        }
        EXPECT_EQ(g_Facing, c.left ? 1 : 0);
    }
}

// Left and Right together cancel out: she neither moves nor turns, and shows the standing cell for
// the way she already faced. Mode 0 has its own left-facing cell, (7,0); modes 1 and 2 mirror the
// right-facing one.
TEST_F(HeroineTest, BothDirectionsShowTheIdlePoseOfTheFacing) {
    struct Case {
        std::int32_t mode, facing;
        Cell idle;
    } cases[] = {{0, 0, {0, 0}}, {0, 1, {7, 0}}, {1, 1, {0, 5, true}}, {2, 1, {0, 6, true}}, {2, 0, {0, 6}}};
    Hold({vk::kLeft, vk::kRight});
    for (const Case& c : cases) {
        g_ControlMode = c.mode;
        g_Facing = c.facing;
        const float scroll = g_ScrollX;
        Tick();
        EXPECT_EQ(Shown(), c.idle) << "mode " << c.mode << " facing " << c.facing;
        EXPECT_EQ(g_Facing, c.facing);
        EXPECT_EQ(g_ScrollX, scroll);
    }
}

// The wind-up depends on weapon and skill in the early and later forms: skill 8 cuts early weapon
// 0 from 30 ticks to 10, and later weapon 4 with it has none at all. The prologue and the second
// form stay at 30 even with skill 8 on.
TEST_F(HeroineTest, WindupLengths) {
    struct Case {
        const char* name;
        std::int32_t mode;
        bool storyStarted;
        std::int32_t weapon;
        int skill;
        std::int32_t windup;
    } cases[] = {
        {"early weapon 0", 0, true, 0, -1, 30},          {"early weapon 0 skill 8", 0, true, 0, 8, 10},
        {"early weapon 2 skill 5", 0, true, 2, 5, 40},   {"early weapon 3 skill 4", 0, true, 3, 4, 25},
        {"early weapon 4 skill 8", 0, true, 4, 8, 10},   {"early weapon 6", 0, true, 6, -1, 10},
        {"prologue ignores skills", 0, false, 3, 8, 30}, {"later weapon 4 skill 8", 2, true, 4, 8, 0},
        {"later weapon 4 skill 4", 2, true, 4, 4, 15},   {"later weapon 2", 2, true, 2, -1, 50},
        {"later weapon 7 skill 8", 2, true, 7, 8, 10},   {"second form", 1, true, 0, 8, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ControlMode = c.mode;
        g_EventFlags[kFlagPrologueDone] = c.storyStarted;
        g_Weapon = c.weapon;
        std::memset(g_OrbSkillOn, 0, sizeof g_OrbSkillOn);
        // A skill of -1 stands for none and must not be used as an index.
        if (c.skill >= 0) g_OrbSkillOn[c.skill] = 1;
        g_AttackKind = kAttackNormal;
        g_AttackWindup = 0;
        g_AttackTick = 0;
        std::int32_t longest = 0;
        // The attack is set directly, without a key, so no second one follows. The limit of 400
        // turns an attack that never ends into a failed check instead of a hang.
        for (int i = 0; i < 400 && g_AttackKind == kAttackNormal; ++i) {
            Tick();
            // The wind-up counts up, so the largest value seen during the attack is its length.
            longest = std::max(longest, g_AttackWindup);
        }
        EXPECT_EQ(longest, c.windup);
        EXPECT_EQ(g_AttackKind, kAttackNone);
    }
}

TEST_F(HeroineTest, BasicSlashStrikesTenTicksAfterTheWindup) {
    Hold({vk::kZ});
    // This tick only starts the attack; the wind-up is counted from the next one. The key is then
    // released so that the stroke stands alone.
    Tick();
    Hold({});
    ASSERT_EQ(g_AttackKind, kAttackNormal);
    int windupTicks = 0, strikeTicks = 0;
    for (int i = 0; i < 60 && g_AttackKind == kAttackNormal; ++i) {
        // Cleared before each tick, so the check below shows that the attack holds the scroll on
        // every tick, not just once at its start.
        g_ScrollBlocked = 0;
        Tick();
        // The tick that ends the attack is neither wind-up nor strike, so it is left out of both
        // counts.
        if (g_AttackKind != kAttackNormal) break;
        EXPECT_EQ(g_ScrollBlocked, 1);
        if (Shown() == Cell{0, 1}) ++windupTicks;
        if (Shown() == Cell{1, 1}) ++strikeTicks;
    }
    EXPECT_EQ(windupTicks, 30);
    EXPECT_EQ(strikeTicks, 10);
    EXPECT_EQ(g_AttackTick, 0);
}

TEST_F(HeroineTest, AttackKeyLatches) {
    // Early form: Z held through a whole attack starts no second one; a new press does.
    g_ControlMode = 0;
    Hold({vk::kZ});
    int attacks = 0;
    for (int i = 0; i < 120; ++i) {
        // A start is counted as a change from no attack to a normal one within a single tick, so a
        // stroke in progress is not counted again.
        const std::int32_t before = g_AttackKind;
        Tick();
        if (before == kAttackNone && g_AttackKind == kAttackNormal) ++attacks;
    }
    EXPECT_EQ(attacks, 1);
    Hold({});
    // The latch is released by a tick that sees the key up; changing the keys without a tick
    // between would look like one long press.
    Tick();
    Hold({vk::kZ});
    Tick();
    EXPECT_EQ(g_AttackKind, kAttackNormal);

    // The prologue has no latch: a held Z starts the next attack at once.
    g_EventFlags[kFlagPrologueDone] = 0;
    g_AttackKind = kAttackNone;
    g_AttackWindup = g_AttackTick = 0;
    attacks = 0;
    for (int i = 0; i < 120; ++i) {
        const std::int32_t before = g_AttackKind;
        Tick();
        if (before == kAttackNone && g_AttackKind == kAttackNormal) ++attacks;
    }
    // Starts fall on ticks 0, 42 and 84; the fourth would come at 126, past the 120 run here.
    EXPECT_EQ(attacks, 3) << "one every 42 ticks: idle, 30 wind-up, 10 strikes, the end";

    // Second form: a release and a new press during the stroke start the next stroke right after.
    g_EventFlags[kFlagPrologueDone] = 1;
    g_ControlMode = 1;
    g_AttackKind = kAttackNone;
    g_AttackWindup = g_AttackTick = 0;
    // Each control mode has its own latch. Z is still down from the part above, so this one is
    // cleared to let the press below count as new.
    g_AttackKeyLatch1 = 0;
    Hold({vk::kZ});
    Tick();
    ASSERT_EQ(g_AttackKind, kAttackNormal);
    Hold({});
    // This tick with Z up is the first of the 30 wind-up ticks, which is why 29 remain in the
    // count below.
    Tick();
    Hold({vk::kZ});
    int ticks = 0;
    while (g_AttackKind == kAttackNormal && ticks < 60) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 40) << "29 more wind-up ticks, 10 strikes, the end";
    Tick();
    EXPECT_EQ(g_AttackKind, kAttackNormal) << "the second stroke starts on the first idle tick";
}

// With both keys down and the gauge full, the normal attack wins in all three modes, but in the
// prologue the special does.
TEST_F(HeroineTest, AttackAndSpecialPressedTogether) {
    struct Case {
        std::int32_t mode;
        bool storyStarted;
        std::int32_t started;
    } cases[] = {
        {0, true, kAttackNormal}, {1, true, kAttackNormal}, {2, true, kAttackNormal}, {0, false, kAttackSpecial}};
    Hold({vk::kZ, vk::kX});
    for (const Case& c : cases) {
        g_ControlMode = c.mode;
        g_EventFlags[kFlagPrologueDone] = c.storyStarted;
        g_AttackKind = kAttackNone;
        // The keys stay down through all four cases, so a latch left set would keep a later case
        // from starting anything.
        g_AttackKeyLatch0 = g_AttackKeyLatch1 = g_AttackKeyLatch2 = 0;
        FillGauge();
        Tick();
        EXPECT_EQ(g_AttackKind, c.started) << "mode " << c.mode << " story " << c.storyStarted;
    }
    // Without a full gauge X starts nothing.
    g_ControlMode = 2;
    g_AttackKind = kAttackNone;
    g_AttackKeyLatch2 = 0;
    // One short of a full gauge, which is 250.
    g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = 249;
    Hold({vk::kX});
    Tick();
    EXPECT_EQ(g_AttackKind, kAttackNone);
}

// The first tick starts the special and the second ends it. The gauge is spent all the same, and
// the burst counter is left at -1.
TEST_F(HeroineTest, ASpecialWithoutARoutineOnlyEmptiesTheGauge) {
    g_ControlMode = 0;
    g_Weapon = kWeaponVioletFang;
    FillGauge();
    Hold({vk::kX});
    Tick();
    ASSERT_EQ(g_AttackKind, kAttackSpecial);
    Tick();
    EXPECT_EQ(g_AttackKind, kAttackNone);
    EXPECT_EQ(g_BurstTick, -1);
    // An empty gauge has all its corners on the left edge, so the bar has no width.
    for (const SpriteVertex& v : g_GaugeBar.v) EXPECT_EQ(v.x, kGaugeEmptyX);
}

TEST_F(HeroineTest, TheLaterFormsWeaponFourBorrowsWeaponThreesSpecial) {
    g_ControlMode = 2;
    // Fills the gauge, starts the special with a one-tick press of X and returns how many more
    // ticks it lasts. The limit of 1000 keeps an endless special from hanging the test.
    auto specialTicks = [](std::int32_t weapon) {
        g_Weapon = weapon;
        g_AttackKind = kAttackNone;
        g_AttackKeyLatch2 = 0;
        FillGauge();
        Hold({vk::kX});
        Tick();
        Hold({});
        int ticks = 0;
        while (g_AttackKind == kAttackSpecial && ticks < 1000) {
            Tick();
            ++ticks;
        }
        EXPECT_EQ(g_GaugeBar.v[2].x, kGaugeEmptyX);
        return ticks;
    };
    const int three = specialTicks(3);
    // A weapon without a special routine ends after one tick, so more than one shows that weapon 3
    // has a real one. Otherwise the equal lengths below would prove nothing.
    EXPECT_GT(three, 1);
    EXPECT_EQ(specialTicks(4), three);
}

// The stroke's box is 64 pixels wide: it covers her own 32, from 300 to 332, and reaches 32
// further on the side she faces. That makes 300 to 364 facing right and 268 to 332 facing left.
TEST_F(HeroineTest, SecondFormStrokeBox) {
    g_ControlMode = 1;
    for (std::int32_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        g_Facing = facing;
        g_AttackKind = kAttackNormal;
        // The wind-up is already complete, so the next tick is the first strike.
        g_AttackWindup = 30;
        g_AttackTick = 0;
        Tick();
        EXPECT_EQ(g_AttackHitActive, 1);
        const SpriteVertex* a = g_AttackSprite.v;
        EXPECT_EQ(a[0].x, facing == 0 ? 300 : 268);
        EXPECT_EQ(a[2].x, facing == 0 ? 364 : 332);
        EXPECT_EQ(a[0].y, Top() + 8);
        EXPECT_FLOAT_EQ(a[0].u, facing == 0 ? 0.0f : 0.124f);
        EXPECT_EQ(Shown(), (facing == 0 ? Cell{4, 5} : Cell{4, 5, true}));
        if (facing == 1) {
            // Shown rounds, so the exact edge is checked separately: 0.625 is 5/8, the right side
            // of column 4, with no inset like the stroke's 0.124.
            EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].u, 0.625f);
        }
    }
}

// The timer runs from 30 through 0 and ends at -1, which makes 31 ticks. Gravity does not act
// during them, so she hangs at 200 and begins to fall on the tick after. The stroke she was in is
// dropped.
TEST_F(HeroineTest, HurtHangsInTheAirForThirtyOneTicks) {
    StandAt(200);
    g_HurtTimer = 30;
    g_AttackKind = kAttackNormal;
    for (int i = 0; i < 31; ++i) {
        Tick();
        ASSERT_EQ(Top(), 200) << "hurt tick " << i;
        EXPECT_EQ(Shown(), (Cell{3, 3}));
    }
    EXPECT_EQ(g_AttackKind, kAttackNone);
    EXPECT_EQ(g_HurtTimer, -1);
    Tick();
    EXPECT_GT(Top(), 200);
}

// The tint is tested against the timer as it stands when the tick begins: at 20 she stays red, and
// at 19 she turns white again.
TEST_F(HeroineTest, RedTintClearsBelowTwentyHurtTicks) {
    SetSpriteRGB(g_HeroineSprite, 255, 0, 0);
    g_HurtTimer = 20;
    Tick();
    EXPECT_EQ(g_HeroineSprite.v[0].diffuse, 0xFFFF0000u);
    Tick();
    EXPECT_EQ(g_HeroineSprite.v[0].diffuse, 0xFFFFFFFFu);
}

TEST_F(HeroineTest, SaveSpotUnderAnyCorner) {
    // A top of 300 puts her across two rows: 300 / 32 is row 9, and her last pixel row, 331, is in
    // row 10. Tiles just below her feet or one column to the right do not count.
    StandAt(300);  // corners in rows 9 and 10, columns 59 and 60
    struct Case {
        int row, col;
        bool on;
    } cases[] = {{9, 59, true}, {9, 60, true}, {10, 60, true}, {10, 59, true}, {11, 59, false}, {10, 61, false}};
    for (const Case& c : cases) {
        std::memset(g_ObjectMap, 0, sizeof g_ObjectMap);
        g_ObjectMap[c.row][c.col] = 1;
        EXPECT_EQ(HeroineOnSaveTile(), c.on) << c.row << "," << c.col;
        EXPECT_FALSE(HeroineOnInnTile());
    }
    // Off the layer nothing is found.
    g_ScrollX = 400;
    EXPECT_FALSE(HeroineOnSaveTile());
}

TEST_F(HeroineTest, UpOnASaveSpotOpensTheSaveScreen) {
    g_ObjectMap[10][59] = 1;
    for (std::int32_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        g_ControlMode = mode;
        g_GameFrameNo = 15;
        // A tick without Up comes first in each mode: standing on the spot alone opens nothing.
        Hold({});
        Tick();
        EXPECT_EQ(g_GameFrameNo, 15);
        Hold({vk::kUp});
        Tick();
        EXPECT_EQ(g_GameFrameNo, 8);
        EXPECT_EQ(g_SaveResumeFrame, 14);
    }
    // During an attack only the second form can.
    g_AttackKind = kAttackNormal;
    g_AttackWindup = 0;
    for (std::int32_t mode : {0, 1}) {
        g_ControlMode = mode;
        g_GameFrameNo = 15;
        Tick();
        EXPECT_EQ(g_GameFrameNo, mode == 1 ? 8 : 15) << mode;
    }
}

// Object value 28 is the inn door. It answers in mode 0 and only after the prologue flag is set;
// in the other cases Up does nothing here.
TEST_F(HeroineTest, UpOnAnInnDoorOpensTheInnInTheEarlyFormOnly) {
    g_ObjectMap[10][60] = 28;
    Hold({vk::kUp});
    struct Case {
        std::int32_t mode;
        bool storyStarted, opens;
    } cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {2, true, false}};
    for (const Case& c : cases) {
        g_ControlMode = c.mode;
        g_EventFlags[kFlagPrologueDone] = c.storyStarted;
        // The first case opens the inn and leaves both values set, so they are cleared before each
        // case.
        g_OverlayMode = kOverlayNone;
        g_EventActive = 0;
        Tick();
        EXPECT_EQ(g_OverlayMode, c.opens ? kOverlayInnOpening : kOverlayNone) << c.mode;
        EXPECT_EQ(g_EventActive, c.opens ? 1 : 0);
    }
}

// Falling, she snaps to the row at or above the given y, so 321 becomes 320. At rest or rising she
// snaps to the next row down: (321 + 31) / 32 is 11, giving 352. The same sum takes -5 to row 0.
TEST_F(HeroineTest, PlaceHeroineSnapsToTheRowAndEndsTheAttack) {
    struct Case {
        float y, velocity, top;
    } cases[] = {{320, 1, 320}, {321, 1, 320}, {321, 0, 352}, {321, -3, 352}, {-5, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        g_VelocityY = c.velocity;
        g_AttackKind = kAttackSpecial;
        g_AttackTick = 9;
        g_AttackHitActive = 1;
        g_BurstTick = 4;
        g_AttackWindup = 6;
        // She starts away from her usual place, so the checks for 300 and 332 show that placing
        // moves her back across the screen.
        g_HeroineScreenX = 180;
        SetSpriteRect(g_HeroineSprite, 10, 42, 0, 32);
        PlaceHeroine(c.y);
        EXPECT_EQ(Top(), c.top) << c.y << " at speed " << c.velocity;
        EXPECT_EQ(g_HeroineSprite.v[2].y, c.top + 32);
        EXPECT_EQ(g_HeroineTickY, c.top);
        EXPECT_EQ(g_HeroineSprite.v[0].x, 300);
        EXPECT_EQ(g_HeroineSprite.v[2].x, 332);
        EXPECT_EQ(g_AttackKind | g_AttackTick | g_AttackHitActive | g_BurstTick, 0);
        // Unlike the other attack values, the wind-up keeps its count.
        EXPECT_EQ(g_AttackWindup, 6);
        EXPECT_EQ(g_VelocityY, 0);
        EXPECT_EQ(g_HeroineScreenX, 300);
    }
}

TEST_F(HeroineTest, PlacingClearOfWallsTakesTheOtherRowOrStaysPut) {
    const int c = HerColumn();
    g_GroundMap[9][c] = testing_support::kRock;  // y 288 to 319
    g_VelocityY = 0;
    PlaceHeroineClearOfWalls(290);  // rounds to 320? no: 290 + 31 gives row 10, top 320, clear
    EXPECT_EQ(Top(), 320);
    // Placing her sets the speed to 0, so a falling speed has to be set again before each call
    // that should round down.
    g_VelocityY = 2;
    PlaceHeroineClearOfWalls(300);  // falling rounds down to 288, in rock: the other row is 320
    EXPECT_EQ(Top(), 320);
    // Row 10 is now rock as well, which leaves neither snapped row free.
    g_GroundMap[10][c] = testing_support::kRock;
    g_VelocityY = 2;
    PlaceHeroineClearOfWalls(300);  // both rows in rock: she keeps the top she was given
    EXPECT_EQ(Top(), 300);
}

TEST_F(HeroineTest, ASaveSpotLeadsToTheSaveScreenAndBackToTheMap) {
    g_ObjectMap[10][59] = 1;
    // Frame 15 is the map, where the test must end up again; 8 and 9 belong to the save screen.
    g_GameFrameNo = g_ReturnFrameNo = 15;
    Hold({vk::kUp});
    Tick();
    ASSERT_EQ(g_GameFrameNo, 8);
    Hold({});
    RunGameScene(g_Window);  // the screen opens; a key it is to take is pressed after that
    Hold({vk::kSpace});
    g_PauseKeyDelay = 20;  // Space leaves the save screen without opening the pause menu as well
    // At most ten runs, so a save screen that stays open fails the check below instead of looping
    // for ever.
    for (int i = 0; i < 10 && (g_GameFrameNo == 8 || g_GameFrameNo == 9); ++i) RunGameScene(g_Window);
    EXPECT_EQ(g_GameFrameNo, 15);
    EXPECT_EQ(g_SaveResumeFrame, 14);
}
