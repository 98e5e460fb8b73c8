// The scene switch, the splash, the title menu and the F2 overlay.
#include "shell/title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/data_files.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "platform/common/picture.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "scene/game_scene.h"
#include "shell/app.h"
#include "shell/scene.h"
#include "shell/splash.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "support/call_record.h"
#include "support/game_folder.h"
#include "support/program.h"

using testing_support::InOrder;

namespace {

const std::string kMarkerBytes = "CLR1";

// The shell started as the program starts it, without the loop: a device, the sound, the font.
class ShellTest : public ::testing::Test {
protected:
    // A failed start here is fatal, so no test body runs against a half-started shell. Tests that
    // delete or write the marker file work under the folder kept in folder_.
    void SetUp() override {
        ASSERT_TRUE(testing_support::StartShell());
        folder_ = FileRoot();
    }

    // Every key not listed is released. The pad is left alone: a test that sets g_PadButtons must
    // clear it again itself.
    void Hold(std::initializer_list<std::uint8_t> keys) {
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        for (std::uint8_t k : keys) g_KeyState[k] = kKeyHeld;
    }

    // One frame's scene step with these keys held.
    void Step(std::initializer_list<std::uint8_t> keys = {}) {
        Hold(keys);
        // Text from earlier steps is dropped first, so DrewText answers for the latest step alone.
        headless::ClearTextLines();
        RunSceneStep(g_Window);
    }

    // One step from kTitleScene loads the title and also runs its first menu frame, ending in
    // kTitleRunScene with no key held.
    void EnterTitle() {
        g_FrameNo = kTitleScene;
        Step();
    }

    bool DrewText(const std::string& prefix) {
        const auto& lines = headless::TextLines();
        // The search looks at position 0 only, so leading tabs count. That is how the tests tell
        // the two notices apart: one starts with six tabs, the other with five.
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text.rfind(prefix, 0) == 0; });
    }

    std::string folder_;
};

// Reads the first corner's ARGB colour, which stands for the whole quad in the fade checks.
std::uint32_t Grey(const Sprite& s) { return s.v[0].diffuse; }

}  // namespace

TEST_F(ShellTest, ScenesOutsideTheTableOnlyWriteTheirLine) {
    for (int value : {2, 9, 12, 19, 22, 31, 38, 100, 255}) {
        g_FrameNo = static_cast<std::uint8_t>(value);
        headless::ClearCalls();
        // Debug lines pile up over the loop, so each value is measured against the count just
        // before its step.
        std::size_t lines = headless::DebugLines().size();
        Step();
        EXPECT_EQ(g_FrameNo, value);
        ASSERT_EQ(headless::DebugLines().size(), lines + 1) << value;
        EXPECT_EQ(headless::DebugLines().back(), "g_FrameNoの値が例外です。\n");
        EXPECT_TRUE(headless::Calls().empty()) << "scene " << value << " drew or played something";
    }
}

TEST_F(ShellTest, TheSplashFadesInOverItsFramesThenGoesToTheTitle) {
    std::vector<std::uint32_t> greys;
    int frames = 0;
    while (g_FrameNo == kSplashScene || g_FrameNo == kSplashRunScene) {
        Step();
        greys.push_back(Grey(g_SplashQuad));
        ++frames;
        // Keeps a fade that never ends from hanging the test.
        ASSERT_LT(frames, 400);
    }
    // Step i, counted from 0, shows grey level i + 1: step 127 gives 0x80 and step 254 gives 0xFF.
    // Two black steps follow, which makes 255 + 2 = 257.
    EXPECT_EQ(frames, 257);
    EXPECT_EQ(g_FrameNo, kTitleScene);
    EXPECT_EQ(greys[0], 0xFF010101u);
    EXPECT_EQ(greys[127], 0xFF808080u);
    EXPECT_EQ(greys[254], 0xFFFFFFFFu);
    EXPECT_EQ(greys[255], 0xFF000000u);
    EXPECT_EQ(greys[256], 0xFF000000u);
    EXPECT_TRUE(headless::PlayingSounds().empty()) << "the splash is silent";

    // A later visit loads the picture again and shows one black frame.
    g_FrameNo = kSplashScene;
    Step();
    EXPECT_EQ(g_FrameNo, kTitleScene);
    EXPECT_EQ(Grey(g_SplashQuad), 0xFF000000u);
}

TEST_F(ShellTest, TheTitleLoadPlaysItsMusicAndResetsHitPoints) {
    g_Hp = 50;
    // A single step is enough: the load sets hit points to 1, starts the tune and already writes
    // the line of the first menu frame.
    EnterTitle();
    EXPECT_EQ(g_FrameNo, kTitleRunScene);
    EXPECT_EQ(g_Hp, 1);
    auto playing = headless::PlayingSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(playing[0].primary);
    EXPECT_EQ(playing[0].slot, kSoundSlotTitleTune);
    EXPECT_EQ(playing[0].file, kMusicTitle);
    const auto& lines = headless::DebugLines();
    EXPECT_TRUE(InOrder(lines, {"startinit関数通過。\n", "InitSelect OK!\n", "InitSelect OK!\n", "InitSelect OK!\n",
                                "startframe関数通過\n"}));
}

// Down moves the cursor and sets a latch that holds until a frame with no key at all. In the third
// case Up straight after Down is therefore ignored, and works only once an empty frame has passed.
TEST_F(ShellTest, CursorMovesOncePerDownAndUpNeverLatches) {
    struct Frame {
        std::vector<std::uint8_t> keys;
        std::uint32_t pad;
        int row;
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"holding Down moves once", {{{vk::kDown}, 0, 1}, {{vk::kDown}, 0, 1}, {{}, 0, 1}}},
        {"Down, release, Up", {{{vk::kDown}, 0, 1}, {{}, 0, 1}, {{vk::kUp}, 0, 0}, {{vk::kUp}, 0, 0}}},
        {"Up right after Down waits for every key up",
         {{{vk::kDown}, 0, 1}, {{vk::kUp}, 0, 1}, {{}, 0, 1}, {{vk::kUp}, 0, 0}}},
        {"Up and Down together: Down wins", {{{vk::kDown, vk::kUp}, 0, 1}, {{vk::kDown, vk::kUp}, 0, 1}}},
        {"pad directions", {{{}, kPadDown, 1}, {{}, 0, 1}, {{}, kPadUp, 0}}},
        {"Up at the top does nothing", {{{vk::kUp}, 0, 0}, {{}, 0, 0}}},
    };
    for (const Case& c : cases) {
        // The cursor and its quad survive a reload of the title, so each case puts them back to
        // the first row by hand. The rows lie 32 apart, at 353 and 385.
        g_TitleCursor = 0;
        g_TitleKeyLatch = 0;
        SetSpritePos(g_TitleCursorQuad, 465, 353);
        EnterTitle();
        for (const Frame& f : c.frames) {
            // The keys come as a vector here, which Hold does not take, so its work is repeated in
            // place.
            std::memset(g_KeyState, 0, sizeof g_KeyState);
            for (std::uint8_t k : f.keys) g_KeyState[k] = kKeyHeld;
            g_PadButtons = f.pad;
            RunSceneStep(g_Window);
            EXPECT_EQ(g_TitleCursor, f.row) << c.what;
            EXPECT_EQ(g_TitleCursorQuad.v[0].y, f.row == 0 ? 353.0f : 385.0f) << c.what;
        }
        // Nothing in entering the title clears the pad, so a held direction would leak into the
        // next case.
        g_PadButtons = 0;
    }
}

TEST_F(ShellTest, ConfirmStartsANewGameOrOpensTheLoadScreen) {
    struct Case {
        int row;
        std::int32_t gameFrameNo;
    };
    for (Case c : {Case{0, 2}, Case{1, 10}}) {
        EnterTitle();
        if (c.row == 1) {
            Step({vk::kDown});
            // The empty step lets go of Down's latch; without it the confirm that follows could be
            // swallowed.
            Step();
        }
        Step();
        EXPECT_FALSE(DrewText("この物語は")) << "the notice shows only in the frame that leaves";
        headless::ClearCalls();
        // What a finished game left: a new game starts the story afresh, the load restores its own.
        g_EventFlags[kFlagPrologueDone] = 1;
        g_EventScratch[kScratchPrologueStrikeSound] = 1;
        Step({vk::kX});
        EXPECT_EQ(g_FrameNo, kGameScene);
        EXPECT_EQ(g_GameFrameNo, c.gameFrameNo);
        EXPECT_EQ(g_EventFlags[kFlagPrologueDone], c.row == 0 ? 0 : 1);
        EXPECT_EQ(g_EventScratch[kScratchPrologueStrikeSound], c.row == 0 ? 0 : 1);
        EXPECT_TRUE(DrewText("この物語は全部フィクションです。"));
        EXPECT_TRUE(DrewText("\t\t\t\t\t\t  実際に団体個人ともに同名の人がいても")) << "notice A has six tabs";
        EXPECT_TRUE(headless::PlayingSounds().empty()) << "the music stops";
    }
}

TEST_F(ShellTest, TheCursorRowSurvivesAReturnToTheTitle) {
    EnterTitle();
    Step({vk::kDown});
    g_FrameNo = kTitleScene;
    Step();
    EXPECT_EQ(g_TitleCursor, 1);
    EXPECT_EQ(g_TitleCursorQuad.v[0].y, 385.0f);
}

TEST_F(ShellTest, AKeyHeldIntoTheTitleActsOnlyAfterItIsLetGo) {
    g_FrameNo = kTitleScene;
    // The load step already runs a menu frame with X down, so the key must be ignored there as
    // well as in the next step, until an empty step frees it.
    Step({vk::kX});  // still held from the screen before the title
    EXPECT_EQ(g_FrameNo, kTitleRunScene);
    Step({vk::kX});
    EXPECT_EQ(g_FrameNo, kTitleRunScene);
    Step();
    Step({vk::kX});
    EXPECT_EQ(g_FrameNo, kGameScene);
}

TEST_F(ShellTest, PadConfirmWorksLikeX) {
    EnterTitle();
    Step();
    // The step holds no keyboard key, so the pad alone has to start the new game.
    g_PadButtons = kPadConfirm;
    Step();
    g_PadButtons = 0;
    EXPECT_EQ(g_FrameNo, kGameScene);
    EXPECT_EQ(g_GameFrameNo, 2);
}

TEST_F(ShellTest, TheClearedMarkerUnlocksTheExtras) {
    struct Case {
        const char* what;
        const char* marker;  // null: no file
        bool cleared;
    };
    const Case cases[] = {
        {"no file", nullptr, false},
        {"short file", "CL", false},
        {"another value", "CLR2", false},
        {"the marker", "CLR1", true},
        {"the marker with more after it", "CLR1xxxxyyyyzzzz", true},
    };
    for (const Case& c : cases) {
        // The bytes read earlier stay in memory when the file is absent or too short, so a former
        // case could pass for this one unless they are cleared.
        g_ClearData[0] = 0;
        std::remove((folder_ + "/Save/NowData.dat").c_str());
        if (c.marker) testing_support::WriteMarkerFile(c.marker);
        EnterTitle();
        EXPECT_EQ(GameCleared(), c.cleared) << c.what;
        const Picture* shown = headless::TexturePicture(g_TitlePicture);
        ASSERT_NE(shown, nullptr) << c.what;
        // The picture 16 wide is the cleared title's. Comparing the two truths also fails if it
        // appears in a game that is not cleared.
        EXPECT_EQ(shown->width == 16, c.cleared) << c.what << ": the cleared title picture";
        Step();
        Step({vk::kF1});
        EXPECT_EQ(g_FrameNo, c.cleared ? 10 : 1) << c.what;
    }
}

TEST_F(ShellTest, AShortMarkerFileKeepsWhatAnEarlierTitleRead) {
    testing_support::WriteMarkerFile(kMarkerBytes);
    EnterTitle();
    // Two bytes are too few to count as a read, so the four from the first visit stay and the game
    // still counts as cleared.
    testing_support::WriteMarkerFile("CL");
    EnterTitle();
    EXPECT_TRUE(GameCleared());
}

TEST_F(ShellTest, FunctionKeysOfAClearedGame) {
    testing_support::WriteMarkerFile(kMarkerBytes);
    struct Case {
        std::vector<std::uint8_t> keys;
        std::uint8_t frameNo;
        // Set to -1 beforehand; a case that gives -1 leaves the number unchecked.
        std::int32_t gameFrameNo;
        int stops;  // StopAllSound: once for each key step that leaves
    };
    // The key steps run one after another in the same frame. F1 does not stop F3, which overrides
    // its scene and stops the sound a second time, whereas X keeps F3 from acting, and F1 or F3
    // keeps F4 from acting.
    const Case cases[] = {
        {{vk::kF1}, 10, 26, 1},          {{vk::kF3}, 32, -1, 1}, {{vk::kF1, vk::kF3}, 32, -1, 2},
        {{vk::kX, vk::kF3}, 10, 2, 1},   {{vk::kF4}, 10, 12, 1}, {{vk::kF1, vk::kF4}, 10, 26, 1},
        {{vk::kF3, vk::kF4}, 32, -1, 1},
    };
    for (const Case& c : cases) {
        g_GameFrameNo = -1;
        g_TitleCursor = 0;
        SetSpritePos(g_TitleCursorQuad, 465, 353);
        EnterTitle();
        Step();
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        for (std::uint8_t k : c.keys) g_KeyState[k] = kKeyHeld;
        headless::ClearTextLines();
        // Cleared after the title is entered, so only stops made by the key frame are counted.
        headless::ClearCalls();
        RunSceneStep(g_Window);
        EXPECT_EQ(testing_support::CountCalls("SoundStopAll"), c.stops);
        EXPECT_EQ(g_FrameNo, c.frameNo);
        if (c.gameFrameNo >= 0) {
            EXPECT_EQ(g_GameFrameNo, c.gameFrameNo);
        }
        // Five tabs and then spaces cannot match the notice with six, so this is true for the
        // second notice only. F1 and F3 show that one; X does not.
        bool noticeB = DrewText("\t\t\t\t\t  実際に団体");
        EXPECT_EQ(noticeB, c.frameNo == 32 || c.gameFrameNo == 26);
    }
}

TEST_F(ShellTest, TheOverlayShowsTheClockAndCountsOnlyItsOwnFrames) {
    headless::SetClock(4200);  // F2 is first seen at the title, seconds after the start
    headless::ClearTextLines();
    DrawClockAndFps();
    auto lines = headless::TextLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "12時34分56秒");
    EXPECT_EQ(lines[0].x, 150);
    EXPECT_EQ(lines[0].argb, 0xFF00C800u);
    EXPECT_EQ(lines[1].text, "0001 FPS") << "the first overlay frame refreshes at once";
    EXPECT_EQ(lines[1].x, 0);

    // These ten frames span 160 ms, too little for a refresh. The call after the long pause is the
    // eleventh since the last refresh and shows the plain count, 11, not a rate worked out over
    // five seconds.
    for (int i = 0; i < 10; ++i) {
        headless::AdvanceClock(16);
        DrawClockAndFps();
    }
    headless::AdvanceClock(5000);  // F2 let go: nothing counts
    headless::ClearTextLines();
    DrawClockAndFps();
    EXPECT_EQ(headless::TextLines()[1].text, "0011 FPS");
}

TEST(ShellProgram, RunsFromSplashThroughTheTitleIntoTheGameAndCloses) {
    testing_support::FreshPlatform();
    bool sawTitleMusic = false;
    int gameFrames = 0;
    headless::SetFrameHook([&](int frame) {
        if (g_FrameNo == kTitleRunScene) {
            auto playing = headless::PlayingSounds();
            sawTitleMusic |= !playing.empty() && playing[0].slot == kSoundSlotTitleTune && playing[0].primary;
        }
        // The splash takes frames 0 to 256 and the title loads in 257, so X goes down well after
        // the load. Every other frame releases it.
        headless::SetKey(vk::kX, frame == 262);
        // Escape is due at the current clock reading, so the program closes before a fourth game
        // frame.
        if (g_FrameNo == kGameRunScene && ++gameFrames == 3) testing_support::EscapeAt(headless::Clock());
    });
    EXPECT_EQ(WinMain(), 0);
    EXPECT_TRUE(sawTitleMusic);
    EXPECT_EQ(g_FrameNo, kGameRunScene);
    EXPECT_EQ(g_GameFrameNo, 3) << "the prologue map set up and in its tick";
    auto calls = headless::Calls();
    EXPECT_TRUE(
        InOrder(calls, {"WindowCreate Quorrin 640x480", "GfxCreateDevice 0", "SoundStart", "FontCreate 18 10",
                        "SoundStopAll", "WindowDestroy", "GfxReleaseDevice", "SoundShutdown", "WindowSystemStop"}));
    const auto& lines = headless::DebugLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "startinit関数通過。\n"), 1);
    // Frames 0 to 262 are 263 in number, and 257 of them belong to the splash. The six left are
    // title frames, counting both the load and the one that leaves.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "startframe関数通過\n"), 263 - 257);
}
