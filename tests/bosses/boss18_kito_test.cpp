// Boss 18 tick by tick: the two wind-ups and their cancel, the short thrust's jab and flick, the long thrust's lunge,
// stab and sweep, and the freeze that keeps a thrust's spear live.
#include <gtest/gtest.h>

#include "support/boss_fight.h"

namespace {

using testing_support::BossTicks;

class Boss18 : public BossTicks {
protected:
    void SetUp() override {
        BossTicks::SetUp();
        boss_ = 18;
        InitBoss18(g_Window);
    }
    static BossRecord& R() { return g_BossRec18; }
    static void Update() {
        HerStep();
        UpdateBoss18(g_Window);
    }
    // Stands the boss `gap` px from her: on her right for a positive gap, on her left otherwise.
    static void StandAt(float gap) { R().worldX = gap >= 0 ? HeroineWorldX() + 32 + gap : HeroineWorldX() - 32 + gap; }
    // Ticks with her hurts held off, so no knock-back moves her.
    static void Untouched(int n) {
        for (int t = 0; t < n; ++t) {
            R().touchCooldown = 0;
            Update();
        }
    }
    // How far the spear reaches behind and ahead of the body, by its facing.
    static float Behind() {
        const BossRecord& r = R();
        return r.facing == kBossFacingRight ? BoxLeft(r.body) - BoxLeft(r.attackBox)
                                            : BoxRight(r.attackBox) - BoxRight(r.body);
    }
    static float Ahead() {
        const BossRecord& r = R();
        return r.facing == kBossFacingRight ? BoxRight(r.attackBox) - BoxRight(r.body)
                                            : BoxLeft(r.body) - BoxLeft(r.attackBox);
    }
    // The left u of a cell of row `column` as drawn with the boss's facing.
    static float CellU(int column) {
        return R().facing == kBossFacingLeft ? (column + 1) / 8.0f - 0.001f : column / 8.0f;
    }
    // Runs the wind-up from the tick it is chosen to the first tick of the thrust.
    static int WindUpTicks(std::int32_t windUp) {
        int ticks = 0;
        while (R().aiState == windUp && ticks < 100) {
            EXPECT_FLOAT_EQ(R().body.v[0].u, R().facing == kBossFacingLeft ? 0.499f : 0.375f) << ticks;
            Untouched(1);
            ++ticks;
        }
        return ticks;
    }
};

// 25 ticks of wind-up, then 25 of thrust: a jab a cell ahead for 5 ticks, each with its sound,
// then the point flicked up over her head, a cell ahead and two high.
TEST_F(Boss18, TheShortThrustJabsThenFlicksUp) {
    for (float gap : {20.0f, -20.0f}) {
        SetUp();
        StandAt(gap);
        Untouched(1);
        ASSERT_EQ(R().aiState, kBoss18ShortWindUp) << gap;
        EXPECT_EQ(WindUpTicks(kBoss18ShortWindUp), 25) << gap;
        ASSERT_EQ(R().aiState, kBoss18ShortThrust) << gap;
        EXPECT_EQ(R().partLive[0], 0) << gap << ": the tick that ends the wind-up does nothing else";
        headless::ClearCalls();
        int ticks = 0;
        for (; R().aiState == kBoss18ShortThrust && ticks < 100; ++ticks) {
            const std::int32_t t = R().stateTimer;
            Untouched(1);
            if (R().aiState != kBoss18ShortThrust) break;
            EXPECT_EQ(R().partLive[0], 1) << gap << " tick " << t;
            EXPECT_FLOAT_EQ(Behind(), -32) << gap << " tick " << t;
            EXPECT_FLOAT_EQ(Ahead(), 32) << gap << " tick " << t;
            EXPECT_FLOAT_EQ(BoxTop(R().attackBox), t <= 4 ? 320 : 288) << gap << " tick " << t;
            EXPECT_FLOAT_EQ(R().attackBox.v[0].v, t <= 4 ? 1 / 8.0f : 0) << gap << " tick " << t;
            EXPECT_FLOAT_EQ(R().attackBox.v[0].u, CellU(6)) << gap << " tick " << t;
            EXPECT_FLOAT_EQ(R().body.v[0].u, CellU(4)) << gap << " tick " << t;
        }
        EXPECT_EQ(ticks, 25) << gap;
        EXPECT_EQ(R().aiState, kBoss18Walk) << gap;
        EXPECT_EQ(R().partLive[0], 0) << gap;
        EXPECT_EQ(EffectsPlayed(kSoundSlotSwing), 5) << gap;
    }
}

// Her attack within 30 px calls a wind-up off during its first 10 ticks only; the long wind-up,
// chosen farther off, is not called off by her attack from there.
TEST_F(Boss18, HerAttackCallsAWindUpOffOnlyEarlyAndClose) {
    struct Case {
        float gap;
        std::int32_t windUp;
        std::int32_t attackAt;  // the wind-up's timer when she attacks
        bool calledOff;
    };
    for (const Case& c : {Case{20, kBoss18ShortWindUp, 1, true}, Case{20, kBoss18ShortWindUp, 9, true},
                          Case{20, kBoss18ShortWindUp, 10, false}, Case{40, kBoss18LongWindUp, 1, false}}) {
        SetUp();
        StandAt(c.gap);
        Untouched(1);
        ASSERT_EQ(R().aiState, c.windUp) << c.gap;
        while (R().stateTimer < c.attackAt) Untouched(1);
        g_AttackKind = kAttackNormal;
        Untouched(1);
        EXPECT_EQ(R().aiState, c.calledOff ? kBoss18Walk : c.windUp) << c.gap << " at " << c.attackAt;
        EXPECT_EQ(R().stateTimer, c.attackAt + 1) << c.gap << " at " << c.attackAt;
    }
}

// The long thrust: a lunge of 16 px on each of two ticks with a sound, a stab a cell ahead, the
// spear at its full three cells, then swung round behind, and last over both sides; 40 ticks.
TEST_F(Boss18, TheLongThrustLungesStabsAndSweepsRoundBehind) {
    struct Stage {
        std::int32_t from, to;
        float behind, ahead;
        int bodyColumn, spearColumn;
    };
    const Stage stages[] = {
        {2, 4, -32, 32, 4, 0}, {5, 19, -32, 96, 4, 0}, {20, 24, 32, -32, 5, 3},
        {25, 29, 32, 0, 5, 3}, {30, 39, 32, 32, 5, 3},
    };
    for (float gap : {40.0f, -40.0f}) {
        SetUp();
        StandAt(gap);
        Untouched(1);
        ASSERT_EQ(R().aiState, kBoss18LongWindUp) << gap;
        EXPECT_EQ(WindUpTicks(kBoss18LongWindUp), 25) << gap;
        headless::ClearCalls();
        const float x = R().worldX;
        const float ahead = R().facing == kBossFacingRight ? 1.0f : -1.0f;
        int ticks = 0;
        for (; R().aiState == kBoss18LongThrust && ticks < 100; ++ticks) {
            const std::int32_t t = R().stateTimer;
            Untouched(1);
            if (t <= 1) {
                EXPECT_FLOAT_EQ(R().worldX, x + ahead * 16 * (t + 1)) << gap << " tick " << t;
                EXPECT_EQ(R().partLive[0], 0) << gap << " tick " << t;
            }
            for (const Stage& s : stages) {
                if (t < s.from || t > s.to) continue;
                EXPECT_EQ(R().partLive[0], 1) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(Behind(), s.behind) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(Ahead(), s.ahead) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(R().attackBox.v[0].v, 1 / 8.0f) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(R().body.v[0].u, CellU(s.bodyColumn)) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(R().facing == kBossFacingLeft ? R().attackBox.v[1].u : R().attackBox.v[0].u,
                                s.spearColumn / 8.0f)
                    << gap << " tick " << t << ": the spear's picture starts at its cell";
            }
        }
        EXPECT_EQ(ticks, 41) << gap << ": 40 ticks and the one that ends it";
        EXPECT_EQ(R().aiState, kBoss18Walk) << gap;
        EXPECT_EQ(R().partLive[0], 0) << gap;
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 3) << gap << ": the lunge's two ticks and the sweep";
    }
}

// Struck in the middle of a thrust it turns to her and freezes for 30 ticks in the hurt picture,
// its spear still live and hurting; then the thrust goes on where it was.
TEST_F(Boss18, AStrikeFreezesAThrustWithItsSpearLive) {
    StandAt(40);
    Untouched(1);
    Untouched(25 + 10);
    ASSERT_EQ(R().aiState, kBoss18LongThrust);
    const std::int32_t timer = R().stateTimer;
    const float sx = R().worldX + g_ScrollX;
    AttackOver(sx, 320, sx + 32, 352);
    Untouched(1);
    StopAttacking();
    EXPECT_LT(R().stats.hp, 55000);
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.999f) << "the hurt picture, mirrored: she is on its left";
    EXPECT_FLOAT_EQ(R().body.v[0].v, 0);
    const std::int32_t hp = g_Hp;
    SetSpriteRect(R().attackBox, 300, 332, 320, 352);
    R().touchCooldown = 30;
    Update();
    EXPECT_LT(g_Hp, hp) << "the spear hurts while the boss is frozen";
    for (int t = 0; t < 28; ++t) Untouched(1);
    EXPECT_EQ(R().aiState, kBoss18LongThrust);
    EXPECT_EQ(R().stateTimer, timer) << "frozen";
    Untouched(1);
    EXPECT_EQ(R().stateTimer, timer + 1) << "resumes where it was";
}

// The facing is fixed as the wind-up starts: she jumps over it and the short thrust still jabs
// the way it faced.
TEST_F(Boss18, TheFacingIsFixedWhenTheWindUpStarts) {
    StandAt(20);
    Untouched(1);
    ASSERT_EQ(R().facing, kBossFacingLeft);
    PutHeroineAtWorldX(R().worldX + 32 + 20);
    Untouched(30);
    ASSERT_EQ(R().aiState, kBoss18ShortThrust);
    EXPECT_EQ(R().facing, kBossFacingLeft);
    EXPECT_FLOAT_EQ(BoxRight(R().attackBox), BoxLeft(R().body)) << "the spear on its left, away from her";
}

}  // namespace
