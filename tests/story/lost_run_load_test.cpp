// A game lost and loaded again from the title in the same program: nothing of the lost run is
// left. She loads a save made before お糸's plea in 鳴瀬, talks to her (the plea begins), falls,
// and from the title loads the same slot; the game she gets is the one a fresh program start
// loading that slot gets, piece by piece of the watched state and the village's own walker.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/reset.h"
#include "engine/text.h"
#include "menus/save_record.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "shell/app.h"
#include "shell/title.h"
#include "state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/areas/maps_06_16.h"
#include "support/game_folder.h"

namespace testing_support {
namespace {

using namespace save_index;

constexpr std::int32_t kVillageMap = 16;
constexpr int kFramesAfterLoad = 150;  // long enough for the walker to have met her, had he kept her talk
constexpr int kPleaFrames = 60;        // how far into the plea she is when she falls
constexpr int kFrameLimit = 6000;

// What the comparison looks at: the checksum's pieces by name, the dump, and the walker of 鳴瀬.
struct Seen {
    std::vector<std::string> names;
    std::vector<std::uint64_t> digests;
    std::string dump;
    std::vector<std::uint8_t> village;
};

Seen Look() {
    Seen s;
    GameStateChecksum();
    LastChecksumPieces(&s.digests);
    for (std::size_t i = 0; i < s.digests.size(); ++i) s.names.push_back(ChecksumPieceName(i));
    s.dump = GameStateDump();
    const auto* w = reinterpret_cast<const std::uint8_t*>(&g_Map16Walker);
    const auto* sign = reinterpret_cast<const std::uint8_t*>(&g_Map16Sign);
    s.village.assign(w, w + sizeof g_Map16Walker);
    s.village.insert(s.village.end(), sign, sign + sizeof g_Map16Sign);
    return s;
}

class LostRunThenLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved in 鳴瀬 after her waking in the strange fields, before she has met お糸.
        SaveRecord r;
        r.v[kLevel] = 7;
        r.v[kWeaponOwned] = 1;
        for (int flag : {kFlagPrologueDone, kFlagAwakeInTheDark, kFlagTurnedOutOfTheHamlet, kFlagThrownOnTheRoad,
                         kFlagAwakeInStrangeFields})
            r.v[kEventFlags + flag] = 1;
        r.v[kResumeFrame] = kVillageMap;
        r.v[kScrollX] = -1200;
        r.v[kHeroineTop] = 320;
        r.v[kHp] = 100;
        r.v[kHpFilled] = 1;
        folder_ = testing_support::MakeFolderWithFirstSlot("lost-run", r);
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        headless::SetFrameHook(nullptr);
        headless::Reset();
        ResetGameState();
        std::filesystem::remove_all(folder_);
    }

    // One program start, from its title to kFramesAfterLoad frames after a load of the first slot;
    // lostFirst plays a run into the plea and loses it before that load.
    Seen Play(bool lostFirst) {
        enum class Phase { kTitle, kIntoThePlea, kFalling, kLoaded };
        Phase phase = Phase::kTitle;
        bool lostRunToPlay = lostFirst;
        int loadedAt = -1, pleaAt = -1;
        bool loads = false;
        Seen seen;
        ReleaseTextFont();
        headless::Reset();
        ResetGameState();
        headless::SetFrameLimit(kFrameLimit);
        FileSetRoot(folder_.string());
        headless::QueueDialogAnswer(false);  // not full screen
        headless::SetFrameHook([&](int frame) {
            headless::ClearKeys();
            auto press = [](std::uint8_t key) { headless::SetKey(key, true); };
            const bool onLoadScreen = g_FrameNo == kGameRunScene && g_GameFrameNo == kLoadScreenRunState;
            if (phase == Phase::kFalling && g_FrameNo == kTitleRunScene) phase = Phase::kTitle;
            if (phase == Phase::kTitle) {
                // The title's second row, then X on the first slot: as a player picks it.
                if (g_FrameNo == kTitleRunScene) {
                    loads = false;
                    if (g_TitleCursor != 1 && frame % 10 == 0) press(vk::kDown);
                    if (g_TitleCursor == 1 && frame % 10 == 5) press(vk::kX);
                } else if (onLoadScreen) {
                    loads = true;
                    if (frame % 30 == 0) press(vk::kX);
                } else if (loads && g_FrameNo == kGameRunScene) {
                    loadedAt = frame;
                    loads = false;
                    phase = lostRunToPlay ? Phase::kIntoThePlea : Phase::kLoaded;
                    lostRunToPlay = false;
                }
                return;
            }
            if (phase == Phase::kIntoThePlea) {
                if (!Flag(kFlagVillagerTalkedTo)) {
                    // To お糸 as she paces, and Up once she is there.
                    const Sprite& her = g_EventActorQuads[0];
                    const float dx =
                        (her.v[0].x + her.v[1].x) / 2 - (g_HeroineSprite.v[0].x + g_HeroineSprite.v[1].x) / 2;
                    if (dx > 12)
                        press(vk::kRight);
                    else if (dx < -12)
                        press(vk::kLeft);
                    else if (frame % 4 == 0)
                        press(vk::kUp);
                    return;
                }
                if (pleaAt < 0) pleaAt = frame;
                if (frame - pleaAt >= kPleaFrames) {
                    // She falls: the game over's way to the title, as a lost fight takes it.
                    g_Hp = 0;
                    phase = Phase::kFalling;
                }
                return;
            }
            if (phase == Phase::kLoaded && frame - loadedAt == kFramesAfterLoad) {
                seen = Look();
                headless::ScheduleClose(0);
            }
        });
        WinMain();
        headless::SetFrameHook(nullptr);
        EXPECT_EQ(phase, Phase::kLoaded) << "the slot was not loaded" << (lostFirst ? " after the game over" : "");
        if (lostFirst) {
            EXPECT_GE(pleaAt, 0) << "the lost run never reached お糸's plea";
        }
        EXPECT_FALSE(seen.digests.empty()) << "the game was not looked at after the load";
        return seen;
    }

    std::filesystem::path folder_;
};

TEST_F(LostRunThenLoad, TheGameLoadedAfterAGameOverIsTheOneAFreshStartLoads) {
    const Seen fresh = Play(false);
    EXPECT_FALSE(Flag(kFlagVillagerTalkedTo)) << "a fresh load meets お糸 still pacing";
    const Seen afterLoss = Play(true);
    ASSERT_EQ(fresh.names, afterLoss.names);
    for (std::size_t i = 0; i < fresh.digests.size(); ++i)
        EXPECT_EQ(fresh.digests[i], afterLoss.digests[i]) << fresh.names[i] << " differs after the lost run";
    EXPECT_EQ(fresh.dump, afterLoss.dump);
    EXPECT_EQ(fresh.village, afterLoss.village) << "お糸's walk and the sign of 鳴瀬 kept from the lost run";
}

}  // namespace
}  // namespace testing_support
