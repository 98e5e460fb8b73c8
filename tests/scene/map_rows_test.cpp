#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/field_enemies.h"
#include "engine/data_files.h"
#include "engine/input.h"
#include "field/movement.h"
#include "platform/headless/headless.h"
#include "scene/game_scene.h"
#include "scene/map_stand_ins.h"
#include "scene/map_table.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "story/areas/maps_24_30.h"
#include "story/areas/maps_58_136.h"
#include "support/call_record.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;
using testing_support::SoundLoadCall;

// The story events that take the first tick of a map are over: the prologue, her waking on the
// village road, on the open fields, the night of the fire and by the road to the sandbar village.
constexpr std::initializer_list<int> kStoryUnderWay = {
    kFlagPrologueDone, kFlagAwakeInTheDark, kFlagAwakeInStrangeFields, kFlagNightOfTheFire, kFlagAwakeByTheRoad};

FieldStart StartAt(int map, std::vector<int> flags, float scroll, float top) {
    return testing_support::MapStartAt(map, kStoryUnderWay, flags, scroll, top);
}

// An exit tested once, in the first tick of its map, with the heroine where the case puts her.
struct Probe {
    int map;
    std::vector<int> flags;
    float scroll, top;
    bool up;
    int target;  // -1: no exit fires
    float arrival;
};

class MapExits : public FieldScene {
protected:
    void ExpectProbes(const std::vector<Probe>& probes);

    void SetUp() override {
        FieldScene::SetUp();
        g_VelocityY = 0;
        g_JumpLatch = 0;
        std::memset(g_KeyState, 0, sizeof g_KeyState);
    }

    // The walks test the ground, not the fights on it.
    static void SendTheEnemiesAway() {
        for (FootSoldier& e : g_FootSoldiers) e.state = kEnemyAbsent;
        for (Patroller& e : g_Patrollers) e.state = kEnemyAbsent;
        for (SlowGuard& e : g_SlowGuards) e.state = kEnemyAbsent;
    }

    // Ticks without keys until she stands still where the map put her.
    static void Settle() {
        for (int i = 0; i < 120; ++i) {
            const float top = g_HeroineSprite.v[0].y;
            Tick();
            if (g_VelocityY == 0 && g_HeroineSprite.v[0].y == top) return;
        }
    }
};

// A walk from an arrival to an exit: runs of ticks, each a letter for the keys held and a count.
// L/R walk left or right, N stands, and the lower-case letters hold the jump key with them.
struct Walk {
    int map;
    std::vector<int> flags;
    float scroll, top;  // the arrival
    const char* keys;
    bool upAtTheEnd;  // the door key on the last tick
    int target;       // the set-up state she leaves for
    float arrival;
};

const Walk kWalks[] = {
    {4, {kFlagLordWoken}, -5104, 0, "R10", false, 6, -128},
    {4, {kFlagAwakeInStrangeFields, kFlagLordWoken}, -128, 0, "L7", false, 96, -7316},
    {6, {kFlagTurnedOutOfTheHamlet}, -128, 320, "L11", false, 4, -5104},
    {6, {kFlagTurnedOutOfTheHamlet, kFlagLordWoken}, -7284, 320, "R12", false, 98, -84},
    {14, {}, -7252, 0, "R8", false, 16, -128},
    {14, {kFlagLordWoken}, -150, 320, "L5", false, 94, -7244},
    // Her arrival on map 16 lies in the window of the door to the hidden path, and stays there.
    {14, {kFlagLordWoken}, -7276, 320, "R2", false, 16, -128},
    {16, {}, -128, 320, "L19", false, 14, -7252},
    {16, {kFlagPleaHeard}, -2516, 0, "R16", false, 18, -352},
    {18, {kFlagFoundByTheMaster}, -352, 0, "L15", false, 16, -2516},
    {18, {kFlagFoundByTheMaster}, -1364, 0, "R12", false, 96, -84},
    {22, {}, -52, 0, "L8", false, 24, -5556},
    {22, {kFlagRoadOverrun}, -116, 320, "R2", true, 34, -7092},
    {24, {}, -180, 0, "L8", false, 30, -7252},
    {24, {}, -5556, 0, "R24", false, 22, -52},
    {30, {}, -404, 0, "L15", false, 36, -5236},
    {30, {}, -7252, 0, "R8", false, 24, -180},
    {32, {}, 236, 320, "L8", false, 24, -3796},
    {32, {}, -1268, 0, "L8", false, 42, -2160},
    {34, {}, -7092, 0, "R16", false, 22, -116},
    {34, {}, -280, 0, "L9", false, 36, -4788},
    {36, {}, -5236, 0, "R15", false, 30, -404},
    {36, {}, -308, 0, "L8", false, 36, -7188},
    {36, {}, -7188, 0, "R16", false, 36, -308},
    {36, {kFlagCatSpiritMet, kFlagLordRevealed}, -7188, 0, "L200", false, 38, -7252},
    {36, {}, -5236, 0, "L112", true, 34, -280},
    {38, {}, -7252, 224, "R7", false, 36, -404},
    {38, {}, -84, 0, "L7", false, 40, -7252},
    {40, {}, -7252, 0, "R7", false, 38, -84},
    {40, {}, -116, 0, "L15", false, 42, -3604},
    {42, {kFlagElderMet}, -3604, 0, "R15", false, 40, -116},
    {42, {kFlagElderMet}, -2160, 320, "R1", true, 32, -1268},
    {42, {kFlagElderMet, kFlagLeftForPort}, -84, 0, "L16", false, 44, -3316},
    {44, {}, -3316, 0, "L823", false, 46, -3060},
    {44, {}, -3316, 0, "R12", false, 42, -84},
    {50, {kFlagIslandReached, kFlagDaughterMet}, -2640, 0, "R15", false, 52, -84},
    {50, {kFlagIslandReached, kFlagDaughterMet, kFlagHerbalistBeaten}, -2640, 0, "L109", true, 62, -84},
    {52, {}, -84, 0, "L14", false, 50, -2640},
    {52, {}, -7252, 0, "R14", false, 54, -84},
    {52, {kFlagLordWoken}, -7244, 0, "L580", true, 94, -84},
    {54, {}, -84, 0, "L14", false, 52, -7252},
    {54, {}, -2488, 0, "R13", false, 56, -56},
    // The caves' enemies come back as soon as they are sent away: walk them once the caves are cleared.
    {56, {kFlagTwinsFought}, -56, 0, "R1169 r1 R23 r1 R23 r1 R23 r1 R5 L13 R1 N2 l1 L6", false, 58, -3668},
    {58,
     {kFlagHerbalistSpoken, kFlagTwinsFought},
     -3668,
     320,
     "R10 r1 R23 r1 R23 r1 R23 r1 R5 L13 R1 N2 l1 L6",
     false,
     60,
     -156},
    {60, {kFlagTwinsFought}, -156, 320, "R142 r1 R23 L4", false, 54, -2488},
    {62, {}, -84, 0, "L14", false, 50, -2188},
    {62, {}, -7236, 0, "R16", false, 64, -52},
    {62, {}, -7236, 0, "L33", true, 66, -52},
    {62, {kFlagBackFromTheCove}, -7088, 0, "L157 l1 L47 l1 L13", true, 84, -52},
    {64, {}, -52, 0, "L4", false, 62, -7236},
    {66, {}, -52, 0, "L4", false, 62, -7088},
    {66, {}, -7220, 128, "R28", false, 68, -84},
    {66, {kFlagPassJoined}, -52, 0, "R572", true, 70, -84},
    {68, {}, -84, 0, "L12", false, 66, -7220},
    {68, {kFlagRivalLastFormBeaten, kFlagRivalAtPeace}, -7204, 320, "R16", false, 136, -84},
    {70, {}, -84, 0, "L12", false, 66, -2340},
    {70, {}, -7308, 0, "R4", false, 72, -116},
    // From here on each walk starts two steps outside its window. A stay on the map is its tick
    // state as the target.
    {72, {}, -44, 320, "L2", false, 70, -7308},
    {72, {kFlagAmbushFought}, -7308, 320, "R2", false, 76, -84},
    {72, {}, -2500, 320, "R2", true, 74, -3284},
    {72, {}, -936, 288, "R2", true, 74, 236},
    {74, {}, 260, 320, "L2", false, 72, -944},
    {74, {}, -6748, 320, "L2", false, 72, -6416},
    {76, {}, -44, 320, "L2", false, 72, -7284},
    {76, {}, -2336, 320, "R2", false, 78, -52},
    {78, {}, -44, 320, "L2", false, 76, -2292},
    {80, {kFlagGatekeeperBeaten}, -1052, 320, "R2", false, 81, -1620},
    {80, {kFlagGatekeeperBeaten}, -1580, 320, "L2", false, 81, -1012},
    {80, {kFlagGatekeeperBeaten, kFlagCoveFought, kFlagBackFromTheCove}, -44, 320, "L2", false, 78, -7252},
    {82, {kFlagGatekeeperBeaten, kFlagCoveFought}, -268, 288, "R2 N8", false, 80, -276},  // down into the notch
    {84, {}, -44, 320, "L2", false, 62, -6196},
    {84, {}, -7356, 320, "R2", false, 86, -52},
    {86, {kFlagRivalOnTheRoad}, -44, 320, "L2", false, 84, -7316},
    {86, {kFlagRivalOnTheRoad}, -1532, 320, "R2", false, 88, -52},
    {88, {}, -12, 320, "L2", false, 86, -1492},
    {88, {}, -7356, 320, "R2", false, 90, -84},
    {90, {}, -44, 320, "L2", false, 88, -7316},
    {92, {kFlagTempleFought, kFlagGeneralOnTheRoad, kFlagLordCarriedBack}, -12, 320, "L2", false, 90, -7312},
    // Up held as she leaves: her arrival on map 52 lies in this map's door window, and stays there.
    {94, {}, -44, 320, "L2", true, 52, -7244},
    {94, {}, -7236, 320, "R2", true, 14, -212},
    {96, {}, -44, 320, "L2", false, 18, -1364},
    {96, {}, -7358, 320, "R2", false, 4, -128},
    {96, {kFlagSetOffSouth}, -812, 320, "R2", true, 106, -84},
    {98, {}, -38, 320, "L2", false, 6, -7284},
    {98, {}, -7358, 320, "R2", false, 100, -84},
    {100, {}, -44, 320, "L2", false, 98, -7316},
    {104, {kFlagFortAssaulted, kFlagFortressSideFightWon}, -14, 320, "L2", false, 102, -7284},
    {106, {}, -44, 320, "L2", false, 96, -820},
    {106, {}, -7324, 320, "R2", false, 108, -84},
    {108, {}, -44, 320, "L2", false, 106, -7284},
    {108, {kFlagTowerGateOpen}, -7284, 320, "R2", false, 112, -128},
    {108, {}, -6800, 320, "R2", true, 110, 236},
    {110, {}, 280, 320, "L2", false, 108, -6808},
    {112, {}, -44, 320, "L2", false, 108, -7244},
    {112, {}, -7324, 320, "R2", false, 114, -84},
    {114, {}, -44, 320, "L2", false, 112, -7284},
    {114, {}, -7284, 320, "R2", false, 116, -84},
    {114, {}, -2600, 288, "R2", true, 118, -84},
    {116, {}, -44, 320, "L2", false, 114, -7284},
    {118, {}, -44, 320, "L2", false, 114, -2620},
    {118, {}, -7324, 320, "R2", false, 120, -84},
    {118, {}, -6916, 320, "R2", true, 122, -84},
    {120, {}, -44, 320, "L2", false, 118, -7284},
    {122, {}, -44, 320, "L2", false, 118, -6940},
    {124, {kFlagMastersSwordGiven}, -44, 288, "L2", false, 122, -7284},
    {124, {kFlagFirstGuardianBeaten}, -4028, 288, "R2", false, 126, -128},
    {126, {kFlagFirstGuardianBeaten}, -44, 320, "L2", false, 124, -3988},
    {126, {kFlagFirstGuardianBeaten}, -7292, 320, "R2", false, 128, -84},
    {128, {}, -44, 320, "L2", false, 126, -7252},
    {128, {}, -3516, 320, "R2", false, 130, -84},
    {130, {}, -44, 320, "L2", false, 128, -3476},
    {130, {}, -7324, 320, "R2", false, 132, -84},
    {132, {kFlagSecondGuardianBeaten}, -44, 288, "L2", false, 130, -7284},
    {132, {kFlagSecondGuardianBeaten}, -1148, 288, "R2", false, 132, -1620},
    {132, {kFlagSecondGuardianBeaten, kFlagThirdGuardianBeaten}, -1580, 288, "L2", false, 132, -1108},
    {132, {kFlagSecondGuardianBeaten, kFlagThirdGuardianBeaten}, -7324, 288, "R2", false, 134, -84},
    {134, {}, -44, 320, "L2", false, 132, -7284},
    {134, {}, -1564, 320, "R2", false, 134, -2036},
    {134, {kFlagFoxMaskFreed}, -1996, 320, "L2", false, 134, -1524},
    {136, {}, -44, 320, "L2", false, 68, -7204},
    {136, {}, -2332, 320, "R2", false, 136, -3252},
};

std::vector<std::uint8_t> KeysOf(char c) {
    std::vector<std::uint8_t> keys;
    switch (c) {
    case 'L':
    case 'l': keys.push_back(vk::kLeft); break;
    case 'R':
    case 'r': keys.push_back(vk::kRight); break;
    default: break;
    }
    if (c == 'l' || c == 'r' || c == 'n') keys.push_back(vk::kC);
    return keys;
}

// Every exit a player walks to, taken on foot; then she stands where she arrived, in the open,
// for as long as a player takes to look round (the towers' floors and top exits are walked in
// towers_test.cpp).
constexpr int kLookRound = 40;

TEST_F(MapExits, EveryExitIsTakenOnFootAndSheStandsInTheOpenWhereSheArrives) {
    for (const Walk& w : kWalks) {
        SCOPED_TRACE("map " + std::to_string(w.map) + " to " + std::to_string(w.target) + " by " + w.keys);
        ForgetGameState();
        g_VelocityY = 0;
        g_JumpLatch = 0;
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        Enter(StartAt(w.map, w.flags, w.scroll, w.top));
        SendTheEnemiesAway();
        Settle();
        ASSERT_EQ(g_GameFrameNo, w.map + 1) << "left before walking";
        std::istringstream in(w.keys);
        std::vector<std::vector<std::uint8_t>> ticks;
        for (std::string run; in >> run;)
            for (int n = std::stoi(run.substr(1)); n > 0; --n) ticks.push_back(KeysOf(run[0]));
        ASSERT_FALSE(ticks.empty());
        if (w.upAtTheEnd) ticks.back().push_back(vk::kUp);
        for (std::size_t t = 0; t < ticks.size(); ++t) {
            const float before = g_ScrollX;
            std::memset(g_KeyState, 0, sizeof g_KeyState);
            for (std::uint8_t k : ticks[t]) g_KeyState[k] = kKeyHeld;
            Frame();
            const bool left = g_GameFrameNo % 2 == 0 || g_ScrollX - before > 40 || before - g_ScrollX > 40;
            ASSERT_EQ(left, t + 1 == ticks.size())
                << "tick " << t + 1 << " of " << ticks.size() << " at scroll " << g_ScrollX;
        }
        EXPECT_EQ(g_GameFrameNo, w.target);
        EXPECT_EQ(g_ScrollX, w.arrival);
        Tick();  // the new map's set-up and first tick
        SendTheEnemiesAway();
        for (int t = 0; t < kLookRound; ++t) Tick();
        EXPECT_FALSE(HeroineHitsWall()) << "standing after the arrival: stuck in a wall at top "
                                        << g_HeroineSprite.v[0].y;
        EXPECT_LT(g_HeroineSprite.v[0].y + 32, 384) << "standing after the arrival: she fell";
    }
}

void MapExits::ExpectProbes(const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE("map " + std::to_string(p.map) + " at scroll " + std::to_string(p.scroll) + " top " +
                     std::to_string(p.top) + (p.up ? " with Up" : ""));
        ForgetGameState();
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        if (p.up) g_KeyState[vk::kUp] = kKeyHeld;
        g_VelocityY = 0;
        Enter(StartAt(p.map, p.flags, p.scroll, p.top));
        if (p.target < 0) {
            EXPECT_EQ(g_GameFrameNo, p.map + 1);
            EXPECT_EQ(g_ScrollX, p.scroll);
        } else {
            EXPECT_EQ(g_GameFrameNo, p.target);
            EXPECT_EQ(g_ScrollX, p.arrival);
        }
    }
}

TEST_F(MapExits, WindowsHoldBothBoundsAndNothingBeyond) {
    ExpectProbes({
        {24, {}, -150, 320, false, 30, -7252},
        {24, {}, -148, 320, false, 30, -7252},
        {24, {}, -151, 320, false, -1, 0},
        {24, {}, -147, 320, false, -1, 0},
        {62, {}, -7316, 320, false, 64, -52},
        {62, {}, -7300, 320, false, 64, -52},
        {62, {}, -7317, 320, false, -1, 0},
        {62, {}, -7299, 320, false, -1, 0},
        // The door to the hill road holds from -148 to -122 only; both arrivals of the map lie
        // beyond it, so Up held on arriving does not skip the map.
        {22, {kFlagRoadOverrun}, -148, 320, true, 34, -7092},
        {22, {kFlagRoadOverrun}, -122, 320, true, 34, -7092},
        {22, {kFlagRoadOverrun}, -121, 320, true, -1, 0},
        {22, {kFlagRoadOverrun}, -52, 320, true, -1, 0},
        {22, {kFlagRoadOverrun}, -116, 320, true, -1, 0},
        {22, {kFlagRoadOverrun}, 122, 320, true, -1, 0},
        {22, {kFlagRoadOverrun}, -130, 320, false, -1, 0},
        // The warp at the left of the hill road holds from -278 to -276 only.
        {36, {}, -278, 320, false, 36, -7188},
        {36, {}, -276, 320, false, 36, -7188},
        {36, {}, -275, 320, false, -1, 0},
        {36, {}, 200, 320, false, -1, 0},
        {14, {}, -7284, 320, false, 16, -128},
        {14, {}, -7280, 320, false, -1, 0},
        {16, {}, -52, 320, false, 14, -7252},
        {16, {}, -56, 320, false, -1, 0},
        {6, {kFlagTurnedOutOfTheHamlet}, -84, 320, false, 4, -5104},
        {6, {kFlagTurnedOutOfTheHamlet}, -88, 320, false, -1, 0},
    });
}

TEST_F(MapExits, ExactExitsNeedTheExactScrollAndHeight) {
    ExpectProbes({
        {60, {kFlagTwinsFought}, -820, 320, false, 54, -2488},
        {60, {kFlagTwinsFought}, -816, 320, false, -1, 0},
        {60, {kFlagTwinsFought}, -824, 320, false, -1, 0},
        {60, {kFlagTwinsFought}, -820, 288, false, -1, 0},
    });
}

// A way taken by Up at a spot answers over the whole cell there, and only standing on the floor.
TEST_F(MapExits, UpAtASpotIsTakenAnywhereOverItsCell) {
    ExpectProbes({
        {36, {}, -4788, 320, true, 34, -280},
        {36, {}, -4788, 320, false, -1, 0},
        {36, {}, -4804, 320, true, 34, -280},
        {36, {}, -4772, 320, true, 34, -280},
        {36, {}, -4808, 320, true, -1, 0},
        {36, {}, -4768, 320, true, -1, 0},
        {36, {}, -4788, 288, true, -1, 0},
        {96, {kFlagSetOffSouth}, -836, 320, true, 106, -84},
        {96, {kFlagSetOffSouth}, -804, 320, true, 106, -84},
        {96, {kFlagSetOffSouth}, -840, 320, true, -1, 0},
        {96, {kFlagSetOffSouth}, -800, 320, true, -1, 0},
        {96, {kFlagSetOffSouth}, -812, 320, false, -1, 0},
    });
}

TEST_F(MapExits, ExitsShutByTheStoryLetHerWalkOn) {
    ExpectProbes({
        {6, {kFlagTurnedOutOfTheHamlet}, -7340, 320, false, -1, 0},
        {6, {kFlagTurnedOutOfTheHamlet, kFlagLordWoken}, -7340, 320, false, 98, -84},
        {42, {}, -20, 320, false, -1, 0},
        {42, {kFlagLeftForPort}, -20, 320, false, 44, -3316},
        {42, {kFlagLeftForPort}, -3664, 320, false, -1, 0},
        {42, {}, -3664, 320, false, 40, -116},
        {42, {kFlagLeftForPort}, -2168, 320, true, -1, 0},
        {62, {}, -6196, 288, true, -1, 0},
        {62, {kFlagBackFromTheCove}, -6196, 288, true, 84, -52},
        {18, {}, -1420, 320, false, -1, 0},
        // 鳴瀬 is shut while 鬼頭 waits there (his event walks her in from the left end, so the right one).
        {18, {kFlagFoundByTheMaster}, -1420, 320, false, 96, -84},
        {16, {kFlagPleaHeard, kFlagCurseCut}, -2580, 320, false, -1, 0},
        {50, {kFlagTwinsFought}, -2704, 320, false, -1, 0},
        {50, {kFlagTwinsFought, kFlagHerbalistBeaten}, -2704, 320, false, 52, -84},
        {58, {}, -3000, -8, false, -1, 0},
        {58, {kFlagHerbalistSpoken}, -3000, -8, false, 60, -156},
        // Once the newcomer's scene is over the village gate sends her on wherever she stands.
        {32, {kFlagLeftForPort}, -600, 320, false, 42, -2160},
        // The later maps' gates: shut until the story opens them, open after.
        {72, {}, -7340, 320, false, -1, 0},
        {72, {kFlagAmbushFought}, -7340, 320, false, 76, -84},
        {96, {}, -820, 320, true, -1, 0},
        {96, {kFlagSetOffSouth}, -820, 320, true, 106, -84},
        {104, {kFlagFortAssaulted}, 0, 320, false, -1, 0},
        {104, {kFlagFortAssaulted, kFlagFortressSideFightWon}, 0, 320, false, 102, -7284},
        {108, {}, -7300, 320, false, -1, 0},
        {108, {kFlagTowerGateOpen}, -7300, 320, false, 112, -128},
        {124, {}, -28, 288, false, -1, 0},
        {124, {kFlagMastersSwordGiven}, -28, 288, false, 122, -7284},
        {124, {}, -4044, 288, false, -1, 0},
        {124, {kFlagFirstGuardianBeaten}, -4044, 288, false, 126, -128},
        {134, {}, -1980, 320, false, -1, 0},
        {134, {kFlagFoxMaskFreed}, -1980, 320, false, 134, -1524},
    });
}

TEST_F(MapExits, TheCliffPathLeadsOnOnlyOnceTheStoryOpensIt) {
    Enter(StartAt(36, {}, -6388, 320));
    EXPECT_EQ(g_GameFrameNo, 37) << "no map change before the story opens the path";
    EXPECT_EQ(g_ScrollX, -7252);
    EXPECT_EQ(g_HeroineSprite.v[0].y, 224);
    Tick();
    EXPECT_EQ(g_GameFrameNo, 36) << "the warp at the road's end takes her round";
    EXPECT_EQ(g_ScrollX, -308);

    ForgetGameState();
    Enter(StartAt(36, {kFlagLordRevealed}, -6388, 320));
    EXPECT_EQ(g_GameFrameNo, 38);
    EXPECT_EQ(g_ScrollX, -7252);
}

TEST_F(MapExits, DoorRequestsLeadThroughAndAreUsedUp) {
    Enter(StartAt(58, {}, -1356, 320));
    g_Map58Talk.request[1] = 1;
    Tick();
    EXPECT_EQ(g_GameFrameNo, 60);
    EXPECT_EQ(g_ScrollX, -2036);
    EXPECT_EQ(g_Map58Talk.request[1], 0);

    ForgetGameState();
    Enter(StartAt(60, {}, -2736, 320));
    g_Map58Talk.request[kMap60DoorSlots[0]] = 2;  // only a request of exactly 1 opens the door
    Tick();
    EXPECT_EQ(g_GameFrameNo, 61);
    g_Map58Talk.request[kMap60DoorSlots[0]] = 1;
    Tick();
    EXPECT_EQ(g_GameFrameNo, 58);
    EXPECT_EQ(g_ScrollX, -2824);
    EXPECT_EQ(g_Map58Talk.request[kMap60DoorSlots[0]], 0);
}

// While the road is overrun the inn gives a free rest; before and after, its paid door answers.
TEST_F(MapExits, TheRestDoorBehindTheGateAnswersInsideItsHalfOpenWindow) {
    struct Case {
        float scroll;
        std::vector<int> flags;
        bool asks;
        bool innOpens;
    };
    for (const Case& c : {Case{-5368, {kFlagRoadOverrun}, true, false}, Case{-5360, {kFlagRoadOverrun}, true, false},
                          Case{-5356, {kFlagRoadOverrun}, false, false}, Case{-5369, {kFlagRoadOverrun}, false, false},
                          Case{-5360, {kFlagRoadOverrun, kFlagCatSpiritMet}, false, true}, Case{-5360, {}, false, true},
                          Case{-5356, {}, false, false}}) {
        SCOPED_TRACE(c.scroll);
        ForgetGameState();
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        g_KeyState[vk::kUp] = kKeyHeld;
        Enter(StartAt(24, c.flags, c.scroll, 320));
        EXPECT_EQ(g_Map24Talk.request[kMap24Rest], c.asks ? 1 : 0);
        EXPECT_EQ(g_OverlayMode == kOverlayInn, c.innOpens);
        EXPECT_EQ(g_EventActive, c.asks || c.innOpens ? 1 : 0);
    }
}

TEST_F(MapExits, TheTwinsHallOpensOnlyWhileTheStoryKeepsItOpen) {
    struct Case {
        std::vector<int> flags;
        bool open;
    };
    for (const Case& c :
         {Case{{}, false}, Case{{kFlagTwinsFought}, true}, Case{{kFlagTwinsFought, kFlagSideFightsSet}, false},
          Case{{kFlagTwinsFought, kFlagSideFightsSet, kFlagCaveSideFightWon}, true}}) {
        SCOPED_TRACE(c.flags.size());
        ForgetGameState();
        Enter(StartAt(60, c.flags, -156, 320));
        for (int row = 0; row < 10; ++row) EXPECT_EQ(g_GroundMap[row][34] == kGroundOpen, c.open) << row;
        EXPECT_EQ(g_GroundMap[10][35] == kGroundOpen, c.open);
        EXPECT_EQ(g_GroundMap[10][34], 11) << "the step stays";
    }
}

}  // namespace

namespace {

class MapRows : public FieldScene {};

// Every inn of the first maps charges its own price; a map without an inn leaves the last one.
TEST_F(MapRows, InnsChargeTheirOwnPrice) {
    struct Case {
        int map;
        std::int32_t price;
    };
    constexpr std::int32_t kLeftOver = 500;
    for (const Case& c : {Case{6, 100}, Case{16, 100}, Case{24, 150}, Case{42, 200}, Case{50, 0}, Case{14, kLeftOver},
                          Case{52, kLeftOver}}) {
        SCOPED_TRACE(c.map);
        ForgetGameState();
        g_InnPrice = kLeftOver;
        Enter(StartAt(c.map, {kFlagTurnedOutOfTheHamlet}, -200, 320));
        EXPECT_EQ(g_InnPrice, c.price);
    }
}

// The caves' tune and the deep forest's are two tunes with two numbers: crossing from one region
// to the other changes the tune, moving within a region lets it play on.
TEST_F(MapRows, TheCavesAndTheDeepForestKeepTheirOwnTunes) {
    const auto loads = [](const char* file) { return CallsStartingWith(SoundLoadCall(kSoundSlotTune), file); };
    Enter(StartAt(58, {}, -3668, 320));
    EXPECT_EQ(g_BgmId, kTuneCaverns.id);
    g_GameFrameNo = 62;
    Frame();
    EXPECT_EQ(g_BgmId, kTuneMountainPass.id);
    EXPECT_EQ(loads(kMusicMountainPass), 1);
    for (int map : {64, 66, 70, 62}) {
        g_GameFrameNo = map;
        Frame();
    }
    EXPECT_EQ(loads(kMusicMountainPass), 1) << "the forest's tune plays on through the forest";
    g_GameFrameNo = 56;
    Frame();
    EXPECT_EQ(g_BgmId, kTuneCaverns.id);
    EXPECT_EQ(loads(kMusicCaverns), 2);
}

}  // namespace
