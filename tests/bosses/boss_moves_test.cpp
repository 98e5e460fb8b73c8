// What the spear fighter (18), the duelist (19) and the double-bladed fighter (10) share: their
// set-ups, the walk with its cycle of pictures, moves that stop short of walls, and their test
// fights ending on their hit points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/status_hud.h"
#include "platform/input.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;
using testing_support::BossTicks;

struct Boss {
    int number;
    BossRecord* record;
    void (*setUp)(PlatformWindow*);
    void (*update)(PlatformWindow*);
    std::int32_t* touch;  // its touch cooldown
};

Boss Find(int number) {
    switch (number) {
    case 10: return {10, &g_BossRec10, InitBoss10, UpdateBoss10, &g_BossRec10.touchCooldown};
    case 18: return {18, &g_BossRec18, InitBoss18, UpdateBoss18, &g_BossRec18.touchCooldown};
    default: return {19, &g_BossRec19, InitBoss19, UpdateBoss19, &g_BossHitTimers[kBoss19TouchCooldown]};
    }
}

class BossMoves : public BossTicks {
protected:
    void Start(int number) {
        boss_ = number;
        b_ = Find(number);
        b_.setUp(g_Window);
    }
    BossRecord& R() const { return *b_.record; }
    // Ticks with her hurts held off, so no knock-back moves her.
    void Untouched(int n) const {
        for (int t = 0; t < n; ++t) {
            *b_.touch = 0;
            b_.update(g_Window);
        }
    }
    static void Wall(int column) {
        for (int row = 0; row < 11; ++row) g_GroundMap[row][column] = 0;
    }
    Boss b_{};
};

TEST_F(BossMoves, SetUpsGiveEachFightItsValuesAndKeepWhereTheBossWas) {
    struct Case {
        int boss;
        std::int32_t hp, attack, defence;
        int plateRow;
        int column, row;  // its first picture
        float jumpSpeed;
    };
    for (const Case& c : {Case{10, 82000, 1050, 1500, 5, 0, 4, -10}, Case{18, 55000, 850, 1400, 2, 0, 0, 0},
                          Case{19, 70000, 950, 1600, 3, 0, 2, -12}}) {
        SetUp();
        BossRecord& r = *Find(c.boss).record;
        r.aiState = 2;
        r.animCounter = 7;
        r.stateTimer = 11;
        r.facing = kBossFacingLeft;
        r.partLive[0] = 1;
        r.stunCounter = 3;
        Start(c.boss);
        EXPECT_EQ(r.stats.hp, c.hp) << c.boss;
        EXPECT_EQ(r.stats.attack, c.attack) << c.boss;
        EXPECT_EQ(r.stats.defence, c.defence) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, 0.5f) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, c.plateRow / 16.0f) << c.boss;
        EXPECT_FLOAT_EQ(r.body.v[0].u, c.column / 8.0f) << c.boss;
        EXPECT_FLOAT_EQ(r.body.v[0].v, c.row / 8.0f) << c.boss;
        EXPECT_FLOAT_EQ(r.worldX, 1800) << c.boss;
        EXPECT_FLOAT_EQ(r.worldY, 320) << c.boss;
        EXPECT_EQ(r.partLive[0], 0) << c.boss;
        EXPECT_EQ(r.stunCounter, 30) << c.boss;
        EXPECT_FLOAT_EQ(r.fall.jumpSpeed, c.jumpSpeed) << c.boss;
        EXPECT_EQ(r.fall.grounded, c.jumpSpeed != 0 ? 1 : 0) << c.boss;
        // Kept: a boss resumes where its last fight or figure scene left it.
        EXPECT_EQ(r.aiState, 2) << c.boss;
        EXPECT_EQ(r.animCounter, 7) << c.boss;
        EXPECT_EQ(r.stateTimer, 11) << c.boss;
        EXPECT_EQ(r.facing, kBossFacingLeft) << c.boss;
    }
}

// How close she stands and whether she attacks choose each boss's next move: a wind-up turned to
// her on the tick she comes within its reach with her guard down, or a walking step, away from her
// while she attacks within 96 px.
TEST_F(BossMoves, HerDistanceAndHerAttackChooseTheMove) {
    struct Case {
        int boss;
        float gap;  // from her box to its body; negative: it stands on her left
        bool attacking;
        std::int32_t state;
        float moved;
    };
    const Case cases[] = {
        {18, 30, false, kBoss18ShortWindUp, 0}, {18, -30, false, kBoss18ShortWindUp, 0},
        {18, 31, false, kBoss18LongWindUp, 0},  {18, 50, false, kBoss18LongWindUp, 0},
        {18, 51, false, kBoss18Walk, -4},       {18, 10, true, kBoss18Walk, 4},
        {18, 96, true, kBoss18Walk, 4},         {18, -96, true, kBoss18Walk, -4},
        {18, 97, true, kBoss18Walk, -4},        {19, 30, false, kBoss19NearWindUp, 0},
        {19, -31, false, kBoss19FarWindUp, 0},  {19, 60, false, kBoss19FarWindUp, 0},
        {19, 61, false, kBoss19Walk, -4},       {19, 20, true, kBoss19Walk, 4},
        {19, 97, true, kBoss19Walk, -4},        {10, 64, false, kBoss10WindUp, 0},
        {10, -64, false, kBoss10WindUp, 0},     {10, 65, false, kBoss10Walk, -4},
        {10, 20, true, kBoss10Walk, 2},         {10, -96, true, kBoss10Walk, -2},
        {10, 97, true, kBoss10Walk, -4},
    };
    for (const Case& c : cases) {
        SetUp();
        Start(c.boss);
        R().worldX = c.gap >= 0 ? HeroineWorldX() + 32 + c.gap : HeroineWorldX() - 32 + c.gap;
        const std::int32_t facing = c.gap >= 0 ? kBossFacingLeft : kBossFacingRight;
        R().facing = 1 - facing;
        g_AttackKind = c.attacking ? kAttackNormal : kAttackNone;
        const float x = R().worldX;
        Untouched(1);
        const std::string what =
            std::to_string(c.boss) + " at " + std::to_string(c.gap) + (c.attacking ? " attacked" : "");
        EXPECT_EQ(R().aiState, c.state) << what;
        EXPECT_EQ(R().facing, facing) << what << ": turned to her";
        EXPECT_FLOAT_EQ(R().worldX - x, c.moved) << what;
    }
}

// Far from her each walks at her with its cycle of pictures, mirrored while she is on its left;
// once the counter has run the whole cycle it goes back to 1 and that tick keeps its picture.
TEST_F(BossMoves, TheWalkShowsItsCycleAndStepsAtHer) {
    struct Case {
        int boss;
        int row;
        std::vector<int> columns;  // each shown for `ticks` ticks
        int ticks;
        float step;
    };
    const Case cases[] = {{18, 0, {0, 1, 0, 2}, 10, 4}, {19, 2, {0, 1}, 10, 4}, {10, 4, {3, 4, 3, 5}, 5, 4}};
    for (const Case& c : cases) {
        for (bool herOnItsLeft : {true, false}) {
            SetUp();
            Start(c.boss);
            R().animCounter = 0;
            PutHeroineAtWorldX(1400);
            R().worldX = HeroineWorldX() + (herOnItsLeft ? 600 : -600);
            const int cycle = static_cast<int>(c.columns.size()) * c.ticks;
            for (int t = 0; t < 2 * cycle; ++t) {
                const float x = R().worldX;
                const float u = R().body.v[0].u;
                Untouched(1);
                EXPECT_FLOAT_EQ(R().worldX - x, herOnItsLeft ? -c.step : c.step) << c.boss << " tick " << t;
                // Ticks 0 .. cycle-1 show the cycle, tick `cycle` holds, then it runs on from 1.
                const int k = t < cycle ? t : t == cycle ? -1 : t - cycle;
                if (k < 0) {
                    EXPECT_FLOAT_EQ(R().body.v[0].u, u) << c.boss << " tick " << t << ": the picture kept";
                    EXPECT_EQ(R().animCounter, 1) << c.boss;
                    continue;
                }
                const float left = c.columns[k / c.ticks] / 8.0f;
                EXPECT_FLOAT_EQ(R().body.v[0].u, herOnItsLeft ? left + 0.124f : left) << c.boss << " tick " << t;
                EXPECT_FLOAT_EQ(R().body.v[2].v, (c.row + 1) / 8.0f) << c.boss << " tick " << t;  // off screen
            }
        }
    }
}

// Walking at her or backing off her attack, a step that would end in a wall is taken back: none
// of them walks into or through a wall.
TEST_F(BossMoves, TheWalkStopsAtAWall) {
    struct Case {
        int boss;
        bool attacking;
        float fromX, endsAt;
    };
    // A wall in column 29 (world x 928 to 959): between it and her, or behind it as it backs off.
    constexpr int kColumn = 29;
    for (const Case& c : {Case{10, false, 1000, 960}, Case{10, true, 892, 896}, Case{18, false, 1000, 960},
                          Case{18, true, 892, 896}, Case{19, false, 1000, 960}, Case{19, true, 892, 896}}) {
        SetUp();
        Start(c.boss);
        Wall(kColumn);
        R().worldX = c.fromX;
        g_AttackKind = c.attacking ? kAttackNormal : kAttackNone;
        for (int t = 0; t < 60; ++t) {
            Untouched(1);
            EXPECT_FALSE(SpriteHitsWall(R().body)) << c.boss << (c.attacking ? " backing off" : "") << " tick " << t;
        }
        EXPECT_FLOAT_EQ(R().worldX, c.endsAt) << c.boss << (c.attacking ? " backing off" : "") << ": against the wall";
    }
}

// The moves forward without a walking step (the spear fighter's lunge, the duelist's lunge and
// press, the double-bladed fighter's dash) end against a wall in their way, never in it or past it.
TEST_F(BossMoves, MovesForwardStopAgainstAWall) {
    struct Case {
        const char* what;
        int boss;
        std::int32_t state, timer;
        std::int32_t facing;
        float gap;  // from the body to the wall ahead
        float moved;
    };
    const Case cases[] = {
        {"18's lunge", 18, kBoss18LongThrust, 0, kBossFacingLeft, 8, -8},
        {"18's lunge, rightward", 18, kBoss18LongThrust, 0, kBossFacingRight, 12, 12},
        {"19's lunge", 19, kBoss19Thrust, 0, kBossFacingLeft, 20, -20},
        {"19's lunge, rightward", 19, kBoss19Thrust, 0, kBossFacingRight, 0, 0},
        {"19's press", 19, kBoss19Thrust, 25, kBossFacingLeft, 6, -6},
        {"10's dash", 10, kBoss10Strike, 5, kBossFacingLeft, 20, -20},
        {"10's dash, rightward", 10, kBoss10Strike, 5, kBossFacingRight, 1, 1},
    };
    constexpr int kColumn = 40;
    for (const Case& c : cases) {
        SetUp();
        Start(c.boss);
        Wall(kColumn);
        const bool left = c.facing == kBossFacingLeft;
        R().worldX = left ? (kColumn + 1) * 32 + c.gap : kColumn * 32 - 32 - c.gap;
        R().aiState = c.state;
        R().stateTimer = c.timer;
        R().facing = c.facing;
        if (c.boss == 19 && c.timer == 25) {
            // The pass still covers her, so the duelist presses after her.
            auto& r19 = g_BossRec19;
            PutHeroineAtWorldX(r19.worldX - 40);
            r19.blowX = r19.worldX - 32;
            r19.blowY = r19.worldY;
            SetSpriteRect(r19.attackBox, 0, 96, 0, 32);
        }
        const float x = R().worldX;
        Untouched(1);
        EXPECT_FLOAT_EQ(R().worldX - x, c.moved) << c.what;
        EXPECT_FALSE(SpriteHitsWall(R().body)) << c.what;
        EXPECT_EQ(R().aiState, c.state) << c.what << ": the move goes on";
    }
}

TEST_F(BossFight, TheFightsOfBosses10_18And19EndOnTheirHitPoints) {
    for (int boss : {10, 18, 19}) {
        StartFight(boss);
        ASSERT_TRUE(Fighting()) << boss;
        EXPECT_EQ(g_BossTestStartHp, Find(boss).record->stats.hp) << boss;
        Ticks(150, {vk::kRight});  // she walks up to it and they fight
        ASSERT_TRUE(Fighting()) << boss;
        SetBossHp(0);
        Tick();
        EXPECT_EQ(g_GameFrameNo, kSelectGrid) << boss;
        EXPECT_EQ(Find(boss).record->stats.hp, g_BossTestStartHp) << boss << ": restored for the next fight";
    }
}

}  // namespace
