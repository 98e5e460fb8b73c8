// Boss 15 and his familiars: the walk, the dash past the heroine, the combo whose later stages need
// the earlier ones to connect, the freeze, and the two familiars that drift after her and fire.
#include <gtest/gtest.h>

#include <cmath>

#include "field/status_hud.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;
using testing_support::BossTicks;

Boss15Record& R() { return g_BossRec15; }

class Boss15 : public BossTicks {
protected:
    void SetUp() override {
        BossTicks::SetUp();
        boss_ = 15;
        InitBoss15(g_Window);
    }
    static void Update() {
        HerStep();
        UpdateBoss15(g_Window);
    }
    static void Updates(int n) {
        for (int i = 0; i < n; ++i) Update();
    }
    static float ScreenX() { return R().worldX + g_ScrollX; }
    static void StandRightOfHer(float gap) { R().worldX = HeroineWorldX() + 32 + gap; }
    static void StandLeftOfHer(float gap) { R().worldX = HeroineWorldX() - 32 - gap; }
    static void AttackTheBody() { AttackOver(ScreenX(), 320, ScreenX() + 32, 352); }
    static void StartCombo(std::int32_t t, std::int32_t facing) {
        R().state = kBoss15Combo;
        R().stateTimer = t;
        R().facing = facing;
    }
    // The familiars parked far off, their shots down and not due for a long while.
    static void ParkFamiliars() {
        for (int k = 0; k < kBoss15Familiars; ++k) {
            R().partX[kBoss15FirstFamiliar + k] = 2400;
            R().partY[kBoss15FirstFamiliar + k] = 64;
            R().fireTimer[k] = 0;
            R().flags[kBoss15FirstShotLive + k] = 0;
        }
    }
    static float Left(const Sprite& s) { return BoxLeft(s); }
};

TEST_F(Boss15, ItsSetUpResetsPositionsButNotItsStateOrFireTimers) {
    R().state = kBoss15Combo;
    R().stateTimer = 70;
    R().facing = kBossFacingLeft;
    R().fireTimer[1] = 200;
    R().flags[kBoss15SwordOn] = 1;
    R().flags[kBoss15FirstShotLive] = 1;
    R().partVX[kBoss15FirstFamiliar] = 5;
    R().stunCounter = 3;
    InitBoss15(g_Window);
    EXPECT_EQ(R().state, kBoss15Combo);
    EXPECT_EQ(R().stateTimer, 70);
    EXPECT_EQ(R().facing, kBossFacingLeft);
    EXPECT_EQ(R().fireTimer[1], 200);
    for (int f : R().flags) EXPECT_EQ(f, 0);
    for (int p = 0; p < kBoss15Parts; ++p) {
        EXPECT_FLOAT_EQ(R().partX[p], 1800) << p;
        EXPECT_FLOAT_EQ(R().partY[p], 320) << p;
        EXPECT_FLOAT_EQ(R().partVX[p], 0) << p;
        EXPECT_FLOAT_EQ(R().partVY[p], 0) << p;
    }
    EXPECT_EQ(R().stunCounter, 30);
    EXPECT_EQ(R().touchCooldown, 30);
    EXPECT_EQ(R().stats.hp, 800000);
    EXPECT_EQ(R().stats.attack, 2050);
    EXPECT_EQ(R().stats.defence, 2400);
    EXPECT_FLOAT_EQ(R().worldX, 1800);
    EXPECT_FLOAT_EQ(BoxRight(R().familiarShot[0]) - BoxLeft(R().familiarShot[0]), 16);
    EXPECT_FLOAT_EQ(BoxBottom(R().familiar[1]) - BoxTop(R().familiar[1]), 32);
    EXPECT_FLOAT_EQ(R().body.v[2].u, 0.125f) << "the first walk cell";
    EXPECT_FLOAT_EQ(R().familiar[0].v[2].v, 0.5f) << "a familiar's own cell, not the whole sheet";
    EXPECT_FLOAT_EQ(BoxLeft(R().familiar[1]), 1800 + g_ScrollX) << "where its record puts it";
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 8 / 16.0f);
}

// The heroine standing still beside him: 31 ticks of walking, a dash past her, a wind-up of 11 to
// 30 ticks by where the dash started its timer, then the first swing with its sound.
TEST_F(Boss15, StandingStillBesideHimSheIsDashedPastAndSwungAt) {
    ParkFamiliars();
    StandRightOfHer(100);
    int walked = 0;
    while (R().state == kBoss15Walk && walked < 100) {
        Update();
        ++walked;
    }
    EXPECT_EQ(walked, 32) << "31 idle ticks walked, the 32nd starts the dash";
    ASSERT_EQ(R().state, kBoss15Dash);
    const std::int32_t start = R().stateTimer;
    ASSERT_GE(start, 0);
    ASSERT_LT(start, 20);
    int dashed = 0;
    while (R().state == kBoss15Dash && dashed < 20) {
        Update();
        ++dashed;
    }
    ASSERT_EQ(R().state, kBoss15Combo);
    EXPECT_TRUE(R().facing == kBossFacingRight ? BoxLeft(R().body) >= BoxRight(g_HeroineSprite)
                                               : BoxRight(R().body) <= BoxLeft(g_HeroineSprite))
        << "he stands past her";
    int windUp = 0;
    while (R().flags[kBoss15SwordOn] == 0 && windUp < 40) {
        Update();
        ++windUp;
        if (R().flags[kBoss15SwordOn] == 0) {
            EXPECT_FLOAT_EQ(R().body.v[0].v, 0.125f) << "the wind-up pose";
        }
    }
    EXPECT_EQ(windUp - 1, 30 - start) << "wind-up ticks, then the first swing";
    EXPECT_GE(windUp - 1, 11);
    EXPECT_LE(windUp - 1, 30);
    EXPECT_EQ(R().stateTimer, 31);
    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 1);
}

// Farther off than 256 px he only walks, 4 px a tick at her, however long.
TEST_F(Boss15, FromAfarHeOnlyWalksAtHer) {
    ParkFamiliars();
    StandRightOfHer(600);
    const float x = R().worldX;
    Updates(50);
    EXPECT_EQ(R().state, kBoss15Walk);
    EXPECT_FLOAT_EQ(R().worldX, x - 200);
    EXPECT_EQ(R().idleCounter, 50);
}

// The walk: toward her, away while her attack is out, its step taken back at a wall; frames of
// cells 0, 1, 0 and 2 for ten ticks each, mirrored while she is on his left.
TEST_F(Boss15, HeWalksAtHerOrAwayFromHerAttackAndNotIntoWalls) {
    struct Case {
        float worldX;
        bool attacking;
        float moved;
    };
    const Case cases[] = {
        {1400, false, -4}, {400, false, 4}, {1400, true, 4}, {322, true, 0},  // backing off into the arena's left wall
    };
    for (const Case& c : cases) {
        SetUp();
        ParkFamiliars();
        R().worldX = c.worldX;
        if (c.attacking) {
            g_AttackKind = kAttackNormal;
            g_AttackHitActive = 2;  // out, but not striking
        }
        Update();
        EXPECT_FLOAT_EQ(R().worldX - c.worldX, c.moved) << c.worldX << " " << c.attacking;
    }
    SetUp();
    ParkFamiliars();
    StandRightOfHer(600);
    R().animCounter = 0;
    const float expected[] = {0.124f, 0.249f, 0.124f, 0.374f};
    for (int frame = 0; frame < 8; ++frame) {
        Update();
        EXPECT_FLOAT_EQ(R().body.v[0].u, expected[frame % 4]) << "frame " << frame;
        EXPECT_FLOAT_EQ(R().body.v[1].u, expected[frame % 4] - 0.124f) << "mirrored";
        Updates(9);
    }
}

// The dash: 65 px a tick; her attack ends it; it stops flush against a wall whichever way it
// runs, however long it presses on.
TEST_F(Boss15, TheDashRunsFastEndsOnHerAttackAndStopsFlushAtAWall) {
    ParkFamiliars();
    StandRightOfHer(250);
    R().state = kBoss15Dash;
    R().facing = kBossFacingLeft;
    const float x = R().worldX;
    Update();
    EXPECT_FLOAT_EQ(R().worldX, x - 65);
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.875f);
    g_AttackKind = kAttackNormal;
    g_AttackHitActive = 2;
    Update();
    EXPECT_EQ(R().state, kBoss15Walk);

    struct Case {
        float herX, bossX;
        std::int32_t facing;
        float flushAt;
    };
    // She stands against a side wall of the arena, so that he can never pass her.
    for (const Case& c : {Case{2528, 2200, kBossFacingRight, 2528}, Case{320, 700, kBossFacingLeft, 320}}) {
        SetUp();
        ParkFamiliars();
        PutHeroineAtWorldX(c.herX);
        R().worldX = c.bossX;
        R().state = kBoss15Dash;
        R().facing = c.facing;
        for (int t = 0; t < 40; ++t) {
            Update();
            ASSERT_FALSE(SpriteHitsWall(R().body)) << "tick " << t << " facing " << c.facing;
        }
        EXPECT_FLOAT_EQ(R().worldX, c.flushAt);
        EXPECT_EQ(R().state, kBoss15Dash);
    }
}

// The combo's poses and sword boxes for both facings, as offsets from the body's box.
struct ComboCase {
    std::int32_t t;
    float bodyU, bodyV;
    bool sword;
    float swordU0, swordU1, swordV0, swordV1;
    float leftOff, rightOff, rise;  // box left - body left, box right - body right, body top - box top
};
const ComboCase kComboCases[] = {
    {29, 0, 0.125f, false, 0, 0, 0, 0, 0, 0, 0},
    {30, 0.125f, 0.125f, true, 0.75f, 0.875f, 0.125f, 0.375f, 32, 32, 32},
    {33, 0.125f, 0.125f, true, 0.625f, 0.875f, 0.125f, 0.375f, 0, 32, 32},
    {40, 0.125f, 0.125f, true, 0.25f, 0.875f, 0.125f, 0.375f, -96, 32, 32},
    {55, 0, 0.25f, true, 0.25f, 0.875f, 0.375f, 0.5f, 0, 128, 0},
    {62, 0.125f, 0.25f, true, 0, 0.125f, 0.5f, 0.875f, -32, -32, 96},
    {70, 0.125f, 0.25f, true, 0, 0.625f, 0.5f, 0.875f, -32, 96, 96},
    {95, 0.125f, 0.25f, false, 0, 0, 0, 0, 0, 0, 0},
};

class Boss15Combo : public Boss15, public ::testing::WithParamInterface<std::tuple<ComboCase, std::int32_t>> {};

TEST_P(Boss15Combo, ShowsItsStageMirroredAroundTheBody) {
    const auto& [c, facing] = GetParam();
    ParkFamiliars();
    StandRightOfHer(118);  // every box on the screen (off it, pictures shift)
    StartCombo(c.t, facing);
    Update();
    const bool left = facing == kBossFacingLeft;
    const Sprite& b = R().body;
    EXPECT_FLOAT_EQ(b.v[0].u, left ? c.bodyU + 0.124f : c.bodyU);
    EXPECT_FLOAT_EQ(b.v[1].u, left ? c.bodyU : c.bodyU + 0.125f);
    EXPECT_FLOAT_EQ(b.v[0].v, c.bodyV);
    EXPECT_EQ(R().flags[kBoss15SwordOn], c.sword ? 1 : 0);
    EXPECT_EQ(R().stateTimer, c.t + 1);
    if (!c.sword) return;
    const Sprite& s = R().sword;
    EXPECT_FLOAT_EQ(s.v[0].u, left ? c.swordU1 - 0.001f : c.swordU0);
    EXPECT_FLOAT_EQ(s.v[1].u, left ? c.swordU0 : c.swordU1);
    EXPECT_FLOAT_EQ(s.v[0].v, c.swordV0);
    EXPECT_FLOAT_EQ(s.v[2].v, c.swordV1);
    EXPECT_FLOAT_EQ(BoxLeft(s) - BoxLeft(b), left ? -c.rightOff : c.leftOff);
    EXPECT_FLOAT_EQ(BoxRight(s) - BoxRight(b), left ? -c.leftOff : c.rightOff);
    EXPECT_FLOAT_EQ(BoxTop(b) - BoxTop(s), c.rise);
    EXPECT_FLOAT_EQ(BoxBottom(s), BoxBottom(b));
}
INSTANTIATE_TEST_SUITE_P(Stages, Boss15Combo,
                         ::testing::Combine(::testing::ValuesIn(kComboCases),
                                            ::testing::Values(kBossFacingRight, kBossFacingLeft)),
                         [](const auto& info) {
                             return "T" + std::to_string(std::get<0>(info.param).t) +
                                    (std::get<1>(info.param) == kBossFacingLeft ? "Left" : "Right");
                         });

// The checks at ticks 50 and 59: a connect readies the sword and goes on (at 50 he comes beside
// her first); a miss ends the combo on the next tick, so the later stages never come.
TEST_F(Boss15, TheLaterStagesComeOnlyWhileTheEarlierOnesConnect) {
    struct Case {
        std::int32_t t;
        std::int32_t facing;
        float gapRight;  // where he stands: her right edge to his left edge (negative: on her left)
        bool connects;
        float besideHer;  // his world x after a connect at 50
    };
    const Case cases[] = {
        {50, kBossFacingRight, 40, true, 812 - 32}, {50, kBossFacingLeft, -104, true, 812 + 32},
        {50, kBossFacingRight, 300, false, 0},      {59, kBossFacingRight, -82, true, 0},
        {59, kBossFacingRight, 300, false, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        ParkFamiliars();
        R().worldX = HeroineWorldX() + 32 + c.gapRight;
        StartCombo(c.t, c.facing);
        R().touchCooldown = 0;
        Update();
        const std::string name = std::to_string(c.t) + (c.connects ? " connect" : " miss");
        if (!c.connects) {
            EXPECT_EQ(R().stateTimer, kBoss15ComboMissed + 1) << name;
            Update();
            EXPECT_EQ(R().state, kBoss15Walk) << name;
            continue;
        }
        EXPECT_EQ(R().touchCooldown, 29) << name;
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 1) << name;
        if (c.t == 50) {
            EXPECT_FLOAT_EQ(R().worldX, c.besideHer) << name;
        }
        Update();
        EXPECT_EQ(R().state, kBoss15Combo) << name;
        EXPECT_EQ(R().stateTimer, c.t + 2) << name;
        EXPECT_FLOAT_EQ(R().body.v[0].v, 0.25f) << name;
        EXPECT_FLOAT_EQ(R().body.v[c.facing == kBossFacingLeft ? 1 : 0].u, c.t == 50 ? 0 : 0.125f) << name;
    }
}

// A combo left past its end by an earlier fight (the set-up keeps the state and its timer) ends on
// the next fight's first tick, as does a combo run to its last tick.
TEST_F(Boss15, AComboPastItsEndGoesBackToWalking) {
    for (std::int32_t t : {kBoss15ComboEnds, kBoss15ComboMissed + 1, 5000}) {
        SetUp();
        ParkFamiliars();
        StandRightOfHer(300);
        StartCombo(t, kBossFacingRight);
        InitBoss15(g_Window);
        Update();
        EXPECT_EQ(R().state, kBoss15Walk) << t;
    }
}

// Brought beside her into a wall, he steps toward her, where she stands; finding no room within
// 64 px he stays where the great sweep left him.
TEST_F(Boss15, ComingBesideHerHeStepsOutOfAWallOrStaysPut) {
    struct Case {
        bool herPlaceWalled;
        float endsAt;
    };
    for (const Case& c : {Case{false, 320}, Case{true, 420}}) {
        SetUp();
        ParkFamiliars();
        PutHeroineAtWorldX(320);  // against the arena's left wall, which ends at world x 320
        if (c.herPlaceWalled)
            for (int column : {10, 11}) g_GroundMap[10][column] = kGroundWall;
        R().worldX = 420;  // on her right: the sweep behind him reaches her
        StartCombo(50, kBossFacingRight);
        const std::int32_t undone = g_BossStepOutsUndone;
        Update();
        EXPECT_FLOAT_EQ(R().worldX, c.endsAt) << c.herPlaceWalled;
        EXPECT_FALSE(SpriteHitsWall(R().body));
        EXPECT_EQ(g_BossStepOutsUndone - undone, c.herPlaceWalled ? 1 : 0);
    }
}

// A strike freezes him 30 ticks in his hurt picture, turned by the strike's own test; his combo
// waits, and its live sword still hurts her meanwhile.
TEST_F(Boss15, AStrikeFreezesHimWithHisSwordStillLive) {
    ParkFamiliars();
    g_Attack = 5000;
    StandRightOfHer(-32);  // her right edge - 16 is his left edge + 16: not on his left
    StartCombo(39, kBossFacingLeft);
    Update();  // the sword out
    R().touchCooldown = 25;
    AttackTheBody();
    Update();
    EXPECT_EQ(R().stats.hp, 800000 - (5000 - 2400));
    EXPECT_EQ(R().facing, kBossFacingRight);
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.75f);
    EXPECT_EQ(R().stateTimer, 40) << "the combo waits";
    EXPECT_EQ(R().flags[kBoss15SwordOn], 1);
    StopAttacking();
    int hits = 0;
    for (int t = 1; t < 30; ++t) {
        const std::int32_t before = g_Hp;
        SetSpriteRect(g_HeroineHurtbox, 312, 320, 320, 352);  // where the knock-back does not take her
        Update();
        if (g_Hp != before) ++hits;
        EXPECT_EQ(R().stateTimer, 40) << t;
    }
    EXPECT_EQ(hits, 1) << "once per 30 ticks";
    Update();
    EXPECT_EQ(R().stateTimer, 41) << "the combo goes on";
}

// A shot hurts her once and is gone; a familiar on her hurts nothing.
TEST_F(Boss15, ShotsHurtOnceAndFamiliarsNotAtAll) {
    StandRightOfHer(600);
    R().partX[kBoss15FirstFamiliar] = HeroineWorldX();
    R().partY[kBoss15FirstFamiliar] = 320;
    R().partX[kBoss15FirstFamiliar + 1] = HeroineWorldX();
    R().partY[kBoss15FirstFamiliar + 1] = 320;
    const std::int32_t full = g_Hp;
    Updates(5);
    EXPECT_EQ(g_Hp, full) << "familiars do not hurt";
    for (int k = 0; k < kBoss15Familiars; ++k) {
        R().flags[kBoss15FirstShotLive + k] = 1;
        R().partX[kBoss15FirstShot + k] = HeroineWorldX() + 8;
        R().partY[kBoss15FirstShot + k] = 330;
        R().partVX[kBoss15FirstShot + k] = 0;
    }
    Update();
    EXPECT_EQ(g_Hp, full - 2050);
    EXPECT_EQ(R().flags[kBoss15FirstShotLive] + R().flags[kBoss15FirstShotLive + 1], 1)
        << "one shot hurt and is gone, the other waits for the cooldown";
}

// The familiars drift after her, each axis quickened 0, 0.1 or 0.2 a tick toward her; held off by
// a wall on one axis, one slides along the other and keeps its speed.
TEST_F(Boss15, AFamiliarPressedToAWallKeepsItsSpeedAndSlides) {
    StandRightOfHer(600);
    const int p = kBoss15FirstFamiliar;
    R().partX[p] = 320;  // against the arena's left wall
    R().partY[p] = 200;
    R().partVX[p] = -5;
    R().partVY[p] = 2;
    UpdateBoss15Familiars(R());
    EXPECT_FLOAT_EQ(R().partX[p], 320);
    EXPECT_NEAR(R().partVX[p], -5 + 0.1, 0.1 + 1e-5) << "quickened toward her, not stopped";
    EXPECT_NEAR(R().partY[p], 202 + 0.1, 0.1 + 1e-5);
    EXPECT_EQ(R().familiarFacing[0], kBossFacingRight);
    EXPECT_FLOAT_EQ(R().familiar[0].v[0].u, 0);
}

// Held behind a one-tile wall however long, a familiar's speed stays bounded, so it never jumps
// through the wall when she moves.
TEST_F(Boss15, AFamiliarHeldBehindAWallNeverJumpsThroughIt) {
    for (int row = 0; row < 12; ++row) g_GroundMap[row][30] = kGroundWall;  // world x 960 to 991
    for (int k = 0; k < kBoss15Familiars; ++k) {
        R().partX[kBoss15FirstFamiliar + k] = 1100 + 100 * k;
        R().partY[kBoss15FirstFamiliar + k] = 320;
    }
    for (int t = 0; t < 3000; ++t) {
        float before[kBoss15Familiars];
        for (int k = 0; k < kBoss15Familiars; ++k) before[k] = R().partX[kBoss15FirstFamiliar + k];
        UpdateBoss15Familiars(R());
        for (int k = 0; k < kBoss15Familiars; ++k) {
            const int p = kBoss15FirstFamiliar + k;
            ASSERT_LE(std::fabs(R().partVX[p]), kBoss15FamiliarTopSpeed) << t;
            ASSERT_LE(std::fabs(R().partVY[p]), kBoss15FamiliarTopSpeed) << t;
            const bool crossed = before[k] >= 992 && R().partX[p] + 32 <= 960;
            ASSERT_FALSE(crossed && R().partY[p] > -32) << "familiar " << k << " through the wall at tick " << t;
        }
    }
}

// Each familiar fires every 242 ticks; its shot starts at the familiar, quickens 0.2 a tick the way
// the familiar faced and flies through walls; a new shot replaces one still flying.
TEST_F(Boss15, FamiliarsFireEvery242TicksAndShotsFlyThroughWalls) {
    StandRightOfHer(600);
    int firstShot = 0;
    for (int t = 1; t <= 300 && firstShot == 0; ++t) {
        UpdateBoss15Familiars(R());
        if (R().flags[kBoss15FirstShotLive] == 1) firstShot = t;
    }
    EXPECT_EQ(firstShot, 242);
    EXPECT_EQ(R().fireTimer[0], 0);
    const int shot = kBoss15FirstShot;
    const float dir = R().shotDirection[0] == kBossFacingRight ? 1.0f : -1.0f;
    EXPECT_NEAR(R().partX[shot], R().partX[kBoss15FirstFamiliar] + 0.2f * dir, 1e-3);
    EXPECT_FLOAT_EQ(R().partY[shot], R().partY[kBoss15FirstFamiliar]);
    EXPECT_FLOAT_EQ(R().familiarShot[0].v[0].u, 0.125f);

    // Flying from just inside the right wall on, into it and beyond.
    R().partX[shot] = 2500;
    R().partY[shot] = 100;
    R().partVX[shot] = 0;
    R().shotDirection[0] = kBossFacingRight;
    for (int t = 0; t < 30; ++t) UpdateBoss15Familiars(R());
    EXPECT_NEAR(R().partX[shot], 2500 + 0.2f * 465, 1e-2);
    EXPECT_NEAR(R().partVX[shot], 6, 1e-4);
    EXPECT_EQ(R().flags[kBoss15FirstShotLive], 1);

    R().fireTimer[0] = 241;
    UpdateBoss15Familiars(R());
    EXPECT_NEAR(R().partX[shot], R().partX[kBoss15FirstFamiliar], 0.21f) << "replaced at the familiar";
    EXPECT_NEAR(std::fabs(R().partVX[shot]), 0.2f, 1e-5);
}

// The draw: body (on screen or not), sword while on, both familiars always, live shots.
TEST_F(BossFight, Boss15DrawsEveryLivePartWithItsSheet) {
    StartFight(15);
    ASSERT_TRUE(Fighting());
    ASSERT_NE(R().texture, 0u);
    struct Case {
        bool sword, shot1, shot2;
        int fans;
    };
    for (const Case c : {Case{false, false, false, 3}, Case{true, false, true, 5}, Case{true, true, true, 6}}) {
        R().flags[kBoss15SwordOn] = c.sword;
        R().flags[kBoss15FirstShotLive] = c.shot1;
        R().flags[kBoss15FirstShotLive + 1] = c.shot2;
        SetSpritePos(R().body, 2000, 320);  // far off the screen
        GfxBeginScene();
        const std::size_t before = headless::Fans().size();
        DrawBoss15(g_Window);
        int withSheet = 0;
        for (std::size_t i = before; i < headless::Fans().size(); ++i)
            if (headless::Fans()[i].texture == R().texture) ++withSheet;
        GfxEndScene();
        EXPECT_EQ(withSheet, c.fans) << c.sword << c.shot1 << c.shot2;
    }
}

// The boss test's fight ends on his hit points; a fight left mid-combo past its end starts the
// next one walking.
TEST_F(BossFight, Boss15sFightEndsOnItsHitPoints) {
    StartFight(15);
    ASSERT_TRUE(Fighting());
    Ticks(300);
    EXPECT_TRUE(Fighting());
    R().state = kBoss15Combo;
    R().stateTimer = kBoss15ComboMissed;
    SetBossHp(0);
    Tick();
    EXPECT_EQ(g_GameFrameNo, kSelectGrid);
    EXPECT_EQ(Stats().hp, 800000);
    StartFight(15);
    EXPECT_EQ(R().state, kBoss15Walk);
}

// A whole fight as a player might have it: she walks up to him and keeps striking; each strike of
// hers counts, and the fight is won once his hit points are gone.
TEST_F(BossFight, Boss15CanBeFoughtDown) {
    StartFight(15);
    SetBossHp(2000);
    int ticks = 0;
    for (; Fighting() && ticks < 5000; ++ticks) {
        const float gap = BoxLeft(R().body) - BoxLeft(g_HeroineSprite);
        if (gap > 48)
            Tick({vk::kRight});
        else if (gap < -48)
            Tick({vk::kLeft});
        else if (ticks % 2 == 0)
            Tick({vk::kZ});  // a fresh press each time
        else
            Tick();
    }
    EXPECT_EQ(g_GameFrameNo, kSelectGrid) << "after " << ticks << " ticks, his hit points at " << Stats().hp;
    EXPECT_EQ(Stats().hp, 800000) << "won: the boss test restores him (a lost fight leaves him as he stands)";
}

}  // namespace
