// Bosses 2 and 12 on their shared record: boss 2's melee combo and beam, its choice made every
// tick; boss 12's walk, wind-up and combo, and the quads that hurt while it is frozen.
#include <gtest/gtest.h>

#include "support/boss_fight.h"

namespace {

using testing_support::BossTicks;

class Boss02Base : public BossTicks {
protected:
    static Boss02Record& R() { return g_BossRec02; }
    static float ScreenX() { return R().worldX + g_ScrollX; }
    static void AttackTheBody() { AttackOver(ScreenX(), 320, ScreenX() + 32, 352); }
    // The boss this far to her right (her right edge to its left edge) in world pixels.
    static void StandRightOfHer(float gap) { R().worldX = HeroineWorldX() + 32 + gap; }
    static void StandLeftOfHer(float gap) { R().worldX = HeroineWorldX() - 32 - gap; }
    static int DrawnQuads(void (*draw)(PlatformWindow*)) {
        GfxBeginScene();
        const std::size_t before = headless::Fans().size();
        draw(g_Window);
        const int n = static_cast<int>(headless::Fans().size() - before);
        GfxEndScene();
        return n;
    }
};

class Boss02 : public Boss02Base {
protected:
    void SetUp() override {
        Boss02Base::SetUp();
        boss_ = 2;
        InitBoss02(g_Window);
    }
    static void Update() {
        HerStep();
        UpdateBoss02(g_Window);
    }
};

TEST_F(Boss02, ItsSetUpGivesItsFightAndKeepsItsState) {
    R().state = kBoss02Beam;
    R().decisionTimer = 12;
    R().facing = kBoss02HerRight;
    g_Level = 33;
    InitBoss02(g_Window);
    EXPECT_EQ(R().state, kBoss02Beam);
    EXPECT_EQ(R().decisionTimer, 12);
    EXPECT_EQ(R().facing, kBoss02HerRight);
    EXPECT_EQ(R().stats.hp, 40000);
    EXPECT_EQ(R().stats.attack, 3300) << "100 times her level";
    EXPECT_FLOAT_EQ(R().worldX, 1600);
    EXPECT_FLOAT_EQ(R().body.v[0].x, 1600 + g_ScrollX);
    EXPECT_EQ(R().stunCounter, 30);
}

TEST_F(Boss02, TheMeleeComboWindsUpTwentyTicksAndStrikesToTick28) {
    StandRightOfHer(200);  // out of the blade's reach, so no knockback moves the view
    R().state = kBoss02MeleeWindUp;
    R().attackTick = 0;
    R().decisionTimer = 200;  // no new choice meanwhile
    std::vector<std::int32_t> states;
    for (int t = 0; t < 30; ++t) {
        Update();
        states.push_back(R().state);
        if (R().state == kBoss02MeleeStrike && t > 20) {
            EXPECT_FLOAT_EQ(R().quad1.v[0].x, ScreenX() - 2.0f * (R().attackTick - 1))
                << "beside it on her side, tick " << t;
        }
    }
    for (int t = 0; t < 30; ++t) {
        const std::int32_t want = t < 20    ? kBoss02MeleeWindUp
                                  : t < 28  ? kBoss02MeleeStrike
                                  : t == 28 ? kBoss02StepBack
                                            : kBoss02Approach;
        EXPECT_EQ(states[t], want) << t;
    }
    EXPECT_EQ(EffectsPlayed(kSoundSlotBossBlade), 6) << "attack ticks 23 to 28";
}

TEST_F(Boss02, TheBeamWaitsForARangeAbove96) {
    for (float gap : {96.0f, 97.0f}) {
        SetUp();
        StandRightOfHer(gap);
        R().state = kBoss02Approach;
        R().decisionTimer = 0;
        SeedSoNextRand([](int r) { return r % 60 != 0; });
        Update();
        EXPECT_EQ(R().state == kBoss02BeamWindUp, gap > 96) << gap;
    }
}

TEST_F(Boss02, TheBeamReaches160PixelsAndAStrikeCutsItOff) {
    StandRightOfHer(120);
    R().state = kBoss02BeamWindUp;
    R().attackTick = 0;
    R().decisionTimer = 500;
    while (R().state != kBoss02Beam) Update();
    EXPECT_EQ(R().attackTick, 51);
    for (int t = 51; t < 65; ++t) Update();
    EXPECT_FLOAT_EQ(R().quad2.v[2].x - R().quad2.v[0].x, 160);
    EXPECT_FLOAT_EQ(R().quad2.v[2].x, ScreenX()) << "from its left edge, toward her";
    EXPECT_LT(g_Hp, 100000);
    EXPECT_EQ(DrawnQuads(DrawBoss02), 2);
    AttackTheBody();
    Update();
    EXPECT_EQ(R().state, kBoss02StepBack) << "the stun ends the beam at once";
    EXPECT_EQ(DrawnQuads(DrawBoss02), 1);
    EXPECT_EQ(EffectsPlayed(kSoundSlotSwing), 5);
}

// Its choice is made every tick: when the decision timer runs out mid-beam, the melee combo
// starts at once with the beam's attack tick.
TEST_F(Boss02, ARunOutTimerCutsARunningBeamShort) {
    StandRightOfHer(20);
    R().state = kBoss02Beam;
    R().attackTick = 57;
    R().decisionTimer = 0;
    Update();
    EXPECT_EQ(R().state, kBoss02MeleeStrike) << "wound up past 20 already";
}

TEST_F(Boss02, StruckItStandsThirtyTicksInItsStunPicture) {
    StandRightOfHer(20);
    AttackTheBody();
    Update();
    StopAttacking();
    EXPECT_EQ(R().stats.hp, 40000 - (1000 - 100));
    for (int t = 1; t < 30; ++t) {
        Update();
        EXPECT_FLOAT_EQ(R().body.v[0].v, 0.375f) << t;
        EXPECT_EQ(R().state, kBoss02StepBack);
    }
}

class Boss12 : public Boss02Base {
protected:
    void SetUp() override {
        Boss02Base::SetUp();
        boss_ = 12;
        InitBoss12(g_Window);
    }
    static void Update() {
        HerStep();
        UpdateBoss12(g_Window);
    }
    // Into its combo at tick t, standing 32 px left of her, facing her.
    static void ComboAt(std::int32_t t) {
        StandLeftOfHer(0);
        R().state = kBoss12Combo;
        R().facing = kBoss12HerRight;
        R().attackTick = t;
    }
    // On her feet at 300 (over any blow's reeling), where its boxes reach her.
    static void StandHerAt300() {
        g_HurtTimer = -1;
        SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
        SetSpriteRect(g_HeroineHurtbox, 312, 320, 320, 352);
    }
};

TEST_F(Boss12, ItsSetUpStartsTheFightAndItsWalk) {
    g_BossBattle = 0;
    InitBoss12(g_Window);
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(R().stats.hp, 58000);
    EXPECT_EQ(R().stats.attack, 750);
    EXPECT_FLOAT_EQ(R().worldX, 1000);
    EXPECT_EQ(R().attackTick, 0);
}

TEST_F(Boss12, TheComboRunsItsFourBoxesFor110Ticks) {
    ComboAt(0);
    std::vector<std::pair<int, int>> flags;
    for (int t = 0; t <= 110; ++t) {
        StandHerAt300();
        Update();
        flags.push_back({R().partFlag1, R().partFlag2});
    }
    EXPECT_EQ(flags[0], std::make_pair(1, 0));
    EXPECT_EQ(flags[1], std::make_pair(0, 0));
    EXPECT_EQ(flags[4], std::make_pair(1, 0));
    EXPECT_EQ(flags[20], std::make_pair(1, 0));
    EXPECT_EQ(flags[30], std::make_pair(1, 1));
    EXPECT_EQ(flags[40], std::make_pair(0, 1));
    EXPECT_EQ(flags[60], std::make_pair(1, 0));
    EXPECT_EQ(flags[80], std::make_pair(0, 1));
    EXPECT_EQ(flags[100], std::make_pair(1, 1));
    EXPECT_EQ(flags[110], std::make_pair(0, 0));
    EXPECT_EQ(R().state, kBoss12Walk);
    EXPECT_EQ(R().attackTick, 1);
    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 4) << "ticks 1, 29, 60 and 71";
}

// Its cooldown is held at 20 after each hit, so ten clear ticks pass between hits.
TEST_F(Boss12, ItsFlurryHitsAfterTenClearTicks) {
    ComboAt(70);
    std::vector<int> hits;
    for (int t = 70; t < 90; ++t) {
        StandHerAt300();
        const std::int32_t before = g_Hp;
        Update();
        if (g_Hp != before) hits.push_back(t);
    }
    EXPECT_EQ(hits, (std::vector<int>{71, 82}));
}

TEST_F(Boss12, FrozenItsLiveQuadStillHurts) {
    ComboAt(40);  // quad 2 out in front, over her
    StandHerAt300();
    Update();
    AttackTheBody();
    Update();  // quad 2 hurts her, which ends her attack
    ASSERT_EQ(R().partFlag2, 1);
    StandHerAt300();
    AttackTheBody();
    Update();  // struck: frozen, the part flags stay
    ASSERT_EQ(R().stunCounter, 0);
    StopAttacking();
    const std::int32_t tick = R().attackTick;
    const std::int32_t hp = g_Hp;
    for (int t = 0; t < 29; ++t) {
        StandHerAt300();
        Update();
    }
    EXPECT_EQ(R().attackTick, tick) << "frozen";
    EXPECT_EQ(R().state, kBoss12Combo);
    EXPECT_LT(g_Hp, hp) << "quad 2 hurt her again while it stood frozen";
}

TEST_F(Boss12, HerAttackCancelsOnlyTheWindUpsFirst15Ticks) {
    for (std::int32_t tick : {10, 16}) {
        SetUp();
        StandLeftOfHer(0);
        R().state = kBoss12WindUp;
        R().attackTick = tick;
        g_AttackKind = kAttackNormal;
        g_AttackHitActive = 0;
        Update();
        Update();
        EXPECT_EQ(R().state == kBoss12WindUp, tick >= 15) << tick;
    }
}

TEST_F(Boss12, TheComboIsCutOffWhenSheIsMoreThan64PixelsAway) {
    ComboAt(50);
    R().worldX -= 65;
    StandHerAt300();
    Update();
    EXPECT_EQ(R().state, kBoss12Walk);
    EXPECT_EQ(R().partFlag1 + R().partFlag2, 0);
}

// Pressed against the arena's left wall with boss 12 on her, its lunge (tick 29) and drift
// (ticks 59 to 69) toward her stop at the wall; in the open they carry it 16 and 0.2 px a tick.
TEST_F(Boss12, ItsLungeAndDriftStopAtAWall) {
    struct Case {
        float herWorldX, bossWorldX;
        float lunged, drifted;  // world x after tick 29 and after tick 69
    };
    const Case cases[] = {
        {320, 324, 324, 321.8f},  // the wall's face is at world x 320: the lunge stops
        {320, 321, 321, 320.1f},  // the drift stops too, within its last 0.2 px step
        {1200, 1204, 1188, 1185.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.herWorldX);
        PutHeroineAtWorldX(c.herWorldX);
        R().worldX = c.bossWorldX;
        R().state = kBoss12Combo;
        R().facing = kBoss12HerLeft;
        R().attackTick = 29;
        for (int t = 29; t <= 69; ++t) {
            StandHerAt300();
            Update();
            EXPECT_FALSE(SpriteHitsWall(R().body)) << "tick " << t;
            if (t == 29) {
                EXPECT_FLOAT_EQ(R().worldX, c.lunged);
            }
        }
        EXPECT_NEAR(R().worldX, c.drifted, 0.11f);
        EXPECT_EQ(R().state, kBoss12Combo);
    }
}

}  // namespace
