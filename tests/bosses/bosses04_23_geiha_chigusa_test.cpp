// Bosses 4 and 23 tick by tick: the walk with its pauses, the wind-up, the chains whose stages go
// on only while they touch her, the blast's throw, the wall push-out and the timer kept by a strike.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "field/movement.h"
#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::RecordTicks;

class Bosses04And23 : public RecordTicks<g_BossRec04> {
protected:
    // She stands on her feet: these ticks run the boss alone, and a heroine still reeling from a
    // blow is not caught again by a chain.
    void SetUp() override {
        RecordTicks::SetUp();
        g_HurtTimer = -1;
    }
    static float Width(const Sprite& s) { return BoxRight(s) - BoxLeft(s); }
    static float Height(const Sprite& s) { return BoxBottom(s) - BoxTop(s); }
    // Runs the wind-up from a fresh timer to the chain's first tick, with boss 4's chain starting
    // at its beginning.
    void WindUpToChain() {
        Update();
        ASSERT_EQ(R().aiState, kBoss04WindUp);
        for (int t = 0; t < 29; ++t) Update();
        ASSERT_EQ(R().aiState, kBoss04WindUp);
        SeedSoNextRand([](int r) { return r % 4 != 3; });
        Update();
        ASSERT_EQ(R().aiState, kBoss04Chain);
    }
};

TEST_F(Bosses04And23, SetUps) {
    struct Case {
        int boss;
        std::int32_t hp, attack, defence;
        float bodyU0, bodyV0;
    };
    for (const Case& c : {Case{4, 48000, 800, 350, 0.124f, 0}, Case{23, 95000, 1550, 1850, 0, 0.375f}}) {
        SetUp();
        R().stateTimer = 77;
        R().partLive[0] = 1;
        Start(c.boss);
        EXPECT_EQ(R().stats.hp, c.hp) << c.boss;
        EXPECT_EQ(R().stats.attack, c.attack) << c.boss;
        EXPECT_EQ(R().stats.defence, c.defence) << c.boss;
        EXPECT_FLOAT_EQ(R().body.v[0].u, c.bodyU0) << c.boss;
        EXPECT_FLOAT_EQ(R().body.v[0].v, c.bodyV0) << c.boss;
        EXPECT_EQ(R().stateTimer, 0) << c.boss;
        EXPECT_EQ(R().partLive[0], 0) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 11 / 16.0f) << c.boss;
    }
}

// Four pixels a step toward her, one tick in five standing still with the picture kept.
TEST_F(Bosses04And23, TheWalkPausesOneTickInFive) {
    Start(4);
    StandLeftOfHer(300);
    int moved = 0, paused = 0;
    for (int t = 0; t < 50; ++t) {
        SeedSoNextRand([t](int r) { return (r % 5 == 0) == (t % 5 == 4); });
        const float x = R().worldX;
        const float u = R().body.v[0].u;
        Update();
        if (t % 5 == 4) {
            EXPECT_FLOAT_EQ(R().worldX, x) << t;
            EXPECT_FLOAT_EQ(R().body.v[0].u, u) << t;
            ++paused;
        } else {
            EXPECT_FLOAT_EQ(R().worldX, x + 4) << t;
            ++moved;
        }
    }
    EXPECT_EQ(R().facing, kBossFacingRight);
    EXPECT_EQ(R().aiState, kBoss04Walk);
    EXPECT_EQ(paused, 10);
    EXPECT_EQ(moved, 40);
}

// Boss 4's whole chain against her standing still: the dash through her, the leap past her far
// edge, the track back past her near edge, the shout's blast that throws her back, the end.
TEST_F(Bosses04And23, Boss04sChainDashesLeapsTracksAndBlastsHerBack) {
    Start(4);
    StandLeftOfHer(40);
    WindUpToChain();
    headless::ClearCalls();
    // Her hurts knock her back a little, so her edges are read as they stand.
    const float start = R().worldX;
    float scrollBefore = g_ScrollX;
    std::vector<std::int32_t> timers;
    for (int t = 1; t <= 145; ++t) {
        Update();
        timers.push_back(R().stateTimer);
        if (t == 1) {
            EXPECT_FLOAT_EQ(R().worldX, start + 96) << "the dash";
        }
        if (t == 30) {
            EXPECT_FLOAT_EQ(R().worldX, std::floor(HeroineWorldX() + 32) + 1) << "past her far edge";
        }
        if (t == 55) {
            EXPECT_LT(R().worldX, HeroineWorldX()) << "back past her near edge";
        }
        if (t == 85) {
            EXPECT_FLOAT_EQ(Width(R().attackBox), 96) << "the blast";
        }
        if (t == 106) {
            scrollBefore = g_ScrollX;
        }
    }
    EXPECT_LT(g_ScrollX, scrollBefore) << "thrown to the right, away from the boss";
    EXPECT_EQ(R().aiState, kBoss04Walk);
    EXPECT_EQ(R().stateTimer, 1) << "the next wind-up counts from 1";
    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 2) << "the dash and the leap";
    EXPECT_GE(EffectsPlayed(kSoundSlotSlash), 20) << "every tick of the shout";
}

// A stage whose box misses her at its test tick ends the chain on the next one.
TEST_F(Bosses04And23, AMissedStageEndsTheChain) {
    struct Case {
        int boss;
        int moveHerAt;  // chain tick at which she steps far away
        int endsAt;     // chain tick after which it walks again
    };
    for (const Case& c : {Case{4, 1, 30}, Case{4, 40, 55}, Case{23, 1, 30}, Case{23, 40, 55}}) {
        SetUp();
        Start(c.boss);
        StandLeftOfHer(40);
        if (c.boss == 4) {
            WindUpToChain();
        } else {
            for (int t = 0; t < 16 && R().aiState != kBoss04Chain; ++t) Update();
            ASSERT_EQ(R().aiState, kBoss04Chain);
        }
        int t = 1;
        for (; t < 200 && R().aiState == kBoss04Chain; ++t) {
            if (t == c.moveHerAt) PutHeroineAtWorldX(R().worldX - 400);
            Update();
        }
        EXPECT_EQ(t - 1, c.endsAt) << c.boss << " moved at " << c.moveHerAt;
        EXPECT_EQ(R().stateTimer, 1) << c.boss;
        EXPECT_EQ(R().partLive[0], 0) << c.boss;
    }
}

// Boss 23's sweeps: the box of each stage and its weapon live from the first tick to the last.
TEST_F(Bosses04And23, Boss23SweepsLowThenHigh) {
    Start(23);
    StandLeftOfHer(40);
    for (int t = 0; t < 16 && R().aiState != kBoss04Chain; ++t) Update();
    ASSERT_EQ(R().aiState, kBoss04Chain);
    struct Stage {
        int tick;
        float width, height, leftOfBody;
    };
    const Stage stages[] = {{1, 96, 32, 96}, {5, 256, 32, 96}, {30, 96, 64, 96}, {35, 256, 64, 96}, {54, 256, 64, 96}};
    headless::ClearCalls();
    int t = 1;
    for (const Stage& s : stages) {
        for (; t <= s.tick; ++t) Update();
        EXPECT_EQ(R().partLive[0], 1) << s.tick;
        EXPECT_FLOAT_EQ(Width(R().attackBox), s.width) << s.tick;
        EXPECT_FLOAT_EQ(Height(R().attackBox), s.height) << s.tick;
        EXPECT_FLOAT_EQ(BoxLeft(R().body) - BoxLeft(R().attackBox), s.leftOfBody) << s.tick;
    }
    Update();
    EXPECT_EQ(R().aiState, kBoss04Walk);
    EXPECT_EQ(R().partLive[0], 0);
    EXPECT_EQ(EffectsPlayed(kSoundSlotBossBlade), 4 + 5) << "the opening ticks of both sweeps";
}

// A strike late in a chain keeps the timer above the wind-up's end: the next wind-up then ends on
// its first tick instead of never.
TEST_F(Bosses04And23, AWindUpWithAKeptTimerStartsTheChainAtOnce) {
    for (int boss : {4, 23}) {
        for (std::int32_t kept : {31, 140, 1001}) {
            SetUp();
            Start(boss);
            StandLeftOfHer(40);
            R().aiState = kBoss04WindUp;
            R().stateTimer = kept;
            Update();
            EXPECT_EQ(R().aiState, kBoss04Chain) << boss << " kept " << kept;
        }
    }
}

// Boss 23's weapon stays live through a freeze and hurts her; walking again clears it.
TEST_F(Bosses04And23, Boss23sWeaponHurtsThroughTheFreeze) {
    Start(23);
    StandLeftOfHer(0);
    R().aiState = kBoss04Chain;
    R().stateTimer = 10;
    Update();
    ASSERT_EQ(R().partLive[0], 1);
    const float sx = R().worldX + g_ScrollX;
    AttackOver(sx, R().worldY, sx + 32, R().worldY + 32);
    R().touchCooldown = 0;  // a touch now would end her attack before it strikes
    Update();
    StopAttacking();
    R().touchCooldown = 30;
    EXPECT_EQ(R().aiState, kBoss04Walk) << "the strike abandons the chain";
    EXPECT_EQ(R().partLive[0], 1);
    const std::int32_t hp = g_Hp;
    SetSpriteRect(R().attackBox, 300, 332, 320, 352);
    for (int t = 0; t < 29; ++t) Update();
    EXPECT_LT(g_Hp, hp) << "hurt while frozen";
    SetSpriteRect(R().attackBox, 300, 332, 320, 352);
    PutHeroineAtWorldX(R().worldX + 400);
    Update();
    EXPECT_EQ(R().partLive[0], 0) << "walking clears it";
}

// A body in a wall moves 32 px away from the wall's side, whichever half of the map it is in.
TEST_F(Bosses04And23, ThePushOutMovesAwayFromTheWall) {
    struct Case {
        const char* what;
        float worldX;
        int wallColumn;
        float movedBy;
    };
    const Case cases[] = {
        {"wall on its right, right half of the map", 1800, 57, -32},
        {"wall on its left, right half of the map", 1800, 56, 32},
        {"wall on its left, left half of the map", 400, 12, 32},
        {"wall on its right, left half of the map", 400, 13, -32},
    };
    for (int boss : {4, 23}) {
        for (const Case& c : cases) {
            SetUp();
            Start(boss);
            R().worldX = c.worldX + 8;  // across two columns
            g_GroundMap[10][c.wallColumn] = 0;
            R().aiState = kBoss04WindUp;
            R().stateTimer = 0;
            Update();
            EXPECT_FLOAT_EQ(R().worldX, c.worldX + 8 + c.movedBy) << boss << ": " << c.what;
        }
    }
}

// Boss 4's dash stops on the first wall tile, whichever side it dashes to; the push-out then
// takes it back out of the wall, toward her.
TEST_F(Bosses04And23, Boss04sDashStopsAtAWallOnEitherSide) {
    for (bool toTheRight : {true, false}) {
        SetUp();
        Start(4);
        const float herX = HeroineWorldX();
        R().worldX = toTheRight ? herX - 40 : herX + 40;
        R().facing = toTheRight ? kBossFacingRight : kBossFacingLeft;  // as its walk left it
        const int wallColumn = static_cast<int>((toTheRight ? herX + 32 : herX - 40) / 32);
        g_GroundMap[10][wallColumn] = 0;
        WindUpToChain();
        Update();
        EXPECT_TRUE(SpriteHitsWall(R().body)) << toTheRight;
        const float stoppedAt = R().worldX;
        EXPECT_LT(std::abs(stoppedAt - (toTheRight ? herX - 40 : herX + 40)), 96) << toTheRight;
        Update();
        EXPECT_FLOAT_EQ(R().worldX, stoppedAt + (toTheRight ? -32 : 32)) << toTheRight;
    }
}

// The blast never leaves her inside a wall: the throw is stepped back until she is free.
TEST_F(Bosses04And23, TheBlastNeverThrowsHerIntoAWall) {
    Start(4);
    StandLeftOfHer(0);
    R().aiState = kBoss04Chain;
    R().stateTimer = 110;
    const int column = static_cast<int>((HeroineWorldX() + 32 + 20) / 32);
    g_GroundMap[10][column] = 0;
    const float before = g_ScrollX;
    Update();
    EXPECT_FALSE(HeroineHitsWall());
    EXPECT_LT(g_ScrollX, before) << "still thrown as far as the wall lets her";
    EXPECT_GT(g_ScrollX, before - 32);
}

}  // namespace
