// The last fight: boss 28's set-up, the freeze of a run's first fight, its walk and frames, the
// wind-up and both beams, what hurts her and the flash over her, the barrage and its bouncing
// shots, a strike's freeze and the dash after one in five, its drawing window, and its fight in the
// boss test and in the castle's last room.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/data_files.h"
#include "field/status_hud.h"
#include "platform/common/picture.h"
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
        // Past a run's first fight: free to strike and to hurt, and she long on her feet.
        R().stunCounter = R().touchCooldown = kBossHitLockTicks;
        g_HurtTimer = -1;
        g_Boss28SheStood = kBossHitLockTicks;
    }
    static Boss28Record& R() { return g_BossRec28; }
    static void Update() {
        HerStep();
        UpdateBoss28(g_Window);
    }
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
        while (R().state == state && n < limit) {
            Update();
            ++n;
        }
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
    g_Boss28SheStood = 0;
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

// Its beam or shots laid over her all along, as the barrage's shots fly at her where she hangs
// hurt in the air: each blow lets her reel and then stand on her feet until her 30th tick up, a
// whole touch cooldown, before the next can land.
TEST_F(Boss28, ABlowLandsOnlyOnceSheHasStoodAWholeCooldownSinceTheLast) {
    StandRightOfHer(200);
    std::vector<int> blows;
    int stood = 0, fewestStood = 1000;
    for (int t = 0; t < 200; ++t) {
        R().partLive[kBoss28Beam] = 1;
        R().partX[kBoss28Beam] = HeroineWorldX();
        R().partY[kBoss28Beam] = 320;
        const std::int32_t hp = g_Hp;
        Update();
        if (g_Hp < hp) {
            if (!blows.empty()) fewestStood = std::min(fewestStood, stood);
            blows.push_back(t);
            stood = 0;
        } else if (g_HurtTimer < 0) {
            ++stood;
        }
    }
    ASSERT_GE(blows.size(), 2u);
    EXPECT_GE(fewestStood, kBossHitLockTicks - 1)
        << "a blow landed with her only " << fewestStood << " ticks on her feet";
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
        {true, 200, false, -4, kBossFacingLeft, kBoss28Walk},  {true, 200, true, 8, kBossFacingLeft, kBoss28Walk},
        {false, 200, false, 4, kBossFacingRight, kBoss28Walk}, {false, 200, true, -8, kBossFacingRight, kBoss28Walk},
        {true, 90, false, -4, kBossFacingLeft, kBoss28Walk},   {true, 89, false, 0, kBossFacingLeft, kBoss28WindUp},
        {false, 90, false, 4, kBossFacingRight, kBoss28Walk},  {false, 89, false, 0, kBossFacingRight, kBoss28WindUp},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.rightOfHer)
            StandRightOfHer(c.gap);
        else
            StandLeftOfHer(c.gap);
        R().facing = c.rightOfHer ? kBossFacingRight : kBossFacingLeft;  // it turns first
        if (c.attacking) AttackOver(0, 0, 1, 1);                         // swinging at nothing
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
        if (rightOfHer)
            StandRightOfHer(600);
        else
            StandLeftOfHer(600);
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
        {false, false, -64, 160, 0.125f},
        {true, false, -96, 128, 0.125f},
        {false, true, -32, 192, 0.25f},
        {true, true, -192, 32, 0.25f},
    };
    for (const Case& c : cases) {
        SetUp();
        HideHurtbox();
        if (c.rightOfHer)
            StandRightOfHer(60);
        else
            StandLeftOfHer(60);
        const auto label = ::testing::Message()
                           << (c.rightOfHer ? "mirrored " : "plain ") << (c.longBeam ? "long" : "short");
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
        EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 5) << label;
    }
}

// Each beam's picture, the seven cells of its row that are drawn over its 224 px box, shows the beam
// from one end of the box to the other: where the box reaches her, so does the beam she sees, and no
// farther.
TEST(Boss28Picture, EachBeamIsDrawnToBothEndsOfItsBox) {
    std::ifstream file(std::string(QUORRIN_BINARY_DIR) + "/" + kPictureBoss28Utsuro, std::ios::binary);
    ASSERT_TRUE(file) << "the build writes the boss sheets";
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Picture sheet;
    const char* decodeWhy = "";
    ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), &sheet, &decodeWhy)) << decodeWhy;
    ApplyTextureRules(&sheet);
    const int cell = sheet.width / 8;
    for (int row : {1, 2}) {
        SCOPED_TRACE(row == 1 ? "the short beam" : "the long beam");
        const int y = row * cell + cell / 2;  // along the beam's middle
        int first = -1, last = -1;
        for (int x = cell; x < sheet.width; ++x) {
            if ((sheet.argb[static_cast<std::size_t>(y * sheet.width + x)] >> 24) == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        ASSERT_GE(first, 0) << "no beam drawn";
        EXPECT_LE(first - cell, 1) << "the beam starts short of its box's end";
        EXPECT_GE(last, sheet.width - 2) << "the beam stops short of its box's end";
    }
}

// What hurts her: the lowest-numbered live part touching her hurtbox, once per 30 ticks; a shot that
// hurts is spent, one that touches her in those 30 ticks flies on through her, the beam stays.
TEST_F(Boss28, TheLowestTouchingPartHurtsHerOncePer30TicksAndAShotIsSpent) {
    struct Case {
        std::vector<int> parts;  // live over her hurtbox
        std::int32_t touch;
        int hurt;  // the part that hurts her, -1 none
    };
    const Case cases[] = {
        {{5}, 30, 5}, {{5, 9}, 30, 5}, {{1, 3}, 30, 1}, {{7}, 12, -1}, {{1}, 29, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        StandRightOfHer(400);
        const float x = HeroineWorldX();  // any spread of 0 to 15 px rightward and down keeps it on her
        for (int k : c.parts) {
            if (k == kBoss28Beam) {
                R().partLive[k] = 1;
                R().partX[k] = x;
                R().partY[k] = 330;
            } else {
                Shot(k, x, 330, 0, 1);
            }
        }
        R().touchCooldown = c.touch;
        Update();
        const auto label = ::testing::Message() << "first part " << c.parts.front() << " touch " << c.touch;
        EXPECT_EQ(g_Hp, c.hurt < 0 ? 100000 : 100000 - 3000) << label;
        for (int k : c.parts) {
            const bool spent = k == c.hurt && k != kBoss28Beam;
            EXPECT_EQ(R().partLive[k], spent ? 0 : 1) << label << ", part " << k;
        }
        if (c.hurt >= 0) {
            EXPECT_EQ(R().touchCooldown, 1) << label << ": counted once, the flash's first tick";
            EXPECT_EQ(R().partLive[kBoss28Flash], 1) << label;
        }
    }
}

// The barrage: from the set-up it begins on the 52nd tick of its behaviour, stands casting a shot
// every 30 ticks for 540 ticks whatever she does, and starts the count to the next one afresh.
TEST_F(Boss28, ABarrageCastsEighteenShotsOverItsSpan) {
    StandRightOfHer(800);
    int walked = 0;
    while (R().state == kBoss28Walk && walked < 100) {
        HideHurtbox();
        Update();
        ++walked;
    }
    EXPECT_EQ(walked, 52) << "its 52nd tick begins the barrage";
    ASSERT_EQ(R().state, kBoss28Barrage);
    EXPECT_EQ(R().partLive[2], 1) << "its first cast at once";
    EXPECT_FLOAT_EQ(R().partX[2], R().worldX);
    EXPECT_FLOAT_EQ(R().partY[2], R().worldY);
    EXPECT_EQ(R().partXDirection[2], kBossFacingLeft) << "flying the way it faces";
    EXPECT_EQ(R().partYDirection[2], 0) << "and up";
    EXPECT_FLOAT_EQ(BoxLeft(R().part[2]), ScreenX()) << "shown where it is cast from the first frame";
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.499f) << "the casting pose";
    R().partLive[3] = 1;  // the next cast finds its part still flying: that cast is lost
    R().partX[3] = 1000;
    PutHeroineAtWorldX(R().worldX - 40);  // close by: no beam during a barrage
    int barrage = 1;
    while (R().state == kBoss28Barrage && barrage < 1000) {
        HideHurtbox();
        Update();
        ++barrage;
    }
    EXPECT_EQ(barrage, 541) << "540 ticks and the one it ends on";
    int live = 0;
    for (int k = kBoss28FirstShot; k < kBoss28Parts; ++k) live += R().partLive[k];
    EXPECT_EQ(live, 18);
    EXPECT_NE(R().partX[3], R().worldX) << "the lost cast left part 3 flying where it was";
    EXPECT_EQ(R().nextShot, 2);
    EXPECT_EQ(R().barrageCounter, 0);
    EXPECT_EQ(R().stateTimer, 0);
}

// Each tick a shot spins (a plain, mirrored, flipped and both, five ticks each) and moves one random
// spread of 0 to 15 px along both axes; a wall or the top of the room turns it on that axis.
TEST_F(Boss28, ShotsSpinAndBounceOffWallsAndTheTop) {
    struct Case {
        float x, y;
        std::int32_t xDirection, yDirection;
        std::int32_t xAfter, yAfter;
        const char* what;
    };
    const Case cases[] = {
        {1200, 100, 0, 1, 0, 1, "in the open"},
        {1200, 6, 1, 0, 1, 1, "rising to the top turns down"},
        {1200, 330, 0, 1, 0, 0, "on the floor turns up"},
        {2536, 100, 0, 1, 1, 1, "at the right wall turns left"},
        {328, 100, 1, 0, 0, 0, "at the left wall turns right"},
    };
    for (const Case& c : cases) {
        SetUp();
        HideHurtbox();
        StandRightOfHer(800);
        R().stunCounter = 0;  // standing: only the shot acts
        Shot(5, c.x, c.y, c.xDirection, c.yDirection);
        SeedSoNextRand([](int v) { return v % 16 == 10; });
        Update();
        const float dx = c.xDirection == c.xAfter ? (c.xDirection == 0 ? 10.0f : -10.0f) : 0;
        const float dy = c.yDirection == c.yAfter ? (c.yDirection == 1 ? 10.0f : -10.0f) : 0;
        EXPECT_FLOAT_EQ(R().partX[5], c.x + dx) << c.what;
        EXPECT_FLOAT_EQ(R().partY[5], c.y + dy) << c.what;
        EXPECT_EQ(R().partXDirection[5], c.xAfter) << c.what;
        EXPECT_EQ(R().partYDirection[5], c.yAfter) << c.what;
        EXPECT_FLOAT_EQ(BoxLeft(R().part[5]), R().partX[5] + g_ScrollX) << c.what;
        EXPECT_FALSE(SpriteHitsWall(R().part[5])) << c.what;
    }
    SetUp();
    HideHurtbox();
    StandRightOfHer(800);
    Shot(5, 800, 200, 0, 1);
    struct Turn {
        float u0, u1, v0, v2;
    };
    const Turn turns[] = {
        {0.5f, 0.625f, 0, 0.125f}, {0.624f, 0.5f, 0, 0.125f}, {0.5f, 0.625f, 0.124f, 0}, {0.625f, 0.5f, 0.124f, 0}};
    for (int t = 0; t < 25; ++t) {
        R().stunCounter = 0;
        Update();
        const Turn& turn = turns[t < 20 ? t / 5 : t == 20 ? 3 : (t - 21) / 5];
        const Sprite& q = R().part[5];
        EXPECT_FLOAT_EQ(q.v[0].u, turn.u0) << "tick " << t;
        EXPECT_FLOAT_EQ(q.v[1].u, turn.u1) << "tick " << t;
        EXPECT_FLOAT_EQ(q.v[0].v, turn.v0) << "tick " << t;
        EXPECT_FLOAT_EQ(q.v[2].v, turn.v2) << "tick " << t;
    }
}

// A strike freezes it for 30 ticks in its hurt picture while its shots fly on; then it winds up,
// whatever it was doing, with its state timer where it stood.
TEST_F(Boss28, AStruckBossStandsHurtWhileItsShotsFlyOnThenWindsUp) {
    StandRightOfHer(10);
    R().state = kBoss28Walk;
    R().stateTimer = 0;
    Shot(5, 1200, 100, 0, 1);
    // The shot's spread, then the strike's draw: none of the one in five.
    for (std::uint32_t seed = 1;; ++seed) {
        RandSeed(seed);
        RandNext();
        if (RandNext() % 5 != 0) {
            RandSeed(seed);
            break;
        }
    }
    AttackTheHitBox();
    const float x = R().worldX;
    HideHurtbox();
    Update();
    ASSERT_LT(R().stats.hp, 1000000);
    StopAttacking();
    const float shotX = R().partX[5], shotY = R().partY[5];
    for (int t = 1; t < 30; ++t) {
        HideHurtbox();
        Update();
        EXPECT_FLOAT_EQ(R().body.v[0].u, 0.999f) << "hurt, tick " << t;
    }
    EXPECT_FLOAT_EQ(R().worldX, x) << "standing";
    EXPECT_TRUE(R().partX[5] != shotX || R().partY[5] != shotY) << "its shot flew on";
    EXPECT_EQ(R().state, kBoss28WindUp);
    EXPECT_EQ(R().stateTimer, 0) << "frozen, it counted nothing";
    HideHurtbox();
    Update();
    EXPECT_EQ(R().stateTimer, 1) << "the freeze over, the wind-up counts";
    EXPECT_FLOAT_EQ(R().body.v[0].u, 0.749f);
}

// One strike in five sends it past her, up to 256 px beyond her, 4 px at a time and at most 100
// steps, never into a wall, and sets the next barrage 50 to 199 ticks off.
TEST_F(Boss28, OneStrikeInFiveDashesItPastHer) {
    struct Case {
        float bossX, herX;  // world x
        bool dashes;
        float endX;  // its world x after the dash
        const char* what;
    };
    const Case cases[] = {
        {1000, 960, true, 960 - 256 - 32, "past her to her left, in the open"},
        {1000, 1040, true, 1040 + 32 + 256, "past her to her right"},
        {2000, 1500, true, 2000 - 400, "at most 100 steps"},
        {560, 500, true, 320, "stopped beside the left wall"},
        {2400, 2350, false, 2400, "the other four strikes"},
    };
    for (const Case& c : cases) {
        SetUp();
        PutHeroineAtWorldX(c.herX);
        R().worldX = c.bossX;
        AttackTheHitBox();
        SeedSoNextRand([&](int v) { return (v % 5 == 0) == c.dashes; });
        Update();
        ASSERT_LT(R().stats.hp, 1000000) << c.what;
        EXPECT_FLOAT_EQ(R().worldX, c.endX) << c.what;
        EXPECT_FALSE(SpriteHitsWall(R().body)) << c.what;
        if (c.dashes) {
            EXPECT_GE(R().barrageCounter, 50) << c.what;
            EXPECT_LT(R().barrageCounter, 200) << c.what;
        } else {
            EXPECT_EQ(R().barrageCounter, 200) << c.what;
        }
        EXPECT_EQ(R().state, kBoss28WindUp) << c.what;
    }
}

// A strike pauses a barrage: it casts on from where it stood once the freeze is over. One in five
// ends it: the count to the next falls below the barrage's mark and the wind-up, its timer long
// past ten, fires a beam at once.
TEST_F(Boss28, AStrikeInABarragePausesItOrOneInFiveEndsItInABeam) {
    for (const bool dashes : {false, true}) {
        SetUp();
        StandRightOfHer(10);
        R().state = kBoss28Barrage;
        R().stateTimer = 95;
        R().barrageCounter = 300;
        AttackTheHitBox();
        HideHurtbox();
        SeedSoNextRand([&](int v) { return (v % 5 == 0) == dashes; });
        Update();
        StopAttacking();
        for (int t = 1; t < 30; ++t) {
            HideHurtbox();
            Update();
        }
        EXPECT_EQ(R().state, kBoss28WindUp) << (dashes ? "dashed" : "paused");
        EXPECT_EQ(R().stateTimer, 95) << (dashes ? "dashed" : "paused");
        HideHurtbox();
        Update();
        if (dashes) {
            EXPECT_TRUE(R().state == kBoss28ShortBeam || R().state == kBoss28LongBeam) << "dashed";
            EXPECT_EQ(R().stateTimer, 0);
        } else {
            EXPECT_EQ(R().state, kBoss28Barrage) << "paused";
            EXPECT_EQ(R().stateTimer, 96) << "it resumes where it stood";
        }
    }
}

// Drawn while it lies within 64 px of the view; its live parts by the same test, each on its own.
TEST_F(Boss28, ItAndItsPartsAreDrawnWithin64PxOfTheView) {
    struct Case {
        float bodyLeft;  // screen
        int shots;       // live, on screen
        int fans;
    };
    for (const Case c :
         {Case{-95, 0, 1}, Case{-96, 0, 0}, Case{703, 0, 1}, Case{704, 0, 0}, Case{-200, 2, 2}, Case{300, 1, 2}}) {
        SetUp();
        SetSpritePos(R().body, c.bodyLeft, 320);
        for (int i = 0; i < c.shots; ++i) {
            R().partLive[kBoss28FirstShot + i] = 1;
            SetSpritePos(R().part[kBoss28FirstShot + i], 100.0f + 20 * i, 200);
        }
        R().partLive[9] = 1;
        SetSpritePos(R().part[9], 704, 200);  // a live shot beyond the view
        EXPECT_EQ(FansDrawn(), c.fans) << "body from " << c.bodyLeft << " with " << c.shots << " shots";
    }
}

// The boss test's fight, its hit points lowered: she walks up to it and strikes until they are gone
// (kept on her feet: the question is how the fight ends, not whether she outlasts it); the fight then
// ends and gives back the test's start value.
TEST_F(BossFight, TheLastBossesTestFightEndsOnItsHitPoints) {
    StartFight(28);
    ASSERT_TRUE(Fighting());
    SetBossHp(30000);
    g_Weapon = kWeaponTwinBloodDrinkers;  // her best blade, as a player takes it into the last fight
    int t = 0;
    for (; t < 6000 && Fighting(); ++t) {
        g_Hp = g_MaxHp;
        const float gap = BoxLeft(g_BossRec28.body) - BoxRight(g_HeroineSprite);
        const float behind = BoxLeft(g_HeroineSprite) - BoxRight(g_BossRec28.body);
        if (gap > 0)
            Tick({vk::kRight});
        else if (behind > 0)
            Tick({vk::kLeft});
        else
            Tick(t % 4 < 2 ? std::initializer_list<std::uint8_t>{vk::kZ} : std::initializer_list<std::uint8_t>{});
    }
    EXPECT_FALSE(Fighting()) << "still fighting after " << t << " ticks, boss at " << Stats().hp;
    EXPECT_EQ(g_GameFrameNo, kSelectGrid);
    EXPECT_EQ(g_BossRec28.stats.hp, 1000000) << "given back as the fight began";
    EXPECT_GT(g_Hp, 1) << "won, not lost";
}

// The castle's last room holds the shots: floor and walls on both sides, so none ever leaves it.
TEST_F(Boss28, TheLastRoomKeepsEveryShotInside) {
    CopyMapLayers(136);
    PutHeroineAtWorldX(5540);
    HideHurtbox();
    R().worldX = 5752;
    R().barrageCounter = 251;
    for (int t = 0; t < 3000; ++t) {
        HideHurtbox();
        Update();
        for (int k = kBoss28FirstShot; k < kBoss28Parts; ++k) {
            if (R().partLive[k] == 0) continue;
            ASSERT_GE(R().partX[k], 9 * 32) << "shot " << k << " tick " << t;
            ASSERT_LE(R().partX[k] + 16, 242 * 32) << "shot " << k << " tick " << t;
            ASSERT_GT(R().partY[k], 0) << "shot " << k << " tick " << t;
            ASSERT_LE(R().partY[k] + 16, 352) << "shot " << k << " tick " << t;
        }
    }
    int live = 0;
    for (int k = kBoss28FirstShot; k < kBoss28Parts; ++k) live += R().partLive[k];
    EXPECT_EQ(live, 18) << "every shot cast is still flying";
}

}  // namespace
