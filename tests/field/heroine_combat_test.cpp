// Hits both ways between the heroine and an enemy record, and what a defeated enemy pays.
#include <gtest/gtest.h>

#include <string>

#include "engine/sound_slots.h"
#include "field/combat.h"
#include "support/call_record.h"
#include "support/heroine_fixture.h"

using testing_support::HeroineTest;
using testing_support::kRock;

namespace {

// The count runs on from test to test, so callers read it before and after a blow and compare the
// difference.
int HitSoundsStarted() { return testing_support::EffectsStarted(kSoundSlotHit, g_SoundPath); }

// Takes left, top, right, bottom, while SetSpriteRect wants left, right, top, bottom; the swap
// happens here.
Sprite Box(float l, float t, float r, float b) {
    Sprite s{};
    SetSpriteRect(s, l, r, t, b);
    return s;
}

}  // namespace

// Edges count as part of a box: against one ending at x 32, a box starting at 32 touches and one
// starting at 33 does not. The rows cover both axes and a box lying wholly inside the other.
TEST(RectsTouch, SharedEdgesTouch) {
    const Sprite a = Box(0, 0, 32, 32);
    struct Case {
        Sprite b;
        bool touch;
    } cases[] = {
        {Box(32, 0, 64, 32), true},   {Box(33, 0, 64, 32), false}, {Box(0, 32, 32, 64), true},
        {Box(-40, 0, -1, 32), false}, {Box(10, 10, 20, 20), true}, {Box(0, -33, 32, -1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectsTouch(a, c.b), c.touch) << c.b.v[0].x << "," << c.b.v[0].y;
        // The answer must not depend on which box comes first.
        EXPECT_EQ(RectsTouch(c.b, a), c.touch);
    }
}

// The loss is damage less defence, never below 0, and a negative defence adds to it: 20 against -5
// costs 25. A blow that costs nothing still counts as a hit, so it shows "0", tints her, plays the
// sound, ends her stroke and starts both timers.
TEST_F(HeroineTest, DamageHeroineThroughDefence) {
    struct Case {
        std::int32_t defence, damage, lost;
        const char* shown;
    } cases[] = {{10, 8, 0, "0"}, {10, 10, 0, "0"}, {-5, 20, 25, "25"}, {10, 30, 20, "20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        g_Hp = 100;
        g_Defence = c.defence;
        // -1 means she is not reeling. The case before leaves the timer at 30, and with that the
        // next blow would be spent without effect.
        g_HurtTimer = -1;
        // The four attack values start nonzero so that the combined check below can tell that the
        // blow cleared them.
        g_AttackKind = kAttackNormal;
        g_AttackWindup = 7;
        g_AttackTick = 3;
        g_AttackHitActive = 1;
        const int soundsBefore = HitSoundsStarted();
        DamageHeroine(c.damage);
        EXPECT_EQ(g_Hp, 100 - c.lost);
        EXPECT_STREQ(g_DamageTakenText, c.shown);
        EXPECT_EQ(g_DamageTakenTimer, 30);
        EXPECT_EQ(g_HurtTimer, 30);
        EXPECT_EQ(g_HeroineSprite.v[0].diffuse, 0xFFFF0000u);
        EXPECT_EQ(HitSoundsStarted(), soundsBefore + 1);
        EXPECT_EQ(g_AttackKind | g_AttackWindup | g_AttackTick | g_AttackHitActive, 0);
        EXPECT_EQ(g_HeroineHurtbox.v[0].x, 312);
        EXPECT_EQ(g_HeroineHurtbox.v[2].x, 320);
        // A blow also lifts her by four pixels, so she is put back on the ground for the next
        // case.
        StandAt(testing_support::kStandingTop);
    }
}

// The push is four pixels back and four up, and the two directions are blocked separately: rock
// behind her stops the sideways part but she still rises, and rock overhead stops the rise.
// Sideways she stays put on screen and the map scrolls instead, so a push to the left while facing
// right shows as +4 on the scroll.
TEST_F(HeroineTest, KnockbackAgainstTheFacingUnlessAWallStopsIt) {
    struct Case {
        const char* name;
        std::int32_t facing;
        int wallColumnOffset;  // rock beside her, 0 for none
        bool ceiling;
        float scrollMoved, topMoved;
    } cases[] = {
        {"facing right", 0, 0, false, +4, -4},          {"facing left", 1, 0, false, -4, -4},
        {"wall behind", 0, -1, false, 0, -4},           {"wall behind facing left", 1, +1, false, 0, -4},
        {"wall behind and ceiling", 0, -1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens rows 0 to 10 again, so the rock set for one case in row 9 or 10 does not block the
        // next.
        std::memset(g_GroundMap, testing_support::kOpen, 11 * kLayerColumns);
        // Screen x 300 at this scroll is world x 1920, which is 60 * 32. With no overlap into a
        // neighbour, rock in column 59 or 61 is exactly beside her.
        g_ScrollX = -1620;  // her box fills column 60 exactly
        StandAt(testing_support::kStandingTop);
        if (c.wallColumnOffset) g_GroundMap[10][60 + c.wallColumnOffset] = kRock;
        if (c.ceiling) g_GroundMap[9][60] = kRock;
        g_Facing = c.facing;
        g_HurtTimer = -1;
        DamageHeroine(50);
        EXPECT_EQ(g_ScrollX, -1620 + c.scrollMoved);
        EXPECT_EQ(Top(), testing_support::kStandingTop + c.topMoved);
    }
}

// No blow lands while she reels from the last, whatever hits her: it is spent, and nothing of it
// shows. On the tick she is up again the next one lands, and the foes' touches are held unready
// while she reels, so that none of them is ready on that tick.
TEST_F(HeroineTest, NoBlowLandsWhileSheReels) {
    g_Hp = 1000;
    g_Defence = 0;
    g_HurtTimer = -1;
    DamageHeroine(100);
    ASSERT_EQ(g_Hp, 900);
    const float scroll = g_ScrollX, top = Top();
    const int sounds = HitSoundsStarted();
    // 0 is still part of the reel; the next blow lands at -1.
    for (const std::int32_t reel : {30, 15, 0}) {
        SCOPED_TRACE(reel);
        g_HurtTimer = reel;
        // 7 and the running stroke are marks: a blow that got through would set the timer to 30
        // and end the stroke.
        g_DamageTakenTimer = 7;
        g_AttackKind = kAttackNormal;
        DamageHeroine(100);
        EXPECT_EQ(g_Hp, 900);
        EXPECT_EQ(g_HurtTimer, reel) << "a spent blow does not lengthen her reel";
        EXPECT_EQ(g_DamageTakenTimer, 7);
        EXPECT_EQ(g_ScrollX, scroll);
        EXPECT_EQ(Top(), top);
        EXPECT_EQ(HitSoundsStarted(), sounds);
        EXPECT_EQ(g_AttackKind, kAttackNormal) << "her stroke goes on";
    }
    g_HurtTimer = -1;
    DamageHeroine(100);
    EXPECT_EQ(g_Hp, 800);

    // The two helpers serve opposite counters. While the hurt timer is 0 or more, a touch that
    // counts up is put back to 0, and a cooldown that counts down is raised to at least 30, so 12
    // becomes 30 but 45 stays. At -1 both are left alone.
    struct Case {
        std::int32_t hurtTimer, before, touchAfter, countdownAfter;
    } cases[] = {
        {30, 30, 0, 30}, {0, 12, 0, 30}, {0, 45, 0, 45}, {-1, 30, 30, 30}, {-1, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hurt timer " << c.hurtTimer << ", cooldown " << c.before);
        g_HurtTimer = c.hurtTimer;
        std::int32_t touch = c.before, countdown = c.before;
        HoldTouchWhileSheReels(touch);
        HoldCountdownWhileSheReels(countdown);
        EXPECT_EQ(touch, c.touchAfter) << "a touch counting up to ready";
        EXPECT_EQ(countdown, c.countdownAfter) << "a cooldown counting down to ready";
    }
}

// A normal stroke deals attack less defence, a special one and a half times that with the fraction
// dropped, both kept within 1 to 9999. So 10000 against 4000 gives 6000, then 9000, and 11 against
// 10 gives 1.5, then 1. The last row relies on the "150" left by the row before it, so their order
// matters.
TEST_F(HeroineTest, StrikeEnemyDamageFormula) {
    struct Case {
        std::int32_t kind, attack, defence, lost;
        const char* shown;
    } cases[] = {
        {kAttackNormal, 50, 60, 1, "1"},          {kAttackNormal, 20000, 0, 9999, "9999"},
        {kAttackNormal, 120, 20, 100, "100"},     {kAttackSpecial, 11, 10, 1, "1"},
        {kAttackSpecial, 9, 9, 1, "1"},           {kAttackSpecial, 10000, 4000, 9000, "9000"},
        {kAttackSpecial, 20000, 0, 9999, "9999"}, {kAttackSpecial, 101, 1, 150, "150"},
        {kAttackNone, 500, 0, 0, "150"},  // no damage, the last number stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.attack) + " vs " + std::to_string(c.defence));
        // The fields are hit points, attack, defence, experience and money, in that order.
        EnemyStats enemy{1000, 0, c.defence, 0, 0};
        g_AttackKind = c.kind;
        g_Attack = c.attack;
        g_DamageDealtTimer = 0;
        float x = 420.5f, y = 288;
        StrikeEnemy(enemy, &x, &y);
        // Hit points are not held at 0: a 9999 blow leaves this enemy at -8999.
        EXPECT_EQ(enemy.hp, 1000 - c.lost);
        EXPECT_STREQ(g_DamageDealtText, c.shown);
        EXPECT_EQ(g_DamageDealtTimer, 30);
        EXPECT_EQ(g_DamageDealtPos[0], 420.5f);
        EXPECT_EQ(g_DamageDealtPos[1], 288);
    }
}

// The gains fit (enemy attack - defence) / (2 * level), with at least 1 for a hit. At level 5 that
// is 90 / 10 = 9, so 106 becomes 115; level 0 is taken as 1 and gives 90 / 2 = 45. From 248 the 9
// would pass the end, so the bar stops at 250.
TEST_F(HeroineTest, StrikeEnemyFillsTheGauge) {
    struct Case {
        const char* name;
        std::int32_t level, enemyAttack, defence;
        float gaugeBefore, gaugeAfter;
    } cases[] = {
        {"level 5", 5, 100, 10, 106, 115},
        {"enemy weaker than her defence", 5, 5, 10, 106, 107},
        {"capped at full", 5, 100, 10, 248, 250},
        {"already full", 5, 100, 10, 250, 250},
        {"a damaged save's level 0 counts as 1", 0, 100, 10, 106, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Level = c.level;
        g_Defence = c.defence;
        // The gauge has no number of its own here: its value is the x of the bar's two right
        // corners, while the left edge stays at kGaugeEmptyX.
        g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = c.gaugeBefore;
        EnemyStats enemy{100, c.enemyAttack, 0, 0, 0};
        g_AttackKind = kAttackNormal;
        float x = 0, y = 0;
        StrikeEnemy(enemy, &x, &y);
        EXPECT_EQ(g_GaugeBar.v[1].x, c.gaugeAfter);
        EXPECT_EQ(g_GaugeBar.v[2].x, c.gaugeAfter);
        EXPECT_EQ(g_GaugeBar.v[0].x, kGaugeEmptyX);
    }
}

TEST(GrantEnemyReward, MoneyAlwaysExperienceBelowTheCap) {
    const EnemyStats enemy{0, 0, 0, 300, 25};
    g_Money = 100;
    g_Exp = 0;
    g_Level = 129;
    GrantEnemyReward(enemy);
    EXPECT_EQ(g_Money, 125);
    EXPECT_EQ(g_Exp, 300);
    // At level 130 experience stops, but the money is still paid.
    g_Level = 130;
    GrantEnemyReward(enemy);
    EXPECT_EQ(g_Money, 150);
    EXPECT_EQ(g_Exp, 300);
}

TEST(GrantEnemyReward, APurseOrExperienceNearTheTopStopsAtItsCap) {
    // Rows three and four mark the boundary: 25 below the money cap lands exactly on it, and 26
    // below ends one short.
    struct Case {
        std::int32_t money, exp, moneyAfter, expAfter;
    } cases[] = {
        {kMoneyCap - 10, kExpCap - 100, kMoneyCap, kExpCap},
        {kMoneyCap, kExpCap, kMoneyCap, kExpCap},
        {kMoneyCap - 25, kExpCap - 300, kMoneyCap, kExpCap},
        {kMoneyCap - 26, kExpCap - 301, kMoneyCap - 1, kExpCap - 1},
    };
    // A loaded purse near the top used to run past the largest value on the next kill.
    const EnemyStats big{0, 0, 0, 300, 25};
    g_Level = 50;
    for (const Case& c : cases) {
        g_Money = c.money;
        g_Exp = c.exp;
        GrantEnemyReward(big);
        EXPECT_EQ(g_Money, c.moneyAfter) << c.money;
        EXPECT_EQ(g_Exp, c.expAfter) << c.exp;
    }
    // No fixture resets these globals here, so ordinary values replace the capped ones before
    // other tests run.
    g_Money = 100;
    g_Exp = 0;
    g_Level = 5;
}
