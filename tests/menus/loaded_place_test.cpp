// A loaded game puts her where she can stand: a damaged scroll or top that would have her in a
// wall, off the map, over a pit or inside a window that carries her on is moved to a save spot or
// an arrival of the saved map, on every map a record may resume on.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "field/movement.h"
#include "menus/save_record.h"
#include "new_game.h"
#include "scene/map_table.h"
#include "shell/scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "support/field_scene.h"

namespace testing_support {
namespace {

using namespace save_index;

// A game well into the story: every flag of it set but the ones of the last scenes, and the port's
// call, which carries her off the hamlet's map wherever she stands.
SaveRecord GameOnMap(int map, std::int32_t scroll, std::int32_t top) {
    SaveRecord r;
    r.v[kLevel] = 40;
    r.v[kWeaponOwned] = 1;
    for (int f = 0; f < kFlagLastFightWon; ++f) r.v[kEventFlags + f] = f != kFlagLeftForPort;
    r.v[kResumeFrame] = map;
    r.v[kScrollX] = scroll;
    r.v[kHeroineTop] = top;
    r.v[kHp] = 2000;
    r.v[kHpFilled] = 1;
    return r;
}

class LoadedPlace : public FieldScene {
protected:
    void TearDown() override {
        NewGameHeroine();
        std::memset(g_EventFlags, 0, sizeof g_EventFlags);
    }

    // The record checked and loaded as the load screen does, then ticks without a key: she stays
    // on the map, alive, out of every wall.
    static std::string Loads(SaveRecord r) {
        ForgetGameState();
        const int map = r.v[kResumeFrame];
        if (CheckSaveRecord(r) == SaveCheck::kRefused) return "refused";
        RestoreFromSaveRecord(r);
        g_FrameNo = kGameScene;
        for (int tick = 0; tick < 40; ++tick) {
            Tick();
            if (g_FrameNo != kGameRunScene || g_GameFrameNo != map + 1)
                return "left the map at tick " + std::to_string(tick) + " for state " + std::to_string(g_GameFrameNo);
            if (HeroineHitsWall()) return "inside a wall at tick " + std::to_string(tick);
        }
        return "";
    }
};

struct Damage {
    const char* what;
    std::int32_t scroll, top;
};
constexpr Damage kDamages[] = {
    {"the int maximum", INT_MAX, 320},
    {"the int minimum", INT_MIN, 320},
    {"the map's left edge", 300, 320},
    {"just inside the left edge", 150, 320},
    {"32 px in", 32, 320},
    {"the map's right edge", 300 - 7968, 320},
    {"near the right edge", -7700, 320},
    {"the top the int maximum", -1500, INT_MAX},
    {"the top the int minimum", -1500, INT_MIN},
    {"the top of the view", -1500, 0},
    {"high in the air", -1500, 100},
    {"both zero", 0, 0},
};

TEST_F(LoadedPlace, EveryMapTakesADamagedScrollOrTopToWhereSheCanStand) {
    int loads = 0;
    // The new game's map among them: once the prologue is over, nothing but the record places her.
    for (int map = kNewGameState; map <= 136; map += 2) {
        if (!IsResumeState(map) || !FindMapEntry(map)) continue;
        for (const Damage& d : kDamages) {
            SCOPED_TRACE("map " + std::to_string(map) + ", " + d.what);
            EXPECT_EQ(Loads(GameOnMap(map, d.scroll, d.top)), "");
            ++loads;
        }
    }
    EXPECT_GT(loads, 50 * 12);
}

// A story scene that begins as the map is entered walks her from wherever she was saved: a place on
// the far side of an exit from where the story brings her in is moved, so that the walk does not
// carry her through the exit and off the map. Each map's events that begin at once, with the story
// just short of each, at places beside each of the map's exits.
TEST_F(LoadedPlace, ASceneThatBeginsAtOnceDoesNotWalkHerOffTheMap) {
    int loads = 0;
    for (int map = kNewGameState + 2; map <= 136; map += 2) {
        const MapEntry* m = FindMapEntry(map);
        if (!IsResumeState(map) || !m) continue;
        for (int i = 0; i < m->eventCount; ++i) {
            const MapEvent& e = m->events[i];
            if (e.condition || e.flags.clear < 0) continue;
            for (int k = 0; k < m->exitCount; ++k) {
                const MapExit& x = m->exits[k];
                if (x.test != ScrollTest::Window && x.test != ScrollTest::WindowOpen) continue;
                for (std::int32_t scroll : {static_cast<std::int32_t>(x.a) - 16, static_cast<std::int32_t>(x.b) + 16}) {
                    SaveRecord r = GameOnMap(map, scroll, 320);
                    for (int f = 0; f < kSavedFlags; ++f) r.v[kEventFlags + f] = f < e.flags.clear;
                    if (e.flags.set >= 0) r.v[kEventFlags + e.flags.set] = 1;
                    SCOPED_TRACE("map " + std::to_string(map) + ", event " + std::to_string(i) + " short of flag " +
                                 std::to_string(e.flags.clear) + ", scroll " + std::to_string(scroll));
                    EXPECT_EQ(Loads(r), "");
                    ++loads;
                }
            }
        }
    }
    EXPECT_GT(loads, 0);
}

// The road's scene on the castle road begins as she comes in and walks her right: saved left of the
// way back, she is brought in where the way back puts her, and the walk keeps her on the road.
TEST_F(LoadedPlace, SavedBeyondTheWayBackSheIsBroughtInWhereItPutsHer) {
    for (std::int32_t scroll : {0, -8, -16}) {
        SaveRecord r = GameOnMap(86, scroll, 320);
        for (int f = 0; f < kSavedFlags; ++f) r.v[kEventFlags + f] = f < kFlagRivalOnTheRoad;
        SCOPED_TRACE(scroll);
        SaveRecord checked = r;
        EXPECT_EQ(CheckSaveRecord(checked), SaveCheck::kRepaired);
        EXPECT_EQ(checked.v[kScrollX], -52) << "where the way from map 84 brings her in";
        EXPECT_EQ(Loads(r), "");
    }
}

// Save spots of the maps, with the top she stands at on each.
struct Spot {
    int map;
    std::int32_t scroll, top;
};
constexpr Spot kSpots[] = {{4, -340, 320}, {4, -5044, 320}, {22, -244, 320}, {84, -6516, 96}, {122, -7028, 256}};

// A place the game itself saves at is kept as it is: each map's save spots.
TEST_F(LoadedPlace, ASaveSpotIsKeptAsSaved) {
    for (const Spot& s : kSpots) {
        SCOPED_TRACE("map " + std::to_string(s.map) + " at " + std::to_string(s.scroll));
        SaveRecord r = GameOnMap(s.map, s.scroll, s.top);
        EXPECT_EQ(CheckSaveRecord(r), SaveCheck::kSound);
        EXPECT_EQ(r.v[kScrollX], s.scroll);
        EXPECT_EQ(r.v[kHeroineTop], s.top);
    }
}

// Up pressed in a hop over a save spot saves her top to the pixel, a little above the floor; the
// load stands her on the spot's floor, whatever vertical speed she had before it (a boss-test fight
// left in the middle of a jump): she is never put on the row above, in the air or in its wall.
TEST_F(LoadedPlace, ATopSavedInAHopLoadsOnTheSpotsFloorWhateverSpeedCameBefore) {
    for (const Spot& s : kSpots)
        for (std::int32_t above : {4, 25})
            for (float speedBefore : {0.0f, 8.0f, -8.0f}) {
                SCOPED_TRACE("map " + std::to_string(s.map) + " at " + std::to_string(s.scroll) + ", " +
                             std::to_string(above) + " px up, speed " + std::to_string(speedBefore));
                ForgetGameState();
                SaveRecord r = GameOnMap(s.map, s.scroll, s.top - above);
                ASSERT_EQ(CheckSaveRecord(r), SaveCheck::kSound);
                g_VelocityY = speedBefore;
                RestoreFromSaveRecord(r);
                g_FrameNo = kGameScene;
                Tick();
                EXPECT_EQ(g_HeroineSprite.v[0].y, s.top);
                EXPECT_EQ(g_ScrollX, s.scroll);
                EXPECT_FALSE(HeroineHitsWall());
            }
}

// Map 4's left wall and right exit: the two places a damaged scroll used to send her.
TEST_F(LoadedPlace, MapFoursWallAndExitSendHerToTheNearestSaveSpot) {
    for (std::int32_t scroll : {32, 300, INT_MAX}) {
        SaveRecord r = GameOnMap(4, scroll, 320);
        EXPECT_EQ(CheckSaveRecord(r), SaveCheck::kRepaired) << scroll;
        EXPECT_EQ(r.v[kScrollX], -340) << "the save spot by the left end";
    }
    SaveRecord r = GameOnMap(4, INT_MIN, 320);
    EXPECT_EQ(CheckSaveRecord(r), SaveCheck::kRepaired);
    EXPECT_EQ(r.v[kScrollX], -5044) << "the save spot by the right end";
    EXPECT_EQ(r.v[kHeroineTop], 320);
}

}  // namespace
}  // namespace testing_support
