// Bosses 14 and 9 tick by tick: 14's walk, its wind-up that her attack calls off and the set-up's
// head start, the lunge and thrust; 9's walk, the wind-up and guard on one timer, the combination
// that no attack breaks off with its leap; walls; the freeze; the event gate.
#include <gtest/gtest.h>

#include <iterator>

#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::AttackRow;
using testing_support::BossFight;
using testing_support::RecordTicks;

class Bosses09And14 : public RecordTicks<g_BossRec09> {
protected:
    static void WallAtColumns(int first, int last) {
        for (int row = 0; row < 11; ++row)
            for (int col = first; col <= last; ++col) g_GroundMap[row][col] = 0;
    }
};

TEST_F(Bosses09And14, SetUps) {
    struct Case {
        int boss;
        std::int32_t hp, attack, defence;
        int plateRow;
        float bodyV, jumpSpeed;
    };
    for (const Case& c : {Case{14, 55000, 750, 1400, 1, 0.125f, 0}, Case{9, 99999, 1750, 2500, 13, 0.25f, -12}}) {
        SetUp();
        R().aiState = 2;
        Start(c.boss);
        EXPECT_EQ(R().stats.hp, c.hp) << c.boss;
        EXPECT_EQ(R().stats.attack, c.attack) << c.boss;
        EXPECT_EQ(R().stats.defence, c.defence) << c.boss;
        EXPECT_EQ(R().aiState, 2) << c.boss << ": kept";
        EXPECT_FLOAT_EQ(R().body.v[0].u, 0) << c.boss;
        EXPECT_FLOAT_EQ(R().body.v[0].v, c.bodyV) << c.boss;
        EXPECT_FLOAT_EQ(R().fall.jumpSpeed, c.jumpSpeed) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, 0.5f) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, c.plateRow / 16.0f) << c.boss;
    }
}

// Boss 14's set-up gives its first wind-up a head start: the unsigned product of the clock and
// the generator's number, modulo 10; a wind-up from 0 lasts 20 ticks, so the first is up to 9
// ticks shorter.
TEST_F(Bosses09And14, Boss14sFirstWindUpMayBeShorter) {
    struct Case {
        std::uint32_t clock;
        std::int32_t headStart;
        int windUpTicks;
    };
    for (const Case& c : {Case{1000, 0, 20}, Case{1003, 3, 17}, Case{4000000000u, 2, 18}}) {
        SetUp();
        SetClock(c.clock);
        RandSeed(1);  // its next number is 41
        Start(14);
        EXPECT_EQ(R().stateTimer, c.headStart) << c.clock;
        StandBesideHer(20);
        int ticks = 0;
        for (; ticks < 40; ++ticks) {
            Untouched(1);
            if (R().aiState != kBoss14WindUp) break;
            EXPECT_FLOAT_EQ(R().body.v[0].u, 0.499f) << c.clock << ": (3,0) mirrored";
        }
        EXPECT_EQ(ticks, c.windUpTicks) << c.clock;
        EXPECT_EQ(R().aiState, kBoss14Lunge) << c.clock;
    }
}

// Any attack of hers calls the wind-up off, and the timer runs on from where it stood.
TEST_F(Bosses09And14, HerAttackCallsBoss14sWindUpOff) {
    Start(14);
    R().stateTimer = 0;
    StandBesideHer(20);
    Untouched(5);
    ASSERT_EQ(R().aiState, kBoss14WindUp);
    g_AttackKind = kAttackNormal;  // attacking, though not yet hitting
    Untouched(1);
    EXPECT_EQ(R().aiState, kBoss14Walk);
    EXPECT_EQ(R().stateTimer, 6);
    g_AttackKind = kAttackNone;
    int ticks = 0;
    for (; ticks < 40 && R().aiState != kBoss14Lunge; ++ticks) Untouched(1);
    EXPECT_EQ(ticks, 15) << "the rest of the wind-up";
}

// Both walk 4 px a tick at her; boss 14 gives way 2 px while she attacks, boss 9 walks on (her
// active attack puts it on guard instead, backing 2 px a tick).
TEST_F(Bosses09And14, TheWalkAndGivingWay) {
    struct Case {
        int boss;
        float gap;
        std::int32_t attackKind, hitActive;
        float step;
        std::int32_t state;
    };
    for (const Case& c :
         {Case{14, 300, kAttackNone, 0, -4, kBoss14Walk}, Case{14, -300, kAttackNormal, 0, -2, kBoss14Walk},
          Case{9, 300, kAttackNormal, 0, -4, kBoss09Walk}, Case{9, -300, kAttackNone, 0, 4, kBoss09Walk},
          Case{9, 300, kAttackNormal, 1, 2, kBoss09Guard}}) {
        SetUp();
        Start(c.boss);
        StandBesideHer(c.gap);
        R().stateTimer = 0;
        AttackElsewhere();
        g_AttackKind = c.attackKind;
        g_AttackHitActive = c.hitActive;
        for (int t = 0; t < 8; ++t) {
            const float x = R().worldX;
            Update();
            EXPECT_FLOAT_EQ(R().worldX - x, c.step) << c.boss << " gap " << c.gap << " tick " << t;
            EXPECT_EQ(R().aiState, c.state) << c.boss << " gap " << c.gap;
        }
    }
}

// Both walks show four mirrored pictures of five ticks on their row, then start again at the
// counter's 1 with the picture left for a tick.
TEST_F(Bosses09And14, TheWalkPictures) {
    static constexpr int kColumns[4] = {0, 1, 0, 2};
    struct Case {
        int boss;
        float gap;
        float v;
    };
    for (const Case& c : {Case{14, -200, 0.125f}, Case{14, 200, 0.125f}, Case{9, 200, 0.25f}}) {
        SetUp();
        Start(c.boss);
        StandBesideHer(c.gap);
        const bool mirrored = c.gap > 0;
        for (int t = 1; t <= 22; ++t) {
            Update();
            const int column = t <= 20 ? kColumns[(t - 1) / 5] : t == 21 ? kColumns[3] : kColumns[0];
            EXPECT_FLOAT_EQ(R().body.v[0].u, mirrored ? (column + 1) / 8.0f - 0.001f : column / 8.0f)
                << c.boss << " gap " << c.gap << " tick " << t;
            EXPECT_FLOAT_EQ(R().body.v[0].v, c.v) << c.boss << " tick " << t;
        }
    }
}

// Boss 14's lunge: two 16-px steps toward her with the blow's sound, the lance drawn back behind
// it, then thrust from 32 behind to 64 in front; back to walking at 25.
TEST_F(Bosses09And14, Boss14LungesAndThrusts) {
    struct Row {
        std::int32_t tick;
        float bodyU;
        float left0, right0, left1, right1;  // the lance; the body lunged to x 232 facing right, 368 facing left
        float u0, u1;                        // its picture facing right (row 1)
    };
    const Row rows[] = {
        {2, 0.375f, 200, 232, 400, 432, 0.375f, 0.5f},
        {4, 0.375f, 200, 232, 400, 432, 0.375f, 0.5f},
        {5, 0.5f, 200, 328, 304, 432, 0.375f, 0.875f},
        {24, 0.5f, 200, 328, 304, 432, 0.375f, 0.875f},
    };
    for (const bool left : {false, true}) {
        SetUp();
        Start(14);
        AtScreenX(left ? 400 : 200);
        R().facing = left ? kBossFacingLeft : kBossFacingRight;
        R().aiState = kBoss14Lunge;
        R().stateTimer = 0;
        headless::ClearCalls();
        Untouched(2);
        EXPECT_FLOAT_EQ(ScreenX(), left ? 368 : 232) << left << ": 32 px toward her";
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 2) << left;
        EXPECT_EQ(R().partLive[0], 0) << left;
        const Row* row = rows;
        for (std::int32_t t = 2; t < 25; ++t) {
            Untouched(1);
            EXPECT_EQ(R().partLive[0], 1) << left << " tick " << t;
            if (row == std::end(rows) || row->tick != t) continue;
            const Sprite& s = R().attackBox;
            EXPECT_FLOAT_EQ(BoxLeft(s), left ? row->left1 : row->left0) << left << " tick " << t;
            EXPECT_FLOAT_EQ(BoxRight(s), left ? row->right1 : row->right0) << left << " tick " << t;
            EXPECT_FLOAT_EQ(s.v[0].u, left ? row->u1 - 0.001f : row->u0) << left << " tick " << t;
            EXPECT_FLOAT_EQ(s.v[1].u, left ? row->u0 : row->u1) << left << " tick " << t;
            EXPECT_FLOAT_EQ(s.v[0].v, 0.125f) << left << " tick " << t;
            EXPECT_FLOAT_EQ(R().body.v[left ? 1 : 0].u, row->bodyU) << left << " tick " << t;
            ++row;
        }
        Untouched(1);
        EXPECT_EQ(R().aiState, kBoss14Walk) << left;
        EXPECT_EQ(R().partLive[0], 0) << left;
        EXPECT_EQ(R().stateTimer, 0) << left;
    }
}

// Boss 9's wind-up and guard count one timer: a wind-up that her attack turns into a guard
// still ends in the combination on time, 21 ticks after it began.
TEST_F(Bosses09And14, Boss09sWindUpAndGuardShareOneTimer) {
    for (const int attackFrom : {-1, 6}) {
        SetUp();
        Start(9);
        R().stateTimer = 0;
        StandBesideHer(20);
        int ticks = 0;
        for (; ticks < 40; ++ticks) {
            if (ticks == attackFrom) AttackElsewhere();
            Untouched(1);
            if (R().aiState == kBoss09Combination) break;
            EXPECT_EQ(R().aiState, attackFrom >= 0 && ticks >= attackFrom ? kBoss09Guard : kBoss09WindUp) << ticks;
            EXPECT_FLOAT_EQ(R().body.v[0].u, 0.499f) << attackFrom << ": (3,2) mirrored";
        }
        EXPECT_EQ(ticks, 21) << attackFrom;
    }
}

// Boss 9's combination: a 16-px back-step and a thrust, a sweep from behind, then a leap whose
// boxes stay at the height it left from; three sounds; the touch cooldown given back at 24 and
// 49 so each new stage hurts at once; her attacks do not break it off.
TEST_F(Bosses09And14, Boss09sCombinationRunsItsThreeParts) {
    // The body at x 184 facing right, 416 facing left.
    const AttackRow rows[] = {
        {0, 0.5f, 184, 216, 416, 448, 320, 352, 0, 0.125f, 0.375f, 0.5f},
        {5, 0.5f, 184, 312, 320, 448, 320, 352, 0, 0.5f, 0.375f, 0.5f},
        {25, 0.625f, 152, 184, 448, 480, 320, 352, 0.5f, 0.625f, 0.375f, 0.5f},
        {30, 0.625f, 152, 280, 352, 480, 320, 352, 0.5f, 1, 0.375f, 0.5f},
        {50, 0.75f, 152, 184, 448, 480, 320, 352, 0, 0.125f, 0.625f, 0.75f},
        {54, 0.75f, 152, 184, 448, 480, 320, 352, 0, 0.125f, 0.625f, 0.75f},
        {60, 0.75f, 152, 248, 384, 480, 288, 352, 0, 0.375f, 0.5f, 0.75f},
        {79, 0.75f, 152, 248, 384, 480, 288, 352, 0, 0.375f, 0.5f, 0.75f},
    };
    for (const bool left : {false, true}) {
        SetUp();
        Start(9);
        AtScreenX(left ? 400 : 200);
        R().facing = left ? kBossFacingLeft : kBossFacingRight;
        R().aiState = kBoss09Combination;
        R().stateTimer = 0;
        AttackElsewhere();
        headless::ClearCalls();
        const AttackRow* row = rows;
        float highest = R().worldY;
        for (std::int32_t t = 0; t < 80; ++t) {
            Untouched(1);
            ASSERT_EQ(R().aiState, kBoss09Combination) << left << " tick " << t;
            EXPECT_EQ(R().partLive[0], 1) << left << " tick " << t;
            if (t == 24 || t == 49) {
                EXPECT_EQ(R().touchCooldown, 30) << left << " tick " << t;
            }
            highest = std::min(highest, R().worldY);
            if (row == std::end(rows) || row->tick != t) continue;
            ExpectAttackAsRow(*row++, left);
        }
        EXPECT_FLOAT_EQ(highest, 320 - 66) << left << ": the leap";
        EXPECT_EQ(EffectsPlayed(kSoundSlotSlash), 3) << left << ": ticks 0, 26 and 50";
        Untouched(1);
        EXPECT_NE(R().aiState, kBoss09Combination) << left;
        EXPECT_EQ(R().partLive[0], 0) << left;
    }
}

// Moves that end in a wall step back out: boss 14's lunge toward her, boss 9's back-step away;
// a body deep in a wall goes back to where the move began instead of searching on.
TEST_F(Bosses09And14, LungesAndBackStepsEndingInAWallStepBackOut) {
    struct Case {
        int boss;
        float startX;     // world
        int first, last;  // the wall's columns
        float endX;
        std::int32_t undone;
    };
    // Boss 14 faces right toward the wall at column 20 (x 640); boss 9 backs left toward the wall
    // ending at column 14 (x 479).
    for (const Case& c : {Case{14, 600, 20, 20, 608, 0}, Case{9, 488, 13, 14, 480, 0}, Case{14, 512, 14, 18, 512, 2},
                          Case{9, 512, 14, 18, 512, 1}}) {
        SetUp();
        Start(c.boss);
        R().worldX = c.startX;
        R().facing = kBossFacingRight;
        R().aiState = c.boss == 14 ? std::int32_t{kBoss14Lunge} : std::int32_t{kBoss09Combination};
        R().stateTimer = 0;
        WallAtColumns(c.first, c.last);
        Untouched(c.boss == 14 ? 2 : 1);
        EXPECT_FLOAT_EQ(R().worldX, c.endX) << c.boss << " from " << c.startX;
        EXPECT_EQ(g_BossStepOutsUndone, c.undone) << c.boss << " from " << c.startX;
        if (c.undone == 0) {
            EXPECT_FALSE(SpriteHitsWall(R().body)) << c.boss << " from " << c.startX;
        }
    }
}

// A strike freezes either boss in its attack for 30 ticks with the lance still hurting; boss 9
// hangs in the air meanwhile.
TEST_F(Bosses09And14, AStrikeFreezesTheAttackWithItsLanceLive) {
    struct Case {
        int boss;
        std::int32_t state;
        std::int32_t strikeAt;
        float hurtU;
    };
    for (const Case& c : {Case{14, kBoss14Lunge, 10, 0.625f}, Case{9, kBoss09Combination, 40, 0.875f}}) {
        SetUp();
        Start(c.boss);
        AtScreenX(200);
        R().facing = kBossFacingRight;
        R().aiState = c.state;
        R().stateTimer = 0;
        Untouched(c.strikeAt);
        const float sx = ScreenX();
        AttackOver(sx, 320, sx + 32, 352);
        Untouched(1);
        StopAttacking();
        EXPECT_EQ(R().stunCounter, 0) << c.boss;
        EXPECT_FLOAT_EQ(R().body.v[0].u, c.hurtU) << c.boss << ": hurt picture";
        const std::int32_t timer = R().stateTimer, hp = g_Hp;
        SetSpriteRect(R().attackBox, 300, 332, 320, 352);
        R().touchCooldown = 30;
        Update();
        EXPECT_LT(g_Hp, hp) << c.boss << ": the lance hurts through the freeze";
        const float y = R().worldY;
        Untouched(28);
        EXPECT_EQ(R().stateTimer, timer) << c.boss << ": frozen";
        EXPECT_FLOAT_EQ(R().worldY, y) << c.boss;
        Untouched(1);
        EXPECT_EQ(R().stateTimer, timer + 1) << c.boss << ": resumes where it was";
        EXPECT_EQ(R().aiState, c.state) << c.boss;
    }
}

// While an event holds the scene either boss is only placed; boss 9 drops a jump request first.
TEST_F(Bosses09And14, AnEventHoldsThemWhereTheyStand) {
    for (const int boss : {14, 9}) {
        SetUp();
        Start(boss);
        R().worldX = 1000;
        R().aiState = 1;
        R().stateTimer = 5;
        R().fall.jumpRequest = 1;
        g_EventActive = 1;
        Update();
        EXPECT_FLOAT_EQ(BoxLeft(R().body), 1000 + g_ScrollX) << boss;
        EXPECT_EQ(R().stateTimer, 5) << boss;
        EXPECT_EQ(R().fall.jumpRequest, boss == 9 ? 0 : 1) << boss;
    }
}

// The two share a record whose state survives a set-up: boss 14 after a fight of boss 9 that
// ended in its combination walks again instead of standing in a state it does not have.
TEST_F(Bosses09And14, Boss14AfterBoss09sCombinationWalks) {
    Start(9);
    R().aiState = kBoss09Combination;
    R().stateTimer = 40;
    Start(14);
    StandBesideHer(200);
    const float x = R().worldX;
    Update();
    EXPECT_EQ(R().aiState, kBoss14Walk);
    EXPECT_FLOAT_EQ(R().worldX - x, -4);
}

TEST_F(BossFight, TheFightsOfBosses9And14EndOnTheirHitPoints) {
    for (int boss : {9, 14}) ExpectTheFightEndsOnItsHitPoints(boss, 60);
}

}  // namespace
