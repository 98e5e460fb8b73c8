// The hit exchange every standard boss opens its tick with, and boss 3's behaviour, tick by tick.
#include <gtest/gtest.h>

#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::RecordTicks;

class Boss03 : public RecordTicks<g_BossRec03> {
protected:
    void SetUp() override {
        RecordTicks::SetUp();
        InitBoss03(g_Window);
        boss_ = 3;
    }
    // Her attack over the body where the next update will place it.
    static void AttackTheBody() { AttackOver(ScreenX(), R().worldY, ScreenX() + 32, R().worldY + 32); }
    static void Update() {
        HerStep();
        UpdateBoss03(g_Window);
    }
};

TEST_F(Boss03, ASetUpGivesFreshCountersAndKeepsTheBehaviour) {
    R().aiState = kBoss03Recover;
    R().animCounter = 7;
    R().stateTimer = 44;
    R().facing = kBossFacingLeft;
    R().stunCounter = 3;
    R().touchCooldown = 4;
    R().partLive[0] = 1;
    R().stats.hp = -5;
    InitBoss03(g_Window);
    EXPECT_EQ(R().aiState, kBoss03Recover);
    EXPECT_EQ(R().animCounter, 7);
    EXPECT_EQ(R().stateTimer, 44);
    EXPECT_EQ(R().facing, kBossFacingLeft);
    EXPECT_EQ(R().stunCounter, 30);
    EXPECT_EQ(R().touchCooldown, 30);
    EXPECT_EQ(R().partLive[0], 0);
    EXPECT_EQ(R().stats.hp, 5000);
    EXPECT_EQ(R().stats.attack, 150);
    EXPECT_EQ(R().stats.defence, 100);
    EXPECT_FLOAT_EQ(R().worldX, 1800);
    EXPECT_FLOAT_EQ(R().worldY, 320);
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.124f) << "cell (0, 0) mirrored";
    EXPECT_FLOAT_EQ(R().body.v[1].u, 0);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 6 / 16.0f) << "plate cell (0, 6)";
}

TEST_F(Boss03, AStrikeLandsOncePerThirtyTicksAndFreezesTheBoss) {
    StandLeftOfHer(100);
    int strikes = 0;
    std::int32_t hp = R().stats.hp;
    for (int t = 0; t <= 60; ++t) {
        AttackTheBody();
        const std::int32_t walked = R().walkCounter;
        Update();
        if (R().stats.hp != hp) {
            ++strikes;
            EXPECT_EQ(hp - R().stats.hp, 1000 - 100) << "tick " << t;
            EXPECT_EQ(t % 30, 0) << "tick " << t;
            hp = R().stats.hp;
        }
        EXPECT_EQ(R().walkCounter, walked) << "frozen at tick " << t;
        EXPECT_FLOAT_EQ(R().body.v[0].v, 0.375f) << "the hurt picture, tick " << t;
    }
    EXPECT_EQ(strikes, 3);
    // Left alone, it moves again on the 30th tick after the strike.
    StopAttacking();
    for (int t = 1; t < 30; ++t) Update();
    const std::int32_t walked = R().walkCounter;
    Update();
    EXPECT_EQ(R().walkCounter, walked + 1);
}

TEST_F(Boss03, OnlyAnAttackThatIsLiveStrikes) {
    StandLeftOfHer(100);
    AttackTheBody();
    g_AttackHitActive = 0;
    Update();
    EXPECT_EQ(R().stats.hp, 5000);
    EXPECT_GE(R().stunCounter, 30);
}

// The blade hurts through her hurtbox while its state is an attack, the shot through her whole
// box while its flag is set; once she is up from a blow, 30 ticks later again (she reels for 31
// ticks, then the touch counts from 0). The boss is struck and held frozen from the
// second tick on: the strike abandons the attack, so the blade stops, but the shot hurts on.
TEST_F(Boss03, WeaponsHurtOncePerThirtyTicksTheShotAlsoWhileFrozen) {
    struct Case {
        const char* what;
        std::int32_t state;
        bool shot;
        float left;  // the weapon's screen box, 8 px wide, over her outer edge
        int hits;    // in 121 ticks, on ticks 0, 60 and 120
    };
    const Case cases[] = {
        {"blade over her hurtbox", kBoss03HighSlash, false, 312, 1},
        {"blade over her box's edge", kBoss03HighSlash, false, 300, 0},
        {"shot over her box's edge", kBoss03Walk, true, 300, 3},
        {"blade while it walks", kBoss03Walk, false, 312, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        StandLeftOfHer(200);
        R().aiState = c.state;
        R().stateTimer = 100;
        Sprite& weapon = c.shot ? R().partA : R().attackBox;
        R().partLive[0] = c.shot ? 1 : 0;
        int hits = 0;
        for (int t = 0; t <= 120; ++t) {
            AttackTheBody();  // a hit on her ends her attack: she strikes again at once
            SetSpriteRect(weapon, c.left, c.left + 8, 320, 352);
            AtHerSpot();
            const std::int32_t before = g_Hp;
            Update();
            if (g_Hp != before) {
                ++hits;
                EXPECT_EQ(t % 60, 0) << c.what << " tick " << t;
            }
        }
        EXPECT_EQ(hits, c.hits) << c.what;
    }
}

TEST_F(Boss03, WhileAnEventHoldsTheSceneItOnlyStandsInPlace) {
    StandLeftOfHer(10);
    R().aiState = kBoss03HighSlash;
    R().stateTimer = 100;
    SetSpriteRect(R().attackBox, 312, 320, 320, 352);
    g_EventActive = 1;
    AttackTheBody();
    g_ScrollX -= 40;
    Update();
    EXPECT_FLOAT_EQ(R().body.v[0].x, ScreenX()) << "placed at its world position";
    EXPECT_EQ(R().stats.hp, 5000);
    EXPECT_EQ(g_Hp, 100000);
    EXPECT_EQ(R().aiState, kBoss03HighSlash);
    EXPECT_EQ(R().stateTimer, 100);
}

TEST_F(Boss03, ABodyOffScreenIsNotDrawnButItsShotIs) {
    struct Case {
        float screenX;
        bool drawn;
    };
    for (const Case c : {Case{671, true}, Case{672, false}, Case{-31, true}, Case{-64, false}}) {
        SetSpritePos(R().body, c.screenX, 320);
        R().partLive[0] = 1;
        SetSpriteRect(R().partA, 900, 996, 320, 352);
        GfxBeginScene();
        headless::ClearCalls();
        const std::size_t before = headless::Fans().size();
        DrawBoss03(R(), g_Window);
        EXPECT_EQ(headless::Fans().size(), before + (c.drawn ? 2 : 1)) << c.screenX;
        GfxEndScene();
    }
}

TEST_F(Boss03, FarFromHerItAimsFiresAndRecoversWithoutWalking) {
    // Boss at 1800, she at 812.
    std::vector<int> fired;
    for (int t = 0; t < 170; ++t) {
        Update();
        EXPECT_FLOAT_EQ(R().worldX, 1800) << t;
        if (t == 0) {
            EXPECT_EQ(R().aiState, kBoss03Aim) << "from walking to aiming in the same tick";
        }
        if (R().aiState == kBoss03Recover && R().stateTimer == 1 && R().partLive[0] == 1 &&
            R().shotX == R().worldX - 64 - 10)
            fired.push_back(t);
    }
    EXPECT_EQ(fired, (std::vector<int>{52, 165}));
    EXPECT_EQ(EffectsPlayed(kSoundSlotSwing), 2);
    EXPECT_EQ(R().facing, kBossFacingLeft);
    EXPECT_EQ(R().shotDirection, 1);
}

// The shot flies through her until its quad, at its last place, lies on a wall: the arena's
// left wall, or with that wall gone, the end of the map, which reads as wall.
TEST_F(Boss03, TheShotFliesThroughHerUntilAWallOrTheMapsEnd) {
    for (bool wallGone : {false, true}) {
        SetUp();
        if (wallGone)
            for (int row = 0; row < 11; ++row)
                for (int column = 0; column < 10; ++column) g_GroundMap[row][column] = 4;
        const float stopsBelow = wallGone ? 0 : 320;
        R().aiState = kBoss03Fire;
        R().facing = kBossFacingLeft;
        Update();
        ASSERT_EQ(R().partLive[0], 1);
        // Its box starts 96 px left of the body, its x 64 px: on its first move it jumps.
        EXPECT_FLOAT_EQ(R().partA.v[0].x, 1800 - 64 - 10 + g_ScrollX);
        float lastLeft = 0;
        for (int t = 0; t < 300 && R().partLive[0] == 1; ++t) {
            lastLeft = R().partA.v[0].x - g_ScrollX;
            R().aiState = kBoss03Recover;  // keep it from firing again
            R().stateTimer = 0;
            Update();
        }
        ASSERT_EQ(R().partLive[0], 0) << wallGone;
        EXPECT_LT(lastLeft, stopsBelow) << "its quad lay on the wall at its last place";
        EXPECT_GE(lastLeft, stopsBelow - 10 - (wallGone ? 32 : 0));
        EXPECT_LT(g_Hp, 100000) << "it passed through her and hurt her";
    }
}

TEST_F(Boss03, InRangeItWalksAtHerUntilAWall) {
    StandLeftOfHer(150);  // within 160, and still farther than 64 after 40 ticks
    const float start = R().worldX;
    const float columns[4] = {0, 0.125f, 0, 0.25f};
    for (int t = 0; t < 40; ++t) {
        Update();
        EXPECT_FLOAT_EQ(R().worldX, start + 2 * (t + 1)) << t;
        EXPECT_FLOAT_EQ(R().body.v[0].u, columns[t / 10]) << t;
    }
    // A wall in front undoes the step.
    const int column = static_cast<int>((R().worldX + 32 + 2) / 32);
    g_GroundMap[10][column] = 0;
    const float blocked = R().worldX;
    Update();
    EXPECT_FLOAT_EQ(R().worldX, blocked);
}

TEST_F(Boss03, UpCloseTheDashThatCatchesHerLeadsToTheFollowUpAndTheHighSlash) {
    StandLeftOfHer(20);  // her box 20 px right of its body: within 64, and she is on its right
    SeedSoNextRand([](int r) { return r % 10 != 1; });
    // A wall between does not stop the dash (taken away again before the leap beside her).
    std::uint8_t& between = g_GroundMap[10][static_cast<int>(R().worldX / 32) + 2];
    const std::uint8_t open = between;
    between = 0;
    const float start = R().worldX;
    std::vector<std::int32_t> states;
    for (int t = 0; t <= 121; ++t) {
        Update();
        states.push_back(R().aiState);
        if (t == 32) {
            EXPECT_FLOAT_EQ(R().worldX, start + 96) << "the dash";
            between = open;
        }
        if (t == 62) {
            EXPECT_FLOAT_EQ(R().worldX, HeroineWorldX() - 32) << "beside her, on its side";
        }
    }
    for (int t = 0; t <= 121; ++t) {
        const std::int32_t want = t <= 30    ? kBoss03WindUp
                                  : t <= 60  ? kBoss03Dash
                                  : t <= 90  ? kBoss03FollowUp
                                  : t <= 120 ? kBoss03HighSlash
                                             : kBoss03Walk;
        EXPECT_EQ(states[t], want) << "tick " << t;
    }
    EXPECT_EQ(R().stateTimer, 0);
    EXPECT_EQ(EffectsPlayed(kSoundSlotSlash), 2) << "the dash and the leap";
    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 30) << "every tick of the high slash";
}

TEST_F(Boss03, ADashThatMissesGoesStraightBackToWalking) {
    StandLeftOfHer(20);
    SeedSoNextRand([](int r) { return r % 10 != 1; });
    Update();
    ASSERT_EQ(R().aiState, kBoss03WindUp);
    PutHeroineAtWorldX(HeroineWorldX() - 200);  // she steps away behind it
    for (int t = 1; t <= 61; ++t) Update();
    EXPECT_EQ(R().aiState, kBoss03Walk);
    EXPECT_EQ(R().stateTimer, 0);
    EXPECT_EQ(R().moveLatch, 0);
}

// Its 96 px dash toward and past her, and its leap to stand beside her, stop at the face of a
// wall (the arena's walls end at world x 320 and begin at 2560) instead of carrying the body in.
TEST_F(Boss03, ADashOrALeapIntoAWallEndsAtItsFace) {
    struct Case {
        std::int32_t state;
        float herWorldX, bossWorldX;
        float movedTo;
    };
    const Case cases[] = {
        {kBoss03Dash, 340, 380, 320},  // 96 px left would end at 284
        {kBoss03Dash, 812, 852, 756},
        {kBoss03FollowUp, 2528, 2400, 2528},  // beside her right edge would be inside the wall
        {kBoss03FollowUp, 812, 700, 844},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bossWorldX);
        PutHeroineAtWorldX(c.herWorldX);
        R().worldX = c.bossWorldX;
        R().facing = kBossFacingLeft;
        R().aiState = c.state;
        R().moveLatch = 0;
        R().stateTimer = c.state == kBoss03Dash ? 31 : 61;  // in the middle of the move
        Update();
        EXPECT_FLOAT_EQ(R().worldX, c.movedTo);
        EXPECT_FALSE(SpriteHitsWall(R().body));
        EXPECT_EQ(R().aiState, c.state);
    }
    EXPECT_EQ(g_BossStepOutsUndone, 0);
}

TEST_F(Boss03, AStrikeMidAttackKeepsItsTimerAndLatch) {
    StandLeftOfHer(20);
    SeedSoNextRand([](int r) { return r % 10 != 1; });
    for (int t = 0; t <= 40; ++t) Update();  // into the dash
    ASSERT_EQ(R().aiState, kBoss03Dash);
    const float dashedTo = R().worldX;
    AttackTheBody();
    Update();
    StopAttacking();
    EXPECT_EQ(R().aiState, kBoss03Walk) << "the attack is abandoned";
    const std::int32_t timer = R().stateTimer;
    for (int t = 1; t < 30; ++t) Update();
    EXPECT_EQ(R().stateTimer, timer) << "kept through the freeze";
    EXPECT_EQ(R().moveLatch, 1);
    // The next wind-up is over at once and its dash is not made again.
    R().worldX = dashedTo;
    StandLeftOfHer(20);
    const float before = R().worldX;
    SeedSoNextRand([](int r) { return r % 10 != 1; });
    headless::ClearCalls();
    Update();
    Update();
    EXPECT_EQ(R().aiState, kBoss03Dash);
    Update();
    EXPECT_FLOAT_EQ(R().worldX, before) << "no second dash";
    EXPECT_EQ(EffectsPlayed(kSoundSlotSlash), 0);
}

}  // namespace
