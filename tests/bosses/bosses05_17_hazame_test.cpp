// The two spear fighters on their shared record: boss 5's walk, wind-up, thrust and rising strike,
// and boss 17's walk, held spear, sweep and dart.
#include <gtest/gtest.h>

#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;
using testing_support::RecordTicks;

class SpearBase : public RecordTicks<g_BossRec05> {
protected:
    static void AttackTheBody() { AttackOver(ScreenX(), 320, ScreenX() + 32, 352); }
    static void Updates(int n, void (*update)(PlatformWindow*)) {
        for (int i = 0; i < n; ++i) {
            HerStep();
            update(g_Window);
        }
    }
};

class Boss05 : public SpearBase {
protected:
    void SetUp() override {
        SpearBase::SetUp();
        boss_ = 5;
        InitBoss05(g_Window);
    }
    static void Update() {
        HerStep();
        UpdateBoss05(g_Window);
    }
    static int TicksIn(std::int32_t state) {
        int n = 0;
        while (R().state == state && n < 200) {
            Update();
            ++n;
        }
        return n;
    }
};

TEST_F(Boss05, ItsSetUpStartsTheFightAndKeepsItsState) {
    R().state = kSpearStrike;
    R().stateTimer = 12;
    R().facing = 1;
    g_BossBattle = 0;
    InitBoss05(g_Window);
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(R().state, kSpearStrike);
    EXPECT_EQ(R().stateTimer, 12);
    EXPECT_EQ(R().facing, 1);
    EXPECT_EQ(R().stats.hp, 25000);
    EXPECT_EQ(R().stats.attack, 400);
    EXPECT_FLOAT_EQ(R().worldX, 1800);
    EXPECT_FLOAT_EQ(R().part.v[0].u, 0.875f);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 7 / 16.0f);
}

// Its wind-up lasts 32 ticks the first time and 31 after a strike, which leaves its timer at 1;
// one found past its end by a strike late in an attack also ends at once.
TEST_F(Boss05, TheWindUpEndsOnceItsTimerHasReached31) {
    struct Case {
        std::int32_t timerLeft;
        int windUpTicks;
    };
    for (const Case c : {Case{0, 32}, Case{1, 31}, Case{39, 1}}) {
        SetUp();
        StandRightOfHer(10);
        R().stateTimer = c.timerLeft;
        Update();  // within 20 px: it turns to her and winds up
        ASSERT_EQ(R().state, kSpearWindUp);
        EXPECT_EQ(R().facing, kBossFacingLeft);
        EXPECT_EQ(TicksIn(kSpearWindUp), c.windUpTicks) << "timer left at " << c.timerLeft;
        EXPECT_EQ(R().state, kSpearStrike);
        EXPECT_EQ(TicksIn(kSpearStrike), 41) << "forty strike ticks and the one it ends on";
        EXPECT_EQ(R().stateTimer, 1);
    }
}

// Inside the rising strike she is lifted 8 px a tick and hurt at most once per 30 ticks.
TEST_F(Boss05, TheRisingStrikeLiftsHerAndHurtsOncePer30Ticks) {
    StandRightOfHer(10);
    R().state = kSpearStrike;
    R().facing = kBossFacingLeft;
    R().stateTimer = 15;  // the hop, which readies its touch
    g_BossHitTimers[kBoss05TouchCooldown] = 0;
    Update();
    int hits = 0;
    for (int t = 16; t < 40; ++t) {
        // She stays where she was, her hurtbox inside the strike's box.
        AtHerSpot();
        const std::int32_t before = g_Hp;
        Update();
        if (g_Hp != before) {
            ++hits;
            continue;  // a hit lifts her too
        }
        EXPECT_FLOAT_EQ(BoxTop(g_HeroineSprite), 320 - 8) << "lifted at strike tick " << t;
        EXPECT_FLOAT_EQ(BoxBottom(R().part) - BoxTop(R().part), 4.0f * t) << t;
    }
    EXPECT_EQ(hits, 1);
}

// Walking away from her it meets a wall: it steps back 2 px and turns, and then walks at her.
TEST_F(Boss05, AtAWallItStepsBackAndTurnsToHer) {
    // Against the arena's left wall, which ends at world x 320.
    R().worldX = 320;
    R().facing = kBossFacingLeft;
    Update();
    EXPECT_FLOAT_EQ(R().worldX, 321) << "1 px into the wall, 2 back";
    const float x = R().worldX;
    EXPECT_EQ(R().facing, kBossFacingRight) << "she is on its right";
    Updates(10, UpdateBoss05);
    EXPECT_FLOAT_EQ(R().worldX, x + 10);
}

TEST_F(Boss05, AStrikeTurnsItSendsItWalkingAndFreezesIt) {
    StandLeftOfHer(100);
    R().state = kSpearWindUp;
    R().stateTimer = 20;
    R().facing = kBossFacingLeft;
    AttackTheBody();
    Update();
    EXPECT_EQ(R().stats.hp, 25000 - (1000 - 180));
    EXPECT_EQ(R().facing, kBossFacingRight);
    EXPECT_EQ(R().state, kSpearWalk);
    EXPECT_EQ(R().stateTimer, 20) << "its timer stays";
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.625f) << "the hurt picture";
    const float x = R().worldX;
    StopAttacking();
    Updates(29, UpdateBoss05);
    EXPECT_FLOAT_EQ(R().worldX, x) << "frozen";
    Update();
    EXPECT_GT(R().worldX, x);
}

class Boss17 : public SpearBase {
protected:
    void SetUp() override {
        SpearBase::SetUp();
        boss_ = 17;
        InitBoss17(g_Window);
    }
    static void Update() {
        HerStep();
        UpdateBoss17(g_Window);
    }
    // Runs it through a wind-up from this far off (her right edge to its left edge).
    static void WindUpAt(float gap) {
        StandRightOfHer(gap);
        R().state = kSpearWindUp;
        R().stateTimer = 30;
        R().facing = kBossFacingLeft;
        Update();
    }
};

TEST_F(Boss17, ItsSetUpGivesItsPlateAndAnEightPixelDart) {
    InitBoss17(g_Window);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 4 / 16.0f);
    EXPECT_FLOAT_EQ(BoxRight(R().dart) - BoxLeft(R().dart), 8);
    EXPECT_FLOAT_EQ(R().dart.v[0].u, 0.125f) << "the dart's own cell, not the whole sheet";
    EXPECT_FLOAT_EQ(R().dart.v[0].v, 0.625f);
    EXPECT_FLOAT_EQ(R().body.v[0].v, 0.5f);
    EXPECT_EQ(R().stats.defence, 180);
}

// After its wind-up: within 48 px a sweep; at 48 or farther a dart, unless one still flies.
TEST_F(Boss17, TheWindUpEndsInASweepUpCloseOrADart) {
    struct Case {
        float gap;
        bool dartFlying;
        std::int32_t state;
        bool thrown;
    };
    const Case cases[] = {
        {47, false, kSpearStrike, false},
        {48, false, kSpearWalk, true},
        {200, false, kSpearWalk, true},
        {200, true, kSpearWalk, false},
    };
    for (const Case& c : cases) {
        SetUp();
        R().dartActive = c.dartFlying ? 1 : 0;
        R().dartX = HeroineWorldX() + 300;  // in flight away from her
        R().dartY = 200;
        R().dartDirection = 0;
        WindUpAt(c.gap);
        EXPECT_EQ(R().state, c.state) << c.gap;
        EXPECT_EQ(R().dartActive == 1 && R().dartX == R().worldX, c.thrown) << c.gap << " " << c.dartFlying;
    }
}

// The dart flies 16 px a tick toward her, hurts her once and ends.
TEST_F(Boss17, TheDartFliesAtHerAndEndsWhenItHurts) {
    WindUpAt(200);
    ASSERT_EQ(R().dartActive, 1);
    EXPECT_EQ(R().dartDirection, 1);
    const float start = R().dartX;
    Update();
    EXPECT_FLOAT_EQ(R().dartX, start - 16);
    int hits = 0;
    for (int t = 0; t < 30 && R().dartActive == 1; ++t) {
        const std::int32_t before = g_Hp;
        Update();
        if (g_Hp != before) ++hits;
    }
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(R().dartActive, 0);
}

// A dart thrown away from her flies on until a wall stops it.
TEST_F(Boss17, ADartFliesUntilAWall) {
    R().worldX = 600;
    R().dartActive = 1;
    R().dartDirection = 1;
    R().dartX = 600;
    R().dartY = 330;
    int ticks = 0;
    while (R().dartActive == 1 && ticks < 100) {
        UpdateBoss17(g_Window);
        ++ticks;
    }
    EXPECT_EQ(R().dartActive, 0);
    EXPECT_LE(R().dartX, 10 * 32);
    EXPECT_GT(R().dartX, 10 * 32 - 32);
}

TEST_F(Boss17, TheSweepHurtsOnceAndReaches64PixelsAhead) {
    WindUpAt(20);
    ASSERT_EQ(R().state, kSpearStrike);
    int hits = 0, ticks = 0;
    float widest = 0;
    while (R().state == kSpearStrike && ticks < 100) {
        const std::int32_t before = g_Hp;
        Update();
        ++ticks;
        if (g_Hp != before) ++hits;
        widest = std::max(widest, BoxRight(R().part) - BoxLeft(R().part));
    }
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(widest, 96);
    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 1);
    Update();
    EXPECT_EQ(R().partActive, 0) << "walking again, the spear hurts no more";
}

// After at most 61 ticks of walking it winds up, wherever she is.
TEST_F(Boss17, ItWalksAtHerAtMost61TicksBetweenWindUps) {
    StandRightOfHer(400);
    int walked = 0;
    while (R().state == kSpearWalk && walked < 100) {
        Update();
        ++walked;
    }
    EXPECT_EQ(walked, 62) << "61 counted, the 62nd starts the wind-up";
    EXPECT_LT(R().worldX, HeroineWorldX() + 32 + 400);
}

TEST_F(BossFight, TheSpearFightersFightsEndOnTheirHitPoints) {
    for (int boss : {5, 17}) ExpectTheFightEndsOnItsHitPoints(boss, 40);
}

}  // namespace
