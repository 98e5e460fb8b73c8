// A swordsman on the test layer: he wanders, notices the heroine, closes in and swings, is struck,
// flashes, dies and pays.
#include "enemies/swordsman.h"

#include <gtest/gtest.h>

#include "field/combat.h"
#include "support/enemy_fixture.h"

using testing_support::EnemyTest;

namespace {

// Drives foot soldier record 0 through its update, placed by world position and read back through
// its sprite. Tests follow the wander timer while she is far, the attack counter once he has
// reached her, and the hit timer after a strike. Facing 1 is right and 0 is left here, the reverse
// of the patroller's.
class SwordsmanTest : public EnemyTest {
protected:
    FootSoldier& e = g_FootSoldiers[0];

    // The health can be chosen because how he dies depends on where a strike leaves it. A hitTimer
    // of -1 means he is not flashing.
    void Place(float screenX, std::int32_t hp = 800) {
        InitFootSoldier(e, g_Window);
        e.worldX = WorldX(screenX);
        e.worldY = 320;
        e.hitTimer = -1;
        ReviveEnemy(&e.stats.hp, hp, &e.state);
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) UpdateFootSoldier(e, g_Window);
    }
    float ScreenX() const { return e.body.v[0].x; }
};

}  // namespace

TEST_F(SwordsmanTest, FirstPictureIsHisWalkNotTheWholeSheet) {
    // No update runs: the init by itself has to set the picture, one eighth of the sheet wide, so
    // that a draw before the first update is right.
    InitFootSoldier(e, g_Window);
    EXPECT_EQ(CellOf(e.body), (Cell{0, 2, false}));
    EXPECT_FLOAT_EQ(e.body.v[1].u - e.body.v[0].u, 0.125f);
}

TEST_F(SwordsmanTest, WandersRightPausesLeftWhileSheIsFar) {
    Place(500);  // 168 px beyond her
    const float start = 500;
    // The wander timer runs through 120 ticks in four parts of 30: right, pause, left, pause. At 2
    // px a tick he goes from 500 to 560 and back, and the timer returns to 0.
    Tick(30);
    EXPECT_FLOAT_EQ(ScreenX(), start + 60);
    EXPECT_EQ(e.facing, 1);
    Tick(30);
    EXPECT_FLOAT_EQ(ScreenX(), start + 60) << "the pause";
    Tick(30);
    EXPECT_FLOAT_EQ(ScreenX(), start);
    EXPECT_EQ(e.facing, 0);
    EXPECT_EQ(CellOf(e.body).row, 2);
    EXPECT_GE(CellOf(e.body).column, 3) << "walking left shows the left frames";
    Tick(30);
    EXPECT_EQ(e.wanderTimer, 0);
}

TEST_F(SwordsmanTest, AWallTurnsTheWanderAtOnce) {
    Place(500);
    const int wallColumn = static_cast<int>(WorldX(500)) / 32 + 2;  // 64 px to his right
    g_GroundMap[10][wallColumn] = testing_support::kRock;
    Tick(7);  // the seventh step would put his right edge into the wall
    // Six steps bring his right edge from 532 to 544; the seventh would make it 546. He stays at
    // 512 and the timer jumps over the pause to 60, where walking left begins, so the next tick
    // gives 510.
    EXPECT_EQ(e.wanderTimer, 60) << "walking right into the wall starts the leftward half";
    EXPECT_FLOAT_EQ(ScreenX(), 512);
    Tick();
    EXPECT_FLOAT_EQ(ScreenX(), 510);
}

TEST_F(SwordsmanTest, ClosesInSwingsAndHurtsHer) {
    Place(380);  // 48 px beyond her right edge: near
    e.attackCounter = 0;
    Tick();
    EXPECT_FLOAT_EQ(ScreenX(), 378);
    EXPECT_EQ(e.facing, 0);
    int ticks = 1;
    // 48 px at 2 px a tick take 24 ticks, and the swing begins once his left edge meets her right
    // edge at 332.
    while (e.mode == 0 && ticks < 100) {
        Tick();
        ++ticks;
    }
    ASSERT_EQ(e.mode, 1);
    EXPECT_FLOAT_EQ(ScreenX(), 332) << "touching her box";
    // The wind-up, then the swing with its sound at counter 80 and the blade on her side.
    Tick(80);
    EXPECT_EQ(CellOf(e.body), (Cell{7, 2, false}));
    EXPECT_EQ(e.weaponOut, 0);
    const int sounds = Started(kSoundSlotSwordsmanSwing);
    // Set just before the tick that draws the blade, so the loss of 50 is the swing's own.
    g_Hp = 1000;
    Tick();
    EXPECT_EQ(e.weaponOut, 1);
    EXPECT_EQ(CellOf(e.weapon), (Cell{3, 3, false})) << "the blade's own first cell from the tick it is drawn";
    EXPECT_EQ(Started(kSoundSlotSwordsmanSwing), sounds + 1);
    EXPECT_FLOAT_EQ(e.weapon.v[0].x, e.body.v[0].x - 32);
    EXPECT_EQ(CellOf(e.body), (Cell{1, 3, false}));
    EXPECT_EQ(g_Hp, 950) << "the blade over her hurtbox deals his attack";
    Tick(9);
    EXPECT_EQ(CellOf(e.weapon), (Cell{3, 3, false}));
    Tick();
    EXPECT_EQ(CellOf(e.weapon), (Cell{5, 3, false}));
    // With the 11 ticks before them these make 21 from the drawing of the blade, one past its end,
    // so the counter has already restarted.
    Tick(10);
    EXPECT_EQ(e.mode, 0);
    EXPECT_EQ(e.weaponOut, 0);
    EXPECT_EQ(e.attackCounter, 1) << "the next swing starts from 1";
    EXPECT_EQ(g_Hp, 950) << "the shared cooldown kept it to one hit";
}

TEST_F(SwordsmanTest, OverlappingHerOnlyAcrossDoesNotStartASwing) {
    Place(310);
    // His body spans 310 to 342 and overlaps her across, but his feet are at 224, the top of row
    // 7, 96 px above the top of the row she stands in. Being level with her is part of the test
    // for a swing.
    e.worldY = 192;  // on a ledge above her
    for (int c = 0; c < kLayerColumns; ++c) g_GroundMap[7][c] = testing_support::kRock;
    Tick(5);
    EXPECT_FLOAT_EQ(ScreenX(), 310);
    EXPECT_EQ(e.mode, 0);
}

TEST_F(SwordsmanTest, StruckFlashesAndDiesOnTheNextTickOrAfterTheFlash) {
    struct Case {
        // 90 - 95 leaves -5, and below zero he dies on the next tick. 95 - 95 leaves exactly 0,
        // and he lives out the flash: 31 ticks take the timer from 30 to -1, and the 32nd defeats
        // him.
        std::int32_t hp;  // her attack is 100 against his defence 5
        int ticksToDefeat;
    } cases[] = {{90, 1}, {95, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        Place(500, c.hp);
        // Cleared for each case, since the pay is checked as a total.
        g_Money = g_Exp = 0;
        AttackBox(500, 320, 532, 352);
        Tick();
        NoAttack();
        EXPECT_EQ(e.hitTimer, 30);
        EXPECT_EQ(e.stats.hp, c.hp - 95);
        int ticks = 0;
        while (e.state == kEnemyAlive && ticks < 40) {
            Tick();
            ++ticks;
            if (e.state == kEnemyAlive) {
                EXPECT_EQ(e.body.v[0].diffuse, 0xFFC86464u);
            }
        }
        EXPECT_EQ(ticks, c.ticksToDefeat);
        EXPECT_EQ(e.state, kEnemyDefeated);
        EXPECT_EQ(g_Money, 8);
        EXPECT_EQ(g_Exp, 250);
        Tick(3);
        EXPECT_EQ(g_Money, 8) << "paid once";
        EXPECT_EQ(CellOf(e.body), (Cell{6, 3, false}));
    }
}

TEST_F(SwordsmanTest, FallingIntoAPitRemovesHimWithoutPay) {
    const int column = static_cast<int>(WorldX(500)) / 32;
    for (int c = column - 1; c <= column + 2; ++c) g_GroundMap[11][c] = testing_support::kOpen;
    Place(500 + 16);
    // The start of the first pause, so he drops straight down instead of walking out of the gap.
    e.wanderTimer = 30;  // pausing over the pit
    int ticks = 0;
    while (e.state == kEnemyAlive && ticks < 100) {
        Tick();
        ++ticks;
    }
    // Absent, not defeated: the pay goes with defeat, so a fall brings none.
    EXPECT_EQ(e.state, kEnemyAbsent);
    EXPECT_GE(e.body.v[0].y, 352);
    EXPECT_EQ(g_Money, 0);
    EXPECT_EQ(g_Exp, 0);
}

TEST_F(SwordsmanTest, OffScreenHeRestsButThePlainSwordsmanComesOn) {
    Place(700);
    Tick(10);
    EXPECT_FLOAT_EQ(ScreenX(), 700);
    // Runs the other update on the same record, still at 700 where the first left him, beyond the
    // view's right edge at 640. Ten steps of 2 px bring him to 680.
    for (int i = 0; i < 10; ++i) UpdateFootSoldierPlain(e, g_Window);
    EXPECT_FLOAT_EQ(ScreenX(), 680);
}
