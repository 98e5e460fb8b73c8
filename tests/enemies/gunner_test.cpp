// A gunner on the test layer: it turns to the heroine, counts down, steps back and fires; its
// shot flies until a wall or her; struck, it freezes for 30 ticks.
#include "enemies/gunner.h"

#include <gtest/gtest.h>

#include "platform/headless/text_control.h"
#include "support/enemy_fixture.h"

using testing_support::EnemyTest;

namespace {

class GunnerTest : public EnemyTest {
protected:
    FootSoldier& e = g_FootSoldiers[0];

    void Place(float screenX, std::int32_t counter = 0) {
        InitGunner(e, g_Window);
        e.worldX = WorldX(screenX);
        e.worldY = 320;
        e.attackCounter = counter;
        e.mode = counter > 250 ? 1 : 0;  // past 250: it fires on its next tick
        e.facing = screenX > HeroineLeft() ? 1 : 0;
        e.hitTimer = 31;
        e.shotCooldown = 30;
        ReviveEnemy(&e.stats.hp, 1500, &e.state);
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) UpdateGunner(e, g_Window);
    }
    // Ticks until it fires (its shot leaves), at most a limit.
    int TicksToFire(int limit) {
        for (int t = 1; t <= limit; ++t) {
            Tick();
            if (e.weaponOut == 1) return t;
        }
        return -1;
    }
};

}  // namespace

TEST_F(GunnerTest, TurnsToHerCountsDownAndFiresEvery252PlusTicks) {
    Place(500);
    Tick();
    EXPECT_EQ(e.facing, 1) << "she is on its left";
    EXPECT_EQ(CellOf(e.body), (Cell{0, 0, true}));
    EXPECT_EQ(TicksToFire(300), 252);
    EXPECT_FLOAT_EQ(e.worldX, WorldX(504)) << "it steps back from her as it fires";
    EXPECT_FLOAT_EQ(e.shotY, 332);
    EXPECT_EQ(e.shotDirection, 1);
    EXPECT_LE(e.attackCounter, 1);
    EXPECT_GT(e.attackCounter, -50);
    const std::int32_t reload = 1 - e.attackCounter;  // the counter after the shot's own tick
    // The countdown it shows starts between 250 and 299.
    GfxBeginScene();
    headless::ClearTextLines();
    DrawGunner(e, g_Window);
    GfxEndScene();
    ASSERT_EQ(headless::TextLines().size(), 1u);
    EXPECT_EQ(headless::TextLines()[0].text, std::to_string(250 - e.attackCounter));
    EXPECT_EQ(headless::TextLines()[0].argb, 0xFF64FF64u);
    EXPECT_EQ(headless::TextLines()[0].y, 308);
    e.weaponOut = 0;
    EXPECT_EQ(TicksToFire(400), 252 + reload);
}

TEST_F(GunnerTest, ItsShotFliesSixteenPixelsATickUntilAWallAndPassesKindsSixAndSeven) {
    Place(500, 251);
    const int column = static_cast<int>(WorldX(500)) / 32;
    g_GroundMap[10][column - 3] = 6;  // passed
    g_GroundMap[10][column - 5] = 7;  // passed
    g_GroundMap[10][column - 6] = testing_support::kRock;
    SetSpriteRect(g_HeroineSprite, 100, 132, 320, 352);  // beyond the wall, out of the shot's way
    SetSpriteRect(g_HeroineHurtbox, 112, 120, 320, 352);
    Tick();
    ASSERT_EQ(e.weaponOut, 1);
    const float fired = e.shotX;
    int flight = 0;
    while (e.weaponOut == 1 && flight < 50) {
        Tick();
        ++flight;
    }
    EXPECT_FLOAT_EQ(fired - e.shotX, 16.0f * flight);
    // It stops in the rock column, not in the two open kinds before it.
    const float stoppedWorldX = e.shotX;
    EXPECT_EQ(static_cast<int>(stoppedWorldX) / 32, column - 6);
}

TEST_F(GunnerTest, AShotHurtsHerOnceAndAShotPastTheMapEndStops) {
    Place(380, 251);
    g_Hp = 1000;
    int ticks = 0;
    while (g_Hp == 1000 && ticks < 20) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(g_Hp, 900);
    EXPECT_EQ(e.weaponOut, 0) << "spent on her";
    EXPECT_EQ(e.shotCooldown, 1);
    // Fired right off the end of the map with no wall in the layer: the map end stops it.
    std::memset(g_GroundMap, testing_support::kOpen, sizeof g_GroundMap);
    for (int c = 0; c < kLayerColumns; ++c) g_GroundMap[11][c] = testing_support::kRock;
    g_ScrollX = -(kLayerColumns * 32 - 640);             // the right end of the map in view
    SetSpriteRect(g_HeroineSprite, 600, 632, 320, 352);  // to its right, her hurtbox out of the way
    SetSpriteRect(g_HeroineHurtbox, 0, 1, 0, 1);
    Place(560, 251);
    Tick();
    ASSERT_EQ(e.weaponOut, 1);
    Tick(10);
    EXPECT_EQ(e.weaponOut, 0);
}

TEST_F(GunnerTest, StruckTwiceWithinThirtyTicksItTakesDamageOnce) {
    Place(500);
    AttackBox(500, 320, 532, 352);
    Tick();
    EXPECT_EQ(e.stats.hp, 1500 - 50) << "her attack 100 against its defence 50";
    EXPECT_EQ(e.hitTimer, 0);
    const float frozenAt = e.body.v[0].x;
    Tick(29);
    EXPECT_EQ(e.stats.hp, 1450);
    EXPECT_EQ(e.body.v[0].diffuse, 0xFFFF6464u);
    EXPECT_FLOAT_EQ(e.body.v[0].x, frozenAt);
    Tick();
    EXPECT_EQ(e.stats.hp, 1400) << "thirty ticks on, a strike lands again";
}

TEST_F(GunnerTest, DefeatedOnTheNextTickPaysOnceAndKeepsItsCountdown) {
    Place(500);
    e.stats.hp = 40;
    AttackBox(500, 320, 532, 352);
    Tick();
    NoAttack();
    EXPECT_EQ(e.state, kEnemyAlive);
    Tick();
    EXPECT_EQ(e.state, kEnemyDefeated);
    EXPECT_EQ(g_Money, 10);
    EXPECT_EQ(g_Exp, 350);
    Tick(5);
    EXPECT_EQ(g_Money, 10);
    EXPECT_EQ(CellOf(e.body), (Cell{6, 0, false}));
    GfxBeginScene();
    headless::ClearTextLines();
    DrawGunner(e, g_Window);
    GfxEndScene();
    EXPECT_EQ(headless::TextLines().size(), 1u);
}

TEST_F(GunnerTest, OneThatFallsOutFiresNoMore) {
    Place(500, 251);
    e.worldY = 352;
    Tick();
    EXPECT_EQ(e.state, kEnemyAbsent);
    EXPECT_EQ(e.weaponOut, 0) << "no shot is left behind in the tick it went";
    EXPECT_EQ(e.attackCounter, 251);
}

TEST_F(GunnerTest, BeyondSixHundredFortyPixelsItCannotBeStruckNorFallButItsShotFlies) {
    Place(500);
    SetSpriteRect(g_HeroineSprite, -200, -168, 320, 352);
    e.weaponOut = 1;
    e.shotX = e.worldX;
    e.shotY = 332;
    e.shotDirection = 0;
    e.worldY = 200;  // in the air
    AttackBox(500, 200, 532, 232);
    Tick();
    EXPECT_EQ(e.stats.hp, 1500);
    EXPECT_FLOAT_EQ(e.worldY, 200);
    EXPECT_FLOAT_EQ(e.shotX, e.worldX + 16);
}
