// The voyage as one piece: from the quay, where she arrives by the road, through the deck to the
// island, each event handing the held scene to the next as the map changes under it, and the
// island's talk ending with the player in control and the island's tune playing.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/bosses05_17_hazame.h"
#include "engine/data_files.h"
#include "platform/headless/headless.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "story/event_play.h"

namespace {

using testing_support::EventPlay;

constexpr int kQuayTick = 47, kDeckTick = 49, kIslandTick = 51;

class ShipToIsland : public EventPlay {};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(ShipToIsland, TheQuayTheDeckAndTheArrivalFollowEachOtherWithTheRaidersHitPointsEnded) {
    EnterMap(46, kFlagLeftForPort, -3060);  // where the road's exit puts her on the quay
    ASSERT_EQ(g_GameFrameNo, kQuayTick);
    ASSERT_TRUE(PlayUntil(
        16, [] { return g_EventStep[16] == 2; }, 100));
    headless::AdvanceClock(120001);  // the two minutes of the defence
    ASSERT_TRUE(PlayUntil(
        16, [] { return g_GameFrameNo == kDeckTick; }, 5000))
        << "the quay, step " << g_EventStep[16];
    EXPECT_EQ(g_EventFlags[kFlagQuayFought], 1);

    ASSERT_TRUE(PlayUntil(
        17, [] { return g_EventStep[17] == 32; }, 3000))
        << "the deck, step " << g_EventStep[17];
    g_BossRec05.stats.hp = 0;  // the raider beaten
    ASSERT_TRUE(PlayUntil(
        17, [] { return g_EventStep[17] == 37; }, 3000))
        << "the deck, step " << g_EventStep[17];
    reading = false;
    ASSERT_TRUE(PlayUntil(
        17, [] { return g_EventStep[17] >= 38; }, 2000,
        [&](int) { held = {g_EventActorPos[2].x < 300 - g_ScrollX ? vk::kLeft : vk::kRight}; }))
        << "she walks to the sword";
    held.clear();
    reading = true;
    ASSERT_TRUE(PlayUntil(
        17, [] { return g_GameFrameNo == kIslandTick; }, 3000))
        << "the deck, step " << g_EventStep[17];
    EXPECT_EQ(g_WeaponOwned[kWeaponGreenYellow], 1);

    // The island opens black, with the scene still held, and fades in.
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_GT(static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24), 200);
    ASSERT_TRUE(PlayUntil(
        18, [] { return g_EventFlags[kFlagIslandReached] == 1; }, 2000))
        << "the island, step " << g_EventStep[18];
    EXPECT_EQ(g_EventActive, 0) << "the player walks the island";
    auto playing = headless::PlayingSounds();
    EXPECT_TRUE(
        std::any_of(playing.begin(), playing.end(), [](const auto& s) { return s.primary && s.file == kMusicIsland; }));
    EXPECT_EQ(g_HeroineSprite.v[0].y, 320.0f);
}

}  // namespace
