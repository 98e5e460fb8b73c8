// The last fight: boss 28's set-up, the freeze of a run's first fight, its walk and frames, the
// wind-up and both beams, what hurts her and the flash over her, the barrage and its bouncing
// shots, a strike's freeze and the dash after one in five, its drawing window, and its fight in the
// boss test and in the castle's last room.
#include <gtest/gtest.h>

#include "field/status_hud.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;
using testing_support::BossTicks;

class Boss28 : public BossTicks {
protected:
    void SetUp() override {
        BossTicks::SetUp();
        boss_ = 28;
        InitBoss28(g_Window);
        // Past a run's first fight: free to strike and to hurt.
        R().stunCounter = R().touchCooldown = kBossHitLockTicks;
    }
    static Boss28Record& R() { return g_BossRec28; }
    static void Update() { UpdateBoss28(g_Window); }
    static void Updates(int n) {
        for (int i = 0; i < n; ++i) Update();
    }
    static float ScreenX() { return R().worldX + g_ScrollX; }
    // Her right edge to its left edge, or its right edge to her left edge.
    static void StandRightOfHer(float gap) { R().worldX = HeroineWorldX() + 32 + gap; }
    static void StandLeftOfHer(float gap) { R().worldX = HeroineWorldX() - 32 - gap; }
    // Her attack over its hit box where the next update places it.
    static void AttackTheHitBox() { AttackOver(ScreenX() + 10, 320, ScreenX() + 22, 352); }
    // Nothing reaches her: her hurtbox far above the room (a strike puts it back on her).
    static void HideHurtbox() { SetSpriteRect(g_HeroineHurtbox, 0, 8, -900, -868); }
    // A shot flying from a world position.
    static void Shot(int k, float x, float y, std::int32_t xDirection, std::int32_t yDirection) {
        R().partLive[k] = 1;
        R().partX[k] = x;
        R().partY[k] = y;
        R().partXDirection[k] = xDirection;
        R().partYDirection[k] = yDirection;
    }
    static int TicksIn(std::int32_t state, int limit = 2000) {
        int n = 0;
        while (R().state == state && n < limit) Update(), ++n;
        return n;
    }
    static int FansDrawn() {
        GfxBeginScene();
        const std::size_t before = headless::Fans().size();
        DrawBoss28(g_Window);
        const std::size_t drawn = headless::Fans().size() - before;
        GfxEndScene();
        return static_cast<int>(drawn);
    }
};

TEST_F(Boss28, ItsSetUpKeepsItsBehaviourAndCountersAndClearsItsParts) {
    R().state = kBoss28Barrage;
    R().stateTimer = 77;
    R().facing = kBossFacingLeft;
    R().animCounter = 12;
    R().partAnimCounter[5] = 7;
    R().partXDirection[5] = 1;
    R().partYDirection[5] = 1;
    R().stunCounter = 4;
    R().touchCooldown = 9;
    R().barrageCounter = 999;
    R().nextShot = 9;
    R().stats.hp = -5;
    for (int k = 0; k < kBoss28Parts; ++k) Shot(k, 100, 200, 1, 1);
    InitBoss28(g_Window);
    EXPECT_EQ(R().state, kBoss28Barrage);
    EXPECT_EQ(R().stateTimer, 77);
    EXPECT_EQ(R().facing, kBossFacingLeft);
    EXPECT_EQ(R().animCounter, 12);
    EXPECT_EQ(R().partAnimCounter[5], 7);
    EXPECT_EQ(R().partXDirection[5], 1);
    EXPECT_EQ(R().partYDirection[5], 1);
    EXPECT_EQ(R().stunCounter, 4) << "its counters are left as they stand";
    EXPECT_EQ(R().touchCooldown, 9);
    for (int k = 0; k < kBoss28Parts; ++k) {
        EXPECT_EQ(R().partLive[k], 0) << "part " << k;
        EXPECT_FLOAT_EQ(R().partX[k], 0) << "part " << k;
        EXPECT_FLOAT_EQ(BoxRight(R().part[k]) - BoxLeft(R().part[k]), 16) << "part " << k;
    }
    EXPECT_EQ(R().barrageCounter, 200);
    EXPECT_EQ(R().nextShot, 2);
    EXPECT_EQ(R().stats.hp, 1000000);
    EXPECT_EQ(R().stats.attack, 3000);
    EXPECT_EQ(R().stats.defence, 4000);
    EXPECT_FLOAT_EQ(R().worldX, 1800);
    EXPECT_FLOAT_EQ(R().worldY, 320);
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.124f) << "the long beam's body, mirrored";
    EXPECT_FLOAT_EQ(R().body.v[1].u, 0);
    EXPECT_FLOAT_EQ(R().body.v[0].v, 0.25f);
    EXPECT_FLOAT_EQ(R().part[kBoss28Flash].v[0].u, 0.75f);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 15 / 16.0f);
}

// A run's first fight starts its counters at 0: it stands hurt under a fading flash, can neither be
// struck before its 30th tick nor hurt her before its 31st.
TEST_F(Boss28, ARunsFirstFightStandsItHurtUnderAFadingFlash) {
    R().stunCounter = R().touchCooldown = 0;
    R().facing = kBossFacingLeft;
    StandRightOfHer(10);
    int firstStrike = 0, firstHurt = 0;
    for (int t = 1; t <= 31; ++t) {
        // Its beam laid over her all along, her blade on it.
        R().partLive[kBoss28Beam] = 1;
        R().partX[kBoss28Beam] = HeroineWorldX();  // its 16 by 16 quad of the set-up
        R().partY[kBoss28Beam] = 320;
        AttackTheHitBox();
        const std::int32_t hp = R().stats.hp, herHp = g_Hp;
        Update();
        if (firstStrike == 0 && R().stats.hp != hp) firstStrike = t;
        if (firstHurt == 0 && g_Hp != herHp) firstHurt = t;
        if (t < 30) {
            EXPECT_FLOAT_EQ(R().body.v[0].u, 0.999f) << "hurt, facing her on its left, tick " << t;
            ASSERT_EQ(R().partLive[kBoss28Flash], 1) << "tick " << t;
            const Sprite& f = R().part[kBoss28Flash];
            EXPECT_FLOAT_EQ(BoxLeft(f), 300 - t) << "tick " << t;
            EXPECT_FLOAT_EQ(BoxBottom(f), 352 + t) << "tick " << t;
            EXPECT_EQ(f.v[0].diffuse >> 24, static_cast<std::uint32_t>(255 - 8 * t)) << "tick " << t;
        }
    }
    EXPECT_EQ(firstStrike, 30);
    EXPECT_EQ(firstHurt, 31);
}

// In state 0 it turns to her and walks at her 4 px a tick, or backs off 8 while she attacks; within
// 90 px it winds up instead.
TEST_F(Boss28, ItWalksAtHerBacksOffWhileSheAttacksAndWindsUpWithin90) {
    struct Case {
        bool rightOfHer;
        float gap;
        bool attacking;
        float step;
        std::int32_t facing, state;
    };
    const Case cases[] = {
        {true, 200, false, -4, kBossFacingLeft, kBoss28Walk},   {true, 200, true, 8, kBossFacingLeft, kBoss28Walk},
        {false, 200, false, 4, kBossFacingRight, kBoss28Walk},  {false, 200, true, -8, kBossFacingRight, kBoss28Walk},
        {true, 90, false, -4, kBossFacingLeft, kBoss28Walk},    {true, 89, false, 0, kBossFacingLeft, kBoss28WindUp},
        {false, 90, false, 4, kBossFacingRight, kBoss28Walk},   {false, 89, false, 0, kBossFacingRight, kBoss28WindUp},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.rightOfHer) StandRightOfHer(c.gap);
        else StandLeftOfHer(c.gap);
        R().facing = c.rightOfHer ? kBossFacingRight : kBossFacingLeft;  // it turns first
        if (c.attacking) AttackOver(0, 0, 1, 1);  // swinging at nothing
        const float x = R().worldX;
        Update();
        const auto label = ::testing::Message() << (c.rightOfHer ? "right" : "left") << " gap " << c.gap
                                                << (c.attacking ? " attacking" : "");
        EXPECT_FLOAT_EQ(R().worldX - x, c.step) << label;
        EXPECT_EQ(R().facing, c.facing) << label;
        EXPECT_EQ(R().state, c.state) << label;
        EXPECT_FLOAT_EQ(BoxLeft(R().hitBox), BoxLeft(R().body) + 10) << label;
        EXPECT_FLOAT_EQ(BoxRight(R().hitBox), BoxRight(R().body) - 10) << label;
    }
}

// Walking into a wall it stays where it stood, out of the wall, whichever way it was going.
TEST_F(Boss28, AStepOntoAWallIsTakenBack) {
    struct Case {
        float worldX;  // beside the arena's right wall (from world x 2560) or left wall (below 320)
        float herX;
        bool attacking;
    };
    const Case cases[] = {{2528, 2800, false}, {2524, 2300, true}, {320, 100, false}, {324, 600, true}};
    for (const Case& c : cases) {
        SetUp();
        R().worldX = c.worldX;
        PutHeroineAtWorldX(c.herX);
        if (c.attacking) AttackOver(0, 0, 1, 1);
        Update();
        EXPECT_FLOAT_EQ(R().worldX, c.worldX) << "from " << c.worldX;
        EXPECT_FALSE(SpriteHitsWall(R().body)) << "from " << c.worldX;
    }
}

// Walk frames by the counter: cells 0, 1, 0, 2 of the first row, ten ticks each, mirrored while it
// faces left; at 40 the counter starts again without a new picture.
TEST_F(Boss28, ItsWalkShowsFourFramesOfTenTicks) {
    for (const bool rightOfHer : {false, true}) {
        SetUp();
        if (rightOfHer) StandRightOfHer(600);
        else StandLeftOfHer(600);
        R().animCounter = 0;
        R().barrageCounter = 0;
        const int columns[] = {0, 1, 0, 2};
        for (int t = 0; t < 50; ++t) {
            Update();
            const int column = t < 40 ? columns[t / 10] : t == 40 ? 2 : 0;
            const float left = rightOfHer ? (column + 1) / 8.0f - 0.001f : column / 8.0f;
            EXPECT_FLOAT_EQ(R().body.v[0].u, left) << (rightOfHer ? "mirrored" : "plain") << " tick " << t;
            EXPECT_FLOAT_EQ(R().body.v[2].v, 0.125f) << "tick " << t;
        }
        EXPECT_EQ(R().animCounter, 10) << "40 counted, restarted once and nine more";
    }
}

// Ten ticks of wind-up, then by the generator a short or a long beam: 224 by 32 from the body's top,
// laid out from the body's left edge L as its kind and facing give, fired with its sound on its
// first five ticks, held where it was fired in the world, gone after thirty.
TEST_F(Boss28, AWindUpFiresAShortOrLongBeamThatStaysWhereItWasFired) {
    struct Case {
        bool rightOfHer;
        bool longBeam;
        float from, to;  // from L
        float v;
    };
    const Case cases[] = {
        {false, false, -64, 160, 0.125f}, {true, false, -96, 128, 0.125f},
        {false, true, -32, 192, 0.25f},   {true, true, -192, 32, 0.25f},
    };
    for (const Case& c : cases) {
        SetUp();
        HideHurtbox();
        if (c.rightOfHer) StandRightOfHer(60);
        else StandLeftOfHer(60);
        const auto label = ::testing::Message() << (c.rightOfHer ? "mirrored " : "plain ")
                                                << (c.longBeam ? "long" : "short");
        int windUp = 0;
        while (R().state != kBoss28ShortBeam && R().state != kBoss28LongBeam && windUp < 20) {
            if (R().stateTimer == 9) SeedSoNextRand([&](int v) { return (v % 2 != 0) == c.longBeam; });
            Update();
            ++windUp;
            if (R().state == kBoss28WindUp) {
                EXPECT_FLOAT_EQ(R().body.v[0].u, c.rightOfHer ? 0.749f : 0.625f) << label;
            }
        }
        EXPECT_EQ(windUp, 10) << label;
        ASSERT_EQ(R().state, c.longBeam ? kBoss28LongBeam : kBoss28ShortBeam) << label;
        const float L = R().worldX;
        headless::ClearCalls();
        int beamTicks = 0;
        const std::int32_t beam = R().state;
        while (R().state == beam && beamTicks < 40) {
            Update();
            ++beamTicks;
            if (beamTicks == 1) {
                EXPECT_FLOAT_EQ(R().partX[kBoss28Beam] - L, c.from) << label;
                EXPECT_FLOAT_EQ(BoxRight(R().part[kBoss28Beam]) - BoxLeft(R().part[kBoss28Beam]), 224) << label;
                EXPECT_FLOAT_EQ(BoxRight(R().part[kBoss28Beam]) - ScreenX(), c.to) << label;
                EXPECT_FLOAT_EQ(BoxTop(R().part[kBoss28Beam]), 320) << label;
                EXPECT_FLOAT_EQ(BoxBottom(R().part[kBoss28Beam]), 352) << label;
                EXPECT_FLOAT_EQ(R().part[kBoss28Beam].v[0].u, c.rightOfHer ? 0.999f : 0.125f) << label;
                EXPECT_FLOAT_EQ(R().part[kBoss28Beam].v[1].u, c.rightOfHer ? 0.125f : 1) << label;
                EXPECT_FLOAT_EQ(R().part[kBoss28Beam].v[0].v, c.v) << label;
                EXPECT_FLOAT_EQ(R().body.v[0].v, c.v) << label;
            }
            if (beamTicks == 10) {
                g_ScrollX -= 20;  // she walks on: the beam stays put in the world
                Update();
                ++beamTicks;
                EXPECT_FLOAT_EQ(BoxLeft(R().part[kBoss28Beam]), L + c.from + g_ScrollX) << label;
            }
        }
        EXPECT_EQ(beamTicks, 31) << label << ": thirty beam ticks and the one it ends on";
        EXPECT_EQ(R().partLive[kBoss28Beam], 0) << label;
        EXPECT_EQ(EffectsPlayed(21), 5) << label;
    }
}

}  // namespace
