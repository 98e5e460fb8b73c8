// Walking as scrolling, the blink dash, her jump and gravity against the ground layer.
#include <gtest/gtest.h>

#include "support/heroine_fixture.h"

using testing_support::HeroineTest;
using testing_support::kOpen;
using testing_support::kRock;

namespace {

struct WalkCase {
    const char* name;
    bool boost;
    int skill;  // -1 none
    bool blink;
    float moved;  // scroll change of one tick holding Right (walking right lowers it)
};

const WalkCase kWalkCases[] = {
    {"plain", false, -1, false, -4},
    {"skill without boost", false, 6, false, -4},
    {"boost without skill", true, -1, false, -4},
    {"boost skill 0", true, 0, false, -12},
    {"boost skill 1", true, 1, false, -16},
    {"boost skill 6", true, 6, false, -32},
    {"blink key without blink skill keeps boost speed", true, 1, true, -16},
    {"blink key with blink skill dashes instead", true, 9, true, -96},
};

}  // namespace

TEST_F(HeroineTest, WalkingSpeeds) {
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE(c.name);
        std::memset(g_OrbSkillOn, 0, sizeof g_OrbSkillOn);
        if (c.skill >= 0) g_OrbSkillOn[c.skill] = 1;
        g_BoostHeld = c.boost ? 1 : 0;
        g_BlinkCooldown = 0;
        g_ScrollX = -1600;
        if (c.blink)
            Hold({vk::kRight, vk::kS});
        else
            Hold({vk::kRight});
        WalkAndBlinkStep();
        EXPECT_EQ(g_ScrollX, -1600 + c.moved);
    }
}

TEST_F(HeroineTest, WalkingNeedsOneDirectionAndAFreeHeroine) {
    struct Case {
        const char* name;
        void (*setUp)();
        float moved;
    } cases[] = {
        {"left", [] { Hold({vk::kLeft}); }, +4},
        {"pad right", [] { g_PadButtons = kPadRight; }, -4},
        {"both keys",
         [] {
             Hold({vk::kLeft, vk::kRight});
         },
         0},
        {"key and opposite pad",
         [] {
             Hold({vk::kRight});
             g_PadButtons = kPadLeft;
         },
         0},
        {"during an event",
         [] {
             Hold({vk::kRight});
             g_EventActive = 1;
         },
         0},
        {"during an attack",
         [] {
             Hold({vk::kRight});
             g_AttackKind = kAttackNormal;
         },
         0},
        {"while hurt",
         [] {
             Hold({vk::kRight});
             g_HurtTimer = 1;
         },
         0},
        {"on the last hurt tick",
         [] {
             Hold({vk::kRight});
             g_HurtTimer = 0;
         },
         -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ScrollX = -1600;
        g_PadButtons = 0;
        g_EventActive = 0;
        g_AttackKind = kAttackNone;
        g_HurtTimer = -1;
        Hold({});
        c.setUp();
        WalkAndBlinkStep();
        EXPECT_EQ(g_ScrollX, -1600 + c.moved);
    }
}

TEST_F(HeroineTest, AWallUndoesTheStepToTheWholePixel) {
    g_ScrollX = -1600.5f;  // her right edge at world x 1932.5, in column 60
    g_GroundMap[10][61] = kRock;
    g_BoostHeld = 1;
    g_OrbSkillOn[6] = 1;
    Hold({vk::kRight});
    WalkAndBlinkStep();  // 32 px would put her into column 61
    EXPECT_EQ(g_ScrollX, -1600.0f);
    EXPECT_EQ(g_ScrollBlocked, 1);

    Hold({vk::kLeft});
    WalkAndBlinkStep();
    EXPECT_EQ(g_ScrollX, -1568.0f);
    EXPECT_EQ(g_ScrollBlocked, 0);
    Hold({});
    g_ScrollBlocked = 1;
    WalkAndBlinkStep();
    EXPECT_EQ(g_ScrollBlocked, 1) << "standing still keeps the flag";
}

TEST_F(HeroineTest, BlinkDashComesEveryThirtyTicksAndFreezesWithoutBoost) {
    g_BoostHeld = 1;
    g_OrbSkillOn[9] = 1;
    for (float direction : {-1.0f, 1.0f}) {
        SCOPED_TRACE(direction < 0 ? "right" : "left");
        g_ScrollX = -1600;
        g_BlinkCooldown = 0;
        Hold({direction < 0 ? vk::kRight : vk::kLeft, vk::kS});
        std::vector<int> dashTicks;
        for (int tick = 0; tick < 70; ++tick) {
            const float before = g_ScrollX;
            WalkAndBlinkStep();
            if (g_ScrollX != before) {
                dashTicks.push_back(tick);
                EXPECT_EQ(g_ScrollX - before, direction * 96);
                EXPECT_EQ(g_BlinkCooldown, 29);
            }
        }
        EXPECT_EQ(dashTicks, (std::vector<int>{0, 30, 60}));
    }
    g_BlinkCooldown = 12;
    g_BoostHeld = 0;
    Hold({vk::kRight, vk::kS});
    WalkAndBlinkStep();
    EXPECT_EQ(g_BlinkCooldown, 12);
}

TEST_F(HeroineTest, BlinkDashEndingInRockStepsBackOrGivesUp) {
    g_BoostHeld = 1;
    g_OrbSkillOn[9] = 1;
    Hold({vk::kRight, vk::kS});
    // A wall between start and end is passed; the end in rock is pulled back 4 px at a time.
    const int c = HerColumn();
    g_GroundMap[10][c + 2] = kRock;  // passed through
    g_GroundMap[10][c + 4] = kRock;  // where she would end (world x 1996 to 2028)
    WalkAndBlinkStep();
    const float worldLeft = 300 - g_ScrollX;
    EXPECT_EQ(worldLeft, 1900 + 96 - 12) << "pulled back until her right edge leaves column " << c + 4;
    EXPECT_FALSE(HeroineHitsWall());

    // Started inside rock with rock all the way: the dash gives up and leaves her where she was.
    for (int col = 0; col < kLayerColumns; ++col) g_GroundMap[10][col] = kRock;
    g_BlinkCooldown = 0;
    const float before = g_ScrollX;
    WalkAndBlinkStep();
    EXPECT_EQ(g_ScrollX, before);
}

TEST_F(HeroineTest, JumpHeightAndLength) {
    struct Case {
        const char* name;
        int skill;
        float height;
        int airTicks;
    } cases[] = {{"plain", -1, 91, 28}, {"skill 2", 2, 120, 33}, {"skill 3", 3, 153, 38}, {"skill 7", 7, 190, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(g_OrbSkillOn, 0, sizeof g_OrbSkillOn);
        if (c.skill >= 0) g_OrbSkillOn[c.skill] = 1;
        StandAt(testing_support::kStandingTop);
        g_ScrollX = -1600;
        g_JumpLatch = 0;
        float highest = Top();
        int ticks = 0;
        std::vector<float> rises;
        do {
            // The boost key only counts through the status step, which sets g_BoostHeld.
            g_BoostHeld = c.skill >= 0 ? 1 : 0;
            Hold(ticks == 0 ? std::initializer_list<std::uint8_t>{vk::kC, vk::kRight}
                            : std::initializer_list<std::uint8_t>{vk::kRight});
            const float before = Top();
            Tick();
            if (Top() < before) rises.push_back(before - Top());
            highest = std::min(highest, Top());
            ++ticks;
        } while (Top() != testing_support::kStandingTop && ticks < 100);
        EXPECT_EQ(testing_support::kStandingTop - highest, c.height);
        EXPECT_EQ(ticks, c.airTicks);
        if (c.skill < 0) {
            EXPECT_EQ(rises.front(), 13);
            EXPECT_EQ(rises.back(), 1);
            EXPECT_EQ(g_ScrollX, -1600 - 4 * c.airTicks) << "walking on through the jump";
        }
    }
}

TEST_F(HeroineTest, CeilingAndLandingSnaps) {
    // Rising into rock on row 7 (y 224 to 255): her top snaps down to 256 and the rise ends.
    g_GroundMap[7][HerColumn()] = kRock;
    Hold({vk::kC});
    Tick();
    for (int i = 0; i < 20 && g_VelocityY < 0; ++i) Tick();
    EXPECT_EQ(Top(), 256);
    EXPECT_EQ(g_VelocityY, 0) << "the next tick starts the fall";

    // Falling from high: the speed grows by 1 to at most 10 and she lands on row 10's top.
    g_GroundMap[7][HerColumn()] = testing_support::kOpen;
    StandAt(40);
    Hold({});
    std::vector<float> steps;
    for (int i = 0; i < 40 && (steps.empty() || g_VelocityY != 0); ++i) {
        const float before = Top();
        Tick();
        steps.push_back(Top() - before);
    }
    EXPECT_EQ((std::vector<float>(steps.begin(), steps.begin() + 11)),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(Top(), testing_support::kStandingTop);
    EXPECT_EQ(g_HeroineTickY, testing_support::kStandingTop);
}

TEST_F(HeroineTest, WhichFloorKindsShesCanJumpFrom) {
    struct Case {
        std::uint8_t kind;
        bool jumps;
        bool sinks;  // the wall test lets her through
    } cases[] = {{0, true, false}, {4, false, true}, {5, false, true}, {6, true, true}, {7, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        for (int col = 0; col < kLayerColumns; ++col) g_GroundMap[11][col] = c.kind;
        StandAt(testing_support::kStandingTop);
        g_JumpLatch = 0;
        Hold({vk::kC});
        Tick();
        EXPECT_EQ(Top() < testing_support::kStandingTop, c.jumps);
        StandAt(testing_support::kStandingTop);
        g_JumpLatch = 1;
        Hold({});
        Tick();
        EXPECT_EQ(Top() > testing_support::kStandingTop, c.sinks);
    }
}

TEST_F(HeroineTest, JumpRefusedDuringSpecialOrEventAndOncePerPress) {
    g_AttackKind = kAttackSpecial;
    g_JumpLatch = 0;
    g_HeroineTickY = Top();
    Hold({vk::kC});
    UpdateHeroineGravity();
    EXPECT_GE(g_VelocityY, 0);
    g_AttackKind = kAttackNone;
    g_EventActive = 1;
    UpdateHeroineGravity();
    EXPECT_GE(g_VelocityY, 0);
    g_EventActive = 0;

    // Held across the landing: no second jump until the key is let go on the ground.
    Tick();
    ASSERT_LT(g_VelocityY, 0);
    for (int i = 0; i < 60; ++i) Tick();
    EXPECT_EQ(Top(), testing_support::kStandingTop);
    EXPECT_EQ(g_VelocityY, 0);
    Hold({});
    Tick();
    Hold({vk::kC});
    Tick();
    EXPECT_LT(g_VelocityY, 0);
}

TEST_F(HeroineTest, HomeKeyIsRefusedInsideRock) {
    Hold({vk::kU});
    Tick();
    EXPECT_EQ(g_HeroineSprite.v[0].x, 300);
    EXPECT_EQ(Top(), 171) << "home box, then the same tick's gravity";

    StandAt(testing_support::kStandingTop);
    g_GroundMap[5][HerColumn()] = kRock;  // the home box (y 170 to 202) would sit in it
    Tick();
    EXPECT_EQ(Top(), testing_support::kStandingTop);

    // A home request of a scripted scene is carried out as it comes.
    g_GroundMap[5][HerColumn()] = testing_support::kOpen;
    Hold({});
    g_HeroineHomeRequest = 1;
    Tick();
    EXPECT_EQ(g_HeroineHomeRequest, 0);
    EXPECT_EQ(Top(), 171);
}
