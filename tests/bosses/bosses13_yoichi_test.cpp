// Bosses 13 and 13B tick by tick: the walk from far off, the rush (a back-step of random length,
// the hop, the dash to 60 px in front of her), the four-stage slash, her attack calling a rush
// off, walls that stop the dash, the freeze, and the repeat fight's shared counters.
#include <gtest/gtest.h>

#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::AttackRow;
using testing_support::BossFight;
using testing_support::RecordTicks;

class Bosses13 : public RecordTicks<g_BossRec13> {
protected:
    void Start(bool repeat) {
        repeat_ = repeat;
        RecordTicks::Start(repeat ? kBoss13B : 13);
    }
    std::int32_t& Stun() const { return repeat_ ? g_BossHitTimers[kBoss13BStun] : R().stunCounter; }
    std::int32_t& Touch() const { return repeat_ ? g_BossHitTimers[kBoss13BTouchCooldown] : R().touchCooldown; }
    // Ticks with her hurts held off, so no knock-back moves her; the repeat fight keeps its own counter.
    void Untouched(int n) const {
        for (int t = 0; t < n; ++t) {
            Touch() = 0;
            Update();
        }
    }
    bool repeat_ = false;
};

TEST_F(Bosses13, SetUps) {
    struct Case {
        bool repeat;
        std::int32_t attack, defence;
        std::int32_t counters, flag;  // the record's own counters and flag afterwards
    };
    for (const Case& c : {Case{false, 2000, 1400, 30, 0}, Case{true, 1250, 1800, 7, 1}}) {
        SetUp();
        R().aiState = kBoss13Dash;
        R().stunCounter = R().touchCooldown = 7;
        R().auxFlag = 1;
        Start(c.repeat);
        EXPECT_EQ(R().stats.hp, 100000) << c.repeat;
        EXPECT_EQ(R().stats.attack, c.attack) << c.repeat << ": level 20 times 100, or fixed";
        EXPECT_EQ(R().stats.defence, c.defence) << c.repeat;
        EXPECT_EQ(R().aiState, kBoss13Dash) << c.repeat << ": kept";
        EXPECT_EQ(R().stunCounter, c.counters) << c.repeat;
        EXPECT_EQ(R().touchCooldown, c.counters) << c.repeat;
        EXPECT_EQ(R().auxFlag, c.flag) << c.repeat;
        EXPECT_FLOAT_EQ(R().fall.jumpSpeed, -7) << c.repeat;
        EXPECT_EQ(R().fall.grounded, 1) << c.repeat;
        EXPECT_FLOAT_EQ(R().body.v[0].u, 0) << c.repeat;
        EXPECT_FLOAT_EQ(R().body.v[0].v, 0.125f) << c.repeat;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, 0.5f) << c.repeat;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 6 / 16.0f) << c.repeat;
    }
}

// Beyond 256 px it walks 4 px a tick at her, or away while her attack is active.
TEST_F(Bosses13, FarOffItWalksAtHerOrAwayFromHerAttack) {
    struct Case {
        float gap;
        bool attacking;
        float step;
    };
    for (const Case& c : {Case{400, false, -4}, Case{400, true, 4}, Case{-400, false, 4}, Case{-400, true, -4}}) {
        SetUp();
        Start(false);
        StandBesideHer(c.gap);
        if (c.attacking) AttackElsewhere();
        for (int t = 0; t < 8; ++t) {
            const float x = R().worldX;
            Update();
            EXPECT_FLOAT_EQ(R().worldX - x, c.step) << c.gap << (c.attacking ? " attacked" : "") << " tick " << t;
            EXPECT_EQ(R().aiState, kBoss13Walk);
        }
    }
}

// The walk shows four pictures of ten ticks, each facing on cells of its own, then starts again
// at the counter's 1 with the picture left for a tick.
TEST_F(Bosses13, TheWalkHasCellsOfItsOwnForEachFacing) {
    struct Case {
        float gap;
        int columns[4];
    };
    for (const Case& c : {Case{-500, {0, 1, 0, 2}}, Case{500, {5, 4, 5, 3}}}) {
        SetUp();
        Start(false);
        StandBesideHer(c.gap);
        for (int t = 1; t <= 42; ++t) {
            Update();
            const int column = t <= 40 ? c.columns[(t - 1) / 10] : t == 41 ? c.columns[3] : c.columns[0];
            EXPECT_FLOAT_EQ(R().body.v[0].u, column / 8.0f) << c.gap << " tick " << t;
            EXPECT_FLOAT_EQ(R().body.v[1].u, (column + 1) / 8.0f) << c.gap << " tick " << t;
            EXPECT_NEAR(R().body.v[0].v, 0.125f, 0.0015f) << c.gap << " tick " << t;  // off screen: nudged
        }
    }
}

// Within 256 px a rush starts: it turns to her, and its back-step's timer starts at the unsigned
// product of the generator's number and the clock, modulo 20.
TEST_F(Bosses13, WithinReachARushStartsAtARandomPointOfTheBackStep) {
    struct Case {
        float gap;
        std::uint32_t clock;
        bool rush;
        std::int32_t timer;  // after the first back-step tick (+2)
    };
    for (const Case& c : {Case{256, 1000, true, 2}, Case{-256, 1003, true, 5}, Case{200, 4000000000u, true, 14},
                          Case{257, 1000, false, 0}}) {
        SetUp();
        Start(false);
        StandBesideHer(c.gap);
        R().facing = c.gap > 0 ? kBossFacingRight : kBossFacingLeft;  // turned away from her
        R().partLive[0] = R().partLive[1] = 1;
        SetClock(c.clock);
        RandSeed(1);  // its next number is 41
        Update();
        EXPECT_EQ(R().aiState, c.rush ? kBoss13BackStep : kBoss13Walk) << c.gap;
        EXPECT_EQ(R().facing, c.gap > 0 ? kBossFacingLeft : kBossFacingRight) << c.gap;
        EXPECT_EQ(R().partLive[0] + R().partLive[1], 0) << c.gap;
        if (c.rush) {
            EXPECT_EQ(R().stateTimer, c.timer) << c.gap;
        }
    }
}

// The back-step moves 1 px a tick away from her for 0 to 10 ticks by its timer's start, then
// it hops and the dash begins in the same tick.
TEST_F(Bosses13, TheBackStepLastsByItsStartThenHopsIntoTheDash) {
    struct Case {
        std::int32_t start;
        int ticks;
        float gap;
    };
    for (const Case& c : {Case{0, 10, 200}, Case{17, 2, 200}, Case{19, 1, -200}, Case{20, 0, -200}}) {
        SetUp();
        Start(false);
        StandBesideHer(c.gap);
        const bool right = c.gap > 0;  // the boss on her right faces left
        R().facing = right ? kBossFacingLeft : kBossFacingRight;
        R().aiState = kBoss13BackStep;
        R().stateTimer = c.start;
        int ticks = 0;
        for (;; ++ticks) {
            const float x = R().worldX;
            Untouched(1);
            if (R().aiState != kBoss13BackStep) {
                EXPECT_FLOAT_EQ(R().worldX - x, right ? -32 : 32) << c.start << ": the dash's first step";
                break;
            }
            ASSERT_LT(ticks, 20);
            EXPECT_FLOAT_EQ(R().worldX - x, right ? 1 : -1) << c.start << " tick " << ticks;
            EXPECT_FLOAT_EQ(R().body.v[0].u, right ? 0.875f : 0.75f) << c.start << ": (7,2) or (6,0)";
            EXPECT_FLOAT_EQ(R().body.v[0].v, right ? 0.25f : 0) << c.start;
        }
        EXPECT_EQ(ticks, c.ticks) << c.start;
        EXPECT_EQ(R().aiState, kBoss13Dash) << c.start;
        EXPECT_FLOAT_EQ(R().worldY, 314) << c.start << ": the hop's first tick";
    }
}

// Her active attack ends the back-step in its first 10 ticks (that tick's step still taken) and
// any tick of the dash; at the back-step's end it also keeps the boss from hopping.
TEST_F(Bosses13, HerAttackCallsARushOff) {
    struct Case {
        std::int32_t state, timer;
        std::int32_t after;
        float step;
    };
    for (const Case& c : {Case{kBoss13BackStep, 4, kBoss13Walk, 1}, Case{kBoss13BackStep, 12, kBoss13BackStep, 1},
                          Case{kBoss13BackStep, 20, kBoss13Walk, 0}, Case{kBoss13Dash, 0, kBoss13Walk, 0}}) {
        SetUp();
        Start(false);
        StandBesideHer(200);
        R().facing = kBossFacingLeft;
        R().aiState = c.state;
        R().stateTimer = c.timer;
        AttackElsewhere();
        const float x = R().worldX;
        Update();
        EXPECT_EQ(R().aiState, c.after) << c.state << " at " << c.timer;
        EXPECT_FLOAT_EQ(R().worldX - x, c.step) << c.state << " at " << c.timer;
        EXPECT_FLOAT_EQ(R().worldY, 320) << c.state << " at " << c.timer << ": no hop";
    }
}

// The dash moves 32 px a tick (the repeat fight 64) until she is within 60 px in front, then the
// slash starts with its sword live.
TEST_F(Bosses13, TheDashClosesToWithin60PxInFront) {
    struct Case {
        bool repeat;
        float step;
        int moves;
    };
    for (const Case& c : {Case{false, 32, 8}, Case{true, 64, 4}}) {
        SetUp();
        Start(c.repeat);
        StandBesideHer(-300);
        R().facing = kBossFacingRight;
        R().aiState = kBoss13Dash;
        R().stateTimer = 0;
        int moves = 0;
        for (; moves < 20; ++moves) {
            const float x = R().worldX;
            Untouched(1);
            if (R().aiState != kBoss13Dash) {
                EXPECT_FLOAT_EQ(R().worldX, x) << c.repeat;
                break;
            }
            EXPECT_FLOAT_EQ(R().worldX - x, c.step) << c.repeat << " move " << moves;
            EXPECT_FLOAT_EQ(R().body.v[0].u, 0.875f) << c.repeat << ": (7,0)";
        }
        EXPECT_EQ(moves, c.moves) << c.repeat;
        EXPECT_EQ(R().aiState, kBoss13Slash) << c.repeat;
        EXPECT_EQ(R().partLive[0], 1) << c.repeat;
        EXPECT_LE(300 - (ScreenX() + 32), 60) << c.repeat;
    }
}

// With her behind it the dash ends at once and the slash swings away from her.
TEST_F(Bosses13, WithHerBehindTheSlashSwingsAway) {
    Start(false);
    StandBesideHer(100);
    R().facing = kBossFacingRight;
    R().aiState = kBoss13Dash;
    Untouched(1);
    EXPECT_EQ(R().aiState, kBoss13Slash);
    EXPECT_GE(BoxLeft(R().attackBox), BoxLeft(R().body));
    EXPECT_GT(BoxRight(R().attackBox), BoxRight(R().body));
}

// The slash's four stages by its timer, for either facing: the body's picture, the sword's box
// and picture; the sword is live from the first tick to the 55th, when the walk comes back.
TEST_F(Bosses13, TheSlashRunsFourStagesIn55Ticks) {
    // The body at x 200 facing right, 400 facing left; the sword's foot on the floor.
    const AttackRow rows[] = {
        {0, 0.75f, 200, 264, 368, 432, 320, 352, 0, 0.25f, 0.375f, 0.5f},
        {4, 0.75f, 200, 264, 368, 432, 320, 352, 0, 0.25f, 0.375f, 0.5f},
        {5, 0.75f, 200, 296, 336, 432, 288, 352, 0, 0.375f, 0.25f, 0.5f},
        {24, 0.75f, 200, 296, 336, 432, 288, 352, 0, 0.375f, 0.25f, 0.5f},
        {25, 0.875f, 232, 264, 368, 400, 320, 352, 0.625f, 0.75f, 0.375f, 0.5f},
        {34, 0.875f, 232, 264, 368, 400, 320, 352, 0.625f, 0.75f, 0.375f, 0.5f},
        {35, 0.875f, 168, 264, 368, 464, 288, 352, 0.375f, 0.75f, 0.25f, 0.5f},
        {54, 0.875f, 168, 264, 368, 464, 288, 352, 0.375f, 0.75f, 0.25f, 0.5f},
    };
    for (const bool left : {false, true}) {
        SetUp();
        Start(false);
        AtScreenX(left ? 400 : 200);
        R().facing = left ? kBossFacingLeft : kBossFacingRight;
        R().aiState = kBoss13Slash;
        R().stateTimer = 0;
        headless::ClearCalls();
        const AttackRow* row = rows;
        for (std::int32_t t = 0; t < 55; ++t) {
            Untouched(1);
            ASSERT_EQ(R().aiState, kBoss13Slash) << t;
            EXPECT_EQ(R().partLive[0], 1) << t;
            if (row == std::end(rows) || row->tick != t) continue;
            ExpectAttackAsRow(*row++, left);
        }
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 7) << left << ": ticks 0 to 4, 25 and 26";
        Untouched(1);
        EXPECT_EQ(R().aiState, kBoss13Walk) << left;
        EXPECT_EQ(R().stateTimer, 0) << left;
        EXPECT_EQ(R().partLive[0], 0) << left;
    }
}

// Only the tick on which the slash ends skips the fall step.
TEST_F(Bosses13, TheTickTheSlashEndsHasNoFallStep) {
    for (std::int32_t t : {54, 55}) {
        SetUp();
        Start(false);
        R().worldY = 200;
        R().fall = FallState{0, -7, 0, 0};
        R().aiState = kBoss13Slash;
        R().stateTimer = t;
        Untouched(1);
        EXPECT_FLOAT_EQ(R().worldY, t == 55 ? 200 : 201) << t;
    }
}

// A dash stops flush against a wall, the repeat fight's long one too, which would otherwise leap
// a wall one tile thick; a body already deep in a wall goes back to where its dash began.
TEST_F(Bosses13, TheDashStopsAtAWallAndNeverPassesIt) {
    struct Case {
        bool repeat;
        int firstColumn, lastColumn;  // the wall
        float endX;
        std::int32_t undone;
    };
    for (const Case& c : {Case{false, 20, 20, 608, 0}, Case{true, 20, 20, 608, 0}, Case{false, 12, 17, 480, 1},
                          Case{true, 12, 17, 480, 1}}) {
        SetUp();
        Start(c.repeat);
        R().worldX = 480;
        R().facing = kBossFacingRight;
        R().aiState = kBoss13Dash;
        for (int row = 0; row < 11; ++row)
            for (int col = c.firstColumn; col <= c.lastColumn; ++col) g_GroundMap[row][col] = 0;
        const bool inside = c.undone != 0;
        for (int t = 0; t < 10; ++t) {
            Untouched(1);
            ASSERT_EQ(R().aiState, kBoss13Dash) << c.repeat << " tick " << t;
            if (!inside) {
                EXPECT_FALSE(SpriteHitsWall(R().body)) << c.repeat << " tick " << t;
                EXPECT_LE(R().worldX + 32, c.firstColumn * 32) << c.repeat << " tick " << t;
            }
            if (inside) break;
        }
        EXPECT_FLOAT_EQ(R().worldX, c.endX) << c.repeat << " wall " << c.firstColumn;
        EXPECT_EQ(g_BossStepOutsUndone, c.undone) << c.repeat << " wall " << c.firstColumn;
    }
}

// A strike freezes the boss in its slash for 30 ticks with the sword still hurting her; the
// repeat fight counts the strike in the shared counters, leaving the record's own alone.
TEST_F(Bosses13, AStrikeFreezesTheSlashWithItsSwordLive) {
    for (const bool repeat : {false, true}) {
        SetUp();
        Start(repeat);
        AtScreenX(240);
        R().facing = kBossFacingRight;
        R().aiState = kBoss13Slash;
        R().stateTimer = 0;
        const std::int32_t ownStun = R().stunCounter;
        Untouched(11);
        AttackOver(240, 320, 272, 352);
        Untouched(1);
        StopAttacking();
        EXPECT_EQ(Stun(), 0) << repeat;
        EXPECT_EQ(R().stunCounter, repeat ? ownStun : 0) << repeat;
        EXPECT_FLOAT_EQ(R().body.v[0].u, 0.75f) << repeat << ": hurt (6,2)";
        EXPECT_FLOAT_EQ(R().body.v[0].v, 0.25f) << repeat;
        const std::int32_t timer = R().stateTimer, hp = g_Hp;
        Touch() = 30;
        g_HurtTimer = -1;  // on her feet
        Update();
        EXPECT_LT(g_Hp, hp) << repeat << ": the sword hurts through the freeze";
        Untouched(28);
        EXPECT_EQ(R().stateTimer, timer) << repeat << ": frozen";
        Untouched(1);
        EXPECT_EQ(R().stateTimer, timer + 1) << repeat << ": resumes where it was";
        EXPECT_EQ(R().aiState, kBoss13Slash) << repeat;
    }
}

// She stands in a slash from its first tick and reels from each blow as she does in play. Its
// slash readies the touch again halfway through, but in the bout as in the repeat fight it lets her
// up first, and the slash is over before her cooldown is.
TEST_F(Bosses13, TheSlashLetsHerUpBeforeItCanCatchHerAgain) {
    for (const bool repeat : {false, true}) {
        SetUp();
        Start(repeat);
        AtScreenX(300);
        R().facing = kBossFacingRight;
        R().aiState = kBoss13Slash;
        R().stateTimer = 0;
        Touch() = 30;
        g_HurtTimer = -1;
        int blows = 0;
        for (int t = 0; t < 55; ++t) {
            const std::int32_t hp = g_Hp;
            Update();
            if (g_Hp < hp) ++blows;
        }
        EXPECT_EQ(blows, 1) << repeat;
    }
}

// The repeat fight's counters outlive its set-up and any fight of boss 13 between: the next
// repeat fight starts frozen from the last one's strike.
TEST_F(Bosses13, TheRepeatFightsStrikeLockCarriesOver) {
    Start(true);
    StandBesideHer(500);
    const float sx = ScreenX();
    AttackOver(sx, 320, sx + 32, 352);
    Update();
    StopAttacking();
    for (int t = 0; t < 5; ++t) Update();
    Start(false);
    StandBesideHer(500);
    Update();
    Start(true);
    StandBesideHer(500);
    EXPECT_EQ(g_BossHitTimers[kBoss13BStun], 5);
    const float x = R().worldX;
    Update();
    EXPECT_FLOAT_EQ(R().worldX, x) << "still frozen";
    EXPECT_FLOAT_EQ(R().body.v[1].u, 0.75f) << "hurt, mirrored";
}

TEST_F(BossFight, TheFightOfBoss13EndsOnItsHitPoints) { ExpectTheFightEndsOnItsHitPoints(13, 60); }

}  // namespace
