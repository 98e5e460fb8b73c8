// The later maps on the game scene: the towers' floors and their caption, the town's house doors,
// the hall's own fade, the outer works' march and the castle market's door.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "enemies/field_enemies.h"
#include "engine/data_files.h"
#include "engine/input.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "scene/game_scene.h"
#include "scene/map_stand_ins_72_136.h"
#include "scene/map_table.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/map_layers.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/areas/maps_58_136.h"
#include "story/events/events_45_47_southern_shore.h"
#include "story/events/events_55_59_beyond_the_gate.h"
#include "support/call_record.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;
using testing_support::SoundLoadCall;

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
        s.flags = {kFlagPrologueDone, kFlagAwakeInTheDark};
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
    EnterAt(76, {kFlagIslandReached}, -2350, 320);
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
    EnterAt(80, {kFlagGatekeeperBeaten, kFlagCoveFought, kFlagBackFromTheCove}, -28, 320);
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
    for (const Case& c :
         {Case{{kFlagGatekeeperBeaten, kFlagCoveFought, kFlagBackFromTheCove}, true},
          Case{{kFlagGatekeeperBeaten, kFlagCoveFought}, false},
          Case{{kFlagGatekeeperBeaten, kFlagBackFromTheCove}, false},
          Case{{kFlagGatekeeperBeaten, kFlagCoveFought, kFlagBackFromTheCove, kFlagChainedGatePassed}, false},
          Case{{kFlagGatekeeperBeaten, kFlagCoveFought, kFlagBackFromTheCove, kFlagChainedGatePassed,
                kFlagWokeAtTheCheckpoint},
               true}}) {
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
    for (const Case& c :
         {Case{{}, true}, Case{{kFlagFortAssaulted}, false}, Case{{kFlagFortAssaulted, kFlagGeneralInTheStreet}, true},
          Case{{kFlagDuelistFallen}, false}, Case{{kFlagDuelistFallen, kFlagSideFightsSet}, true},
          Case{{kFlagFortAssaulted, kFlagGeneralInTheStreet, kFlagDuelistFallen}, false},
          Case{{kFlagFortAssaulted, kFlagGeneralInTheStreet, kFlagDuelistFallen, kFlagSideFightsSet}, true}}) {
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
    EnterAt(104,
            {kFlagFortAssaulted, kFlagGeneralInTheStreet, kFlagDuelistFallen, kFlagSideFightsSet,
             kFlagFortressSideFightWon},
            0, 320);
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
        EnterAt(map, {kFlagCoveFought}, -3000, 320);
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
    g_Map72Talk.request[2] = 1;
    g_Map72Talk.request[5] = 1;
    Tick();
    EXPECT_EQ(g_GameFrameNo, 74);
    EXPECT_EQ(g_ScrollX, -5620);
    EXPECT_EQ(Top(), 320);
    EXPECT_EQ(g_Map72Talk.request[2], 0);
    EXPECT_EQ(g_Map72Talk.request[5], 0);
}

// The hall draws its fade itself after its exits, every tick, besides its props' draw and the tail.
TEST_F(Towers, TheHallDrawsItsOwnFadeEveryTick) {
    const auto fades = [](int map) {
        ForgetGameState();
        EnterAt(map, {kFlagGatekeeperBeaten}, -3000, 320);
        SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 128);
        Tick();
        const auto& d = Draws();
        return std::count_if(d.begin(), d.end(), [](const headless::FanRecord& f) {
            return f.corners[0].diffuse == g_FadeOverlay.v[0].diffuse && f.corners[2].x == g_FadeOverlay.v[2].x &&
                   f.corners[2].y == g_FadeOverlay.v[2].y;
        });
    };
    EXPECT_EQ(fades(80), fades(76) + 2);
}

// Until the castle falls, the outer works' march starts again at every change of map among them.
TEST_F(Towers, TheOuterWorksRestartTheirMarchAtEveryMapUntilTheCastleFalls) {
    const auto loads = [](const char* file) { return CallsStartingWith(SoundLoadCall(kSoundSlotTune), file); };
    EnterAt(112, {}, -7340, 320);
    const auto first = loads(kMusicEvent);
    EXPECT_GE(first, 1);
    Arrive();
    EXPECT_EQ(g_GameFrameNo, 115);
    EXPECT_EQ(loads(kMusicEvent), first + 1);
    EXPECT_EQ(g_BgmId, kTuneEvent.id);

    ForgetGameState();
    EnterAt(112, {kFlagMastersSwordGiven}, -7340, 320);
    const auto before = loads(kMusicCastle);
    Arrive();
    EXPECT_EQ(loads(kMusicCastle), before) << "after the fall the tune plays on across the maps";
    EXPECT_EQ(g_BgmId, kTuneCastle.id);
}

// The smoke of 与市's charges hangs over 鎖の門 from the blast until she cuts the chains: not while
// he waits for her at the gate, nor once the way into the castle is open.
TEST_F(Towers, TheGatesSmokeHangsFromTheBlastUntilTheChainsAreCut) {
    const auto smoke = [](std::uint8_t code) { return code == 26 || code == 27; };  // a billow, a thread
    const auto smokeCells = [&] {
        int n = 0;
        for (const auto& row : g_ObjectMap)
            for (std::uint8_t code : row) n += smoke(code);
        return n;
    };
    int drawn = 0;
    for (std::uint8_t code : CompiledObjectLayer(124)) drawn += smoke(code);
    ASSERT_GT(drawn, 0);
    constexpr int kCharges = 47, kChains = 56;
    struct Case {
        const char* when;
        std::vector<int> flags;
        int event, step;
        bool smoke;
    };
    const Case cases[] = {
        {"he waits at the gate", {kFlagMasterTested}, kCharges, 2, false},
        {"the charges go off", {kFlagMasterTested}, kCharges, kGateChargesGoOffStep, true},
        {"back at the gate with the blade", {kFlagMasterTested, kFlagChainedGatePassed}, kChains, 0, true},
        {"the chains just cut", {kFlagMasterTested, kFlagChainedGatePassed}, kChains, kChainsCutStep, false},
        {"the castle's way open", {kFlagMasterTested, kFlagChainedGatePassed, kFlagChainsCut}, kChains, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        ForgetGameState();
        EnterAt(124, c.flags, -200, 288);
        g_EventStep[c.event] = c.step;
        Tick();
        if (c.smoke) {
            EXPECT_EQ(smokeCells(), drawn);
        } else {
            EXPECT_EQ(smokeCells(), 0);
        }
    }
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

// A walk from an arrival to an exit on the game scene: she holds one arrow (and Up for a door),
// and jumps whenever a step or ledge stops her. The climbs out of the top are the towers' tests.
struct Walk {
    int map;
    std::vector<int> flags;
    float scroll, top;  // the arrival
    int direction;      // -1 left, 1 right
    bool up;
    int target;  // the set-up state she leaves for, or her own tick state for a move within
    float arrival;
};
const Walk kWalks[] = {
    {72, {}, -116, 320, -1, false, 70, -7308},
    {72, {kFlagAmbushFought}, -7284, 320, 1, false, 76, -84},
    {74, {kFlagAmbushFought}, 236, 320, -1, false, 72, -944},
    {74, {kFlagAmbushFought}, -916, 320, -1, false, 72, -1164},
    {74, {kFlagAmbushFought}, -2100, 320, -1, false, 72, -1484},
    {74, {kFlagAmbushFought}, -3284, 320, -1, false, 72, -2508},
    {74, {kFlagAmbushFought}, -4436, 320, -1, false, 72, -4684},
    {74, {kFlagAmbushFought}, -5620, 320, -1, false, 72, -5456},
    {74, {kFlagAmbushFought}, -6772, 320, -1, false, 72, -6416},
    {76, {}, -84, 320, -1, false, 72, -7284},
    {76, {}, -84, 320, 1, false, 78, -52},
    {78, {kFlagCoveFought}, -52, 320, -1, false, 76, -2292},
    {80, {kFlagGatekeeperBeaten, kFlagCoveFought, kFlagBackFromTheCove}, -52, 320, -1, false, 78, -7252},
    {80, {kFlagGatekeeperBeaten}, -52, 320, 1, false, 81, -1620},
    {80, {kFlagGatekeeperBeaten}, -1620, 320, -1, false, 81, -1012},
    {82, {kFlagGatekeeperBeaten, kFlagCoveFought}, -308, 256, -1, false, 80, -276},
    {84, {}, -52, 320, -1, false, 62, -6196},
    {84, {}, -7316, 320, 1, false, 86, -52},
    {86, {kFlagRivalOnTheRoad, kFlagTempleFought, kFlagMarshFought}, -52, 320, -1, false, 84, -7316},
    {86, {kFlagRivalOnTheRoad, kFlagTempleFought, kFlagMarshFought}, -1492, 320, 1, false, 88, -52},
    {88, {}, -52, 320, -1, false, 86, -1492},
    {88, {}, -7316, 192, 1, false, 90, -84},
    {90, {}, -84, 320, -1, false, 88, -7316},
    {92, {kFlagTempleFought, kFlagGeneralOnTheRoad, kFlagLordCarriedBack}, -84, 320, -1, false, 90, -7312},
    {94, {}, -84, 320, -1, false, 52, -7244},
    {94, {}, -7200, 320, 1, true, 14, -212},
    {96, {}, -84, 320, -1, false, 18, -1364},
    {96, {}, -7316, 320, 1, false, 4, -128},
    {96, {kFlagSetOffSouth}, -84, 320, 1, true, 106, -84},
    {98, {}, -84, 320, -1, false, 6, -7284},
    {98, {}, -7316, 224, 1, false, 100, -84},
    {100, {}, -84, 320, -1, false, 98, -7316},
    {104,
     {kFlagFortAssaulted, kFlagGeneralInTheStreet, kFlagDuelistFallen, kFlagSideFightsSet, kFlagFortressSideFightWon},
     -52,
     320,
     -1,
     false,
     102,
     -7284},
    {106, {}, -84, 320, -1, false, 96, -820},
    {106, {}, -7284, 320, 1, false, 108, -84},
    {108, {}, -84, 320, -1, false, 106, -7284},
    {108, {kFlagTowerGateOpen}, -7244, 320, 1, false, 112, -128},
    {108, {}, -6700, 320, 1, true, 110, 236},
    {110, {}, 236, 320, -1, false, 108, -6808},
    {110, {kFlagMasterTested}, -2804, 320, -1, false, 110, -2324},
    {112, {}, -128, 320, -1, false, 108, -7244},
    {112, {}, -7284, 320, 1, false, 114, -84},
    {114, {}, -84, 288, -1, false, 112, -7284},
    {114, {}, -7284, 320, 1, false, 116, -84},
    {114, {}, -2500, 288, 1, true, 118, -84},
    {116, {}, -84, 320, -1, false, 114, -7284},
    {118, {}, -84, 320, -1, false, 114, -2620},
    {118, {}, -7284, 320, 1, false, 120, -84},
    {118, {}, -6800, 320, 1, true, 122, -84},
    {120, {}, -84, 320, -1, false, 118, -7284},
    {122, {}, -84, 320, -1, false, 118, -6940},
    {124, {kFlagChainedGatePassed, kFlagMastersSwordGiven}, -84, 288, -1, false, 122, -7284},
    {124, {kFlagChainedGatePassed, kFlagFirstGuardianBeaten}, -3988, 288, 1, false, 126, -128},
    {126, {kFlagChainsCut, kFlagFirstGuardianBeaten}, -128, 320, -1, false, 124, -3988},
    {126, {kFlagChainsCut, kFlagFirstGuardianBeaten}, -7252, 320, 1, false, 128, -84},
    {128, {}, -84, 320, -1, false, 126, -7252},
    {128, {}, -3476, 320, 1, false, 130, -84},
    {130, {}, -84, 320, -1, false, 128, -3476},
    {130, {}, -7284, 320, 1, false, 132, -84},
    {132, {kFlagSecondGuardianBeaten}, -84, 288, -1, false, 130, -7284},
    {132, {kFlagSecondGuardianBeaten}, -84, 288, 1, false, 132, -1620},
    {132, {kFlagSecondGuardianBeaten, kFlagThirdGuardianBeaten}, -1620, 288, -1, false, 132, -1108},
    {132, {kFlagSecondGuardianBeaten, kFlagThirdGuardianBeaten}, -7284, 288, 1, false, 134, -84},
    {134, {}, -84, 320, -1, false, 132, -7284},
    {134, {}, -84, 320, 1, false, 134, -2036},
    {134, {kFlagFoxMaskFreed}, -2036, 320, -1, false, 134, -1524},
    {136, {kFlagLastFightWon, kFlagEpilogueUnderWay}, -84, 320, -1, false, 68, -7204},
    {136, {kFlagLastFightWon, kFlagEpilogueUnderWay}, -84, 320, 1, false, 136, -3252},
};

TEST_F(Towers, EveryExitOfTheLaterMapsIsTakenOnFootFromAnArrival) {
    constexpr int kMostTicks = 3000, kJumpHeld = 12, kJumpCycle = 14;
    for (const Walk& w : kWalks) {
        SCOPED_TRACE("map " + std::to_string(w.map) + " to " + std::to_string(w.target) + " from " +
                     std::to_string(static_cast<int>(w.scroll)));
        ForgetGameState();
        g_VelocityY = 0;
        g_JumpLatch = 0;
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        EnterAt(w.map, w.flags, w.scroll, w.top);
        ASSERT_EQ(g_GameFrameNo, w.map + 1) << "left before walking";
        int stuck = -1;
        bool left = false;
        for (int t = 0; t < kMostTicks && !left; ++t) {
            for (FootSoldier& e : g_FootSoldiers) e.state = kEnemyAbsent;
            for (Patroller& e : g_Patrollers) e.state = kEnemyAbsent;
            for (SlowGuard& e : g_SlowGuards) e.state = kEnemyAbsent;
            std::vector<std::uint8_t> keys{w.direction < 0 ? vk::kLeft : vk::kRight};
            if (w.up) keys.push_back(vk::kUp);
            if (stuck >= 0 && stuck % kJumpCycle < kJumpHeld) keys.push_back(vk::kC);
            std::memset(g_KeyState, 0, sizeof g_KeyState);
            for (std::uint8_t k : keys) g_KeyState[k] = kKeyHeld;
            const float before = g_ScrollX;
            Frame();
            left = g_GameFrameNo % 2 == 0 || g_GameFrameNo != w.map + 1 || g_ScrollX - before > 40 ||
                   before - g_ScrollX > 40;
            stuck = g_ScrollX == before ? std::max(stuck, 0) + 1 : (stuck >= 0 ? stuck + 1 : -1);
            if (stuck > 3 * kJumpCycle) stuck = g_ScrollX == before ? 0 : -1;
        }
        ASSERT_TRUE(left) << "still on the map at scroll " << g_ScrollX;
        EXPECT_EQ(g_GameFrameNo, w.target);
        EXPECT_EQ(g_ScrollX, w.arrival);
    }
}

}  // namespace
