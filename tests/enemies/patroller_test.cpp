// Patrollers on the test layer (the one that notices her within 128 px, the chaser, the jumper)
// and the charger.
#include "enemies/patroller.h"

#include <gtest/gtest.h>

#include "enemies/charger.h"
#include "support/enemy_fixture.h"

using testing_support::EnemyTest;

namespace {

// Drives patroller record 0 through whichever update function a test passes in, with no scene and
// no step of hers between updates. Tests write the timers and modes directly to start in the
// middle of a behaviour, then read the record, the sprite corners and her globals. Facing 1 is
// left and 0 is right here, the reverse of the swordsman's.
class PatrollerTest : public EnemyTest {
protected:
    Patroller& e = g_Patrollers[0];

    // The init comes first because the lines after it overwrite its position, flash and health. A
    // worldY of 320 is the top of row 10 (10 * 32), so the feet rest on row 11. A hitFlash of -1
    // means no flash is running.
    void Place(float screenX, PatrollerOp init = InitPatrollerByLevel) {
        init(e, g_Window);
        e.worldX = WorldX(screenX);
        e.worldY = 320;
        e.hitFlash = -1;
        ReviveEnemy(&e.stats.hp, 1800, &e.state);
    }
    void Tick(PatrollerOp update, int n = 1) {
        for (int i = 0; i < n; ++i) update(e, g_Window);
    }
    // Reads the sprite, not worldX: after a test moves worldX, an update must run before this
    // shows the new place.
    float ScreenX() const { return e.body.v[0].x; }
};

}  // namespace

TEST_F(PatrollerTest, IdlesUntilSheIsWithin128PxThenWalksUp) {
    Place(470);  // 138 px beyond her right edge
    Tick(UpdatePatroller, 40);
    EXPECT_FLOAT_EQ(ScreenX(), 470);
    EXPECT_EQ(e.mode, 0);
    EXPECT_EQ(CellOf(e.body), (Cell{0, 0, true})) << "the idle look turns about after 30 ticks";
    e.worldX -= 12;  // 126 px away
    // Back to the start of its walking spell; with the clock at 50 it would stand still, as the
    // stalled patroller does. From 470 - 12 = 458 one step of 2 px gives 456, and 28 more give
    // 400.
    e.tick = 0;
    Tick(UpdatePatroller);
    EXPECT_EQ(e.mode, 1);
    EXPECT_EQ(e.facing, 1);
    EXPECT_FLOAT_EQ(ScreenX(), 456);
    Tick(UpdatePatroller, 28);
    EXPECT_FLOAT_EQ(ScreenX(), 400);
    EXPECT_EQ(CellOf(e.body), (Cell{1, 0, true}));
}

TEST_F(PatrollerTest, StandsInItsStanceThenSwingsWithSoundAndHurtsHerOnce) {
    Place(350);  // within 32 px
    // The timer gains one a tick: this tick and the next 119 bring it to 120, the last tick of the
    // stance. The weapon comes out at 121.
    e.attackTimer = 0;
    e.tick = 0;
    g_Hp = 5000;
    Tick(UpdatePatroller);
    ASSERT_EQ(e.mode, 2);
    Tick(UpdatePatroller, 119);
    EXPECT_EQ(e.attackTimer, 120);
    EXPECT_EQ(CellOf(e.body), (Cell{2, 0, true}));
    EXPECT_EQ(e.weaponActive, 0);
    const int sounds = Started(kSoundSlotSwing);
    Tick(UpdatePatroller, 5);  // the raise
    EXPECT_EQ(e.weaponActive, 1);
    EXPECT_EQ(CellOf(e.weapon), (Cell{4, 0, true}));
    Tick(UpdatePatroller, 2);
    EXPECT_EQ(Started(kSoundSlotSwing), sounds + 2);
    EXPECT_FLOAT_EQ(e.weapon.v[0].x, e.body.v[0].x - 32);
    Tick(UpdatePatroller, 2);
    EXPECT_EQ(CellOf(e.body), (Cell{3, 0, true}));
    EXPECT_FLOAT_EQ(e.weapon.v[0].x, e.body.v[0].x - 48);
    EXPECT_EQ(g_Hp, 5000 - 120) << "one hit in the swing, its cooldown keeps it to one";
    // These two ticks take the timer from 129 past the end of the swing, so it is found at 1,
    // already counting towards the next one.
    Tick(UpdatePatroller, 2);
    EXPECT_EQ(e.mode, 0);
    EXPECT_EQ(e.weaponActive, 0);
    EXPECT_EQ(e.attackTimer, 1);
}

// Sets the fields and calls the draw with no update, so what is tested is the draw's own
// condition. One fan is the body, the second the weapon; a defeated patroller at 125, in mid
// swing, shows its body alone.
TEST_F(PatrollerTest, TheWeaponIsDrawnFromTimer121WhileAlive) {
    Place(350);
    struct Case {
        std::int32_t timer, state;
        std::size_t fans;
    } cases[] = {{120, kEnemyAlive, 1}, {121, kEnemyAlive, 2}, {130, kEnemyAlive, 2}, {125, kEnemyDefeated, 1}};
    for (const Case& c : cases) {
        e.attackTimer = c.timer;
        e.state = c.state;
        GfxBeginScene();
        // Taken after the scene opens, so the difference counts what this one draw adds.
        const std::size_t before = headless::Fans().size();
        DrawPatroller(e, g_Window);
        EXPECT_EQ(headless::Fans().size() - before, c.fans) << c.timer;
        GfxEndScene();
    }
}

TEST_F(PatrollerTest, AWallTakesItTwoPixelsBehindWhereItStarted) {
    Place(400);
    const int wall = static_cast<int>(WorldX(400)) / 32 - 1;
    g_GroundMap[10][wall] = testing_support::kRock;
    // The wall's right edge is at wall * 32 + 32. A 2 px step left from one pixel beyond it would
    // end one pixel inside; it ends 3 px clear instead, 2 px to the right of its start.
    e.worldX = wall * 32 + 32 + 1;  // one pixel clear of the wall, walking at it
    e.tick = 0;
    const float start = e.worldX;
    Tick(UpdatePatroller);
    EXPECT_FLOAT_EQ(e.worldX, start + 2);
}

TEST_F(PatrollerTest, AStalledPatrollerStandsUntilSheComesWithin32Px) {
    Place(420);  // 88 px away: within notice, beyond the swing
    // Puts its clock in the standing part of the walk: it has noticed her (mode 1) but does not
    // move. Brought 60 px nearer it is at 360, 28 px from her edge at 332, and takes its stance at
    // once, whatever the clock says.
    e.tick = 50;
    Tick(UpdatePatroller, 30);
    EXPECT_FLOAT_EQ(ScreenX(), 420);
    EXPECT_EQ(e.mode, 1);
    e.worldX -= 60;
    Tick(UpdatePatroller);
    EXPECT_EQ(e.mode, 2);
}

TEST_F(PatrollerTest, TheChaserComesFromAnyDistance) {
    // 568 px beyond her, far outside the 128 px at which the plain patroller notices. Ten steps of
    // 2 px bring it to 880.
    Place(900);
    e.tick = 0;
    Tick(UpdatePatrollerChaser, 10);
    EXPECT_EQ(e.mode, 1);
    EXPECT_FLOAT_EQ(ScreenX(), 880);
}

TEST_F(PatrollerTest, StruckItFlashesThirtyTicksAndAtZeroDiesAfterTheFlash) {
    Place(500);
    e.stats.hp = 100;  // her attack 100 against its defence 80 leaves 80
    AttackBox(500, 320, 532, 352);
    Tick(UpdatePatroller);
    NoAttack();
    EXPECT_EQ(e.stats.hp, 80);
    EXPECT_EQ(e.hitFlash, 30);
    Tick(UpdatePatroller);
    EXPECT_EQ(CellOf(e.body), (Cell{0, 1, true}));
    EXPECT_EQ(e.body.v[0].diffuse, 0xFFC86464u);
    // Health at zero does not end it while the flash runs. One tick since the strike has taken the
    // flash from 30 to 29; 30 more take it to -1, and the 31st defeats it and pays.
    e.stats.hp = 0;
    int ticks = 0;
    while (e.state == kEnemyAlive && ticks < 40) {
        Tick(UpdatePatroller);
        ++ticks;
    }
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(g_Money, 65);
    EXPECT_EQ(g_Exp, 350);
}

TEST_F(PatrollerTest, TheJumperLeapsFromTheGroundAtItsRaise) {
    Place(350);
    // One tick short of the raise, so the first update can find the floor under it before the
    // second one, from 120, makes the leap.
    e.attackTimer = 119;
    e.mode = 2;
    e.facing = 1;                                             // she is on its left
    for (int i = 0; i < 5; ++i) Tick(UpdatePatrollerJumper);  // settle on the floor
    EXPECT_LT(e.worldY, 320) << "in the air after its first raise tick";
    EXPECT_FLOAT_EQ(e.weapon.v[0].x, e.body.v[0].x - 16) << "its blade pushed toward her";
    // Not on the ground: no leap.
    Place(350);
    // 120 px above its standing height, with the timer at the value that starts a leap from the
    // ground. A larger worldY after the tick means it went on falling.
    e.worldY = 200;
    e.fall = FallState{0, -16, 0, 0};
    e.attackTimer = 120;
    e.mode = 2;
    Tick(UpdatePatrollerJumper);
    EXPECT_GT(e.worldY, 200);
}

TEST_F(PatrollerTest, AJumperOnAPlatformOfKindSixOrSevenStaysOnIt) {
    for (std::uint8_t kind : {std::uint8_t(6), std::uint8_t(7)}) {
        SCOPED_TRACE(int(kind));
        // The whole row is laid, so no sideways step can carry it off the platform. Row 8 begins
        // at 256, and a body 32 px tall stands on it at 224.
        for (int c = 0; c < kLayerColumns; ++c) g_GroundMap[8][c] = kind;
        Place(500);
        e.worldY = 224;  // standing on row 8
        e.attackTimer = 0;
        for (int i = 0; i < 200; ++i) Tick(UpdatePatrollerJumper);
        EXPECT_FLOAT_EQ(e.worldY, 224);
        EXPECT_EQ(e.state, kEnemyAlive);
        // And it still leaps from there.
        e.mode = 2;
        e.attackTimer = 120;
        Tick(UpdatePatrollerJumper);
        EXPECT_LT(e.worldY, 224);
        int ticks = 0;
        // The limit of 60 ticks ends the loop if it misses the platform; the check after it then
        // fails instead of the test hanging.
        while (e.worldY != 224 && ticks < 60) {
            Tick(UpdatePatrollerJumper);
            ++ticks;
        }
        EXPECT_FLOAT_EQ(e.worldY, 224) << "lands back on the platform";
    }
}

TEST_F(PatrollerTest, TheChargerRunsPushesAWallAndTurnsOnItsClock) {
    Place(500, InitCharger);
    e.facing = 0;
    e.tick = 0;
    Tick(UpdateCharger, 10);
    EXPECT_FLOAT_EQ(ScreenX(), 540);
    EXPECT_FLOAT_EQ(e.weapon.v[0].x, e.body.v[2].x) << "its blade out in front";
    EXPECT_EQ(e.weaponActive, 1);
    // Two columns on leaves at most 32 px between its right edge and the wall. Twenty ticks at 4
    // px would cover 80, so it is sure to meet the wall, and it may end less than one 4 px step
    // inside.
    const int wall = static_cast<int>(e.worldX) / 32 + 2;
    g_GroundMap[10][wall] = testing_support::kRock;
    Tick(UpdateCharger, 20);
    EXPECT_EQ(e.facing, 0) << "a wall does not turn it";
    EXPECT_LT(e.worldX + 32, wall * 32 + 4.0f);
    // Jumps to the end of its run. The next update turns it and starts the clock again, hence the
    // small value expected below.
    e.tick = 240;
    Tick(UpdateCharger);
    EXPECT_EQ(e.facing, 1) << "its clock turns it toward her";
    EXPECT_LT(e.tick, 12);
    Tick(UpdateCharger);
    EXPECT_EQ(CellOf(e.body), (Cell{2, 0, true}));
}

TEST_F(PatrollerTest, TheChargerHurtsWithItsCooldownButNotWhileItFlashes) {
    // One 4 px step puts the body at 262 to 294. The blade starts at that right edge, short of her
    // own right edge at 332, and so reaches her.
    Place(258, InitCharger);  // its blade, in front, over her
    e.facing = 0;
    e.contactCooldown = 0;
    g_Hp = 5000;
    Tick(UpdateCharger);
    EXPECT_EQ(g_Hp, 5000 - 580);
    EXPECT_EQ(e.contactCooldown, 30);
    // Cleared so that the cooldown cannot be what holds back the second blow. The flash switches
    // the weapon off for hurting, while the draw still shows it.
    e.contactCooldown = 0;
    e.hitFlash = 10;
    const std::int32_t hp = g_Hp;
    Tick(UpdateCharger);
    EXPECT_EQ(g_Hp, hp);
    EXPECT_EQ(e.weaponActive, 0);
    GfxBeginScene();
    const std::size_t before = headless::Fans().size();
    DrawPatrollerAlt(e, g_Window);
    EXPECT_EQ(headless::Fans().size() - before, 2u) << "its blade is drawn while it flashes";
    GfxEndScene();
}
