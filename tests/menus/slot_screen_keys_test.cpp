// The slot screens as a player presses them: a key still held from the screen before (the title's
// X and C, the save spot's Up, a special's X) does nothing until it is let go; a fresh press then
// acts on the slot under the cursor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/reset.h"
#include "menus/save_load.h"
#include "menus/save_record.h"
#include "platform/files.h"
#include "replay.h"
#include "script.h"
#include "slot_screen_fixture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "support/game_folder.h"

namespace testing_support {
namespace {

using namespace save_index;

// From program start in a game folder of its own whose first slot holds a game on map 4.
class LoadScreenFromTheTitle : public ::testing::Test {
protected:
    void SetUp() override {
        SaveRecord r;
        r.v[kLevel] = 20;
        r.v[kWeaponOwned] = 1;
        r.v[kEventFlags + kFlagPrologueDone] = r.v[kEventFlags + kFlagAwakeInTheDark] = 1;
        r.v[kResumeFrame] = 4;
        r.v[kScrollX] = -1500;
        r.v[kHeroineTop] = 320;
        r.v[kHp] = 300;
        r.v[kHpFilled] = 1;
        folder_ = testing_support::MakeFolderWithFirstSlot("load-keys", r);
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        ResetGameState();
        std::filesystem::remove_all(folder_);
    }

    // The title's second row chosen at frame 280; the script's own keys follow.
    void Play(const std::string& keys) {
        ReplayScript script;
        std::string error;
        const std::string text = "answer no\ntap 280 Down\n" + keys;
        ASSERT_TRUE(ParseReplayScript(text, &script, &error)) << error;
        ReplayOptions options;
        options.gameFolder = options.outFolder = folder_.string();
        RunReplay(script, options);
    }
    static std::string Line(const char* command, int frame, const char* key) {
        return std::string(command) + " " + std::to_string(frame) + " " + key + "\n";
    }
    static std::string Frames(int n) { return "frames " + std::to_string(n) + "\n"; }

    std::filesystem::path folder_;
};

TEST_F(LoadScreenFromTheTitle, TheTitlesXOpensTheListAndOnlyAFreshPressLoadsTheSlot) {
    constexpr int kPressed = 290;
    for (int held : {1, 2, 3, 5, 20, 70, 200}) {
        SCOPED_TRACE("X held for " + std::to_string(held) + " frames");
        const std::string press = Line("hold", kPressed, "X") + Line("release", kPressed + held, "X");
        const int after = kPressed + held + 30;
        Play(press + Frames(after));
        EXPECT_EQ(g_FrameNo, kGameRunScene);
        EXPECT_EQ(g_GameFrameNo, kLoadScreenRunState) << "the list stays up";
        EXPECT_EQ(g_Level, 5) << "nothing loaded";
        EXPECT_EQ(g_SaveSlotCursor, 0);

        Play(press + Line("tap", after, "X") + Frames(after + 20));
        EXPECT_EQ(g_GameFrameNo, 5) << "the fresh press loads the first slot's map";
        EXPECT_EQ(g_Level, 20);
    }
}

TEST_F(LoadScreenFromTheTitle, ACPressBegunOnTheTitleDoesNotLeaveTheListAFreshOneDoes) {
    const std::string press = Line("hold", 285, "C") + Line("tap", 290, "X") + Line("release", 330, "C");
    Play(press + Frames(360));
    EXPECT_EQ(g_FrameNo, kGameRunScene);
    EXPECT_EQ(g_GameFrameNo, kLoadScreenRunState);

    Play(press + Line("hold", 360, "C") + Frames(380));
    EXPECT_EQ(g_FrameNo, kTitleRunScene) << "back on the title";
}

TEST_F(LoadScreenFromTheTitle, DownHeldFromTheTitleLeavesTheCursorOnTheFirstSlot) {
    Play(Line("hold", 285, "Down") + Line("tap", 290, "X") + Line("release", 340, "Down") + Frames(360));
    EXPECT_EQ(g_GameFrameNo, kLoadScreenRunState);
    EXPECT_EQ(g_SaveSlotCursor, 0);
    Play(Line("hold", 285, "Down") + Line("tap", 290, "X") + Line("release", 340, "Down") + Line("tap", 360, "Down") +
         Frames(380));
    EXPECT_EQ(g_SaveSlotCursor, 1) << "a fresh press moves it";
}

// The save spot's Up, and an X held since a special, belong to the map: the save screen neither
// moves its cursor nor writes a slot for them.
TEST_F(SlotScreens, KeysHeldOntoTheSaveSpotWaitToBeLetGo) {
    g_SaveSlotCursor = 2;
    OpenSaveScreenOnMap4();
    g_SaveResumeFrame = 4;
    g_GameFrameNo = 8;
    for (int i = 0; i < 30; ++i) Tick({vk::kUp, vk::kX});
    EXPECT_EQ(g_SaveSlotCursor, 2);
    EXPECT_TRUE(SlotBytes(2).empty()) << "nothing written";
    EXPECT_EQ(Drawn("セーブ中…"), 0);
    Tick();
    Tick({vk::kX});
    EXPECT_EQ(SlotBytes(2).size(), 800u) << "a fresh X saves";
    Tick({vk::kUp});
    EXPECT_EQ(g_SaveSlotCursor, 1) << "a fresh Up moves";
}

}  // namespace
}  // namespace testing_support
