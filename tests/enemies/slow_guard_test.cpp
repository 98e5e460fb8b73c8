// A slow guard on the test layer: its patrol and turn clock, the notice and wind-up, its two
// strokes, and the freeze after she strikes it.
#include "enemies/slow_guard.h"

#include <gtest/gtest.h>

#include "support/enemy_fixture.h"

using testing_support::EnemyTest;

namespace {

// Drives slow guard record 0, with her own step run before each update so that long waits pass for
// her as well as for him. Tests place him, or set his phase and timer, to enter the patrol, the
// approach (phase 1), the wind-up (2) or the strike (3). Direction 0 is right and 1 is left.
class SlowGuardTest : public EnemyTest {
protected:
    SlowGuard& e = g_SlowGuards[0];

    // Position and health are written after the init so that they replace what it sets. It leaves
    // the phase and direction to the init; tests that need others set them afterwards.
    void Place(float screenX) {
        InitSlowGuard(e, g_Window);
        e.worldX = WorldX(screenX);
        e.worldY = 320;
        ReviveEnemy(&e.stats.hp, 3000, &e.state);
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            HerStep();
            UpdateSlowGuard(e, g_Window);
        }
    }
    float ScreenX() const { return e.body.v[0].x; }
};

}  // namespace

TEST_F(SlowGuardTest, PatrolsHalfAPixelATickAndTurnsEvery129Ticks) {
    // 228 px beyond her, well outside the 96 px at which he notices, so nothing cuts the patrol
    // short. 100 ticks of half a pixel give 610.
    Place(560);
    Tick(100);
    EXPECT_FLOAT_EQ(ScreenX(), 610);
    Tick(29);
    EXPECT_EQ(e.direction, 1);
    Tick();
    EXPECT_EQ(CellOf(e.body).mirrored, true);
}

TEST_F(SlowGuardTest, AWallPushesAPatrolBackWithoutTurningIt) {
    Place(560);
    const int wall = static_cast<int>(e.worldX) / 32 + 2;
    g_GroundMap[10][wall] = testing_support::kRock;
    e.worldX = wall * 32 - 31.5f;  // half a pixel short of the wall
    const float start = e.worldX;
    Tick();
    // The net of his half pixel step forward and a push of 2 px back: 0.5 - 2 = -1.5.
    EXPECT_FLOAT_EQ(e.worldX, start - 1.5f);
    EXPECT_EQ(e.direction, 0);
}

TEST_F(SlowGuardTest, NoticesWithin96PxWindsUpAndStrikesTwiceWithTheLongBlade) {
    Place(420);  // 88 px beyond her
    e.phaseTimer = 0;
    g_Hp = 5000;
    Tick();
    EXPECT_EQ(e.phase, 1);
    EXPECT_EQ(e.direction, 1);
    EXPECT_FLOAT_EQ(ScreenX(), 418);
    int ticks = 1;
    // He closes in at 2 px a tick, four times his patrol pace, and stops once his left edge is
    // within 16 px of hers: from 420 down to 348 at most.
    while (e.phase == 1 && ticks < 100) {
        Tick();
        ++ticks;
    }
    ASSERT_EQ(e.phase, 2);
    EXPECT_LE(ScreenX() - 16, 332);
    int windUp = 0;
    while (e.phase == 2 && windUp < 100) {
        Tick();
        ++windUp;
    }
    EXPECT_EQ(windUp, 42);
    EXPECT_LE(e.phaseTimer, 1);
    // The strike: short blade on the body, then the long one reaching 32 px past its front.
    while (e.phaseTimer < 6) Tick();
    EXPECT_EQ(CellOf(e.body), (Cell{3, 4, true}));
    EXPECT_FLOAT_EQ(e.weapon.v[0].x, e.body.v[0].x - 32);
    EXPECT_FLOAT_EQ(e.weapon.v[2].x, e.body.v[2].x);
    EXPECT_EQ(CellOf(e.weapon), (Cell{5, 4, true}));
    // Mirrored, so the left corner holds the larger u. Two cells of an eighth of the sheet make
    // 0.25, less a trim of 0.001.
    EXPECT_FLOAT_EQ(e.weapon.v[0].u - e.weapon.v[1].u, 0.25f - 0.001f) << "two cells wide";
    while (e.phaseTimer < 36) Tick();
    EXPECT_EQ(CellOf(e.body), (Cell{4, 4, true}));
    EXPECT_GT(e.weapon.v[0].v, e.weapon.v[2].v) << "the second stroke's blade upside down";
    while (e.phase == 3) Tick();
    EXPECT_EQ(e.phaseTimer, 0);
    EXPECT_EQ(g_Hp, 5000 - 100) << "the second stroke, 30 ticks after the first, finds her still reeling";
}

TEST_F(SlowGuardTest, StruckItFreezesTurnsToHerIgnoresASecondStrikeAndDiesOnTheSameTick) {
    Place(500);
    // Against a defence of 100 each strike takes 500: 3000, 2500, 2000.
    g_Attack = 600;
    e.direction = 0;
    AttackBox(500, 320, 532, 352);
    Tick();
    EXPECT_EQ(e.stats.hp, 2500);
    EXPECT_EQ(e.strikeCooldown, 0);
    EXPECT_EQ(e.direction, 1) << "turned toward her";
    EXPECT_EQ(CellOf(e.body), (Cell{7, 4, true}));
    const float at = e.worldX;
    // The attack box is left in place, so he is under it all the while. The next strike counts on
    // the 30th tick after the first.
    Tick(29);
    EXPECT_EQ(e.stats.hp, 2500) << "no damage within 30 ticks";
    EXPECT_FLOAT_EQ(e.worldX, at);
    Tick();
    EXPECT_EQ(e.stats.hp, 2000);
    // A strike that brings it to 0 defeats it and pays in the same tick.
    NoAttack();
    Tick(30);
    e.stats.hp = 500;
    // Laid on where he stands now, since he may have walked once the freeze was over.
    AttackBox(e.body.v[0].x, 320, e.body.v[2].x, 352);
    Tick();
    EXPECT_EQ(e.state, kEnemyDefeated);
    EXPECT_EQ(g_Money, 70);
    EXPECT_EQ(g_Exp, 450);
}

TEST_F(SlowGuardTest, StruckInItsStrikeItsBladeStaysOutAndStillHurts) {
    Place(340);
    e.phase = 3;
    e.phaseTimer = 10;
    e.direction = 1;
    Tick();  // the long blade out over her
    // Set after the first tick, so whatever that tick did to her is not counted.
    g_Hp = 5000;
    // 30 lets his blow through on the very next tick, unlike the charger's cooldown, which is
    // ready at 0 and set to 30 by a hit.
    e.contactCooldown = 30;
    AttackBox(340, 320, 372, 352);
    Tick();
    NoAttack();
    EXPECT_EQ(g_Hp, 4900);
    const float bladeAt = e.weapon.v[0].x;
    Tick(29);
    EXPECT_FLOAT_EQ(e.weapon.v[0].x, bladeAt);
    EXPECT_EQ(e.phase, 3);
    EXPECT_EQ(g_Hp, 4900);
    while (e.phase == 3) Tick();
    EXPECT_EQ(g_Hp, 4900) << "the rest of its strike finds her reeling or up less than its cooldown";
}
