// Boss 10 tick by tick: the wind-up of a chance length, the hop and the dash into her, the strike
// that ends when it no longer finds her, the flurry of two blades sweeping in turn, and the freeze
// that keeps them live.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/headless/headless.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossTicks;

class Boss10 : public BossTicks {
protected:
    void SetUp() override {
        BossTicks::SetUp();
        boss_ = 10;
        InitBoss10(g_Window);
    }
    static BossRecord& R() { return g_BossRec10; }
    static void Update() {
        HerStep();
        UpdateBoss10(g_Window);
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
    // The boss at the given tick of its strike, facing her at the gap.
    static void Striking(float gap, std::int32_t timer) {
        StandAt(gap);
        R().facing = gap >= 0 ? kBossFacingLeft : kBossFacingRight;
        R().aiState = kBoss10Strike;
        R().stateTimer = timer;
    }
    // How far a blade reaches behind and ahead of the body, by its facing.
    static float Behind(const Sprite& s) {
        const Sprite& b = R().body;
        return R().facing == kBossFacingRight ? BoxLeft(b) - BoxLeft(s) : BoxRight(s) - BoxRight(b);
    }
    static float Ahead(const Sprite& s) {
        const Sprite& b = R().body;
        return R().facing == kBossFacingRight ? BoxRight(s) - BoxRight(b) : BoxLeft(b) - BoxLeft(s);
    }
};

// The wind-up's timer starts at the product of a random number and the clock, modulo 10; it
// counts to 21, so the wind-up lasts 21 ticks down to 12.
TEST_F(Boss10, TheWindUpLastsByChance12To21Ticks) {
    for (std::uint32_t start : {0u, 4u, 9u}) {
        SetUp();
        headless::SetClock(3);
        SeedSoNextRand([start](int r) { return static_cast<std::uint32_t>(r) * 3u % 10u == start; });
        StandAt(40);
        Untouched(1);
        ASSERT_EQ(R().aiState, kBoss10WindUp) << start;
        int ticks = 1;
        while (R().aiState == kBoss10WindUp && ticks < 100) {
            Untouched(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, 22 - static_cast<int>(start)) << start << ": with the tick that starts the strike";
        EXPECT_EQ(R().stateTimer, 1) << start << ": the strike's first tick ran at once";
        EXPECT_FLOAT_EQ(R().body.v[0].u, 0.124f) << start << ": the strike body, mirrored";
        EXPECT_FLOAT_EQ(R().body.v[0].v, 5 / 8.0f) << start;
    }
}

// During its first 15 ticks the wind-up turns to her; after that she can get round it.
TEST_F(Boss10, TheWindUpTurnsToHerOnlyEarly) {
    for (std::int32_t movedAt : {14, 15}) {
        SetUp();
        Striking(20, 0);
        R().aiState = kBoss10WindUp;
        R().stateTimer = movedAt;
        PutHeroineAtWorldX(R().worldX + 100);
        Untouched(1);
        EXPECT_EQ(R().facing, movedAt < 15 ? kBossFacingRight : kBossFacingLeft) << movedAt;
    }
}

// The strike hops on its second tick and dashes on its sixth, 1 px at a time until it meets her,
// at most 65 px; the rising cut then runs from its back edge to a cell in front, two cells high.
// The hop has lifted it by then, so on the ground she is met only as the dash runs through her.
TEST_F(Boss10, TheDashRunsIntoHerOrStopsAfter65Pixels) {
    struct Case {
        float gap;
        float herTop;
        float moved;  // toward her
    };
    for (const Case& c : {Case{40, 290, 43}, Case{-40, 290, 43}, Case{40, 320, 65}, Case{200, 290, 65}}) {
        SetUp();
        Striking(c.gap, 0);
        Untouched(1);
        EXPECT_FLOAT_EQ(R().worldY, 320) << c.gap;
        Untouched(1);
        EXPECT_LT(R().worldY, 320) << c.gap << ": the hop";
        Untouched(3);
        EXPECT_FLOAT_EQ(R().worldY, 290) << c.gap;
        SetSpriteRect(g_HeroineSprite, 300, 332, c.herTop, c.herTop + 32);
        const float x = R().worldX;
        Untouched(1);
        const std::string at = std::to_string(c.gap) + " her top " + std::to_string(c.herTop);
        EXPECT_FLOAT_EQ(std::abs(R().worldX - x), c.moved) << at;
        EXPECT_FLOAT_EQ(Behind(R().attackBox), 0) << at;
        EXPECT_FLOAT_EQ(Ahead(R().attackBox), 32) << at;
        EXPECT_FLOAT_EQ(BoxBottom(R().attackBox) - BoxTop(R().attackBox), 64) << at;
        EXPECT_EQ(R().partLive[0], 1) << at;
    }
}

// A cut that no longer finds her on a tick from 25 to 29 ends the attack without a flurry.
TEST_F(Boss10, ACutThatMissesEndsTheAttack) {
    for (std::int32_t missAt : {25, 29}) {
        SetUp();
        Striking(-10, 20);
        R().partLive[0] = 1;
        while (R().stateTimer < missAt) Untouched(1);
        ASSERT_EQ(R().aiState, kBoss10Strike) << missAt;
        PutHeroineAtWorldX(R().worldX + 400);
        Untouched(1);
        EXPECT_EQ(R().aiState, kBoss10Walk) << missAt;
        EXPECT_EQ(R().stateTimer, 1) << missAt;
        EXPECT_FLOAT_EQ(BoxLeft(R().partA), BoxLeft(R().body)) << missAt << ": the second blade on the body";
        Untouched(1);
        EXPECT_EQ(R().partLive[0], 0) << missAt << ": walking clears the blades";
    }
}

// The flurry: 120 ticks of cycles in which one blade grows from two cells behind to three in
// front, 64, then 128, then 192 px; the second blade is live from the end of the first cycle and
// each stays at full reach while the other grows. It ends at tick 150.
TEST_F(Boss10, TheFlurrySweepsTheBladesInTurn) {
    for (float gap : {-10.0f, 10.0f}) {
        SetUp();
        Striking(gap, 25);
        R().partLive[0] = 1;
        headless::ClearCalls();
        int ticks = 0;
        for (; R().aiState == kBoss10Strike && ticks < 200; ++ticks) {
            const std::int32_t t = R().stateTimer;
            const std::int32_t cycleTick = R().auxCounter;
            const bool secondGrows = R().auxFlag == 1;
            Untouched(1);
            if (t < 30 || R().aiState != kBoss10Strike) continue;
            const std::string at = std::to_string(gap) + " tick " + std::to_string(t);
            EXPECT_EQ(R().partLive[0], 1) << at;
            EXPECT_EQ(R().partLive[1], t >= 60 ? 1 : 0) << at;
            if (cycleTick == 30) {
                EXPECT_NE(R().auxFlag == 1, secondGrows) << at << ": the next blade's turn";
                continue;
            }
            const Sprite& grows = secondGrows ? R().partA : R().attackBox;
            const Sprite& holds = secondGrows ? R().attackBox : R().partA;
            const float reach = cycleTick < 5 ? -32 : cycleTick < 10 ? 32 : 96;
            EXPECT_FLOAT_EQ(Behind(grows), 64) << at;
            EXPECT_FLOAT_EQ(Ahead(grows), reach) << at;
            EXPECT_FLOAT_EQ(grows.v[2].v, secondGrows ? 1.0f : 7 / 8.0f) << at << ": its own row";
            if (t >= (secondGrows ? 31 : 61)) {
                EXPECT_FLOAT_EQ(Ahead(holds), 96) << at << ": the other at full reach";
            }
        }
        EXPECT_EQ(ticks, 126) << gap << ": from tick 25 to the end at 150";
        EXPECT_EQ(R().aiState, kBoss10Walk) << gap;
        EXPECT_EQ(R().stateTimer, 1) << gap;
        EXPECT_EQ(R().auxFlag, 0) << gap;
        EXPECT_EQ(R().partLive[0] + R().partLive[1], 0) << gap;
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 5 + 3 * 4)
            << gap << ": the first cycle's five ticks, four of each later one";
    }
}

// Struck during the flurry it freezes with both blades live: they hurt on, and the flurry goes on
// where it was after 30 ticks.
TEST_F(Boss10, AStrikeFreezesTheFlurryWithItsBladesLive) {
    Striking(10, 25);
    R().partLive[0] = 1;
    Untouched(50);
    ASSERT_EQ(R().partLive[1], 1);
    const std::int32_t timer = R().stateTimer;
    const float sx = R().worldX + g_ScrollX;
    AttackOver(sx, 320, sx + 32, 352);
    Untouched(1);
    StopAttacking();
    EXPECT_LT(R().stats.hp, 82000);
    EXPECT_FLOAT_EQ(R().body.v[2].v, 0.625f) << "the hurt picture";
    const std::int32_t hp = g_Hp;
    SetSpriteRect(R().partA, 300, 332, 320, 352);
    R().touchCooldown = 30;
    g_HurtTimer = -1;  // on her feet
    Update();
    EXPECT_LT(g_Hp, hp) << "the second blade hurts while the boss is frozen";
    for (int t = 0; t < 28; ++t) Untouched(1);
    EXPECT_EQ(R().stateTimer, timer);
    Untouched(1);
    EXPECT_EQ(R().stateTimer, timer + 1) << "resumes where it was";
}

}  // namespace
