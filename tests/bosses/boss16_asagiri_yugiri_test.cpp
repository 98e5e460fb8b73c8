// The twin fight: the gunner's distance keeping, countdown and shot, the brawler's walk, wind-up
// and strike, the two bodies struck apart, and fights after a fight in which they went down.
#include <gtest/gtest.h>

#include <string>

#include "field/status_hud.h"
#include "platform/headless/text_control.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;
using testing_support::BossTicks;

class Boss16 : public BossTicks {
protected:
    void SetUp() override {
        BossTicks::SetUp();
        boss_ = 16;
        InitBoss16(g_Window);
        // Both out of each other's way: the brawler far off behind a wall test, the gunner near.
        R().brawlerX = 1800;
    }
    static Boss16Record& R() { return g_BossRec16; }
    static void Update() {
        HerStep();
        UpdateBoss16(g_Window);
    }
    // Her attack over a body where the next update places it.
    static void AttackAtWorldX(float worldX) { AttackOver(worldX + g_ScrollX, 320, worldX + g_ScrollX + 32, 352); }
    // The gunner this far to her right (her right edge to its left edge).
    static void GunnerRightOfHer(float gap) { R().gunnerX = HeroineWorldX() + 32 + gap; }
    static int Hurts(int ticks) {
        int n = 0;
        for (int t = 0; t < ticks; ++t) {
            const std::int32_t before = g_Hp;
            Update();
            if (g_Hp != before) ++n;
        }
        return n;
    }
};

TEST_F(Boss16, ASetUpGivesBothBodiesFreshHitPointsAndStandsThemUp) {
    R().gunnerState = kGunnerCountDown;
    R().countdown = 120;
    R().brawlerState = kBrawlerWindUp;
    R().gunnerDefeated = R().brawlerDefeated = 1;
    R().gunnerStats.hp = R().brawlerStats.hp = -10;
    g_BossHitTimers[kBoss16GunnerStun] = 4;
    InitBoss16(g_Window);
    EXPECT_EQ(R().gunnerDefeated, 0);
    EXPECT_EQ(R().brawlerDefeated, 0);
    EXPECT_EQ(R().gunnerStats.hp, 25000);
    EXPECT_EQ(R().brawlerStats.hp, 25000);
    EXPECT_EQ(R().brawlerStats.expReward, 20000);
    EXPECT_EQ(R().gunnerState, kGunnerCountDown) << "the behaviour is kept";
    EXPECT_EQ(R().countdown, 120);
    EXPECT_EQ(R().brawlerState, kBrawlerWindUp);
    EXPECT_EQ(g_BossHitTimers[kBoss16GunnerStun], 4) << "the counters outside the record are kept";
    EXPECT_FLOAT_EQ(BoxRight(R().shot) - BoxLeft(R().shot), 6);
    EXPECT_FLOAT_EQ(BoxBottom(R().shot) - BoxTop(R().shot), 6);
    EXPECT_FLOAT_EQ(R().shot.v[0].u, 0.875f);
    EXPECT_FLOAT_EQ(R().brawlerBody.v[0].v, 0.125f);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 8 / 16.0f);
}

// Strikes on both bodies until both are down; then the next fight's set-up, and the same again.
TEST_F(Boss16, ASecondFightAfterBothWentDownCanBeWonToo) {
    for (int fight = 0; fight < 2; ++fight) {
        InitBoss16(g_Window);
        R().gunnerX = R().brawlerX = HeroineWorldX() + 40;
        R().gunnerStats.hp = R().brawlerStats.hp = 1500;
        for (int t = 0; t < 200 && !Boss16Beaten(); ++t) {
            AttackAtWorldX(R().gunnerX);
            Update();
            if (t % 30 == 29) {
                StopAttacking();
                Update();
            }
        }
        EXPECT_TRUE(Boss16Beaten()) << "fight " << fight;
        EXPECT_EQ(R().gunnerDefeated, 1) << "fight " << fight;
        EXPECT_EQ(R().brawlerDefeated, 1) << "fight " << fight;
        // A body that is down is struck no more.
        const std::int32_t hp = R().gunnerStats.hp;
        StopAttacking();
        Update();
        AttackAtWorldX(R().gunnerX);
        Update();
        EXPECT_EQ(R().gunnerStats.hp, hp) << "fight " << fight;
    }
}

TEST_F(BossFight, TheBossTestsTwinFightEndsWhenBothTwinsAreDown) {
    StartFight(16);
    ASSERT_TRUE(Fighting());
    Ticks(5);
    g_BossRec16.gunnerStats.hp = 0;
    Tick();
    EXPECT_TRUE(Fighting()) << "her sister still stands";
    g_BossRec16.brawlerStats.hp = 0;
    Tick();
    EXPECT_EQ(g_GameFrameNo, kSelectGrid);
    EXPECT_EQ(g_BossRec16.gunnerStats.hp, 25000) << "restored";
    StartFight(16);
    EXPECT_EQ(g_BossRec16.gunnerDefeated, 0) << "the next fight stands it up again";
}

TEST_F(Boss16, TheGunnerKeepsItsDistance) {
    struct Case {
        float gap;  // her right edge to its left edge
        bool shotOut;
        std::int32_t state;
    };
    const Case cases[] = {
        {0, false, kGunnerBackOff},     {96, false, kGunnerBackOff},  {100, false, kGunnerCountDown},
        {512, false, kGunnerCountDown}, {513, false, kGunnerCloseIn}, {200, true, kGunnerCloseIn},
    };
    for (const Case& c : cases) {
        SetUp();
        GunnerRightOfHer(c.gap);
        R().shotActive = c.shotOut ? 1 : 0;
        R().shotX = HeroineWorldX() + 400;
        R().shotY = 900;  // out of her way
        R().shotDirection = 0;
        Update();
        EXPECT_EQ(R().gunnerState, c.state) << "gap " << c.gap << " shot " << c.shotOut;
    }
}

// 200 ticks counted (the number shown falls from 199), then a shot that stops at her box.
TEST_F(Boss16, ItCountsDownFiresAndItsShotStopsAtHerBox) {
    GunnerRightOfHer(200);
    headless::ClearTextLines();
    for (int t = 0; t < 200; ++t) {
        Update();
        if (t == 0) {
            GfxBeginScene();
            DrawBoss16(g_Window);
            GfxEndScene();
        }
    }
    ASSERT_FALSE(headless::TextLines().empty());
    const auto& first = headless::TextLines().front();
    EXPECT_EQ(first.text, "199");
    EXPECT_EQ(first.argb, 0xffff0000u);
    EXPECT_EQ(first.y, 320 - 32);
    EXPECT_EQ(R().gunnerState, kGunnerFire);
    EXPECT_EQ(R().countdown, 0);
    EXPECT_EQ(R().shotDirection, 1);
    // The tick the count runs out it reads 0, before the shot; once fired the number is gone.
    auto shown = [] {
        headless::ClearTextLines();
        GfxBeginScene();
        DrawBoss16(g_Window);
        GfxEndScene();
        return headless::TextLines().empty() ? std::string() : headless::TextLines().front().text;
    };
    EXPECT_EQ(shown(), "0");
    Update();
    EXPECT_EQ(R().shotActive, 1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(EffectsPlayed(kSoundSlotBlast), 1);
    // The shot closes on her 29 px a tick and never passes through her hurtbox's right edge by more
    // than the last 4 px jump.
    float lastLeft = 1e9f;
    int hits = 0;
    for (int t = 0; t < 20 && R().shotActive == 1; ++t) {
        const std::int32_t before = g_Hp;
        Update();
        if (g_Hp != before) ++hits;
        if (R().shotActive == 1) {
            EXPECT_GE(BoxLeft(R().shot), BoxRight(g_HeroineHurtbox) - 4);
            EXPECT_LT(BoxLeft(R().shot), lastLeft);
            lastLeft = BoxLeft(R().shot);
        }
    }
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(R().shotActive, 0) << "a shot that hurts her ends";
}

TEST_F(Boss16, AShotWithin25PixelsStopsAtHerThenJumpsFour) {
    R().gunnerX = HeroineWorldX() + 300;
    R().gunnerState = kGunnerCountDown;  // not moving its shot's reference
    R().countdown = 10;
    R().shotActive = 1;
    R().shotDirection = 1;
    R().shotY = 333;
    const float hurtRightWorld = BoxRight(g_HeroineHurtbox) - g_ScrollX;
    R().shotX = hurtRightWorld + 10;
    g_BossHitTimers[kBoss16TouchCooldown] = 0;  // it cannot hurt yet, so it stays out
    Update();
    EXPECT_FLOAT_EQ(R().shotX, hurtRightWorld - 4);
}

// Once the gunner is down its shot is not drawn, so it may hurt no more either.
TEST_F(Boss16, AShotOfAGunnerThatIsDownEnds) {
    GunnerRightOfHer(100);
    R().gunnerDefeated = 1;
    R().gunnerStats.hp = 0;
    R().shotActive = 1;
    R().shotDirection = 1;
    R().shotY = 333;
    R().shotX = BoxRight(g_HeroineHurtbox) - g_ScrollX + 10;
    Update();
    Update();
    EXPECT_EQ(g_Hp, 100000);
    EXPECT_EQ(R().shotActive, 0);
}

TEST_F(Boss16, AStruckGunnerLeavesItsCountdownAndStaysFrozenWhileHerAttackLasts) {
    GunnerRightOfHer(200);
    for (int t = 0; t < 50; ++t) Update();
    ASSERT_EQ(R().gunnerState, kGunnerCountDown);
    ASSERT_EQ(R().countdown, 50);
    AttackAtWorldX(R().gunnerX);
    Update();
    EXPECT_LT(R().gunnerStats.hp, 25000);
    EXPECT_EQ(R().gunnerState, kGunnerBackOff);
    EXPECT_FLOAT_EQ(R().gunnerBody.v[0].u, 0.749f) << "the hurt picture";
    const float x = R().gunnerX;
    for (int t = 0; t < 20; ++t) {
        AttackAtWorldX(R().gunnerX);
        Update();
    }
    EXPECT_FLOAT_EQ(R().gunnerX, x) << "frozen while her attack lasts";
    EXPECT_EQ(R().countdown, 50);
    StopAttacking();
    Update();
    EXPECT_EQ(g_BossHitTimers[kBoss16GunnerStun], 30);
    EXPECT_EQ(g_BossHitTimers[kBoss16BrawlerStun], 30);
    EXPECT_EQ(R().gunnerState, kGunnerCountDown) << "recovered at once, the count resumes";
    EXPECT_EQ(R().countdown, 51);
}

// Touching her it winds up 51 ticks, then strikes 20: its sound on the strike's first tick, its
// quad drawn through the whole strike and reaching 32 px ahead in its middle.
TEST_F(Boss16, TheBrawlerWindsUpStrikesAndHurtsOnce) {
    R().gunnerX = HeroineWorldX() + 400;
    R().gunnerDefeated = 1;  // out of the way, off screen
    R().brawlerX = HeroineWorldX() + 40;
    int walked = 0;
    while (R().brawlerState == kBrawlerWalk && walked < 20) {
        Update();
        ++walked;
    }
    ASSERT_EQ(R().brawlerState, kBrawlerWindUp);
    int windUp = 0;
    while (R().brawlerState == kBrawlerWindUp) {
        Update();
        ++windUp;
    }
    EXPECT_EQ(windUp + 1, 51) << "with the tick it touched her";
    int hits = 0, drawnWith = 0, strike = 0;
    float widest = 0;
    while (R().brawlerState == kBrawlerStrike) {
        const std::int32_t before = g_Hp;
        Update();
        ++strike;
        if (g_Hp != before) ++hits;
        widest = std::max(widest, BoxRight(R().strike) - BoxLeft(R().strike));
        GfxBeginScene();
        const std::size_t fans = headless::Fans().size();
        DrawBoss16(g_Window);
        if (R().brawlerState == kBrawlerStrike && headless::Fans().size() - fans == 2) ++drawnWith;
        GfxEndScene();
    }
    EXPECT_EQ(strike, 21) << "twenty strike ticks and the tick it ends";
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(widest, 64);
    EXPECT_EQ(R().brawlerFacing, 1);
    EXPECT_EQ(drawnWith, 20);
    EXPECT_EQ(EffectsPlayed(kSoundSlotSlash), 1);
}

}  // namespace
