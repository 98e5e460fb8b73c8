// Levels, this tick's attack and defence, and the HUD strip's texts and quads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/status_hud.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/text_control.h"
#include "platform/random.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "support/heroine_fixture.h"

using testing_support::HeroineTest;

namespace {

// Finds a line by its whole text, padding included, and gives null if nothing drawn matches. The
// pointer leads into the headless list, so it must not be used after the next Status(), which
// clears that list.
const headless::TextLine* Line(const std::string& text) {
    const auto& lines = headless::TextLines();
    auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    return it == lines.end() ? nullptr : &*it;
}

// One full status tick, not just a redraw: it also counts down the damage timers, draws new random
// spreads and carries out level-ups. Clearing the lines first means that Line() finds only what
// this tick wrote.
void Status() {
    headless::ClearTextLines();
    UpdateStatusAndDrawHud(g_Window);
}

}  // namespace

// Within a band each value is the level times a fixed rate. Up to level 20 the experience rate is
// 312, so level 5 needs 1560; from 21 it is 603, and 21 * 603 = 12663. The rows sit on both sides
// of each change of rates: 20 and 21, 40 and 41, 60 and 61, 99 and 100.
TEST(LevelBands, ValuesAtTheBandEdges) {
    struct Case {
        std::int32_t level;
        LevelBand band;
    } cases[] = {
        {1, {312, 105, 15, 2}},
        {5, {1560, 525, 75, 10}},
        {20, {6240, 2100, 300, 40}},
        {21, {12663, 3255, 420, 63}},
        {40, {24120, 6200, 800, 120}},
        {41, {48585, 9020, 1394, 164}},
        {60, {71100, 13200, 2040, 240}},
        {61, {157685, 21350, 2440, 305}},
        {99, {255915, 34650, 3960, 495}},
        {100, {313200, 50000, 5000, 1000}},
        {130, {407160, 65000, 6500, 1300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const LevelBand b = LevelBandOf(c.level);
        EXPECT_EQ(b.nextLevelExp, c.band.nextLevelExp);
        EXPECT_EQ(b.maxHp, c.band.maxHp);
        EXPECT_EQ(b.baseAttack, c.band.baseAttack);
        EXPECT_EQ(b.baseDefence, c.band.baseDefence);
    }
}

TEST_F(HeroineTest, NewGameAtLevelFive) {
    g_EventFlags[kFlagPrologueDone] = 0;  // the prologue
    // The first tick sets the base stats from the level and fills her hit points once, which
    // g_HpFilled then records.
    Status();
    EXPECT_EQ(g_NextLevelExp, 1560);
    EXPECT_EQ(g_MaxHp, 525);
    EXPECT_EQ(g_BaseAttack, 75);
    EXPECT_EQ(g_BaseDefence, 10);
    EXPECT_EQ(g_Hp, 525);
    EXPECT_EQ(g_HpFilled, 1);
    int lowA = 1 << 30, highA = -(1 << 30), lowD = 1 << 30, highD = -(1 << 30);
    // Enough ticks to meet both ends of the spreads, the wider of which has 50 values. The
    // prologue flag alternates, so both states share the same limits.
    for (int i = 0; i < 3000; ++i) {
        g_EventFlags[kFlagPrologueDone] = i % 2;
        Status();
        // During the prologue her attack is 50 lower; adding that back lets both kinds of tick be
        // measured together.
        const int a = g_Attack + (g_EventFlags[kFlagPrologueDone] == 0 ? 50 : 0);
        lowA = std::min(lowA, a);
        highA = std::max(highA, a);
        lowD = std::min(lowD, g_Defence);
        highD = std::max(highD, g_Defence);
    }
    // Base 75 plus 30 for the weapon is 105, less a draw of 0 to 9. Defence is 10 less a draw of 0
    // to 49, so it can go down to -39.
    EXPECT_EQ(lowA, 96);
    EXPECT_EQ(highA, 105);
    EXPECT_EQ(lowD, -39);
    EXPECT_EQ(highD, 10);
}

TEST_F(HeroineTest, SpreadComesFromTheGamesGeneratorAttackFirst) {
    // Gets the first tick's set-up done before the generator is seeded.
    Status();
    RandSeed(7);
    const int r1 = RandNext(), r2 = RandNext();
    // Seeding again makes the tick use the two numbers just read. The order matters: the attack
    // takes the first one and the defence the second.
    RandSeed(7);
    Status();
    EXPECT_EQ(g_Attack, 75 + 30 - r1 % 10);
    EXPECT_EQ(g_Defence, 10 - r2 % 50);
}

TEST_F(HeroineTest, LevelUps) {
    struct Case {
        const char* name;
        std::int32_t level, exp;
        std::int32_t levelAfter, expAfter;
    } cases[] = {
        {"just short", 5, 1559, 5, 1559},
        {"exactly enough", 5, 1560, 6, 0},
        {"four levels in one tick", 5, 1560 + 1872 + 2184 + 2496 + 100, 9, 100},
        {"across a band edge", 20, 6240 + 12663, 22, 0},
        {"up to the cap", 129, 404028 + 407160 * 3, 130, 407160 * 3},
        {"never past the cap", 130, 999999999, 130, 999999999},
    };
    // A tick goes on levelling while the experience lasts and keeps the rest. From level 5 the
    // costs are 1560, 1872, 2184 and 2496, so 8212 in all leads to level 9 with 100 over. The band
    // row pays 6240 at level 20 and 12663 at 21. At level 130 nothing more is taken off, however
    // much she has.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With this and g_HpFilled at 1 the first tick's set-up is over, so the 77 hit points and
        // base defence 10 put in here must come out unchanged.
        g_BaseStatsSet = 1;
        g_Level = c.level;
        // The tick compares her experience with this stored threshold, so it has to be made to fit
        // the level that the row starts from.
        g_NextLevelExp = LevelBandOf(c.level).nextLevelExp;
        g_Exp = c.exp;
        g_Hp = 77;
        g_HpFilled = 1;
        g_BaseDefence = 10;
        Status();
        EXPECT_EQ(g_Level, c.levelAfter);
        EXPECT_EQ(g_Exp, c.expAfter);
        const LevelBand b = LevelBandOf(c.levelAfter);
        // Only a level-up writes these three. In the other rows the maximum and base attack still
        // hold what an earlier row left.
        if (c.levelAfter != c.level) {
            EXPECT_EQ(g_NextLevelExp, b.nextLevelExp);
            EXPECT_EQ(g_MaxHp, b.maxHp);
            EXPECT_EQ(g_BaseAttack, b.baseAttack);
        }
        EXPECT_EQ(g_Hp, 77) << "a level-up does not refill";
        EXPECT_EQ(g_BaseDefence, 10) << "nor touch the base defence";
    }
}

TEST_F(HeroineTest, StatsFollowALoadedLevel) {
    Status();
    ASSERT_EQ(g_MaxHp, 525);
    g_Level = 50;  // as a loaded game brings it
    // Whoever sets g_Level from outside has to call this, or the level 5 figures stay in force.
    // Unlike a level-up it also renews the base defence: 4 * 50 = 200.
    RecomputeLevelStats();
    EXPECT_EQ(g_NextLevelExp, 59250);
    EXPECT_EQ(g_MaxHp, 11000);
    EXPECT_EQ(g_BaseAttack, 1700);
    EXPECT_EQ(g_BaseDefence, 200);
    g_Exp = 0;
    Status();
    EXPECT_EQ(g_Level, 50) << "no level-up from a stale threshold";
}

TEST_F(HeroineTest, HudTextsAndPositions) {
    g_Money = 1234;
    Status();
    // Both numbers are padded with blanks to five places, while the money below is filled with
    // zeros to eight.
    const headless::TextLine* hp = Line("  525 /   525");
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->x, 324);
    EXPECT_EQ(hp->y, 403);
    EXPECT_EQ(hp->argb, 0xFF000000u);
    const headless::TextLine* money = Line("00001234円");
    ASSERT_TRUE(money);
    EXPECT_EQ(money->x, 119);
    EXPECT_EQ(money->y, 433);
    EXPECT_EQ(headless::TextLines().size(), 2u) << "no damage numbers without a hit";
}

// The plate and the purse read exactly what she has at the bottom, one above it and the top.
TEST_F(HeroineTest, TheReadoutsAtNothingOneAndTheMost) {
    struct Case {
        std::int32_t hp, maxHp, money;
        const char* plate;
        const char* purse;
    } cases[] = {
        {0, 525, 0, "    0 /   525", "00000000円"},
        {1, 525, 1, "    1 /   525", "00000001円"},
        {99999, 99999, kMoneyCap, "99999 / 99999", "99999999円"},
    };
    // Without this tick first, the one-time fill would replace the 0 hit points of the first row.
    Status();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        g_Hp = c.hp;
        g_MaxHp = c.maxHp;
        g_Money = c.money;
        Status();
        EXPECT_TRUE(Line(c.plate));
        EXPECT_TRUE(Line(c.purse));
    }
}

// A blow that takes more than she has shows her at 0 (the game over's first frame), and the
// figure of the blow rises right of the hit-point plate (x 322 to 481), a five-figure one still
// clear of the face box at 544, so that it never covers the readout's "/".
TEST_F(HeroineTest, TheHitPointsNeverShowBelowZeroAndTheBlowRisesClearOfThem) {
    Status();
    g_Hp = -83;
    std::snprintf(g_DamageTakenText, sizeof g_DamageTakenText, "99999");
    g_DamageTakenTimer = 30;
    Status();
    EXPECT_TRUE(Line("    0 /   525"));
    EXPECT_EQ(g_Hp, -83) << "only the plate is held at 0";
    const headless::TextLine* taken = Line("99999");
    ASSERT_TRUE(taken);
    EXPECT_GT(taken->x, 481);
    // A digit is taken as 12 pixels wide, so five of them starting at 484 end exactly at 544.
    EXPECT_LE(taken->x + 5 * 12, 544);
}

TEST_F(HeroineTest, DamageNumbersRiseAndFade) {
    Status();
    std::snprintf(g_DamageTakenText, sizeof g_DamageTakenText, "17");
    std::snprintf(g_DamageDealtText, sizeof g_DamageDealtText, "250");
    g_DamageTakenTimer = 30;
    g_DamageDealtTimer = 30;
    g_DamageDealtPos[0] = 400.7f;
    g_DamageDealtPos[1] = 288.9f;
    // With t as the timer before the tick, the taken figure stands at y 380 + t and its red is 255
    // - 2t: t 22 gives 402 and 211 (0xD3). The dealt one starts from the whole part of its
    // position, at y 288 - 32 + t, and its alpha is 255 less the whole part of 8.5 * t, so it
    // starts out invisible.
    struct Expect {
        int tick;
        int takenY;
        std::uint32_t takenArgb;
        int dealtY;
        std::uint32_t dealtArgb;
        bool faceRed;
    } expected[] = {
        {0, 410, 0xFFC30000u, 286, 0x00C80000u, true},    // t 30
        {8, 402, 0xFFD30000u, 278, 0x44C80000u, true},    // t 22 (255 - 187 = 68)
        {9, 401, 0xFFD50000u, 277, 0x4DC80000u, false},   // t 21: the face clears after the decrement
        {29, 381, 0xFFFD0000u, 257, 0xF7C80000u, false},  // t 1
    };
    int tick = 0;
    for (const Expect& e : expected) {
        // tick counts the Status() calls made so far. The loop runs the unchecked ones and the
        // call after it is the one looked at.
        while (tick < e.tick) {
            Status();
            ++tick;
        }
        SCOPED_TRACE(e.tick);
        Status();
        ++tick;
        const headless::TextLine* taken = Line("17");
        const headless::TextLine* dealt = Line("250");
        ASSERT_TRUE(taken && dealt);
        EXPECT_EQ(taken->x, 484);
        EXPECT_EQ(taken->y, e.takenY);
        EXPECT_EQ(taken->argb, e.takenArgb);
        EXPECT_EQ(dealt->x, 400);
        EXPECT_EQ(dealt->y, e.dealtY);
        EXPECT_EQ(dealt->argb, e.dealtArgb);
        EXPECT_EQ(g_PortraitSprite.v[0].diffuse == 0xFFFF0000u, e.faceRed);
    }
    // The thirty-first call finds both timers run out, so neither figure is drawn.
    Status();
    EXPECT_FALSE(Line("17"));
    EXPECT_FALSE(Line("250"));
}

// Each weapon in hand adds its own bonus to her attack: with the same draws of the spread the
// attacks differ by exactly the bonuses' differences.
TEST_F(HeroineTest, EachWeaponAddsItsBonusToHerAttack) {
    const std::int32_t bonus[kWeaponCount] = {30, 100, 500, 300, 400, 900, 1000, 2000, 4000};
    Status();
    for (int w = 0; w < kWeaponCount; ++w) {
        SCOPED_TRACE(w);
        g_Weapon = w;
        RandSeed(1);
        Status();
        // What the draw took off her attack. It must lie below twice her level, so 0 to 9 at level
        // 5.
        const std::int32_t spread = g_BaseAttack + bonus[w] - g_Attack;
        EXPECT_GE(spread, 0);
        EXPECT_LT(spread, 2 * g_Level);
        // The same seed with the first weapon must give the same loss, which leaves the bonus as
        // the only difference.
        RandSeed(1);
        g_Weapon = kWeaponDullBlade;
        Status();
        EXPECT_EQ(g_BaseAttack + bonus[0] - g_Attack, spread) << "the same draws, another weapon";
    }
}

TEST_F(HeroineTest, WeaponStripBandsAndTheGauge) {
    // The bands start a tenth apart and end 0.01 before the next one: weapon 1 shows v 0.21 to
    // 0.30. The last band has no follower and runs to 1.
    const float top[] = {0.1f, 0.21f, 0.31f, 0.41f, 0.51f, 0.61f, 0.71f, 0.81f, 0.91f};
    for (int w = 0; w < 9; ++w) {
        g_Weapon = w;
        DrawWeaponPanelAndGauge(g_Window);
        EXPECT_FLOAT_EQ(g_WeaponStripSprite.v[0].v, top[w]);
        EXPECT_NEAR(g_WeaponStripSprite.v[3].v, w == 8 ? 1.0f : top[w + 1] - 0.01f, 1e-6);
    }
    g_Weapon = kWeaponCount + 3;  // no such weapon: the last band stays, and it adds nothing to her attack
    DrawWeaponPanelAndGauge(g_Window);
    EXPECT_FLOAT_EQ(g_WeaponStripSprite.v[0].v, 0.91f);
    RandSeed(1);
    Status();
    // The spread only takes away, so an attack without a bonus cannot be above the base.
    EXPECT_LE(g_Attack, g_BaseAttack);

    g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = 180;
    DrawWeaponPanelAndGauge(g_Window);
    const auto& fans = headless::Fans();
    ASSERT_GE(fans.size(), 2u);
    // The gauge is drawn last and the strip just before it, so both are counted from the end of a
    // list that already holds the draws above.
    const auto& gauge = fans.back().corners;
    EXPECT_EQ(gauge[0].x, 106);
    EXPECT_EQ(gauge[0].y, 458);
    EXPECT_EQ(gauge[2].x, 180);
    EXPECT_EQ(gauge[2].y, 473);
    const auto& strip = fans[fans.size() - 2].corners;
    EXPECT_EQ(strip[0].x, 100);
    EXPECT_EQ(strip[0].y, 392);
    EXPECT_EQ(strip[2].x, 250);
    EXPECT_EQ(strip[2].y, 422);
}
