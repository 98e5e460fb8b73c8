// Bosses 6 and 21 tick by tick: the walk, the attack timer, the dash into the swing, the stone
// thrown along the ground, the grab with its rise or jump, pillar and slam, and the walls.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::RecordTicks;

class Bosses06And21 : public RecordTicks<g_BossRec06> {
protected:
    // Runs ticks until the chain has begun.
    void ToTheChain() {
        for (int t = 0; t < 400 && R().aiState != kBoss06Chain; ++t) Update();
        ASSERT_EQ(R().aiState, kBoss06Chain);
    }
};

TEST_F(Bosses06And21, SetUps) {
    struct Case {
        int boss;
        std::int32_t hp, attack, defence;
        float plateU, plateV, jumpSpeed;
    };
    for (const Case& c :
         {Case{6, 40000, 280, 200, 0, 9 / 16.0f, 0}, Case{21, 90000, 1250, 2000, 0.5f, 7 / 16.0f, -14}}) {
        SetUp();
        R().partLive[2] = 1;
        R().auxFlag = 1;
        Start(c.boss);
        EXPECT_EQ(R().stats.hp, c.hp) << c.boss;
        EXPECT_EQ(R().stats.attack, c.attack) << c.boss;
        EXPECT_EQ(R().stats.defence, c.defence) << c.boss;
        EXPECT_EQ(R().partLive[2], 0) << c.boss;
        EXPECT_EQ(R().auxFlag, 0) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, c.plateU) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, c.plateV) << c.boss;
        EXPECT_FLOAT_EQ(R().fall.jumpSpeed, c.jumpSpeed) << c.boss;
    }
}

// Far from her it still attacks on its timer, and the swing that misses throws a stone at her
// that flies along the ground and hurts her even during the boss's touch cooldown.
TEST_F(Bosses06And21, FarAwayItAttacksOnItsTimerAndThrowsAStone) {
    struct Case {
        int boss;
        int ticksToWindUp;
        float speed;
    };
    for (const Case& c : {Case{6, 181, 16}, Case{21, 121, 32}}) {
        SetUp();
        Start(c.boss);
        R().worldX = 1500;
        int t = 0;
        while (t < 400 && R().aiState == kBoss06Walk) {
            Update();
            ++t;
        }
        EXPECT_EQ(t, c.ticksToWindUp) << c.boss;
        ToTheChain();
        for (int k = 0; k <= 15; ++k) Update();
        ASSERT_EQ(R().partLive[2], 1) << c.boss << ": thrown at chain tick 15";
        EXPECT_EQ(R().projectileDirection, kBossFacingLeft) << c.boss;
        const float x = R().projectileX;
        R().touchCooldown = 0;
        Update();
        EXPECT_FLOAT_EQ(R().projectileX, x - c.speed) << c.boss;
        const std::int32_t hp = g_Hp;
        for (int k = 0; k < 100 && R().partLive[2] == 1; ++k) {
            R().touchCooldown = 0;
            Update();
        }
        EXPECT_EQ(R().partLive[2], 0) << c.boss;
        EXPECT_EQ(hp - g_Hp, c.boss == 6 ? 280 : 1250) << c.boss << ": hurt once, by the stone";
    }
}

// The stone stops at the first wall tile on either side.
TEST_F(Bosses06And21, TheStoneStopsAtAWallOnEitherSide) {
    for (bool right : {true, false}) {
        SetUp();
        Start(6);
        R().worldX = right ? 1000 : 1300;
        R().partLive[2] = 1;
        R().projectileDirection = right ? kBossFacingRight : kBossFacingLeft;
        R().projectileX = R().worldX;
        R().projectileY = 320;
        SetSpriteRect(R().partB, 0, 64, 326, 346);
        PutHeroineAtWorldX(right ? 400 : 1800);
        const int column = right ? 40 : 35;
        g_GroundMap[10][column] = 0;
        float last = R().projectileX;
        for (int t = 0; t < 60 && R().partLive[2] == 1; ++t) {
            last = R().projectileX;
            R().aiState = kBoss06WindUp;  // keep it from throwing again
            R().stateTimer = 0;
            Update();
        }
        EXPECT_EQ(R().partLive[2], 0) << right;
        const float wallLeft = column * 32.0f;
        if (right) {
            EXPECT_LT(last + 64, wallLeft + 16);
        } else {
            EXPECT_GT(last, wallLeft + 16);
        }
    }
}

// A swing that catches her leads to the grab instead of a throw: boss 6 rises behind its pillar
// and slams back down to the ground, boss 21 jumps; both end walking with the timer kept, so the
// next wind-up ends on its first tick.
TEST_F(Bosses06And21, ASwingThatCatchesHerLeadsToTheGrab) {
    for (int boss : {6, 21}) {
        SetUp();
        Start(boss);
        StandLeftOfHer(20);
        R().aiState = kBoss06WindUp;
        R().stateTimer = 0;
        ToTheChain();
        float highest = R().worldY;
        bool pillar = false, threw = false;
        for (int t = 0; t < 100 && R().aiState == kBoss06Chain; ++t) {
            Update();
            highest = std::min(highest, R().worldY);
            if (R().stateTimer > 31 && R().stateTimer <= 42 && R().partLive[0] == 1) pillar = true;
            if (R().partLive[2] == 1) threw = true;
        }
        EXPECT_EQ(R().aiState, kBoss06Walk) << boss;
        EXPECT_EQ(R().stateTimer, 71) << boss << ": kept";
        EXPECT_TRUE(pillar) << boss;
        EXPECT_FALSE(threw) << boss;
        EXPECT_EQ(R().auxFlag, 0) << boss;
        EXPECT_LT(highest, 320 - 40) << boss << ": rose";
        PutHeroineAtWorldX(R().worldX - 600);  // boss 21 would attack again close by
        for (int t = 0; t < 30; ++t) Update();
        EXPECT_FLOAT_EQ(R().worldY, 320) << boss << ": back on the ground";
        R().aiState = kBoss06WindUp;
        Update();
        EXPECT_EQ(R().aiState, kBoss06Chain) << boss;
    }
}

// Walking: boss 6 always at her at 2 px a tick; boss 21 at 4, backing off 3 while her blow is out.
TEST_F(Bosses06And21, TheWalkTowardHerAndBackingOff) {
    struct Case {
        int boss;
        bool attacking;
        float step;
    };
    for (const Case& c : {Case{6, false, -2}, Case{6, true, -2}, Case{21, false, -4}, Case{21, true, 3}}) {
        SetUp();
        Start(c.boss);
        R().worldX = 1200;
        g_AttackHitActive = c.attacking ? 1 : 0;
        Update();
        const float x = R().worldX;
        Update();
        EXPECT_FLOAT_EQ(R().worldX, x + c.step) << c.boss << (c.attacking ? " attacked" : "");
        EXPECT_EQ(R().facing, kBossFacingLeft);
    }
}

// The dash that ends in a wall is stepped back out of it, on either side.
TEST_F(Bosses06And21, TheDashStepsBackOutOfAWall) {
    for (int boss : {6, 21}) {
        for (bool right : {true, false}) {
            SetUp();
            Start(boss);
            R().worldX = right ? 1190 : 1240;
            R().facing = right ? kBossFacingRight : kBossFacingLeft;
            R().aiState = kBoss06Chain;
            R().stateTimer = 0;
            const int column = right ? 39 : 37;  // the dash ends 6 px into it
            for (int row = 0; row < 11; ++row) g_GroundMap[row][column] = 0;
            Update();
            EXPECT_FALSE(SpriteHitsWall(R().body)) << boss << right;
            EXPECT_FLOAT_EQ(R().worldX, 1216) << boss << right;
        }
    }
}

// A strike mid-swing takes the swing, the grab and the grab flag away; a stone in flight flies on.
TEST_F(Bosses06And21, AStrikeEndsTheSwingAndTheGrab) {
    Start(6);
    R().worldX = 1200;
    R().aiState = kBoss06Chain;
    R().stateTimer = 17;
    R().partLive[0] = R().partLive[1] = R().partLive[2] = 1;
    R().auxFlag = 1;
    R().projectileX = 1100;
    R().projectileY = 320;
    R().projectileDirection = kBossFacingLeft;
    AttackOver(1200 + g_ScrollX, 320, 1232 + g_ScrollX, 352);
    Update();
    EXPECT_EQ(R().partLive[0], 0);
    EXPECT_EQ(R().partLive[1], 0);
    EXPECT_EQ(R().auxFlag, 0);
    EXPECT_EQ(R().partLive[2], 1);
    EXPECT_EQ(R().aiState, kBoss06Walk);
}

}  // namespace
