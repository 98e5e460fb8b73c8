// Boss 19 tick by tick: the crouch that waits while she is behind it, the leap that leaves its cut
// where it took off, the lunge and pass, the press that goes on only while the pass covers her,
// the back thrust, and the freeze counted in the shared hit timers, hanging in the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/boss_fight.h"

namespace {

using testing_support::BossTicks;

class Boss19 : public BossTicks {
protected:
    void SetUp() override {
        BossTicks::SetUp();
        boss_ = 19;
        InitBoss19(g_Window);
    }
    static Boss19Record& R() { return g_BossRec19; }
    static void Update() {
        HerStep();
        UpdateBoss19(g_Window);
    }
    static std::int32_t& Touch() { return g_BossHitTimers[kBoss19TouchCooldown]; }
    // Stands the boss `gap` px from her: on her right for a positive gap, on her left otherwise.
    static void StandAt(float gap) { R().worldX = gap >= 0 ? HeroineWorldX() + 32 + gap : HeroineWorldX() - 32 + gap; }
    // Ticks with her hurts held off, so no knock-back moves her.
    static void Untouched(int n) {
        for (int t = 0; t < n; ++t) {
            Touch() = 0;
            Update();
        }
    }
    // Ticks until the boss leaves `state`, at most 200.
    static int TicksIn(std::int32_t state) {
        int ticks = 0;
        while (R().aiState == state && ticks < 200) {
            Untouched(1);
            ++ticks;
        }
        return ticks;
    }
    static float WeaponLeft() { return BoxLeft(R().attackBox) - BoxLeft(R().body); }
    static float WeaponRight() { return BoxRight(R().attackBox) - BoxLeft(R().body); }
};

// The near wind-up crouches for 10 ticks; while she has got 30 px or more beyond its back it waits
// for her to come round, but leaps once its timer reaches 35.
TEST_F(Boss19, TheCrouchWaitsWhileSheIsBehindIt) {
    struct Case {
        float behind;  // how far beyond its back she stands once it has crouched
        int ticks;     // from the tick after it chose to crouch to the leap
        int lastColumn;
    };
    for (const Case& c : {Case{0, 10, 2}, Case{29, 10, 2}, Case{30, 35, 3}, Case{200, 35, 3}}) {
        SetUp();
        StandAt(20);
        Untouched(1);
        ASSERT_EQ(R().aiState, kBoss19NearWindUp);
        ASSERT_EQ(R().facing, kBossFacingLeft);
        if (c.behind > 0) PutHeroineAtWorldX(R().worldX + 32 + c.behind);
        float u = 0;
        int ticks = 0;
        for (; R().aiState == kBoss19NearWindUp && ticks < 100; ++ticks) {
            u = R().body.v[1].u;
            Untouched(1);
        }
        EXPECT_EQ(ticks, c.ticks) << c.behind;
        EXPECT_FLOAT_EQ(u, c.lastColumn / 8.0f) << c.behind << ": the crouch's last picture, mirrored";
        EXPECT_EQ(R().aiState, kBoss19Leap) << c.behind;
    }
}

// The leap: straight up and down again, while its cut, 64 by 64, stays where it took off,
// covering its place and a cell in front from a cell above its head; 29 ticks.
TEST_F(Boss19, TheLeapLeavesItsCutWhereItTookOff) {
    for (float gap : {20.0f, -20.0f}) {
        SetUp();
        StandAt(gap);
        Untouched(1);
        TicksIn(kBoss19NearWindUp);
        ASSERT_EQ(R().aiState, kBoss19Leap) << gap;
        headless::ClearCalls();
        const float x = R().worldX;
        const float cutLeft = gap > 0 ? x - 32 : x;  // world x
        float highest = R().worldY;
        int ticks = 0;
        for (; R().aiState == kBoss19Leap && ticks < 100; ++ticks) {
            const std::int32_t t = R().stateTimer;
            Untouched(1);
            highest = std::min(highest, R().worldY);
            EXPECT_FLOAT_EQ(R().worldX, x) << gap << " tick " << t;
            if (t == 0) {
                EXPECT_FLOAT_EQ(BoxLeft(R().attackBox), BoxLeft(R().body)) << gap << ": on the body at first";
            } else if (t < 29) {
                EXPECT_EQ(R().partLive[0], 1) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(BoxLeft(R().attackBox), cutLeft + g_ScrollX) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(SpriteWidth(R().attackBox), 64) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(BoxTop(R().attackBox), 288) << gap << " tick " << t;
                EXPECT_FLOAT_EQ(BoxBottom(R().attackBox), 352) << gap << " tick " << t;
            }
        }
        EXPECT_EQ(ticks, 30) << gap << ": 29 ticks and the one that ends it";
        EXPECT_EQ(R().partLive[0], 0) << gap;
        EXPECT_FLOAT_EQ(highest, 320 - 66) << gap << ": a jump of -12";
        EXPECT_FLOAT_EQ(R().worldY, 320) << gap << ": landed again";
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 1) << gap;
    }
}

// The lunge and thrust: a 38-px lunge; the pass from a cell left of the body to its right edge
// whichever way it faces, then three cells wide where it was; the press, 16 px a tick while the
// pass still covers her; the back thrust from two cells behind it to its front edge; 55 ticks.
TEST_F(Boss19, TheThrustLungesPassesPressesAndThrustsBack) {
    for (float gap : {50.0f, -50.0f}) {
        SetUp();
        StandAt(gap);
        Untouched(1);
        ASSERT_EQ(R().aiState, kBoss19FarWindUp) << gap;
        EXPECT_EQ(TicksIn(kBoss19FarWindUp), 10) << gap << ": whatever she does";
        headless::ClearCalls();
        const float ahead = gap > 0 ? -1.0f : 1.0f;
        const float x = R().worldX;
        float passLeft = 0;
        int ticks = 0;
        for (; R().aiState == kBoss19Thrust && ticks < 100; ++ticks) {
            const std::int32_t t = R().stateTimer;
            Untouched(1);
            if (R().aiState != kBoss19Thrust) continue;
            const std::string at = std::to_string(gap) + " tick " + std::to_string(t);
            if (t == 0) {
                EXPECT_FLOAT_EQ(R().worldX, x + ahead * 38) << at;
            } else if (t < 10) {
                EXPECT_EQ(R().partLive[0], 1) << at;
                EXPECT_FLOAT_EQ(WeaponLeft(), -32) << at;
                EXPECT_FLOAT_EQ(WeaponRight(), 32) << at;
                passLeft = BoxLeft(R().attackBox);
            } else if (t < 25) {
                EXPECT_FLOAT_EQ(BoxLeft(R().attackBox), passLeft) << at;
                EXPECT_FLOAT_EQ(SpriteWidth(R().attackBox), 96) << at;
            } else if (t < 30) {
                EXPECT_EQ(R().partLive[0], 0) << at;
                EXPECT_FLOAT_EQ(R().worldX, x + ahead * (38 + 16 * (t - 24))) << at;
            } else {
                EXPECT_EQ(R().partLive[0], 1) << at;
                EXPECT_FLOAT_EQ(WeaponLeft(), gap > 0 ? 0 : -64) << at;
                EXPECT_FLOAT_EQ(WeaponRight(), gap > 0 ? 96 : 32) << at;
            }
        }
        EXPECT_EQ(ticks, 56) << gap << ": 55 ticks and the one that ends it";
        EXPECT_EQ(R().partLive[0], 0) << gap;
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 2) << gap << ": the lunge and the press";
    }
}

// Out of the pass's reach as the press begins, or during it, she ends the attack at once.
TEST_F(Boss19, StepsOutOfThePassEndTheAttack) {
    for (std::int32_t leaveAt : {25, 27}) {
        SetUp();
        StandAt(50);
        Untouched(1);
        TicksIn(kBoss19FarWindUp);
        while (R().stateTimer < leaveAt) Untouched(1);
        PutHeroineAtWorldX(R().worldX - 400);
        const float x = R().worldX;
        Untouched(1);
        EXPECT_EQ(R().aiState, kBoss19Walk) << leaveAt;
        EXPECT_EQ(R().stateTimer, 0) << leaveAt;
        EXPECT_EQ(R().partLive[0], 0) << leaveAt;
        EXPECT_FLOAT_EQ(R().worldX, x) << leaveAt << ": no press";
    }
}

// Struck in the air during its leap, it freezes where it is for 30 ticks, its cut still live and
// hurting; its counters are the shared ones, its record's stay as they were.
TEST_F(Boss19, AStrikeHangsItInTheAirWithItsCutLive) {
    StandAt(20);
    Untouched(1);
    TicksIn(kBoss19NearWindUp);
    Untouched(5);
    ASSERT_EQ(R().aiState, kBoss19Leap);
    ASSERT_LT(R().worldY, 320);
    const std::int32_t timer = R().stateTimer;
    const float sx = R().worldX + g_ScrollX;
    const float y = R().worldY;
    AttackOver(sx, y, sx + 32, y + 32);
    Untouched(1);
    StopAttacking();
    EXPECT_LT(R().stats.hp, 70000);
    EXPECT_EQ(g_BossHitTimers[kBoss19Stun], 0);
    EXPECT_EQ(R().stunCounter, 30) << "the record's own counter is not used";
    EXPECT_FLOAT_EQ(R().body.v[2].v, 0.375f) << "the hurt picture";
    const std::int32_t hp = g_Hp;
    SetSpriteRect(R().attackBox, 300, 364, 288, 352);
    Touch() = 30;
    Update();
    EXPECT_LT(g_Hp, hp) << "the cut hurts while the boss is frozen";
    for (int t = 0; t < 28; ++t) Untouched(1);
    EXPECT_FLOAT_EQ(R().worldY, y) << "hanging where it was struck";
    EXPECT_EQ(R().stateTimer, timer);
    Untouched(1);
    EXPECT_EQ(R().stateTimer, timer + 1) << "resumes where it was";
    EXPECT_NE(R().worldY, y) << "and falls again";
}

}  // namespace
