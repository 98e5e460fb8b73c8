// The three gunners tick by tick: the walk that falls back from her, how long each walks, winds up
// and fires, boss 26's pellets, boss 27's row of bars and its recoil, boss 25's bolt that follows
// its turns and climbs after her, and states left past their end by an earlier fight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data_files.h"
#include "field/combat.h"
#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::RecordTicks;

class Gunners : public RecordTicks<g_BossRec25> {
protected:
    // Ticks until the state changes, at most `limit`.
    int TicksIn(std::int32_t state, int limit = 400) const {
        int n = 0;
        for (; n < limit && R().aiState == state; ++n) Untouched(1);
        return n;
    }
    // It fires, facing her on its left, on the next tick.
    void FireLeft() const {
        R().aiState = kBoss25Fire;
        R().stateTimer = 0;
        R().facing = kBossFacingLeft;
        headless::ClearCalls();
        Untouched(1);
    }
    static void Wall(int column) {
        for (int row = 0; row < 11; ++row) g_GroundMap[row][column] = 0;
    }
};

TEST_F(Gunners, SetUps) {
    struct Case {
        int boss;
        std::int32_t attack;
        float plateV;
        float shotW, shotH;
        float bodyV;
    };
    const Case cases[] = {
        {25, 2500, 14 / 16.0f, 32, 32, 0.5f},
        {26, 2000, 11 / 16.0f, 8, 8, 0.25f},
        {27, 2000, 12 / 16.0f, 64, 8, 0.25f},
    };
    for (const Case& c : cases) {
        SetUp();
        R().aiState = kBoss25Fire;
        R().stateTimer = 12;
        for (int i = 0; i < 3; ++i) R().shotFlags[i] = 1;
        Start(c.boss);
        EXPECT_EQ(R().stats.hp, 400000) << c.boss;
        EXPECT_EQ(R().stats.attack, c.attack) << c.boss;
        EXPECT_EQ(R().stats.defence, 2100) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, 0.5f) << c.boss;
        EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, c.plateV) << c.boss;
        EXPECT_FLOAT_EQ(R().body.v[0].v, c.bodyV) << c.boss;
        EXPECT_FLOAT_EQ(R().body.v[0].u, 0.124f) << c.boss << ": facing left";
        EXPECT_FLOAT_EQ(R().fall.jumpSpeed, -8) << c.boss;
        EXPECT_EQ(R().aiState, kBoss25Fire) << c.boss << ": kept";
        EXPECT_EQ(R().stateTimer, 12) << c.boss << ": kept";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(R().shotFlags[i], 0) << c.boss << " shot " << i;
            EXPECT_FLOAT_EQ(BoxRight(R().shot[i]) - BoxLeft(R().shot[i]), c.shotW) << c.boss;
            EXPECT_FLOAT_EQ(BoxBottom(R().shot[i]) - BoxTop(R().shot[i]), c.shotH) << c.boss;
        }
    }
}

// They walk at her at 4 px a tick and fall back at 8 while she attacks; a step into a wall is taken
// back. (Close enough to press against them, they wind up instead.)
TEST_F(Gunners, TheWalkFallsBackFromHer) {
    struct Case {
        int boss;
        float gap;
        bool attacking, walled;
        float moves;  // toward her, negative away
    };
    const Case cases[] = {
        {25, 200, false, false, 4},
        {26, 300, true, false, -8},
        {25, -200, true, false, -8},
        {26, -140, true, true, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Start(c.boss);
        StandBesideHer(c.gap);
        if (c.walled) Wall(static_cast<int>(R().worldX / 32) - 1);
        if (c.attacking) g_AttackHitActive = 1;
        R().idleCounter = 0;
        const float before = R().worldX;
        const float towardHer = R().worldX > HeroineWorldX() ? -1.0f : 1.0f;
        Untouched(1);
        ASSERT_EQ(R().aiState, kBoss25Walk) << c.boss;
        EXPECT_FLOAT_EQ((R().worldX - before) * towardHer, c.moves) << c.boss << " gap " << c.gap;
    }
}

// How long each walks, winds up and fires: bosses 26 and 27 wind up after 31 walking ticks or at
// once when she is within 128 px; boss 25 only within 96 px, from a random point of its wind-up.
TEST_F(Gunners, WalkWindUpAndFire) {
    struct Case {
        int boss;
        float gap;
        int walks;  // ticks walked before the wind-up; -1: never within the bound
        int windUpMin, windUpMax;
        int fires;
    };
    const Case cases[] = {
        {26, 600, 31, 16, 16, 31}, {27, 600, 31, 16, 16, 31}, {26, 100, 0, 16, 16, 31},
        {25, 600, -1, 0, 0, 0},    {25, 60, 0, 17, 26, 36},
    };
    for (const Case& c : cases) {
        SetUp();
        Start(c.boss);
        StandBesideHer(c.gap);
        R().idleCounter = 0;
        R().animCounter = 0;
        int walked = 0;
        for (; walked < 300 && R().aiState == kBoss25Walk; ++walked) {
            StandBesideHer(c.gap);  // it keeps its distance
            Untouched(1);
        }
        if (c.walks < 0) {
            EXPECT_EQ(R().aiState, kBoss25Walk) << c.boss << ": never winds up from afar";
            continue;
        }
        EXPECT_EQ(walked - 1, c.walks) << c.boss << " gap " << c.gap;  // the choice's tick winds up
        const int windUp = 1 + TicksIn(kBoss25WindUp);
        EXPECT_GE(windUp, c.windUpMin) << c.boss;
        EXPECT_LE(windUp, c.windUpMax) << c.boss;
        EXPECT_EQ(TicksIn(kBoss25Fire), c.fires) << c.boss;
        EXPECT_EQ(R().aiState, kBoss25Walk) << c.boss;
    }
}

// A state an earlier fight left past the end of this boss's own, such as boss 25's longer fire
// under boss 26, ends at once instead of holding its pose for the rest of the fight.
TEST_F(Gunners, AStatePastItsEndEndsAtOnce) {
    struct Case {
        int boss;
        std::int32_t state, timer, next;
    };
    const Case cases[] = {
        {26, kBoss25Fire, 33, kBoss25Walk},
        {27, kBoss25WindUp, 24, kBoss25Fire},
        {25, kBoss25Fire, 90, kBoss25Walk},
    };
    for (const Case& c : cases) {
        SetUp();
        Start(c.boss);
        StandBesideHer(600);
        R().aiState = c.state;
        R().stateTimer = c.timer;
        Untouched(1);
        EXPECT_EQ(R().aiState, c.next) << c.boss;
        EXPECT_EQ(R().stateTimer, 0) << c.boss;
    }
}

// Boss 26's pellet leaves from 5 px below its top, covers up to 40 px a tick, stops at her box and
// hurts her; one fired at a wall goes out there; walking with her far off drops the first.
TEST_F(Gunners, Boss26sPellets) {
    Start(26);
    StandBesideHer(100);
    FireLeft();
    ASSERT_EQ(R().shotFlags[0], 1);
    EXPECT_EQ(EffectsPlayed(kSoundSlotBlast), 1);
    EXPECT_FLOAT_EQ(R().shotY[0], R().worldY + 5);
    const float x0 = R().shotX[0];
    Untouched(1);
    EXPECT_FLOAT_EQ(R().shotX[0], x0 - 40) << "two 20-px steps";
    const std::int32_t hp = g_Hp;
    R().touchCooldown = 30;
    for (int t = 0; t < 10 && R().shotFlags[0]; ++t) Update();
    EXPECT_EQ(R().shotFlags[0], 0) << "a hit puts it out";
    EXPECT_LT(g_Hp, hp);
    EXPECT_TRUE(SpritesOverlap(R().shot[0], g_HeroineSprite)) << "it stopped in her box";

    // At a wall.
    Wall(static_cast<int>(R().worldX / 32) + 3);
    R().shotFlags[1] = 1;
    R().shotX[1] = R().worldX;
    R().shotY[1] = R().worldY + 5;
    R().shotDirection[1] = kBossFacingRight;
    for (int t = 0; t < 5 && R().shotFlags[1]; ++t) Untouched(1);
    EXPECT_EQ(R().shotFlags[1], 0);

    // Walking with her far off.
    StandBesideHer(600);
    R().aiState = kBoss25Walk;
    R().idleCounter = 0;
    R().shotFlags[0] = 1;
    R().shotX[0] = R().worldX - 300;
    R().shotDirection[0] = kBossFacingLeft;
    Untouched(1);
    EXPECT_EQ(R().shotFlags[0], 0);
}

// Boss 27 lays all three bars at once, 96 px apart ahead of it, is thrown back 5 px (not into a
// wall), and its shot sounds three times; a bar laid inside a wall is gone on the next tick.
TEST_F(Gunners, Boss27LaysARowOfBars) {
    for (bool walled : {false, true}) {
        SetUp();
        Start(27);
        const int column = 40;  // the boss just left of it
        R().worldX = column * 32.0f - 32;
        const float x = R().worldX;
        if (walled) {
            Wall(column);      // right behind it
            Wall(column - 7);  // under the third bar
            Wall(column - 8);  // and where it flies
        }
        FireLeft();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(R().shotFlags[i], 1) << i;
            EXPECT_FLOAT_EQ(R().shotX[i], x - 96 * i) << i;
        }
        EXPECT_FLOAT_EQ(R().worldX, walled ? x : x + 5) << "the recoil";
        Untouched(1);
        EXPECT_EQ(R().shotFlags[2], walled ? 0 : 1) << "the third bar in a wall";
        Untouched(10);
        EXPECT_EQ(EffectsPlayed(kSoundSlotBlast), 3);
    }
}

// Boss 25's bolt flies 16 px a tick the way the boss faces now, so a turn drags it back; it climbs
// while she is above the boss, and lives 9 ticks.
TEST_F(Gunners, Boss25sBoltFollowsItsTurnsAndClimbsAfterHer) {
    Start(25);
    StandBesideHer(50);
    FireLeft();
    ASSERT_EQ(R().shotFlags[0], 1);
    EXPECT_EQ(EffectsPlayed(kSoundSlotSlash), 1);
    float x = R().shotX[0], y = R().shotY[0];
    // The picture heads the way the bolt flies: the sheet's cell heads right, mirrored flying left.
    EXPECT_GT(R().shot[0].v[0].u, R().shot[0].v[1].u) << "fired leftward, the picture is mirrored";
    Untouched(1);
    EXPECT_FLOAT_EQ(R().shotX[0], x - 16);
    EXPECT_FLOAT_EQ(R().shotY[0], y);
    EXPECT_GT(R().shot[0].v[0].u, R().shot[0].v[1].u) << "flying left";
    R().facing = kBossFacingRight;                       // turned
    SetSpriteRect(g_HeroineSprite, 300, 332, 256, 288);  // on its head
    x = R().shotX[0];
    y = R().shotY[0];
    Untouched(1);
    EXPECT_FLOAT_EQ(R().shotX[0], x + 16);
    EXPECT_FLOAT_EQ(R().shotY[0], y - 16);
    EXPECT_FLOAT_EQ(R().shot[0].v[0].u, 7 / 8.0f) << "flying right, the picture as drawn";
    EXPECT_LT(R().shot[0].v[0].u, R().shot[0].v[1].u);
    int lived = 3;
    for (; lived < 40 && R().shotFlags[0]; ++lived) Untouched(1);
    EXPECT_EQ(lived, 10) << "out at its fire tick 9";
}

// A strike freezes the gunner in its hurt picture, by its facing, while its shots fly on.
TEST_F(Gunners, AStrikeFreezesItWhileItsShotsFlyOn) {
    struct Case {
        int boss;
        float gap;
        float hurtU0, hurtV0;
    };
    const Case cases[] = {{25, 200, 0.749f, 0.125f}, {26, -200, 0.625f, 0.25f}, {27, 200, 0.749f, 0.375f}};
    for (const Case& c : cases) {
        SetUp();
        Start(c.boss);
        StandBesideHer(c.gap);
        R().shotFlags[1] = 1;
        R().shotX[1] = R().worldX;
        R().shotY[1] = 100;
        R().shotDirection[1] = c.gap > 0 ? kBossFacingRight : kBossFacingLeft;
        const float sx = R().worldX + g_ScrollX;
        AttackOver(sx, R().worldY, sx + 32, R().worldY + 32);
        Untouched(1);
        StopAttacking();
        const float x = R().worldX, shotX = R().shotX[1];
        Untouched(20);
        EXPECT_FLOAT_EQ(R().body.v[0].u, c.hurtU0) << c.boss;
        EXPECT_FLOAT_EQ(R().body.v[0].v, c.hurtV0) << c.boss;
        EXPECT_FLOAT_EQ(R().worldX, x) << c.boss << ": frozen";
        EXPECT_NE(R().shotX[1], shotX) << c.boss << ": its shot flies on";
    }
}

// Boss 26 by the first sheet, 27 by the second, 25 by the third; the body wherever it stands.
TEST_F(Gunners, TheDrawsUseTheirSheets) {
    LoadTexture(g_Window, &R().texture, kPictureBoss20Jin);
    LoadTexture(g_Window, &R().texture2, kPictureBosses24To27);
    LoadTexture(g_Window, &R().texture3, kPictureBoss28Utsuro);
    const GfxTexture sheets[3] = {R().texture, R().texture2, R().texture3};
    R().worldX = -4000;
    PlaceBossBody(R().body, R().worldX, R().worldY);
    R().shotFlags[0] = 1;
    R().shotFlags[1] = 0;
    R().shotFlags[2] = 1;
    void (*const draws[3])() = {[] { DrawBoss20(g_BossRec25, g_Window); }, [] { DrawBoss24(g_BossRec25, g_Window); },
                                [] { DrawBoss25(g_BossRec25, g_Window); }};
    for (int d = 0; d < 3; ++d) {
        GfxBeginScene();
        const std::size_t before = headless::Fans().size();
        draws[d]();
        const auto& fans = headless::Fans();
        ASSERT_EQ(fans.size() - before, 3u) << d;
        for (std::size_t i = before; i < fans.size(); ++i) EXPECT_EQ(fans[i].texture, sheets[d]) << d;
        GfxEndScene();
    }
}

}  // namespace
