// The roamers of the first maps on the test layer: their walk from afar and their drop, the
// random near actions and the lunge, their own damage rule and pay, and how they keep to the world.
#include <gtest/gtest.h>

#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "support/enemy_fixture.h"

using testing_support::EnemyTest;

namespace {

// Drives roamer record 0 through its update and, where the damage number matters, its draw. A
// roamer's place is its body sprite, in screen pixels, with no separate world position as the
// other enemies have, so tests put it by moving the sprite and the scroll has to carry it along.
// Facing 0 is right and 1 is left.
class RoamerTest : public EnemyTest {
protected:
    Roamer& r = g_Roamers[0];

    void Put(float x, float y) { SetSpritePos(r.body, x, y); }
    // Updates without drawing, so the damage number does not run down here. Use Frame where the
    // time between two strikes matters.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) UpdateRoamer(g_Window, r);
    }
    // One frame of the roamer: its update, then its draw (which runs its damage number).
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            UpdateRoamer(g_Window, r);
            GfxBeginScene();
            DrawRoamer(g_Window, r);
            GfxEndScene();
        }
    }
    float X0() const { return r.body.v[0].x; }
};

}  // namespace

// It starts at 990, 248. Walking 2 px a tick it reaches 970 after ten ticks; falling 4 px a tick
// it covers the 72 px to 320 in 18, so by tick 20 it has landed and stays there.
TEST_F(RoamerTest, FromAfarItWalksAtHerAndDropsOntoTheFloor) {
    Tick(10);
    EXPECT_FLOAT_EQ(X0(), 990 - 20);
    EXPECT_EQ(CellOf(r.body), (Cell{1, 0, false}));
    Tick(10);
    EXPECT_FLOAT_EQ(r.body.v[0].y, 320) << "dropped 4 px a tick onto row 11";
}

TEST_F(RoamerTest, WalkingRightItTurnsAtAWallWalkingLeftItPressesOn) {
    const int column = static_cast<int>(WorldX(600)) / 32;
    g_GroundMap[10][column + 1] = testing_support::kRock;
    Put(600 + 32 - static_cast<float>(static_cast<int>(WorldX(600)) % 32), 320);  // flush against it
    r.facing = 0;
    Tick();
    EXPECT_EQ(r.facing, 1);
    // Against a wall on its left it steps into it and back, pressing on without turning.
    g_GroundMap[10][column + 1] = testing_support::kOpen;
    g_GroundMap[10][column - 1] = testing_support::kRock;
    // column * 32 is the right edge of the rock in the column before, and adding the scroll turns
    // it into a screen position: its left side touches the wall.
    Put(static_cast<float>(column * 32) + g_ScrollX, 320);
    Tick(5);
    EXPECT_EQ(r.facing, 1);
    EXPECT_FLOAT_EQ(X0(), static_cast<float>(column * 32) + g_ScrollX);
}

TEST_F(RoamerTest, ItsLungeSoundsFiveTimesAndHurtsHerOnceWithItsCooldown) {
    Put(340, 320);  // just right of her
    r.actionLatch = 1;
    r.action = 4;
    // One short of 200, with the lunge already chosen and latched, so that 12 frames take in the
    // whole lunge and the counter's restart. She loses 30 once although the sound starts five
    // times.
    r.attackCounter = 199;
    g_Hp = 1000;
    const int sounds = Started(kSoundSlotSwordsmanSwing);
    Frame(12);
    EXPECT_EQ(Started(kSoundSlotSwordsmanSwing), sounds + 5);
    EXPECT_EQ(g_Hp, 970);
    EXPECT_EQ(r.attackCounter, 1) << "the next attack starts from 1";
    EXPECT_EQ(r.actionLatch, 0);
    EXPECT_EQ(r.attackSprite.v[2].x, 0) << "its lunge box folded away";
    EXPECT_GT(r.contactCooldown, 40);
}

TEST_F(RoamerTest, TheLungeBoxStandsBesideItOnTheFiveHurtingTicks) {
    Put(340, 320);
    r.actionLatch = 1;
    r.action = 4;
    // Two ticks bring the counter to 206, inside the lunge. The box's left edge is then at 308,
    // short of her right edge at 332, so it reaches her.
    r.attackCounter = 204;
    Tick(2);
    EXPECT_FLOAT_EQ(r.attackSprite.v[0].x, 340 - 32) << "toward her, on her left";
    EXPECT_EQ(CellOf(r.attackSprite), (Cell{3, 1, false}));
    EXPECT_EQ(CellOf(r.body), (Cell{3, 0, false}));
}

TEST_F(RoamerTest, ItTakesDamageByItsOwnRule) {
    // Worked from 500 health and defence 1: a normal strike takes 100 - 1 = 99; the special with
    // weapon 0 doubles the attack before the defence is taken off, 200 - 1 = 199; with another
    // weapon it takes nothing and is silent. With attack 0 the damage is -1 and is not held at
    // zero, so health rises to 501.
    struct Case {
        const char* name;
        std::int32_t kind, weapon, attack;
        std::int32_t hpAfter;  // from 500, its defence 1
        bool sound;
    } cases[] = {
        {"normal attack", kAttackNormal, 3, 100, 401, true},
        {"special with weapon 0", kAttackSpecial, 0, 100, 301, true},
        {"special with another weapon", kAttackSpecial, 3, 100, 500, false},
        {"defence above her attack heals it", kAttackNormal, 0, 0, 501, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores full health and clears the last case's number, which would otherwise keep the
        // next strike from landing.
        ResetRoamerState();
        Put(500, 320);
        g_Weapon = c.weapon;
        g_Attack = c.attack;
        // Both right corners start at 200. The strike that does no damage must also move them to
        // 210 and start the number.
        g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = 200;
        const int sounds = Started(kSoundSlotSlash);
        AttackBox(500, 320, 532, 352, c.kind);
        Tick();
        EXPECT_EQ(r.stats.hp, c.hpAfter);
        EXPECT_EQ(Started(kSoundSlotSlash), sounds + (c.sound ? 1 : 0));
        EXPECT_FLOAT_EQ(g_GaugeBar.v[2].x, 210) << "every strike fills the gauge by 10";
        EXPECT_EQ(r.numberTimer, 15);
    }
}

TEST_F(RoamerTest, StruckAgainOnlyOnceItsNumberHasRunOut) {
    Put(500, 320);
    AttackBox(500, 320, 532, 352);
    headless::ClearTextLines();
    Frame();
    EXPECT_EQ(r.stats.hp, 401);
    ASSERT_FALSE(headless::TextLines().empty());
    EXPECT_EQ(headless::TextLines().back().text, "99");
    EXPECT_EQ(headless::TextLines().back().argb, 0xFF000000u);
    int frames = 1;
    while (r.stats.hp == 401 && frames < 30) {
        // Laid over the roamer again each frame because it keeps walking. With the box on it
        // throughout, the number is what holds the second strike back, until frame 15.
        SetSpriteRect(g_AttackSprite, X0(), X0() + 32, 320, 352);
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 15) << "the number shows for 14 frames";
}

TEST_F(RoamerTest, DefeatedItPaysExperienceEvenAtTheLevelCapAndCountsTheKill) {
    g_Level = 130;
    Put(500, 320);
    // Equal to the damage of 100 - 1, so the health lands on zero and not below: zero is enough,
    // and it dies on the tick of the strike with no flash to wait for.
    r.stats.hp = 99;  // left at exactly 0, in the middle of a lunge
    // Set inside a lunge so that the draw check at the end covers the lunge sprite as well as the
    // body.
    r.attackCounter = 207;
    AttackBox(500, 320, 532, 352);
    Tick();
    EXPECT_EQ(r.dead, 1);
    EXPECT_EQ(g_Exp, 200);
    EXPECT_EQ(g_Money, 5);
    EXPECT_EQ(g_RoamerKills, 1);
    const float x = X0();
    Tick(5);
    EXPECT_FLOAT_EQ(X0(), x) << "a dead roamer is not updated";
    GfxBeginScene();
    const std::size_t before = headless::Fans().size();
    DrawRoamer(g_Window, r);
    EXPECT_EQ(headless::Fans().size(), before) << "neither its body nor its lunge";
    GfxEndScene();
}

TEST_F(RoamerTest, DefeatedWithThePurseExperienceAndTallyAtTheirCapsNoneRunsOver) {
    // Each total starts so near its cap that the pay of 5 money and 200 experience would pass it;
    // the sums must stop at the cap, and a full tally must stay as it is.
    g_Money = kMoneyCap - 1;
    g_Exp = kExpCap - 1;
    g_RoamerKills = kRoamerKillCap;
    Put(500, 320);
    r.stats.hp = 99;
    AttackBox(500, 320, 532, 352);
    Tick();
    ASSERT_EQ(r.dead, 1);
    EXPECT_EQ(g_Money, kMoneyCap);
    EXPECT_EQ(g_Exp, kExpCap);
    EXPECT_EQ(g_RoamerKills, kRoamerKillCap);
}

TEST_F(RoamerTest, OneThatFallsIntoAPitLeavesTheFightWithoutPay) {
    const int column = static_cast<int>(WorldX(600)) / 32;
    // Opens two columns on either side as well, so its walk towards her does not carry it back
    // over the floor before it has dropped.
    for (int c = column - 2; c <= column + 2; ++c) g_GroundMap[11][c] = testing_support::kOpen;
    Put(static_cast<float>(column * 32) + g_ScrollX, 320);
    int ticks = 0;
    while (r.dead == 0 && ticks < 100) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(r.dead, 1);
    EXPECT_LT(r.body.v[0].y, 480) << "it does not fall for ever";
    // The tally counts a fall as a kill although no money or experience is paid.
    EXPECT_EQ(g_RoamerKills, 1);
    EXPECT_EQ(g_Exp, 0);
    EXPECT_EQ(g_Money, 0);
}

TEST_F(RoamerTest, ItKeepsToTheWorldHoweverTheScrollMoves) {
    Put(1000, 320);  // far from her: it walks 2 px a tick
    Tick();          // placed for the scroll of its first tick
    float expected = X0();
    // A boost, a blink dash or a knockback moves the scroll by other amounts than a walking step.
    struct Move {
        const char* name;
        float scroll;
    } moves[] = {{"boosted walk", -12}, {"dash", -96}, {"knockback", 4}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        // The scroll changes between updates, and the draw has to follow it before the next update
        // does. If the first tick leaves it at 998, the boosted walk draws it at 986 and its own
        // step then takes it to 984; the dash gives 888, then 886.
        g_ScrollX += m.scroll;
        expected += m.scroll;
        GfxBeginScene();
        const std::size_t before = headless::Fans().size();
        DrawRoamer(g_Window, r);
        ASSERT_GT(headless::Fans().size(), before);
        EXPECT_FLOAT_EQ(headless::Fans()[before].corners[0].x, expected) << "drawn where the world now is";
        GfxEndScene();
        Tick();
        expected -= 2;
        EXPECT_FLOAT_EQ(X0(), expected) << "its own walk, plus the scroll";
    }
}

TEST_F(RoamerTest, ANewGamesPrologueMeetsBothRoamersAfresh) {
    for (int k = 0; k < 2; ++k) {
        g_Roamers[k].dead = 1;
        // Each value differs from a fresh roamer's, so any field the load fails to reset shows up
        // below.
        g_Roamers[k].stats.hp = -20;
        SetSpritePos(g_Roamers[k].body, 100, 320);
        g_Roamers[k].attackCounter = 150;
    }
    // With the prologue done the loads must leave the defeated roamer as it was. Clearing the flag
    // makes the same two calls reset both records.
    g_EventFlags[kFlagPrologueDone] = 1;  // the prologue done: map 2 is not a new game
    LoadRoamerA(g_Window);
    LoadRoamerB(g_Window);
    EXPECT_EQ(g_Roamers[0].dead, 1);
    g_EventFlags[kFlagPrologueDone] = 0;
    LoadRoamerA(g_Window);
    LoadRoamerB(g_Window);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Roamer& a = g_Roamers[k];
        EXPECT_EQ(a.dead, 0);
        EXPECT_EQ(a.stats.hp, 500);
        EXPECT_FLOAT_EQ(a.body.v[0].x, 990);
        EXPECT_FLOAT_EQ(a.body.v[0].y, 248);
        EXPECT_EQ(a.facing, 1);
        EXPECT_EQ(a.attackCounter, 0);
        EXPECT_NE(a.bodyTexture, 0u);
    }
}

TEST_F(RoamerTest, OnMapFourEachWakesPastItsThresholdOrOnScreen) {
    SetupRoamers4(g_Window);
    struct Case {
        float scroll;
        bool awake[kRoamerCount];
    } cases[] = {
        {-272, {false, false, false, false, false, false}},
        {-276, {true, false, false, false, false, false}},
        {-1800, {true, true, true, false, false, false}},
        {-4400, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        // Parks them all again for each case, since a roamer woken by the case before has already
        // walked.
        SetupRoamers4(g_Window);
        g_ScrollX = c.scroll;
        UpdateRoamers4(g_Window);
        // 640 is the parked place, and a woken roamer moves in the same update, so any other x
        // means awake. The scroll runs negative as she goes right: the first wakes somewhere
        // between -272 and -276.
        for (int k = 0; k < kRoamerCount; ++k) EXPECT_EQ(g_Roamers[k].body.v[0].x != 640, c.awake[k]) << k;
    }
}
