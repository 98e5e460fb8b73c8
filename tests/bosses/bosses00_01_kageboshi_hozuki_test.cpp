// Bosses 0 and 1: their own hit counters, no freeze, boss 0's pause and slash, its reward and the
// prologue's step, the scroll it keeps to; boss 1's wind-up, strike and fall.
#include <gtest/gtest.h>

#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;
using testing_support::BossTicks;

class Boss00 : public BossTicks {
protected:
    void SetUp() override {
        BossTicks::SetUp();
        boss_ = 0;
        SetSpritePos(g_Boss00Body, 100, 320);  // on the arena's floor, left of her
    }
    static void Update() {
        HerStep();
        UpdateBoss00(g_Window);
    }
    static void UpdateAndDraw() {
        HerStep();
        UpdateBoss00(g_Window);
        GfxBeginScene();
        DrawBoss00(g_Window);
        GfxEndScene();
    }
    static float BodyX() { return g_Boss00Body.v[0].x; }
    // Standing in a long pause: neither walking nor slashing.
    static void HoldInPause() {
        g_Boss00.walkTimer = 0;
        g_Boss00.pauseStarted = 1;
        g_Boss00.pauseCountdown = 1000;
    }
};

TEST_F(Boss00, WalksAtHerThenPausesThenSlashes) {
    SeedSoNextRand([](int) { return true; });
    const int pause = RandNext() % 60 + 60;
    RandSeed(1);
    for (int t = 0; t < 30; ++t) Update();
    EXPECT_FLOAT_EQ(BodyX(), 100 + 30 * 3) << "a fresh boss walks 3 px a tick for its first 30 ticks";
    EXPECT_EQ(g_Boss00.facing, kBoss00FacesRight);
    EXPECT_EQ(g_Boss00.walkTimer, 0);
    headless::ClearCalls();
    int paused = 0;
    while (g_Boss00.slashing == 0 && paused < 200) {
        Update();
        ++paused;
        EXPECT_FLOAT_EQ(BodyX(), 190);
    }
    EXPECT_EQ(paused - 1, pause) << "the pause, then the slash on the tick after it";
    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 1);
    int slashTicks = 1;
    while (g_Boss00.slashing != 0 && slashTicks < 50) {
        if (slashTicks >= 2 && slashTicks <= 10) {
            EXPECT_FLOAT_EQ(g_Boss00Slash.v[0].x, BodyX() + 50) << "50 px in front, slash tick " << slashTicks - 1;
        }
        Update();
        ++slashTicks;
    }
    EXPECT_EQ(slashTicks, 14);
    EXPECT_GE(g_Boss00.walkTimer, 59);
}

TEST_F(Boss00, AHeroineOnItsLeftEdgeChangesNothing) {
    SetSpritePos(g_Boss00Body, 300, 320);
    g_Boss00.facing = kBoss00FacesLeft;
    g_Boss00.walkCycle = 17;
    SetSpriteUV(g_Boss00Body, 0.5f, 0.625f, 0, 0.125f);
    Update();
    EXPECT_EQ(g_Boss00.facing, kBoss00FacesLeft);
    EXPECT_EQ(g_Boss00.walkCycle, 17);
    EXPECT_FLOAT_EQ(g_Boss00Body.v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(BodyX(), 300);
}

TEST_F(Boss00, ItsSlashHurtsOncePerSlash) {
    SetSpritePos(g_Boss00Body, 250, 320);  // the slash 50 px in front covers her
    g_Boss00.walkTimer = 0;
    g_Boss00.pauseStarted = 1;
    g_Boss00.pauseCountdown = 0;
    int hits = 0;
    for (int t = 0; t < 14; ++t) {
        SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
        SetSpriteRect(g_HeroineHurtbox, 312, 320, 320, 352);
        const std::int32_t before = g_Hp;
        Update();
        if (g_Hp != before) ++hits;
    }
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(100000 - g_Hp, 50 - g_Defence);
}

// Its hit lock counts down in its draw: drawn every tick, strikes land 14 ticks apart; an
// update run without its draw takes one strike and then none.
TEST_F(Boss00, StrikesWaitForTheDrawnHitLock) {
    for (bool drawn : {true, false}) {
        SetUp();
        HoldInPause();
        std::vector<int> strikes;
        for (int t = 0; t < 40; ++t) {
            AttackOver(BodyX(), 320, BodyX() + 32, 352);
            const std::int32_t hp = g_Boss00Stats.hp;
            drawn ? UpdateAndDraw() : Update();
            if (g_Boss00Stats.hp != hp) strikes.push_back(t);
        }
        const std::vector<int> want = drawn ? std::vector<int>{0, 14, 28} : std::vector<int>{0};
        EXPECT_EQ(strikes, want) << drawn;
    }
}

// While its hit lock runs, its draw writes what her attack takes off it, in black at its top-left:
// her attack less its defence, twice her attack for weapon 0's special, nothing for another's.
TEST_F(Boss00, ItsDrawShowsTheDamageEstimateWhileItsHitLockRuns) {
    struct Case {
        std::int32_t kind, weapon;
        const char* text;
    };
    for (const Case c : {Case{kAttackNormal, 3, "995"}, Case{kAttackSpecial, 0, "1995"}, Case{kAttackSpecial, 3, ""}}) {
        g_Boss00.hitLock = 15;
        g_AttackKind = c.kind;
        g_Weapon = c.weapon;
        headless::ClearTextLines();
        GfxBeginScene();
        DrawBoss00(g_Window);
        GfxEndScene();
        const auto& lines = headless::TextLines();
        if (*c.text == 0) {
            EXPECT_TRUE(lines.empty()) << c.kind << " " << c.weapon;
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, c.text);
            EXPECT_EQ(lines[0].x, 100);
            EXPECT_EQ(lines[0].y, 320);
            EXPECT_EQ(lines[0].argb, 0xFF000000u);
        }
        EXPECT_EQ(g_Boss00.hitLock, 14);
    }
    g_Weapon = kWeaponDullBlade;
}

TEST_F(Boss00, BeatenItPaysAndMovesThePrologueOnEveryTick) {
    HoldInPause();
    g_Boss00Stats.hp = 0;
    g_Exp = 0;
    g_EventStep[1] = 3;
    g_Boss00.slashing = 1;
    for (std::int32_t hp : {0, -1}) {
        g_Boss00Stats.hp = hp;
        const std::size_t before = [] {
            GfxBeginScene();
            return headless::Fans().size();
        }();
        DrawBoss00(g_Window);
        EXPECT_EQ(headless::Fans().size(), before + (hp == 0 ? 2 : 1)) << "its slash is drawn at 0, hidden below";
        GfxEndScene();
    }
    g_Boss00.slashing = 0;
    Update();
    Update();
    EXPECT_EQ(g_Exp, 2000);
    EXPECT_EQ(g_EventStep[1], 5);
}

// It keeps to the ground: every change of the scroll since its last update moves it, whatever
// made it (walking, the dash, a knockback), and the walking keys alone do not.
TEST_F(Boss00, ItFollowsTheScrollNotTheKeys) {
    HoldInPause();
    Update();
    const float x = BodyX();
    g_ScrollX -= 40;  // a blink dash to the right
    Update();
    EXPECT_FLOAT_EQ(BodyX(), x - 40);
    g_KeyState[vk::kRight] = kKeyHeld;
    Update();
    g_KeyState[vk::kRight] = 0;
    EXPECT_FLOAT_EQ(BodyX(), x - 40) << "the key alone moves nothing";
    // Placed anew by a caller, it stands where it was put.
    SetSpritePos(g_Boss00Body, 200, 320);
    g_ScrollX += 12;
    Update();
    EXPECT_FLOAT_EQ(BodyX(), 200);
}

// Pressed into a wall it climbs 20 px a tick; once clear it rises on, slowing by 2, and stops.
TEST_F(Boss00, PressedIntoAWallItClimbs) {
    HoldInPause();
    SetSpritePos(g_Boss00Body, 300 - 32, 320);
    const int column = static_cast<int>((BoxLeft(g_Boss00Body) - g_ScrollX) / 32);
    g_GroundMap[10][column] = 0;  // a block in its body's row
    Update();
    EXPECT_FLOAT_EQ(BoxTop(g_Boss00Body), 300) << "still pressed in: speed 20 again next tick";
    EXPECT_FLOAT_EQ(g_Boss00.riseSpeed, 0);
    Update();
    EXPECT_FLOAT_EQ(BoxTop(g_Boss00Body), 300 - 20 + 4) << "up 20, then its 4-px fall step";
    EXPECT_FLOAT_EQ(g_Boss00.riseSpeed, 18);
    for (int t = 0; t < 40; ++t) Update();
    EXPECT_FLOAT_EQ(g_Boss00.riseSpeed, -2) << "the climb has stopped";
    EXPECT_GT(BoxTop(g_Boss00Body), 320 - 32 - 4) << "resting on the block, by its fall steps";
    EXPECT_LE(BoxTop(g_Boss00Body), 320 - 32);
}

class Boss01 : public BossTicks {
protected:
    void SetUp() override {
        BossTicks::SetUp();
        boss_ = 1;
        InitBoss01(g_Window);
    }
    static void Update() {
        HerStep();
        UpdateBoss01(g_Window);
    }
    static void StandLeftOfHer(float gap) { g_Boss01.worldX = HeroineWorldX() - 32 - gap; }
};

TEST_F(Boss01, ItsSetUpPlacesItAndKeepsItsState) {
    g_Boss01.state = kBoss01Strike;
    g_Boss01Stats.hp = -3;
    InitBoss01(g_Window);
    EXPECT_FLOAT_EQ(g_Boss01Body.v[0].x, 896);
    EXPECT_FLOAT_EQ(g_Boss01.worldX, 992);
    EXPECT_FLOAT_EQ(g_Boss01.worldY, 320);
    EXPECT_EQ(g_Boss01.state, kBoss01Strike);
    EXPECT_EQ(g_Boss01Stats.hp, -3) << "its hit points are not reset";
}

TEST_F(Boss01, TheWindUpEndsOnTheFirstTickItsTimerReachesThatTicksLimit) {
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        SetUp();
        StandLeftOfHer(40);
        RandSeed(seed);
        int expected = -1;
        for (int k = 0; expected < 0; ++k)
            if (k >= RandNext() % 30 + 50) expected = k;
        RandSeed(seed);
        int ticks = 0;
        Update();  // it walks into range and starts winding up in the same tick
        while (g_Boss01.state == kBoss01WindUp && ticks < 200) {
            ++ticks;
            Update();
        }
        EXPECT_EQ(ticks, expected) << seed;
        EXPECT_GE(ticks, 50);
        EXPECT_LE(ticks, 79);
    }
}

TEST_F(Boss01, TheFirstStrikeLastsTenTicksLaterOnesNine) {
    StandLeftOfHer(40);
    std::vector<int> strikes;
    int run = 0;
    for (int t = 0; t < 600; ++t) {
        Update();
        if (g_Boss01.state == kBoss01Strike) {
            ++run;
        } else if (run > 0) {
            strikes.push_back(run);
            run = 0;
        }
    }
    ASSERT_GE(strikes.size(), 2u);
    EXPECT_EQ(strikes[0], 10);
    EXPECT_EQ(strikes[1], 9);
    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), static_cast<int>(strikes.size()) + (run > 0 ? 1 : 0));
}

TEST_F(Boss01, StruckOftenItTakesOneStrikePerThirtyTicksAndFightsOn) {
    StandLeftOfHer(40);
    int strikes = 0;
    bool attacked = false;
    for (int t = 0; t < 120; ++t) {
        const float x = g_Boss01.worldX + g_ScrollX;
        AttackOver(x, 320, x + 32, 352);
        const std::int32_t hp = g_Boss01Stats.hp;
        Update();
        if (g_Boss01Stats.hp != hp) {
            ++strikes;
            EXPECT_EQ(t % 30, 0) << t;
        }
        attacked = attacked || g_Boss01.state == kBoss01Strike;
    }
    EXPECT_EQ(strikes, 4);
    EXPECT_TRUE(attacked) << "no freeze";
}

// Its strike lock lives in g_BossHitTimers, which no set-up resets: a fight begun right after
// the killing strike of the last one waits out that lock before the first strike lands.
TEST_F(Boss01, ItsStrikeLockCarriesIntoTheNextFight) {
    StandLeftOfHer(100);
    const auto attack = [] {
        const float x = g_Boss01.worldX + g_ScrollX;
        AttackOver(x, 320, x + 32, 352);
    };
    attack();
    Update();
    ASSERT_EQ(g_BossHitTimers[kBoss01StrikeLock], 1);
    InitBoss01(g_Window);
    StandLeftOfHer(100);
    g_Boss01Stats.hp = 4000;
    int first = -1;
    for (int t = 0; t < 40 && first < 0; ++t) {
        attack();
        Update();
        if (g_Boss01Stats.hp != 4000) first = t;
    }
    EXPECT_EQ(first, 29);
}

TEST_F(Boss01, ItFallsFourPixelsATickOntoTheFloor) {
    StandLeftOfHer(300);
    g_Boss01.worldY = 300;
    std::vector<float> ys;
    for (int t = 0; t < 7; ++t) {
        Update();
        ys.push_back(g_Boss01.worldY);
    }
    EXPECT_EQ(ys, (std::vector<float>{304, 308, 312, 316, 320, 320, 320}));
}

// A heroine toe to toe with him who strikes whenever she can act: each blow of his knocks her back
// and stuns her, and he must not raise his sword again before she has come to, or no stroke of hers
// ever lands between two of his blows.
TEST_F(BossFight, StrikingAtTheMaskedManBetweenHisBlowsLandsHerStrokes) {
    StartFight(1);
    int blows = 0, strokes = 0;
    for (int t = 0; t < 3000 && blows < 8; ++t) {
        const std::int32_t hp = g_Hp, his = g_Boss01Stats.hp;
        const float gap = g_Boss01Body.v[0].x - g_HeroineSprite.v[2].x;
        if (gap > 4)
            Tick({vk::kRight, vk::kZ});
        else
            Tick({vk::kZ});
        Tick();
        if (g_Hp < hp) ++blows;
        if (g_Boss01Stats.hp < his) ++strokes;
        g_Hp = g_MaxHp;  // she outlasts him here: only the exchange is looked at
    }
    ASSERT_EQ(blows, 8);
    EXPECT_GE(strokes, 6) << "her strokes land between his blows";
}

// The boss test starts both afresh and, when it is left, gives the game back their values, the
// prologue's step and its flag.
TEST_F(BossFight, TheTestLeavesTheFirstBossesAndThePrologueAsTheGameHadThem) {
    StartFight(3);  // the run's first field load clears the story's steps; later ones keep them
    for (int boss : {0, 1}) {
        g_Boss00Stats.hp = -100;
        g_Boss00.walkTimer = 77;
        g_Boss01Stats.hp = -200;
        g_Boss01.state = kBoss01Strike;
        g_EventStep[1] = 9;
        g_EventFlags[kFlagPrologueDone] = 1;
        KeepGameForBossTest();  // as the test's entry does
        StartFight(boss);
        EXPECT_EQ(Stats().hp, boss == 0 ? 2000 : 4000) << boss;
        EXPECT_EQ(g_BossTestStartHp, boss == 0 ? 2000 : 4000) << boss;
        EXPECT_EQ(g_EventFlags[kFlagPrologueDone], boss == 0 ? 0 : 1);
        SetBossHp(0);
        Tick();
        ASSERT_EQ(g_GameFrameNo, kSelectGrid) << boss;
        StartFight(kBossTestLeaveCell);
        ASSERT_EQ(g_FrameNo, 0) << "back to the title, the game given back";
        EXPECT_EQ(g_Boss00Stats.hp, -100) << boss;
        EXPECT_EQ(g_Boss00.walkTimer, 77) << boss;
        EXPECT_EQ(g_Boss01Stats.hp, -200) << boss;
        EXPECT_EQ(g_Boss01.state, kBoss01Strike) << boss;
        EXPECT_EQ(g_EventStep[1], 9) << boss << ": the won fight's step is not the prologue's";
        EXPECT_EQ(g_EventFlags[kFlagPrologueDone], 1) << boss;
    }
}

TEST_F(BossFight, TheLeaveCellKeepsThePrologueFlag) {
    g_EventFlags[kFlagPrologueDone] = 0;
    StartFight(kBossTestLeaveCell);
    EXPECT_EQ(g_FrameNo, 0) << "back to the title";
    EXPECT_EQ(g_EventFlags[kFlagPrologueDone], 0);
}

}  // namespace
