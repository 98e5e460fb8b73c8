// Bosses 20 and 24 tick by tick: the orbs that swing round her and go out on a hit, boss 20's
// teleport behind her and out of walls, its combo that stops at the first stage that misses her,
// boss 24's walk and releases, states that end when there is nothing to release, and fights in the
// boss test that end on their hit points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/data_files.h"
#include "field/combat.h"
#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;
using testing_support::RecordTicks;

class Bosses20And24 : public RecordTicks<g_BossRec20> {
protected:
    // She stands on her feet: these ticks run the boss alone, and a heroine still reeling from a
    // blow is not caught again by a chain.
    void SetUp() override {
        RecordTicks::SetUp();
        g_HurtTimer = -1;
    }
    int FirstOrb() const { return boss_ == 20 ? 1 : 0; }
    // Her box over the whole view and beyond: every sword stage reaches her.
    static void EverywhereAtOnce() { SetSpriteRect(g_HeroineSprite, -2000, 2000, -2000, 2000); }
    static void BackAtHerSpot() { SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352); }
    static void Wall(int column) {
        for (int row = 0; row < 11; ++row) g_GroundMap[row][column] = 0;
    }
};

TEST_F(Bosses20And24, SetUpsPutOutTheOrbsOfTheLastFight) {
    struct Case {
        int boss;
        float plateU, plateV;
        std::int32_t stateAfter;
    };
    for (const Case& c : {Case{20, 0, 15 / 16.0f, kBoss20Orb}, Case{24, 0.5f, 10 / 16.0f, kBoss24Walk}}) {
        SetUp();
        R().aiState = kBoss20Orb;
        R().stateTimer = 37;
        std::fill(std::begin(R().partFlags), std::end(R().partFlags), 1);
        Start(c.boss);
        EXPECT_EQ(R().stats.hp, 300000) << c.boss;
        EXPECT_EQ(R().stats.attack, 1250) << c.boss;
        EXPECT_EQ(R().stats.defence, 1800) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, c.plateU) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, c.plateV) << c.boss;
        EXPECT_FLOAT_EQ(R().fall.jumpSpeed, -12) << c.boss;
        EXPECT_EQ(R().aiState, c.stateAfter) << c.boss;
        EXPECT_EQ(R().stateTimer, 0) << c.boss;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(R().partFlags[i], 0) << c.boss << " part " << i << " left flying";
    }
}

// An orb let go beside a heroine who stands still overshoots her, turns and swings back; it goes
// out on the first tick its box touches hers with the touch cooldown ready, and hurts her then.
TEST_F(Bosses20And24, AnOrbSwingsRoundHerAndGoesOutOnItsFirstReadyTouch) {
    for (int boss : {20, 24}) {
        SetUp();
        Start(boss);
        StandBesideHer(150);
        R().aiState = boss == 20 ? std::int32_t{kBoss20Orb} : std::int32_t{kBoss24Release};
        const int orb = FirstOrb();
        const float herCentre = HeroineWorldX() + 16;
        int crossings = 0;
        float side = 1;
        for (int t = 0; t < 400 && crossings < 3; ++t) {
            R().worldX = HeroineWorldX() + 182;  // the boss stays where it let go
            R().idleCounter = 0;
            Untouched(1);
            ASSERT_EQ(R().partFlags[orb], 1) << boss << ": no hit while the cooldown runs, tick " << t;
            const float now = R().partX[orb] + 16 > herCentre ? 1.0f : -1.0f;
            if (now != side) ++crossings;
            side = now;
        }
        EXPECT_EQ(crossings, 3) << boss << ": past her, back and past again";
        const std::int32_t hp = g_Hp;
        R().touchCooldown = 30;
        bool wentOut = false;
        for (int t = 0; t < 400 && !wentOut; ++t) {
            R().worldX = HeroineWorldX() + 182;
            Update();
            wentOut = R().partFlags[orb] == 0;
            EXPECT_EQ(RectsTouch(g_HeroineHurtbox, R().part[orb]), wentOut) << boss << " tick " << t;
        }
        EXPECT_TRUE(wentOut) << boss;
        EXPECT_LT(g_Hp, hp) << boss;
    }
}

// Close by, boss 20 lands behind her by the way she looks, and steps out of a wall it lands in
// toward her; a wall it cannot leave within 64 steps sends it back where it stood.
TEST_F(Bosses20And24, Boss20TeleportsBehindHerAndOutOfWalls) {
    struct Case {
        std::int32_t herFacing;
        int wallFrom, wallTo;  // ground columns walled on the body's row and above
        float landsAt;         // world x, relative to her left edge
    };
    const float gap = 50;
    const Case cases[] = {
        {0, 0, -1, -32},        // she looks right: against her left edge
        {1, 0, -1, 32},         // she looks left: against her right edge
        {0, 24, 24, -12},       // slid out of the wall on her left, up to column 25
        {1, 27, 27, 20},        // and on her right, back to the edge of column 27
        {0, 20, 30, 32 + gap},  // solid all round her: back where it stood
    };
    for (const Case& c : cases) {
        SetUp();
        Start(20);
        for (int column = c.wallFrom; column <= c.wallTo; ++column) Wall(column);
        StandBesideHer(gap);
        g_Facing = c.herFacing;
        const std::int32_t undone = g_BossStepOutsUndone;
        Untouched(1);
        ASSERT_EQ(R().aiState, kBoss20Teleport) << c.wallFrom;
        EXPECT_FLOAT_EQ(R().worldX, HeroineWorldX() + c.landsAt)
            << "she faces " << c.herFacing << ", wall " << c.wallFrom;
        EXPECT_EQ(g_BossStepOutsUndone - undone, c.wallTo - c.wallFrom == 10 ? 1 : 0);
        int ticks = 1;
        for (; ticks < 40 && R().aiState == kBoss20Teleport; ++ticks) Untouched(1);
        EXPECT_EQ(ticks, 22) << "the teleport's length";
        EXPECT_EQ(R().aiState, kBoss20Combo);
    }
}

// Every stage reaching her: a hundred ticks of combo with the jump at its first check, the sword
// live through every stage, then put away and back to walking.
TEST_F(Bosses20And24, Boss20sComboRunsAHundredTicksWhileEveryStageReachesHer) {
    struct Case {
        float gap;
        std::int32_t facing;  // the combo's own: 0 with her on its left
    };
    for (const Case& c : {Case{60, 0}, Case{-60, 1}}) {
        SetUp();
        Start(20);
        StandBesideHer(c.gap);
        R().aiState = kBoss20Combo;
        headless::ClearCalls();
        float highest = R().worldY;
        int ticks = 0;
        for (; ticks < 200 && R().aiState == kBoss20Combo; ++ticks) {
            if (ticks == 1) EverywhereAtOnce();
            Untouched(1);
            highest = std::min(highest, R().worldY);
            if (R().aiState != kBoss20Combo) break;
            EXPECT_EQ(R().partFlags[0], 1) << "tick " << ticks;
            EXPECT_EQ(R().facing, c.facing);
            const float bodyLeft = BoxLeft(R().body), bodyRight = BoxRight(R().body);
            const float ahead = c.facing == 0 ? bodyLeft - BoxLeft(R().part[0]) : BoxRight(R().part[0]) - bodyRight;
            if (ticks == 10) {
                EXPECT_FLOAT_EQ(ahead, 64) << "the first cut reaches 64 px on her side";
            }
            if (ticks == 70) {
                EXPECT_FLOAT_EQ(ahead, 128) << "the long cut";
            }
        }
        BackAtHerSpot();
        EXPECT_EQ(ticks, 100) << c.gap;
        EXPECT_EQ(R().partFlags[0], 0) << c.gap;
        EXPECT_LT(highest, 320 - 60) << c.gap << ": the jump at the first check";
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 4) << c.gap;
        EXPECT_EQ(EffectsPlayed(kSoundSlotBlast), 14) << c.gap;
    }
}

// Her hurtbox inside every stage's reach: each stage that follows a check that found her hurts her
// again, and the sword is drawn in each of them.
TEST_F(Bosses20And24, EveryStageOfBoss20sComboIsDrawnAndHurts) {
    Start(20);
    StandBesideHer(60);
    R().aiState = kBoss20Combo;
    EverywhereAtOnce();
    SetSpriteRect(g_HeroineHurtbox, -2000, 2000, -2000, 2000);
    struct Stage {
        std::int32_t from, to;
        int hits = 0, drawn = 0;
    };
    Stage stages[] = {{0, 25}, {26, 39}, {40, 64}, {65, 79}, {80, 99}};
    for (std::int32_t t = 0; t < 100 && R().aiState == kBoss20Combo; ++t) {
        const std::int32_t before = g_Hp;
        g_HurtTimer = -1;  // up again at once: each stage's own touch is counted
        Update();
        EverywhereAtOnce();
        SetSpriteRect(g_HeroineHurtbox, -2000, 2000, -2000, 2000);
        GfxBeginScene();
        const std::size_t fansBefore = headless::Fans().size();
        DrawBoss20(R(), g_Window);
        const auto& fans = headless::Fans();
        const bool swordDrawn = std::any_of(
            fans.begin() + static_cast<std::ptrdiff_t>(fansBefore), fans.end(), [](const headless::FanRecord& f) {
                return f.corners[0].x == BoxLeft(R().part[0]) && f.corners[2].x == BoxRight(R().part[0]);
            });
        GfxEndScene();
        for (Stage& s : stages) {
            if (t < s.from || t > s.to) continue;
            if (g_Hp < before) ++s.hits;
            if (swordDrawn) ++s.drawn;
        }
    }
    for (const Stage& s : stages) {
        EXPECT_GE(s.hits, 1) << "the stage of ticks " << s.from << " to " << s.to << " hurts her";
        EXPECT_EQ(s.drawn, s.to - s.from + 1) << "the stage of ticks " << s.from << " to " << s.to << " is drawn";
    }
}

// A stage that misses her at its check ends the combo on the next tick; only the first check's
// success jumps.
TEST_F(Bosses20And24, AMissedStageEndsTheComboOnTheNextTick) {
    for (std::int32_t check : {25, 39, 64, 79}) {
        SetUp();
        Start(20);
        StandBesideHer(60);
        R().aiState = kBoss20Combo;
        EverywhereAtOnce();
        int ticks = 0;
        for (; ticks < 200 && R().aiState == kBoss20Combo; ++ticks) {
            if (ticks == check) {
                PutHeroineAtWorldX(R().worldX - 1000);
                BackAtHerSpot();
            }
            Untouched(1);
        }
        EXPECT_EQ(ticks, check + 2) << "missed at " << check;
        EXPECT_EQ(R().partFlags[0], 0) << check;
        EXPECT_EQ(R().stateTimer, 0) << check;
    }
}

// States whose end comes with nothing to do, or with a timer already past it, end at once instead
// of holding their pose for the rest of the fight.
TEST_F(Bosses20And24, StatesWithNothingToDoEndAtOnce) {
    struct Case {
        const char* what;
        int boss;
        std::int32_t state, timer;
        bool orbsOut;
    };
    const Case cases[] = {
        {"boss 20 with both orbs out", 20, kBoss20Orb, 0, true},
        {"boss 24 with all three out", 24, kBoss24Release, 0, true},
        {"boss 20's combo past its end", 20, kBoss20Combo, 500, false},
        {"boss 20's orb pose past its end", 20, kBoss20Orb, 75, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Start(c.boss);
        StandBesideHer(400);
        R().aiState = c.state;
        R().stateTimer = c.timer;
        if (c.orbsOut)
            for (int i = FirstOrb(); i < 3; ++i) {
                R().partFlags[i] = 1;
                R().partX[i] = HeroineWorldX() + 400;
            }
        headless::ClearCalls();
        Untouched(1);
        EXPECT_EQ(R().aiState, 0) << c.what;
        EXPECT_EQ(R().stateTimer, 0) << c.what;
    }
}

// The walks: boss 20 at 4 px a tick, away from her attack; boss 24 at 2, and 4 away from her attack
// or from her pressing against it. A wall takes the step back.
TEST_F(Bosses20And24, TheWalksKeepOffWhileSheAttacks) {
    struct Case {
        int boss;
        float gap;
        bool attacking, pressing, walled;
        float moves;  // toward her, negative away
    };
    const Case cases[] = {
        {20, 200, false, false, false, 4}, {20, 200, true, false, false, -4}, {24, 100, false, false, false, 2},
        {24, 100, true, false, false, -4}, {24, -20, false, true, false, -4}, {24, -108, true, false, true, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Start(c.boss);
        StandBesideHer(c.gap);
        if (c.pressing) R().worldX = HeroineWorldX() + 8;
        if (c.walled) Wall(static_cast<int>(R().worldX / 32) - 1);
        if (c.attacking) g_AttackHitActive = 1;
        const float before = R().worldX;
        const float towardHer = R().worldX > HeroineWorldX() ? -1.0f : 1.0f;
        Untouched(1);
        EXPECT_FLOAT_EQ((R().worldX - before) * towardHer, c.moves) << c.boss << " gap " << c.gap;
    }
}

// Boss 24 lets an orb go each time it has walked more than 60 ticks with a slot free: three at
// most; with all three out it only walks, and a slot freed by a hit is filled again at once.
TEST_F(Bosses20And24, Boss24ReleasesUpToThreeOrbs) {
    Start(24);
    headless::ClearCalls();
    int releasedAt[3] = {};
    int released = 0;
    for (int t = 0; t < 400; ++t) {
        R().worldX = HeroineWorldX() + 600;  // keeps its distance; the orbs fly at her
        Untouched(1);
        int out = 0;
        for (int i = 0; i < 3; ++i) out += R().partFlags[i];
        if (out > released) releasedAt[released++] = t;
    }
    EXPECT_EQ(released, 3);
    EXPECT_EQ(EffectsPlayed(kSoundSlotSlash), 3);
    EXPECT_EQ(releasedAt[1] - releasedAt[0], 61);
    EXPECT_EQ(releasedAt[2] - releasedAt[1], 61);
    EXPECT_EQ(R().aiState, kBoss24Walk);
    R().partFlags[1] = 0;  // as if it had hit her
    Untouched(1);
    EXPECT_EQ(R().aiState, kBoss24Release);
    EXPECT_EQ(R().partFlags[1], 1);
}

// A strike freezes the boss in its hurt picture while its orbs fly on; an event holding the scene
// stops the orbs too.
TEST_F(Bosses20And24, AStrikeFreezesTheBossButNotItsOrbs) {
    struct Case {
        int boss;
        float gap;
        float hurtU0;
    };
    for (const Case& c : {Case{20, 200, 0.875f}, Case{20, -200, 0.999f}, Case{24, 200, 0.624f}, Case{24, -200, 0.5f}}) {
        SetUp();
        Start(c.boss);
        StandBesideHer(c.gap);
        const int orb = FirstOrb();
        R().partFlags[orb] = 1;
        R().partX[orb] = HeroineWorldX() + 300;
        R().partY[orb] = 100;
        const float sx = R().worldX + g_ScrollX;
        AttackOver(sx, R().worldY, sx + 32, R().worldY + 32);
        Untouched(1);
        StopAttacking();
        const float x = R().worldX, orbX = R().partX[orb];
        Untouched(28);
        EXPECT_FLOAT_EQ(R().body.v[0].u, c.hurtU0) << c.boss << " gap " << c.gap;
        EXPECT_FLOAT_EQ(R().worldX, x) << c.boss << ": frozen";
        EXPECT_LT(R().partX[orb], orbX) << c.boss << ": the orb flies on";
        g_EventActive = 1;
        const float orbNow = R().partX[orb];
        Untouched(5);
        EXPECT_FLOAT_EQ(R().partX[orb], orbNow) << c.boss << ": held by the event";
    }
}

// The draws show the body wherever it stands and the parts whose flags are set, each from its
// record's own sheet.
TEST_F(Bosses20And24, TheDrawsUseTheirOwnSheet) {
    struct Case {
        void (*draw)();
        int sheet;
    };
    LoadTexture(g_Window, &R().texture, kPictureBoss20Jin);
    LoadTexture(g_Window, &R().texture2, kPictureBosses24To27);
    const GfxTexture sheets[2] = {R().texture, R().texture2};
    ASSERT_NE(sheets[0], sheets[1]);
    R().worldX = 5000;  // far off screen
    PlaceBossBody(R().body, R().worldX, R().worldY);
    R().partFlags[0] = 0;
    R().partFlags[1] = 1;
    R().partFlags[2] = 1;
    for (const Case& c :
         {Case{[] { DrawBoss20(g_BossRec20, g_Window); }, 0}, Case{[] { DrawBoss24(g_BossRec20, g_Window); }, 1}}) {
        GfxBeginScene();
        const std::size_t before = headless::Fans().size();
        c.draw();
        const auto& fans = headless::Fans();
        ASSERT_EQ(fans.size() - before, 3u);
        for (std::size_t i = before; i < fans.size(); ++i) EXPECT_EQ(fans[i].texture, sheets[c.sheet]);
        GfxEndScene();
    }
}

// The boss test's fights against these bosses and the three gunners that share their draws end
// when the boss's hit points are gone: the heroine closes in, faces the boss and strikes (kept out
// of harm meanwhile, so that their shots do not knock her back).
class LateBossTestFight : public BossFight, public ::testing::WithParamInterface<int> {};

TEST_P(LateBossTestFight, EndsOnTheBossesHitPoints) {
    StartFight(GetParam());
    ASSERT_TRUE(Fighting());
    SetBossHp(1);
    int t = 0;
    for (; t < 3000 && Fighting(); ++t) {
        g_BossRec20.touchCooldown = g_BossRec25.touchCooldown = 0;  // nothing they fire hurts her
        const Sprite& body = *FindBoss(GetParam())->body;
        const float dx = (BoxLeft(body) + BoxRight(body)) / 2 - 316;
        const bool facingIt = (g_Facing == 0) == (dx > 0);
        const bool walk = std::abs(dx) > 40 || !facingIt;
        const bool strike = std::abs(dx) < 72 && facingIt && t % 2 == 0;
        const std::uint8_t toward = dx > 0 ? vk::kRight : vk::kLeft;
        if (walk && strike)
            Tick({toward, vk::kZ});
        else if (walk)
            Tick({toward});
        else if (strike)
            Tick({vk::kZ});
        else
            Tick();
    }
    EXPECT_EQ(g_GameFrameNo, kSelectGrid) << "boss " << GetParam() << " after " << t << " ticks";
    EXPECT_EQ(Stats().hp, g_BossTestStartHp) << "won: the boss test restores its hit points";
}
INSTANTIATE_TEST_SUITE_P(Late, LateBossTestFight, ::testing::Values(20, 24, 25, 26, 27),
                         [](const auto& info) { return "Boss" + std::to_string(info.param); });

}  // namespace
