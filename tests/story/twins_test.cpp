// The twins of the caves: her walk up to them, the talk, the fight against both at once with one
// readout that follows the twin last touched, their walk up to her, the rice balls and the opened
// passage.
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss16.h"
#include "bosses/boss_protocol.h"
#include "engine/window.h"
#include "platform/headless/sound_control.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "story/events/island_fights.h"
#include "story/mechanism/event_state.h"
#include "event_play.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

constexpr int kCaves = 60;
constexpr float kFromTheCaveDoor = -156;  // where the door from map 58 puts her

// Fixture for event 21. Both tests enter through ComeIn; the first plays the event tick by tick,
// the second sets the fight's step by hand and calls the event once per case.
class Twins : public EventPlay {
protected:
    static int Step() { return g_EventStep[21]; }
    static void ComeIn() { EnterMap(kCaves, 26, kFromTheCaveDoor); }
    // The readouts the last tick drew where the fight's readout stands.
    static std::vector<std::string> Readouts() {
        // Lines are picked by their exact position, so other text on the screen is ignored and a
        // second readout drawn at the same spot shows as a second entry.
        std::vector<std::string> r;
        for (const auto& l : headless::TextLines())
            if (l.x == 365 && l.y == 455) r.push_back(l.text);
        return r;
    }
};

TEST_F(Twins, PlaysFromTheCaveDoorToTheOpenedPassage) {
    ComeIn();
    // Taken before the event changes the ground: the passage opens down column 34 above this cell,
    // and the cell itself must come out unchanged.
    const std::uint8_t row11 = GroundCell(11, 34);
    const std::int32_t riceBalls = g_ItemCount[1];
    ASSERT_TRUE(PlayUntil(21, [] { return Step() == 1; }, 200));
    // The two bounds leave a stop window 4 px wide. With her box at screen x 300, her world x is
    // 300 minus the scroll, so she stops from 864 up to just under 868.
    EXPECT_LE(g_ScrollX, -564.0f) << "she walked up to them";
    EXPECT_GT(g_ScrollX, -568.0f);
    ASSERT_TRUE(PlayUntil(21, [] { return Step() == 17; }, 200)) << "stuck in step " << Step();
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    // Each twin has a maximum of its own, taken from its record as the fight starts. The
    // comparison has to come before the hit points are zeroed below.
    EXPECT_EQ(g_BossMaxHp, g_BossRec16.gunnerStats.hp);
    EXPECT_EQ(g_BossMaxHp2, g_BossRec16.brawlerStats.hp);
    g_BossRec16.gunnerStats.hp = 0;
    Tick();
    EXPECT_EQ(Step(), 17) << "the fight goes on while one twin stands";
    g_BossRec16.brawlerStats.hp = 0;
    ASSERT_TRUE(PlayUntil(21, [] { return g_EventFlags[27] == 1; }, 1000)) << "stuck in step " << Step();
    EXPECT_EQ(g_BossBattle, 0);
    // Her box spans 300 to 332 and a twin is 32 wide, so a left edge from 268 to 332 overlaps or
    // touches her. At 268 the twin's right edge just meets her left side.
    for (float x : {g_BossRec16.gunnerBody.v[0].x, g_BossRec16.brawlerBody.v[0].x}) {
        EXPECT_LE(x, 332.0f) << "the twins came up to her";
        EXPECT_GE(x + 32, 300.0f);
    }
    EXPECT_EQ(g_ItemCount[1], riceBalls + 5);
    for (int row = 0; row < 10; ++row) EXPECT_EQ(GroundCell(row, 34), kGroundOpen) << "row " << row;
    EXPECT_EQ(GroundCell(10, 35), kGroundOpen);
    EXPECT_EQ(GroundCell(11, 34), row11) << "the floor stays";
    // The end has to give control back: neither the scene's hold nor the lock on the advance key
    // may outlast the event.
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 0);
    std::vector<ExpectedLine> lines;
    Lines(lines, 1, {{2, 17}, {2, 18}, {0, 16}, {2, 17}, {2, 18}, {0, 16}, {2, 17}, {2, 18}, {2, 17}, {0, 16},
                     {2, 18}, {2, 17}, {0, 16}, {2, 16}, {2, 16}});
    // Numbered from 18, just after the fight's step 17, so the talk is checked in two runs with
    // the fight between them.
    Lines(lines, 18, {{2, 17}, {2, 18}, {2, 17}, {2, 18}, {2, 17}, {2, 18}, {0, 9}, {2, 18}, {2, 17}, {2, 18},
                      {0, 8}, {2, 18}, {0, 8}, {2, 17}, {2, 17}, {0, 8}, {2, 17}, {2, 17}, {0, 14}, {2, 18},
                      {2, 17}, {0, 14}, {2, 18}, {2, 17}, {2, 17}, {0, 9}, {2, 18}, {2, 17}, {0, 14}, {2, 17},
                      {2, 18}, {2, 17}, {2, 18}, {0, 14}, {2, 16}, {0, 14}});
    ExpectLines(21, lines);
}

// Exactly one readout in the fight: the twin her blade touched last, never a twin that is down.
TEST_F(Twins, TheFightShowsOneReadoutOfTheTwinLastTouched) {
    struct Case {
        const char* name;
        // Which twin the readout showed before the call: 0 the first, 1 the second. Most cases
        // start on the twin they do not expect, so the switch has to come from the touch or the
        // defeat.
        std::int32_t latch;
        bool touchFirst, touchSecond, firstDown, secondDown;
        int shows;  // 1 the first twin, 2 the second
    } cases[] = {
        {"kept on the first", 0, false, false, false, false, 1},
        {"a touch on the second", 0, false, true, false, false, 2},
        {"a touch on the first", 1, true, false, false, false, 1},
        {"a touch on both", 0, true, true, false, false, 2},
        {"the first down", 0, false, false, true, false, 2},
        {"the first down and touched", 1, true, false, true, false, 2},
        {"the second down", 1, false, false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh state, so a latch, a defeat or hit points from the case
        // before cannot decide this one.
        ForgetGameState();
        ComeIn();
        g_EventStep[21] = 17;
        g_EventActive = 0;
        Boss16Record& r = g_BossRec16;
        // All four numbers differ, so the text tells the twins apart and a readout mixing one
        // twin's hit points with the other's maximum would fail.
        r.gunnerStats.hp = 700, r.brawlerStats.hp = 900;
        g_BossMaxHp = 1000, g_BossMaxHp2 = 2000;
        r.gunnerDefeated = c.firstDown, r.brawlerDefeated = c.secondDown;
        g_EventScratch[27] = c.latch;
        // In world x, 200 px to either side of her. On the screen the first twin's left edge is at
        // 500 and the second's at 100, well clear of her box at 300.
        r.gunnerX = 300 - g_ScrollX + 200, r.brawlerX = 300 - g_ScrollX - 200;
        PlaceBossBody(r.gunnerBody, r.gunnerX, r.gunnerY);
        PlaceBossBody(r.brawlerBody, r.brawlerX, r.brawlerY);
        // Her blade's box over the twins it touches (the heroine stands clear of both).
        const float left = c.touchSecond ? BoxLeft(r.brawlerBody) : c.touchFirst ? BoxLeft(r.gunnerBody) : -500;
        // The second twin is the leftmost, so it gives the left edge first, and the first twin
        // gives the right edge first. A touch on both thus spans 100 to 532, one on the second
        // alone 100 to 132, and no touch leaves the box off the screen at -500 to -400.
        const float right = c.touchFirst ? BoxRight(r.gunnerBody) : c.touchSecond ? BoxRight(r.brawlerBody) : -400;
        SetSpriteRect(g_AttackSprite, left, right, 320, 352);
        // The blow is not live, yet the touch must still move the readout. The expected texts rely
        // on the hit points staying as set above.
        g_AttackHitActive = 0;
        headless::ClearTextLines();
        StoryEvent21(g_Window);
        const std::vector<std::string> shown = Readouts();
        // An assertion rather than an expectation, because the next line reads the first entry and
        // must not run on an empty list.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.shows == 1 ? "700/1000" : "900/2000");
    }
}

}  // namespace
