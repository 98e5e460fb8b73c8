// Bosses 8 and 22 tick by tick: the walk and backing off, the wind-up, the chains whose stages go
// on only while the last box touched her, the leap and the appearances beside her, and the walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::RecordTicks;

class Bosses08And22 : public RecordTicks<g_BossRec08> {
protected:
    // Stands the boss `gap` px beside her: on her left for a positive gap, on her right otherwise.
    static void StandAtHerSide(float gap) {
        R().worldX = gap > 0 ? HeroineWorldX() - 32 - gap : HeroineWorldX() + 32 - gap;
    }
    void ToTheChain() const {
        for (int t = 0; t < 60 && R().aiState != kBoss08Chain; ++t) Untouched(1);
        ASSERT_EQ(R().aiState, kBoss08Chain);
    }
};

TEST_F(Bosses08And22, SetUps) {
    struct Case {
        int boss;
        std::int32_t hp, attack, defence;
        float plateV, jumpSpeed;
    };
    for (const Case& c : {Case{8, 50000, 640, 500, 0, 0}, Case{22, 96000, 1550, 1900, 9 / 16.0f, -16}}) {
        SetUp();
        R().aiState = kBoss08WindUp;
        Start(c.boss);
        EXPECT_EQ(R().stats.hp, c.hp) << c.boss;
        EXPECT_EQ(R().stats.attack, c.attack) << c.boss;
        EXPECT_EQ(R().stats.defence, c.defence) << c.boss;
        EXPECT_EQ(R().aiState, kBoss08WindUp) << c.boss << ": kept";
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, 0.5f) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, c.plateV) << c.boss;
        EXPECT_FLOAT_EQ(R().fall.jumpSpeed, c.jumpSpeed) << c.boss;
    }
}

// Boss 8's whole chain from either side: a thrust, a leap 96 px through her, a blow back from
// beside her; 40 ticks with her on its right, 70 with her on its left.
TEST_F(Bosses08And22, Boss08sChainLeapsThroughHerAndStrikesBackFromBesideHer) {
    struct Case {
        float gap;
        int lasts;
        int teleportAt;
    };
    for (const Case& c : {Case{20, 40, 30}, Case{-20, 70, 40}}) {
        SetUp();
        Start(8);
        StandAtHerSide(c.gap);
        ToTheChain();
        headless::ClearCalls();
        const float start = R().worldX;
        const float side = c.gap > 0 ? 1.0f : -1.0f;
        int t = 0;
        for (; t < 100 && R().aiState == kBoss08Chain; ++t) {
            Untouched(1);
            if (t == 20) {
                EXPECT_FLOAT_EQ(R().worldX, start + side * 96) << c.gap << ": the leap";
            }
            if (t == c.teleportAt) {
                EXPECT_FLOAT_EQ(R().worldX, HeroineWorldX() - side * 32) << c.gap << ": beside her";
            }
        }
        EXPECT_EQ(t, c.lasts) << c.gap << ": chain ticks after the first";
        EXPECT_EQ(R().partLive[0], 0) << c.gap;
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 19 + 1 + (c.gap > 0 ? 0 : 1))
            << c.gap << ": the thrust, the appearance, the leap left";
    }
}

// A stage whose box does not touch her at its test tick sends the boss back to walking.
TEST_F(Bosses08And22, AMissedStageAbortsTheChain) {
    struct Case {
        int boss;
        int moveHerAt;
        int abortsAt;
    };
    for (const Case& c : {Case{8, 5, 20}, Case{8, 25, 30}, Case{22, 5, 20}, Case{22, 22, 25}}) {
        SetUp();
        Start(c.boss);
        StandAtHerSide(20);
        ToTheChain();
        int t = 0;
        for (; t < 100 && R().aiState == kBoss08Chain; ++t) {
            if (t == c.moveHerAt) PutHeroineAtWorldX(R().worldX - 500);
            Untouched(1);
        }
        EXPECT_EQ(t, c.abortsAt) << c.boss << " moved at " << c.moveHerAt;
        EXPECT_EQ(R().partLive[0], 0) << c.boss;
    }
}

// Boss 22's chain: it appears beside her, its uppercut jumps while the blow touches her, and the
// slam drives her down when she is on its right. She is carried up with the uppercut, or the slam
// misses her.
TEST_F(Bosses08And22, Boss22UppercutsWithAJumpAndSlamsHerDown) {
    for (float gap : {20.0f, -20.0f}) {
        SetUp();
        Start(22);
        StandAtHerSide(gap);
        ToTheChain();
        float highest = R().worldY;
        bool drove = false;
        int t = 0;
        for (; t < 100 && R().aiState == kBoss08Chain; ++t) {
            g_VelocityY = 0;
            if (R().stateTimer >= 21 && R().stateTimer <= 24) {
                SetSpriteRect(g_HeroineSprite, 300, 332, R().worldY, R().worldY + 32);
            }
            Untouched(1);
            highest = std::min(highest, R().worldY);
            if (t == 19) {
                EXPECT_FLOAT_EQ(R().worldX, HeroineWorldX() - (gap > 0 ? 32 : -32)) << gap;
            }
            if (t > 25 && g_VelocityY == 10) drove = true;
        }
        EXPECT_EQ(t, 40) << gap;
        EXPECT_LT(highest, 320 - 60) << gap << ": the uppercut jump";
        EXPECT_EQ(drove, gap > 0) << gap;
    }
}

// The leap and the appearances beside her that end in a wall step back out of it: the leap
// toward where it began, never through the wall; the appearance toward her.
TEST_F(Bosses08And22, MovesThatEndInAWallStepBackOut) {
    struct Case {
        int boss;
        float gap;
        int wallColumnFromHer;  // the wall's column, counted from hers
    };
    for (const Case& c : {Case{8, 20, 3}, Case{8, -20, -3}, Case{22, 50, -1}, Case{22, -50, 1}}) {
        SetUp();
        Start(c.boss);
        StandAtHerSide(c.gap);
        const int column = static_cast<int>(HeroineWorldX() / 32) + c.wallColumnFromHer;
        ToTheChain();
        for (int row = 0; row < 11; ++row) g_GroundMap[row][column] = 0;
        const float wallLeft = column * 32.0f;
        for (int t = 1; t <= 21; ++t) {
            Untouched(1);
            EXPECT_FALSE(SpriteHitsWall(R().body)) << c.boss << " gap " << c.gap << " tick " << t;
            const bool herSide = c.wallColumnFromHer > 0 ? R().worldX + 32 <= wallLeft : R().worldX >= wallLeft + 32;
            if (c.boss == 8) {
                EXPECT_TRUE(herSide) << "gap " << c.gap << " tick " << t;
            } else if (t >= 20) {
                EXPECT_LE(std::abs(R().worldX - HeroineWorldX()), 64) << "gap " << c.gap << " tick " << t;
            }
        }
        EXPECT_EQ(R().aiState, kBoss08Chain) << c.boss << " gap " << c.gap;
    }
}

// Walking away from her attack never takes it into a wall, and nor does walking at her.
TEST_F(Bosses08And22, TheWalkNeverEndsInAWall) {
    struct Case {
        int boss;
        bool attacking;
    };
    for (const Case& c : {Case{8, true}, Case{8, false}, Case{22, true}, Case{22, false}}) {
        SetUp();
        Start(c.boss);
        R().worldX = 1000;                         // on her right
        const int column = c.attacking ? 33 : 30;  // behind it, or between it and her
        for (int row = 0; row < 11; ++row) g_GroundMap[row][column] = 0;
        g_AttackKind = c.attacking ? kAttackNormal : kAttackNone;
        for (int t = 0; t < 40; ++t) {
            Update();
            EXPECT_FALSE(SpriteHitsWall(R().body)) << c.boss << (c.attacking ? " attacked" : "") << " tick " << t;
        }
    }
}

// A strike turns the boss and freezes it in its chain, whose weapon hurts on meanwhile.
TEST_F(Bosses08And22, AStrikeFreezesTheChainWithItsWeaponLive) {
    Start(8);
    StandAtHerSide(20);
    ToTheChain();
    Untouched(3);
    const std::int32_t timer = R().stateTimer;
    const float sx = R().worldX + g_ScrollX;
    AttackOver(sx, R().worldY, sx + 32, R().worldY + 32);
    Untouched(1);
    StopAttacking();
    EXPECT_EQ(R().aiState, kBoss08Chain);
    const std::int32_t hp = g_Hp;
    SetSpriteRect(R().attackBox, 300, 332, 320, 352);
    R().touchCooldown = 30;
    g_HurtTimer = -1;  // on her feet: the touch waits for nothing else
    Update();
    EXPECT_LT(g_Hp, hp);
    for (int t = 0; t < 28; ++t) Update();
    EXPECT_EQ(R().stateTimer, timer) << "frozen";
    Update();
    EXPECT_EQ(R().stateTimer, timer + 1) << "resumes where it was";
}

}  // namespace
