// Boss 7's stand, wind-up and lengthening blade; boss 11 and its hostage, struck apart.
#include <gtest/gtest.h>

#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;
using testing_support::RecordTicks;

class Boss07 : public RecordTicks<g_BossRec07> {
protected:
    void SetUp() override {
        RecordTicks::SetUp();
        Start(7);
    }
};

TEST_F(Boss07, ItsSetUpGivesItsFightAndKeepsItsState) {
    R().state = kBoss07WindUp;
    R().idleTimer = 40;
    InitBoss07(g_Window);
    EXPECT_EQ(R().state, kBoss07WindUp);
    EXPECT_EQ(R().idleTimer, 40);
    EXPECT_EQ(R().stats.hp, 40000);
    EXPECT_EQ(R().stats.attack, 500);
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.124f);
    EXPECT_FLOAT_EQ(R().body.v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 10 / 16.0f);
}

// Within 48 px it stands, but every 100 ticks it winds up for 17 and strikes for 15; the blade
// starts 96 px on its left and grows rightward to 256 px, whichever side she is on.
TEST_F(Boss07, StandingCloseItStillStrikesEvery100TicksWithABladeGrowingRightward) {
    StandRightOfHer(20);
    const float x = R().worldX;
    for (int t = 0; t < 100; ++t) Update();
    EXPECT_FLOAT_EQ(R().worldX, x) << "it stood";
    EXPECT_EQ(R().state, kBoss07Walk);
    EXPECT_EQ(R().idleTimer, 100);
    Update();
    EXPECT_EQ(R().state, kBoss07WindUp);
    int windUp = 1;
    while (R().state == kBoss07WindUp) {
        Update();
        ++windUp;
    }
    EXPECT_EQ(windUp, 17);
    struct Width {
        int tick;
        float left, right;  // relative to the body's left edge
    };
    const Width widths[] = {{0, -96, 0}, {2, -96, 0}, {3, -96, 32}, {5, -96, 32}, {6, -96, 160}, {13, -96, 160}};
    int hits = 0;
    for (int t = 0; t < 15; ++t) {
        const std::int32_t before = g_Hp;
        Update();
        if (g_Hp != before) ++hits;
        const float body = BoxLeft(R().body);  // her knock-back moves the view
        for (const Width& w : widths)
            if (w.tick == t) {
                EXPECT_FLOAT_EQ(BoxLeft(R().blade) - body, w.left) << t;
                EXPECT_FLOAT_EQ(BoxRight(R().blade) - body, w.right) << t;
            }
    }
    EXPECT_EQ(R().state, kBoss07Walk);
    EXPECT_EQ(R().bladeActive, 0);
    EXPECT_EQ(R().idleTimer, 0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 3);
}

TEST_F(Boss07, StruckItFreezesAndKeepsItsState) {
    StandRightOfHer(20);
    R().state = kBoss07WindUp;
    R().stateTimer = 5;
    AttackOver(R().worldX + g_ScrollX, 320, R().worldX + g_ScrollX + 32, 352);
    Update();
    EXPECT_EQ(R().stats.hp, 40000 - 800);
    EXPECT_EQ(R().state, kBoss07WindUp);
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.624f) << "the hurt picture, facing her on its left";
    StopAttacking();
    for (int t = 0; t < 29; ++t) Update();
    EXPECT_EQ(R().stateTimer, 5);
    Update();
    EXPECT_EQ(R().stateTimer, 6);
}

// While an event holds the scene it stays on its spot of the map as the view pans.
TEST_F(Boss07, WhileAnEventHoldsTheSceneItStaysOnItsSpot) {
    StandRightOfHer(100);
    Update();
    g_EventActive = 1;
    g_ScrollX -= 50;
    const std::int32_t idle = R().idleTimer;
    Update();
    EXPECT_FLOAT_EQ(R().body.v[0].x, R().worldX + g_ScrollX);
    EXPECT_EQ(R().idleTimer, idle);
}

TEST_F(Boss07, FarOffItWalksAtHerUntilAWall) {
    R().worldX = HeroineWorldX() - 200;
    for (int t = 0; t < 10; ++t) Update();
    EXPECT_FLOAT_EQ(R().worldX, HeroineWorldX() - 200 + 20);
    R().worldX = 320;  // the arena's left wall ends here; she is on its right
    SetSpriteRect(g_HeroineSprite, -400, -368, 320, 352);
    Update();
    EXPECT_FLOAT_EQ(R().worldX, 320) << "the step into the wall is undone";
}

class Boss11 : public RecordTicks<g_BossRec11> {
protected:
    void SetUp() override {
        RecordTicks::SetUp();
        Start(11);
        StandRightOfHer(40);  // out of reach of its attack
        R().idleCounter = 0;
    }
    static float Left() { return ScreenX(); }
};

TEST_F(Boss11, ItsSetUpGivesTheHostageItsHitPointsAgain) {
    R().hostageStats.hp = -200;
    R().state = kBoss11WindUp;
    InitBoss11(g_Window);
    EXPECT_EQ(R().hostageStats.hp, kBoss11HostageHp);
    EXPECT_EQ(R().hostageStats.attack, 0);
    EXPECT_EQ(R().hostageStats.defence, 0);
    EXPECT_EQ(R().state, kBoss11WindUp);
    EXPECT_FLOAT_EQ(R().worldY, 288);
    EXPECT_FLOAT_EQ(BoxRight(R().body) - BoxLeft(R().body), 64);
    EXPECT_FLOAT_EQ(BoxRight(R().attack) - BoxLeft(R().attack), 96);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 12 / 16.0f);
}

// Where her blow lands decides who is hurt and whether the boss freezes. Facing her on its left,
// it holds the hostage on its right half: body 64 px from its left edge, the hostage box its
// lower right quarter.
TEST_F(Boss11, ABlowHurtsWhatItCovers) {
    struct Case {
        const char* what;
        float left, right, top;  // her attack box, relative to the body's top-left
        bool bossHurt, hostageHurt, frozen;
    };
    const Case cases[] = {
        {"the boss's upper half", 0, 64, 0, true, false, true},
        {"the boss's near lower quarter", 0, 24, 40, true, false, true},
        {"the boss over the hostage", 40, 64, 40, true, true, true},
        {"neither", 80, 100, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Update();  // faces her and puts the hostage box on its far side
        ASSERT_EQ(R().facing, kBossFacingLeft);
        ASSERT_FLOAT_EQ(BoxLeft(R().hostage), Left() + 32);
        const float x = Left(), y = R().worldY;
        AttackOver(x + c.left, y + c.top, x + c.right, y + (c.top == 0 ? 30 : 64));
        const float worldX = R().worldX;
        Update();
        EXPECT_EQ(R().stats.hp < 40000, c.bossHurt) << c.what;
        EXPECT_EQ(R().hostageStats.hp < kBoss11HostageHp, c.hostageHurt) << c.what;
        EXPECT_EQ(R().worldX == worldX, c.frozen) << c.what;
    }
}

// The hostage is where the body's picture shows her in every state: as it winds up and creeps
// at her, while it reels, and as the view scrolls with her walk, her box stays on the body's
// lower far quarter, so a blow on the empty floor beside it does not find her.
TEST_F(Boss11, TheHostageBoxStaysOnTheBodyOutsideItsWalk) {
    Update();
    ASSERT_EQ(R().facing, kBossFacingLeft);
    const auto expectHeld = [&](const char* when) {
        EXPECT_FLOAT_EQ(BoxLeft(R().hostage), BoxLeft(R().body) + 32) << when;
        EXPECT_FLOAT_EQ(BoxTop(R().hostage), BoxTop(R().body) + 32) << when;
    };
    R().state = kBoss11WindUp;
    for (int t = 0; t < 5; ++t) {
        g_ScrollX -= 4;  // she walks on as it creeps
        Update();
        expectHeld("winding up");
    }
    const float floorBeyond = BoxRight(R().body) + 8;
    g_ScrollX -= 40;
    AttackOver(floorBeyond, R().worldY + 40, floorBeyond + 32, R().worldY + 64);
    Update();
    EXPECT_EQ(R().hostageStats.hp, kBoss11HostageHp) << "a blow where the body stood before the view moved";
    expectHeld("after the view moved");
    AttackOver(Left(), R().worldY, Left() + 24, R().worldY + 64);
    Update();
    ASSERT_LT(R().stats.hp, 40000);
    g_ScrollX -= 40;
    StopAttacking();
    Update();
    expectHeld("reeling");
}

// The hostage is saved while its hit points stay above 0; a boss struck within 30 ticks of a
// blow to the hostage shows the second hurt picture.
TEST_F(Boss11, TheHostageCounterDecidesItsFate) {
    Update();
    const float x = Left(), y = R().worldY;
    EXPECT_TRUE(Boss11HostageSaved());
    AttackOver(x + 40, y + 40, x + 64, y + 64);
    Update();
    const std::int32_t perBlow = kBoss11HostageHp - R().hostageStats.hp;
    ASSERT_GT(perBlow, 0);
    for (int t = 0; t < 10; ++t) Update();
    AttackOver(Left(), y, Left() + 64, y + 30);
    Update();
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.624f) << "both hurt: the second hurt picture, mirrored";
    EXPECT_FLOAT_EQ(R().body.v[0].v, 0.375f);
    EXPECT_TRUE(Boss11HostageSaved()) << "one blow is not enough";
    // Blows on the hostage every 30 ticks until none of its hit points are left.
    StopAttacking();
    int blows = 1;
    for (int t = 0; t < 30 * 10 && Boss11HostageSaved(); ++t) {
        const float l = Left();
        AttackOver(l + (R().facing == kBossFacingLeft ? 40 : 0), y + 40, l + (R().facing == kBossFacingLeft ? 64 : 24),
                   y + 64);
        const std::int32_t before = R().hostageStats.hp;
        Update();
        if (R().hostageStats.hp != before) ++blows;
    }
    EXPECT_FALSE(Boss11HostageSaved());
    EXPECT_EQ(blows, (kBoss11HostageHp + perBlow - 1) / perBlow);
    InitBoss11(g_Window);
    EXPECT_TRUE(Boss11HostageSaved()) << "the next fight starts it afresh";
}

// After 61 ticks walking it winds up once she is within 90 px, then swings for 10 ticks.
TEST_F(Boss11, ItWalksAtLeast61TicksThenWindsUpAndSwingsAtHer) {
    R().worldX = HeroineWorldX() + 32 + 200;  // 122 px walked leave it within 90 px of her
    int walked = 0;
    while (R().state == kBoss11Walk && walked < 200) {
        Update();
        ++walked;
    }
    EXPECT_EQ(walked, 61);
    int windUp = 0;
    while (R().state == kBoss11WindUp && windUp < 100) {
        Update();
        ++windUp;
    }
    EXPECT_EQ(windUp + 1, 32) << "with the tick it chose to";
    int hits = 0, strike = 0;
    while (R().state == kBoss11Strike && strike < 100) {
        const std::int32_t before = g_Hp;
        Update();
        ++strike;
        if (g_Hp != before) ++hits;
        if (R().state != kBoss11Strike || g_Hp != before) continue;  // a hit knocks the view back
        // 96 px on the side it faces.
        if (R().facing == kBossFacingLeft) {
            EXPECT_FLOAT_EQ(BoxRight(R().attack), BoxLeft(R().body)) << strike;
        } else {
            EXPECT_FLOAT_EQ(BoxLeft(R().attack), BoxRight(R().body)) << strike;
        }
    }
    EXPECT_EQ(strike, 11);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(EffectsPlayed(kSoundSlotSwing), 5);
    EXPECT_EQ(R().attackActive, 0);
}

TEST_F(BossFight, TheFightsOfBosses7And11EndOnTheirHitPoints) {
    for (int boss : {7, 11}) ExpectTheFightEndsOnItsHitPoints(boss, 40);
}

}  // namespace
