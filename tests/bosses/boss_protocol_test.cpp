// The draws the standard records share.
#include <gtest/gtest.h>

#include <string>

#include "support/boss_fight.h"

namespace {

using testing_support::BossTicks;

// Which quads each shared draw shows: the body on screen, then its live weapons.
TEST_F(BossTicks, EachSharedDrawShowsTheWeaponsItsRuleMakesLive) {
    struct Case {
        const char* draw;
        void (*run)(BossRecord&);
        std::int32_t state, timer;
        // Copied into partLive; the draws read the values differently, as a 2 shows boss 19's
        // weapon but not boss 09's.
        std::int32_t live[3];
        // Counts the body too, so 1 means that no weapon was drawn.
        int quads;
    };
    // Boss 04's rows show that its draw goes by state and timer, not by the flags: state 2 at
    // timer 2 gives two quads with no flag set, while timer 1 gives one with the first flag set.
    const Case cases[] = {
        {"04 dashing", [](BossRecord& r) { DrawBoss04(r, g_Window); }, 2, 2, {0, 0, 0}, 2},
        {"04 dash's first ticks", [](BossRecord& r) { DrawBoss04(r, g_Window); }, 2, 1, {1, 0, 0}, 1},
        {"04 winding up", [](BossRecord& r) { DrawBoss04(r, g_Window); }, 1, 9, {1, 0, 0}, 1},
        {"19 flag 2", [](BossRecord& r) { DrawBoss19(r, g_Window); }, 0, 0, {2, 0, 0}, 2},
        {"08 flag 1", [](BossRecord& r) { DrawBoss08(r, g_Window); }, 0, 0, {1, 1, 1}, 2},
        {"09 flag 2", [](BossRecord& r) { DrawBoss09(r, g_Window); }, 0, 0, {2, 1, 1}, 1},
        {"09 flag 1", [](BossRecord& r) { DrawBoss09(r, g_Window); }, 0, 0, {1, 0, 0}, 2},
        {"10 both blades", [](BossRecord& r) { DrawBoss10(r, g_Window); }, 0, 0, {1, 1, 1}, 3},
        {"06 all three", [](BossRecord& r) { DrawBoss06(r, g_Window); }, 0, 0, {1, 1, 1}, 4},
    };
    for (const Case& c : cases) {
        BossRecord r{};
        SetUpStandardBoss(r, {});
        r.worldX = 600;  // on screen at scroll -512
        PlaceBossBody(r.body, r.worldX, r.worldY);
        r.aiState = c.state;
        r.stateTimer = c.timer;
        // Written after the set-up, so the case's flags stand whatever the set-up left there.
        for (int i = 0; i < 3; ++i) r.partLive[i] = c.live[i];
        GfxBeginScene();
        // Only the growth from here on is compared, so fans recorded earlier do not matter.
        const std::size_t before = headless::Fans().size();
        c.run(r);
        EXPECT_EQ(static_cast<int>(headless::Fans().size() - before), c.quads) << c.draw;
        GfxEndScene();
    }
}

TEST_F(BossTicks, DrawBoss06PlacesTheBodyBeforeItDrawsIt) {
    BossRecord r{};
    SetUpStandardBoss(r, {});
    r.worldX = 600;
    // PlaceBossBody is not called here, so only the draw itself can move the body from 900.
    SetSpritePos(r.body, 900, 320);  // where it stood before the view moved
    GfxBeginScene();
    const std::size_t before = headless::Fans().size();
    DrawBoss06(r, g_Window);
    // No weapon flag was raised, so the body is the one fan added.
    EXPECT_EQ(headless::Fans().size(), before + 1);
    // At scroll -512 this is 600 - 512 = 88.
    EXPECT_FLOAT_EQ(r.body.v[0].x, 600 + g_ScrollX);
    GfxEndScene();
}

}  // namespace
