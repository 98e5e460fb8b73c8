// The later maps on the game scene: the towers' floors and their caption, the town's house doors,
// the hall's own fade, the outer works' march and the castle market's door.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/input.h"
#include "platform/headless/headless.h"
#include "platform/headless/sound_control.h"
#include "scene/game_scene.h"
#include "scene/map_stand_ins_72_136.h"
#include "scene/map_table.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;

class Towers : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        g_VelocityY = 0;
        g_JumpLatch = 0;
        std::memset(g_KeyState, 0, sizeof g_KeyState);
    }

    static void EnterAt(int map, std::vector<int> flags, float scroll, float top) {
        FieldStart s;
        s.state = map;
        s.flags = {0, 1};
        s.flags.insert(s.flags.end(), flags.begin(), flags.end());
        s.setScroll = true;
        s.scrollX = scroll;
        s.setTop = true;
        s.heroineTop = top;
        Enter(s);
    }
    // Puts her at the scroll and top for the next tick and runs it.
    static void StepAt(float scroll, float top, std::initializer_list<std::uint8_t> keys = {}) {
        g_ScrollX = scroll;
        SetSpritePos(g_HeroineSprite, 300, top);
        g_VelocityY = 0;
        Tick(keys);
    }
    // Climbs out of the top of the view where she stands.
    static void ClimbOut(float scroll) { StepAt(scroll, -8); }
    // Runs the set-up the last exit asked for, if any.
    static void Arrive() {
        if (g_GameFrameNo % 2 == 0) Tick();
    }
    static float Top() { return g_HeroineSprite.v[0].y; }
};

// The first tower: floors 0 to 5 climbed out of the top, the hall above the fifth, and back down
// by the left window, each floor below at its right end and the road below the lowest.
TEST_F(Towers, TheFirstTowerCountsItsFloorsUpToTheHallAndBackDown) {
    EnterAt(76, {24}, -2350, 320);
    EXPECT_EQ(g_GameFrameNo, 78);
    Arrive();
    EXPECT_EQ(g_TowerFloor, 0);
    for (int floor = 1; floor <= 5; ++floor) {
        SCOPED_TRACE(floor);
        ClimbOut(-3000);
        EXPECT_EQ(g_GameFrameNo, 78) << "the floor above is set up afresh";
        EXPECT_EQ(g_ScrollX, -52);
        EXPECT_EQ(Top(), 320);
        EXPECT_EQ(g_TowerFloor, floor);
        Arrive();
    }
    ClimbOut(-3000);
    EXPECT_EQ(g_GameFrameNo, 80);
    EXPECT_EQ(g_ScrollX, -52);
    EXPECT_EQ(g_TowerFloor, 5);

    ForgetGameState();
    EnterAt(80, {32, 33, 34}, -28, 320);
    EXPECT_EQ(g_GameFrameNo, 78);
    EXPECT_EQ(g_ScrollX, -7252);
    EXPECT_EQ(Top(), 32);
    EXPECT_EQ(g_TowerFloor, 5);
    Arrive();
    for (int floor = 4; floor >= 0; --floor) {
        SCOPED_TRACE(floor);
        StepAt(-28, 320);
        EXPECT_EQ(g_GameFrameNo, 79) << "the floor below is not set up again";
        EXPECT_EQ(g_ScrollX, -7252);
        EXPECT_EQ(Top(), 32);
        EXPECT_EQ(g_TowerFloor, floor);
    }
    StepAt(-28, 320);
    EXPECT_EQ(g_GameFrameNo, 76);
    EXPECT_EQ(g_ScrollX, -2292);
    EXPECT_EQ(g_TowerFloor, 0) << "leaving keeps the count";
}

// The hall's stairs down stay shut until the story has been up on the roof and back.
TEST_F(Towers, TheHallsStairsDownNeedTheRoofBehindHer) {
    struct Case {
        std::vector<int> flags;
        bool open;
    };
    for (const Case& c : {Case{{32, 33, 34}, true}, Case{{32, 33}, false}, Case{{32, 34}, false},
                          Case{{32, 33, 34, 60}, false}, Case{{32, 33, 34, 60, 61}, true}}) {
        SCOPED_TRACE(c.flags.size());
        ForgetGameState();
        EnterAt(80, c.flags, -28, 320);
        EXPECT_EQ(g_GameFrameNo, c.open ? 78 : 81);
    }
}

// The northern tower: floors 2 to 4, the top leading on only once the story allows it.
TEST_F(Towers, TheNorthernTowerLeadsToItsTopOnlyWithTheStorysLeave) {
    EnterAt(100, {}, -7300, -8);
    EXPECT_EQ(g_GameFrameNo, 102);
    EXPECT_EQ(g_ScrollX, 236);
    EXPECT_EQ(g_TowerFloor, 2);
    Arrive();
    for (int floor = 3; floor <= 4; ++floor) {
        ClimbOut(-7300);
        EXPECT_EQ(g_GameFrameNo, 102);
        EXPECT_EQ(g_ScrollX, -236);
        EXPECT_EQ(g_TowerFloor, floor);
        Arrive();
    }
    struct Case {
        std::vector<int> flags;
        bool leads;
    };
    for (const Case& c : {Case{{}, true}, Case{{48}, false}, Case{{48, 51}, true}, Case{{52}, false},
                          Case{{52, 63}, true}, Case{{48, 51, 52}, false}, Case{{48, 51, 52, 63}, true}}) {
        SCOPED_TRACE(c.flags.size());
        std::memset(g_EventFlags, 0, sizeof g_EventFlags);
        for (int f : c.flags) g_EventFlags[f] = 1;
        g_GameFrameNo = 103;
        ClimbOut(-7300);
        EXPECT_EQ(g_GameFrameNo, c.leads ? 104 : 103);
        EXPECT_EQ(g_ScrollX, c.leads ? -52 : -7300) << "shut, she stays at the top";
        EXPECT_EQ(g_TowerFloor, 4);
    }
    // Down by the left edge: floor by floor, then out to the road below.
    g_GameFrameNo = 103;
    StepAt(310, 320);
    EXPECT_EQ(g_GameFrameNo, 103);
    EXPECT_EQ(g_ScrollX, -7284);
    EXPECT_EQ(g_TowerFloor, 3);
    StepAt(310, 320);
    EXPECT_EQ(g_TowerFloor, 2);
    StepAt(310, 320);
    EXPECT_EQ(g_GameFrameNo, 100);
    EXPECT_EQ(g_ScrollX, -7284);
    EXPECT_EQ(Top(), 32);

    ForgetGameState();
    EnterAt(104, {48, 51, 52, 63, 64}, 0, 320);
    EXPECT_EQ(g_GameFrameNo, 102);
    EXPECT_EQ(g_TowerFloor, 4);
}

// The castle town's tower: entered from the town it counts from its ground floor whatever an
// earlier tower left; up past the eighteenth floor the climb comes out in the upper hall.
TEST_F(Towers, TheTowerOfFloorsStartsAtItsGroundFloorAndOpensItsUpperHallAbove18) {
    g_TowerFloor = 5;
    g_FloorCaptionTimer = 30;
    g_KeyState[vk::kUp] = kKeyHeld;
    EnterAt(108, {}, -6830, 320);
    EXPECT_EQ(g_GameFrameNo, 110);
    EXPECT_EQ(g_ScrollX, 236);
    EXPECT_EQ(g_TowerFloor, 0);
    EXPECT_EQ(g_FloorCaptionTimer, 0);
    Arrive();
    ClimbOut(-2400);
    EXPECT_EQ(g_GameFrameNo, 111) << "the floors above are not set up again";
    EXPECT_EQ(g_ScrollX, 224);
    EXPECT_EQ(g_TowerFloor, 1);
    g_TowerFloor = 17;
    ClimbOut(-2400);
    EXPECT_EQ(g_ScrollX, 224);
    EXPECT_EQ(g_TowerFloor, 18);
    ClimbOut(-2400);
    EXPECT_EQ(g_ScrollX, -2804);
    EXPECT_EQ(Top(), 320);
    EXPECT_EQ(g_TowerFloor, 19);
    for (int floor = 18; floor >= 0; --floor) {
        StepAt(300, 320);
        ASSERT_EQ(g_GameFrameNo, 111);
        EXPECT_EQ(g_ScrollX, -2324);
        EXPECT_EQ(Top(), 32);
        EXPECT_EQ(g_TowerFloor, floor);
    }
    StepAt(300, 320);
    EXPECT_EQ(g_GameFrameNo, 108);
    EXPECT_EQ(g_ScrollX, -6808);
}

// Every floor change starts the caption: the floor's number for 30 ticks, sliding right and fading.
TEST_F(Towers, TheFloorCaptionShowsTheFloorForThirtyTicks) {
    for (int map : {78, 110}) {
        SCOPED_TRACE(map);
        ForgetGameState();
        EnterAt(map, {33}, -3000, 320);
        g_TowerFloor = 2;
        g_FloorCaptionTimer = 0;
        std::vector<headless::TextLine> shown;
        for (int t = 0; t < 32; ++t) {
            headless::ClearTextLines();
            Tick();
            for (const auto& l : headless::TextLines())
                if (l.text == "3階") shown.push_back(l);
        }
        ASSERT_EQ(shown.size(), 30u);
        struct Seen {
            int tick, x;
            std::uint32_t argb;
        };
        for (const Seen& s : {Seen{0, 60, 0xFF000000u}, Seen{1, 61, 0xF7080808u}, Seen{29, 89, 0x09F6F6F6u}}) {
            EXPECT_EQ(shown[s.tick].x, s.x) << s.tick;
            EXPECT_EQ(shown[s.tick].y, 128);
            EXPECT_EQ(shown[s.tick].argb, s.argb) << s.tick;
        }
    }
}

// The town's house doors: each request leads into its own room and is used up; with two at
// once the later house's room stands.
TEST_F(Towers, TheTownsHouseDoorsLeadIntoTheirRoomsTheLastRequestStanding) {
    EnterAt(72, {}, -3000, 320);
    stand_in::g_Map72Talk.request[2] = 1;
    stand_in::g_Map72Talk.request[5] = 1;
    Tick();
    EXPECT_EQ(g_GameFrameNo, 74);
    EXPECT_EQ(g_ScrollX, -5620);
    EXPECT_EQ(Top(), 320);
    EXPECT_EQ(stand_in::g_Map72Talk.request[2], 0);
    EXPECT_EQ(stand_in::g_Map72Talk.request[5], 0);
}

// The hall draws its fade itself after its exits, every tick, and the tail draws it again.
TEST_F(Towers, TheHallDrawsItsOwnFadeEveryTick) {
    const auto fades = [](int map) {
        ForgetGameState();
        EnterAt(map, {32}, -3000, 320);
        SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 128);
        Tick();
        const auto& d = Draws();
        return std::count_if(d.begin(), d.end(), [](const headless::FanRecord& f) {
            return f.corners[0].diffuse == g_FadeOverlay.v[0].diffuse &&
                   f.corners[2].x == g_FadeOverlay.v[2].x && f.corners[2].y == g_FadeOverlay.v[2].y;
        });
    };
    EXPECT_EQ(fades(80), fades(76) + 1);
}

// Until the castle falls, the outer works' march starts again at every change of map among them.
TEST_F(Towers, TheOuterWorksRestartTheirMarchAtEveryMapUntilTheCastleFalls) {
    const auto loads = [](const char* file) {
        const auto& c = headless::Calls();
        return std::count_if(c.begin(), c.end(), [&](const std::string& s) {
            return s.rfind("SoundLoad slot=0 ", 0) == 0 && s.find(file) != std::string::npos;
        });
    };
    EnterAt(112, {}, -7340, 320);
    const auto first = loads("G12");
    EXPECT_GE(first, 1);
    Arrive();
    EXPECT_EQ(g_GameFrameNo, 115);
    EXPECT_EQ(loads("G12"), first + 1);
    EXPECT_EQ(g_BgmId, kTuneG12.id);

    ForgetGameState();
    EnterAt(112, {62}, -7340, 320);
    const auto before = loads("G43");
    Arrive();
    EXPECT_EQ(loads("G43"), before) << "after the fall the tune plays on across the maps";
    EXPECT_EQ(g_BgmId, kTuneG43.id);
}

// Back from the gallery she stands in the castle market a step short of its door and stays there.
TEST_F(Towers, BackFromTheGalleryTheMarketDoesNotSendHerStraightBack) {
    EnterAt(130, {}, -28, 320);
    EXPECT_EQ(g_GameFrameNo, 128);
    Arrive();
    EXPECT_EQ(g_GameFrameNo, 129);
    EXPECT_EQ(g_ScrollX, -3476);
    Tick();
    EXPECT_EQ(g_GameFrameNo, 129);
}

}  // namespace
